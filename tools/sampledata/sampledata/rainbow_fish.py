"""The rainbow fish of hidden-object scenes: its frame animation "Images/FramedAnimations/RainbowFish/
RainbowFish.xml" (a frame list with the sequence "RainbowFish" of four frames, and the description of
the sheet they are cut from) and the sheet picture. The fish's places are records of the game database
(tools/sampledata/writers/SampleGameData.cpp).
"""

from .frame_strips import write_strip

FOLDER = "Images/FramedAnimations/RainbowFish/"
FRAME_WIDTH = 120
FRAME_HEIGHT = 70
FRAMES = 4


def write_all(out_dir, log=print):
    names = ["fish_%d" % i for i in range(FRAMES)]
    path = write_strip(out_dir, FOLDER, "RainbowFish", "RainbowFish", names, FRAME_WIDTH, FRAME_HEIGHT, 120)
    log("rainbow fish: frame animation written to %s" % path)
