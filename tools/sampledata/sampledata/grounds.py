"""The grounds of the scene tables' texts: the brightness a picture must have for the texts written on it
to stand out.

Every label of the scene tables (anims/**/*.anim) has a colour and lies somewhere in its class; the
pictures that a class (with the classes it nests, at their places) draws under a label's box are its
ground; a label under the same text at its place is that text's shadow, not a text of its own. A
picture's brightness is the one farthest from the brightness of every text written on it: dark
under light texts, light under dark ones, between the two under both. The placeholder writers take a
picture's colours through ground_colours(), which keeps their hue at that brightness.
"""

import functools
import glob
import os
import re
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ANIMS = os.path.join(REPO, "anims")

# The brightness range of grounds (out of 255, with the eye's weights): the darkest and the lightest a
# placeholder gets, which still show its shape and border.
DARKEST, LIGHTEST = 28, 226
# The box taken for a label that the tables give none: about a short word around its place.
UNBOXED = (40, 20)
# How far a text's brightness lies from its ground's at least; and how far a picture's inner shape lies
# from its fill on a chosen ground.
STANDS_OUT = 80
SHAPE_STEP = 14
# A text this much brighter or darker than its ground reads as well as it can.
FAR_ENOUGH = 2 * STANDS_OUT
# Pictures that the scenes draw tinted or invisible (hit boxes, veils): never a ground of their own.
NOT_GROUNDS = {"images/black_hole.png"}
# Labels that another picture of their class covers whole, so that the picture under both is not their
# ground: (picture, the label's text key). Power's legend names its start item in blue on the item's
# back, over the board's background.
HIDDEN_FROM = {("Images/Minigames/Power/powerpuzzleBack.png", "Minigames.power")}


def _linear(value):
    v = value / 255.0
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def _encoded(light):
    v = 12.92 * light if light <= 0.0031308 else 1.055 * light ** (1 / 2.4) - 0.055
    return 255.0 * min(1.0, max(0.0, v))


def luma(rgb):
    """A colour's brightness, 0 to 255: the light it gives with the eye's weights of red, green and blue
    (added as light, not as the stored values), told as the grey that gives as much. A grey's brightness
    is its value; pure red is as bright as a mid grey, not a dark one, so that a red text on a mid ground
    reads by its hue only, and stands out from a dark ground."""
    return _encoded(0.2126 * _linear(rgb[0]) + 0.7152 * _linear(rgb[1]) + 0.0722 * _linear(rgb[2]))


def _brightness_of(*colours):
    return frozenset(round(luma(colour)) for colour in colours)


# The colours of the texts the bands below are written for.
WHITE, RED, YELLOW, GOLD = (255, 255, 255), (255, 0, 0), (251, 217, 5), (253, 187, 29)


# Pictures that texts far apart in brightness share, each kind in rows of the picture of its own, where
# no one ground stands out from them all: the pop-up picture carries the red hints of the park's panels
# (not enough gold, a spot that takes no decoration of the group, no puzzle tokens) centred in its middle,
# the yellow and gold captions of the other pop-ups (a locked decoration's or crest's caption and the
# sprint tool tip's title at the top, "Click to view the quest" at the bottom) above and below that, and
# white texts anywhere; the upgrade panel's back carries the price of a new look near its top, in white, or
# in red while the player cannot pay it, in a band of its own above the yellow captions of its middle and
# its foot (the train's wait, the player dialog's buttons), and the castle panel's prices, which the code
# writes under each look it places in a row on the back (CASTLE_PRICES), in a band of their own low in it,
# above the player dialog's buttons. (path: the bands, each its top and bottom as shares of the picture's
# height and the brightness of the texts written within it; the brightness of those written outside them)
BANDS = {"Images/ui/PopUpWindow.png": (((0.3, 0.72, _brightness_of(RED, WHITE)),), _brightness_of(GOLD, YELLOW, WHITE)),
         "Images/UpgradeScreen/UpgradeWindowBack.png": (((0.12, 0.32, _brightness_of(RED, WHITE)),
                                                         (0.75, 0.87, _brightness_of(RED, WHITE))),
                                                        _brightness_of(YELLOW, WHITE))}
