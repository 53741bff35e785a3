"""The pictures of the dialogues' speakers and of the speech bubbles, written over their placeholders.

A dialogue hangs its bubble on the speaking figure, and the pictures of the figure that lie above the
bubble's anchor are drawn over it: so every figure is a bust and every emotion portrait a face, each on a
clear ground, drawn beside the whole of every bubble drawn under it (the bust in the widest column clear
of those bubbles, the face as large as the room beside them allows), so that no bubble is covered.
The busts end above the park interface's corner panels, which lie over the dialogue. The bubbles are plain
inside, with a dark plate under the big bubble's light blue name; the walker's bubble on the park map is
plain where its line goes. None carries its file name: most are drawn mirrored beside a figure on the right.
"""

import os
import zlib

from . import png

CLEAR = bytes(4)
INK = (70, 52, 40)
PAPER = (250, 246, 232)
NAME_PLATE = (40, 52, 80)

# The bubbles' labels, relative to the figure's bubble anchor: (x, y, width, height) of each label's box.
BIG_BUBBLE_LABELS = [(209, -138, 288, 32), (263, 3, 418, 204), (350, 121, 200, 29)]
SMALL_BUBBLE_LABELS = [(135, 49, 198, 68)]  # its name and prompt are never shown
# A "PAPS" line moves the small bubble by this much on his second anchor.
PAPS_SMALL_BUBBLE_SHIFT = (100, -100)
KEEP_OUT_MARGIN = 8

# Where the figures stand, below this line (figure coordinates) the park interface's corner panels
# (money counter, minigame buttons, trophy and play buttons) lie over them.
BUST_BOTTOM = 250

# The figures: their bubble anchors (place, the speaker whose lines hang there, depth), body pictures (path,
# centre, the part of the picture it draws, the picture's size, depth) and emotion places (centre, the
# portraits' paths, size, depth). Depths are those of the figure's children: a picture is drawn over the
# bubbles of the anchors below it.
MOODS = ["body", "smile", "worried", "surprised", "confused", "annoyed", "angry", "sad"]


def _portraits(folder, start, moods=MOODS, surprised="surprised", normal="body"):
    names = [normal if mood == "body" else surprised if mood == "surprised" else mood for mood in moods]
    return ["Images/Dialogs/Emotions/%s/%s%s.png" % (folder, start, name) for name in names]


FIGURES = {
    "THEODORE": {
        "anchors": [((113, -99), None, 1)],
        "bodies": [("Images/Dialogs/Characters/Theodore Oz_smile_all.png", (50, 126), (522, 494), (522, 494), 3),
                   ("Images/Dialogs/Characters/Theodore Oz_hand.png", (197, -36), (228, 262), (228, 262), 0)],
        "faces": [((77, -212.5), _portraits("Theodore", "TheodoreOz_"), (368, 184), 2)],
    },
    "LEONA": {
        "anchors": [((76, -66), None, 0)],
        # declared twice in the catalogue: written 358 x 764, the figure draws its top 358 x 570
        "bodies": [("Images/Dialogs/Characters/leona.png", (-76, 187), (358, 570), (358, 764), 3)],
        "faces": [((0, -192.5), _portraits("Leona", "leona_"), (206, 190), 1)],
    },
    "NANAPAPS": {
        "anchors": [((-13, 56), None, 2), ((187, 36), "PAPS", -1)],
        "bodies": [("Images/Dialogs/Characters/PapsNana.png", (116, 151), (262, 304), (262, 304), 1),
                   ("Images/Dialogs/Characters/Nana.png", (-156, 135), (336, 368), (336, 368), 5)],
        "faces": [((-40, -167), _portraits("NanaPaps", "Nana_", surprised="surpised"), (224, 236), 4),
                  ((178, -166), _portraits("NanaPaps", "PapsNana_", surprised="surpised"), (370, 330), 1)],
    },
    "ABRAHAM": {
        "anchors": [((137, -82), None, 0)],
        "bodies": [("Images/Dialogs/Characters/AbrahamTobias.png", (3, 215), (382, 430), (382, 430), 2)],
        "faces": [((3, -126), _portraits("Abraham", "AbrahamTobias_", surprised="surpised"), (382, 254), 1)],
    },
    "DARBY": {
        "anchors": [((120, -55), None, 0)],
        "bodies": [("Images/Dialogs/Characters/Darby.png", (-3, 225), (394, 344), (394, 344), 2)],
        "faces": [((-13, -90.5), _portraits("Darby", "darby_", normal="normal"), (286, 288), 1)],
    },
}

