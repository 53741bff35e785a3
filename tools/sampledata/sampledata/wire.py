"""Wire's sample data: its help line, the light over its board written over its placeholder as a
faint glow, so that the board under it shows, and the pieces a player tells apart by eye, written over
their placeholders: the points the player drags bright (and brighter still while grabbed), a fixed point a
dull grey bolt, a marker a dark red ring that turns into a green one once a wire passes over it, and the
top bar a strip along the screen's top edge, clear below it where points are dragged."""

import math

from . import png

TEXTS = [("Minigames.minigame_7_help",
          "Drag the bright points so that every marker lies on a wire."),
         ("Minigames.wintext_7", "Every marker lies on a wire!")]

LIGHT = ("Images/Minigames/Wire/WireLight.png", 1070, 1050)


def light_rows(width, height):
    """White, most opaque (alpha 48) in the middle and clear towards the edges."""
    cx, cy = width / 2.0, height / 2.0
    radius = min(cx, cy)
    for y in range(height):
        row = bytearray(4 * width)
        dy = (y + 0.5 - cy) / radius
        for x in range(width):
            d = math.hypot((x + 0.5 - cx) / radius, dy)
            alpha = int(48 * max(0.0, 1.0 - d))
            row[4 * x:4 * x + 4] = bytes((255, 255, 240, alpha))
        yield bytes(row)


# The top bar (1680 x 177, its middle 436 above the board's): opaque in its top rows only. The play area
# reaches 427 above the board's middle and a point's picture 21 above its position, 76 rows into the bar.
TOP_BAR = ("Images/Minigames/Wire/WireTop.png", 1680, 177)
TOP_BAR_ROWS = 56
TOP_BAR_COLOUR = (70, 62, 52)

# (path, width, height, fill, rim, shape): a "disc" of the fill inside a rim, a "bolt" (a disc with a
# cross of the rim's colour: the fixed point) or a "ring" of the fill round a clear middle (a marker, under
# the wires that pass over it).
POINTS = [
    ("Images/Minigames/Wire/WirePoint.png", 42, 42, (255, 236, 120), (150, 110, 20), "disc"),
    ("Images/Minigames/Wire/WirePointHighlitgh.png", 48, 48, (255, 255, 225), (255, 200, 40), "disc"),
    ("Images/Minigames/Wire/WirePointImmuvable.png", 56, 54, (88, 88, 92), (40, 40, 44), "bolt"),
    ("Images/Minigames/Wire/WirePointInactive.png", 42, 40, (150, 30, 30), (70, 10, 10), "ring"),
    ("Images/Minigames/Wire/WirePointActive.png", 86, 86, (60, 230, 90), (20, 110, 40), "ring"),
]
RIM = 3


def top_bar_rows(width, height):
    for y in range(height):
        if y < TOP_BAR_ROWS - 3:
            colour = TOP_BAR_COLOUR
        elif y < TOP_BAR_ROWS:
            colour = tuple(c // 2 for c in TOP_BAR_COLOUR)
        else:
            yield bytes(4 * width)
            continue
        yield bytes(colour + (255,)) * width


def point_rows(width, height, fill, rim, shape):
    """The shape inscribed in the picture, clear outside it."""
    cx, cy = width / 2.0, height / 2.0
    radius = min(cx, cy) - 1
    inner = radius * 0.55
    ring, bolt = shape == "ring", shape == "bolt"
    for y in range(height):
        row = bytearray(4 * width)
        for x in range(width):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = (dx * dx + dy * dy) ** 0.5
            if d > radius or (ring and d < inner):
                continue
            colour = rim if d > radius - RIM or (ring and d < inner + RIM) else fill
            if bolt and d < radius * 0.6 and (abs(dx) < 3 or abs(dy) < 3):
                colour = rim
            row[4 * x:4 * x + 4] = bytes(colour + (255,))
        yield bytes(row)


def write_all(out_dir, log=print):
    path, width, height = LIGHT
    png.write_into(out_dir, path, width, height, light_rows(width, height))
    path, width, height = TOP_BAR
    png.write_into(out_dir, path, width, height, top_bar_rows(width, height))
    for path, width, height, fill, rim, shape in POINTS:
        png.write_into(out_dir, path, width, height, point_rows(width, height, fill, rim, shape))
    log("wire: the board's light, top bar and points written to %s" % out_dir)
