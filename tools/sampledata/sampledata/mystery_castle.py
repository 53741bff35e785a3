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


def _arrow(ink, direction, width, height, thick):
    """An arrow across the picture's middle: left to right, top to bottom, or both ways on both axes."""
    cx, cy = width // 2, height // 2
    head = max(thick * 2, min(width, height) // 4)

    def dot(x, y):
        if 0 <= y < height and 0 <= x < width:
            ink[y][x] = True

    if direction in ("right", "both"):
        for x in range(2, width - 2):
            for t in range(-thick // 2, thick - thick // 2):
                dot(x, cy + t)
        for k in range(head):
            for t in range(-(head - k), head - k + 1):
                dot(width - 3 - head + k, cy + t)
    if direction in ("down", "both"):
        for y in range(2, height - 2):
            for t in range(-thick // 2, thick - thick // 2):
                dot(cx + t, y)
        for k in range(head):
            for t in range(-(head - k), head - k + 1):
                dot(cx + t, height - 3 - head + k)
    if direction == "both":
        for k in range(head):
            for t in range(-(head - k), head - k + 1):
                dot(2 + head - k, cy + t)
                dot(cx + t, 2 + head - k)


def rule_rows(kind, width, height):
    direction, mark = RELATIONS[kind]
    ink = [[False] * width for _ in range(height)]
    thick = max(4, min(width, height) // 8)
    _arrow(ink, direction, width, height, thick)
    if mark:
        if direction == "right":
            scale = max(1, (height // 2 - 6) // font.HEIGHT)
            _paint_text(ink, mark, scale, (width - font.text_width(mark, scale)) // 2 - 6, 3)
        else:
            scale = max(1, (width // 2 - 2) // (len(mark) * font.ADVANCE - 1))
            _paint_text(ink, mark, scale, width - font.text_width(mark, scale) - 1, 4)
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
