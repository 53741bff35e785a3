"""Writing the XML files of the sample data: UTF-8 with a declaration, two-space indents, attributes in
the order given (deterministic)."""

import os
import xml.etree.ElementTree as ET


def element(tag, attributes=None, children=(), text=None):
    """An element with attributes (a dict or a list of pairs, values turned into strings), children and
    text."""
    node = ET.Element(tag)
    items = attributes.items() if isinstance(attributes, dict) else (attributes or [])
    for name, value in items:
        node.set(name, value if isinstance(value, str) else _number(value))
    for child in children:
        node.append(child)
    if text is not None:
        node.text = text
    return node


def _number(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


def write(out_dir, path, root):
    """Writes root as out_dir/path (path with "/" separators); returns the path."""
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    tree = ET.ElementTree(root)
    ET.indent(tree, space="  ")
    with open(target, "wb") as f:
        tree.write(f, encoding="utf-8", xml_declaration=True)
        f.write(b"\n")
    return path
