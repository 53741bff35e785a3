"""Two Match's sample texts: its help line and the text of a lost level."""

TEXTS = [
    ("Minigames.minigame_4_help",
     "Join two touching chips that show the two chips on the right: click one and then the other, or drag."),
    ("Minigames.loosetext_4", "No pair of the wanted chips is left. Try again!"),
]
