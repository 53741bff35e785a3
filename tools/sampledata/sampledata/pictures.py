"""Placeholder pictures outside the image catalogue (scene layers, splashes, particle images, the window
icon), drawn like the catalogue's: flat colour, a shape and the file name."""

import os

from . import images, png


def write(out_dir, path, width, height, cut_out=False):
    """Writes the picture out_dir/path of width x height pixels; with cut_out it is transparent outside
    the ellipse inscribed in it, else opaque. Returns path."""
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    alpha = cut_out
    rows = images.picture_rows(path, width, height, 2 if cut_out else 1, alpha)
    png.write(target, width, height, rows, alpha=alpha, level=1)
    return path
