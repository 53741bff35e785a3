"""The plain hidden-object scene "ConcessionStand" ("Scenes/ConcessionStand/ConcessionStand_1.xml") with its layer pictures: items in
nine placement slots, each in two variants a and b (the third "_" part of a name, such as i_lamp_a1),
shadows of two items, gold, three gems, puzzle tokens, the broken teapot and coffee pot in two pieces each,
two riddle items (each in both variants of its slot), an interactive item, enough words and silhouettes for a full deal of cards in every visit and one
shopper card per findable item. The lamp is also the item of the sample quest "FindLamp".

Names follow what the strategies read: findable items begin with "i_" (shopper-card candidates), a fourth
part "s" marks a silhouette candidate and "r" the riddle; the broken item's pieces are "ib_" objects with
their card pictures "ibo_" (tagged "BrokenOriginal": a visit deals one pot's card, and the cards take
the other pot's pictures out of the scene too); a coin is named after the item that reveals it ("gold_lamp_a1" after
i_lamp_a1), the token after an item's second part ("puzzle_book"), a gem carries its kind ("gem_3_ruby").

Layer pictures carry the 4-pixel border of hidden-object pictures (see scenes.py).
"""

from . import scenes
from .xmlfile import element

# Named after its entrance on the park map (the entrance of that class name enters it).
SCENE = "ConcessionStand"

FIND = ("ClickableObject", "GameObject", "FoodItem")

