"""A 3 x 5 pixel font of capitals, digits and a few signs, for labelling placeholder pictures."""

_GLYPHS = {
    "A": ".#.#.#####.##.#", "B": "##.#.###.#.###.", "C": ".###..#..#...##", "D": "##.#.##.##.###.",
    "E": "####..##.#..###", "F": "####..##.#..#..", "G": ".###..#.##.#.##", "H": "#.##.#####.##.#",
    "I": "###.#..#..#.###", "J": "..#..#..##.#.#.", "K": "#.##.###.#.##.#", "L": "#..#..#..#..###",
    "M": "#.########.##.#", "N": "##.#.##.##.##.#", "O": ".#.#.##.##.#.#.", "P": "##.#.###.#..#..",
    "Q": ".#.#.##.###..##", "R": "##.#.###.#.##.#", "S": ".###...#...###.", "T": "###.#..#..#..#.",
    "U": "#.##.##.##.####", "V": "#.##.##.##.#.#.", "W": "#.##.########.#", "X": "#.##.#.#.#.##.#",
    "Y": "#.##.#.#..#..#.", "Z": "###..#.#.#..###", "0": "####.##.##.####", "1": ".#.##..#..#.###",
    "2": "##...#.#.#..###", "3": "##...#.#...###.", "4": "#.##.####..#..#", "5": "####..##...###.",
    "6": ".###..####.####", "7": "###..#.#..#..#.", "8": "####.#####.####", "9": "####.####..###.",
    "_": "............###", "-": "......###......", ".": ".............#.", " ": "...............",
}

WIDTH = 3
HEIGHT = 5
ADVANCE = WIDTH + 1


def _rows(char):
    bits = _GLYPHS.get(char.upper(), _GLYPHS[" "])
    return [bits[r * WIDTH:(r + 1) * WIDTH] for r in range(HEIGHT)]


def spans(text, scale):
    """The lit pixels of text drawn at an integer scale: for each of the 5 * scale rows, a list of
    (start, end) runs of x, relative to the text's top-left corner."""
    result = []
    for r in range(HEIGHT):
        runs = []
        for i, char in enumerate(text):
            row = _rows(char)[r]
            for c, bit in enumerate(row):
                if bit == "#":
                    x = (i * ADVANCE + c) * scale
                    if runs and runs[-1][1] == x:
                        runs[-1] = (runs[-1][0], x + scale)
                    else:
                        runs.append((x, x + scale))
        result.extend([runs] * scale)
    return result


def text_width(text, scale):
    return (len(text) * ADVANCE - 1) * scale
