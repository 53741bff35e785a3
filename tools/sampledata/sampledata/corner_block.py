"""Corner Block's net and net meter, written over their placeholders.

The meter stands at the board's side: its back, the bar ("Net") that sinks as the net is used, the band
("Light") that flashes over the part just used, and its front. The front is drawn over the bar, so a flat
placeholder there would hide the bar whatever it shows: it is a frame round a clear glass, scaled with ten
marks beside it, through which the dark back shows where the net is used up and the bar where it is left.
The net is drawn over the jellyfish the player marks, and the rope pieces round its edges: the net is a
mesh of rope with a faint shade between, the ropes a rope along one edge of their square (the straight
pieces along the left edge, the corner pieces along the left and bottom edges; the game turns them onto
each side and corner), so that the jellyfish, whose four corners the player compares, show through."""

from . import font, png

FOLDER = "Images/Minigames/CornerBlock"

ROPE = (206, 160, 78)
ROPE_DARK = (120, 82, 30)
GLASS = (24, 32, 46)  # the meter's back, seen through the glass where the net is used up
BAR = (236, 180, 62)
BAR_SHINE = (255, 226, 140)
BAR_EDGE = (160, 110, 30)
LIGHT = (255, 252, 226)
FRAME = (70, 92, 120)
FRAME_RIM = (30, 40, 56)
MARK = (230, 236, 244)