# The bubbles: (path, width, height, the point (in picture pixels) the tail reaches for).
BIG_BUBBLE = ("Images/Dialogs/DialogueBubble.png", 604, 380)
SMALL_BUBBLE = ("Images/Dialogs/DialogueBubblesSmallCUT.png", 250, 96)
MAP_BUBBLE = ("Images/UpgradeScreen/DialogueBubblesForMap.png", 382, 226)
# The big bubble's name plate, in its picture's pixels (the name label's box with a margin).
BIG_NAME_PLATE = (103, 38, 407, 78)
# Where the bubbles' pictures lie, relative to the anchor they hang on: (x, y, width, height) of each.
BIG_BUBBLE_PICTURE = (256, -6, 604, 380)
SMALL_BUBBLE_PICTURE = (123, 45, 250, 96)


def _rgba(rgb, alpha=255):
    return bytes(rgb) + bytes((alpha,))


def _colour(path):
    seed = zlib.crc32(path.encode("utf-8"))
    return (70 + (seed & 0x5F), 70 + ((seed >> 8) & 0x5F), 70 + ((seed >> 16) & 0x5F))


def _shade(rgb, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in rgb)


# The dialogue panel adds its bubbles at depth -1, and a dialogue in which Nana or Paps speaks sets them to
# 0; a bubble hung on an anchor keeps that depth below the anchor's. Its picture lies at the bubble's depth,
# its labels one above.
BUBBLE_DEPTHS = {"NANAPAPS": 0}
BUBBLE_DEPTH = -1


def keep_out_boxes(figure, depth):
    """The rectangles (left, top, right, bottom) in figure coordinates of the bubbles that a picture of the
    figure at depth may be drawn over: the whole of each bubble's picture, its labels within it. Only a
    picture drawn below a bubble's picture may lie under it: one at the same depth is drawn before or after
    it as the scene happens to order them (Theodore's hand, at his bubble anchor's depth less one)."""
    boxes = []
    for (ax, ay), speaker, anchor_depth in FIGURES[figure]["anchors"]:
        if anchor_depth + BUBBLE_DEPTHS.get(figure, BUBBLE_DEPTH) > depth:
            continue
        sx, sy = PAPS_SMALL_BUBBLE_SHIFT if speaker == "PAPS" else (0, 0)
        for (x, y, w, h), (dx, dy) in [(b, (0, 0)) for b in BIG_BUBBLE_LABELS + [BIG_BUBBLE_PICTURE]] + \
                [(b, (sx, sy)) for b in SMALL_BUBBLE_LABELS + [SMALL_BUBBLE_PICTURE]]:
            boxes.append((ax + dx + x - w / 2, ay + dy + y - h / 2, ax + dx + x + w / 2, ay + dy + y + h / 2))
    m = KEEP_OUT_MARGIN
    return [(l - m, t - m, r + m, b + m) for l, t, r, b in boxes]


def free_column(width, top, bottom, keep_out, least=0.3):
    """The widest span (left, right) of picture columns that no keep-out rectangle crosses between the rows
    top and bottom; the whole width when that span is narrower than least of it (the bust is then cut)."""
    blocked = sorted((max(0.0, l), min(float(width), r)) for l, t, r, b in keep_out
                     if t < bottom and b > top and r > 0 and l < width)
    best, x = (0.0, 0.0), 0.0
    for l, r in blocked + [(float(width), float(width))]:
        if l - x > best[1] - best[0]:
            best = (x, l)
        x = max(x, r)
    return best if best[1] - best[0] >= least * width else (0.0, float(width))


def face_place(width, height, keep_out, step=2):
    """The centre and the vertical radius of the largest face (as wide as 0.9 of its height, at most as
    large as the portrait's own) that fits in the picture clear of the keep-out rectangles; the nearest to
    the middle of those as large."""
    largest = 0.46 * height
    if 0.9 * largest > 0.46 * width:
        largest = 0.46 * width / 0.9
    best = None
    for cy in range(0, height + 1, step):
        for cx in range(0, width + 1, step):
            ry = min(largest, cy, height - cy, min(cx, width - cx) / 0.9)
            for l, t, r, b in keep_out:
                dx = max(l - cx, 0, cx - r)
                dy = max(t - cy, 0, cy - b)
                ry = min(ry, ((dx / 0.9) ** 2 + dy ** 2) ** 0.5)
            key = (round(ry, 3), -((cx - width / 2) ** 2 + (cy - height / 2) ** 2))
            if best is None or key > best[0]:
                best = (key, (float(cx), float(cy), ry))
    return best[1]


def _to_picture(boxes, centre, drawn):
    """Figure rectangles in the pixels of a picture drawn mirrored (negative x scale) at centre: the top
    left drawn[0] x drawn[1] pixels of the picture, one design pixel each."""
    (cx, cy), (dw, dh) = centre, drawn
    return [(cx + dw / 2 - r, t - (cy - dh / 2), cx + dw / 2 - l, b - (cy - dh / 2)) for l, t, r, b in boxes]


