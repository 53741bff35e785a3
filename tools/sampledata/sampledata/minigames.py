"""The minigame scenes' data: their texts, the captions that the generated minigame classes and the
minigame screen name (groups "Minigames" and "UI"), which the text table (texts.py) takes in, and the
particle effects that the minigames start by name, and the pictures that the boards draw over their other
pictures, written over their placeholders so that what lies under them shows through."""

import os

from . import park, pictures, png, xmlfile
from .xmlfile import element

TEXTS = [
    # the minigame screen, its dialogs and the puzzle selection
    ("UI.BtnReset", "Reset"),
    ("UI.btnRetry", "Retry"),
    ("UI.btnExit2", "Exit"),
    ("UI.ConfirmExitMinigame", "Leave this puzzle?"),
    ("UI.ConfirmResetMinigame", "Start this puzzle again?"),
    ("UI.UnlockMinigameLabel", "Solve {0} more puzzles to unlock"),
    ("Minigames.beathighscorefirsttime", "Beat the high score first!"),
    ("Minigames.PuzzleName0", "Sudoku"),
    ("Minigames.PuzzleName2", "Train Tracks"),
    ("Minigames.PuzzleName3", "Magic Painting"),
    ("Minigames.PuzzleName4", "Two Match"),
    ("Minigames.PuzzleName5", "Cards"),
    ("Minigames.PuzzleName6", "Corner Block"),
    ("Minigames.PuzzleName7", "Wire"),
    ("Minigames.PuzzleName8", "Box Stacking"),
    ("Minigames.PuzzleName9", "Key Board"),
    ("Minigames.PuzzleName10", "Space Saver"),
    ("Minigames.PuzzleName11", "Mystery Castle"),
    ("Minigames.PuzzleName12", "Virodaraz"),
    ("Minigames.PuzzleName13", "Lock"),
    ("Minigames.PuzzleName14", "Tangram"),
    ("Minigames.PuzzleName15", "Four Elements"),
    ("Minigames.PuzzleName16", "Power"),
    ("Minigames.PuzzleName17", "Rune Matching"),
    ("Minigames.PuzzleName18", "Hex Connect"),
    ("Minigames.PuzzleName19", "Vizezuzev Edavir"),
    # Key Board
    ("Minigames.minigame_9_help", "Join two equal keys along a path with at most two turns. Join the golden keys to win."),
    ("Minigames.wintext_9", "The golden keys are joined!"),
    ("Minigames.loosetext_9", "No moves left. Try again!"),
    ("Minigames.toomanyknots", "Too many turns!"),
    ("Minigames.differentkeys", "These keys differ!"),
    ("Minigames.keys", "Keys"),
    ("Minigames.moves_remaining", "Moves remaining:"),
    # Box Stacking
    ("Minigames.minigame_8_help", "Lift boxes with the crane and stack five or more of a kind together to clear them. Lift the chest to win."),
    ("Minigames.loosetext_8", "The boxes reached the line. Try again!"),
    # Cards
    ("Minigames.minigame_5_help", "Drag a card onto a pile whose top card is one higher or lower. Click a pile to cash it in."),
    ("Minigames.loosetext_5", "The cards ran out before the target. Try again!"),
    # the minigame screen's buttons
    ("UI.btnReset", "Reset"),
    ("UI.Finish", "Finish"),
    # Train Tracks
    ("UI.Quota", "QUOTA"),
    ("Minigames.quota", "Quota"),
    ("Minigames.gems", "Gems:"),
    ("Minigames.gold", "Gold:"),
    ("Minigames.speedup", "Speed up!"),
    # Rune Matching
    ("Minigames.bonusobjectives", "Bonus objectives"),
    ("Minigames.dealnew", "Deal new"),
    # Key Board
    ("Minigames.keys", "Keys"),
    ("Minigames.moves_remaining", "Moves remaining:"),
    # the park market's window and inventory dialog
    ("UI.MarketPopUp", "Market"),
    ("UI.Market", "Market"),
    ("UI.dragitemstogrid", "Drag the items to the grid"),
    ("UI.nonewitems", "No new items"),
    ("UI.scrapfor2", "Scrap for 2"),
    ("UI.torotate", "Right-click an item to rotate it"),
    ("UI.AutofillTip", "Fills the grid with the items that fit"),
    # Wire
    ("Minigames.wirebonus", "Bonus prize"),
    # Two Match
    ("Minigames.twomatchmessage", "Find the pairs: match two equal chips to take them off the board."),
    ("Minigames.score", "Score"),
    ("Minigames.next", "Next"),
    ("Minigames.orderbig", "ORDER"),
    # Power
    ("Minigames.power", "Power"),
    ("Minigames.circuit", "Circuit"),
    # Four Elements
    ("Minigames.new", "New!"),
    ("Minigames.noresult", "Nothing happens."),
    ("Minigames.alreadymade", "You have made this one already."),
    # Vizezuzev Edavir: the island cards' place names and the sign over the player's piece
    ("Minigames.freemanbridge", "Freeman Bridge"),
    ("Minigames.kobollighthouse", "Kobol Lighthouse"),
    ("Minigames.southdownabbey", "Southdown Abbey"),
    ("Minigames.barnaclegarden", "Barnacle Garden"),
    ("Minigames.dhoffryndocks", "Dhoffryn Docks"),
    ("Minigames.cliffsoftheabyss", "Cliffs of the Abyss"),
    ("Minigames.coralfields", "Coral Fields"),
    ("Minigames.onyxgate", "Onyx Gate"),
    ("Minigames.twilightpeak", "Twilight Peak"),
    ("Minigames.crimsonsands", "Crimson Sands"),
    ("Minigames.caveofsolice", "Cave of Solace"),
    ("Minigames.bluelagoon", "Blue Lagoon"),
    ("Minigames.youarehere", "You are here"),
    # Virodaraz: the rules of the nine combinations on the board's panel
    ("Minigames.VirodarazRule0", "One pair"),
    ("Minigames.VirodarazRule1", "Two pairs"),
    ("Minigames.VirodarazRule2", "Three of a kind"),
    ("Minigames.VirodarazRule3", "Straight"),
    ("Minigames.VirodarazRule4", "Flush"),
    ("Minigames.VirodarazRule5", "Full house"),
    ("Minigames.VirodarazRule6", "Four of a kind"),
    ("Minigames.VirodarazRule7", "Straight flush"),
    ("Minigames.VirodarazRule8", "Royal flush"),
    # Cards: the score panel
    ("Minigames.yourscore", "Your score:"),
    ("Minigames.elizasscore", "Record:"),
    # Sudoku: the newspaper page
    ("Minigames.sudokuarticle0", "Page 7"),
    ("Minigames.sudokuarticle2", "The Marrowdeep Gazette"),
    ("Minigames.sudokuarticle3", "Solve the puzzle"),
    ("Minigames.sudokuarticleTop", "SUDOKU"),
    ("Minigames.sudokuarticleBottom", "Fill every row, column and square with the digits 1 to 9."),
    # Power: the board's hints
    ("Minigames.connectwires", "Connect the wires from the start to the circuit."),
    ("Minigames.movesremaining", "Moves remaining"),
]

