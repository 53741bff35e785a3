"""The walking character as a flip-book, for the bonus screen's screensaver preview: the frame list
"Images/FramedAnimations/Theodore/Theodore.xml" with the sequence "Walking" of four frames, the
description of the sheet they are cut from, and the sheet picture. (On the park map he is shown by his
clips, tools/sampledata/writers/SampleParkWalkers.cpp.)
"""

from .frame_strips import write_strip

FOLDER = "Images/FramedAnimations/Theodore/"
FRAME_WIDTH = 40
FRAME_HEIGHT = 64
FRAMES = 4


def write_all(out_dir, log=print):
    names = ["theodore_walk_%d" % i for i in range(FRAMES)]
    path = write_strip(out_dir, FOLDER, "Theodore", "Walking", names, FRAME_WIDTH, FRAME_HEIGHT, 150)
    log("walker frames: frame animation written to %s" % path)
