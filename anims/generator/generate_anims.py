#!/usr/bin/env python3
"""Produces the C++ of the generated scene classes and their resource folders from the class tables.

The table format is described in anims/README.md. Usage:

    generate_anims.py --bases BASES.anim --out DIR [--stamp FILE] [--list]
                      --family NAME TABLE... [--family NAME TABLE...]

Without --list it writes the headers and sources under DIR (a file is rewritten only when its text
changes) and DIR/waiting.txt, the classes and folders left out because a base or a class they need does
not exist yet. With --list it only prints the files it would write, one "kind:path" a line (kinds:
header, game (sources of both programs), gameonly, screensaver, index), for the build to know its outputs.

A class marked game or screensaver belongs to that program only: its header lies under DIR/game/ or
DIR/screensaver/ (each program adds its own folder to the include path) and its source goes into that
program's sources. One name may be given twice, once for each program: each program gets its variant.
A folder that names a program's class is built by each program that has all its classes, into that
program's sources. A factory table (a "factories" block) is built as a folder is, but has no class: a
free function fills it, and only when it is called.
"""

import argparse
import os
import re
import shlex
import sys

CLASSES_PER_SOURCE = 50
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
# A family is the folder of its tables below anims/: one name, or names joined by "/" (minigames/lock).
FAMILY = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(/[A-Za-z_][A-Za-z0-9_]*)*$")
QUALIFIED = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*(<[A-Za-z0-9_:, ]+>)?$")
KEY = re.compile(r"^[A-Za-z0-9_]+$")
TEMP = re.compile(r"^tempComponent([0-9]+)$")

HOLDER_KINDS = {
    "sprite": "Core::CSprite",
    "label": "Core::CLabel",
    "cliprect": "Core::CClipRect",
    "component": "Core::CComponent",
}
COMPONENT_VECTOR = "std::vector<Core::THolder<Core::CComponent>>"
COMPONENT_MAP = "std::unordered_map<std::string, Core::THolder<Core::CComponent>>"


class TableError(Exception):
    pass


class Where:
    def __init__(self, path, line):
        self.path = path
        self.line = line

    def __str__(self):
        return f"{self.path}:{self.line}"


def fail(where, message):
    raise TableError(f"{where}: {message}")


# ---------------------------------------------------------------------------------------------------
# Reading


def split_line(text, where):
    lexer = shlex.shlex(text, posix=True)
    lexer.whitespace_split = True
    lexer.commenters = "#"
    try:
        return list(lexer)
    except ValueError as error:
        fail(where, f"cannot split the line ({error})")


def parse_options(tokens, where, allowed):
    """Splits tokens into plain words and key=value options."""
    words, options = [], {}
    for token in tokens:
        if "=" in token:
            key, value = token.split("=", 1)
            if key not in allowed:
                fail(where, f"unknown option '{key}'")
            if key in options:
                fail(where, f"option '{key}' given twice")
            options[key] = value
        else:
            words.append(token)
    return words, options


def read_blocks(path):
    """Yields (where, tokens, [(where, tokens) of the indented lines])."""
    blocks = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = Where(path, number)
            if "\t" in raw[: len(raw) - len(raw.lstrip())]:
                fail(where, "indent with spaces, not tabs")
            tokens = split_line(raw, where)
            if not tokens:
                continue
            if raw[0] in " ":
                if not blocks:
                    fail(where, "indented line outside a block")
                blocks[-1][2].append((where, tokens))
            else:
                blocks.append((where, tokens, []))
    return blocks


def number(text, where, what):
    try:
        return float(text)
    except ValueError:
        fail(where, f"{what}: '{text}' is not a number")


def integer(text, where, what):
    try:
        return int(text)
    except ValueError:
        fail(where, f"{what}: '{text}' is not an integer")


def numbers(text, count, where, what, convert=number):
    parts = text.split(",")
    if len(parts) != count:
        fail(where, f"{what} takes {count} comma-separated values")
    return [convert(p, where, what) for p in parts]


class Base:
    def __init__(self, name, where):
        self.name = name
        self.where = where
        self.header = None
        self.pending = False
        self.inherits = None
        self.operations = {}  # name -> kind (a member kind, "group", "namedgroup", "clip" or a C++ class)


class Member:
    def __init__(self, where):
        self.where = where
        self.child = None  # child name, None for groups
        self.kind = None  # sprite, label, cliprect, component, group, namedgroup or a generated class
        self.accessor = None
        self.override = False
        self.of = None  # element type of a typed group or of a keyed group

    @property
    def kind_key(self):
        """The kind as bases.anim writes it: group, group:TYPE, namedgroup, keyedgroup:TYPE, or the kind."""
        return f"{self.kind}:{self.of}" if self.of else self.kind


class Child:
    def __init__(self, where, name, kind, options):
        self.where = where
        self.name = name
        self.kind = kind
        self.options = options


class Clip:
    def __init__(self, where, name, start, end, loop):
        self.where = where
        self.name = name
        self.start = start
        self.end = end
        self.loop = loop


class Class:
    def __init__(self, name, base, family, where):
        self.name = name
        self.base = base
        self.family = family
        self.where = where
        self.program = None  # None: both programs; "game" or "screensaver": that program only
        self.members = []
        self.children = []
        self.clips = []
        self.animator = None
        self.waits = None  # why the class is left out, when it is

    @property
    def key(self):
        return self.name[1:]


PROGRAMS = ("game", "screensaver")


def program_only(cls):
    return f"{cls.program}-only"


class Folder:
    """A resource folder, or with head "factories" a factory table without a class of its own."""

    def __init__(self, name, family, where, head="folder"):
        self.head = head
        self.name = name
        self.family = family
        self.where = where
        self.count = None
        self.keys = []
        self.waits = None
        self.programs = None  # None: one folder for both programs; else the programs that build it

    @property
    def is_table(self):
        return self.head == "factories"


