"""The items of the clutter scenes, "data/clutterItems.xml": one file shared by every scene whose name begins
with "Clutter". Its layers are the background and the clutter items; the game places each item at random
(the positions in the file are not read) and derives its tags from its name: "i_" items take part in the
pairs game, "gold_", "puzzle_" and "gem_" objects are coins, tokens and gems lying among them. Eighteen
item types, one of them twice (the pairs game keeps one of each type), so that a visit asking for sixteen
pairs can be played to its end. The pictures lie under "Scenes/Clutter/".

Layer pictures carry the 4-pixel border of hidden-object pictures (see scenes.py).
"""

from . import pictures, scenes, xmlfile
from .xmlfile import element

PATH = "data/clutterItems.xml"
SCENE = "ClutterScene1"
FOLDER = "Clutter/"

TYPES = ["cup", "lamp", "book", "clock", "vase", "hat", "key", "shell", "bell", "apple", "fan", "pear", "horn",
         "boot", "mask", "kite", "glove", "drum"]

# name, width, height
LAYERS = ([("background", 1680, 855)]
          + [("i_%s_1" % kind, 70 + 7 * (i % 5), 60 + 9 * (i % 4)) for i, kind in enumerate(TYPES)]
          + [("i_cup_2", 80, 64)]
          + [("gold_clutter_%d" % i, 48, 48) for i in range(1, 4)]
          + [("puzzle_clutter_%d" % i, 56, 56) for i in range(1, 3)]
          + [("gem_%d_clutter" % kind, 44, 44) for kind in (1, 2, 5)])


def write_all(out_dir, log=print):
    layers = []
    for name, width, height in LAYERS:
        filename = FOLDER + name + ".png"
        layers.append(scenes._layer(name, 0, 0, width, height, 0 if name == "background" else 10, 1, filename))
        pictures.write(out_dir, "Scenes/" + filename, width + 2 * scenes.PICTURE_BORDER,
                       height + 2 * scenes.PICTURE_BORDER, cut_out=name != "background")
    data = element("AdditionalData", children=[element("Items"), element("Cards")])
    xmlfile.write(out_dir, PATH, element("Scene", children=[element("Layers", children=layers), data]))
    log("clutter items: %d layers written to %s" % (len(LAYERS), PATH))
