"""The park map's sample data: the texts its generated scenes and pop-ups look up, and the particle effects
of its bubble, snow and sea-pony scenes ("effects/<name>.ptc", named after the classes that show them)
with their particle pictures. The pictures of the park's scenes come from the image catalogue (images.py);
"images/black_hole.png", the quad that the scenes draw invisible (opacity 0) as hit boxes and anchors and
tinted as veils, faders and markers, is written plain white and opaque over its placeholder, so that a tint
shows its own colour."""

BLACK_HOLE = "images/black_hole.png"
BLACK_HOLE_SIZE = 64

# Frames drawn over a picture: written as a border around a clear middle over their placeholders, so that
# what they frame shows through. Sizes as the image catalogue declares them.
FRAMES = [
    ("Images/UpgradeScreen/Levels/HO_Border.png", 180, 114),
    ("Images/UpgradeScreen/UBFrame.png", 114, 114),
    ("Images/UpgradeScreen/DecorFrame.png", 122, 110),
    # an upgrade button's picture, over the icon of its look; the castle panel writes each look's price
    # across its foot (grounds.FRAME_FEET)
    ("Images/UpgradeScreen/UpgradeWindow.png", 136, 146),
    ("Images/Bonus/BackFrameTop.png", 1348, 852),
    ("Images/Bonus/WallpaperFrame.png", 1060, 674),
    ("Images/Bonus/PreviewFrame.png", 212, 136),
    ("Images/ISpyScreen/CenterPanel.png", 784, 178),
    # over the captions of the park's Menu button, the minigame screen's buttons and the decoration
    # panel's button
    ("Images/ui/MinigameButtonTop.png", 162, 84),
]
FRAME_WIDTH = 6
FRAME_COLOUR = bytes((200, 160, 60, 255))

import os

from . import grounds, pictures, png, xmlfile
from .xmlfile import element

# The scene entrances of the park map; the map shows "SCENES." + the entrance's class name as its title.
SCENES = [
    ("GypsyWagon", "Gypsy Wagon"), ("CraneVending", "Crane Vending Machine"),
    ("UpsidedownHouse", "Upside-down House"), ("Bathysphere", "Bathysphere"), ("MysteryCastle", "Mystery Castle"),
    ("CarnivalWagon", "Carnival Wagon"), ("SkeeBall", "Skee-Ball"), ("ShootingGallery", "Shooting Gallery"),
    ("FaceCutouts", "Face Cutouts"), ("Playground", "Playground"), ("MineCartRide", "Mine Cart Ride"),
    ("ThemeParkMap", "Theme Park Map"), ("SuvenirShop", "Souvenir Shop"), ("TeaCupRide", "Tea Cup Ride"),
    ("BumperCarHouse", "Bumper Car House"), ("RingTheBell", "Ring the Bell"), ("PirateShipRide", "Pirate Ship Ride"),
    ("TicketBooth", "Ticket Booth"), ("MagicShow", "Magic Show"), ("FunHouse", "Fun House"), ("Carousel", "Carousel"),
    ("FerrisWheel", "Ferris Wheel"), ("PuppetTheatre", "Puppet Theatre"), ("ConcessionStand", "Concession Stand"),
    ("FortuneTeller", "Fortune Teller"), ("Rollercoaster", "Rollercoaster"),
] + [("ClutterScene%d" % i, "Clutter Scene %d" % i) for i in range(1, 7)]

