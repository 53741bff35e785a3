"""The mouse cursors' pictures, written over their placeholders.

The input manager puts a cursor's origin on the mouse point, and each cursor class of the scene tables
(anims/menus/menus.anim) draws its picture centred off that origin: the picture's pixel under the mouse
point is its size's half less its place. Each picture is drawn so that its point is that pixel: the four
cursors a player chooses among are arrows whose tip it is (the arrow's left edge runs straight down from
it, its other edge slants down to the right), the hand points up with its forefinger, whose top is the
pixel. Nothing of a picture lies above or left of its point, so that the player aims with the tip as
with any pointer. Each cursor has a fill of its own and a dark outline, so that it shows on light and
dark grounds. The hint cursors draw the same pictures (one pixel off in some of them, as their classes
place them) with the hint badge over the arrow's lower left.
"""

import math

from . import grounds, png

CLEAR = bytes(4)
OUTLINE = (24, 20, 28)
OUTLINE_WIDTH = 2.0

# The cursor classes whose pictures are drawn here: (class, picture, fill colour).
ARROWS = [("CCustomCursor1", "Images/ui/Cursors/Cursor1.png", (250, 250, 246)),
          ("CCustomCursor2", "Images/ui/Cursors/Cursor2.png", (250, 205, 70)),
          ("CCustomCursor3", "Images/ui/Cursors/Cursor3.png", (120, 200, 250)),
          ("CCustomCursorBonus", "Images/ui/Cursors/CursorBonus.png", (240, 120, 220))]
HAND = ("CCustomCursorHand", "Images/ui/Cursors/HandCursor.png", (250, 250, 246))
CUFF = (120, 170, 230)

# The arrow, in units from its tip (x to the right, y down): the left edge, the notch, the tail and the
# slanting edge back to the tip. Its size in pixels is ARROW_SCALE times these units.
ARROW = [(0.0, 0.0), (0.0, 16.0), (3.8, 12.4), (6.6, 18.4), (9.2, 17.2), (6.4, 11.3), (11.3, 11.3)]
ARROW_SCALE = 2.2


def hot_spot(cls):
    """The pixel of a cursor class's picture under the mouse point: the size's half less the place."""
    sprite = next(child for child in cls.children if child.kind == "sprite")
    x, y = (float(v) for v in sprite.options.get("pos", "0,0").split(","))
    width, height = (float(v) for v in sprite.options["size"].split(","))
    tip_x, tip_y = int(round(width / 2 - x)), int(round(height / 2 - y))
    return sprite.options["image"], int(width), int(height), tip_x, tip_y


def _in_polygon(px, py, corners):
    """Whether the point lies inside the polygon or on its edge."""
    inside = False
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        if _segment_distance(px, py, ax, ay, bx, by) < 1e-6:
            return True
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _mask(width, height, inside):
    """The picture's pixels whose centres the shape holds."""
    return [[inside(x + 0.5, y + 0.5) for x in range(width)] for y in range(height)]


def _outlined(mask, width, height):
    """Per pixel: None outside the shape, True on its outline (within OUTLINE_WIDTH of a pixel outside
    it, or of the picture's edge), False inside."""
    reach = int(math.ceil(OUTLINE_WIDTH))
    near = [(dx, dy) for dy in range(-reach, reach + 1) for dx in range(-reach, reach + 1)
            if (dx or dy) and math.hypot(dx, dy) <= OUTLINE_WIDTH]

    def outside(x, y):
        return not (0 <= x < width and 0 <= y < height and mask[y][x])

    return [[None if not mask[y][x] else any(outside(x + dx, y + dy) for dx, dy in near)
             for x in range(width)] for y in range(height)]


def _paint(picture, mask, width, height, fill):
    """Paints a shape with its outline over the picture (a list of rows of pixels)."""
    for y, row in enumerate(_outlined(mask, width, height)):
        for x, edge in enumerate(row):
            if edge is not None:
                picture[y][x] = bytes(OUTLINE if edge else fill) + b"\xff"


def _rows(picture):
    return [b"".join(row) for row in picture]


def arrow_rows(width, height, tip_x, tip_y, fill):
    """An arrow whose tip is the pixel (tip_x, tip_y), clear round it."""
    corners = [(tip_x + u * ARROW_SCALE, tip_y + v * ARROW_SCALE) for u, v in ARROW]
    picture = [[CLEAR] * width for _ in range(height)]
    _paint(picture, _mask(width, height, lambda px, py: _in_polygon(px, py, corners)), width, height, fill)
    return _rows(picture)


def hand_rows(width, height, tip_x, tip_y, fill):
    """A hand pointing up with its forefinger, whose top is the pixel (tip_x, tip_y): the folded fingers'
    knuckles (the outer ones first, each outlined over the one beside it), the back of the hand, the
    forefinger over it and a cuff below, clear round it."""
    cx = tip_x + 0.5  # the forefinger's middle
    finger_radius = 4.5

    def finger(px, py):
        top = tip_y + finger_radius
        if py < top:
            return math.hypot(px - cx, py - top) <= finger_radius
        return abs(px - cx) <= finger_radius and py <= tip_y + 30

    def knuckle(k):
        return lambda px, py: math.hypot(px - (cx + 10.0 + 8.5 * k), py - (tip_y + 18.5)) <= 5.5

    left, right, top, bottom, radius = cx - 4.5, cx + 33.0, tip_y + 20.0, tip_y + 50.0, 8.0

    def back(px, py):
        if not (left <= px <= right and top <= py <= bottom):
            return False
        nx = min(max(px, left + radius), right - radius)
        ny = min(max(py, top + radius), bottom - radius)
        return math.hypot(px - nx, py - ny) <= radius

    def cuff(px, py):
        return cx - 2.5 <= px <= cx + 31.0 and tip_y + 48.0 <= py <= tip_y + 58.0

    picture = [[CLEAR] * width for _ in range(height)]
    shapes = [(knuckle(k), fill) for k in (2, 1, 0)] + [(back, fill), (finger, fill), (cuff, CUFF)]
    for shape, colour in shapes:
        _paint(picture, _mask(width, height, shape), width, height, colour)
    return _rows(picture)


def pictures(folder=grounds.ANIMS):
    """Each cursor picture with its rows: (path, width, height, rows)."""
    _, classes = grounds._read_classes(folder)
    for name, path, fill in ARROWS + [HAND]:
        image, width, height, tip_x, tip_y = hot_spot(classes[name])
        if image != path:
            raise SystemExit("pointers: %s draws %s, not %s" % (name, image, path))
        draw = hand_rows if (name, path, fill) == HAND else arrow_rows
        yield path, width, height, draw(width, height, tip_x, tip_y, fill)


def write_all(out_dir, log=print):
    count = 0
    for path, width, height, rows in pictures():
        png.write_into(out_dir, path, width, height, rows)
        count += 1
    log("pointers: %d cursor pictures written to %s, each pointing at its mouse point" % (count, out_dir))
