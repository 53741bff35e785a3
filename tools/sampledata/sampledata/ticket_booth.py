"""The hidden-object scene "TicketBooth" ("Scenes/TicketBooth/TicketBooth_1.xml") with its layer pictures: the
park's last scene to open, and the one that opens seek and sprint (the main menu's Sprint waits for every
scene). Eight things a ticket booth keeps about it, each in both variants of its placement slot at one
place (a visit shows one of the two), and one card per item.

Layer pictures carry the 4-pixel border of hidden-object pictures (see scenes.py).
"""

from . import scenes
from .xmlfile import element

SCENE = scenes.TICKET_BOOTH

FIND = ("ClickableObject", "GameObject")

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


def layers():
    """(name, x, y, width, height, depth) of every layer: the background, then each item in variants a and b of
    its slot ("i_ticket_a1", "i_ticket_b1", slots 1 to 8)."""
    result = [("background", 0, 0, 1680, 855, 0)]
    for slot, (kind, x, y, width, height) in enumerate(ITEMS, 1):
        for variant in "ab":
            result.append(("i_%s_%s%d" % (kind, variant, slot), x, y, width, height, 10))
    return result


def _card(name):
    return element("Card", children=[
        element("Captions", children=[element("Caption", text=name.split("_")[1].capitalize())]),
        element("Items", children=[element("Item", text=name)]),
    ])


def _additional_data():
    found = [name for name, *_ in layers() if name.startswith("i_")]
    data = [element("Item", [("Name", name)], children=[element("Attribute", [("Name", tag)]) for tag in FIND])
            for name in found]
    return element("AdditionalData", children=[element("Items", children=data),
                                               element("Cards", children=[_card(name) for name in found])])


def write_all(out_dir, log=print):
    scenes.write_scene_file(out_dir, SCENE, layers(), _additional_data())
    log("ticket booth: \"%s\" written to %s" % (SCENE, out_dir))