# The castle panel's prices: white, or red while the player cannot pay them (as the code colours them),
# on the upgrade panel's back, where no table shows them.
CASTLE_PRICES = ("Images/UpgradeScreen/UpgradeWindowBack.png", _brightness_of(RED, WHITE))
# Frames (a border round a clear middle, park.FRAMES) with texts written across their foot: the border
# takes those texts' ground below the texts' top, and keeps its colour above. The castle panel's prices
# (their box from 0.9 of the frame's height down) stand under each look across the foot of the look's
# frame, the upgrade button's picture. (path: the share of the frame's height the ground starts at, the
# brightness of the texts written there)
FRAME_FEET = {"Images/UpgradeScreen/UpgradeWindow.png": (0.9, CASTLE_PRICES[1])}
# Pictures under small print (the minigame screen's instruction line and Power's hints, thin letters a
# dozen pixels high in the smallest window; the help's pages in white over the help's frame; the
# decoration panel's group names, which the panel dims to half for a group the spot does not take, so that
# they look disabled and still read): STANDS_OUT is not enough for their letters' thin strokes, mostly soft
# edges, so they take the ground farthest from their texts, the darkest under light texts, the lightest
# under dark ones.
FINE_PRINT = {"Images/Minigames/MiniGameScreen/MinigameUiCenterPanel.png",
              "Images/Minigames/Power/powerpuzzleBack.png",
              "Images/Tutorial/HelpFrameGrey.png",
              "Images/UpgradeScreen/DecorationUITop.png"}
# Texts the code writes over pictures that no table puts a label on: over a hidden-object scene, wherever
# an item was found, its kudos rise in white and a found card item's caption in orange (from an item near
# the scene's top edge, the caption rises onto the scene's top panel, in orange too); the scene-complete
# caption stands over the middle of the scene in light blue; on the money counter's board its counts stand
# in white, and what is gained rises from them in white, what is spent in red; the help's pages, which
# the help lays over its frame, write in white on the frame; the Four Elements cards' names
# (a made element's name, below its shrunk card, stands on a light band of the board: minigames.py); the
# credits roll in white over the wallpapers (the desktop files, ".jpg"), whichever of them shows.
FOUR_ELEMENTS_NAME = (72, 31, 12)
FLOATING_TEXTS = [((255, 255, 255), re.compile(r"Scenes/[^/]+/background\.png")),
                  ((255, 128, 0), re.compile(r"Scenes/[^/]+/background\.png")),
                  ((70, 210, 247), re.compile(r"Scenes/[^/]+/background\.png")),
                  ((255, 128, 0), re.compile(r"Images/ISpyScreen/TopPanelUI\.png")),
                  # Key Board's refusal rises in orange over the board (and the signs, below)
                  ((253, 187, 29), re.compile(r"Images/Minigames/KeyBoard/KeyBoardBack\.png")),
                  ((255, 255, 255), re.compile(r"Images/ISpyScreen/MoneyCounterBoard\.png")),
                  ((255, 255, 255), re.compile(r"Images/Wallpapers/[^/]+\.jpg")),
                  ((255, 0, 0), re.compile(r"Images/ISpyScreen/MoneyCounterBoard\.png")),
                  # the minigame frame's left panel lays a board of its own under the counter, which the
                  # counts rise from too
                  ((255, 255, 255), re.compile(r"Images/Market/MoneyCounterBoard\.png")),
                  ((255, 0, 0), re.compile(r"Images/Market/MoneyCounterBoard\.png")),
                  ((255, 255, 255), re.compile(r"Images/Tutorial/HelpFrameGrey\.png")),
                  # Four Elements: the four base elements carry their names in white over their pictures,
                  # every element made from them its name in dark brown over its own
                  ((255, 255, 255), re.compile(r"Images/Minigames/FourElements/(Fire|Water|Earth|Air)\.png")),
                  (FOUR_ELEMENTS_NAME, re.compile(r"Images/Minigames/FourElements/(?!(Back|Fire|Water|Earth|Air|newlabel)\.png)"
                                            r"[A-Za-z]+\.png"))]
