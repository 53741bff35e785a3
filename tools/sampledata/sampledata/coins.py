"""The coin and gem pictures, written over their placeholders.

A player pays coins for the park's decorations and upgrades and earns them in the scenes; the money counter
shows their count beside its coin. Every coin picture is therefore one gold coin: a gold face inside a
darker gold rim, clear round it, so that a price's coin is the counter's coin. The gems are cut stones
(a light crown over a darker pavilion, in a hue of their own that no coin has), so that a player does not
take a gem for a coin or a coin for a gem."""

from . import png

CLEAR = bytes(4)
COIN_FACE = (200, 160, 60)
COIN_RIM = (140, 104, 30)

# Each picture at its catalogued size (anims/images/catalogue.tsv), which the sprites stretch to theirs.
# Every coin a player is given or shown is the money counter's coin seen face on, a round coin as wide as
# the picture in its middle (as high, where the picture is lower than wide): the counter's coin (also the
# amount rising from it, the market's and the help page's), the decoration and castle prices' coin (also
# a quest reward's), the bonus goal reward's coin, the upgrade price's and the trophy rewards' coin (also
# the help page's price figure), the win windows' and reward icons' big coin, and the help and goals
# pages' coins. (path, width, height, rim width)
ROUND_COINS = [
    ("Images/ISpyScreen/GoldCoinIcon.png", 22, 26, 2),
    ("Images/UpgradeScreen/DecorCoin.png", 20, 24, 2),
    ("Images/ISpyScreen/BigCoinIcon.png", 26, 30, 2),
    ("Images/ui/Coin.png", 20, 26, 2),
    ("Images/ui/BigCoin.png", 54, 64, 4),
    ("Images/Tutorial/BigCoin.png", 54, 64, 4),
    ("Images/Tutorial/Coin_1.png", 75, 77, 5),
]

# The gems of the rewards and the gem counters: (path, width, height, colour).
GEMS = [
    ("Images/ui/Gems/Gem_2.png", 50, 52, (215, 45, 85)),
    ("Images/ui/Gems/Gem_3.png", 52, 56, (55, 105, 225)),
    ("Images/ui/Gems/Gem_5.png", 50, 52, (40, 185, 105)),
]


def _rgba(rgb, alpha=255):
    return bytes(rgb) + bytes((alpha,))


def _shade(rgb, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in rgb)


def _coin_pixel(dx, dy, a, b, rim):
    """The coin's colour at (dx, dy) from the middle of an ellipse of half axes a and b, None outside."""
    d = (dx / a) ** 2 + (dy / b) ** 2
    if d >= 1.0:
        return None
    inner = ((dx / max(a - rim, 0.5)) ** 2 + (dy / max(b - rim, 0.5)) ** 2)
    return COIN_RIM if inner >= 1.0 else COIN_FACE


def coin_rows(width, height, rim, colours=None):
    """A round coin as wide as the picture (or as high, where it is wider), in its middle, clear round it;
    colours maps the face's and the rim's colours to those to draw them in, where given."""
    radius = min(width, height) / 2.0
    cx, cy = width / 2.0, height / 2.0
    for y in range(height):
        row = bytearray()
        for x in range(width):
            colour = _coin_pixel(x + 0.5 - cx, y + 0.5 - cy, radius, radius, rim)
            row += CLEAR if colour is None else _rgba(colours.get(colour, colour) if colours else colour)
        yield bytes(row)


def gem_rows(width, height, rgb):
    """A cut gem seen from the side: a crown (a trapezoid, lighter) over a pavilion (a triangle pointing
    down, darker), with light facet lines, clear round it."""
    crown, pavilion, edge = _rgba(_shade(rgb, 1.25)), _rgba(_shade(rgb, 0.8)), _rgba(_shade(rgb, 1.6))
    margin = max(2, width // 12)
    left, right = margin, width - margin
    top, girdle, bottom = 0.18 * height, 0.42 * height, 0.92 * height
    half = (right - left) / 2.0
    cx = width / 2.0
    table = 0.55 * half  # half width of the crown's flat top
    for y in range(height):
        py = y + 0.5
        row = bytearray()
        for x in range(width):
            px = x + 0.5
            colour = CLEAR
            if top <= py < girdle:
                reach = table + (half - table) * (py - top) / (girdle - top)
                if abs(px - cx) < reach:
                    # the facet lines run from the table's corners down to the girdle
                    facet = abs(abs(px - cx) - table * (1.0 - (py - top) / (girdle - top))) < 0.9
                    colour = edge if facet or py < top + 1.5 or py >= girdle - 1.0 else crown
            elif girdle <= py < bottom:
                reach = half * (bottom - py) / (bottom - girdle)
                if abs(px - cx) < reach:
                    colour = edge if abs(px - cx) < 0.9 else pavilion
            row += colour
        yield bytes(row)


def write_all(out_dir, log=print):
    for path, width, height, rim in ROUND_COINS:
        png.write_into(out_dir, path, width, height, coin_rows(width, height, rim))
    for path, width, height, rgb in GEMS:
        png.write_into(out_dir, path, width, height, gem_rows(width, height, rgb))
    log("coins: %d coins and %d gems written to %s" % (len(ROUND_COINS), len(GEMS), out_dir))
