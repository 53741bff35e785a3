"""Two hidden-object scenes with an interactive item, and what the hint, interactive-item, bonus-goal and
kudos strategies name:

- "SuvenirShop": the revolver, three bullets to carry onto it; each placed bullet plays the next clip of
  the revolver's prop animation (the interactive container "revolver", attached to its target at the
  start); a puzzle token pops out above the revolver when the third is in. The container draws its prop
  at a fixed place of the scene, so the revolver's picture and its target lie there, under the animation
  (the target's own picture is hidden: scenes.INTERACTIVE_TARGET).
- "Carousel": the old camera, two films to carry onto it; each plays the camera's video
  ("Images/Videos/IItems/old_camera.ogg", written by md3_sample_writers with the project's Theora writer);
  its token pops out beside it.
- the gear that turns beside the pointer over an interactive item: the frame animation
  "images/FramedAnimations/CursorGear/Gears.xml" with the sequence "Rotate", a toothed wheel in six steps
  of one tooth's turn, so that the loop runs on without a jump;
- the particle effects of the hints ("HO_Scene_hint", "HO_Scene_hint_fly_new", "HO_Scene_hint_item_glow",
  "HO_Scene_hint_button_glow"), and the texts of the bonus goals, the kudos, the hint's refill tool tip and
  the sprint countdown's "Go" (added to the text table by texts.py).

Item definitions, the bonus-goal table and the hint's paths are in gamedata.bin (SampleStrategyData.cpp).
"""

import math

from . import pictures, scenes, xmlfile
from .frame_strips import write_strip
from .xmlfile import element

FIND = ("ClickableObject", "GameObject")
ITEM = scenes.INTERACTIVE_ITEM
MOVABLE = scenes.INTERACTIVE_MOVABLE
TARGET = scenes.INTERACTIVE_TARGET

# scene: [(name, x, y, width, height, depth, tags)]; the play area is the top 1680 x 855 of the screen,
# clear of scenes.WIN_CAPTION_AREA. Each item to find comes in both variants of its placement slot (a
# visit shows one of them), so that every visit has items to find.
SCENES = {
    "SuvenirShop": [
        ("background", 0, 0, 1680, 855, 0, ()),
        ("i_lamp_a1", 160, 140, 90, 120, 10, FIND),
        ("i_lamp_b1", 180, 150, 90, 120, 10, FIND),
        ("i_book_a2", 420, 600, 100, 70, 10, FIND),
        ("i_book_b2", 440, 610, 100, 70, 10, FIND),
        ("i_clock_a3", 1300, 180, 96, 96, 10, FIND),
        ("i_clock_b3", 1320, 190, 96, 96, 10, FIND),
        (scenes.interactive_item_name("revolver"), 350, 400, 260, 200, 15, ITEM),
        ("it_revolver_1", 350, 400, 260, 200, 16, TARGET),
        ("im_revolver_1", 260, 420, 30, 50, 30, MOVABLE),
        ("im_revolver_2", 1100, 620, 30, 50, 30, MOVABLE),
        ("im_revolver_3", 1480, 460, 30, 50, 30, MOVABLE),
        ("sh_revolver_1", 262, 470, 30, 10, 5, ("ShadowObject",)),
        ("puzzle_revolver_1", 452, 340, 56, 56, 40, scenes.PUZZLE),
    ],
    "Carousel": [
        ("background", 0, 0, 1680, 855, 0, ()),
        ("i_hat_a1", 200, 200, 110, 70, 10, FIND),
        ("i_hat_b1", 220, 210, 110, 70, 10, FIND),
        ("i_key_a2", 1250, 640, 90, 50, 10, FIND),
        ("i_key_b2", 1270, 650, 90, 50, 10, FIND),
        (scenes.interactive_item_name("old camera"), 760, 320, 160, 130, 15, ITEM),
        ("it_old camera_1", 760, 320, 160, 130, 16, TARGET),
        ("im_old camera_1", 300, 560, 60, 40, 30, MOVABLE),
        ("im_old camera_2", 1400, 300, 60, 40, 30, MOVABLE),
        ("puzzle_old camera_1", 924, 357, 56, 56, 40, scenes.PUZZLE),
    ],
}
# What the few items of each scene leave out of a full deal of cards (scenes.deal_layers): five
# silhouettes, a riddle, a broken item and more words, below the top panel.
SCENES["SuvenirShop"] += scenes.deal_layers(
    silhouettes=[("teddy", 1, 30, 100), ("globe", 2, 290, 100), ("medal", 3, 390, 100), ("brooch", 4, 490, 100),
                 ("figurine", 5, 590, 100)],
    riddle=("hourglass", 6, 690, 100),
    broken=("plate", (790, 100), (890, 100), (990, 100)),
    words=[("magnet", 7, 1170, 100), ("postcard", 8, 1410, 100), ("snowglobe", 9, 1510, 100), ("keyring", 1, 30, 190),
           ("badge", 2, 290, 190), ("pennant", 4, 390, 190), ("thimble", 5, 490, 190), ("compass", 7, 590, 190),
           ("charm", 8, 690, 190), ("button", 9, 790, 190),
           # the teapot the quest "TeaForTwo" asks for: the placement groups make it a quest item while the
           # quest is active (Concession Stand's teapot is a broken item's pieces, which no quest takes)
           ("teapot", 3, 800, 680)])