MEMBER_OPTIONS = {"accessor"}
GROUP_KINDS = ("group", "namedgroup", "keyedgroup")
CHILD_OPTIONS = {
    "image", "entry", "colour", "blend", "font", "key", "text", "align", "box", "wrap", "plain", "tag",
    "pos", "scale", "size", "rot", "opacity", "depth", "visible", "groups", "in",
}
ANIMATOR_OPTIONS = {"duration", "speed", "start", "end", "loop", "reversed", "play", "phase"}
ANIMATOR_PHASES = ("start", "random")


def read_bases(path):
    bases = {}
    base_kinds = []  # accessor kinds that name another base, checked once all bases are read
    for where, tokens, body in read_blocks(path):
        words, options = parse_options(tokens, where, {"header", "inherits"})
        if len(words) < 2 or words[0] != "base":
            fail(where, "expected: base NAME header=PATH [inherits=BASE] | base NAME pending")
        base = Base(words[1], where)
        if not QUALIFIED.match(base.name):
            fail(where, f"'{base.name}' is not a class name")
        flags = words[2:]
        base.pending = "pending" in flags
        if any(flag != "pending" for flag in flags):
            fail(where, f"unknown words {flags}")
        base.header = options.get("header")
        base.inherits = options.get("inherits")
        if base.pending == (base.header is not None):
            fail(where, "a base has either a header or the mark pending")
        for line_where, line in body:
            if line[0] == "accessor" and len(line) == 3:
                kind = line[2]
                # A qualified class name (Core::UI::CSlider), or another base of this table, is a holder
                # of a type that no member kind gives: a member with that accessor is refused unless its
                # generated class derives from it.
                if kind.startswith(("group:", "keyedgroup:")):
                    if not QUALIFIED.match(kind.split(":", 1)[1]):
                        fail(line_where, f"'{kind}' does not name an element class")
                elif kind not in HOLDER_KINDS and kind not in ("group", "namedgroup") and "::" not in kind:
                    base_kinds.append((line_where, kind))
                elif "::" in kind and not QUALIFIED.match(kind):
                    fail(line_where, f"'{kind}' is not a class name")
                base.operations[line[1]] = kind
            elif line[0] == "clips" and len(line) > 1:
                for name in line[1:]:
                    base.operations[name] = "clip"
            else:
                fail(line_where, "expected: accessor NAME KIND | clips NAME...")
        if base.name in bases:
            fail(where, f"base {base.name} listed twice")
        bases[base.name] = base
    for base in bases.values():
        if base.inherits and base.inherits not in bases:
            fail(base.where, f"inherits unknown base {base.inherits}")
    for line_where, kind in base_kinds:
        if kind not in bases:
            fail(line_where, f"unknown accessor kind '{kind}'")
    return bases


def read_class(where, tokens, body, family):
    words, _ = parse_options(tokens, where, set())
    if len(words) < 4 or words[2] != ":":
        fail(where, "expected: class NAME : BASE [game|screensaver]")
    name, base = words[1], words[3]
    if not IDENT.match(name) or not name.startswith("C") or len(name) < 2:
        fail(where, f"class name '{name}' must be an identifier that begins with C")
    cls = Class(name, base, family, where)
    for flag in words[4:]:
        if flag not in PROGRAMS or cls.program is not None:
            fail(where, f"unknown class mark '{flag}'")
        cls.program = flag
    for line_where, line in body:
        head = line[0]
        if head == "member":
            words, options = parse_options(line[1:], line_where, MEMBER_OPTIONS)
            if len(words) < 2:
                fail(line_where, "expected: member CHILD KIND [accessor=NAME] [override]")
            member = Member(line_where)
            member.child, member.kind = words[0], words[1]
            if not IDENT.match(member.child):
                fail(line_where, f"child name '{member.child}' is not an identifier")
            if member.kind not in HOLDER_KINDS and not (IDENT.match(member.kind) and member.kind[0] == "C"):
                fail(line_where, f"unknown member kind '{member.kind}'")
            member.accessor = options.get("accessor") or "Get" + member.child[0].upper() + member.child[1:]
            member.override = read_override(words[2:], line_where)
            cls.members.append(member)
        elif head in GROUP_KINDS:
            words, options = parse_options(line[1:], line_where, {"of"} if head != "namedgroup" else set())
            if not words:
                fail(line_where, f"expected: {head} ACCESSOR [of=CLASS] [override]")
            member = Member(line_where)
            member.kind = head
            member.accessor = words[0]
            member.of = options.get("of")
            if head == "keyedgroup" and not member.of:
                fail(line_where, "a keyed group names its element class: of=CLASS")
            if member.of is not None and (not QUALIFIED.match(member.of) or "::" not in member.of):
                fail(line_where, f"'{member.of}' is not a qualified class name")
            member.override = read_override(words[1:], line_where)
            cls.members.append(member)
        elif head == "child":
            words, options = parse_options(line[1:], line_where, CHILD_OPTIONS)
            if len(words) != 2:
                fail(line_where, "expected: child NAME KIND option=value...")
            cls.children.append(Child(line_where, words[0], words[1], options))
        elif head == "clip":
            words, options = parse_options(line[1:], line_where, {"loop"})
            if len(words) != 3:
                fail(line_where, "expected: clip NAME START END [loop=N]")
            cls.clips.append(
                Clip(line_where, words[0], number(words[1], line_where, "clip start"),
                     number(words[2], line_where, "clip end"),
                     integer(options.get("loop", "0"), line_where, "loop")))
        elif head == "animator":
            words, options = parse_options(line[1:], line_where, ANIMATOR_OPTIONS)
            if words or cls.animator is not None:
                fail(line_where, "expected one line: animator option=value...")
            cls.animator = {
                "duration": number(options.get("duration", "1"), line_where, "duration"),
                "speed": number(options.get("speed", "1"), line_where, "speed"),
                "start": number(options.get("start", "0"), line_where, "start"),
                "end": number(options.get("end", options.get("duration", "1")), line_where, "end"),
                "loop": integer(options.get("loop", "0"), line_where, "loop"),
                "reversed": options.get("reversed", "0"),
                "play": options.get("play", "0"),
                "phase": options.get("phase", "start"),
            }
            if cls.animator["reversed"] not in ("0", "1"):
                fail(line_where, "reversed is 0 or 1")
            if cls.animator["play"] not in ("0", "1"):
                fail(line_where, "play is 0 or 1")
            if cls.animator["phase"] not in ANIMATOR_PHASES:
                fail(line_where, f"phase is one of {', '.join(ANIMATOR_PHASES)}")
            if cls.animator["phase"] != "start" and cls.animator["play"] != "1":
                fail(line_where, "phase=random needs play=1")
        else:
            fail(line_where, f"unknown class line '{head}'")
    return cls


