"""The cross-promotion screen's data: "images/funhaven/screenData.xml" and its item pictures. The root's
first child switches the main menu's promotion button on; the second lists the items: a text label, a
picture whose click opens a web page, and a picture that closes the screen."""

from . import pictures, xmlfile
from .xmlfile import element

FOLDER = "images/funhaven/"
DATA_PATH = FOLDER + "screenData.xml"
WEB_ADDRESS = "https://example.com/more-games"

# (image, posX, posY, width, height, onclick, text); positions are item centres from the top left of
# the 1680 x 1050 design area.
ITEMS = [
    ("", 840, 200, 900, 120, "", "More games from the makers of this one"),
    ("SampleGame.png", 840, 525, 360, 270, WEB_ADDRESS, ""),
    ("SampleClose.png", 1500, 900, 160, 80, "close", ""),
]


def write_all(out_dir, log=print):
    items = []
    for image, x, y, width, height, onclick, text in ITEMS:
        if image:
            pictures.write(out_dir, FOLDER + image, width, height)
        attributes = [("posX", x), ("posY", y), ("width", width), ("height", height)]
        attributes += [(name, value) for name, value in (("image", image), ("onclick", onclick),
                                                          ("text", text)) if value]
        items.append(element("Item", attributes))
    root = element("FunHaven", children=[element("MainMenu", [("enable", True)]),
                                         element("Items", children=items)])
    xmlfile.write(out_dir, DATA_PATH, root)
    log("promotion: %d items and %s written to %s" % (len(ITEMS), DATA_PATH, out_dir))
