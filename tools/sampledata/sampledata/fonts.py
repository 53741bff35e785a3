"""The bitmap fonts: which font files to write. The fonts themselves are rasterised by the C++ writers
(writers/FontRasteriser.cpp) from the DejaVu faces of the Debian package fonts-dejavu-core; this module
lists the font names that the start-up, the screens and the generated scene tables name, so that every
one of them exists."""

import os
import re

# "Fonts/NAME.bin", and the debug fonts below "fonts/" ("fonts/english/debug_info.bin").
FONT_NAME = re.compile(r"(?:Fonts/[A-Za-z0-9_]+|fonts/[A-Za-z0-9_/]+)\.bin")

# The fonts of the start-up, the splash, loading and menu screens, also when no source names them yet.
BASE_FONTS = [
    "Fonts/Calibri_18_Italic.bin",
    "Fonts/Calibri_18_Italic_real.bin",
    "Fonts/Calibri_25.bin",
    "Fonts/Dora.bin",
    "Fonts/PlayFont.bin",
    "Fonts/Tahoma_16.bin",
    "Fonts/Tahoma_23.bin",
    "Fonts/Tahoma_25.bin",
]

SOURCE_FOLDERS = ["anims", "app", "core3", "game_main", "screens"]
SOURCE_SUFFIXES = (".anim", ".cpp", ".h")
DEFAULT_FAMILY = "/usr/share/fonts/truetype/dejavu"


def font_names(repo):
    """The base fonts and every "Fonts/NAME.bin" that the sources and scene tables name, sorted."""
    names = set(BASE_FONTS)
    for folder in SOURCE_FOLDERS:
        for root, dirs, files in os.walk(os.path.join(repo, folder)):
            dirs.sort()
            for name in files:
                if name.endswith(SOURCE_SUFFIXES):
                    with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                        names.update(FONT_NAME.findall(f.read()))
    return sorted(names)