SCENES["Carousel"] += scenes.deal_layers(
    silhouettes=[("unicorn", 1, 30, 100), ("swan", 2, 130, 100), ("lion", 3, 230, 100), ("tiger", 4, 330, 100),
                 ("zebra", 5, 430, 100)],
    riddle=("bugle", 6, 530, 100),
    broken=("bulb", (630, 100), (730, 100), (830, 100)),
    words=[("horse", 7, 1010, 100), ("flag", 8, 1110, 100), ("bow", 9, 1210, 100), ("saddle", 1, 1310, 100),
           ("star", 2, 1410, 100), ("moon", 3, 1510, 100), ("cloud", 4, 30, 190), ("sun", 5, 350, 190),
           ("heart", 7, 450, 190), ("rose", 8, 550, 190), ("bridle", 9, 650, 190)])
# Each scene's own puzzle tokens, the riddle's and the broken item's (scenes.token_layers).
SCENES["SuvenirShop"] += scenes.token_layers([("hourglass", 1270, 100), ("plate", 1050, 190)])
SCENES["Carousel"] += scenes.token_layers([("bugle", 750, 190), ("bulb", 910, 190)])

# name: (looping emitter, colours, particle picture size)
EFFECTS = {
    "HO_Scene_hint": (0, ("FFFFC0", "FFD040"), 14),
    "HO_Scene_hint_fly_new": (1, ("C0F0FF", "40A0FF"), 16),
    "HO_Scene_hint_item_glow": (0, ("FFFFFF", "FFE080"), 16),
    "HO_Scene_hint_button_glow": (0, ("FFF0A0", "FF9020"), 12),
}

_GOALS = [
    ("Chain", "Make{0} chains", "Find items quickly one after the other."),
    ("Speedy", "Win{0} speedy kudos", "Find the items of new cards quickly."),
    ("AbcUp", "Find{0} items from A to Z", "Find items in alphabetical order."),
    ("AbcDown", "Find{0} items from Z to A", "Find items in reverse alphabetical order."),
    ("Rush", "Find{0} items in {1} seconds", "Find items quickly."),
    ("AllGems", "Collect every gem", "Collect all gems of the scene."),
    ("Flawless", "Find{0} items without a miss", "Do not click where there is nothing."),
    ("CardsForward", "Clear{0} cards forward", "Find the items card after card, left to right."),
    ("CardsBackward", "Clear{0} cards backward", "Find the items card after card, right to left."),
    ("NoHint", "Find{0} items without hints", "Do not use the hint."),
    ("FarPair", "Find the farthest pair", "Find two items far apart one after the other."),
    ("NearPair", "Find the nearest pair", "Find two items close together one after the other."),
    ("AbcUpTimed", "Find{0} items A to Z in {1} s", "Alphabetical order, quickly."),
    ("AbcDownTimed", "Find{0} items Z to A in {1} s", "Reverse alphabetical order, quickly."),
    ("Fish", "Catch the fish's item", "Take the item the rainbow fish is heading for."),
    ("Sparkle", "Find sparkling items:{0}", "Find the items that sparkle."),
    ("Downward", "Find{0} items downward", "Each item lower than the last."),
    ("Upward", "Find{0} items upward", "Each item higher than the last."),
    ("Rightward", "Find{0} items rightward", "Each item further right."),
    ("Leftward", "Find{0} items leftward", "Each item further left."),
]

