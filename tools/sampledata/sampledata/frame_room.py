"""The room every minigame background leaves for the minigame screen's frame.

The frame (anims/minigames/common/common.anim) draws its quest list and its money counter over the
minigame's own background: the quest board is a border round a clear middle with no back of its own, so
its texts (the white "no active quests" line at half opacity, the quest rows) stand on the background; and
what the money counter gains and spends rises from it, in white and in red, over the background above it.
As an artist leaves room for such a frame, every minigame background carries two panels at those places,
each drawn as a part of the frame, not as a panel of its own beside it: a dark back under the quest list
(white at half opacity lies (255 - g) / 2 from a ground g, so at least 80 only up to a ground of 95),
exactly the quest board's place, so that it shows only through the board's clear middle; and, above the
money counter, the frame's left panel raised to an arched top, in the left panel's own colours and edge,
with a window of the counter board's ground (grounds.py: between the white gains and the red costs) set in
it, through which the gains and costs rise.
"""

from . import grounds

# The full-screen backgrounds of the minigames, which the frame lies over (the puzzle screen's back
# serves Sudoku, Cards and Vizezuzev Edavir).
BACKGROUNDS = {
    "Images/Minigames/PuzzlesScreen/PuzzlesScreenBack.png",
    "Images/Minigames/RuneMatching/RuneBack.png",
    "Images/Minigames/HexConnect/HexConnectBack.png",
    "Images/Minigames/Lock/LockBack.png",
    "Images/Minigames/MysteryCastle/MtsteryCastleBack.png",
    "Images/Minigames/BoxStacking/BoxStackingBack.png",
    "Images/Minigames/TwoMatch/TwoMatchBack.png",
    "Images/Minigames/KeyBoard/KeyBoardBack.png",
    "Images/Minigames/SpaceSaver/SpaceSaverBack.png",
    "Images/Minigames/Virodaraz/VirodarazBack.png",
    "Images/Minigames/MagicPainting/MagicPaintingBack.png",
    "Images/Minigames/TrainTracks/TrainTracksBack.png",
    "Images/Minigames/CornerBlock/CornerBlockBack.png",
    "Images/Minigames/FourElements/Back.png",
    "Images/Minigames/Power/powerpuzzleBack.png",
    "Images/Minigames/Wire/WireBack.png",
}

# The design screen (1680 x 1050) the backgrounds cover whole, centred on the screen.
SCREEN = (1680, 1050)
# The quest list's board (its frame 242 x 224 round 1340, 937), to the screen's bottom edge: the back
# lies wholly under the frame, its rim as wide as the frame's gold border, which hides it, in the left
# panel's colours (so that a screen without the frame that shares the background, the puzzle selection,
# shows a dark window set in a panel like the raised left panel, not a flat rectangle).
QUEST_ROOM = (1219, 825, 1461, 1050)
QUEST_BRIGHTNESS = 40
QUEST_RIM = 6
# The frame's left panel (its picture 244 x 224 round 346, 937, whose top edge the money counter's board,
# 200 x 53 round 345, 844, straddles), raised over the counter: as wide as the panel, from above the
# column the counter's gold (at 316) and tokens (at 413) rise up through, 100 above their places with a
# glyph's height above that, down to the screen's bottom edge (the panel's own picture covers it from
# its top edge on; a screen without the frame that shares the background, the puzzle selection, shows a
# whole panel standing on the edge), its top corners rounded. The window the counts rise through is set
# in it a border's width inside, down to the middle of the board, which hides its lower edge.
LEFT_PANEL = "Images/Market/MarketWindowTop2.png"
LEFT_PANEL_SIZE = (244, 224)
RISE_ROOM = (224, 700, 468, 1050)
RISE_WINDOW_BOTTOM = 846
RISE_ARCH = 30
RISE_BORDER = 12
RISE_TEXTS = {round(grounds.luma((255, 255, 255))), round(grounds.luma((255, 0, 0)))}
EDGE = 3
# The left panel's own edge, as its placeholder picture draws it.
PANEL_EDGE = 2
# What a board draws over its background where the panels would lie, which keeps the background's own
# ground (left, top, right, bottom in picture pixels): Power's hint of the right button, its icon and its
# small white italic line, which stands on the board's dark ground (grounds.FINE_PRINT).
KEEP = {"Images/Minigames/Power/powerpuzzleBack.png": [(358, 734, 712, 798)]}