# Light texts that may cross part of a picture the game scatters, which keeps its own colours (by them the
# player tells the pictures apart) but no lighter than the given distance below the text: the
# scene-complete caption over the objects a won clutter scene leaves, which the game places at random (the
# other scenes keep their pictures off the caption's place), READS_ON; Key Board's refusal over the
# clicked sign with its frame, its neighbours, their shadows and the path drawn to it, which its thin
# letters must stand out from as a caption does, their edges too; Power's warning over the wires at the
# pressed item.
READS_ON = 50
CROSSING_TEXTS = [((70, 210, 247), re.compile(r"Scenes/Clutter/(?!background\.png).+\.png"), READS_ON),
                  ((253, 187, 29), re.compile(r"Images/Minigames/KeyBoard/(keyshadow|selframe(Gray|Green|Red)"
                                              r"|PathKnot\d?|greendot|reddot|goldenkey(Right|Left|shadow)|keyshine\d"
                                              r"|KeyBoardSigns/KBS\d+)\.png"),
                   STANDS_OUT + 50),
                  # Power's warning rises in the same orange where an item is pressed while the power
                  # runs, across the wires that lead to it and their sparks
                  ((253, 187, 29), re.compile(r"Images/Minigames/Power/(PowerWire(Red|Green)|powerelectr)\.png"),
                   STANDS_OUT + 10)]


def _numbers(text):
    return [float(v) for v in text.split(",")]


def _read_classes(folder):
    sys.path.insert(0, os.path.join(ANIMS, "generator"))
    try:
        import generate_anims
    finally:
        sys.path.pop(0)
    tables = sorted(p for p in glob.glob(os.path.join(folder, "**", "*.anim"), recursive=True)
                    if os.path.basename(p) != "bases.anim")
    families = [(os.path.relpath(os.path.dirname(p), folder).replace(os.sep, "/") or "tables", [p])
                for p in tables]
    rows, _ = generate_anims.read_tables(families)
    classes = {}
    for cls in rows:
        classes.setdefault(cls.name, cls)
    return rows, classes


def _flatten(cls, classes, x0, y0, sx, sy, depth, out, nesting=()):
    """The sprites and labels a class draws, with the classes it nests, at their places in the class:
    (kind, image or colour, x, y, width, height, depth, order, added (a sprite) or text (a label))."""
    for child in cls.children:
        options = child.options
        x, y = _numbers(options.get("pos", "0,0"))
        x, y = x0 + x * sx, y0 + y * sy
        d = depth + int(options.get("depth", "0"))
        if child.kind == "sprite":
            w, h = _numbers(options.get("size", options.get("scale", "1,1")))
            added = options.get("blend", "0") == "1"
            rgb = [int(v) for v in options.get("colour", "255,255,255,255").split(",")[:3]]
            # a grey tint dims the picture evenly (a disabled button's copy of its fill); other tints
            # recolour it (a glow, a shadow) and leave it no ground of that brightness
            tint = luma(rgb) / 255.0 if len(set(rgb)) == 1 and rgb[0] >= 64 else 1.0
            out.append(("sprite", options["image"], x, y, abs(w * sx), abs(h * sy), d, len(out), added, tint))
        elif child.kind == "label":
            w, h = _numbers(options["box"]) if "box" in options else UNBOXED
            colour = [int(v) for v in options.get("colour", "255,255,255,255").split(",")]
            text = options.get("key", options.get("text"))
            out.append(("label", colour, x, y, abs(w * sx), abs(h * sy), d, len(out), text))
        elif child.kind in classes and child.kind not in nesting:
            cx, cy = _numbers(options.get("scale", options.get("size", "1,1")))
            _flatten(classes[child.kind], classes, x, y, sx * cx, sy * cy, d, out, nesting + (child.kind,))
    return out


def _covers(upper, lower):
    """Whether the label upper writes the text of lower at its place, over it (lower is its shadow)."""
    return (upper[8] == lower[8] and abs(upper[2] - lower[2]) < 2 and abs(upper[3] - lower[3]) < 2
            and (upper[6], upper[7]) > (lower[6], lower[7]))


