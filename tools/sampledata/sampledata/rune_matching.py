"""Rune Matching's halo written over its placeholder: a frame round a rune, clear where the rune lies, so
that the runes a red mismatch halo marks (and the one the white selection halo marks) stay in sight."""

import os

from . import png

HALO = ("Images/Minigames/RuneMatching/RuneHalo.png", 255, 118)
# A rune: its two colour backs (118 x 94) side by side, their middles 58 either side of the rune's.
RUNE = (2 * (58 + 59), 94)
CLEAR_MARGIN = 2  # the frame keeps this far from the rune


def halo_rows(width, height):
    """White (the game tints it), opaque in a band round the rune, fading at its outer edge, clear inside."""
    inner_x, inner_y = RUNE[0] / 2.0 + CLEAR_MARGIN, RUNE[1] / 2.0 + CLEAR_MARGIN
    outer_x, outer_y = width / 2.0, height / 2.0
    for py in range(height):
        row = bytearray()
        dy = abs(py + 0.5 - outer_y)
        for px in range(width):
            dx = abs(px + 0.5 - outer_x)
            if dx < inner_x and dy < inner_y:
                alpha = 0
            else:
                # the share of the band left towards the outer edge, along the nearer side
                left = min((outer_x - dx) / (outer_x - inner_x), (outer_y - dy) / (outer_y - inner_y))
                alpha = int(255 * max(0.0, min(1.0, 0.4 + left)))
            row += b"\xff\xff\xff" + bytes((alpha,))
        yield bytes(row)


def write_all(out_dir, log=print):
    path, width, height = HALO
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    png.write(target, width, height, halo_rows(width, height), alpha=True, level=1)
    log("rune matching: the halo written to %s" % out_dir)