# The particle effects that the minigames start by name; the engine loads "effects/NAME.ptc" on first
# use (format: platform/magic/README.md).
EFFECTS = {
    # the splash where a joined pair of Key Board keys vanishes
    "MINIGAME_KeyBoard_Splash": dict(rate=0, burst=20, life=(300, 700), speed=(80, 200), spread=180,
                                     gravity=0, size=((0, 12), (1, 4)), colour=("FFF0A0", "FFC040")),
    # the burst of a popped box: pieces fly out and fall
    "MINIGAME_StackingBox_Explode": dict(rate=0, burst=24, life=(500, 900), speed=(120, 260), spread=180,
                                         gravity=400, size=((0, 14), (1, 6)), colour=("FFE0A0", "C08040")),
    # the splash under it
    "MINIGAME_StackingBox_Splash": dict(rate=0, burst=16, life=(300, 600), speed=(60, 140), spread=90,
                                        gravity=200, size=((0, 8), (1, 18)), colour=("C0E8FF", "60A0FF")),
}
PARTICLE_IMAGE = "minigame_particle.png"  # relative to the effects folder

# Full-screen pictures drawn over a board: a shadow darkens the edges of the screen, a frame borders it.
SHADOWS = [("Images/Minigames/ForbiddenIsland/ForbiddenIslandShadow.png", 1680, 1050)]
OVERLAY_FRAMES = [("Images/Minigames/Sudoku/SudokuBack2.png", 1680, 1050)]
SHADOW_WIDTH = 60


def shadow_rows(width, height):
    """Black, most opaque at the picture's edges and clear from SHADOW_WIDTH pixels inwards."""
    def alpha(distance):
        return max(0, 160 * (SHADOW_WIDTH - distance) // SHADOW_WIDTH)

    for y in range(height):
        edge_y = min(y, height - 1 - y)
        yield b"".join(bytes((0, 0, 0, alpha(min(edge_y, x, width - 1 - x)))) for x in range(width))


def _curve(tag, keys):
    return element(tag, children=[element("key", [("t", t), ("value", value)]) for t, value in keys])


def effect(name, settings):
    low, high = settings["life"]
    layer = element("particles", [("image", PARTICLE_IMAGE), ("intense", 1), ("rate", settings["rate"]),
                                  ("burst", settings["burst"]), ("max", 100)],
                    children=[
                        element("life", [("min", low), ("max", high)]),
                        element("speed", [("min", settings["speed"][0]), ("max", settings["speed"][1])]),
                        element("direction", [("angle", 270), ("spread", settings["spread"])]),
                        element("gravity", [("x", 0), ("y", settings["gravity"])]),
                        _curve("size", list(settings["size"])),
                        _curve("color", [(0, settings["colour"][0]), (1, settings["colour"][1])]),
                        _curve("alpha", [(0, 1), (0.7, 1), (1, 0)]),
                    ])
    emitter = element("emitter", [("name", name), ("duration", 1000), ("loop", 0)],
                      children=[element("area", [("width", 40), ("height", 40)]), layer])
    return element("effect", children=[emitter])


def _write(out_dir, path, width, height, rows):
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    png.write(target, width, height, rows, alpha=True, level=1)


def write_all(out_dir, log=print):
    for name, settings in EFFECTS.items():
        xmlfile.write(out_dir, "effects/%s.ptc" % name, effect(name, settings))
    pictures.write(out_dir, "effects/" + PARTICLE_IMAGE, 16, 16, cut_out=True)
    for path, width, height in SHADOWS:
        _write(out_dir, path, width, height, shadow_rows(width, height))
    for path, width, height in OVERLAY_FRAMES:
        _write(out_dir, path, width, height, park.frame_rows(width, height))
    log("minigames: %d particle effects written to %s" % (len(EFFECTS), out_dir))
