"""Vizezuzev Edavir's sample pieces a player reads by eye, written over their placeholders: the action
button's frame, which lies over the button's caption, is a rim round a clear middle, so that the caption
shows at rest as well as under the pointer; the moves counter's three pictures carry the number of moves
left (0, 1 and 2) in large digits."""


from . import font, png

# (path, width, height): the frame lies over the caption's box (134 x 56, 20 right of its middle).
BUTTON = ("Images/Minigames/ForbiddenIsland/ForbiddenButton.png", 214, 80)
BUTTON_RIM = 7
BUTTON_COLOUR = (150, 105, 30)
BUTTON_EDGE = (70, 45, 10)
# The counter's pictures, by the number each shows.
DIGITS = [("Images/Minigames/ForbiddenIsland/Forbidden%d.png" % n, 70, 86, str(n)) for n in range(3)]
DIGIT_SCALE = 14
DIGIT_INK = (255, 232, 120)
DIGIT_EDGE = (40, 25, 5)


def button_rows(width, height):
    for y in range(height):
        row = bytearray(4 * width)
        for x in range(width):
            edge = min(x, y, width - 1 - x, height - 1 - y)
            if edge < BUTTON_RIM:
                colour = BUTTON_EDGE if edge in (0, BUTTON_RIM - 1) else BUTTON_COLOUR
                row[4 * x:4 * x + 4] = bytes(colour + (255,))
        yield bytes(row)


def digit_rows(width, height, text):
    """The digit in the font's shape, centred, with a dark edge two pixels wide; clear elsewhere."""
    left = (width - font.text_width(text, DIGIT_SCALE)) // 2
    top = (height - font.HEIGHT * DIGIT_SCALE) // 2
    ink = [[False] * width for _ in range(height)]
    for gy, runs in enumerate(font.spans(text, DIGIT_SCALE)):
        for x0, x1 in runs:
            for x in range(left + x0, left + x1):
                ink[top + gy][x] = True
    for y in range(height):
        row = bytearray(4 * width)
        for x in range(width):
            if ink[y][x]:
                row[4 * x:4 * x + 4] = bytes(DIGIT_INK + (255,))
            elif any(ink[v][u] for v in range(max(0, y - 2), min(height, y + 3))
                     for u in range(max(0, x - 2), min(width, x + 3))):
                row[4 * x:4 * x + 4] = bytes(DIGIT_EDGE + (255,))
        yield bytes(row)


def write_all(out_dir, log=print):
    path, width, height = BUTTON
    png.write_into(out_dir, path, width, height, button_rows(width, height))
    for path, width, height, text in DIGITS:
        png.write_into(out_dir, path, width, height, digit_rows(width, height, text))
    log("vizezuzev edavir: the action button's frame and the counter's digits written to %s" % out_dir)