TEXTS = [
    # park screen and its buttons
    ("UI.showlockedscenes", "Show locked scenes"),
    ("UI.btnQuests", "Quests"),
    ("UI.btnDesign", "Design"),
    ("UI.NoQuestsText", "No quests right now"),
    # decoration menu
    ("UI.choosedecor", "Choose a decoration"),
    ("UI.choosecategory", "Choose a category"),
    ("UI.new", "New!"),
    ("UI.DecorLockedPopupText", "Not for this spot"),
    ("UI.DecorLockedCaption", "To unlock this decoration:"),
    # castle
    ("UI.CastleUpgradesLabel", "Castle upgrades"),
    ("Crest.Caption", "Castle crests"),
    ("Crest.LockedCaption", "To earn this crest:"),
    # upgrades, unlocks and obstacles
    ("UI.NotEnoughMoney", "Not enough gold"),
    ("UI.WaitingTrainText", "Waiting for the train..."),
    ("UI.ClickToViewQuest", "Click to view the quest"),
    ("UI.UnlockUpgradeQuest", "Finish a quest to unlock this upgrade"),
    ("UPGRADES.Carousel", "Carousel"),
    ("UPGRADES.TourTrain", "Tour train"),
    ("UI.ClearObstacle", "Clear the way"),
    ("UI.TheoBusy", "Theo is busy elsewhere"),
    ("UI.NeedGlovesForObstacle", "Theo needs gloves for this"),
] + [("UPGRADES.CastleUpgradePack%d" % part, "Castle, part %d" % part) for part in range(1, 6)] + [
    ("UI.NewAreaUnlockedPopupCaption", "A new area is open!"),
    ("UI.NewLevelsLabel", "New scenes:"),
    ("UI.NewUpgradesLabel", "New upgrades:"),
    ("UI.NewArcadeZoneUnlocked", "The arcade zone is open!"),
    ("UI.NoNewUlockable", "Nothing new this time"),
    ("UI.ClearingObstacle", "Clear it"),
    ("UI.NewSceneUnlockedByPuzzlePopup", "A puzzle opened a new scene!"),
    ("UI.ArcadeWindowTokenPriceLabel", "One token per game"),
    ("UI.EyeballBtnPopup", "Look over the whole park"),
    ("UI.TrophyBtnPopup", "Trophies and bonus content"),
    ("UI.TheodoreBtnPopup", "Follow Theodore"),
    ("UI.HOPuzzleCounterTip", "Puzzle tokens"),
    ("UI.MoneyCounterTip", "Gold"),
    # The message over every scene the park offers as new on a visit: a scene just unlocked, or one played
    # before that the visit offers again.
    ("UI.newlevelunlocked2", "New search!"),
] + [("SCENES." + name, title) for name, title in SCENES]

# Effects: (name, picture, looks). Bubbles rise, snow falls, bugs swarm.
BUBBLE, SNOW, BUG = "effects/park_bubble.png", "effects/park_snowflake.png", "effects/park_bug.png"
EFFECTS = [
    ("Map_bulbulator", BUBBLE, "bubbles"), ("Map_bulbulator_low_speed", BUBBLE, "slow bubbles"),
    ("Map_market_water_bulbs", BUBBLE, "bubbles"), ("Map_train_bulbulator", BUBBLE, "puffs"),
    ("Map_water_bulbs_4", BUBBLE, "bubbles"), ("Snow", SNOW, "white"), ("Snow_Blue", SNOW, "blue"),
    ("Snow_Pink", SNOW, "pink"), ("SeaPony_FeedPopup", BUG, "sparks"), ("SeaPonie_pink_bugs", BUG, "pink"),
    ("SeaPonie_green_bugs", BUG, "green"),
    ("MapRays", SNOW, "rays"),
    ("HO_Scene_hint", SNOW, "outline"),
    ("HO_Scene_pieces", SNOW, "outline"),
    ("level_selected_glow_new", BUBBLE, "glow"),
    ("level_selected_glow_new_opened", BUBBLE, "glow"),
    ("unlock_splash", BUG, "sparks"),
]
_LOOKS = {
    # speed, direction, spread, gravity y, size from, size to, colour from, colour to, rate, area
    "bubbles": (40, 270, 20, -10, 6, 14, "C0F0FF", "80C0FF", 12, (60, 20)),
    "slow bubbles": (15, 270, 15, -4, 6, 12, "C0F0FF", "A0D0FF", 6, (80, 20)),
    "puffs": (60, 270, 25, -20, 10, 26, "FFFFFF", "C0C0C0", 14, (10, 10)),
    "white": (30, 90, 15, 8, 4, 8, "FFFFFF", "E0F0FF", 20, (90, 10)),
    "blue": (30, 90, 15, 8, 4, 8, "C0E0FF", "80A0FF", 20, (90, 10)),
    "pink": (30, 90, 15, 8, 4, 8, "FFD0F0", "FF90D0", 20, (90, 10)),
    "sparks": (80, 270, 60, 40, 4, 10, "FFF4A0", "FFC040", 25, (20, 20)),
    "green": (25, 0, 180, 0, 4, 6, "A0FF80", "40C040", 10, (60, 40)),
    "rays": (10, 90, 10, 0, 60, 120, "FFFFE0", "FFF0A0", 3, (1600, 40)),
    "outline": (5, 270, 180, 0, 4, 8, "FFF4A0", "FFC040", 30, (170, 106)),
    # a scene entrance's glows are drawn over its caption (at its top) and under the white message that
    # announces a new scene (across its middle): they start across the middle and sink, keeping to the
    # entrance's lower half, in orange that the white text stands out from
    "glow": (10, 90, 70, 0, 8, 20, "F0A030", "D07010", 20, (170, 20)),
}


def _curve(tag, keys):
    return element(tag, children=[element("key", [("t", t), ("value", value)]) for t, value in keys])