# name, x, y, width, height, depth, tags; the play area is the top 1680 x 855 of the screen, clear
# of scenes.WIN_CAPTION_AREA.
LAYERS = [
    ("background", 0, 0, 1680, 855, 0, ()),
    ("i_lamp_a1", 120, 120, 90, 120, 10, FIND),
    ("i_lamp_b1", 140, 130, 90, 120, 10, FIND),
    ("sh_lamp_a1", 126, 236, 90, 20, 5, ("ShadowObject",)),
    ("i_book_a2", 330, 560, 100, 70, 10, FIND),
    ("i_book_b2", 350, 570, 100, 70, 10, FIND),
    # the silhouettes are kinds no quest asks for: a quest's item is drawn with its name (a silhouette's
    # outline may cut it off), so that the player can tell what the quest panel names
    ("i_kettle_a3_s", 520, 160, 96, 96, 10, FIND),
    ("i_cup_b3_s", 530, 170, 80, 70, 10, FIND),
    ("sh_kettle_a3_s", 526, 252, 96, 20, 5, ("ShadowObject",)),
    ("i_carafe_a4_s", 740, 360, 70, 130, 10, FIND),
    ("i_apron_b4_s", 750, 370, 110, 70, 10, FIND),
    ("i_key_a5", 930, 620, 90, 50, 10, FIND),
    ("i_shell_b5", 940, 630, 80, 60, 10, FIND),
    ("i_bell_a6", 1080, 140, 80, 90, 10, FIND),
    ("i_apple_b6", 1090, 150, 70, 70, 10, FIND),
    ("i_fan_a7_s", 1250, 480, 120, 80, 10, FIND),
    ("i_pear_b7_s", 1260, 490, 70, 90, 10, FIND),
    ("i_horn_a8", 1420, 220, 110, 70, 10, FIND),
    ("i_boot_b8", 1430, 230, 80, 100, 10, FIND),
    ("i_mask_a9", 1500, 640, 90, 90, 10, FIND),
    ("i_kite_b9", 1510, 650, 100, 90, 10, FIND),
    ("gold_lamp_a1", 260, 380, 48, 48, 40, ("ClickableObject", "GoldObject")),
    ("gold_lamp_b1", 280, 400, 48, 48, 40, ("ClickableObject", "GoldObject")),
    ("gem_3_ruby", 640, 700, 44, 44, 40, ("ClickableObject", "GemObject")),
    # a scene keeps three of its gems, so that a visit can take three (the kind is the second part)
    ("gem_1_diamond", 250, 190, 44, 44, 40, ("ClickableObject", "GemObject")),
    ("gem_5_sapphire", 410, 190, 44, 44, 40, ("ClickableObject", "GemObject")),
    ("puzzle_book", 1180, 720, 56, 56, 40, ("ClickableObject", "PuzzleObject")),
    ("ib_teapot_1", 860, 250, 80, 60, 20, ("ClickableObject", "GameObject", "Broken")),
    ("ib_teapot_2", 1380, 380, 70, 60, 20, ("ClickableObject", "GameObject", "Broken")),
    ("ibo_teapot_1", 40, 760, 80, 60, 20, scenes.CARD_PICTURE),
    ("ibo_teapot_2", 120, 760, 70, 60, 20, scenes.CARD_PICTURE),
    ("i_umbrella_a6_r", 980, 300, 60, 130, 20, ("ClickableObject", "GameObject", "Riddle")),
    # the riddle item's other variant at its place, so that a visit past the riddle list still has one
    ("i_umbrella_b6_r", 980, 300, 60, 130, 20, ("ClickableObject", "GameObject", "Riddle")),
    # a second riddle and a second broken item: a quest asks for the umbrella ("gloveatfirstsight") and
    # another for the teapot ("TeaForTwo"), and an active quest's item is no card (the riddle list then
    # passes on to the ladle). The visit cycle's broken id "pot" keeps both pots' pieces
    # (writers/SampleGameData.cpp), so that the coffee pot gives the pieces card while the teapot is a
    # quest's.
    ("i_ladle_a4_r", 1100, 290, 80, 70, 20, ("ClickableObject", "GameObject", "Riddle")),
    ("i_ladle_b4_r", 1100, 290, 80, 70, 20, ("ClickableObject", "GameObject", "Riddle")),
    ("ib_coffeepot_1", 560, 580, 80, 60, 20, ("ClickableObject", "GameObject", "Broken")),
    ("ib_coffeepot_2", 1100, 560, 80, 60, 20, ("ClickableObject", "GameObject", "Broken")),
    ("ibo_coffeepot_1", 200, 760, 80, 60, 20, scenes.CARD_PICTURE),
    ("ibo_coffeepot_2", 280, 760, 70, 60, 20, scenes.CARD_PICTURE),
] + [layer for entry in [
    # more words, each kind in both variants of its slot at one place: a visit shows enough of them for
    # a full deal of cards (16 once three scenes are done: a riddle, the pieces, three silhouettes and
    # eleven words)
    ("straw", 1, 300, 100, 80, 70), ("spoon", 2, 700, 100, 80, 70), ("jar", 5, 880, 100, 80, 70),
    ("mug", 8, 60, 380, 80, 70), ("tray", 9, 480, 320, 80, 70), ("cone", 1, 1250, 300, 80, 70),
    ("napkin", 2, 1560, 480, 80, 70), ("popcorn", 5, 200, 640, 80, 70),
    # and two more silhouettes, for the five of a seek-and-sprint visit
    ("bottle", 1, 400, 100, 80, 70, "_s"), ("pretzel", 2, 980, 100, 80, 70, "_s"),
] for kind, slot, x, y, width, height, *suffix in [entry] for layer in (
    ("i_%s_a%d%s" % (kind, slot, "".join(suffix)), x, y, width, height, 10, FIND),
    ("i_%s_b%d%s" % (kind, slot, "".join(suffix)), x, y, width, height, 10, FIND))] + scenes.interactive_layers(
    # the interactive item: a pair of scales that takes two weights
    "scale", (1240, 100, 150, 100), [(40, 520), (760, 720)], (1287, 204))
# The scene's own puzzle tokens besides the book's: one for each riddle and each broken pot, so that the
# riddle card and the pieces card of a visit bring one out whichever of the two a quest leaves them.
LAYERS += scenes.token_layers([("umbrella", 630, 100), ("ladle", 800, 100), ("teapot", 1410, 100),
                               ("coffeepot", 1570, 100)])

# The broken items of every visit of the scene (the scene's placement data in the game database keeps
# the pieces whose name holds "pot").
BROKEN_IDS = ["teapot", "coffeepot"]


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
    for kind in BROKEN_IDS:
        cards.append(_card(["ib_%s_1" % kind, "ib_%s_2" % kind, "ibo_%s_1" % kind, "ibo_%s_2" % kind],
                           kind.capitalize()))
    return element("AdditionalData", children=[element("Items", children=data),
                                               element("Cards", children=cards)])


def write_all(out_dir, log=print):
    scenes.write_scene_file(out_dir, SCENE, LAYERS, _additional_data())
    log("plain scene: \"%s\" written to %s" % (SCENE, out_dir))