def _in_boxes(x, y, boxes):
    for l, t, r, b in boxes:
        if l <= x < r and t <= y < b:
            return True
    return False


def _open_rows(width, top, bottom, keep_out):
    """How many rows between top and bottom some part of which no keep-out rectangle covers."""
    count = 0
    for y in range(int(top), int(min(bottom, 1e6))):
        spans = sorted((l, r) for l, t, r, b in keep_out if t <= y + 0.5 < b)
        x = 0.0
        for l, r in spans:
            if l > x:
                break
            x = max(x, r)
        if x < width:
            count += 1
    return count


def bust_rows(path, width, height, keep_out, bottom):
    """A bust on a clear ground: rounded shoulders below a neck, ending at row bottom, in the widest column
    clear of keep_out; clear in keep_out. A picture that lies (all but a tenth of its rows) over bubbles
    stays clear: a sliver of it would hang in the air beside them."""
    colour = _colour(path)
    fill, edge, light = _rgba(colour), _rgba(_shade(colour, 0.55)), _rgba(_shade(colour, 1.3))
    top = 0.04 * height
    if _open_rows(width, top, min(bottom, height), keep_out) < 0.1 * (min(bottom, height) - top):
        for _ in range(height):
            yield CLEAR * width
        return
    left, right = free_column(width, top, bottom, keep_out)
    middle, span = (left + right) / 2.0, right - left
    for y in range(height):
        row = bytearray(CLEAR * width)
        py = y + 0.5
        if top <= py < bottom:
            depth = (py - top) / max(1.0, (bottom - top))
            # a neck, shoulders rounding out below it, then the torso at its full width
            t = min(1.0, max(0.0, (depth - 0.12) / 0.2))
            half = span * (0.12 + 0.34 * (1.0 - (1.0 - t) ** 2) ** 0.5) if depth >= 0.12 else span * 0.12
            # the lower corners rounded off
            corner = span * 0.1
            if bottom - py < corner:
                half -= corner - (corner ** 2 - (corner - (bottom - py)) ** 2) ** 0.5
            start, end = int(middle - half), int(middle + half)
            for x in range(max(0, start), min(int(right), end)):
                if _in_boxes(x + 0.5, py, keep_out):
                    continue
                border = x - start < 3 or end - x <= 3 or py - top < 3 or bottom - py <= 3
                # a lighter front panel down the middle
                front = abs(x + 0.5 - middle) < span * 0.08 and depth > 0.15
                row[x * 4:x * 4 + 4] = edge if border else light if front else fill
        yield bytes(row)


def _mouth(mood, u, v):
    """Whether (u, v), the face's coordinates (-1 to 1 across, -1 top to 1 bottom), is on the mouth or a
    brow of the mood."""
    if mood in ("smile", "body", "normal"):
        curve = 0.18 * (1 - (u / 0.4) ** 2) if mood == "smile" else 0.0
        return abs(u) < 0.4 and abs(v - (0.42 + curve)) < 0.06
    if mood == "sad":
        return abs(u) < 0.38 and abs(v - (0.55 - 0.16 * (1 - (u / 0.38) ** 2))) < 0.06
    if mood == "surprised" or mood == "surpised":
        return ((u / 0.16) ** 2 + ((v - 0.48) / 0.2) ** 2) < 1.0
    if mood == "confused":
        return abs(u) < 0.4 and abs(v - (0.48 + 0.08 * u / 0.4)) < 0.06
    if mood == "worried":
        brow = abs(abs(u) - 0.35) < 0.15 and abs(v + 0.45 - 0.25 * (abs(u) - 0.35)) < 0.05
        return brow or (abs(u) < 0.3 and abs(v - (0.5 - 0.08 * (1 - (u / 0.3) ** 2))) < 0.05)
    if mood in ("annoyed", "angry"):
        slope = 0.3 if mood == "angry" else 0.12
        brow = abs(abs(u) - 0.35) < 0.17 and abs(v + 0.42 + slope * (abs(u) - 0.35)) < 0.05
        return brow or (abs(u) < 0.36 and abs(v - 0.5) < 0.05)
    return False


# Each mood tints the face, so that a change of mood shows across the whole portrait.
TINTS = {"body": 1.0, "normal": 1.0, "smile": 1.08, "worried": 0.9, "surprised": 1.12, "surpised": 1.12,
         "confused": 0.95, "annoyed": 0.86, "angry": 0.8, "sad": 0.76}
SKIN = (236, 196, 160)
MOOD_COLOUR = {"angry": (236, 150, 130), "sad": (170, 180, 215), "annoyed": (225, 170, 140)}


