"""The room every minigame background leaves for the minigame screen's frame.

The frame (anims/minigames/common/common.anim) draws its quest list and its money counter over the
minigame's own background: the quest board is a border round a clear middle with no back of its own, so
its texts (the white "no active quests" line at half opacity, the quest rows) stand on the background; and
what the money counter gains and spends rises from it, in white and in red, over the background above it.
As an artist leaves room for such a frame, every minigame background carries two panels at those places:
a dark one under the quest list (white at half opacity lies (255 - g) / 2 from a ground g, so at least
80 only up to a ground of 95) and, above the money counter, one of the counter board's ground
(grounds.py: between the white gains and the red costs).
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
# The quest list (242 x 224 round 1340, 937) and a few pixels round it, to the screen's bottom edge.
QUEST_ROOM = (1212, 818, 1468, 1050)
QUEST_BRIGHTNESS = 40
# Over the money counter (its board 200 x 53 round 345, 844): the column its gold (at 316) and tokens
# (at 413) rise up through, 100 above their places, with a glyph's height above that, down under the
# board (so that no edge of the panel runs under the counts).
RISE_ROOM = (232, 712, 478, 850)
RISE_TEXTS = {round(grounds.luma((255, 255, 255))), round(grounds.luma((255, 0, 0)))}
EDGE = 3
# What a board draws over its background where the panels would lie, which keeps the background's own
# ground (left, top, right, bottom in picture pixels): Power's hint of the right button, its icon and its
# small white italic line, which stands on the board's dark ground (grounds.FINE_PRINT).
KEEP = {"Images/Minigames/Power/powerpuzzleBack.png": [(358, 734, 712, 798)]}


def _panel_colours(base):
    quest = grounds.at_brightness(base, QUEST_BRIGHTNESS)
    rise = grounds.at_brightness(base, grounds.ground_brightness(RISE_TEXTS))
    return [(QUEST_ROOM, quest), (RISE_ROOM, rise)]


def with_room(path, width, height, rows, alpha, base, keep=()):
    """The rows of a background with the frame's panels painted in (in base's hue, a darker edge
    round each), but not over keep, the rectangles (left, top, right, bottom, in picture pixels) of a
    board the background draws itself, nor over what KEEP names for it; other pictures' rows as they
    are."""
    if path not in BACKGROUNDS:
        yield from rows
        return
    keep = list(keep) + KEEP.get(path, [])
    size = 4 if alpha else 3
    sx, sy = width / SCREEN[0], height / SCREEN[1]
    panels = []
    for (left, top, right, bottom), rgb in _panel_colours(base):
        fill = bytes(rgb) + (b"\xff" if alpha else b"")
        edge = bytes(grounds.at_brightness(rgb, grounds.luma(rgb) * 0.55)) + (b"\xff" if alpha else b"")
        panels.append((int(left * sx), int(top * sy), min(width, int(right * sx)), min(height, int(bottom * sy)),
                       fill, edge))
    for y, row in enumerate(rows):
        row = bytearray(row)
        kept = bytearray(row)
        for left, top, right, bottom, fill, edge in panels:
            if not top <= y < bottom:
                continue
            if y < top + EDGE or y >= bottom - EDGE:
                row[left * size:right * size] = edge * (right - left)
            else:
                row[left * size:right * size] = edge * EDGE + fill * (right - left - 2 * EDGE) + edge * EDGE
        for left, top, right, bottom in keep:
            if top <= y < bottom:
                row[left * size:right * size] = kept[left * size:right * size]
        yield bytes(row)