def left_panel_colours():
    """The fill and the edge of the frame's left panel, as its placeholder picture draws them."""
    from . import images  # images writes the backgrounds through this module
    width, height = LEFT_PANEL_SIZE
    rows = list(images.picture_rows(LEFT_PANEL, width, height, 1, False))
    middle = rows[height // 2]
    return tuple(middle[PANEL_EDGE * 3 + 3:PANEL_EDGE * 3 + 6]), tuple(middle[0:3])


def in_arch(x, y, left, top, right, bottom, radius):
    """Whether the pixel (x, y) lies in the rectangle whose top corners are rounded by radius."""
    px, py = x + 0.5, y + 0.5
    if not (left <= px < right and top <= py < bottom):
        return False
    if py >= top + radius:
        return True
    cx = min(max(px, left + radius), right - radius)
    return (px - cx) ** 2 + (py - (top + radius)) ** 2 <= radius * radius


def _quest_pixel(base):
    quest = grounds.at_brightness(base, QUEST_BRIGHTNESS)
    fill, panel_edge = left_panel_colours()
    left, top, right, bottom = QUEST_ROOM

    def pixel(x, y):
        if not (left <= x < right and top <= y < bottom):
            return None
        inset = min(x - left, right - 1 - x, y - top)
        return panel_edge if inset < PANEL_EDGE else fill if inset < QUEST_RIM else quest
    return pixel


def _rise_pixel():
    fill, panel_edge = left_panel_colours()
    window = grounds.at_brightness(fill, grounds.ground_brightness(RISE_TEXTS))
    window_edge = grounds.at_brightness(window, grounds.luma(window) * 0.55)
    left, top, right, bottom = RISE_ROOM
    inner = (left + RISE_BORDER, top + RISE_BORDER, right - RISE_BORDER, RISE_WINDOW_BOTTOM)
    inner_radius = RISE_ARCH - RISE_BORDER

    def pixel(x, y):
        if not in_arch(x, y, left, top, right, bottom, RISE_ARCH):
            return None
        if not in_arch(x, y, *inner, inner_radius):
            near_rim = not in_arch(x, y, left + PANEL_EDGE, top + PANEL_EDGE, right - PANEL_EDGE, bottom + PANEL_EDGE,
                                   RISE_ARCH - PANEL_EDGE)
            return panel_edge if near_rim else fill
        inside = in_arch(x, y, inner[0] + EDGE, inner[1] + EDGE, inner[2] - EDGE, inner[3] - EDGE, inner_radius - EDGE)
        return window if inside else window_edge
    return pixel


def with_room(path, width, height, rows, alpha, base, keep=()):
    """The rows of a background with the frame's rooms painted in (the quest list's back in base's hue, the
    raised left panel in the panel's colours), but not over keep, the rectangles (left, top, right,
    bottom, in picture pixels) of a board the background draws itself, nor over what KEEP names for it;
    other pictures' rows as they are."""
    if path not in BACKGROUNDS:
        yield from rows
        return
    keep = list(keep) + KEEP.get(path, [])
    size = 4 if alpha else 3
    sx, sy = width / SCREEN[0], height / SCREEN[1]
    rooms = [(QUEST_ROOM, _quest_pixel(base)), (RISE_ROOM, _rise_pixel())]
    opaque = b"\xff" if alpha else b""
    for y, row in enumerate(rows):
        row = bytearray(row)
        kept = bytearray(row)
        for (left, top, right, bottom), pixel in rooms:
            x0, x1 = int(left * sx), min(width, int(right * sx))
            if not int(top * sy) <= y < min(height, int(bottom * sy)):
                continue
            for x in range(x0, x1):
                rgb = pixel(x / sx, y / sy)
                if rgb is not None:
                    row[x * size:(x + 1) * size] = bytes(rgb) + opaque
        for left, top, right, bottom in keep:
            if top <= y < bottom:
                row[left * size:right * size] = kept[left * size:right * size]
        yield bytes(row)
