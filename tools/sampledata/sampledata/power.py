"""Power's sample pictures, written over their placeholders: the board's background with the cells the
game lays its slots on (9 x 9 on the board, 3 x 5 in the inventory; the slots are clear hit areas, so the
background is what shows a player where an item or a wire goes) and the dial of the board's meter under its
needle; the needle itself, pointed and clear round it, and the cap over its pivot, round, so that the two
read as the meter's, not as a stray item at the bottom left of the screen."""

import math

from . import frame_room, images, png

BACK = ("Images/Minigames/Power/powerpuzzleBack.png", 1680, 1050)
# The cells, as the board's table places them on the 1680 x 1050 screen (the background's own pixels):
# the centre of the first cell (the "BoardCorner" and "InventoryCorner" anchors, from the screen's centre)
# and the grid's columns and rows; cells are 70 apart.
CELL = 70
BOARD = ((840 - 464, 525 - 386), 9, 9)
INVENTORY = ((840 + 239, 525 - 245), 3, 5)
CELL_FILL = (66, 42, 74)
CELL_LINE = (150, 118, 162)
LINE = 3  # pixels, centred on the edge between two cells
# The meter: its needle turns about the pivot (the "PowerArrow" anchor, from the screen's centre), at rest
# pointing left and swung up on a win; the dial is a face round the pivot with its scale over that quarter
# and a plate under the cap.
PIVOT = (840 - 713, 525 + 265)
DIAL_RADIUS = 78
DIAL_RIM = 4
DIAL_FACE = (222, 212, 184)
DIAL_EDGE = (92, 72, 52)
DIAL_TICK = (60, 48, 40)
DIAL_GOAL = (60, 170, 70)  # the scale's end the needle swings to once the circuit is powered
DIAL_PLATE = 30
DIAL_PLATE_COLOUR = (120, 100, 70)

NEEDLE = ("Images/Minigames/Power/PowerArrow.png", 16, 74)
NEEDLE_COLOUR = (190, 34, 28)
NEEDLE_EDGE = (90, 14, 10)
CAP = ("Images/Minigames/Power/PowerArrowTop.png", 38, 28)
CAP_COLOUR = (176, 146, 70)
CAP_EDGE = (84, 66, 30)


def grids():
    """The rectangles (left, top, right, bottom) that the board's and the inventory's cells cover, with
    their outer lines."""
    rects = []
    for (cx, cy), columns, rows in (BOARD, INVENTORY):
        left, top = cx - CELL // 2, cy - CELL // 2
        half = LINE // 2
        rects.append((left - half, top - half, left + columns * CELL + LINE - half, top + rows * CELL + LINE - half))
    return rects


def _cell_pixel(x, y):
    """The cell colour (fill or line) at (x, y), or None outside both grids."""
    for (cx, cy), columns, rows in (BOARD, INVENTORY):
        left, top = cx - CELL // 2, cy - CELL // 2
        half = LINE // 2
        if not (left - half <= x < left + columns * CELL + LINE - half
                and top - half <= y < top + rows * CELL + LINE - half):
            continue
        on_line = (x - left + half) % CELL < LINE or (y - top + half) % CELL < LINE
        return CELL_LINE if on_line else CELL_FILL
    return None


def _dial_pixel(x, y):
    """The dial's colour at (x, y), or None off it."""
    dx, dy = x + 0.5 - PIVOT[0], y + 0.5 - PIVOT[1]
    r = math.hypot(dx, dy)
    if r > DIAL_RADIUS:
        return None
    if r > DIAL_RADIUS - DIAL_RIM:
        return DIAL_EDGE
    if r < DIAL_PLATE:
        return DIAL_PLATE_COLOUR
    # The angle from pointing left (0) to pointing up (90), in degrees; the scale spans it.
    angle = math.degrees(math.atan2(-dy, -dx))
    if -2 <= angle <= 92:
        step = angle % 15
        long_tick = angle % 45 < 1.5 or angle % 45 > 43.5
        if (step < 1.5 or step > 13.5) and r >= DIAL_RADIUS - (24 if long_tick else 16):
            return DIAL_TICK
        if DIAL_RADIUS - 34 <= r <= DIAL_RADIUS - 27 and angle >= 68:
            return DIAL_GOAL
    return DIAL_FACE


def back_rows(width, height):
    """The placeholder's rows with the cells and the dial drawn in."""
    for y, row in enumerate(images.picture_rows(BACK[0], width, height, 1, True)):
        row = bytearray(row)
        for x in range(width):
            rgb = _cell_pixel(x, y) or _dial_pixel(x, y)
            if rgb:
                row[x * 4:x * 4 + 4] = bytes(rgb) + b"\xff"
        yield bytes(row)


def needle_rows(width, height):
    """A needle pointing up from its pivot end at the bottom (the game turns it a quarter left): widest
    over the pivot, pointed at the top, clear round it."""
    hub = height - 6  # the pivot lies six pixels above the picture's foot
    for y in range(height):
        row = bytearray(4 * width)
        for x in range(width):
            px, py = x + 0.5 - width / 2.0, y + 0.5
            if py >= hub - width / 2.0:
                inside = math.hypot(px, py - hub) <= width / 2.0 - 0.5
                edge = inside and math.hypot(px, py - hub) > width / 2.0 - 2.5
            else:
                half = (width / 2.0 - 1.5) * py / (hub - width / 2.0)
                inside = abs(px) <= half
                edge = inside and abs(px) > half - 1.5
            if inside:
                row[4 * x:4 * x + 4] = bytes(NEEDLE_EDGE if edge else NEEDLE_COLOUR) + b"\xff"
        yield bytes(row)


def cap_rows(width, height):
    """A round cap inscribed in the picture, its edge darker, clear at the corners."""
    cx, cy = width / 2.0, height / 2.0
    for y in range(height):
        row = bytearray(4 * width)
        for x in range(width):
            d = math.hypot((x + 0.5 - cx) / cx, (y + 0.5 - cy) / cy)
            if d <= 1.0:
                row[4 * x:4 * x + 4] = bytes(CAP_EDGE if d > 0.8 else CAP_COLOUR) + b"\xff"
        yield bytes(row)


def write_all(out_dir, log=print):
    path, width, height = BACK
    # The frame's rooms are painted in as on every minigame background, but not over the cells.
    rows = frame_room.with_room(path, width, height, back_rows(width, height), True, images._colour(path), grids())
    png.write_into(out_dir, path, width, height, rows)
    for (path, width, height), rows in ((NEEDLE, needle_rows), (CAP, cap_rows)):
        png.write_into(out_dir, path, width, height, rows(width, height))
    log("power: the board's cells, its meter's dial, needle and cap written to %s" % out_dir)
