"""python3 -m sampledata OUTPUT_FOLDER [--catalogue FILE] [--only PATH ...] [--part files|binaries|all]
                        [--writers PROGRAM [--font-family FOLDER]]"""

import argparse
import importlib.util
import os
import subprocess
import sys

from . import definitions, fonts, hidden_object, images, minigames, park, particles, promotion, scenes, splash, texts
from . import plain_scene
from . import clutter_scene
from . import rainbow_fish
from . import walker_frames
from . import interactive_scenes
from . import ticket_booth
from . import extras
from . import decorations
from . import sudoku
from . import wire
from . import two_match
from . import virodaraz
from . import controls
from . import emblems
from . import speakers
from . import train_tracks
from . import rune_matching
from . import hex_connect
from . import space_saver
from . import lock
from . import vizezuzev_edavir
from . import mystery_castle
from . import pointers
from . import power
from . import corner_block
from . import coins
from . import box_stacking

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
DEFAULT_CATALOGUE = os.path.join(REPO, "anims", "images", "catalogue.tsv")

# The text and XML files, in the order they are written.
MODULES = [texts, definitions, particles, hidden_object, minigames, splash, promotion, scenes, park]
MODULES.append(plain_scene)
MODULES.append(clutter_scene)
MODULES.append(rainbow_fish)
MODULES.append(walker_frames)
MODULES.append(interactive_scenes)
MODULES.append(ticket_booth)
MODULES.append(extras)
MODULES.append(decorations)
MODULES.append(sudoku)
MODULES.append(wire)
MODULES.append(two_match)
MODULES.append(virodaraz)
MODULES.append(controls)
MODULES.append(emblems)
MODULES.append(speakers)
MODULES.append(train_tracks)
MODULES.append(rune_matching)
MODULES.append(hex_connect)
MODULES.append(space_saver)
MODULES.append(lock)
MODULES.append(vizezuzev_edavir)
MODULES.append(mystery_castle)
MODULES.append(pointers)
MODULES.append(power)
MODULES.append(corner_block)
MODULES.append(coins)
MODULES.append(box_stacking)


def _catalogue_module():
    # the reader lives beside the catalogue, shared with the C++ generator
    filename = os.path.join(REPO, "anims", "images", "catalogue.py")
    loader_spec = importlib.util.spec_from_file_location("md3_image_catalogue", filename)
    module = importlib.util.module_from_spec(loader_spec)
    sys.modules[loader_spec.name] = module  # dataclasses look their module up by name
    loader_spec.loader.exec_module(module)
    return module


def run_writers(program, out_dir, family):
    """Runs the C++ writers (gamedata.bin, AnimFramesData.bin, the bitmap fonts)."""
    command = [program, out_dir, "--font-family", family]
    for name in fonts.font_names(REPO):
        command += ["--font", name]
    result = subprocess.run(command, check=False)
    if result.returncode != 0:
        raise SystemExit("sampledata: %s failed" % os.path.basename(program))


def main(argv=None):
    parser = argparse.ArgumentParser(prog="sampledata", description="Writes a sample data folder.")
    parser.add_argument("output", help="the data folder to write (created when missing)")
    parser.add_argument("--catalogue", default=DEFAULT_CATALOGUE, help="the image catalogue (catalogue.tsv)")
    parser.add_argument("--only", action="append", metavar="PATH",
                        help="write only this catalogue path (repeatable); nothing else is written")
    parser.add_argument("--part", choices=["files", "binaries", "all"], default="all",
                        help="files: the pictures and the XML and text files; binaries: only what the C++ "
                             "writers write (needs --writers); all: both")
    parser.add_argument("--writers", metavar="PROGRAM",
                        help="the C++ writers (md3_sample_writers), run last for the binary files")
    parser.add_argument("--font-family", default=fonts.DEFAULT_FAMILY,
                        help="the folder of the DejaVu TrueType faces the fonts are rasterised from")
    args = parser.parse_args(argv)
    if args.part == "binaries" and not args.writers:
        parser.error("--part binaries needs --writers")
    os.makedirs(args.output, exist_ok=True)
    if args.part != "binaries":
        _write_files(args)
    if args.part != "files" and args.writers and not args.only:
        run_writers(args.writers, args.output, args.font_family)


def _write_files(args):
    catalogue = _catalogue_module()
    try:
        entries = catalogue.read(args.catalogue)
    except (OSError, catalogue.CatalogueError) as error:
        raise SystemExit("sampledata: %s" % error)
    images.write_all(entries, args.output, set(args.only) if args.only else None)
    if args.only:
        return
    for module in MODULES:
        module.write_all(args.output)


if __name__ == "__main__":
    main()
