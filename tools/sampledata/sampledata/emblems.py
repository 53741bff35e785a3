"""Pictures the player must recognise by their shape, written over their placeholders without the file name.

The park's arcade zone icon is an arcade cabinet (its marquee, a screen in a bezel, a control panel with a
joystick and two buttons, its base with a coin slot). The five castle crests and the crest buttons of the
castle's crest panel (which also stand beside an achievement's name) are shields, each crest in a field
colour and with a charge of its own: in index order Puzzler (a cross), Achiever (a star), Adventurer (a
chevron), Cartographer (a compass) and Tasker (a tick); the castle's crest N shows crest button N - 1.
Outside the shape the pictures are clear."""

import math

from . import png
from .controls import _segment_distance

CLEAR = bytes(4)
ARCADE_ICON = ("Images/UpgradeScreen/ArcadeZoneIconForMap.png", 90, 122)

GOLD = (224, 184, 70)
CHARGE = (246, 240, 214)
# (charge, field colour) in index order
CRESTS = [
    ("cross", (40, 80, 170)),
    ("star", (170, 40, 40)),
    ("chevron", (40, 130, 60)),
    ("compass", (110, 50, 140)),
    ("tick", (30, 120, 130)),
]
CREST_BUTTONS = [("Images/Bonus/%sSprite.png" % name, 137, 167)
                 for name in ("Puzzler", "Achiener", "Adventurer", "Cartographer", "Tasker")]
CASTLE_CRESTS = [("Images/UpgradeScreen/CastleCrests/CastleCrest%d.png" % (index + 1), 78, 136) for index in range(5)]


def _rgba(rgb):
    return bytes(rgb) + b"\xff"


def _in_box(px, py, left, top, right, bottom):
    return left <= px < right and top <= py < bottom


def arcade_rows(width, height):
    """An arcade cabinet on a clear ground."""
    body, dark, bezel = _rgba((150, 40, 60)), _rgba((60, 20, 30)), _rgba((210, 210, 220))
    screen, marquee = _rgba((40, 160, 220)), _rgba((250, 200, 60))
    stick, ball, red, green = _rgba((40, 40, 40)), _rgba((230, 50, 40)), _rgba((240, 70, 60)), _rgba((80, 210, 90))
    sx, sy = lambda v: v * width / 90.0, lambda v: v * height / 122.0
    for y in range(height):
        row = bytearray()
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            u, v = px * 90.0 / width, py * 122.0 / height
            colour = CLEAR
            if _in_box(u, v, 10, 20, 80, 118):
                colour = body
            if _in_box(u, v, 6, 4, 84, 20):
                colour = dark if not _in_box(u, v, 9, 7, 81, 17) else marquee
            if _in_box(u, v, 17, 24, 73, 64):
                colour = bezel if not _in_box(u, v, 21, 28, 69, 60) else screen
            if _in_box(u, v, 4, 84, 86, 100):
                colour = dark
            if _in_box(u, v, 34, 106, 56, 110):
                colour = dark
            if _segment_distance(px, py, sx(22), sy(88), sx(22), sy(76)) <= sx(2):
                colour = stick
            if math.hypot(u - 22, v - 74) < 6.5:
                colour = ball
            if math.hypot(u - 54, v - 92) < 4.5:
                colour = red
            if math.hypot(u - 68, v - 92) < 4.5:
                colour = green
            row += colour
        yield bytes(row)


def _shield_half(py, top, middle, bottom, half):
    """The shield's half width at that height: straight sides down to the middle, curving to a point."""
    if py < top or py >= bottom:
        return -1.0
    if py <= middle:
        return half
    return half * math.sqrt(max(0.0, 1.0 - ((py - middle) / (bottom - middle)) ** 2))


def _star(dx, dy, outer):
    """Whether the point lies in a five-pointed star of that radius, one point upwards."""
    corners = []
    for i in range(10):
        r = outer if i % 2 == 0 else outer * 0.42
        a = i * math.pi / 5
        corners.append((r * math.sin(a), -r * math.cos(a)))
    inside = False
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        if (ay > dy) != (by > dy) and dx < ax + (dy - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def _charge(kind, dx, dy, size):
    """Whether the point (from the charge's centre, in pixels) lies on the crest's charge of that size."""
    bar = size * 0.16
    if kind == "cross":
        return (abs(dx) < bar and abs(dy) < size) or (abs(dy) < bar and abs(dx) < size * 0.7 and dy < size * 0.5)
    if kind == "star":
        return _star(dx, dy, size)
    if kind == "chevron":
        return min(_segment_distance(dx, dy, -size * 0.8, size * 0.55, 0, -size * 0.45),
                   _segment_distance(dx, dy, 0, -size * 0.45, size * 0.8, size * 0.55)) < bar
    if kind == "compass":
        d = math.hypot(dx, dy)
        needle = abs(dx) / (size * 0.22) + abs(dy) / (size * 0.95) < 1.0
        return size * 0.62 <= d < size * 0.62 + bar or needle
    if kind == "tick":
        return min(_segment_distance(dx, dy, -size * 0.7, 0, -size * 0.2, size * 0.5),
                   _segment_distance(dx, dy, -size * 0.2, size * 0.5, size * 0.75, -size * 0.6)) < bar
    raise ValueError(kind)


def shield_rows(width, height, kind, field):
    """A shield filling the picture (a gold border, the field, the charge a little above its middle)."""
    border = max(3.0, width * 0.06)
    cx, half = width / 2.0, width * 0.46
    top, middle, bottom = height * 0.04, height * 0.5, height * 0.97
    charge_y, charge_size = height * 0.42, min(width * 0.3, height * 0.22)
    gold, fill, mark = _rgba(GOLD), _rgba(field), _rgba(CHARGE)
    for y in range(height):
        py = y + 0.5
        outer = _shield_half(py, top, middle, bottom, half)
        inner = _shield_half(py, top + border, middle, bottom - 1.6 * border, half - border)
        row = bytearray()
        for x in range(width):
            dx = x + 0.5 - cx
            if abs(dx) >= outer:
                row += CLEAR
            elif abs(dx) >= inner:
                row += gold
            else:
                row += mark if _charge(kind, dx, py - charge_y, charge_size) else fill
        yield bytes(row)


def write_all(out_dir, log=print):
    path, width, height = ARCADE_ICON
    png.write_into(out_dir, path, width, height, arcade_rows(width, height))
    for pictures in (CREST_BUTTONS, CASTLE_CRESTS):
        for (path, width, height), (kind, field) in zip(pictures, CRESTS):
            png.write_into(out_dir, path, width, height, shield_rows(width, height, kind, field))
    log("emblems: the arcade zone's cabinet and the castle's crests written to %s" % out_dir)
