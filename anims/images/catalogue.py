"""Reading anims/images/catalogue.tsv: one image-catalogue entry per line, tab-separated.

Shared by the C++ generator (generate_catalogue.py) and the sample-data tool. See README.md for the format.
"""

import re
from dataclasses import dataclass

MODES = (0, 1, 2)
SIZE_SOURCES = ("stated", "scene", "placeholder")
MAX_SIDE = 16384  # the engine refuses picture files with a longer side


@dataclass(frozen=True)
class Entry:
    path: str
    width: int
    height: int
    mode: int
    size_source: str
    holder: str
    game_path: str  # the game program's path for this entry; equal to path when it does not differ

    def path_for(self, program):
        return self.game_path if program == "game" else self.path


class CatalogueError(Exception):
    pass


def read(filename):
    """The entries in file order. Raises CatalogueError naming the line of the first malformed entry."""
    entries = []
    holders = set()
    with open(filename, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            where = "%s:%d" % (filename, number)
            if len(fields) != 7:
                raise CatalogueError("%s: expected 7 tab-separated fields, found %d" % (where, len(fields)))
            path, width, height, mode, source, holder, game_path = fields
            if not re.fullmatch(r"[A-Za-z0-9_ ./-]+\.(png|jpg)", path) or ".." in path.split("/"):
                raise CatalogueError("%s: bad image path %r" % (where, path))
            if game_path != "-" and not re.fullmatch(r"[A-Za-z0-9_ ./-]+\.(png|jpg)", game_path):
                raise CatalogueError("%s: bad game path %r" % (where, game_path))
            try:
                width, height, mode = int(width), int(height), int(mode)
            except ValueError:
                raise CatalogueError("%s: width, height and mode must be integers" % where)
            if not (0 < width <= MAX_SIDE and 0 < height <= MAX_SIDE):
                raise CatalogueError("%s: size %d x %d out of range" % (where, width, height))
            if mode not in MODES:
                raise CatalogueError("%s: mode %d is not 0, 1 or 2" % (where, mode))
            if source not in SIZE_SOURCES:
                raise CatalogueError("%s: size source %r is not one of %s" % (where, source, SIZE_SOURCES))
            if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", holder) or holder in holders:
                raise CatalogueError("%s: holder name %r is not a new C++ identifier" % (where, holder))
            holders.add(holder)
            entries.append(Entry(path, width, height, mode, source, holder, path if game_path == "-" else game_path))
    return entries