# The meter's pictures (catalogue sizes) and where each lies in the meter (its centre): the front
# 128 x 574 and the back 132 x 580 at (0, -160), the bar 26 x 422 at x -7. The bar's top stands at y -410
# for a full meter and at 0 for an empty one; the game shows it only inside x -41 to 31, y -437 to -3.
METER_BACK = ("%s/netMeterDown.png" % FOLDER, 132, 580)
METER_BAR = ("%s/netMeterMiddle.png" % FOLDER, 26, 422)
METER_LIGHT = ("%s/netMeterMiddle2.png" % FOLDER, 30, 84)
METER_FRONT = ("%s/netMeterUp.png" % FOLDER, 128, 574)
FRONT_ORIGIN = (-64, -160 - 574 // 2)  # the front's top-left corner in the meter
GLASS_BOX = (-22, -414, 12, -1)  # left, top, right, bottom in the meter: the bar and the band, 2 more round them
FULL_TOP, EMPTY_TOP = -410, 0
MARKS = 10  # a mark every tenth of the net

NET = ("%s/CornerNet.png" % FOLDER, 528, 528)
NET_PITCH, NET_LINE = 48, 8
NET_SHADE = 70  # the shade's alpha between the mesh's ropes
ROPE_STRAIGHT = ("%s/netRope2.png" % FOLDER, 60, 60)
ROPE_CORNER = ("%s/netRope1.png" % FOLDER, 60, 60)
ROPE_WIDTH = 11


def _pixel(rgb, alpha=255):
    return bytes(rgb) + bytes((alpha,))


def meter_back_rows(width, height):
    """The glass's dark back, with a darker rim."""
    for y in range(height):
        if y < 2 or y >= height - 2:
            yield _pixel(FRAME_RIM) * width
        else:
            yield _pixel(FRAME_RIM) * 2 + _pixel(GLASS) * (width - 4) + _pixel(FRAME_RIM) * 2


def meter_bar_rows(width, height):
    """The bar: the same on every row (it moves up and down), lit down its left third."""
    row = b"".join(_pixel(BAR_EDGE if x < 2 or x >= width - 2 else BAR_SHINE if 5 <= x < 10 else BAR)
                   for x in range(width))
    for _ in range(height):
        yield row


def meter_light_rows(width, height):
    for _ in range(height):
        yield _pixel(LIGHT) * width


def meter_front_rows(width, height):
    """The frame: its rim, the clear glass with a dark edge round it, a mark every tenth of the net on both
    sides of the glass, and "NET" above it."""
    ox, oy = FRONT_ORIGIN
    left, top, right, bottom = (GLASS_BOX[0] - ox, GLASS_BOX[1] - oy, GLASS_BOX[2] - ox, GLASS_BOX[3] - oy)
    marks = {round(FULL_TOP + (EMPTY_TOP - FULL_TOP) * k / MARKS) - oy + d for k in range(MARKS + 1) for d in (-1, 0)}
    label = "NET"
    scale = 2
    label_left = (left + right - font.text_width(label, scale)) // 2
    label_top = top - 4 - font.HEIGHT * scale
    glyphs = font.spans(label, scale)
    for y in range(height):
        if y < 3 or y >= height - 3:
            yield _pixel(FRAME_RIM) * width
            continue
        row = bytearray(_pixel(FRAME) * width)
        row[0:3 * 4] = _pixel(FRAME_RIM) * 3
        row[(width - 3) * 4:] = _pixel(FRAME_RIM) * 3
        if top - 3 <= y < bottom + 3:
            row[(left - 3) * 4:(right + 3) * 4] = _pixel(FRAME_RIM) * (right - left + 6)
        if top <= y < bottom:
            row[left * 4:right * 4] = bytes(4) * (right - left)
        if y in marks:
            for x0, x1 in ((left - 15, left - 4), (right + 4, right + 15)):
                row[x0 * 4:x1 * 4] = _pixel(MARK) * (x1 - x0)
        gy = y - label_top
        if 0 <= gy < len(glyphs):
            for x0, x1 in glyphs[gy]:
                row[(label_left + x0) * 4:(label_left + x1) * 4] = _pixel(MARK) * (x1 - x0)
        yield bytes(row)


def _rope(u, v):
    """A rope's colour at u across it (0 to 1) and v along it (pixels): twisted strands, dark at the edges."""
    if u < 0.15 or u > 0.85:
        return ROPE_DARK
    return ROPE_DARK if (v + u * ROPE_WIDTH) % 8 < 2 else ROPE


def net_rows(width, height):
    """A mesh of rope every NET_PITCH pixels, a faint rope-coloured shade between, a rope round its edge."""
    shade = _pixel(ROPE, NET_SHADE)
    for y in range(height):
        row = bytearray()
        for x in range(width):
            on_edge = x < NET_LINE or y < NET_LINE or x >= width - NET_LINE or y >= height - NET_LINE
            on_line = (x + NET_LINE // 2) % NET_PITCH < NET_LINE or (y + NET_LINE // 2) % NET_PITCH < NET_LINE
            row += _pixel(ROPE_DARK if on_edge else ROPE, 235) if on_edge or on_line else shade
        yield bytes(row)


def rope_rows(width, height, corner):
    """A rope along the left edge (and, for a corner, along the bottom edge too); clear elsewhere."""
    for y in range(height):
        row = bytearray()
        for x in range(width):
            from_bottom = height - 1 - y
            if corner and from_bottom < ROPE_WIDTH and x < ROPE_WIDTH:
                colour = _rope(max(x, from_bottom) / ROPE_WIDTH, 0)  # the turn of the corner
            elif x < ROPE_WIDTH:
                colour = _rope(x / ROPE_WIDTH, y)
            elif corner and from_bottom < ROPE_WIDTH:
                colour = _rope(from_bottom / ROPE_WIDTH, x)
            else:
                colour = None
            row += _pixel(colour) if colour else bytes(4)
        yield bytes(row)


def write_all(out_dir, log=print):
    pictures = [(METER_BACK, meter_back_rows), (METER_BAR, meter_bar_rows), (METER_LIGHT, meter_light_rows),
                (METER_FRONT, meter_front_rows), (NET, net_rows)]
    for (path, width, height), rows in pictures:
        png.write_into(out_dir, path, width, height, rows(width, height))
    for (path, width, height), corner in ((ROPE_STRAIGHT, False), (ROPE_CORNER, True)):
        png.write_into(out_dir, path, width, height, rope_rows(width, height, corner))
    log("corner block: the net meter, the net and its ropes written to %s" % out_dir)
