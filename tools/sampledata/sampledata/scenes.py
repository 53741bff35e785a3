"""The scene files: the scene project "Scenes/Mdp3Project.xml", one small hidden-object scene and the park
map "Scenes/Map/Map.xml" with the cut logs of its layers, and every layer picture they name.

Hidden-object layer pictures carry a 4-pixel border on every side (the engine cuts the layer's size plus
8 from the picture). Map layers are cut into pieces listed in "<base>_cut_log.xml" beside the map file;
the pieces lie in "Scenes/Map/Images/".
"""

from . import pictures, xmlfile
from .xmlfile import element

PROJECT_PATH = "Scenes/Mdp3Project.xml"
MAP_PATH = "Scenes/Map/Map.xml"
# Named after its entrance on the park map (the entrance of that class name enters it).
HO_SCENE = "PuppetTheatre"
# Hidden-object scenes the park map has an entrance for (an entrance enters the scene of its own class
# name); each is written like the sample scene.
ENTRANCE_SCENES = ["FerrisWheel"]
# The park's last scene, a scene of its own (ticket_booth.py writes it); the scene project lists it too.
TICKET_BOOTH = "TicketBooth"
PICTURE_BORDER = 4
# Where the scene-complete caption stands over a won scene at its full size (x, y, width, height, about
# its text, which the game centres on the screen, so a mirrored scene keeps it clear too): no picture of a
# scene lies there, so that the objects a won scene leaves do not stand under it (a clutter scene's lie
# anywhere: grounds.py keeps them dark enough for it).
WIN_CAPTION_AREA = (646, 496, 388, 60)
# The bonus goal strip along the top of a hidden-object scene ("TopPanelUI.png", 1233 x 85, centred
# across the top of the screen; x, y, width, height): it covers what lies under it, so no picture of a
# scene does (the name written at the top of an item's picture would be hidden).
TOP_PANEL_AREA = (223, 0, 1234, 85)

# The shopper cards of a visit (16 once three scenes are done, else 10) are a riddle, the pieces of the
# broken item, three silhouettes (five in seek and sprint) and words for the rest: each scene offers
# every role in every visit. FIND tags an item to find; a riddle item is tagged "Riddle" too, a piece of
# the broken item "Broken" (the item's "ibo_" pictures, side by side, show it whole on its card).
FIND = ("ClickableObject", "GameObject")
RIDDLE = FIND + ("Riddle",)
BROKEN = FIND + ("Broken",)
# A broken item's card picture ("ibo_"): the pieces card that shows it takes it out of the scene when the
# card is set up, and the cards take out every picture so tagged after the deal, so that none of an item
# whose card is not dealt (another broken item, or one a quest asks for) stays drawn in the scene.
CARD_PICTURE = ("BrokenOriginal",)


def deal_layers(silhouettes=(), riddle=None, broken=None, words=()):
    """(name, x, y, width, height, depth, tags) of the items that give a scene the roles it lacks, each
    kind in both variants of its placement slot at one place (a visit shows one of them): silhouettes
    and words are (kind, slot, x, y), riddle is (kind, slot, x, y) and broken (kind, (x, y), (x, y),
    (x, y)): its two pieces and where its two pictures stand side by side. Items are 80 x 70."""
    layers = []
    for kind, slot, x, y in silhouettes:
        layers += [("i_%s_%s%d_s" % (kind, variant, slot), x, y, 80, 70, 10, FIND) for variant in "ab"]
    if riddle:
        kind, slot, x, y = riddle
        layers += [("i_%s_%s%d_r" % (kind, variant, slot), x, y, 80, 70, 20, RIDDLE) for variant in "ab"]
    if broken:
        kind, first, second, pictures_at = broken
        layers += [("ib_%s_%d" % (kind, n), x, y, 80, 70, 20, BROKEN) for n, (x, y) in enumerate((first, second), 1)]
        layers += [("ibo_%s_%d" % (kind, n), pictures_at[0] + 80 * (n - 1), pictures_at[1], 80, 70, 20, CARD_PICTURE)
                   for n in (1, 2)]
    for kind, slot, x, y in words:
        layers += [("i_%s_%s%d" % (kind, variant, slot), x, y, 80, 70, 10, FIND) for variant in "ab"]
    return layers