def read_override(words, where):
    if words == ["override"]:
        return True
    if words:
        fail(where, f"unexpected words {words}")
    return False


def read_folder(where, tokens, body, family):
    """A folder block, or a factories block (the same rows, for a factory table without a class)."""
    head = tokens[0]
    words, options = parse_options(tokens, where, {"count"})
    if len(words) != 2 or "count" not in options:
        fail(where, f"expected: {head} NAME count=N")
    folder = Folder(words[1], family, where, head)
    if not IDENT.match(folder.name):
        fail(where, f"{head} name '{folder.name}' is not an identifier")
    folder.count = integer(options["count"], where, "count")
    for line_where, line in body:
        for key in line:
            if not KEY.match(key):
                fail(line_where, f"key '{key}' has characters other than letters, digits and '_'")
            if key in folder.keys:
                fail(line_where, f"key '{key}' listed twice")
            folder.keys.append(key)
    if len(folder.keys) != folder.count:
        fail(where, f"{head} {folder.name} lists {len(folder.keys)} keys, count says {folder.count}")
    return folder


def read_tables(families):
    """All class rows in table order, and the folders. A name given twice must be one variant for each
    program."""
    rows, folders = [], {}
    first = {}
    for family, paths in families:
        for path in paths:
            for where, tokens, body in read_blocks(path):
                if tokens[0] == "class":
                    cls = read_class(where, tokens, body, family)
                    others = first.setdefault(cls.name, [])
                    if others and (len(others) > 1 or None in (cls.program, others[0].program)
                                   or cls.program == others[0].program):
                        fail(where, f"class {cls.name} defined twice (also {others[0].where}); only a "
                                    f"game and a screensaver variant may share a name")
                    if others and cls.family != others[0].family:
                        fail(where, f"the variants of {cls.name} lie in two families")
                    others.append(cls)
                    rows.append(cls)
                elif tokens[0] in ("folder", "factories"):
                    # Folders and factory tables share one name space: each gets a header of its name.
                    folder = read_folder(where, tokens, body, family)
                    if folder.name in folders:
                        other = folders[folder.name]
                        fail(where, f"{folder.head} {folder.name} defined twice (also {other.head} at "
                                    f"{other.where})")
                    folders[folder.name] = folder
                else:
                    fail(where, f"unknown block '{tokens[0]}' (class, folder or factories)")
    return rows, folders


def program_views(rows):
    """The classes that each program sees, by name: the shared classes and its own. The view of the
    shared classes (key None) holds every name, a variant name standing for its first row, so that a
    shared class that nests a program's class is named in the error."""
    views = {None: {}}
    for program in PROGRAMS:
        views[program] = {c.name: c for c in rows if c.program in (None, program)}
    for cls in rows:
        views[None].setdefault(cls.name, cls)
    return views


# ---------------------------------------------------------------------------------------------------
# Checking


def collation_key(key):
    """Registration order: descending, '_' lowest, then digits, then letters regardless of case, and a
    key that begins a longer one after it. Sorting ascending by this key with reverse=True gives it."""
    weights = []
    for ch in key:
        if ch == "_":
            weights.append((0, 0))
        elif ch.isdigit():
            weights.append((1, ord(ch)))
        else:
            weights.append((2, ord(ch.lower())))
    # A prefix compares lower than the longer key, as tuples do; exact ties fall back to the raw text.
    return (weights, key)


def registration_order(keys):
    return sorted(keys, key=collation_key, reverse=True)


def base_operation(bases, base_name, operation):
    name = base_name
    while name:
        base = bases[name]
        if operation in base.operations:
            return base.operations[operation]
        name = base.inherits
    return None


def base_pending(bases, base_name):
    name = base_name
    while name:
        if bases[name].pending:
            return name
        name = bases[name].inherits
    return None


def check_class(cls, bases, classes):
    if cls.base not in bases:
        fail(cls.where, f"base {cls.base} is not in the bases table")
    accessors = set()
    children_of_members = {}
    for member in cls.members:
        if member.accessor in accessors:
            fail(member.where, f"accessor {member.accessor} declared twice")
        accessors.add(member.accessor)
        if member.child is not None:
            if member.child in children_of_members:
                fail(member.where, f"member {member.child} declared twice")
            children_of_members[member.child] = member
            if member.kind not in HOLDER_KINDS and member.kind not in classes:
                fail(member.where, f"member kind {member.kind} is no generated class")
            nested = classes.get(member.kind)
            if nested is not None and nested.program and not cls.program:
                fail(member.where, f"{cls.name} is in both programs but holds the {program_only(nested)} "
                                   f"{nested.name}")
    clip_names = set()
    for clip in cls.clips:
        if clip.name in clip_names or clip.name in accessors:
            fail(clip.where, f"operation {clip.name} declared twice")
        if base_operation(bases, cls.base, clip.name) not in (None, "clip"):
            fail(clip.where, f"{clip.name} of {cls.base} is an accessor, not a clip")
        clip_names.add(clip.name)
    if cls.children:
        check_children(cls, bases, classes, children_of_members)


