"""Hex Connect's sticks, written over their placeholders: the game draws every stick kind from one short
and one long picture, tinted with the kind's own colour (orange, lilac, green, olive, red, white, teal).
A coloured placeholder would mix its own hue into every tint and leave seven close greens and teals, so
the sticks are white, with a grey rim that keeps the white kind apart from the light board."""

import os

from . import png

FOLDER = "Images/Minigames/HexConnect/"
STICKS = [("HexStick.png", 64, 26), ("HexStickLong.png", 78, 26)]
FILL = (255, 255, 255)
RIM = (110, 110, 110)
RIM_WIDTH = 3


def stick_rows(width, height):
    """A bar with rounded ends: white inside a grey rim, clear outside."""
    radius = height / 2.0
    for py in range(height):
        row = bytearray()
        for px in range(width):
            x, y = px + 0.5, py + 0.5
            # distance from the bar's middle line, the ends rounded
            cx = min(max(x, radius), width - radius)
            d = ((x - cx) ** 2 + (y - radius) ** 2) ** 0.5
            if d > radius:
                row += bytes(4)
            elif d > radius - RIM_WIDTH:
                row += bytes(RIM) + b"\xff"
            else:
                row += bytes(FILL) + b"\xff"
        yield bytes(row)


def write_all(out_dir, log=print):
    for name, width, height in STICKS:
        target = os.path.join(out_dir, *(FOLDER + name).split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png.write(target, width, height, stick_rows(width, height), alpha=True, level=1)
    log("hex connect: %d stick pictures written to %s" % (len(STICKS), out_dir))