# The interactive item's parts (interactive_scenes.py has the scenes that were made for it): the item, the
# movables carried onto it and the target its reaction plays on. The item and the movables are game
# objects too: a press on one is reported as a press on an interactive object, the placement groups keep
# them for the scene's interactive id, and the hint can point from a movable to its item. The target is
# a game object too, but not a clickable one (no press, hint or card finds it): the placement groups then
# hide it while its item is offered, so that only the reaction its item's steps play inside it is drawn
# (not its own picture over the item, nor in the corner the revolver's animation moves it to), and take
# it out of the scene with the item once the item is done. The item is named "i_WORD_1_ii" (the hint's and
# the cards' mark of an interactive item), a movable "im_WORD_N" (N its step), a target "it_WORD_1".
INTERACTIVE_ITEM = ("Interactive", "InteractiveItem", "ClickableObject", "GameObject")
INTERACTIVE_MOVABLE = ("Interactive", "InteractiveMovable", "ClickableObject", "GameObject")
INTERACTIVE_TARGET = ("Interactive", "InteractiveTarget", "GameObject")
PUZZLE = ("ClickableObject", "PuzzleObject")


def interactive_item_name(kind):
    """The layer name of the interactive item of that kind."""
    return "i_%s_1_ii" % kind


def interactive_layers(kind, item, movables, puzzle_at):
    """(name, x, y, width, height, depth, tags) of an interactive item whose definition plays a video on
    its target for each movable placed (tools/sampledata/writers/SampleStrategyData.cpp): the item at item
    (x, y, width, height) with its target over it, the movables (50 x 40) at movables [(x, y)], and the
    puzzle token (56 x 56) at puzzle_at, beside the item, where it pops out when the last one is placed.
    The item has no card: it is an extra, as the help says."""
    x, y, width, height = item
    layers = [(interactive_item_name(kind), x, y, width, height, 15, INTERACTIVE_ITEM),
              ("it_%s_1" % kind, x, y, width, height, 16, INTERACTIVE_TARGET)]
    layers += [("im_%s_%d" % (kind, n), mx, my, 50, 40, 30, INTERACTIVE_MOVABLE)
               for n, (mx, my) in enumerate(movables, 1)]
    layers.append(("puzzle_%s_1" % kind, puzzle_at[0], puzzle_at[1], 56, 56, 40, PUZZLE))
    return layers


def token_layers(tokens):
    """(name, x, y, width, height, depth, tags) of a scene's own puzzle tokens (56 x 56): tokens is
    [(word, x, y)]. A token stays hidden until an item whose name holds its word ("i_candle_a6_r" for
    "puzzle_candle") is found; linked to the riddle and the broken item, whose cards every visit deals,
    each comes out once a visit."""
    return [("puzzle_%s" % word, x, y, 56, 56, 40, PUZZLE) for word, x, y in tokens]


def pieces_card_items(layers):
    """The item names of the broken item's card among layers: its pieces, then its pictures."""
    return ([name for name, *_, tags in layers if tags == BROKEN]
            + [name for name, *_ in layers if name.startswith("ibo_")])


# The park map spans 5040 x 3150 design pixels.
MAP_WIDTH = 5040
MAP_HEIGHT = 3150

# The items to find: kind, x, y, width, height, depth. Enough kinds for a full set of cards (16 once three
# scenes are done), one of each kind on the screen at a time. Below the bonus goal strip along the top of
# the screen (TOP_PANEL_AREA): the name at the top of a picture shows.
HO_ITEMS = [
    ("lamp", 300, 260, 120, 160, 10),
    ("book", 820, 600, 110, 80, 20),
    ("clock", 1300, 180, 96, 96, 30),
    ("cup", 60, 60, 90, 80, 10),
    ("vase", 160, 340, 90, 80, 10),
    ("hat", 960, 250, 90, 80, 10),
    ("key", 1150, 280, 90, 80, 10),
    ("shell", 920, 100, 90, 80, 10),
    ("bell", 1020, 100, 90, 80, 10),
    ("apple", 1500, 100, 90, 80, 10),
    ("fan", 60, 480, 90, 80, 10),
    ("pear", 520, 440, 90, 80, 10),
    ("horn", 1000, 400, 90, 80, 10),
    ("boot", 1500, 420, 90, 80, 10),
    ("mask", 200, 700, 90, 80, 10),
    ("kite", 1150, 700, 90, 80, 10),
    ("umbrella", 1450, 700, 90, 80, 10),
]


