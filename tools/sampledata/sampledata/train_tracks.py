"""Train Tracks' track pieces drawn with their rails, written over their placeholders, so that the board
can be played by eye: a straight, a curve, two curves and a crossing, each a bed of gravel with sleepers
and two steel rails on a grass ground, as the game's pieces lead the train before any turn (the game turns
the picture with the piece). The glows that light a piece's track ahead of the train follow the same
lines: a warm light along a straight or a curve, clear elsewhere. A stone lying on a piece is a ring of
its colour round the piece's middle, with a small glint on it, and is clear inside and outside the ring,
so that the rails under it still show where the piece's track leads (its shadow, which the game tints in
the stone's colour, is a faint dark ring under it)."""

import math

from . import png

FOLDER = "Images/Minigames/TrainTracks/TrainTracksPipes/"
SIZE = 96
HALF = SIZE / 2.0
GRASS = (92, 120, 70)
GRASS_EDGE = (62, 82, 48)
GRAVEL = (124, 114, 100)
SLEEPER = (104, 70, 38)
RAIL = (212, 216, 226)
GLOW = (255, 232, 120)

BED = 19  # half the gravel bed's width
SLEEPER_HALF = 16  # half a sleeper's length
SLEEPER_PITCH, SLEEPER_WIDTH = 12, 5
GAUGE = 10  # each rail's distance from the track's middle line
RAIL_HALF = 2


def _straight(vertical):
    """A straight track through the middle: (distance from its line, distance along it) of a pixel."""
    def track(x, y):
        return (abs(x - HALF), y) if vertical else (abs(y - HALF), x)
    return track


def _curve(cx, cy):
    """A quarter circle between two sides' middles, round the corner (cx, cy)."""
    def track(x, y):
        r = math.hypot(x - cx, y - cy)
        return abs(r - HALF), math.atan2(abs(y - cy), abs(x - cx)) * HALF
    return track


# The pieces' tracks before any turn, as the game reads them (the sides each joins).
PIECES = {
    "TrainPipe0.png": [_straight(True)],  # up and down
    "TrainPipe1.png": [_curve(SIZE, SIZE)],  # down and right
    "TrainPipe2.png": [_curve(0, 0), _curve(SIZE, SIZE)],  # left and up; down and right
    "TrainPipe3.png": [_straight(True), _straight(False)],  # a crossing: up and down, left and right
}


def piece_rows(tracks):
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            x, y = px + 0.5, py + 0.5
            colour = GRASS_EDGE if min(px, py, SIZE - 1 - px, SIZE - 1 - py) < 2 else GRASS
            along = [track(x, y) for track in tracks]
            if any(d < BED for d, _ in along):
                colour = GRAVEL
            if any(d < SLEEPER_HALF and s % SLEEPER_PITCH < SLEEPER_WIDTH for d, s in along):
                colour = SLEEPER
            if any(abs(d - GAUGE) < RAIL_HALF for d, _ in along):
                colour = RAIL
            row += bytes(colour) + b"\xff"
        yield bytes(row)


# The glows: (file, width, height, the track's distance from its line at a pixel). The curve's glow lies
# round its picture's top right corner; the game turns and places it over a curve's track.
GLOWS = [
    ("TrainPipe_glow0.png", 68, 68, lambda x, y: abs(math.hypot(x - 68, y) - HALF)),
    ("TrainPipe_glow1.png", 48, 96, lambda x, y: abs(x - 24)),
]


def glow_rows(width, height, distance):
    for py in range(height):
        row = bytearray()
        for px in range(width):
            d = distance(px + 0.5, py + 0.5)
            alpha = int(210 * max(0.0, 1.0 - d / (BED + 3)))
            row += bytes(GLOW) + bytes((alpha,))
        yield bytes(row)


# The stones: gold (kind 0) and four gems, each a ring of its colour, 90 x 90 over a 96 x 96 piece; the
# ring lies between the track's middle and the piece's sides, clear of the rails at both.
STONES = [(255, 206, 40), (236, 150, 40), (225, 60, 60), (60, 200, 235), (70, 215, 80)]
STONE_SIZE = 90
RING = (22.0, 32.0)  # inner and outer radius


def stone_rows(rgb, shadow, size=STONE_SIZE):
    """The ring in a picture of the given size, drawn over 90 x 90 on the piece."""
    centre = size / 2.0
    inner, outer = (r * size / STONE_SIZE for r in RING)
    edge = tuple(max(0, int(c * 0.45)) for c in rgb)
    for py in range(size):
        row = bytearray()
        for px in range(size):
            d = math.hypot(px + 0.5 - centre, py + 0.5 - centre)
            if not inner <= d < outer:
                row += bytes(4)
            elif shadow:
                row += bytes((255, 255, 255, 70))  # tinted by the game: a faint ring of the stone's colour
            elif d < inner + 2 or d >= outer - 2:
                row += bytes(edge) + b"\xff"
            else:
                row += bytes(rgb) + b"\xff"
        yield bytes(row)


def glint_rows(size):
    """A small white spark in the middle of a clear picture."""
    centre = size / 2.0
    for py in range(size):
        row = bytearray()
        for px in range(size):
            d = math.hypot(px + 0.5 - centre, py + 0.5 - centre)
            row += bytes((255, 255, 255, int(230 * max(0.0, 1.0 - d / (size * 0.12)))))
        yield bytes(row)


def write_all(out_dir, log=print):
    for name, tracks in PIECES.items():
        png.write_into(out_dir, FOLDER + name, SIZE, SIZE, piece_rows(tracks))
    for name, width, height, distance in GLOWS:
        png.write_into(out_dir, FOLDER + name, width, height, glow_rows(width, height, distance))
    for kind, rgb in enumerate(STONES):
        png.write_into(out_dir, FOLDER + "TrainStone%d.png" % kind, STONE_SIZE, STONE_SIZE, stone_rows(rgb, False))
        png.write_into(out_dir, FOLDER + "TrainStoneShadow%d.png" % kind, 128, 128, stone_rows(rgb, True, 128))
        png.write_into(out_dir, FOLDER + "Stone%dBlite.png" % kind, 128, 128, glint_rows(128))
    log("train tracks: %d track pieces, %d glows and %d stones written to %s"
        % (len(PIECES), len(GLOWS), len(STONES), out_dir))
