"""Placeholder pictures for every path of the image catalogue, at the catalogued size.

Each picture is a flat colour taken from its path (at the brightness its texts need, grounds.py), with plain shapes and its file name in small capitals
where it fits, in a corner (or at the top of a cut-out's ellipse), so that the game's texts read over the
middle. Pictures of hit-test mode 2 are transparent outside an ellipse inscribed in the picture, so that the
per-pixel hit test has something to miss: the centre pixel is opaque, the corners are clear. ".jpg" paths get
opaque PNG data under their own name: the engine decodes a picture file by its content, whatever its
extension, and a ".jpg" sheet loads its own file before it looks for a "_.jpg" mask.
"""

import math
import os
import re
import zlib

from . import font, frame_room, grounds, png

TRANSPARENT = bytes(4)
# Pictures that the game draws mirrored (Corner Block turns each jellyfish left or right at random; a
# quest card that a figure on the right hands over stands mirrored with the figure, only its writing
# turned back; a tool tip turns its back to the side where it has room, as the shopper cards' tip does):
# a name on them would read backwards, so they carry none.
MIRRORED = re.compile(r"Images/Minigames/CornerBlock/(meduza|eyes)[^/]*\.png|Images/ISpyScreen/QuestPopUp\.png"
                      r"|Images/ui/PopUpWindow\.png")
# The scene cards' pictures on the park map: the game writes each card's title over its picture, and a locked
# card, shown dimmed through "Show locked scenes", has no title; a name on the picture would read there as a
# dim, dark title. They carry none either (the card's frame, highlight and icons keep theirs).
# Pictures whose name tells a state that the game shows them in the other way too: the puzzle selection's
# closed shell is every open minigame's shell at rest (it opens under the pointer), so "closed" would
# read as locked on a minigame a player can play. They carry no name either.
STATE_NAMED = re.compile(r"Images/Minigames/PuzzlesScreen/ShellClosed\.png")
SCENE_CARDS = re.compile(r"Images/UpgradeScreen/Levels/(?!HO_Border|LevelHighLighter|Magnifier|clutter|map_overview)"
                         r"[^/]+\.png")


# Pictures whose colour the game names (the shopper cards by their kind, as the help tells them apart): that
# hue, at the brightness their texts need.
NAMED_COLOURS = {"Images/ISpyScreen/ItemBoardBigBlue.png": (70, 100, 210),
                 "Images/ISpyScreen/ItemBoardBigGreen.png": (60, 170, 70),
                 "Images/ISpyScreen/ItemBoardBigPink.png": (235, 85, 155)}


# Pictures drawn in the colour of another, where a piece stands for a kind that the player tells by its
# colour: Lock's pins are the colour of their chips.
SAME_COLOUR = {"Images/Minigames/Lock/Match3ChipsBotoom/LockChip%dBottom.png" % k:
               "Images/Minigames/Lock/Match3Chips/LockChip%d.png" % k for k in range(4)}
# Pictures drawn in a lighter shade of another's colour: a Box Stacking box's look under the pointer (and
# while it bursts) is its own kind's, lit, so that its kind shows just when the player aims at it.
LIGHTER_COLOUR = {"Images/Minigames/BoxStacking/Boxes/StackingBox%dover.png" % k:
                  "Images/Minigames/BoxStacking/Boxes/StackingBox%d.png" % k for k in range(5)}
LIGHTER = 1.3


def _colour(path):
    if path in NAMED_COLOURS:
        return NAMED_COLOURS[path]
    if path in LIGHTER_COLOUR:
        return _shade(_colour(LIGHTER_COLOUR[path]), LIGHTER)
    seed = zlib.crc32(SAME_COLOUR.get(path, path).encode("utf-8"))
    # mid-bright colours, so that both the darker border and the lighter shapes stand out
    return (64 + (seed & 0x7F), 64 + ((seed >> 8) & 0x7F), 64 + ((seed >> 16) & 0x7F))


def _shade(rgb, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in rgb)


def _ellipse_span(y, width, height):
    """The x range [start, end) of the ellipse inscribed in width x height on row y (pixel centres)."""
    a, b = width / 2.0, height / 2.0
    dy = (y + 0.5 - b) / b
    if abs(dy) >= 1.0:
        return 0, 0
    half = a * math.sqrt(1.0 - dy * dy)
    start = max(0, int(math.ceil(a - half - 0.5)))
    end = min(width, int(math.floor(a + half - 0.5)) + 1)
    return start, max(start, end)


