"""Placeholder pictures outside the image catalogue (scene layers, splashes, particle images, the window
icon), drawn like the catalogue's: flat colour, a shape and the file name. A scene's coin (a "gold_" layer)
is the money counter's gold coin (coins.py), round in the middle of its picture (a clutter scene's a darker
gold, where the won scene's caption may cross it).

A scene item that a silhouette card may show (its name's fourth "_" part holds an "s") takes an outline of
its own in place of the ellipse, so that the card's silhouette (the item's picture in black) tells the
item apart from the others of its scene: SHAPES, each opaque round the picture's middle and below it,
where a hand clicks the item and a test reads its colour."""

import math
import os

from . import coins, grounds, images, png


def _star(u, v):
    dx, dy = u - 0.5, v - 0.5
    # five points, one straight down: the radius swings between 0.48 and 0.22 with the angle
    angle = math.atan2(dy, dx) + math.pi / 2 + math.pi / 5
    swing = abs(((angle * 5 / (2 * math.pi)) % 1.0) - 0.5) * 2
    return math.hypot(dx, dy) <= 0.22 + 0.26 * swing


def _heart(u, v):
    x, y = (u - 0.5) * 2.4, 1.25 - (v - 0.02) / 0.96 * 2.25
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def _triangle(u, v):
    return 0.02 <= v <= 0.98 and abs(u - 0.5) <= 0.5 * (v - 0.02) / 0.96


def _cross(u, v):
    return 0.02 <= u <= 0.98 and 0.02 <= v <= 0.98 and (abs(u - 0.5) < 0.17 or abs(v - 0.5) < 0.17)


def _diamond(u, v):
    return abs(u - 0.5) + abs(v - 0.5) <= 0.5


def _house(u, v):
    if v > 0.45:
        return 0.12 < u < 0.88 and v < 0.98
    return abs(u - 0.5) <= 0.5 * (v - 0.02) / 0.43


def _arrow(u, v):
    if v > 0.45:
        return abs(u - 0.5) < 0.15 and v < 0.98
    return abs(u - 0.5) <= 0.5 * (v - 0.02) / 0.43


def _hourglass(u, v):
    return 0.04 <= v <= 0.96 and abs(u - 0.5) <= 0.1 + 0.8 * abs(v - 0.5)


def _mushroom(u, v):
    if v < 0.45:
        return ((u - 0.5) / 0.5) ** 2 + ((v - 0.45) / 0.43) ** 2 <= 1
    return abs(u - 0.5) < 0.15 and v < 0.98


def _square(u, v):
    return 0.08 <= u <= 0.92 and 0.08 <= v <= 0.92


SHAPES = [_star, _heart, _triangle, _cross, _diamond, _house, _arrow, _hourglass, _mushroom, _square]


def is_silhouette_item(layer):
    parts = layer.split("_")
    return parts[0] == "i" and len(parts) > 3 and "s" in parts[3]


def silhouette_shapes(layers):
    """{layer name: shape} for the silhouette items among the layer names: the kinds in their order each
    take the next shape (both variants of a kind the same one), so the kinds of one scene all differ."""
    kinds = []
    for layer in layers:
        if is_silhouette_item(layer) and layer.split("_")[1] not in kinds:
            kinds.append(layer.split("_")[1])
    if len(kinds) > len(SHAPES):
        raise SystemExit("pictures: %d silhouette kinds in one scene, %d shapes" % (len(kinds), len(SHAPES)))
    return {layer: SHAPES[kinds.index(layer.split("_")[1])] for layer in layers if is_silhouette_item(layer)}


def _shaped_rows(path, width, height, shape):
    """The cut-out placeholder's pixels inside shape, its fill where the ellipse leaves it clear, and
    transparent outside."""
    rows = list(images.picture_rows(path, width, height, 2, True))
    middle = rows[int(height * 0.8)]
    fill = middle[4 * (width // 2):4 * (width // 2) + 4]
    for y, row in enumerate(rows):
        out = bytearray(4 * width)
        for x in range(width):
            if shape((x + 0.5) / width, (y + 0.5) / height):
                pixel = row[4 * x:4 * x + 4]
                out[4 * x:4 * x + 4] = pixel if pixel[3] else fill
        yield bytes(out)


def write(out_dir, path, width, height, cut_out=False, shape=None):
    """Writes the picture out_dir/path of width x height pixels; with cut_out it is transparent outside
    the ellipse inscribed in it (outside shape, when one is given), else opaque. Returns path."""
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    alpha = cut_out
    if cut_out and os.path.basename(path).startswith("gold_"):
        # a coin lying in a scene is the money counter's coin, its gold no lighter than a text that may
        # cross it allows (the caption over a won clutter scene)
        lightest = grounds.crossing_limit(path)
        colours = {c: grounds.at_brightness(c, lightest) for c in (coins.COIN_FACE, coins.COIN_RIM)
                   if lightest is not None and grounds.luma(c) > lightest}
        rows = coins.coin_rows(width, height, max(2, min(width, height) // 14), colours)
    elif cut_out and shape:
        rows = _shaped_rows(path, width, height, shape)
    else:
        rows = images.picture_rows(path, width, height, 2 if cut_out else 1, alpha)
    png.write(target, width, height, rows, alpha=alpha, level=1)
    return path
