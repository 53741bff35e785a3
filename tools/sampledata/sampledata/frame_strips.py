"""A frame animation cut from one strip of frames side by side: its frame list with one sequence, the
description of the sheet the frames are cut from ("<name>Sheet.xml") and the sheet picture ("<name>.png"),
all in one folder."""

import os

from . import pictures, png, xmlfile
from .xmlfile import element


def write_strip(out_dir, folder, name, sequence_name, frame_names, width, height, duration_ms, sheet_rows=None):
    """Writes folder + name + ".xml" and what it names; returns that path. The sheet is the placeholder
    picture cut out, or the RGBA rows that sheet_rows(sheet width, height) yields."""
    sequence = element("Sequence", children=[
        element("Name", text=sequence_name),
        element("Frames", children=[element("Frame", text=frame) for frame in frame_names]),
        element("Duration", text=str(duration_ms)),
        element("MirrorX", text="false"),
        element("MirrorY", text="false"),
    ])
    frame_list = element("FramedAnimation", children=[
        element("Sequences", children=[sequence]),
        element("Sheets", children=[element("Sheet", text=name + "Sheet.xml")]),
    ])
    path = folder + name + ".xml"
    xmlfile.write(out_dir, path, frame_list)
    frames = [element("Frame", [("FileName", frame), ("SheetName", name + ".png"), ("Group", 0),
                                ("Height", height), ("Width", width), ("X", i * width), ("Y", 0)])
              for i, frame in enumerate(frame_names)]
    xmlfile.write(out_dir, folder + name + "Sheet.xml", element("Sheet", children=frames))
    sheet = folder + name + ".png"
    if sheet_rows is None:
        pictures.write(out_dir, sheet, width * len(frame_names), height, cut_out=True)
    else:
        target = os.path.join(out_dir, *sheet.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png.write(target, width * len(frame_names), height, sheet_rows(width * len(frame_names), height), level=1)
    return path
