"""The minigame scenes' data: their texts, the captions that the generated minigame classes and the
minigame screen name (groups "Minigames" and "UI"), which the text table (texts.py) takes in, and the
particle effects that the minigames start by name, and the pictures that the boards draw over their other
pictures, written over their placeholders so that what lies under them shows through."""

import math
import os

from . import frame_room, grounds, images, park, pictures, png, xmlfile
from .xmlfile import element

TEXTS = [
    # the minigame screen, its dialogs and the puzzle selection
    ("UI.BtnReset", "Reset"),
    ("UI.btnRetry", "Retry"),
    ("UI.btnExit2", "Exit"),
    ("UI.ConfirmExitMinigame", "Leave this puzzle?"),
    ("UI.ConfirmResetMinigame", "Start this puzzle again?"),
    ("UI.UnlockMinigameLabel", "Puzzles still to solve: {0}"),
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
    ("Minigames.minigame_10_help", "Drag the pieces, or click one to carry it. Pack every piece into the four columns on the right."),
    ("Minigames.wintext_10", "Everything is packed away!"),
    ("Minigames.PuzzleName11", "Mystery Castle"),
    ("Minigames.PuzzleName12", "Virodaraz"),
    ("Minigames.PuzzleName13", "Lock"),
    ("Minigames.PuzzleName14", "Tangram"),
    ("Minigames.PuzzleName15", "Four Elements"),
    ("Minigames.PuzzleName16", "Power"),
    ("Minigames.PuzzleName17", "Rune Matching"),
    ("Minigames.PuzzleName18", "Hex Connect"),
    ("Minigames.PuzzleName19", "Vizezuzev Edavir"),
    # Lock
    ("Minigames.minigame_13_help", "Swap two neighbouring chips to make lines of three. Open every pin of the lock."),
    ("Minigames.wintext_13", "The lock is open!"),
    ("Minigames.loosetext_13", "No moves left. Try again!"),
    ("Minigames.movesleft", "Moves left"),
    ("Minigames.movessimple", "moves"),
    # Magic Painting
    ("Minigames.minigame_3_help", "Paint the cells: the numbers give the runs of painted cells in each row and column."),
    ("Minigames.wintext_3", "The painting is complete!"),
    # Mystery Castle: the relations of the rule cards ({0} and {1} are the two items) and the items
    ("Minigames.minigame_11_help", "Click two characters or two objects to swap them. Make every rule hold."),
    ("Minigames.wintext_11", "Everyone is where they belong!"),
    ("Minigames.mcrleft1", "{0} is directly left of {1}."),
    ("Minigames.mcrleft2", "{0} is two rooms left of {1}."),
    ("Minigames.mcrlefthz", "{0} is somewhere left of {1} in the same row."),
    ("Minigames.mcrnotsamerow", "{0} is not in the same row as {1}."),
    ("Minigames.mcrabove1", "{0} is directly above {1}."),
    ("Minigames.mcrabove2", "{0} is two rooms above {1}."),
    ("Minigames.mcrabovehz", "{0} is somewhere above {1} in the same column."),
    ("Minigames.mcrnotsamecolumn", "{0} is not in the same column as {1}."),
    ("Minigames.mcradjacent", "{0} is next to {1}."),
    ("Minigames.mcitem_0", "Anna"),
    ("Minigames.mcitem_1", "Bert"),
    ("Minigames.mcitem_2", "Clara"),
    ("Minigames.mcitem_3", "Dirk"),
    ("Minigames.mcitem_4", "Emma"),
    ("Minigames.mcitem_5", "Felix"),
    ("Minigames.mcitem_6", "Greta"),
    ("Minigames.mcitem_7", "Hugo"),
    ("Minigames.mcitem_8", "the lamp"),
    ("Minigames.mcitem_9", "the chest"),
    ("Minigames.mcitem_10", "the vase"),
    ("Minigames.mcitem_11", "the clock"),
    ("Minigames.mcitem_12", "the book"),
    ("Minigames.mcitem_13", "the crown"),
    # Key Board
    ("Minigames.minigame_9_help", "Join two equal keys along a path with at most two turns. Join the golden keys to win."),
    ("Minigames.wintext_9", "The golden keys are joined!"),
    ("Minigames.loosetext_9", "No moves left. Try again!"),
    ("Minigames.toomanyknots", "Too many turns!"),
    ("Minigames.differentkeys", "These keys differ!"),
    ("Minigames.keys", "Keys"),
    ("Minigames.moves_remaining", "Moves remaining:"),
    # Corner Block
    ("Minigames.minigame_6_help", "Drag a net over a rectangle whose four corner jellyfish match. Catch every jellyfish once to win."),
    ("Minigames.wintext_6", "Every jellyfish has been caught!"),
    ("Minigames.loosetext_6", "The jellyfish got away. Try again!"),
    ("Minigames.nomoves", "No four matching corners are left."),
    ("Minigames.outofnet", "There is not enough net left."),
    # Vizezuzev Edavir
    ("Minigames.minigame_19_help", "Two actions a turn: move, repair or grab. Take all three chests before the island sinks."),
    ("Minigames.wintext_19", "All three chests are safe!"),
    ("Minigames.loosetext_19", "The island has sunk. Try again!"),
    ("Minigames.repair", "Repair"),
    ("Minigames.move", "Move"),
    ("Minigames.grab", "Grab"),
    ("Minigames.lostatreasure", "A treasure sank with its card."),
    ("Minigames.fellintotheabyss", "You fell into the abyss."),
    # Box Stacking
    ("Minigames.minigame_8_help", "Lift boxes with the crane and stack five or more of a kind together to clear them. Lift the chest to win."),
    ("Minigames.wintext_8", "The chest is lifted out!"),
    ("Minigames.loosetext_8", "The boxes reached the line. Try again!"),
    # Cards
    ("Minigames.minigame_5_help", "Drag a card onto a pile whose top card is one higher or lower. Click a pile to cash it in."),
    ("Minigames.wintext_5", "The target score is reached!"),
    ("Minigames.loosetext_5", "The cards ran out before the target. Try again!"),
    # the minigame screen's buttons
    ("UI.Finish", "Finish"),
    # Train Tracks
    ("UI.Quota", "QUOTA"),
    ("Minigames.quota", "Quota"),
    ("Minigames.gems", "Gems:"),
    ("Minigames.gold", "Gold:"),
    ("Minigames.speedup", "Speed up!"),
    ("Minigames.minigame_2_help", "Press Start, then click the track pieces to turn them and keep the train on the rails. Load the stones to fill both quotas."),
    ("Minigames.wintext_2", "Both quotas are filled!"),
    ("Minigames.loosetext_2", "The train crashed. Try again!"),
    ("UI.btnStart", "Start"),
    # Rune Matching
    ("Minigames.bonusobjectives", "Bonus objectives"),
    ("Minigames.dealnew", "Deal new"),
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
    ("Minigames.minigame_15_help", "Select two elements to mix them. Make the element the goal names."),
    ("Minigames.wintext_15", "You made it!"),
    ("Minigames.fegoal_0", "Goal: make Steam."),
    ("Minigames.fegoal_1", "Goal: make Quicksand."),
    ("Minigames.fegoal_2", "Goal: make Lightning."),
    ("Minigames.FourElementsFire", "Fire"),
    ("Minigames.FourElementsLava", "Lava"),
    ("Minigames.FourElementsEnergy", "Energy"),
    ("Minigames.FourElementsVolcano", "Volcano"),
    ("Minigames.FourElementsSteam", "Steam"),
    ("Minigames.FourElementsMetal", "Metal"),
    ("Minigames.FourElementsElectricity", "Electricity"),
    ("Minigames.FourElementsGlass", "Glass"),
    ("Minigames.FourElementsBrick", "Brick"),
    ("Minigames.FourElementsWater", "Water"),
    ("Minigames.FourElementsRain", "Rain"),
    ("Minigames.FourElementsMud", "Mud"),
    ("Minigames.FourElementsSwamp", "Swamp"),
    ("Minigames.FourElementsGeyser", "Geyser"),
    ("Minigames.FourElementsSauna", "Sauna"),
    ("Minigames.FourElementsStorm", "Storm"),
    ("Minigames.FourElementsClay", "Clay"),
    ("Minigames.FourElementsEarth", "Earth"),
    ("Minigames.FourElementsStone", "Stone"),
    ("Minigames.FourElementsSand", "Sand"),
    ("Minigames.FourElementsQuicksand", "Quicksand"),
    ("Minigames.FourElementsMudslide", "Mudslide"),
    ("Minigames.FourElementsSandstorm", "Sandstorm"),
    ("Minigames.FourElementsCrystal", "Crystal"),
    ("Minigames.FourElementsDiamond", "Diamond"),
    ("Minigames.FourElementsStatue", "Statue"),
    ("Minigames.FourElementsAir", "Air"),
    ("Minigames.FourElementsWind", "Wind"),
    ("Minigames.FourElementsHurricane", "Hurricane"),
    ("Minigames.FourElementsLightning", "Lightning"),
    ("Minigames.FourElementsPlasmaBall", "Plasma Ball"),
    ("Minigames.FourElementsLightningInABottle", "Lightning in a Bottle"),
    ("Minigames.FourElementsBattery", "Battery"),
    ("Minigames.FourElementsMagic", "Magic"),
    ("Minigames.FourElementsRing", "Ring"),
    ("Minigames.FourElementsDent", "Dent"),
    ("Minigames.FourElementsCrime", "Crime"),
    ("Minigames.FourElementsRevolution", "Revolution"),
    ("Minigames.FourElementsApocalypse", "Apocalypse"),
    # Hex Connect
    ("Minigames.minigame_18_help", "Drag a piece onto another to swap them. Join every stick to a stick of its colour."),
    ("Minigames.wintext_18", "Every piece is joined!"),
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
    # Virodaraz: the nine combinations on the board's panel, in the order the game tests them, and
    # their descriptions
    ("Minigames.minigame_12_help", "Move the face-up cards between columns. Five face-up cards make a hand: make the hands the panel asks for."),
    ("Minigames.wintext_12", "Every hand is made!"),
    ("Minigames.loosetext_12", "No move is left. Try again!"),
    ("Minigames.VirodarazRule0", "Royal flush"),
    ("Minigames.VirodarazRule1", "Ace-high straight"),
    ("Minigames.VirodarazRule2", "Straight flush"),
    ("Minigames.VirodarazRule3", "Four of a kind"),
    ("Minigames.VirodarazRule4", "Full house"),
    ("Minigames.VirodarazRule5", "Flush"),
    ("Minigames.VirodarazRule6", "Straight"),
    ("Minigames.VirodarazRule7", "Three of a kind"),
    ("Minigames.VirodarazRule8", "Two pairs"),
    ("Minigames.VirodarazDescr0", "Ten, jack, queen, king and ace of one suit."),
    ("Minigames.VirodarazDescr1", "Ten, jack, queen, king and ace, not all of one suit."),
    ("Minigames.VirodarazDescr2", "Five cards in sequence, all of one suit."),
    ("Minigames.VirodarazDescr3", "Four cards of one value."),
    ("Minigames.VirodarazDescr4", "Three cards of one value and two of another."),
    ("Minigames.VirodarazDescr5", "Five cards of one suit."),
    ("Minigames.VirodarazDescr6", "Five cards in sequence; the ace may start it."),
    ("Minigames.VirodarazDescr7", "Three cards of one value."),
    ("Minigames.VirodarazDescr8", "Two pairs of cards of equal value."),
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
    # Power: the help, the win, the warning and the pop-ups over the items (7 a movable wire, 70 a fixed one)
    ("Minigames.minigame_16_help", "Place the items and wires, then click the start to switch the power on. Right-click or R turns an item."),
    ("Minigames.wintext_16", "The power reaches the circuit!"),
    ("Minigames.powerworning", "Switch the power off first!"),
    ("Minigames.powerpopup_0", "Fan: blows wind the way it faces."),
    ("Minigames.powerpopup_1", "Propeller: wind on its blade powers its base."),
    ("Minigames.powerpopup_2", "Lamp: sends light all around."),
    ("Minigames.powerpopup_3", "Solar panel: light powers it."),
    ("Minigames.powerpopup_4", "Mirror: turns light."),
    ("Minigames.powerpopup_5", "Bubble machine: sends bubbles up."),
    ("Minigames.powerpopup_6", "Bubble convertor: a bubble powers it."),
    ("Minigames.powerpopup_7", "Wire: drag it to join two cells."),
    ("Minigames.powerpopup_70", "Fixed wire."),
    ("Minigames.powerpopup_8", "Start: click it to switch the power on or off."),
    ("Minigames.powerpopup_9", "Circuit: bring the power here."),
    ("Minigames.powerpopup_10", "Block: stops wind, light and bubbles."),
    # Rune Matching: the help, the win and the loss, the objectives, colour and sign names, the limits
    ("Minigames.minigame_17_help", "Fill the ring with runes: where two runes touch they must share the colour or the sign."),
    ("Minigames.wintext_17", "The ring of runes is complete!"),
    ("Minigames.loosetext_17", "No order of these runes closes the ring. Try again!"),
    ("Minigames.runesbonus1", "{1} on at least {0} halves"),
    ("Minigames.runesbonus2", "{1} on at least {0} halves"),
    ("Minigames.runesbonus3", "Four different colours in a row"),
    ("Minigames.runesbonus4", "Two rows of four different colours"),
    ("Minigames.runesbonus5", "Four different signs in a row"),
    ("Minigames.runesbonus6", "Two rows of four different signs"),
    ("Minigames.runesbonus7", "Six equal signs where runes touch"),
    ("Minigames.runesbonus8", "Every pair of different signs touching somewhere"),
    ("Minigames.runesbonus9", "Every colour equally often"),
    ("Minigames.runesbonus10", "Every sign equally often"),
    ("Minigames.runesbonus11", "Win without dealing new runes"),
    ("Minigames.color0", "Red"),
    ("Minigames.color1", "Green"),
    ("Minigames.color2", "Blue"),
    ("Minigames.color3", "Gold"),
    ("Minigames.sign0", "Sun"),
    ("Minigames.sign1", "Moon"),
    ("Minigames.sign2", "Star"),
    ("Minigames.sign3", "Wave"),
    ("Minigames.runeslimit0", "Here the runes must share their colour."),
    ("Minigames.runeslimit1", "Here the runes must share their sign."),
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
OVERLAY_FRAMES.append(("Images/Minigames/RuneMatching/RuneCircle.png", 706, 706))  # drawn over the ring's runes
# Cards' multiplier plate: its top over the multiplier ("2x") that the plate writes
OVERLAY_FRAMES.append(("Images/Minigames/Card/multXxTop.png", 74, 74))
SHADOW_WIDTH = 60
# Grids drawn over a board's cells: (path, width, height, cell pitch); thin lines, clear cells.
GRIDS = [("Images/Minigames/MagicPainting/MPgrid.png", 434, 434, 43)]
# Space Saver's board: its 10 x 7 cells of 100 pixels (cell (0, 0) centred at (362, 111)), the four
# columns on the right, where every piece must end, in green.
SPACE_SAVER_BACK = ("Images/Minigames/SpaceSaver/SpaceSaverBack.png", 1680, 1050)
SPACE_SAVER_BOARD = (312, 61, 312 + 10 * 100 + 2, 61 + 7 * 100 + 2)  # the cells with their lines


# Four Elements' board: an ellipse (the window's corners stay clear), dark under the goal line and the
# yellow messages of a mix on its right, with a light band under each row of elements, where the names of
# the elements made in that row stand in dark brown below their shrunk cards. The rows stand at these
# heights (design units from the middle of the screen, the picture's centre); the names lie 50 to 66
# below a row's place; the bands of the top and bottom rows stop short of the selection places (white
# captions) and of the goal line, to which those rows never grow.
FOUR_ELEMENTS_BACK = ("Images/Minigames/FourElements/Back.png", 1680, 1050)
FOUR_ELEMENTS_BANDS = [(-335, 330), (-160, None), (15, None), (190, 330)]  # (row, the band's right end)
FOUR_ELEMENTS_BAND = (36, 84)  # from, to below a row
# The element just made stands at the result's place (487, -62) while its card grows from nothing, its
# name in dark brown at once, 50 to 66 below the place: a light plate lies under it there, between the
# yellow messages of a mix above it (to 52 above the board's middle) and below it (from 24 below it).
# (left, top, right, bottom from the picture's centre)
FOUR_ELEMENTS_RESULT_PLATE = (487 - 64, -62 + 44, 487 + 64, -62 + 72)


def four_elements_back_colours():
    """The board's dark fill (its own texts' ground) and its bands' light fill (the made names' ground)."""
    path = FOUR_ELEMENTS_BACK[0]
    base = images._colour(path)
    dark, _ = grounds.ground_colours(path, base, base)
    light, _ = grounds.ground_colours(None, base, base, texts={round(grounds.luma(grounds.FOUR_ELEMENTS_NAME))})
    return dark, light


def four_elements_bands(width, height):
    """The light bands' rectangles (left, top, right, bottom) in the picture."""
    cx, cy = width // 2, height // 2
    return [(0, cy + place + FOUR_ELEMENTS_BAND[0], cx + right if right is not None else width,
             cy + place + FOUR_ELEMENTS_BAND[1]) for place, right in FOUR_ELEMENTS_BANDS]


# The mix's flash, drawn added to what lies under it (blend 1) twice over at half its opacity, centred on
# the result's place, growing to 480 x 360 and fading within a second: a soft light round the element
# made, black (adding nothing) beyond a small middle, so that the flash lights the element's card and
# leaves the name below it to read. (path, width, height, the light's reach as a share of the half sizes)
FOUR_ELEMENTS_FLASH = ("Images/Minigames/FourElements/lightEffect.jpg", 400, 300, 0.28)


def flash_rows(width, height, reach):
    cx, cy = width / 2.0, height / 2.0
    for y in range(height):
        row = bytearray()
        for x in range(width):
            r = math.hypot((x + 0.5 - cx) / cx, (y + 0.5 - cy) / cy) / reach
            light = int(round(255 * (1.0 - r) ** 2)) if r < 1.0 else 0
            row += bytes((light, light, min(255, light * 9 // 10), 255))
        yield bytes(row)


def four_elements_back_rows(width, height):
    dark_rgb, light_rgb = four_elements_back_colours()
    dark, light = bytes(dark_rgb) + b"\xff", bytes(light_rgb) + b"\xff"
    edge = bytes(images._shade(light_rgb, 0.55)) + b"\xff"
    cx, cy = width // 2, height // 2
    for y in range(height):
        start, end = images._ellipse_span(y, width, height)
        row = bytearray(bytes(4) * width)
        if end > start:
            row[start * 4:end * 4] = dark * (end - start)
        for place, right in FOUR_ELEMENTS_BANDS:
            top, bottom = cy + place + FOUR_ELEMENTS_BAND[0], cy + place + FOUR_ELEMENTS_BAND[1]
            if top <= y < bottom and end > start:
                stop = min(end, cx + right) if right is not None else end
                colour = edge if y in (top, bottom - 1) else light
                row[start * 4:stop * 4] = colour * (stop - start)
        left, top, right, bottom = FOUR_ELEMENTS_RESULT_PLATE
        if cy + top <= y < cy + bottom:
            colour = edge if y in (cy + top, cy + bottom - 1) else light
            row[(cx + left) * 4:(cx + right) * 4] = edge + colour * (right - left - 2) + edge
        yield bytes(row)


def space_saver_rows(width, height, left=312, top=61, columns=10, rows=7, goal=6):
    back, cell, target, line = (bytes(c) for c in ((58, 66, 86, 255), (96, 108, 136, 255), (84, 140, 98, 255),
                                                   (30, 34, 44, 255)))
    right = left + columns * 100
    plain = back * width
    ruled = back * left + line * (columns * 100 + 2) + back * (width - right - 2)
    cells = back * left + b"".join(line * 2 + (target if c >= goal else cell) * 98 for c in range(columns)) \
        + line * 2 + back * (width - right - 2)
    for y in range(height):
        if y < top or y > top + rows * 100 + 1:
            yield plain
        elif (y - top) % 100 < 2:
            yield ruled
        else:
            yield cells


def grid_rows(width, height, pitch):
    """Dark lines two pixels wide every pitch pixels, clear between them."""
    line = bytes((70, 50, 30, 220))
    clear = bytes((0, 0, 0, 0))
    full = line * width
    for y in range(height):
        if y % pitch < 2 or y >= height - 2:
            yield full
        else:
            yield b"".join(line if x % pitch < 2 or x >= width - 2 else clear for x in range(width))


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


def _write(out_dir, path, width, height, rows, board=()):
    """Writes the picture; a minigame background with the frame's room in it, but for its board."""
    target = os.path.join(out_dir, *path.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    rows = frame_room.with_room(path, width, height, rows, True, images._colour(path), board)
    png.write(target, width, height, rows, alpha=True, level=1)


def write_all(out_dir, log=print):
    for name, settings in EFFECTS.items():
        xmlfile.write(out_dir, "effects/%s.ptc" % name, effect(name, settings))
    pictures.write(out_dir, "effects/" + PARTICLE_IMAGE, 16, 16, cut_out=True)
    for path, width, height in SHADOWS:
        _write(out_dir, path, width, height, shadow_rows(width, height))
    for path, width, height in OVERLAY_FRAMES:
        _write(out_dir, path, width, height, park.frame_rows(width, height))
    for path, width, height, pitch in GRIDS:
        _write(out_dir, path, width, height, grid_rows(width, height, pitch))
    _write(out_dir, SPACE_SAVER_BACK[0], SPACE_SAVER_BACK[1], SPACE_SAVER_BACK[2], space_saver_rows(*SPACE_SAVER_BACK[1:]),
           [SPACE_SAVER_BOARD])
    _write(out_dir, FOUR_ELEMENTS_BACK[0], FOUR_ELEMENTS_BACK[1], FOUR_ELEMENTS_BACK[2],
           four_elements_back_rows(*FOUR_ELEMENTS_BACK[1:]), four_elements_bands(*FOUR_ELEMENTS_BACK[1:]))
    png.write_into(out_dir, FOUR_ELEMENTS_FLASH[0], *FOUR_ELEMENTS_FLASH[1:3], flash_rows(*FOUR_ELEMENTS_FLASH[1:]))
    log("minigames: %d particle effects written to %s" % (len(EFFECTS), out_dir))