def face_rows(path, width, height, keep_out, place):
    """A face on a clear ground at place (its centre and vertical radius): a head (hair on top in the
    speaker's colour), eyes, and the mood's mouth and brows; clear in keep_out."""
    mood = os.path.splitext(os.path.basename(path))[0].rsplit("_", 1)[-1]
    hair = _colour(os.path.dirname(path))
    skin = _shade(MOOD_COLOUR.get(mood, SKIN), TINTS.get(mood, 1.0))
    fill, edge, hair_rgba, ink = _rgba(skin), _rgba(_shade(skin, 0.6)), _rgba(hair), _rgba((40, 30, 30))
    cx, cy, ry = place
    rx = ry * 0.9
    for y in range(height):
        row = bytearray(CLEAR * width)
        py = y + 0.5
        v = (py - cy) / ry
        if abs(v) < 1.0:
            for x in range(width):
                px = x + 0.5
                u = (px - cx) / rx
                d = u * u + v * v
                if d >= 1.0 or _in_boxes(px, py, keep_out):
                    continue
                if d > 0.86:
                    colour = edge
                elif v < -0.55 + 0.15 * u * u:
                    colour = hair_rgba
                elif ((abs(u) - 0.35) / 0.11) ** 2 + ((v + 0.18) / 0.13) ** 2 < 1.0 or _mouth(mood, u, v):
                    colour = ink
                else:
                    colour = fill
                row[x * 4:x * 4 + 4] = colour
        yield bytes(row)


def _rounded(x, y, left, top, right, bottom, radius):
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def _in_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def bubble_rows(width, height, body, radius, tail, plate=None):
    """A plain bubble: a rounded body with an outline and a tail (a triangle), on a clear ground; plate,
    when given, is a dark rectangle for a light caption."""
    paper, ink, dark = _rgba(PAPER), _rgba(INK), _rgba(NAME_PLATE)
    left, top, right, bottom = body
    line = 4
    for y in range(height):
        row = bytearray(CLEAR * width)
        py = y + 0.5
        for x in range(width):
            px = x + 0.5
            inside = _rounded(px, py, left + line, top + line, right - line, bottom - line, radius - line)
            outer = _rounded(px, py, left, top, right, bottom, radius)
            in_tail = _in_triangle(px, py, *tail)
            if inside or (in_tail and not outer and _in_triangle(px, py, *_shrunk(tail, line))):
                colour = paper
                if plate and _rounded(px, py, *plate, 10):
                    colour = dark
            elif outer or in_tail:
                colour = ink
            else:
                continue
            row[x * 4:x * 4 + 4] = colour
        yield bytes(row)


def _shrunk(tail, by):
    """The tail's triangle moved in towards its centre, for its paper inside its outline."""
    cx = sum(p[0] for p in tail) / 3.0
    cy = sum(p[1] for p in tail) / 3.0
    out = []
    for x, y in tail:
        dx, dy = x - cx, y - cy
        length = max(1e-6, (dx * dx + dy * dy) ** 0.5)
        out.append((x - dx / length * by * 1.8, y - dy / length * by * 1.8))
    return out


def write_all(out_dir, log=print):
    written = 0
    for figure, layout in FIGURES.items():
        for path, centre, drawn, size, depth in layout["bodies"]:
            keep_out = _to_picture(keep_out_boxes(figure, depth), centre, drawn)
            bottom = BUST_BOTTOM - (centre[1] - drawn[1] / 2)
            png.write_into(out_dir, path, size[0], size[1], bust_rows(path, size[0], size[1], keep_out, bottom))
            written += 1
        for place, paths, size, depth in layout["faces"]:
            keep_out = _to_picture(keep_out_boxes(figure, depth), place, size)
            face = face_place(size[0], size[1], keep_out)
            for path in paths:
                png.write_into(out_dir, path, size[0], size[1], face_rows(path, size[0], size[1], keep_out, face))
                written += 1
    path, width, height = BIG_BUBBLE
    png.write_into(out_dir, path, width, height,
           bubble_rows(width, height, (28, 4, width - 4, height - 4), 40, ((4, 200), (40, 168), (40, 228)),
                       plate=BIG_NAME_PLATE))
    path, width, height = SMALL_BUBBLE
    png.write_into(out_dir, path, width, height,
           bubble_rows(width, height, (14, 10, width - 2, height - 2), 20, ((2, 2), (20, 14), (40, 14))))
    path, width, height = MAP_BUBBLE
    png.write_into(out_dir, path, width, height,
           bubble_rows(width, height, (4, 4, width - 4, height - 30), 36,
                       ((168, height - 34), (214, height - 34), (191, height - 2))))
    written += 3
    log("speakers: %d pictures of figures, faces and speech bubbles written to %s" % (written, out_dir))
