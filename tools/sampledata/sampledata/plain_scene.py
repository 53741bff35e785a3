"""The plain hidden-object scene "Bazaar" ("Scenes/Bazaar/Bazaar_1.xml") with its layer pictures: items in
nine placement slots, each in two variants a and b (the third "_" part of a name, such as food_lamp_a1),
shadows of two items, gold, a gem, a puzzle token, the broken teapot in two pieces, a riddle item and
one shopper card per findable item. The lamp is also the item of the sample quest "FindLamp".

Layer pictures carry the 4-pixel border of hidden-object pictures (see scenes.py).
"""

from . import pictures, scenes, xmlfile
from .xmlfile import element

SCENE = "Bazaar"

FIND = ("ClickableObject", "GameObject", "FoodItem")

# name, x, y, width, height, depth, tags; the play area is the top 1680 x 855 of the screen.
LAYERS = [
    ("background", 0, 0, 1680, 855, 0, ()),
    ("food_lamp_a1", 120, 120, 90, 120, 10, FIND),
    ("food_lamp_b1", 140, 130, 90, 120, 10, FIND),
    ("sh_lamp_a1", 126, 236, 90, 20, 5, ("ShadowObject",)),
    ("food_book_a2", 330, 560, 100, 70, 10, FIND),
    ("food_book_b2", 350, 570, 100, 70, 10, FIND),
    ("food_clock_a3", 520, 160, 96, 96, 10, FIND),
    ("food_cup_b3", 530, 170, 80, 70, 10, FIND),
    ("sh_clock_a3", 526, 252, 96, 20, 5, ("ShadowObject",)),
    ("food_vase_a4", 740, 420, 70, 130, 10, FIND),
    ("food_hat_b4", 750, 430, 110, 70, 10, FIND),
    ("food_key_a5", 930, 620, 90, 50, 10, FIND),
    ("food_shell_b5", 940, 630, 80, 60, 10, FIND),
    ("food_bell_a6", 1080, 140, 80, 90, 10, FIND),
    ("food_apple_b6", 1090, 150, 70, 70, 10, FIND),
    ("food_fan_a7", 1250, 480, 120, 80, 10, FIND),
    ("food_pear_b7", 1260, 490, 70, 90, 10, FIND),
    ("food_horn_a8", 1420, 220, 110, 70, 10, FIND),
    ("food_boot_b8", 1430, 230, 80, 100, 10, FIND),
    ("food_mask_a9", 1500, 640, 90, 90, 10, FIND),
    ("food_kite_b9", 1510, 650, 100, 90, 10, FIND),
    ("gold_coin_1", 260, 380, 48, 48, 40, ("ClickableObject", "GoldObject")),
    ("gem_ruby_1", 640, 700, 44, 44, 40, ("ClickableObject", "GemObject")),
    ("puzzle_piece_1", 1180, 720, 56, 56, 40, ("ClickableObject", "PuzzleObject")),
    ("brk_teapot_p1", 860, 250, 80, 60, 20, ("ClickableObject", "GameObject", "Broken")),
    ("brk_teapot_p2", 1380, 380, 70, 60, 20, ("ClickableObject", "GameObject", "Broken")),
    ("rdl_umbrella_a6", 980, 300, 60, 130, 20, ("ClickableObject", "GameObject", "Riddle")),
]

# The broken item of every visit of the scene (the scene's placement data in the game database).
BROKEN_IDS = ["teapot"]


def _card(items, caption):
    return element("Card", children=[
        element("Captions", children=[element("Caption", text=caption)]),
        element("Items", children=[element("Item", text=item) for item in items]),
    ])


def _additional_data():
    data = [element("Item", [("Name", name)], children=[element("Attribute", [("Name", tag)]) for tag in tags])
            for name, *_, tags in LAYERS if tags]
    cards = [_card([name], name.split("_")[1].capitalize())
             for name, *_, tags in LAYERS if "FoodItem" in tags or "Riddle" in tags]
    cards.append(_card(["brk_teapot_p1", "brk_teapot_p2"], "Teapot"))
    return element("AdditionalData", children=[element("Items", children=data),
                                               element("Cards", children=cards)])


def write_all(out_dir, log=print):
    folder = "Scenes/%s/" % SCENE
    layers = []
    for name, x, y, width, height, depth, _ in LAYERS:
        filename = name + ".png"
        layers.append(scenes._layer(name, x, y, width, height, depth, 1, filename))
        pictures.write(out_dir, folder + filename, width + 2 * scenes.PICTURE_BORDER,
                       height + 2 * scenes.PICTURE_BORDER, cut_out=name != "background")
    root = element("Scene", children=[element("Layers", children=layers), _additional_data()])
    xmlfile.write(out_dir, scenes.scene_file_path(SCENE), root)
    log("plain scene: \"%s\" written to %s" % (SCENE, out_dir))