def _label(path, width, height, cut_out):
    """The text, its scale and its top-left corner, or None when the name does not fit. The name is small
    and off the middle, where the game writes its own texts over the picture: in the top-left corner
    inside the border, or, for a picture clear outside its ellipse, at the top of the ellipse."""
    if MIRRORED.fullmatch(path) or SCENE_CARDS.fullmatch(path) or STATE_NAMED.fullmatch(path):
        return None
    text = os.path.splitext(os.path.basename(path))[0].upper()
    margin = 4
    for scale in (2, 1):
        if scale == 2 and height < 48:
            continue
        w, h = font.text_width(text, scale), font.HEIGHT * scale
        if not cut_out:
            if w <= width - 2 * margin and h <= height - 2 * margin:
                return text, scale, margin, margin
            continue
        left = (width - w) // 2
        for top in range(margin, height // 2 - h):
            spans = [_ellipse_span(y, width, height) for y in (top, top + h - 1)]
            if all(start <= left and left + w <= end for start, end in spans):
                return text, scale, left, top
    return None


def picture_rows(path, width, height, mode, alpha):
    """The rows of the placeholder picture, top to bottom, as RGBA (alpha) or RGB bytes."""
    size = 4 if alpha else 3

    def pixel(rgb, a=255):
        return bytes(rgb) + (bytes((a,)) if alpha else b"")

    base = _colour(path)
    bands = grounds.band_colours(path, base, _shade(base, 1.45))
    if bands:
        within, without = bands
        within = [(range(int(round(top * height)), int(round(bottom * height))), rgbs) for top, bottom, rgbs in within]
    else:
        within, without = [], grounds.ground_colours(path, base, _shade(base, 1.45))

    def colours(rgbs):
        fill_rgb, shape_rgb = rgbs
        ink_rgb = (20, 20, 20) if grounds.luma(fill_rgb) >= 80 else (200, 200, 200)
        return pixel(fill_rgb), pixel(_shade(fill_rgb, 0.55)), pixel(shape_rgb), pixel(ink_rgb)

    outside = colours(without)
    inside = [(rows, colours(rgbs)) for rows, rgbs in within]
    cut_out = alpha and mode == 2
    label = _label(path, width, height, cut_out)
    glyph_rows = font.spans(label[0], label[1]) if label else []
    edge = 2 if width >= 16 and height >= 16 and not cut_out else 0
    # the inner shape: the whole inscribed ellipse for cut-out pictures, a smaller one otherwise
    inset = 0 if cut_out else min(width, height) // 5
    for y in range(height):
        fill, border, shape, ink = next((band for rows, band in inside if y in rows), outside)
        background = TRANSPARENT if cut_out else fill
        if edge and (y < edge or y >= height - edge):
            yield border * width
            continue
        row = bytearray(background * width)
        iy = y - inset
        if 0 <= iy < height - 2 * inset:
            start, end = _ellipse_span(iy, width - 2 * inset, height - 2 * inset)
            if end > start:
                colour = fill if cut_out else shape
                row[(inset + start) * size:(inset + end) * size] = colour * (end - start)
        if edge:
            row[0:edge * size] = border * edge
            row[(width - edge) * size:] = border * edge
        if label:
            gy = y - label[3]
            if 0 <= gy < len(glyph_rows):
                for x0, x1 in glyph_rows[gy]:
                    x0, x1 = label[2] + x0, min(width, label[2] + x1)
                    if x1 > x0:
                        row[x0 * size:x1 * size] = ink * (x1 - x0)
        yield bytes(row)


def pictures(entries, program):
    """Distinct paths with the size to write: the largest rectangle any entry of the path shows, and the
    mode of its first entry."""
    result = {}
    for entry in entries:
        path = entry.path_for(program)
        if path in result:
            width, height, mode = result[path]
            result[path] = (max(width, entry.width), max(height, entry.height), mode)
        else:
            result[path] = (entry.width, entry.height, entry.mode)
    return result


def write_all(entries, out_dir, only=None, log=print):
    """Writes the pictures of both programs' paths under out_dir; only, when given, is a set of paths."""
    todo = pictures(entries, "screensaver")
    for path, value in pictures(entries, "game").items():
        todo.setdefault(path, value)
    written = 0
    for path, (width, height, mode) in todo.items():
        if only is not None and path not in only:
            continue
        target = os.path.join(out_dir, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        alpha = not path.lower().endswith(".jpg")
        rows = frame_room.with_room(path, width, height, picture_rows(path, width, height, mode, alpha), alpha,
                                    _colour(path))
        png.write(target, width, height, rows, alpha=alpha, level=1)
        written += 1
    log("images: %d pictures written to %s" % (written, out_dir))
    if only is not None and written != len(only):
        missing = sorted(set(only) - set(todo))
        raise SystemExit("images: not in the catalogue: %s" % ", ".join(missing))
    return written
