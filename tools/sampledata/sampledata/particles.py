"""The particle effects: the list "effects/particles.xml" and one effect file in the engine's effect
format (XML, root "effect", emitters of particle layers; see platform/magic/README.md) with its particle
picture, and the window icon "effects/Icon.png" (64 x 64) that the device sets at start-up."""

from . import pictures, xmlfile
from .xmlfile import element

LIST_PATH = "effects/particles.xml"
EFFECT_PATH = "effects/Sparkle.ptc"
EMITTER = "Sparkle"
IMAGE = "sparkle.png"  # relative to the effect file's folder
ICON_PATH = "effects/Icon.png"


def _curve(tag, keys):
    return element(tag, children=[element("key", [("t", t), ("value", value)]) for t, value in keys])


def effect():
    layer = element("particles", [("image", IMAGE), ("intense", 1), ("rate", 30), ("burst", 10), ("max", 200)],
                    children=[
                        element("life", [("min", 600), ("max", 1200)]),
                        element("speed", [("min", 40), ("max", 120)]),
                        element("direction", [("angle", 270), ("spread", 60)]),
                        element("gravity", [("x", 0), ("y", 60)]),
                        _curve("size", [(0, 6), (1, 14)]),
                        _curve("color", [(0, "FFF4C0"), (1, "FFC040")]),
                        _curve("alpha", [(0, 0), (0.2, 1), (1, 0)]),
                    ])
    emitter = element("emitter", [("name", EMITTER), ("duration", 1000), ("loop", 1)],
                      children=[element("area", [("width", 40), ("height", 40)]), layer])
    return element("effect", children=[emitter])


def write_all(out_dir, log=print):
    xmlfile.write(out_dir, EFFECT_PATH, effect())
    pictures.write(out_dir, "effects/" + IMAGE, 16, 16, cut_out=True)
    pictures.write(out_dir, ICON_PATH, 64, 64, cut_out=True)
    xmlfile.write(out_dir, LIST_PATH, element("Particles", children=[element("Effect", [("filename", EFFECT_PATH)])]))
    log("particles: %s with the effect \"%s\" written to %s" % (LIST_PATH, EMITTER, out_dir))