def effect(name, image, look):
    speed, angle, spread, gravity, size0, size1, colour0, colour1, rate, (width, height) = _LOOKS[look]
    # glows are blended over what they cover (a text over them keeps its ground), the others add light
    intense = 0 if look == "glow" else 1
    layer = element("particles",
                    [("image", image.split("/", 1)[1]), ("intense", intense), ("rate", rate), ("max", 200)],
                    children=[
                        element("life", [("min", 1500), ("max", 3000)]),
                        element("speed", [("min", speed // 2), ("max", speed)]),
                        element("direction", [("angle", angle), ("spread", spread)]),
                        element("gravity", [("x", 0), ("y", gravity)]),
                        _curve("size", [(0, size0), (1, size1)]),
                        _curve("color", [(0, colour0), (1, colour1)]),
                        _curve("alpha", [(0, 0), (0.2, 1), (1, 0)]),
                    ])
    emitter = element("emitter", [("name", name), ("duration", 1000), ("loop", 1)],
                      children=[element("area", [("width", width), ("height", height)]), layer])
    return element("effect", children=[emitter])


def write_black_hole(out_dir):
    target = os.path.join(out_dir, *BLACK_HOLE.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    row = b"\xff" * (4 * BLACK_HOLE_SIZE)
    png.write(target, BLACK_HOLE_SIZE, BLACK_HOLE_SIZE, (row for _ in range(BLACK_HOLE_SIZE)), alpha=True, level=1)


def frame_rows(width, height, path=None):
    """The frame's rows: its border round a clear middle, its foot in the ground of texts written across it
    (grounds.FRAME_FEET)."""
    clear = bytes(4)
    foot = grounds.frame_foot_colour(path, tuple(FRAME_COLOUR[:3])) if path is not None else None
    start, ground = (int(foot[0] * height), bytes(foot[1]) + b"\xff") if foot else (height, FRAME_COLOUR)
    for y in range(height):
        border = ground if y >= start else FRAME_COLOUR
        if y < FRAME_WIDTH or y >= height - FRAME_WIDTH:
            yield border * width
        else:
            yield border * FRAME_WIDTH + clear * (width - 2 * FRAME_WIDTH) + border * FRAME_WIDTH


# The arrow that points at what to click: at the first obstacle in the map tutorial (the obstacle's arrow
# turns it an eighth to the left, so that it points down and right at the obstacle from up and left of it)
# and over an upgrade. It points down: a shaft and a wide head, light with a dark rim, clear elsewhere.
ARROW = "Images/UpgradeScreen/UpgradeWindowArrow.png"
ARROW_SIZE = (58, 112)  # the catalogue's size (the sprites stretch it)
ARROW_FILL = (250, 210, 60)
ARROW_RIM = (90, 50, 10)


def arrow_rows(width, height):
    """A downward arrow filling width x height: the shaft over the top half, the head below to its tip."""
    rim = 3
    shaft_half, head_top = width * 0.2, height * 0.48

    def half_width(y):
        # the arrow's half width on row y, measured from the middle; 0 outside it
        if y < 0 or y > height:
            return 0.0
        if y < head_top:
            return shaft_half
        return (width / 2.0) * (height - y) / (height - head_top)

    clear = bytes(4)
    fill, edge = bytes(ARROW_FILL) + b"\xff", bytes(ARROW_RIM) + b"\xff"
    middle = width / 2.0
    for y in range(height):
        cy = y + 0.5
        outer = half_width(cy) if 1 <= cy <= height - 1 else 0.0
        # the rim: inside the outline by its width, also along the top and under the head's shoulders
        inner = half_width(cy) - rim if rim <= cy <= height - rim * 2.2 else 0.0
        if head_top - rim <= cy < head_top:
            inner = min(inner, shaft_half - rim)
        row = bytearray()
        for x in range(width):
            d = abs(x + 0.5 - middle)
            row += fill if d < inner else edge if d < outer else clear
        yield bytes(row)


def write_arrow(out_dir):
    target = os.path.join(out_dir, *ARROW.split("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    png.write(target, ARROW_SIZE[0], ARROW_SIZE[1], arrow_rows(*ARROW_SIZE), alpha=True, level=1)


def write_all(out_dir, log=print):
    write_black_hole(out_dir)
    write_arrow(out_dir)
    for path, width, height in FRAMES:
        target = os.path.join(out_dir, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        png.write(target, width, height, frame_rows(width, height, path), alpha=True, level=1)
    # the still of the carousel's clip, shown in netbook mode
    pictures.write(out_dir, "Images/Videos/CarouselSpin_static.png", 64, 64, cut_out=True)
    for path in (BUBBLE, SNOW, BUG):
        pictures.write(out_dir, path, 16, 16, cut_out=True)
    for name, image, look in EFFECTS:
        xmlfile.write(out_dir, "effects/%s.ptc" % name, effect(name, image, look))
    log("park: %d particle effects written to %s" % (len(EFFECTS), out_dir))
