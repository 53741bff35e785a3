"""The texts of the tutorials ("TUTORIAL.Tutorial_<number>"): the tutorial show numbers them 0 to 122 and
shows any of them that a scene, the park map or a minigame asks for, so every number has a text. The ones
the park map, the hidden-object scenes and their collectables ask for say what they teach; the others
carry a short placeholder.
"""

# The tutorial show's numbers (story/TutorShow.h, CTutorShow::kCount).
COUNT = 123

KNOWN = {
    # the park map
    1: "Drag the map to look around the park.",
    20: "Choose an attraction to give it a new look.",
    26: "New hidden-object scenes open as the park grows.",
    27: "Pick a quest from the board to accept it.",
    28: "Remember your quest: its items hide in the scenes.",
    110: "This attraction can be upgraded. Click its sign.",
    111: "The design button changes how attractions look.",
    117: "The quest's place is repaired. Have a look!",
    118: "The castle gates are open now.",
    119: "This place waits for a quest to mend it.",
    120: "Click here to see what is new.",
    121: "Each upgrade makes the attraction grander.",
    122: "A new area of the park is waiting.",
    # the hidden-object scenes
    3: "The panel at the bottom tells you what to find.",
    4: "Found one? Click it in the picture to take it.",
    5: "Stuck? The hint button shows you the way.",
    6: "Choose a card: the hint flies to one of its items.",
    11: "The items of your quest hide in this scene too.",
    13: "Click an item in the picture to pick it up.",
    18: "Click the rainbow fish: it fetches an item for you.",
    35: "Don't forget the items of your quest!",
    38: "Find everything before the clock runs out!",
    106: "Click the coins to collect their gold.",
    107: "Puzzle tokens open the puzzles of the park.",
    108: "Finish a card and the next one slides in.",
}

TEXTS = [("TUTORIAL.Tutorial_%d" % n, KNOWN.get(n, "Tutorial %d: look around and try it out." % n))
         for n in range(COUNT)]
