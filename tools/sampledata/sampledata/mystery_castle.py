"""Mystery Castle's sample pictures that a rule card shows, written over their placeholders: a rule card
shows its items at half size with their name flags hidden, so each character's picture carries its
initial (A for Anna to H for Hugo) and each object's its name, large and dark on a light ground; and each
relation picture an arrow from the first item towards the second with the relation's mark: 1 (next),
2 (two rooms), a row of dots (somewhere that way) or a cross (not in the same row or column), and for
"next to" a four-way cross."""

import os

from . import font, png

ITEMS = "Images/Minigames/MysteryCastle/MysteryItems/MysteryItem%d.png"
RULES = "Images/Minigames/MysteryCastle/MysteryRules/MCRule%d.png"
# The item's label: the characters' initials, the objects' names.
ITEM_LABELS = ["A", "B", "C", "D", "E", "F", "G", "H", "LAMP", "CHEST", "VASE", "CLOCK", "BOOK", "CROWN"]
ITEM_GROUNDS = [(235, 200, 200), (200, 230, 200), (200, 210, 240), (240, 230, 180), (225, 200, 240),
                (190, 235, 235), (245, 215, 180), (215, 215, 215)]
OBJECT_GROUND = (240, 236, 220)
INK = (25, 20, 30)
# The relation of each kind (0 to 8): the arrow's direction and the mark beside it.
RELATIONS = [("right", "1"), ("right", "2"), ("right", ".."), ("right", "X"),
             ("down", "1"), ("down", "2"), ("down", ".."), ("down", "X"), ("both", "")]
RELATION_INK = (255, 240, 150)
RELATION_EDGE = (40, 30, 10)


def _size(target):
    with open(target, "rb") as f:
        header = f.read(24)
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def _paint_text(ink, text, scale, left, top):
    for gy, runs in enumerate(font.spans(text, scale)):
        for x0, x1 in runs:
            for x in range(left + x0, left + x1):
                if 0 <= top + gy < len(ink) and 0 <= x < len(ink[0]):
                    ink[top + gy][x] = True


def item_rows(item, width, height):
    label = ITEM_LABELS[item]
    ground = ITEM_GROUNDS[item] if item < 8 else OBJECT_GROUND
    scale = max(1, min((width - 12) // (len(label) * font.ADVANCE - 1), (height - 12) // font.HEIGHT))
    ink = [[False] * width for _ in range(height)]
    _paint_text(ink, label, scale, (width - font.text_width(label, scale)) // 2,
                (height - font.HEIGHT * scale) // 2)
    for y in range(height):
        row = bytearray()
        for x in range(width):
            edge = min(x, y, width - 1 - x, height - 1 - y) < 3
            colour = INK if ink[y][x] or edge else ground
            row += bytes(colour + (255,))
        yield bytes(row)


ARROW_THICK = 8
ARROW_HEAD = 16
MARK_SCALE = 6


def _arrow(ink, direction, left, top, right, bottom):
    """An arrow within the box: left to right along its lower part, top to bottom down its middle, or a
    cross of two-headed arrows through its middle ("both")."""
    def dot(x, y):
        if top <= y < bottom and left <= x < right:
            ink[y][x] = True

    def across(y, heads):
        for x in range(left, right):
            for t in range(-ARROW_THICK // 2, ARROW_THICK - ARROW_THICK // 2):
                dot(x, y + t)
        for k in range(ARROW_HEAD):
            for t in range(-(ARROW_HEAD - k), ARROW_HEAD - k + 1):
                dot(right - 1 - ARROW_HEAD + k, y + t)
                if heads == 2:
                    dot(left + ARROW_HEAD - k, y + t)

    def downwards(x, heads):
        for y in range(top, bottom):
            for t in range(-ARROW_THICK // 2, ARROW_THICK - ARROW_THICK // 2):
                dot(x + t, y)
        for k in range(ARROW_HEAD):
            for t in range(-(ARROW_HEAD - k), ARROW_HEAD - k + 1):
                dot(x + t, bottom - 1 - ARROW_HEAD + k)
                if heads == 2:
                    dot(x + t, top + ARROW_HEAD - k)

    if direction == "right":
        across(bottom - 1 - ARROW_HEAD, 1)
    elif direction == "down":
        downwards((left + right) // 2, 1)
    else:
        across((top + bottom) // 2, 2)
        downwards((left + right) // 2, 2)


def rule_rows(kind, width, height):
    """The mark at the top, the arrow under it, a dark edge round both."""
    direction, mark = RELATIONS[kind]
    ink = [[False] * width for _ in range(height)]
    arrow_top = 2
    if mark:
        scale = max(1, min(MARK_SCALE, (width - 4) // (len(mark) * font.ADVANCE - 1)))
        _paint_text(ink, mark, scale, (width - font.text_width(mark, scale)) // 2, 2)
        if direction == "down":
            arrow_top = 2 + font.HEIGHT * scale + 4
    _arrow(ink, direction, 2, arrow_top, width - 2, height - 2)
    for y in range(height):
        row = bytearray(4 * width)
        for x in range(width):
            if ink[y][x]:
                row[4 * x:4 * x + 4] = bytes(RELATION_INK + (255,))
            elif any(ink[v][u] for v in range(max(0, y - 2), min(height, y + 3))
                     for u in range(max(0, x - 2), min(width, x + 3))):
                row[4 * x:4 * x + 4] = bytes(RELATION_EDGE + (255,))
        yield bytes(row)


def write_all(out_dir, log=print):
    written = 0
    for pattern, count, rows in ((ITEMS, len(ITEM_LABELS), item_rows), (RULES, len(RELATIONS), rule_rows)):
        for n in range(count):
            target = os.path.join(out_dir, *(pattern % n).split("/"))
            if not os.path.exists(target):
                continue
            width, height = _size(target)
            png.write(target, width, height, rows(n, width, height), alpha=True, level=1)
            written += 1
    log("mystery castle: %d item and relation pictures written to %s" % (written, out_dir))
