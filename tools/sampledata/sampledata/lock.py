"""Lock's spring, written over its placeholder: the lock shows it on every place of its bottom row that
holds no pin, from the start or once its pin has opened. A flat placeholder oval there would read as one
more chip (the chips are flat coloured squares with a disc), so the spring is a thin copper coil standing
in the place on a clear ground, in no chip's colour (the chips are blue-grey, purple, light grey and
olive)."""

import math
import os

from . import png

SPRING = ("Images/Minigames/Lock/LockSpring.png", 52, 88)
STEEL = (200, 105, 35)
SHINE = (250, 185, 115)
TURNS = 5
WIRE = 3.2  # half the coil wire's thickness


def spring_rows(width, height):
    """A coil seen from the side: a zigzag of wire from the top to the bottom, with a cap at each end."""
    margin, cap = 6, 7
    left, right = 5.0, width - 5.0
    top, bottom = margin + cap, height - margin - cap
    pitch = (bottom - top) / TURNS
    # the coil's wire as segments, left to right and back, one pair per turn
    points = []
    for i in range(TURNS + 1):
        y = top + i * pitch
        points.append((left if i % 2 == 0 else right, y))
    segments = list(zip(points, points[1:]))

    def distance(x, y, a, b):
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy)

    for py in range(height):
        row = bytearray()
        for px in range(width):
            x, y = px + 0.5, py + 0.5
            in_cap = (margin <= y < margin + cap or height - margin - cap <= y < height - margin) and 3 <= x < width - 3
            d = min(distance(x, y, a, b) for a, b in segments)
            if in_cap:
                row += bytes(STEEL) + b"\xff"
            elif d < WIRE - 1.2:
                row += bytes(SHINE) + b"\xff"
            elif d < WIRE:
                row += bytes(STEEL) + b"\xff"
            else:
                row += bytes(4)
        yield bytes(row)


def write_all(out_dir, log=print):
    path, width, height = SPRING
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    png.write(target, width, height, spring_rows(width, height), alpha=True, level=1)
    log("lock: the spring written to %s" % out_dir)