TEXTS = [("BonusGoals.%s_title" % name, title) for name, title, _ in _GOALS]
TEXTS += [("BonusGoals.%s_descr" % name, descr) for name, _, descr in _GOALS]
TEXTS += [
    ("KUDOS.Chain", "Chain"),
    ("KUDOS.Speedy", "Speedy"),
    ("KUDOS.EagleEye", "Eagle Eye"),
    ("KUDOS.NoMistakes", "No Mistakes"),
    ("KUDOS.NervesOfSteel", "Nerves Of Steel"),
    ("KUDOS.ZenMaster", "Zen Master"),
    ("KUDOS.Gemtastic", "Gemtastic"),
    ("KUDOS.Sneaky", "Sneaky"),
    ("KUDOS.NoHints", "No Hints"),
    ("KUDOS.New2", "{0}!{1}"),
    ("KUDOS.New3", "{0} x{1}!{2}"),
]


def _effect(name):
    loop, (start, end), size = EFFECTS[name]
    curve = lambda tag, keys: element(tag, children=[element("key", [("t", t), ("value", v)]) for t, v in keys])
    layer = element("particles", [("image", name + ".png"), ("intense", 1), ("rate", 40), ("burst", 12), ("max", 200)],
                    children=[
                        element("life", [("min", 400), ("max", 900)]),
                        element("speed", [("min", 20), ("max", 70)]),
                        element("direction", [("angle", 270), ("spread", 180)]),
                        element("gravity", [("x", 0), ("y", 0)]),
                        curve("size", [(0, size // 2), (1, size)]),
                        curve("color", [(0, start), (1, end)]),
                        curve("alpha", [(0, 0), (0.2, 1), (1, 0)]),
                    ])
    emitter = element("emitter", [("name", name), ("duration", 1000), ("loop", loop)],
                      children=[element("area", [("width", 40), ("height", 40)]), layer])
    return element("effect", children=[emitter])


def _card(items, caption):
    return element("Card", children=[
        element("Captions", children=[element("Caption", text=caption)]),
        element("Items", children=[element("Item", text=item) for item in items]),
    ])


def _additional_data(layers):
    data = [element("Item", [("Name", name)], children=[element("Attribute", [("Name", tag)]) for tag in tags])
            for name, *_, tags in layers if tags]
    cards = [_card([name], name.split("_")[1].capitalize())
             for name, *_, tags in layers if tags in (FIND, ITEM, scenes.RIDDLE)]
    pieces = scenes.pieces_card_items(layers)
    cards.append(_card(pieces, pieces[0].split("_")[1].capitalize()))
    return element("AdditionalData", children=[element("Items", children=data), element("Cards", children=cards)])


GEAR_FOLDER = "images/FramedAnimations/CursorGear/"
GEAR_SIZE = 40
GEAR_FRAMES = 6
GEAR_TEETH = 8


def _gear_rows(width, height):
    """A strip of GEAR_FRAMES gears, each turned one step further: a brass wheel of GEAR_TEETH teeth with
    a dark hub, transparent around it."""
    radius = GEAR_SIZE / 2.0
    for y in range(height):
        row = bytearray(width * 4)
        for x in range(width):
            frame = x // GEAR_SIZE
            dx, dy = (x % GEAR_SIZE) + 0.5 - radius, y + 0.5 - radius
            distance = math.hypot(dx, dy)
            turn = frame * (2.0 * math.pi / GEAR_TEETH) / GEAR_FRAMES
            tooth = math.cos(GEAR_TEETH * (math.atan2(dy, dx) - turn)) > 0.0
            outer = radius - 1.0 if tooth else radius - 6.0
            if distance < radius * 0.3:
                colour = (70, 50, 20, 255)
            elif distance < outer:
                colour = (214, 168, 60, 255)
            else:
                continue
            row[4 * x:4 * x + 4] = bytes(colour)
        yield bytes(row)


def write_all(out_dir, log=print):
    names = ["gear_%d" % i for i in range(GEAR_FRAMES)]
    write_strip(out_dir, GEAR_FOLDER, "Gears", "Rotate", names, GEAR_SIZE, GEAR_SIZE, 60, sheet_rows=_gear_rows)
    for scene, layers in SCENES.items():
        scenes.write_scene_file(out_dir, scene, layers, _additional_data(layers))
    for name in sorted(EFFECTS):
        xmlfile.write(out_dir, "effects/%s.ptc" % name, _effect(name))
        size = EFFECTS[name][2]
        pictures.write(out_dir, "effects/%s.png" % name, size, size, cut_out=True)
    log("interactive scenes: %s, the pointer's gear and %d hint effects written to %s"
        % (", ".join(SCENES), len(EFFECTS), out_dir))
