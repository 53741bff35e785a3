"""Two Match's sample data: its help line and the text of its lost level, the shadows over its
split-flap counters, written over their placeholders so that the digits show through, and the box behind
the board, clear at its sides where the counters' captions and the wanted chips lie."""

import os

from . import minigames, png

TEXTS = [
    ("Minigames.minigame_4_help",
     "Join two touching chips that show the two chips on the right: click one and then the other, or drag."),
    ("Minigames.wintext_4", "Every wanted pair is joined!"),
    ("Minigames.loosetext_4", "No pair of the wanted chips is left. Try again!"),
]

COUNTER_SHADOWS = [("Images/Minigames/TwoMatch/ShadowLarge.png", 96, 56),
                   ("Images/Minigames/TwoMatch/ShadowSmall.png", 64, 56)]

# The box behind the board: (path, width, height, first and last opaque column, colour). Only the band
# behind the board is drawn; the sides, over "Quota", "Score", "Next", the order caption and the wanted
# chips on the right, stay clear.
BOARD_BOX = ("Images/Minigames/TwoMatch/TwoMatchBox.png", 702, 772, 95, 609, (86, 96, 188))


def band_rows(width, height, first, last, rgb):
    """An opaque band between two columns, clear on both sides."""
    row = bytes(4) * first + (bytes(rgb) + b"\xff") * (last - first) + bytes(4) * (width - last)
    for _ in range(height):
        yield row


def write_all(out_dir, log=print):
    for path, width, height in COUNTER_SHADOWS:
        target = os.path.join(out_dir, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png.write(target, width, height, minigames.shadow_rows(width, height), alpha=True, level=1)
    path, width, height, first, last, rgb = BOARD_BOX
    target = os.path.join(out_dir, *path.split("/"))
    png.write(target, width, height, band_rows(width, height, first, last, rgb), alpha=True, level=1)
    log("two match: %d counter shadows and the board's box written to %s" % (len(COUNTER_SHADOWS), out_dir))
