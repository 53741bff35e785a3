"""Box Stacking's crane hand, written over its placeholders.

The crane stands above the boxes it carries: its hand is put on the first carried box's middle and drawn
over the boxes, so a flat placeholder of its size would hide all but the box's lowest rows. Each picture
is the crane's steel: a cable from the top down to a head just above the box, and two arms from the head
down beside the box, clear everywhere else, the box's place above all. The closed hand's arms hang
straight beside the box, the open hand's spread outwards."""

from . import png

FOLDER = "Images/Minigames/BoxStacking"

STEEL = (168, 174, 186)
STEEL_EDGE = (70, 76, 88)
CLEAR = bytes(4)

BOX = 80  # a box's width and height, its middle on the hand's origin
CABLE = 10  # the cable's width
HEAD = 14  # the head's height, just above the box
ARM = 9  # an arm's width
GAP = 4  # between the box's sides and the closed hand's arms

# (path, width, height, the picture's middle in the hand, open)
HANDS = [("%s/Crane1.png" % FOLDER, 136, 866, (0, -430), False),
         ("%s/Crane0.png" % FOLDER, 142, 846, (0, -418), True)]


def box_rect(width, height, middle):
    """The box's place in the picture: left, top, right, bottom (right and bottom excluded)."""
    left = width // 2 + (-BOX // 2 - middle[0])
    top = height // 2 + (-BOX // 2 - middle[1])
    return left, top, left + BOX, top + BOX


def _pixel(rgb):
    return bytes(rgb) + b"\xff"


def hand_rows(width, height, middle, opened):
    left, top, right, _ = box_rect(width, height, middle)
    head_top = top - 4 - HEAD
    cx = width / 2.0

    def steel(x, y):
        """True, False (edge) or None (clear) at pixel (x, y)."""
        px = x + 0.5
        if y < head_top:
            d = abs(px - cx)
            return None if d >= CABLE / 2.0 else d < CABLE / 2.0 - 1.5
        if y < head_top + HEAD:
            if left - GAP - ARM <= x < right + GAP + ARM:
                return head_top + 1 < y < head_top + HEAD - 2 and left - GAP - ARM + 1 < x < right + GAP + ARM - 2
            return None
        # the arms: beside the box, spread outwards by the open hand as they go down
        spread = (y - head_top - HEAD) * 0.2 if opened else 0.0
        inner_left = left - GAP - spread
        inner_right = right + GAP + spread
        for lo, hi in ((inner_left - ARM, inner_left), (inner_right, inner_right + ARM)):
            lo, hi = max(lo, 0.0), min(hi, float(width))
            if lo <= px < hi:
                return lo + 1.5 < px < hi - 1.5
        return None

    for y in range(height):
        row = bytearray()
        for x in range(width):
            s = steel(x, y)
            row += CLEAR if s is None else _pixel(STEEL if s else STEEL_EDGE)
        yield bytes(row)


def write_all(out_dir, log=print):
    for path, width, height, middle, opened in HANDS:
        png.write_into(out_dir, path, width, height, hand_rows(width, height, middle, opened))
    log("box stacking: %d crane hands written to %s" % (len(HANDS), out_dir))