def _item_layers():
    """Each item in both variants of its placement slot ("i_lamp_a1" and "i_lamp_b1", slots 1 to 9 in
    turn): a visit shows one variant of every slot, so one of each kind."""
    layers = []
    for index, (kind, x, y, width, height, depth) in enumerate(HO_ITEMS):
        for variant in "ab":
            layers.append(("i_%s_%s%d" % (kind, variant, index % 9 + 1), x, y, width, height, depth, 1))
    return layers


# name, x, y, width, height, depth, opacity (1: hit-tested by its picture's alpha, 0: by its rectangle)
HO_LAYERS = [("background", 0, 0, 1680, 855, 0, 1)] + _item_layers()

# The top-left corners of the five story quests' places. Quest 1 lies down and left of the first obstacle,
# clear of its pop-up's whole area (the pop-up opens over it once the hand crosses the obstacle, also
# while the obstacle is being cleared), in sight where the park screen starts while the obstacle is being
# cleared, and where the camera can stand on it (the camera keeps the map's edges out of the view); after
# the first scene won Play takes the map to it, and the walker working at the obstacle
# (writers/SampleParkWalkers.cpp, 620 right of the place's middle and 30 above it) then stands in the
# screen's right half with his speech bubble above him, clear of the obstacle's pop-up, the quest bar
# and the Play button, and the way from Play to the place crosses neither him nor the obstacle.
QUEST_SPOTS = [(4140, 2550), (1300, 2300), (3900, 1100), (1100, 900), (3500, 2560)]


