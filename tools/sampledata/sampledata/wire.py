"""Wire's sample data: its help line, and the light over its board written over its placeholder as a
faint glow, so that the board under it shows."""

import math
import os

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


def write_all(out_dir, log=print):
    path, width, height = LIGHT
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    png.write(target, width, height, light_rows(width, height), alpha=True, level=1)
    log("wire: the board's light written to %s" % out_dir)
