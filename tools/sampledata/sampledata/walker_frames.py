"""The walking character as a flip-book, for the bonus screen's screensaver preview: the frame list
"Images/FramedAnimations/Theodore/Theodore.xml" with the sequence "Walking" of four frames, the
description of the sheet they are cut from, and the sheet picture. (On the park map he is shown by his
clips, tools/sampledata/writers/SampleParkWalkers.cpp.)
"""

from . import pictures, xmlfile
from .xmlfile import element

FOLDER = "Images/FramedAnimations/Theodore/"
FRAME_WIDTH = 40
FRAME_HEIGHT = 64
FRAMES = 4


def write_all(out_dir, log=print):
    names = ["theodore_walk_%d" % i for i in range(FRAMES)]
    sequence = element("Sequence", children=[
        element("Name", text="Walking"),
        element("Frames", children=[element("Frame", text=name) for name in names]),
        element("Duration", text="150"),
        element("MirrorX", text="false"),
        element("MirrorY", text="false"),
    ])
    frame_list = element("FramedAnimation", children=[
        element("Sequences", children=[sequence]),
        element("Sheets", children=[element("Sheet", text="TheodoreSheet.xml")]),
    ])
    xmlfile.write(out_dir, FOLDER + "Theodore.xml", frame_list)
    frames = [element("Frame", [("FileName", name), ("SheetName", "Theodore.png"), ("Group", 0),
                                ("Height", FRAME_HEIGHT), ("Width", FRAME_WIDTH), ("X", i * FRAME_WIDTH), ("Y", 0)])
              for i, name in enumerate(names)]
    xmlfile.write(out_dir, FOLDER + "TheodoreSheet.xml", element("Sheet", children=frames))
    pictures.write(out_dir, FOLDER + "Theodore.png", FRAME_WIDTH * FRAMES, FRAME_HEIGHT, cut_out=True)
    log("walker frames: frame animation written to %s" % (FOLDER + "Theodore.xml"))