def _coin_layers():
    """A coin for each kind, in both variants of its slot ("gold_lamp_a1" goes with "i_lamp_a1"), in two
    rows across the free strips below the top row of items and above the middle ones: finding the item
    brings its coin out, and a click on the coin pays 5 gold when the scene is won."""
    return [("gold_%s_%s%d" % (kind, variant, index % 9 + 1), 480 + 70 * (index % 10), 190 + 140 * (index // 10),
             40, 40, 40, 1)
            for index, (kind, *_) in enumerate(HO_ITEMS) for variant in "ab"]


# The layers an entrance scene has besides the sample scene's: the Ferris wheel pays a new player's first
# visit enough for an attraction's other look.
EXTRA_LAYERS = {"FerrisWheel": _coin_layers()}

# The obstacles are barricades: a flat top, an upright right side and a left side that leans in towards
# the bottom (OBSTACLE_LEAN pixels across for each pixel down), their glows the same shape 10 pixels
# larger all round. Each pop-up stands up and left of its obstacle (writers/SampleParkUpgrades.cpp: 128
# left of the obstacle's middle and 24 above it): its picture ends just above the obstacle's top, and its
# clear back (420 x 204, to 23 below the pop-up's middle) reaches over the obstacle's top half and its
# glow, so that from any point of the obstacle the straight way up to the pop-up's button leaves the
# obstacle through its top, or its left side above the back's edge, into the pop-up; the leaning side
# stays off the ways that run down past it from the button. Nothing else of the map lies under a pop-up's
# area: there it shows its obstacle or the ground. (The first obstacle's tutorial arrow stands where the
# pop-up stands and points down at the obstacle's left side, its tip just clear of the leaning side.)
OBSTACLE_LEAN = 0.3


def obstacle_layers(name, x, y):
    """An obstacle of the map ("Obstacle_0..." with the number the obstacles strategy reads) with its top
    left corner at x, y, and its glow."""
    return [(name + "_glow", x - 10, y - 10, 156, 124, 34, 1, 1), (name, x, y, 136, 104, 35, 1, 1)]


def barricade(width, height):
    """The obstacle's outline for a picture of width x height pixels, as pictures.write takes it."""
    return lambda u, v: 0.0 <= v <= 1.0 and OBSTACLE_LEAN * v * height / width <= u <= 1.0


# The first obstacle ("Obstacle_01", obstacle 0) lies where the park's opening pan leaves the camera
# (its view, the map's 3360 to 5040 across and 1933 to 2983 down), in the right half of the screen, left
# of where the walker meets a new player (writers/SampleParkWalkers.cpp) so that his speech bubble stays
# clear of it and its pop-up. The next obstacle ("Obstacle_03", obstacle 2, which the map tutorial points
# at once the first is cleared) lies left of it, below the carousel, the quest place "Q5_blocker" below
# and left of it.
FIRST_OBSTACLES_LAYERS = obstacle_layers("Obstacle_01", 4452, 2428) + obstacle_layers("Obstacle_03", 3792, 2398)

# The interactive item of both scenes of the seventeen kinds: a gramophone that takes two records.
INTERACTIVE_LAYERS = interactive_layers("gramophone", (1280, 295, 150, 100), [(620, 620), (1300, 560)], (1340, 420))

# The roles the seventeen kinds (all words) leave out, in both scenes of them: five silhouettes, a riddle
# and a broken mirror.
DEAL_LAYERS = deal_layers(
    silhouettes=[("puppet", 1, 370, 100), ("crown", 2, 590, 100), ("drum", 3, 810, 100), ("wand", 4, 30, 160),
                 ("ring", 5, 130, 160)],
    riddle=("candle", 6, 230, 160),
    broken=("mirror", (1170, 160), (1410, 160), (30, 250)))
# Their own puzzle tokens, the riddle's and the broken mirror's, and three gems (the kind is the second
# part of a gem's name), which a visit keeps all of.
DEAL_LAYERS += token_layers([("candle", 470, 100), ("mirror", 1270, 100)]) + [
    ("gem_%d_%s" % (kind, stone), x, y, 44, 44, 40, ("ClickableObject", "GemObject"))
    for kind, stone, x, y in ((2, "ruby", 210, 250), (3, "emerald", 600, 260), (4, "pearl", 850, 250))]

# The tour train's area: its obstacle (obstacle 10, "Obstacle_011": the obstacles strategy reads the
# number after a name's first ten characters), with its glow, lies right of the gate just above the
# track's first stretch (writers/SampleParkWalkers.cpp: the track runs from 1720, 1955 right to 3120 and
# back along 2135, the depot at 1520, 2045), where the view the park opens on (the map's middle) shows
# it and its pop-up whole above the interface's panels, the pop-up's area clear of the gate below it and
# of the fountain and the library above; the station's three looks below the depot are the tour train's
# upgrade (a click there opens its panel once the area is open).
TRAIN_AREA_LAYERS = obstacle_layers("Obstacle_011", 2652, 1828) + [
    ("TourTrain_%d" % level, 1400, 2160, 180, 110, 25, 1, 1) for level in range(1, 4)]

# name, x, y, width, height, depth, columns, rows of its pieces
MAP_LAYERS = [
    ("background", 0, 0, MAP_WIDTH, MAP_HEIGHT, 0, 4, 3),
    ("Library", 2300, 1300, 420, 300, 10, 1, 1),
    ("Gate", 2400, 1900, 240, 200, 20, 1, 1),
    ("Fountain", 1800, 1500, 300, 300, 15, 2, 2),
    # the carousel's three looks (the third plays a clip over its picture), the castle's five parts of
    # three levels each, and the first obstacles with their glows
    ("Carousel_1", 3350, 2000, 220, 200, 25, 1, 1),
    ("Carousel_2", 3350, 2000, 220, 200, 25, 1, 1),
    ("Carousel_3_x_video_CarouselSpin", 3350, 2000, 220, 200, 25, 1, 1),
] + [("CastleUpgradePack%d_%d" % (part, level), 1960 + 60 * (part - 1), 1320 + 30 * (level - 1), 56, 40, 26, 1, 1)
     for part in range(1, 6) for level in range(1, 4)] + [
] + FIRST_OBSTACLES_LAYERS + TRAIN_AREA_LAYERS + [layer for n, (x, y) in enumerate(QUEST_SPOTS, 1) for layer in (
    # each story quest's place: what blocks it, the broken attraction behind and its repaired look
    ("Q%d_blocker" % n, x, y, 120, 90, 38, 1, 1),
    ("Q%d_broken" % n, x + 20, y + 10, 80, 70, 36, 1, 1),
    ("Q%d_fixed" % n, x + 20, y + 10, 80, 70, 36, 1, 1))]
# Layers without a picture that only mark a place on the map: name, x, y, width, height, depth.
MAP_PLACES = [("place_Quest_%02d" % n, x + 40, y + 25, 40, 40, 40) for n, (x, y) in enumerate(QUEST_SPOTS, 1)] + [
    ("place_train", 2000, 1800, 40, 40, 45),
    ("place_TrophyButton", 2740, 2820, 20, 20, 50),
    ("place_ArcadeZonePopup", 3000, 1850, 40, 40, 50),
    ("place_MapBubbles1_nsoftanim", 2150, 1350, 40, 40, 30),
    ("place_FerrisWheel0_nsoftanim", 3050, 1350, 40, 40, 30),
    ("place_Clock0_nsoftanim", 1900, 1250, 40, 40, 30),
    ("place_PirateShipRide0_nsoftanim", 2900, 1500, 40, 40, 30),
]
# Map objects that react to the pointer (the map's additional data).
MAP_CLICKABLE = ["Gate"]


def scene_file_path(name):
    return "Scenes/%s/%s_1.xml" % (name, name)


def _layer(name, x, y, width, height, depth, opacity, filename):
    return element("Layer", [("name", name), ("opacity", opacity), ("layerwidth", width),
                             ("layerheight", height), ("filename", filename), ("layer", depth),
                             ("posX", x), ("posY", y)])


def _check_clear_of_caption(name, layers):
    """Refuses a scene table that puts a picture (as drawn, with its border) under WIN_CAPTION_AREA or
    TOP_PANEL_AREA."""
    for (ax, ay, aw, ah), what in ((WIN_CAPTION_AREA, "the scene-complete caption"),
                                   (TOP_PANEL_AREA, "the bonus goal strip")):
        for layer, x, y, width, height, *_ in layers:
            if layer != "background" and (x - PICTURE_BORDER < ax + aw and x + width + PICTURE_BORDER > ax
                                          and y - PICTURE_BORDER < ay + ah and y + height + PICTURE_BORDER > ay):
                raise SystemExit("scene %s: layer %s lies under %s" % (name, layer, what))


def write_scene_file(out_dir, name, layers, additional_data):
    """Writes a hidden-object scene "Scenes/<name>/<name>_1.xml" of layers (name, x, y, width, height, depth,
    ...) and the additional data element, with a picture for each layer beside it (spaces in the layer's
    name become "_" in the file's; every picture but the background cut out); returns the file's path."""
    _check_clear_of_caption(name, layers)
    folder = "Scenes/%s/" % name
    elements = []
    shapes = pictures.silhouette_shapes([layer for layer, *_ in layers])
    for layer, x, y, width, height, depth, *_ in layers:
        filename = layer.replace(" ", "_") + ".png"
        elements.append(_layer(layer, x, y, width, height, depth, 1, filename))
        pictures.write(out_dir, folder + filename, width + 2 * PICTURE_BORDER, height + 2 * PICTURE_BORDER,
                       cut_out=layer != "background", shape=shapes.get(layer))
    root = element("Scene", children=[element("Layers", children=elements), additional_data])
    return xmlfile.write(out_dir, scene_file_path(name), root)


def _ho_items(extra=()):
    items = [(name, x, y, w, h) for name, x, y, w, h, _, _ in HO_LAYERS if name.startswith("i_")]
    data = [element("Item", [("Name", name)], children=[element("Attribute", [("Name", tag)])
                                                        for tag in ("ClickableObject", "GameObject")])
            for name, *_ in items]
    data += [element("Item", [("Name", name)], children=[element("Attribute", [("Name", tag)]) for tag in tags])
             for name, *_, tags in DEAL_LAYERS + INTERACTIVE_LAYERS if tags]
    data += [element("Item", [("Name", name)], children=[element("Attribute", [("Name", tag)])
                                                         for tag in ("ClickableObject", "GoldObject")])
             for name, *_ in extra if name.startswith("gold_")]
    cards = []
    for name, *_ in items:
        caption = name.split("_")[1].capitalize()
        cards.append(element("Card", children=[
            element("Captions", children=[element("Caption", text=caption)]),
            element("Items", children=[element("Item", text=name)]),
        ]))
    cards += [card_element([name], name.split("_")[1].capitalize())
              for name, *_, tags in DEAL_LAYERS if tags in (FIND, RIDDLE)]
    broken = pieces_card_items(DEAL_LAYERS)
    cards.append(card_element(broken, broken[0].split("_")[1].capitalize()))
    return element("AdditionalData", children=[element("Items", children=data),
                                               element("Cards", children=cards)])


def card_element(items, caption):
    return element("Card", children=[
        element("Captions", children=[element("Caption", text=caption)]),
        element("Items", children=[element("Item", text=item) for item in items]),
    ])


def write_ho_scene(out_dir, name=HO_SCENE):
    """Writes the scene file and its layer pictures; returns the scene file's path."""
    folder = "Scenes/%s/" % name
    layers = []
    extra = EXTRA_LAYERS.get(name, [])
    deal = [(layer, x, y, width, height, depth, 1)
            for layer, x, y, width, height, depth, _ in DEAL_LAYERS + INTERACTIVE_LAYERS]
    _check_clear_of_caption(name, HO_LAYERS + extra + deal)
    shapes = pictures.silhouette_shapes([layer for layer, *_ in HO_LAYERS + extra + deal])
    for layer, x, y, width, height, depth, opacity in HO_LAYERS + extra + deal:
        filename = layer + ".png"
        layers.append(_layer(layer, x, y, width, height, depth, opacity, filename))
        pictures.write(out_dir, folder + filename, width + 2 * PICTURE_BORDER, height + 2 * PICTURE_BORDER,
                       cut_out=layer != "background", shape=shapes.get(layer))
    root = element("Scene", children=[element("Layers", children=layers), _ho_items(extra)])
    return xmlfile.write(out_dir, scene_file_path(name), root)


def _pieces(base, width, height, columns, rows):
    """(name, x, y, w, h) of the pieces a layer of width x height is cut into."""
    result = []
    for row in range(rows):
        for column in range(columns):
            x0, x1 = width * column // columns, width * (column + 1) // columns
            y0, y1 = height * row // rows, height * (row + 1) // rows
            result.append(("%s_%d.png" % (base, row * columns + column), x0, y0, x1 - x0, y1 - y0))
    return result


def write_map(out_dir):
    """Writes the map file, its cut logs and piece pictures; returns the map file's path."""
    layers = []
    for name, x, y, width, height, depth, columns, rows in MAP_LAYERS:
        base = "map_" + name.lower()
        layers.append(_layer(name, x, y, width, height, depth, 1, base + ".png"))
        pieces = _pieces(base, width, height, columns, rows)
        log = element("CutLog", children=[
            element("Piece", [("x", px), ("y", py), ("w", pw), ("h", ph), ("name", piece)])
            for piece, px, py, pw, ph in pieces])
        xmlfile.write(out_dir, "Scenes/Map/%s_cut_log.xml" % base, log)
        shape = barricade(width, height) if name.startswith("Obstacle_") else None
        for piece, _, _, pw, ph in pieces:
            pictures.write(out_dir, "Scenes/Map/Images/" + piece, pw, ph, cut_out=name != "background", shape=shape)
    for name, x, y, width, height, depth in MAP_PLACES:
        layers.append(_layer(name, x, y, width, height, depth, 0, ""))
    items = [element("Item", [("Name", name)], children=[element("Attribute", [("Name", "ClickableObject")])])
             for name in MAP_CLICKABLE]
    root = element("Scene", children=[element("Layers", children=layers),
                                      element("AdditionalData", children=[element("Items", children=items),
                                                                          element("Cards")])])
    return xmlfile.write(out_dir, MAP_PATH, root)


def write_project(out_dir, scene_names):
    games = [element("GameScene", [("SceneName", name), ("XMLFileName", "%s/%s_1.xml" % (name, name))])
             for name in scene_names]
    root = element("RootDocument", children=[element("Scenes", children=games)])
    return xmlfile.write(out_dir, PROJECT_PATH, root)


def write_all(out_dir, log=print):
    write_ho_scene(out_dir)
    for name in ENTRANCE_SCENES:
        write_ho_scene(out_dir, name)
    write_map(out_dir)
    write_project(out_dir, [HO_SCENE] + ENTRANCE_SCENES + [TICKET_BOOTH])
    log("scenes: the scene project, \"%s\" and the park map written to %s" % (HO_SCENE, out_dir))