@functools.lru_cache(maxsize=None)
def darkest_tints(folder=ANIMS):
    """Every picture path that a class draws tinted darker under a text (a disabled button's grey copy of
    its fill): the darkest tint's share of the picture's brightness."""
    rows, classes = _read_classes(folder)
    found = {}
    for cls in rows:
        items = _flatten(cls, classes, 0.0, 0.0, 1.0, 1.0, 0, [])
        for label in (i for i in items if i[0] == "label"):
            _, colour, x, y, w, h, depth, order, text = label
            for sprite in items:
                if (sprite[0] != "sprite" or sprite[1] in NOT_GROUNDS or sprite[9] >= 0.99
                        or (sprite[6], sprite[7]) > (depth, order)):
                    continue
                if abs(sprite[2] - x) * 2 < sprite[4] + w and abs(sprite[3] - y) * 2 < sprite[5] + h:
                    found[sprite[1]] = min(found.get(sprite[1], 1.0), sprite[9])
    return found


@functools.lru_cache(maxsize=None)
def text_brightness(folder=ANIMS):
    """Every picture path that a text of the tables below folder is written on: the brightness of those
    texts, and the most times the picture adds up under one text (a button's fill and its hover light, the
    same picture added over it, twice)."""
    rows, classes = _read_classes(folder)
    found = {}
    for cls in rows:
        items = _flatten(cls, classes, 0.0, 0.0, 1.0, 1.0, 0, [])
        labels = [i for i in items if i[0] == "label"]
        for label in labels:
            _, colour, x, y, w, h, depth, order, text = label
            if any(_covers(other, label) for other in labels):
                continue
            drawn, added = set(), {}
            for sprite in items:
                if sprite[0] != "sprite" or sprite[1] in NOT_GROUNDS or (sprite[6], sprite[7]) > (depth, order) \
                        or (sprite[1], text) in HIDDEN_FROM:
                    continue
                if abs(sprite[2] - x) * 2 < sprite[4] + w and abs(sprite[3] - y) * 2 < sprite[5] + h:
                    if sprite[8]:
                        added[sprite[1]] = added.get(sprite[1], 0) + 1
                    else:
                        drawn.add(sprite[1])
            for path in drawn | set(added):
                layers = (path in drawn) + added.get(path, 0)
                texts, most = found.get(path, (frozenset(), 1))
                found[path] = (texts | {round(luma(colour))}, max(most, layers))
    return found


def ground_brightness(texts):
    """The ground brightness farthest from every one of the texts' brightnesses, up to FAR_ENOUGH; of the
    grounds that far, the one nearest the middle (the picture keeps more of its colour). Where no ground
    stands STANDS_OUT from them all (a red hint and white and yellow captions on one pop-up), the ground
    serves as many of the texts as it can, farthest from those."""
    candidates = [DARKEST, LIGHTEST] + [(a + b) / 2.0 for a in texts for b in texts if a < b]
    candidates += [t + d for t in texts for d in (-FAR_ENOUGH, FAR_ENOUGH, -STANDS_OUT, STANDS_OUT)]
    candidates = [c for c in candidates if DARKEST <= c <= LIGHTEST]

    def score(c):
        served = [t for t in texts if abs(c - t) >= STANDS_OUT] or list(texts)
        return (len(served), min(FAR_ENOUGH, min(abs(c - t) for t in served)), -abs(c - 128), -c)
    return max(candidates, key=score)


def at_brightness(rgb, target):
    """The colour at that brightness, its hue kept: darkened in proportion, or lightened towards white."""
    now = luma(rgb)
    if now >= target:
        def towards(k):
            return tuple(c * k for c in rgb)
    else:
        def towards(k):
            return tuple(c + (255 - c) * k for c in rgb)
    # the brightness grows with the share either way, so the share that gives the target is found by halving
    low, high = 0.0, 1.0
    for _ in range(40):
        middle = (low + high) / 2.0
        if luma(towards(middle)) < target:
            low = middle
        else:
            high = middle
    return tuple(int(round(c)) for c in towards((low + high) / 2.0))


