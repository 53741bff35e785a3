"""The park's decorations: the spots of "data/decor.xml" (definitions.py writes the file from SPOTS), the
texts of the decoration panel, the empty-spot marker effect "effects/Map_bulbulator_2.ptc", and a glow
picture "Images/ParkDecor/Glow/Glow_<Class>.png" for every decoration class of the scene tables
(anims/park/decorations.anim), a little larger than the decoration and cut out to an ellipse."""

import os
import re

from . import park, pictures, xmlfile
from .xmlfile import element

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
TABLE = os.path.join(REPO, "anims", "park", "decorations.anim")
GLOW_MARGIN = 16
MARKER = "Map_bulbulator_2"

# One spot of every group, near the map's centre (2520, 1575) where the park screen starts: name, group,
# base decoration, the groups the spot takes, layer, unlock entry (1 is granted to a new player), x, y.
# A name ending in "NEW" starts empty for a new player; the others carry their base decoration. No spot
# lies under an obstacle's pop-up (scenes.py: up and left of each obstacle), which stays open while the
# pointer is in its area and would take the click meant for the spot: the flower spot stands above the
# library, clear of the tour train's obstacle right of the gate and of its pop-up.
SPOTS = [
    ("BenchSpot", 1, "bench3", "1;5", 20, 1, 2400, 1500),
    ("LamppostSpotNEW", 2, "lamppost1", "2;1", 20, 1, 2700, 1500),
    ("BushSpotNEW", 3, "bush2", "3;5", 20, 1, 2250, 1700),
    ("FigureSpot", 4, "figure0", "4", 20, 1, 2850, 1700),
    ("FlowerSpotNEW", 5, "flower2", "5;3;1", 20, 1, 2450, 1240),
    ("TableSpot", 6, "table1", "6;1", 20, 1, 2150, 1450),
    ("LockedSpotNEW", 1, "bench0", "1", 20, 2, 2950, 1450),
]

TEXTS = [
    ("Decor.benches", "Benches"),
    ("Decor.lampposts", "Lampposts"),
    ("Decor.bushes", "Bushes"),
    ("Decor.figures", "Figures"),
    ("Decor.flowers", "Flowers"),
    ("Decor.tables", "Tables"),
    ("UI.DecorationDeletePrompt", "Remove this decoration?"),
]


def spot_elements():
    return [element("Decor", [("name", name), ("type", group), ("value", base), ("layer", layer), ("area", area),
                              ("underLayer", ""), ("position", "%d;%d" % (x, y)), ("available", groups)])
            for name, group, base, groups, layer, area, x, y in SPOTS]


def decoration_sizes():
    """(class name, width, height) of every decoration class of the scene table, in table order."""
    sizes = []
    name = None
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            found = re.match(r"class C(\w+) :", line)
            if found:
                name = found.group(1)
                continue
            size = re.search(r"size=(\d+),(\d+)", line)
            if name and size:
                sizes.append((name, int(size.group(1)), int(size.group(2))))
                name = None
    return sizes


def write_all(out_dir, log=print):
    sizes = decoration_sizes()
    for name, width, height in sizes:
        path = "Images/ParkDecor/Glow/Glow_%s%s.png" % (name[0].upper(), name[1:])
        pictures.write(out_dir, path, width + GLOW_MARGIN, height + GLOW_MARGIN, cut_out=True)
    xmlfile.write(out_dir, "effects/%s.ptc" % MARKER, park.effect(MARKER, park.BUBBLE, "slow bubbles"))
    log("decorations: %d glow pictures and the spot marker written to %s" % (len(sizes), out_dir))