def derives_from(kind, wanted, bases, classes):
    """Whether a child of this kind is a wanted (an engine or game base class, the generated class itself
    as Anims::NAME, or the engine class of a sprite, label or clip rectangle)."""
    if wanted == f"Anims::{kind}" or (kind in HOLDER_KINDS and wanted == HOLDER_KINDS[kind]):
        return True
    if kind not in classes:
        return False
    name = classes[kind].base
    while name:
        if name == wanted:
            return True
        name = bases[name].inherits if name in bases else None
    return False


def check_children(cls, bases, classes, children_of_members):
    groups = {m.accessor: m for m in cls.members if m.kind == "group"}
    named_groups = {m.accessor for m in cls.members if m.kind in ("namedgroup", "keyedgroup")}
    keyed = {m.accessor: m for m in cls.members if m.kind == "keyedgroup"}
    seen = set()
    for index, child in enumerate(cls.children):
        where = child.where
        temp = TEMP.match(child.name)
        if child.name in children_of_members:
            if child.name in seen:
                fail(where, f"child {child.name} created twice")
            seen.add(child.name)
            member = children_of_members[child.name]
            typed = HOLDER_KINDS.get(member.kind)
            if member.kind in classes and member.kind != child.kind:
                fail(where, f"member {child.name} holds {member.kind}, the child is {child.kind}")
            if typed and member.kind != "component" and member.kind != child.kind:
                fail(where, f"member {child.name} holds a {member.kind}, the child is a {child.kind}")
        elif temp:
            if int(temp.group(1)) != index:
                fail(where, f"an unkept child is named tempComponent{index} (its position), not {child.name}")
        else:
            fail(where, f"child {child.name} has no member; unkept children are named tempComponentN")
        options = child.options
        if child.kind == "sprite":
            if "image" not in options:
                fail(where, "a sprite needs image=PATH")
            if any(k in options for k in ("font", "key", "text", "align", "box", "wrap", "plain", "tag")):
                fail(where, "label options on a sprite")
        elif child.kind == "label":
            if "font" not in options or ("key" in options) == ("text" in options):
                fail(where, "a label needs font=PATH and one of key=TEXTKEY or text=TEXT")
            if any(k in options for k in ("image", "entry", "blend", "size")):
                fail(where, "sprite options on a label")
        elif child.kind == "cliprect":
            if any(k in options for k in ("image", "entry", "blend", "font", "key", "text", "colour")):
                fail(where, "a clip rectangle takes only transform, depth and group options")
        elif child.kind in classes:
            nested = classes[child.kind]
            if nested.program and not cls.program:
                fail(where, f"{cls.name} is in both programs but nests the {program_only(nested)} {nested.name}")
            if any(k not in ("pos", "scale", "rot", "opacity", "depth", "visible", "groups", "in")
                   for k in options):
                fail(where, "a nested class takes only transform, depth and group options")
        else:
            fail(where, f"unknown child kind '{child.kind}' (sprite, label, cliprect or a generated class)")
        if "scale" in options and "size" in options:
            fail(where, "give size or scale, not both")
        for group in filter(None, options.get("groups", "").split(",")):
            if group not in groups:
                fail(where, f"no group with the accessor {group}")
            if groups[group].of and not derives_from(child.kind, groups[group].of, bases, classes):
                fail(where, f"the group {group} holds {groups[group].of}, the child is a {child.kind}")
        if "in" in options and options["in"] not in named_groups:
            fail(where, f"no named group with the accessor {options['in']}")
        if options.get("in") in keyed and not derives_from(child.kind, keyed[options["in"]].of, bases, classes):
            fail(where, f"the group {options['in']} holds {keyed[options['in']].of}, the child is a {child.kind}")
    missing = [name for name in children_of_members if name not in seen]
    if missing:
        fail(cls.where, f"members without a child: {', '.join(missing)}")


def hands_out_as(kind, declared, bases, classes):
    """Whether a member of a generated class can answer a base accessor that hands out a holder of a
    base type: a component holder, or a holder of an engine class that the generated class derives from
    (a slider's thumb, a progress bar's fill)."""
    if kind not in classes:
        return False
    if declared in ("component", f"Anims::{kind}"):
        return True
    name = classes[kind].base
    while name:
        if name == declared:
            return True
        name = bases[name].inherits
    return False


def settle_waiting(rows, views, folders, bases):
    """Marks the classes that cannot be built yet, and the folders that need one of them."""
    for cls in rows:
        classes = views[cls.program]
        pending = base_pending(bases, cls.base)
        if pending:
            cls.waits = f"base {pending} does not exist yet"
            continue
        for member in cls.members:
            declared = base_operation(bases, cls.base, member.accessor)
            if member.override and declared is None:
                cls.waits = f"{cls.base} does not declare {member.accessor} yet"
            elif declared is not None and declared != member.kind_key and not hands_out_as(
                    member.kind, declared, bases, classes):
                fail(member.where, f"{member.accessor} of {cls.base} is a {declared} accessor")
    changed = True
    while changed:  # a class that nests a waiting class waits too
        changed = False
        for cls in rows:
            if cls.waits:
                continue
            classes = views[cls.program]
            nested = [c.kind for c in cls.children if c.kind in classes] + [
                m.kind for m in cls.members if m.kind in classes]
            for name in nested:
                if classes[name].waits:
                    cls.waits = f"it nests {name}, which waits"
                    changed = True
                    break
    for folder in folders.values():
        missing = next((k for k in folder.keys if "C" + k not in views[None]), None)
        if missing is not None:
            folder.waits = f"class C{missing} is not in the tables yet"
            continue
        # A folder of shared classes is built once, for both programs; a folder that names a program's
        # class (or a name with a variant for each program) is built by each program that has every
        # class it names, from that program's classes.
        if any(views[None]["C" + k].program for k in folder.keys):
            folder.programs = tuple(p for p in PROGRAMS if all("C" + k in views[p] for k in folder.keys))
            if not folder.programs:
                owners = sorted({program_only(views[None]["C" + k]) + " C" + k for k in folder.keys
                                 if views[None]["C" + k].program})
                fail(folder.where, f"{folder.head} {folder.name} registers classes of no one program: "
                                   f"{', '.join(owners)}")
        for program in folder.programs or (None,):
            view = views[program] if program else views[None]
            waiting = next((k for k in folder.keys if view["C" + k].waits), None)
            if waiting is not None:
                folder.waits = f"class C{waiting} waits"
                break


