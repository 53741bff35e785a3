"""Rune Matching's halo written over its placeholder: a frame round a rune, clear where the rune lies, so
that the runes a red mismatch halo marks (and the one the white selection halo marks) stay in sight; and
the ring, which the board draws over the runes on it: the outline of each of its eight places, clear
where a rune lies, so that an empty place shows where a rune goes and a filled one its rune; and the
halves of a rune in the colours and signs that the objectives name ("color0" to "color3": red, green,
blue, gold; "sign0" to "sign3": sun, moon, star, wave), without a name on them (the right half is drawn
mirrored)."""

import math

from . import png

HALO = ("Images/Minigames/RuneMatching/RuneHalo.png", 255, 118)
# A rune: its two colour backs (118 x 94) side by side, their middles 58 either side of the rune's.
RUNE = (2 * (58 + 59), 94)
CLEAR_MARGIN = 2  # the frame keeps this far from the rune


def halo_rows(width, height):
    """White (the game tints it), opaque in a band round the rune, fading at its outer edge, clear inside."""
    inner_x, inner_y = RUNE[0] / 2.0 + CLEAR_MARGIN, RUNE[1] / 2.0 + CLEAR_MARGIN
    outer_x, outer_y = width / 2.0, height / 2.0
    for py in range(height):
        row = bytearray()
        dy = abs(py + 0.5 - outer_y)
        for px in range(width):
            dx = abs(px + 0.5 - outer_x)
            if dx < inner_x and dy < inner_y:
                alpha = 0
            else:
                # the share of the band left towards the outer edge, along the nearer side
                left = min((outer_x - dx) / (outer_x - inner_x), (outer_y - dy) / (outer_y - inner_y))
                alpha = int(255 * max(0.0, min(1.0, 0.4 + left)))
            row += b"\xff\xff\xff" + bytes((alpha,))
        yield bytes(row)


# The ring picture (706 x 706) stands at (4, -86) on the board, the ring's centre at (17, -92): place i
# lies 256 from it at the angle i * pi/4 - pi/2 + pi/8 (0 up and right of the centre, clockwise on the
# screen), its rune turned across the radius.
CIRCLE = ("Images/Minigames/RuneMatching/RuneCircle.png", 706, 706)
CIRCLE_AT, RING_CENTRE, RING_RADIUS, PLACES = (4, -86), (17, -92), 256, 8
OUTLINE = 5  # the outline's width, CLEAR_MARGIN off the rune
SPOKE = 3  # the junction marks' width
OUTLINE_COLOUR = (235, 205, 120)


def angle_side(dx, dy, angle):
    """The signed distance of a point from the ray through the centre at the angle (on its side only)."""
    if dx * math.cos(angle) + dy * math.sin(angle) <= 0:
        return float("inf")
    return -dx * math.sin(angle) + dy * math.cos(angle)


def place_centres(width, height):
    """Each place's middle in the ring picture's pixels and the angle of the radius through it."""
    cx = width / 2.0 + RING_CENTRE[0] - CIRCLE_AT[0]
    cy = height / 2.0 + RING_CENTRE[1] - CIRCLE_AT[1]
    for i in range(PLACES):
        t = i * math.pi / 4 - math.pi / 2 + math.pi / 8
        yield cx + RING_RADIUS * math.cos(t), cy + RING_RADIUS * math.sin(t), t


def circle_rows(width, height):
    """Clear but for the outline round each place (no outline runs over a rune of a neighbouring place) and
    a thin spoke across the ring at each junction, where neighbouring runes meet corner over corner."""
    places = list(place_centres(width, height))
    cx = width / 2.0 + RING_CENTRE[0] - CIRCLE_AT[0]
    cy = height / 2.0 + RING_CENTRE[1] - CIRCLE_AT[1]
    half_u, half_v = RUNE[0] / 2.0 + CLEAR_MARGIN, RUNE[1] / 2.0 + CLEAR_MARGIN
    reach = RING_RADIUS + half_u + OUTLINE + 2
    ink = bytes(OUTLINE_COLOUR + (255,))
    for py in range(height):
        row = bytearray(4 * width)
        dy0 = py + 0.5 - cy
        for px in range(width):
            dx0 = px + 0.5 - cx
            if dx0 * dx0 + dy0 * dy0 > reach * reach:
                continue
            nearest = int(round((math.atan2(dy0, dx0) + math.pi / 2 - math.pi / 8) / (math.pi / 4))) % PLACES
            inside = outline = False
            for k in (nearest - 1, nearest, nearest + 1):
                x, y, t = places[k % PLACES]
                dx, dy = px + 0.5 - x, py + 0.5 - y
                u = abs(-dx * math.sin(t) + dy * math.cos(t))  # along the rune
                v = abs(dx * math.cos(t) + dy * math.sin(t))  # across it, along the radius
                if u <= half_u and v <= half_v:
                    inside = True
                    break
                outline = outline or (u <= half_u + OUTLINE and v <= half_v + OUTLINE)
            radius = math.hypot(dx0, dy0)
            boundary = (nearest + 0.5) * math.pi / 4 - math.pi / 2 + math.pi / 8
            if abs(angle_side(dx0, dy0, boundary)) > SPOKE / 2.0:
                boundary -= math.pi / 4
            spoke = (abs(angle_side(dx0, dy0, boundary)) <= SPOKE / 2.0
                     and abs(radius - RING_RADIUS) <= half_v + OUTLINE)
            if spoke or (outline and not inside):
                row[4 * px:4 * px + 4] = ink
        yield bytes(row)


