"""The hidden-object scene "TicketBooth" ("Scenes/TicketBooth/TicketBooth_1.xml") with its layer pictures: the
park's last scene to open, and the one that opens seek and sprint (the main menu's Sprint waits for every
scene). Eight things a ticket booth keeps about it, each in both variants of its placement slot at one
place (a visit shows one of the two), and one card per item.

Layer pictures carry the 4-pixel border of hidden-object pictures (see scenes.py).
"""

from . import scenes
from .xmlfile import element

SCENE = scenes.TICKET_BOOTH

FIND = scenes.FIND

# The items to find: kind, x, y, width, height; the play area is the top 1680 x 855 of the screen, clear
# of scenes.WIN_CAPTION_AREA.
ITEMS = [
    ("ticket", 180, 120, 110, 60),
    ("stamp", 620, 90, 80, 80),
    ("whistle", 1100, 140, 100, 60),
    ("balloon", 1460, 100, 90, 130),
    ("megaphone", 120, 560, 130, 90),
    ("lantern", 560, 480, 80, 120),
    ("poster", 980, 560, 120, 150),
    ("ribbon", 1420, 600, 120, 60),
]

# The catalogue entries of the kinds (name, price, size), for "Data/HOItemsData.xml".
CATALOGUE = [("ticket", 3, 1), ("stamp", 4, 1), ("whistle", 5, 1), ("balloon", 6, 2), ("megaphone", 12, 2),
             ("lantern", 10, 2), ("poster", 8, 2), ("ribbon", 2, 1)]


# What the eight words leave out of a full deal of cards (scenes.deal_layers): five silhouettes, a
# riddle, a broken stool and more words, below the top panel.
DEAL_LAYERS = scenes.deal_layers(
    silhouettes=[("cashbox", 1, 30, 100), ("clipboard", 2, 310, 100), ("sign", 3, 410, 100), ("map", 4, 510, 100),
                 ("flashlight", 5, 720, 100)],
    riddle=("scissors", 6, 820, 100),
    broken=("stool", (920, 100), (1220, 100), (310, 190)),
    words=[("coupon", 7, 1320, 100), ("token", 8, 30, 190), ("lanyard", 1, 490, 190), ("pencil", 2, 590, 190)])
# The scene's own puzzle tokens, the riddle's and the broken stool's (scenes.token_layers).
DEAL_LAYERS += scenes.token_layers([("scissors", 1020, 100), ("stool", 690, 190)])


# The interactive item: a turnstile that takes two tokens.
INTERACTIVE_LAYERS = scenes.interactive_layers("turnstile", (900, 300, 150, 100), [(420, 700), (1300, 420)],
                                               (1054, 322))


def layers():
    """(name, x, y, width, height, depth, tags) of every layer: the background, then each item in variants a
    and b of its slot ("i_ticket_a1", "i_ticket_b1", slots 1 to 8), then DEAL_LAYERS and INTERACTIVE_LAYERS."""
    result = [("background", 0, 0, 1680, 855, 0, ())]
    for slot, (kind, x, y, width, height) in enumerate(ITEMS, 1):
        for variant in "ab":
            result.append(("i_%s_%s%d" % (kind, variant, slot), x, y, width, height, 10, FIND))
    return result + DEAL_LAYERS + INTERACTIVE_LAYERS


def _card(items, caption):
    return element("Card", children=[
        element("Captions", children=[element("Caption", text=caption)]),
        element("Items", children=[element("Item", text=item) for item in items]),
    ])


def _additional_data():
    data = [element("Item", [("Name", name)], children=[element("Attribute", [("Name", tag)]) for tag in tags])
            for name, *_, tags in layers() if tags]
    cards = [_card([name], name.split("_")[1].capitalize())
             for name, *_, tags in layers() if tags in (FIND, scenes.RIDDLE)]
    pieces = scenes.pieces_card_items(layers())
    cards.append(_card(pieces, pieces[0].split("_")[1].capitalize()))
    return element("AdditionalData", children=[element("Items", children=data),
                                               element("Cards", children=cards)])


def write_all(out_dir, log=print):
    scenes.write_scene_file(out_dir, SCENE, layers(), _additional_data())
    log("ticket booth: \"%s\" written to %s" % (SCENE, out_dir))