def _shape_away(fill, shape, texts):
    """The inner shape of a picture kept in its own colours: it lies in the middle, where the texts are
    written, so under texts all lighter than the fill a lighter shape (nearer them than FAR_ENOUGH) turns
    as much darker than the fill instead."""
    ground, inner = luma(fill), luma(shape)
    if not texts or not all(t > ground for t in texts) or inner <= ground or min(texts) - inner >= FAR_ENOUGH:
        return shape
    return at_brightness(fill, max(DARKEST, ground - (inner - ground)))


def band_colours(path, fill, shape):
    """For a picture of BANDS: each band's top and bottom shares with the fill and shape within it, and the
    fill and shape outside them, as ground_colours() chooses them for the texts of each; None for another
    picture. A text the tables (or the code, CASTLE_PRICES) write on the picture that the entry does not
    name is refused."""
    if path not in BANDS:
        return None
    bands, without = BANDS[path]
    texts, layers = text_brightness().get(path, (frozenset(), 1))
    if path == CASTLE_PRICES[0]:
        texts = texts | CASTLE_PRICES[1]
    named = frozenset().union(without, *(within for _, _, within in bands))
    if not texts <= named:
        raise SystemExit("grounds: texts of brightness %s on %s lie in no band" % (sorted(texts - named), path))
    return ([(top, bottom, ground_colours(None, fill, shape, within, layers)) for top, bottom, within in bands],
            ground_colours(None, fill, shape, without, layers))


def crossing_limit(path):
    """The brightness that no colour of the picture may pass, for the texts that may cross it
    (CROSSING_TEXTS); None where none may."""
    return min((luma(colour) - below for colour, where, below in CROSSING_TEXTS if where.fullmatch(path)),
               default=None)


def ground_colours(path, fill, shape, texts=None, layers=1):
    """The fill and the inner shape to draw the picture in: as given where every text written on the
    picture already stands out by STANDS_OUT from both (drawn once and up to layers times over, added up),
    else both near the texts' ground brightness (the shape a little towards the middle, so that it still
    shows); either no lighter than its distance (CROSSING_TEXTS) below a text that may cross the picture."""
    if texts is None:
        texts, layers = text_brightness().get(path, (frozenset(), 1))
        texts = texts | {round(luma(colour)) for colour, where in FLOATING_TEXTS if where.fullmatch(path)}
        lightest = crossing_limit(path)
        if lightest is not None:
            return tuple(at_brightness(c, lightest) if luma(c) > lightest else c
                         for c in ground_colours(path, fill, shape, texts, layers))
    tint = darkest_tints().get(path, 1.0) if path is not None else 1.0
    if path in FINE_PRINT and texts and (min(texts) > 128 or max(texts) < 128):
        if min(texts) > 128:
            return at_brightness(fill, DARKEST / layers), at_brightness(fill, (DARKEST + SHAPE_STEP) / layers)
        return at_brightness(fill, LIGHTEST), at_brightness(fill, LIGHTEST - SHAPE_STEP)
    if not texts or all(abs(luma(c) * n * k - t) >= STANDS_OUT for c in (fill, shape) for t in texts
                        for n in range(1, layers + 1) for k in {1.0, tint}):
        return fill, _shape_away(fill, shape, texts)
    target = ground_brightness(texts)
    if tint < 1.0 and all(t < target for t in texts):
        # drawn tinted too, the picture stays light enough for its dark texts at the darkest tint
        target = max(target, min(LIGHTEST, (max(texts) + STANDS_OUT + SHAPE_STEP) / tint + SHAPE_STEP))
    if target < 128:
        # a dark ground stays dark however often it is added up; a light one only gets lighter
        return at_brightness(fill, target / layers), at_brightness(fill, (target + SHAPE_STEP) / layers)
    return at_brightness(fill, target), at_brightness(fill, target - SHAPE_STEP)


def frame_foot_colour(path, colour):
    """For a frame of FRAME_FEET: the share of its height its foot starts at and the colour the border takes
    there, the frame's own hue at the ground of the texts written across it; None for another frame."""
    if path not in FRAME_FEET:
        return None
    start, texts = FRAME_FEET[path]
    return start, ground_colours(None, colour, colour, texts)[0]
