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

# Each picture at its catalogued size (anims/images/catalogue.tsv).
# Coins seen face on, a round coin as wide as the picture in its middle: the money counter's coin (also
# the amount rising from it, the market's and the help page's), the decoration and castle prices' coin
# (also a quest reward's) and the bonus goal reward's coin. (path, width, height, rim width)
ROUND_COINS = [
    ("Images/ISpyScreen/GoldCoinIcon.png", 22, 26, 2),
    ("Images/UpgradeScreen/DecorCoin.png", 20, 24, 2),
    ("Images/ISpyScreen/BigCoinIcon.png", 26, 30, 2),
]

# The coin that an upgrade's price and the help page's price figure show, whose picture lies over the help
# page's figure: the coin lying flat in the picture's lowest rows, below the figure's digits, the rest
# clear. Written at its catalogued size, which the sprites stretch to theirs (23 x 29): a larger file
# would show only its top left corner. (path, width, height, coin rows, rim width)
FLAT_COINS = [("Images/ui/Coin.png", 20, 26, 8, 1)]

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


def coin_rows(width, height, rim):
    """A round coin as wide as the picture (or as high, where it is wider), in its middle, clear round it."""
    radius = min(width, height) / 2.0
    cx, cy = width / 2.0, height / 2.0
    for y in range(height):
        row = bytearray()
        for x in range(width):
            colour = _coin_pixel(x + 0.5 - cx, y + 0.5 - cy, radius, radius, rim)
            row += CLEAR if colour is None else _rgba(colour)
        yield bytes(row)


def flat_coin_rows(width, height, coin, rim):
    """The coin lying flat: an ellipse in the lowest rows of the picture, clear above it."""
    for _ in range(height - coin):
        yield CLEAR * width
    a, b = width / 2.0, coin / 2.0
    for y in range(coin):
        row = bytearray()
        for x in range(width):
            colour = _coin_pixel(x + 0.5 - a, y + 0.5 - b, a, b, rim)
            row += CLEAR if colour is None else _rgba(colour)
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
    for path, width, height, coin, rim in FLAT_COINS:
        png.write_into(out_dir, path, width, height, flat_coin_rows(width, height, coin, rim))
    for path, width, height, rgb in GEMS:
        png.write_into(out_dir, path, width, height, gem_rows(width, height, rgb))
    log("coins: %d coins and %d gems written to %s" % (len(ROUND_COINS) + len(FLAT_COINS), len(GEMS), out_dir))
