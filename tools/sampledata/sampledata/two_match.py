"""Two Match's sample data: its help line and the text of its lost level, and the shadows over its
split-flap counters, written over their placeholders so that the digits show through."""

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


def write_all(out_dir, log=print):
    for path, width, height in COUNTER_SHADOWS:
        target = os.path.join(out_dir, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png.write(target, width, height, minigames.shadow_rows(width, height), alpha=True, level=1)
    log("two match: %d counter shadows written to %s" % (len(COUNTER_SHADOWS), out_dir))
