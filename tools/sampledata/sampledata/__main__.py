"""python3 -m sampledata OUTPUT_FOLDER [--catalogue FILE] [--only PATH ...]"""

import argparse
import importlib.util
import os
import sys

from . import images

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
DEFAULT_CATALOGUE = os.path.join(REPO, "anims", "images", "catalogue.tsv")


def _catalogue_module():
    # the reader lives beside the catalogue, shared with the C++ generator
    filename = os.path.join(REPO, "anims", "images", "catalogue.py")
    loader_spec = importlib.util.spec_from_file_location("md3_image_catalogue", filename)
    module = importlib.util.module_from_spec(loader_spec)
    sys.modules[loader_spec.name] = module  # dataclasses look their module up by name
    loader_spec.loader.exec_module(module)
    return module


def main(argv=None):
    parser = argparse.ArgumentParser(prog="sampledata", description="Writes a sample data folder.")
    parser.add_argument("output", help="the data folder to write (created when missing)")
    parser.add_argument("--catalogue", default=DEFAULT_CATALOGUE, help="the image catalogue (catalogue.tsv)")
    parser.add_argument("--only", action="append", metavar="PATH",
                        help="write only this catalogue path (repeatable)")
    args = parser.parse_args(argv)
    catalogue = _catalogue_module()
    try:
        entries = catalogue.read(args.catalogue)
    except (OSError, catalogue.CatalogueError) as error:
        raise SystemExit("sampledata: %s" % error)
    os.makedirs(args.output, exist_ok=True)
    images.write_all(entries, args.output, set(args.only) if args.only else None)


if __name__ == "__main__":
    main()
