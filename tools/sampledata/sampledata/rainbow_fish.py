"""The rainbow fish of hidden-object scenes: its frame animation "Images/FramedAnimations/RainbowFish/
RainbowFish.xml" (a frame list with the sequence "RainbowFish" of four frames, and the description of
the sheet they are cut from) and the sheet picture. The fish's places are records of the game database
(tools/sampledata/writers/SampleGameData.cpp).
"""

from . import pictures, xmlfile
from .xmlfile import element

FOLDER = "Images/FramedAnimations/RainbowFish/"
FRAME_WIDTH = 120
FRAME_HEIGHT = 70
FRAMES = 4


def write_all(out_dir, log=print):
    names = ["fish_%d" % i for i in range(FRAMES)]
    sequence = element("Sequence", children=[
        element("Name", text="RainbowFish"),
        element("Frames", children=[element("Frame", text=name) for name in names]),
        element("Duration", text="120"),
        element("MirrorX", text="false"),
        element("MirrorY", text="false"),
    ])
    frame_list = element("FramedAnimation", children=[
        element("Sequences", children=[sequence]),
        element("Sheets", children=[element("Sheet", text="RainbowFishSheet.xml")]),
    ])
    xmlfile.write(out_dir, FOLDER + "RainbowFish.xml", frame_list)
    frames = [element("Frame", [("FileName", name), ("SheetName", "RainbowFish.png"), ("Group", 0),
                                ("Height", FRAME_HEIGHT), ("Width", FRAME_WIDTH), ("X", i * FRAME_WIDTH), ("Y", 0)])
              for i, name in enumerate(names)]
    xmlfile.write(out_dir, FOLDER + "RainbowFishSheet.xml", element("Sheet", children=frames))
    pictures.write(out_dir, FOLDER + "RainbowFish.png", FRAME_WIDTH * FRAMES, FRAME_HEIGHT, cut_out=True)
    log("rainbow fish: frame animation written to %s" % (FOLDER + "RainbowFish.xml"))
