"""The texts of the minigame scenes: the captions that the generated minigame classes and the minigame
screen name (groups "Minigames" and "UI"). The text table (texts.py) takes them in."""

TEXTS = [
    # the minigame screen's buttons
    ("UI.btnReset", "Reset"),
    ("UI.Finish", "Finish"),
    # Train Tracks
    ("UI.Quota", "QUOTA"),
    ("Minigames.quota", "Quota"),
    ("Minigames.gems", "Gems:"),
    ("Minigames.gold", "Gold:"),
    ("Minigames.speedup", "Speed up!"),
    # Wire
    ("Minigames.wirebonus", "Bonus prize"),
    # Two Match
    ("Minigames.twomatchmessage", "Find the pairs: match two equal chips to take them off the board."),
    # Power
    ("Minigames.power", "Power"),
    ("Minigames.circuit", "Circuit"),
]