RUNE_COLOURS = [(200, 45, 40), (45, 160, 65), (50, 90, 215), (225, 180, 40)]
RUNE_COLOUR_SIZE = (118, 94)
SIGN_SIZES = [(56, 64), (70, 70), (78, 64), (80, 66)]
SIGN_INK = (245, 245, 235)
SIGN_EDGE = (30, 30, 30)


def colour_rows(colour, width, height):
    """The colour with a darker rim, opaque."""
    rim = tuple(c * 55 // 100 for c in colour)
    for y in range(height):
        row = bytearray()
        for x in range(width):
            edge = x < 3 or y < 3 or x >= width - 3 or y >= height - 3
            row += bytes((rim if edge else colour) + (255,))
        yield bytes(row)


def _in_star(u, v, outer, inner):
    """Whether (u, v) (v down) lies in a star of five points, one up, outer and inner its radii."""
    tip = 2 * math.pi / 5
    turn = math.atan2(u, -v) % tip  # from the nearest point on the left, clockwise
    turn = abs(turn - tip / 2)  # from the point's middle line, folded: 0 at a notch, tip / 2 at a point
    turn = tip / 2 - turn  # 0 at a point, tip / 2 at a notch
    r = math.hypot(u, v)
    x, y = r * math.cos(turn), r * math.sin(turn)
    # inside the edge from the point (outer, 0) to the notch (inner cos, inner sin)
    nx, ny = inner * math.cos(tip / 2) - outer, inner * math.sin(tip / 2)
    return nx * y - ny * (x - outer) >= 0


def _in_sign(sign, u, v):
    """Whether the point (u, v), both -1 to 1 across the sign's picture, lies in the sign's shape."""
    r = math.hypot(u, v)
    if sign == 0:  # sun: a disc with eight rays
        angle = math.atan2(v, u)
        return r < 0.5 or (r < 0.95 and math.cos(8 * angle) > 0.6)
    if sign == 1:  # moon: a crescent
        return r < 0.9 and math.hypot(u - 0.45, v + 0.1) > 0.7
    if sign == 2:  # star: five points, one of them up
        return _in_star(u, v - 0.1, 0.98, 0.42)
    # wave: two bands that rise and fall
    return any(abs(v - c - 0.25 * math.sin(u * math.pi * 1.5)) < 0.18 for c in (-0.4, 0.35)) and abs(u) < 0.92


def sign_rows(sign, width, height):
    """The sign in light ink with a dark edge, on a clear ground."""
    for y in range(height):
        row = bytearray(4 * width)
        v = (y + 0.5) / height * 2 - 1
        for x in range(width):
            u = (x + 0.5) / width * 2 - 1
            if _in_sign(sign, u, v):
                edge = not all(_in_sign(sign, u + du, v + dv)
                               for du, dv in ((0.08, 0), (-0.08, 0), (0, 0.08), (0, -0.08)))
                row[4 * x:4 * x + 4] = bytes((SIGN_EDGE if edge else SIGN_INK) + (255,))
        yield bytes(row)


def write_all(out_dir, log=print):
    path, width, height = HALO
    png.write_into(out_dir, path, width, height, halo_rows(width, height))
    path, width, height = CIRCLE
    png.write_into(out_dir, path, width, height, circle_rows(width, height))
    for c, colour in enumerate(RUNE_COLOURS):
        path = "Images/Minigames/RuneMatching/RuneColors/RuneColor%d.png" % c
        png.write_into(out_dir, path, *RUNE_COLOUR_SIZE, colour_rows(colour, *RUNE_COLOUR_SIZE))
    for sign, (width, height) in enumerate(SIGN_SIZES):
        path = "Images/Minigames/RuneMatching/RuneSigns/RuneSign%d.png" % sign
        png.write_into(out_dir, path, width, height, sign_rows(sign, width, height))
    log("rune matching: the halo, the ring's places and the runes' colours and signs written to %s" % out_dir)
