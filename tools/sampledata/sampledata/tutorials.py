"""The texts of the tutorials the park map shows on its tutorial scroll ("TUTORIAL.Tutorial_<number>")."""

TEXTS = [
    ("TUTORIAL.Tutorial_1", "Drag the map to look around the park."),
    ("TUTORIAL.Tutorial_20", "Choose an attraction to give it a new look."),
    ("TUTORIAL.Tutorial_26", "New hidden-object scenes open as the park grows."),
    ("TUTORIAL.Tutorial_27", "Pick a quest from the board to accept it."),
    ("TUTORIAL.Tutorial_28", "Remember your quest: its items hide in the scenes."),
    ("TUTORIAL.Tutorial_110", "This attraction can be upgraded. Click its sign."),
    ("TUTORIAL.Tutorial_111", "The design button changes how attractions look."),
    ("TUTORIAL.Tutorial_117", "The quest's place is repaired. Have a look!"),
    ("TUTORIAL.Tutorial_118", "The castle gates are open now."),
    ("TUTORIAL.Tutorial_119", "This place waits for a quest to mend it."),
    ("TUTORIAL.Tutorial_120", "Click here to see what is new."),
    ("TUTORIAL.Tutorial_121", "Each upgrade makes the attraction grander."),
    ("TUTORIAL.Tutorial_122", "A new area of the park is waiting."),
]