# ---------------------------------------------------------------------------------------------------
# Writing


def cpp_float(value):
    text = repr(float(value))
    if "e" in text or "inf" in text or "nan" in text:
        raise ValueError(value)
    return text + "f"


def cpp_narrow(text):
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def cpp_wide(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            out.append(f"\\U{ord(ch):08x}")
    return 'L"' + "".join(out) + '"'


def holder_type(kind, classes):
    if kind in HOLDER_KINDS:
        return f"Core::THolder<{HOLDER_KINDS[kind]}>"
    return f"Core::THolder<Anims::{kind}>"


def member_field(member):
    return "m_" + (member.child if member.child is not None else member.accessor)


def member_type(member, classes):
    if member.kind == "group":
        return f"std::vector<Core::THolder<{member.of}>>" if member.of else COMPONENT_VECTOR
    if member.kind == "namedgroup":
        return COMPONENT_MAP
    if member.kind == "keyedgroup":
        return f"std::vector<std::pair<std::string, Core::THolder<{member.of}>>>"
    return holder_type(member.kind, classes)


def accessor_is_virtual(member):
    return member.kind in ("component",) + GROUP_KINDS


def accessor_return(member, classes):
    if member.kind in GROUP_KINDS:
        return member_type(member, classes) + "&"
    return member_type(member, classes)


def accessor_result(cls, member, bases, classes):
    """The accessor's return type: the base's, when the member answers a base accessor with a holder of
    a base type (the member keeps its own type)."""
    declared = base_operation(bases, cls.base, member.accessor)
    if declared is not None and declared != member.kind_key and member.kind in classes:
        return holder_type(declared, classes) if declared in HOLDER_KINDS else f"Core::THolder<{declared}>"
    return accessor_return(member, classes)


def class_header_path(cls):
    """The path by which sources include the class's header."""
    return f"anims/{cls.family}/{cls.key}.h"


def class_header_file(cls):
    """Where the header lies under the output folder: a program's own classes under its folder."""
    return os.path.join(cls.program, class_header_path(cls)) if cls.program else class_header_path(cls)


def folder_header_path(folder):
    return f"anims/{folder.family}/folders/{folder.name}.h"


def folder_header_file(folder):
    """Where the folder's header lies: under a program's folder when only that program builds it."""
    if folder.programs and len(folder.programs) == 1:
        return os.path.join(folder.programs[0], folder_header_path(folder))
    return folder_header_path(folder)


def write_class_header(cls, bases, classes, source):
    lines = ["#pragma once", f"// Generated from {source}. Do not edit: change the table instead.", ""]
    lines.append(f'#include "{bases[cls.base].header}"')
    lines.append('#include "core3/RefCount.h"')
    system = set()
    if any(m.kind == "group" for m in cls.members):
        system.add("vector")
    if any(m.kind == "namedgroup" for m in cls.members):
        system.update(("string", "unordered_map"))
    if any(m.kind == "keyedgroup" for m in cls.members):
        system.update(("string", "utility", "vector"))
    if system:
        lines.append("")
        lines.extend(f"#include <{name}>" for name in sorted(system))
    core_types = sorted({HOLDER_KINDS[m.kind] for m in cls.members if m.kind in HOLDER_KINDS}
                        - {"Core::CComponent"})
    nested = sorted({m.kind for m in cls.members if m.kind in classes})
    if core_types or any(m.kind in ("component", "group", "namedgroup") for m in cls.members):
        lines += ["", "namespace Core {", "class CComponent;"]
        lines += [f"class {t.split('::')[1]};" for t in core_types]
        lines.append("}")
    # Element classes of typed groups: forward declarations in their own namespaces.
    for element in sorted({m.of for m in cls.members if m.of}):
        space, _, name = element.rpartition("::")
        if "<" not in element:
            lines += ["", f"namespace {space} {{", f"class {name};", "}"] if space else ["", f"class {name};"]
    lines += ["", "namespace Anims {", ""]
    lines += [f"class {name};" for name in nested]
    if nested:
        lines.append("")
    # Game bases live in the global namespace; qualify them so that no name in Anims can shadow them.
    base = cls.base if cls.base.startswith("Core::") else "::" + cls.base
    lines.append(f"class {cls.name} : public {base} {{")
    lines.append("public:")
    lines.append(f"    static Core::THolder<{cls.name}> New();")
    lines.append("")
    lines.append(f"    {cls.name}();")
    lines.append(f"    ~{cls.name}() override;")
    lines.append("")
    lines.append("    void Build() override;")
    for member in cls.members:
        declared = base_operation(bases, cls.base, member.accessor) is not None
        result = accessor_result(cls, member, bases, classes)
        if declared:
            lines.append(f"    {result} {member.accessor}() override;")
        elif accessor_is_virtual(member):
            lines.append(f"    virtual {result} {member.accessor}();")
        else:
            lines.append(f"    {result} {member.accessor}();")
    for clip in cls.clips:
        if base_operation(bases, cls.base, clip.name) == "clip":
            lines.append(f"    void {clip.name}() override;")
        else:
            lines.append(f"    virtual void {clip.name}();")
    if cls.members:
        lines += ["", "private:"]
        for member in cls.members:
            lines.append(f"    {member_type(member, classes)} {member_field(member)};")
    lines += ["};", "", "} // namespace Anims", ""]
    return "\n".join(lines)


def transform_code(child):
    o, w = child.options, child.where
    x, y = numbers(o.get("pos", "0,0"), 2, w, "pos")
    sx, sy = numbers(o.get("size", o.get("scale", "1,1")), 2, w, "size/scale")
    rot = number(o.get("rot", "0"), w, "rot")
    opacity = number(o.get("opacity", "1"), w, "opacity")
    args = ", ".join(cpp_float(v) for v in (x, y, sx, sy, rot, opacity))
    return f"child->SetTransform({args});"


def colour_code(child):
    r, g, b, a = numbers(child.options.get("colour", "255,255,255,255"), 4, child.where, "colour", integer)
    if not all(0 <= v <= 255 for v in (r, g, b, a)):
        fail(child.where, "colour values lie between 0 and 255")
    return f"sf::Color({r}, {g}, {b}, {a})"


def flag(child, name):
    value = child.options.get(name, "0")
    if value not in ("0", "1"):
        fail(child.where, f"{name} is 0 or 1")
    return "true" if value == "1" else "false"


def image_accessor(path, entry, where):
    """The image catalogue's accessor of a path: Img_, the path less its first folder with every character
    other than a letter or a digit made '_', and _2 for the second entry of a path declared twice."""
    if "/" not in path or entry not in (1, 2):
        fail(where, f"image '{path}' entry {entry}: a path has a first folder, and entry is 1 or 2")
    name = "Img_" + re.sub(r"[^A-Za-z0-9]", "_", path.split("/", 1)[1])
    return name + ("_2" if entry == 2 else "")


def child_code(cls, child, classes):
    o, w = child.options, child.where
    body = []
    if child.kind == "sprite":
        entry = integer(o.get("entry", "1"), w, "entry")
        blend = integer(o.get("blend", "0"), w, "blend")
        if blend not in range(5):
            fail(w, "blend is 0 to 4")
        body.append(f"const Core::THolder<Core::CSprite> child = Core::CSprite::Create("
                    f"Anims::Images::{image_accessor(o['image'], entry, w)}(), {colour_code(child)}, {blend});")
    elif child.kind == "label":
        h, v = numbers(o.get("align", "0,0"), 2, w, "align", integer)
        box = numbers(o["box"], 2, w, "box") if "box" in o else None
        box_width = cpp_float(box[0]) if box else "0.0f"
        tag = integer(o.get("tag", "0"), w, "tag")
        font = f"Core::GetFont({cpp_narrow(o['font'])})"
        tail = f"{tag}, {colour_code(child)}, {h}, {v}, {box_width}, {flag(child, 'plain')}, {flag(child, 'wrap')}"
        if "key" in o:
            body.append(f"const Core::THolder<Core::CLabel> child = Core::CLabel::CreateFromEntry({font}, "
                        f"Core::GetTextEntry({cpp_wide(o['key'])}), {tail});")
        else:
            body.append(f"const Core::THolder<Core::CLabel> child = Core::CLabel::Create({font}, "
                        f"{cpp_wide(o['text'])}, {tail});")
    elif child.kind == "cliprect":
        body.append("const Core::THolder<Core::CClipRect> child = Core::CClipRect::Create();")
    else:
        body.append(f"const Core::THolder<Anims::{child.kind}> child = Anims::{child.kind}::New();")
    member = next((m for m in cls.members if m.child == child.name), None)
    if member is not None:
        body.append(f"{member_field(member)} = child;")
    if child.kind == "label" and "box" in o:
        bw, bh = numbers(o["box"], 2, w, "box")
        body.append(f"child->SetBoxSize({cpp_float(bw)}, {cpp_float(bh)});")
    body.append(transform_code(child))
    body.append(f"child->SetDepth({integer(o.get('depth', '0'), w, 'depth')});")
    if flag(child, "visible") == "false" and "visible" in o:
        body.append("child->SetVisible(false);")
    body.append(f"child->SetName({cpp_wide(child.name)});")
    for group in filter(None, o.get("groups", "").split(",")):
        body.append(f"m_{group}.push_back(child);")
    if "in" in o:
        target = next(m for m in cls.members if m.accessor == o["in"])
        if target.kind == "keyedgroup":
            body.append(f"m_{o['in']}.emplace_back({cpp_narrow(child.name)}, child);")
        else:
            body.append(f"m_{o['in']}[{cpp_narrow(child.name)}] = child;")
    body.append("AddChild(child);")
    return ["    {"] + ["        " + line for line in body] + ["    }"]


def write_class_source(cls, bases, classes):
    name = cls.name
    out = [f"// {name}", f"Core::THolder<{name}> {name}::New()", "{",
           f"    const Core::THolder<{name}> object(new {name}());", "    object->Init();",
           "    return object;", "}", ""]
    out += [f"{name}::{name}()", "{", f"    GetAnimationName() = {cpp_wide(cls.key)};",
            f"    {name}::Build();", "}", "", f"{name}::~{name}() = default;", ""]
    out += [f"void {name}::Build()", "{"]
    for child in cls.children:
        out += child_code(cls, child, classes)
    if cls.animator:
        a = cls.animator
        out += ["    SetAnimator(Core::CAnimator::Create(GetAnimationName()));",
                "    if (const Core::THolder<Core::CAnimator> animator = GetAnimator()) {",
                f"        animator->SetDuration({cpp_float(a['duration'])});",
                f"        animator->SetSpeed({cpp_float(a['speed'])});",
                f"        animator->SetStartTime({cpp_float(a['start'])});",
                f"        animator->SetEndTime({cpp_float(a['end'])});",
                f"        animator->SetLoopCount({a['loop']});"]
        if a["reversed"] == "1":
            out.append("        animator->SetReversed(true);")
        if a["play"] == "1":
            out.append("        animator->Play();")
        if a["phase"] == "random":
            # Objects built together start at different points of their animation.
            out.append(f"        animator->SetTime({cpp_float(a['duration'])} * static_cast<float>(std::rand() % 101) / 100.0f);")
        out.append("    }")
    out += ["}", ""]
    for member in cls.members:
        out += [f"{accessor_result(cls, member, bases, classes)} {name}::{member.accessor}() {{ return {member_field(member)}; }}",
                ""]
    for clip in cls.clips:
        out += [f"void {name}::{clip.name}() {{ PlayTimeRange(*this, {cpp_float(clip.start)}, "
                f"{cpp_float(clip.end)}, {clip.loop}); }}", ""]
    return out




def write_source(group, bases, classes, header_comment):
    includes = {class_header_path(cls) for cls in group}
    engine = {"core3/Animator.h", "anims/registry/ClipPlayback.h"}
    for cls in group:
        for child in cls.children:
            if child.kind == "sprite":
                engine.update(("core3/Sprite.h", "core3/TextureResource.h", "anims/images/ImageHandles.h"))
            elif child.kind == "label":
                engine.update(("core3/Label.h", "core3/BitmapFont.h", "core3/TextTable.h"))
            elif child.kind == "cliprect":
                engine.add("core3/ClipRect.h")
            else:
                includes.add(class_header_path(classes[child.kind]))
        for member in cls.members:
            if member.kind in HOLDER_KINDS and member.kind != "component":
                engine.add({"sprite": "core3/Sprite.h", "label": "core3/Label.h",
                            "cliprect": "core3/ClipRect.h"}[member.kind])
            elif member.kind in classes:
                includes.add(class_header_path(classes[member.kind]))
    lines = [f"// {header_comment}. Do not edit: change the tables instead.", ""]
    lines += [f'#include "{path}"' for path in sorted(includes | engine)]
    system = []
    if any(child.kind in ("sprite", "label") for cls in group for child in cls.children):
        system.append("SFML/Graphics/Color.hpp")
    if any(cls.animator and cls.animator["phase"] == "random" for cls in group):
        system.append("cstdlib")
    if system:
        lines += [""] + [f"#include <{name}>" for name in sorted(system)]
    lines += ["", "namespace Anims {", ""]
    for cls in group:
        lines += write_class_source(cls, bases, classes)
    lines += ["} // namespace Anims", ""]
    return "\n".join(lines)


def write_folder_header(folder, source):
    if folder.is_table:
        return write_table_header(folder, source)
    return "\n".join([
        "#pragma once", f"// Generated from {source}. Do not edit: change the table instead.", "",
        '#include "core3/Registry/ResourceFolder.h"', "", "namespace Anims {", "",
        f"// Registers {folder.count} classes, in registration order.",
        f"class {folder.name} : public Core::CResourceFolder<{folder.name}> {{", "public:",
        "    void RegisterAll() override;", "};", "", "} // namespace Anims", ""])


def write_table_header(table, source):
    """A factory table without a class: the table's accessor and the function that fills it."""
    return "\n".join([
        "#pragma once", f"// Generated from {source}. Do not edit: change the table instead.", "",
        '#include "core3/Registry/FactoryTable.h"', "", "namespace Anims {", "",
        f"// The factories of {table.count} classes by name, and every factory added in the order of adding.",
        f"// Empty until Register{table.name} fills it; nothing fills it by itself.",
        f"const Core::CFactoryTable& Get{table.name}();", "",
        "// Adds the factory of each class under its name, in registration order. Each call adds them again:",
        "// a name's earlier factory leaves the name table but stays in the list.",
        f"void Register{table.name}();", "", "} // namespace Anims", ""])


def write_table_source(table):
    store = f"{table.name}Storage"
    lines = ["namespace {", "", f"Core::CFactoryTable& {store}()", "{",
             "    static Core::CFactoryTable table;", "    return table;", "}", "", "} // namespace", "",
             f"const Core::CFactoryTable& Get{table.name}() {{ return {store}(); }}", "",
             f"void Register{table.name}()", "{", f"    Core::CFactoryTable& table = {store}();"]
    for key in registration_order(table.keys):
        lines.append(f"    table.Add<C{key}>({cpp_narrow(key)});")
    lines += ["}", ""]
    return lines


def write_folder_source(folders, classes):
    includes = set()
    for folder in folders:
        includes.add(folder_header_path(folder))
        includes.update(class_header_path(classes["C" + key]) for key in folder.keys)
    lines = ["// Resource folders and factory tables of the generated scene classes. Do not edit: change the "
             "tables instead.", ""]
    lines += [f'#include "{path}"' for path in sorted(includes)]
    lines += ["", "namespace Anims {", ""]
    for folder in folders:
        if folder.is_table:
            lines += write_table_source(folder)
            continue
        lines += [f"void {folder.name}::RegisterAll()", "{"]
        for key in registration_order(folder.keys):
            lines.append(f"    Register<C{key}>({cpp_narrow(key)});")
        lines += ["}", ""]
    lines += ["} // namespace Anims", ""]
    return "\n".join(lines)


INDEX_HEADER = """#pragma once
// Every generated resource folder with its keys in registration order and the class name each key
// stands for; for tests that walk all folders. Generated: do not edit.

#include "core3/Registry/ContainerR.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Anims {

struct FolderIndexEntry {
    const char* folder;
    std::vector<std::string> keys;
    const std::unordered_map<std::string, Core::THolder<Core::IContainerR>>& (*getMap)();
    const std::vector<Core::THolder<Core::IContainerR>>& (*getList)();
};

const std::vector<FolderIndexEntry>& GetFolderIndex();

} // namespace Anims
"""


def write_index_source(folders, classes):
    lines = ["// Index of the generated resource folders. Do not edit: change the tables instead.", "",
             '#include "index/FolderIndex.h"', ""]
    lines += [f'#include "{folder_header_path(folder)}"' for folder in folders]
    lines += ["", "namespace Anims {", "", "const std::vector<FolderIndexEntry>& GetFolderIndex()", "{",
              "    static const std::vector<FolderIndexEntry> index {"]
    for folder in folders:
        keys = ", ".join(cpp_narrow(k) for k in registration_order(folder.keys))
        lines.append(f"        {{ {cpp_narrow(folder.name)}, {{ {keys} }}, &{folder.name}::GetMap, "
                     f"&{folder.name}::GetList }},")
    lines += ["    };", "    return index;", "}", "", "} // namespace Anims", ""]
    return "\n".join(lines)


def source_stem(family):
    """The stem of a family's source files: its path with "/" made "_" (minigames/lock: minigames_lock)."""
    return family.replace("/", "_")


def plan(families, rows, folders):
    """The files to write: (kind, relative path, producer)."""
    files = []
    family_names = [name for name, _ in families]
    for family in family_names:
        built = [c for c in rows if c.family == family and not c.waits]
        for cls in built:
            files.append(("header", class_header_file(cls), ("class", cls)))
        # Listing kinds: game for the sources of both programs (and the folders), gameonly and
        # screensaver for each program's own.
        for kind, program, suffix in (("game", None, ""), ("gameonly", "game", "_game"),
                                      ("screensaver", "screensaver", "_screensaver")):
            group = sorted((c for c in built if c.program == program), key=lambda c: c.name)
            for start in range(0, len(group), CLASSES_PER_SOURCE):
                index = start // CLASSES_PER_SOURCE
                files.append((kind, f"src/{source_stem(family)}{suffix}_{index}.cpp",
                              ("source", group[start:start + CLASSES_PER_SOURCE])))
        ready = sorted((f for f in folders.values() if f.family == family and not f.waits),
                       key=lambda f: f.name)
        for folder in ready:
            files.append(("header", folder_header_file(folder), ("folder", folder)))
        shared = [f for f in ready if f.programs is None]
        if shared:
            files.append(("game", f"src/{source_stem(family)}_folders.cpp", ("folders", shared)))
        for kind, program in (("gameonly", "game"), ("screensaver", "screensaver")):
            own = [f for f in ready if f.programs and program in f.programs]
            if own:
                files.append((kind, f"src/{source_stem(family)}_folders_{program}.cpp", ("folders", own)))
    # The index lists the folders of both programs (a program's own folders are tested in its program),
    # not the factory tables, which are empty until their function is called.
    ready = sorted((f for f in folders.values() if not f.waits and f.programs is None and not f.is_table),
                   key=lambda f: f.name)
    files.append(("header", "index/FolderIndex.h", ("index_header", None)))
    files.append(("index", "index/FolderIndex.cpp", ("index", ready)))
    return files


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def remove_stale(out, planned):
    """Deletes the generated files that the tables no longer give (a class that waits again, a removed
    row), so that nothing can include a class that is not built."""
    for folder in ("anims", "src", "index") + PROGRAMS:
        for root, _, names in os.walk(os.path.join(out, folder)):
            for name in names:
                path = os.path.join(root, name)
                if name.endswith((".h", ".cpp")) and os.path.relpath(path, out) not in planned:
                    os.remove(path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bases", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--family", nargs="+", action="append", metavar=("NAME", "TABLE"), required=True)
    args = parser.parse_args(argv)
    families = []
    for entry in args.family:
        if not FAMILY.match(entry[0]):
            parser.error(f"family name '{entry[0]}' is not an identifier or a path of identifiers")
        families.append((entry[0], entry[1:]))
    try:
        bases = read_bases(args.bases)
        rows, folders = read_tables(families)
        views = program_views(rows)
        for cls in rows:
            check_class(cls, bases, views[cls.program])
        settle_waiting(rows, views, folders, bases)
        files = plan(families, rows, folders)
        classes = views[None]
        if args.list:
            for kind, path, _ in files:
                print(f"{kind}:{os.path.join(args.out, path)}")
            return 0
        for kind, path, (what, item) in files:
            if what == "class":
                text = write_class_header(item, bases, views[item.program], os.path.basename(item.where.path))
            elif what == "folder":
                text = write_folder_header(item, os.path.basename(item.where.path))
            elif what == "folders":
                text = write_folder_source(item, classes)
            elif what == "index_header":
                text = INDEX_HEADER
            elif what == "index":
                text = write_index_source(item, classes)
            else:
                text = write_source(item, bases, views[item[0].program],
                                    f"Generated scene classes of the family {item[0].family}")
            write_if_changed(os.path.join(args.out, path), text)
        remove_stale(args.out, {os.path.normpath(path) for _, path, _ in files})
        waiting = [f"class {c.name} ({c.family}{', ' + c.program if c.program else ''}): {c.waits}"
                   for c in rows if c.waits]
        waiting += [f"{f.head} {f.name} ({f.family}): {f.waits}" for f in folders.values() if f.waits]
        write_if_changed(os.path.join(args.out, "waiting.txt"), "".join(line + "\n" for line in sorted(waiting)))
        if args.stamp:
            with open(args.stamp, "w", encoding="utf-8") as f:
                f.write("")
    except TableError as error:
        print(f"generate_anims: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
