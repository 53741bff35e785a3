"""The XML definition files read at start-up and when a player profile is created: the minigame list,
the hidden-object scene table, decorations, dialogues, game parameters, map points, hidden-object item
prices and quests. The sample content is small; texts it names are in texts.py.
"""

from . import plain_scene, scenes, xmlfile, park_walk, story, ticket_booth
from . import decorations as decoration_spots
from .xmlfile import element
from . import quests as quest_file

MINIGAMES_PATH = "data/minigames.xml"
SCENE_DATA_PATH = "data/SceneData.xml"
DECOR_PATH = "data/decor.xml"
DIALOGS_PATH = "data/dialogs.xml"
BALANCE_PATH = "data/gameBalanceData.xml"
POINTS_PATH = "data/pointsData.xml"
ITEMS_PATH = "Data/HOItemsData.xml"  # the game reads these two from "Data/", the others from "data/"
QUESTS_PATH = "Data/quests.xml"

CASTLE_PRICES = [500, 1000, 2000]


def minigames():
    return element("Minigames", children=[
        element("Minigame", [("GameType", "MGT_TwoMatch"), ("PuzzlesToUnlock", 0)]),
        element("Minigame", [("GameType", "MGT_KeyBoard"), ("PuzzlesToUnlock", 0)]),
        element("Minigame", [("GameType", "MGT_Lock"), ("PuzzlesToUnlock", 0)]),
        element("Minigame", [("GameType", "MGT_MagicPainting"), ("PuzzlesToUnlock", 0)]),
        element("Minigame", [("GameType", "MGT_MysteryCastle"), ("PuzzlesToUnlock", 0)]),
        element("Minigame", [("GameType", "MGT_Virodaraz"), ("PuzzlesToUnlock", 0)]),
        element("Minigame", [("GameType", "MGT_Card"), ("PuzzlesToUnlock", 2)]),
        element("Minigame", [("GameType", "MGT_Tangram"), ("PuzzlesToUnlock", 4)]),
        element("Minigame", [("GameType", "MGT_CornerBlock"), ("PuzzlesToUnlock", 0)]),
        element("Minigame", [("GameType", "MGT_ForbiddenIsland"), ("PuzzlesToUnlock", 0)]),
        # The other minigames open one or two at a time as the player solves puzzles: a minigame the
        # list leaves out stays locked for good.
        element("Minigame", [("GameType", "MGT_Sudoku"), ("PuzzlesToUnlock", 1)]),
        element("Minigame", [("GameType", "MGT_TrainTracks"), ("PuzzlesToUnlock", 1)]),
        element("Minigame", [("GameType", "MGT_Wire"), ("PuzzlesToUnlock", 2)]),
        element("Minigame", [("GameType", "MGT_BoxStacking"), ("PuzzlesToUnlock", 2)]),
        element("Minigame", [("GameType", "MGT_SpaceSaver"), ("PuzzlesToUnlock", 3)]),
        element("Minigame", [("GameType", "MGT_FourElements"), ("PuzzlesToUnlock", 3)]),
        element("Minigame", [("GameType", "MGT_Power"), ("PuzzlesToUnlock", 4)]),
        element("Minigame", [("GameType", "MGT_RuneMatching"), ("PuzzlesToUnlock", 4)]),
        element("Minigame", [("GameType", "MGT_HexConnect"), ("PuzzlesToUnlock", 5)]),
    ])


# The scenes a new player finds open (unlock entry 1 of writers/SampleParkUpgrades.cpp names the same);
# the park's areas open the others in play, the ticket booth last.
OPEN_AT_START = ["FerrisWheel", "ClutterScene1", "SuvenirShop"]


def _opened(name):
    flag = "true" if name in OPEN_AT_START else "false"
    return [("IsOpened", flag), ("IsActive", flag)]


def scene_data():
    return element("HOLocationsData", children=[
        element("HOLocation", [("SceneName", scenes.HO_SCENE), ("Type", "HO"), *_opened(scenes.HO_SCENE),
                               ("CorespondingPuzzle", "MGT_TwoMatch"),
                               ("PartsNeed", "0"), ("SequenceNumber", "1"), ("MirrorChance", 10)]),
        element("HOLocation", [("SceneName", plain_scene.SCENE), ("Type", "HO"), *_opened(plain_scene.SCENE), ("CorespondingPuzzle", "MGT_Card"), ("PartsNeed", "0"), ("SequenceNumber", "2"), ("MirrorChance", 10)]),
        element("HOLocation", [("SceneName", "ClutterScene1"), ("Type", "clutter"), *_opened("ClutterScene1"), ("CorespondingPuzzle", "MGT_Card"), ("PartsNeed", "0"), ("SequenceNumber", "3"), ("MirrorChance", 0)]),
        # The park map's sample entrance (a copy of the plain scene).
        element("HOLocation", [("SceneName", "FerrisWheel"), ("Type", "HO"), *_opened("FerrisWheel"),
                               ("CorespondingPuzzle", "MGT_TwoMatch"), ("PartsNeed", "0"), ("SequenceNumber", "4"),
                               ("MirrorChance", 10)]),
        element("HOLocation", [("SceneName", "SuvenirShop"), ("Type", "HO"), *_opened("SuvenirShop"), ("CorespondingPuzzle", "MGT_TwoMatch"), ("PartsNeed", "0"), ("SequenceNumber", "3"), ("MirrorChance", 10)]),
        element("HOLocation", [("SceneName", "Carousel"), ("Type", "HO"), *_opened("Carousel"), ("CorespondingPuzzle", "MGT_Card"), ("PartsNeed", "0"), ("SequenceNumber", "4"), ("MirrorChance", 10)]),
        # The park's last scene (the tour train's area opens it): closed (neither open nor offered on the park) to a
        # new player; once it is open, every scene is, and the main menu's Sprint button leads to seek and sprint.
        element("HOLocation", [("SceneName", ticket_booth.SCENE), ("Type", "HO"), *_opened(ticket_booth.SCENE),
                               ("CorespondingPuzzle", "MGT_TwoMatch"), ("PartsNeed", "0"), ("SequenceNumber", "5"),
                               ("MirrorChance", 10)]),
    ])


