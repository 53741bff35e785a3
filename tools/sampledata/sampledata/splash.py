"""The splash sequence of the game program: "images/splashes/splashdata.xml" and its full-screen
pictures, one entry per picture: filename (inside the folder), timeToShow (whole seconds), skip (a click
ends the picture early) and showText (the two splash texts over the picture)."""

from . import pictures, xmlfile
from .xmlfile import element

FOLDER = "images/splashes/"
LIST_PATH = FOLDER + "splashdata.xml"
WIDTH, HEIGHT = 1680, 1050

# One picture of each kind: skippable, not skippable (a click does nothing), with the two texts.
SPLASHES = [
    ("SampleLogo.png", 2, True, False),
    ("SampleNotice.png", 2, False, False),
    ("SampleTitle.png", 3, True, True),
]


def write_all(out_dir, log=print):
    entries = []
    for filename, seconds, skip, show_text in SPLASHES:
        pictures.write(out_dir, FOLDER + filename, WIDTH, HEIGHT)
        entries.append(element("Splash", [("filename", filename), ("timeToShow", seconds), ("skip", skip),
                                          ("showText", show_text)]))
    xmlfile.write(out_dir, LIST_PATH, element("Splashes", children=entries))
    log("splash: %d pictures and %s written to %s" % (len(SPLASHES), LIST_PATH, out_dir))