def scene_names():
    """The names of the scenes above, in their order: each becomes a scene record of a new player."""
    return [location.get("SceneName") for location in scene_data()]


def decorations():
    return element("Decorlist", children=decoration_spots.spot_elements())


def dialogs():
    return element("DIALOGSDataList", children=[
        element("Dialog", [("id", "Welcome"), ("speaker", "Leona"), ("LocalizedTextId", "Dialogs.Welcome_1"),
                           ("commands", ""), ("background", "")]),
        element("Dialog", [("id", "Welcome"), ("speaker", "Leona"), ("LocalizedTextId", "Dialogs.Welcome_2"),
                           ("commands", ""), ("background", "")]),
    ] + [element("Dialog", [("id", dialogue), ("speaker", speaker), ("LocalizedTextId", key), ("commands", commands)])
         for dialogue, speaker, key, commands, _ in story.DIALOGUE_LINES])


def game_parameters():
    return element("parameters", children=[
        element("parameter", [("name", "CastlePrices"), ("value", ",".join(map(str, CASTLE_PRICES)))]),
    ])


def points():
    line = element("Line", [("LocalizedTextId", "Points.Gate_1"), ("animationName", "talk")])
    action = element("Action", [("id", 1), ("priority", 1)], children=[line])
    return element("Points", children=[
        element("Point", [("name", "Gate")], children=[element("Actions", children=[action])]),
        element("Point", [("name", "Library")]),
    ] + park_walk.point_elements())


# The items of the plain scene "ConcessionStand" (plain_scene.py) that the first lines do not name.
BAZAAR_ITEMS = [("clock", 12, 1), ("cup", 3, 1), ("vase", 15, 2), ("hat", 8, 1), ("key", 6, 1), ("shell", 4, 1),
                ("bell", 9, 1), ("apple", 2, 1), ("fan", 7, 1), ("pear", 2, 1), ("horn", 11, 1), ("boot", 6, 1),
                ("mask", 14, 1), ("kite", 10, 2), ("umbrella", 9, 2), ("teapot", 20, 2),
                ("straw", 1, 1), ("spoon", 2, 1), ("jar", 4, 1), ("mug", 3, 1), ("tray", 5, 2), ("cone", 2, 1),
                ("napkin", 1, 1), ("popcorn", 4, 1), ("bottle", 2, 1), ("pretzel", 2, 1),
                ("ladle", 3, 1), ("coffeepot", 14, 2), ("kettle", 12, 1), ("carafe", 15, 2), ("apron", 8, 1)]

# The items that give the other hidden-object scenes every role of the shopper cards (scenes.deal_layers).
DEAL_ITEMS = [(name, 5, 1) for name in (
    "puppet", "crown", "drum", "wand", "ring", "candle", "mirror",
    "teddy", "globe", "medal", "brooch", "figurine", "hourglass", "plate", "magnet", "postcard", "snowglobe",
    "keyring", "badge", "pennant", "thimble", "compass", "charm", "button",
    "unicorn", "swan", "lion", "tiger", "zebra", "bugle", "bulb", "horse", "flag", "bow", "saddle", "star", "moon",
    "cloud", "sun", "heart", "rose", "bridle",
    "cashbox", "clipboard", "sign", "map", "flashlight", "scissors", "stool", "coupon", "token", "lanyard", "pencil")]


def items():
    return element("HOItems", children=[
        element("Item", [("name", "lamp"), ("price", 10), ("size", 1)]),
        element("Item", [("name", "book"), ("price", 5), ("size", 1)]),
        *[element("Item", [("name", name), ("price", price), ("size", size)]) for name, price, size in BAZAAR_ITEMS],
        *[element("Item", [("name", name), ("price", price), ("size", size)]) for name, price, size in DEAL_ITEMS],
        *[element("Item", [("name", name), ("price", price), ("size", size)])
          for name, price, size in ticket_booth.CATALOGUE],
    ])


FILES = [
    (MINIGAMES_PATH, minigames),
    (SCENE_DATA_PATH, scene_data),
    (DECOR_PATH, decorations),
    (DIALOGS_PATH, dialogs),
    (BALANCE_PATH, game_parameters),
    (POINTS_PATH, points),
    (ITEMS_PATH, items),
    (QUESTS_PATH, quest_file.quests),
]


def write_all(out_dir, log=print):
    for path, build in FILES:
        xmlfile.write(out_dir, path, build())
    log("definitions: %d files written to %s" % (len(FILES), out_dir))
