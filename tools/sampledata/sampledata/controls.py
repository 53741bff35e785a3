"""The pictures of the menus' controls whose states must be told apart, written over their placeholders.

A button draws its caption between its fill and a frame on top: the frames ("...Top.png") are a border
round a clear middle, so that the caption shows whether the button is hovered or not; a frame that its
buttons draw off their fill's middle runs along the fill's edge. The dialog windows that buttons sit on
have a light frame round them. A check box draws its
tick between its back and its frame: the frame is a border round a clear middle, the tick a bright mark on
a clear ground, the back a dark square, so that a checked box and an unchecked one differ. The cursor
check boxes of the options draw their mark over the cursor's picture inside a round frame: the frame is a
ring, the mark an outline round the cursor. The close buttons are round: a ring over a disc, the "X" between
them. The pictures that captions are written on are dark panels. The small pictures that lie over a
text beside them (a magnifying glass) are clear where the text writes (the coins are coins.py's). The yes
and no marks are a tick and a cross on a clear ground, the level pearls' lock a padlock below the level's
number."""


from . import images, png

CLEAR = bytes(4)
GOLD = (200, 160, 60)
LIGHT = (230, 220, 190)

# Frames drawn over a button's caption: (path, width, height) as the image catalogue declares them.
BUTTON_FRAMES = [
    ("Images/ui/MarketContinueButtonTop.png", 216, 72),
    ("Images/ui/OkTop.png", 166, 72),
    ("Images/Bonus/TopButtonTop.png", 214, 70),
    # the music page's play buttons ("Play" and the play or stop icon) and its download button
    ("Images/Bonus/PlayStopButtonTop.png", 168, 80),
    ("Images/Bonus/DownloadSoundtrackButtonTop.png", 354, 70),
    ("Images/Bonus/SetWallpaperButtonTop.png", 308, 70),
    ("Images/MainMenu/VAV_ButtonTop.png", 466, 102),
    ("Images/UpgradeScreen/DBTop.png", 224, 84),
    ("Images/UpgradeScreen/PlayButtonTop.png", 136, 140),
    ("Images/ui/HoButtonFrame.png", 128, 84),
    ("Images/ui/HoLongBtnFrame.png", 161, 84),
    # the minigames' Skip and Reset buttons and the park's Design button
    ("Images/ui/MinigameButtonTop.png", 162, 84),
    # the quest board's frame, over the quest list beside a scene and over the help page's board
    ("Images/ISpyScreen/QuestBoardTop.png", 242, 224),
    # the decoration panel's Delete button
    ("Images/UpgradeScreen/DecorButtonTop.png", 164, 70),
    # the seek-and-sprint selection's level rows, over each row's time
    ("Images/SeekAndSprint/SeekBigButtonTop.png", 288, 76),
]
BUTTON_FRAME_WIDTH = 6
# The quest board's frame is drawn over the quest list beside a scene, under the list's rows and caption,
# and over the shopper cards' entry place, where a card entering the row rises before it slides left: the
# frame's middle below this line is a dark opaque panel that hides such a card. Above it the middle stays
# clear: the help page writes the items-list text under the frame there (one line below the caption
# plate, from about 40 down to 58).
QUEST_FRAME = "Images/ISpyScreen/QuestBoardTop.png"
QUEST_FRAME_PANEL_TOP = 62
QUEST_FRAME_PANEL = (36, 44, 60)
# Frames larger than their buttons' fill: the market's continue button frame lies 1 right of and 7 below
# its 186 x 42 fill (the dialogs' shared Yes, No and OK buttons among them), the OK frame 5 right of and 6
# below its 138 x 42 fill (the change-player dialog's OK and Delete), the bonus screen's wallpaper and
# screensaver frame 13 and 15 beyond its 282 x 40 fill all round (the button hangs below the bonus window
# over the main menu, whose greeting lies there). The border runs along the fill's edge, half over it, and
# the picture is clear round it, so that nothing of the button hangs below its fill (past the lower edge of
# the window it sits on) and nothing of the screen below shows inside the button. (path: the fill's left,
# top, width and height in the picture)
FILL_FRAMES = {"Images/ui/MarketContinueButtonTop.png": (14, 8, 186, 42),
               "Images/ui/OkTop.png": (9, 9, 138, 42),
               "Images/Bonus/SetWallpaperButtonTop.png": (13, 15, 282, 40)}

# The round-cornered fill of the Back, Menu, Reset and Skip buttons and the frame that the Back and Menu
# buttons draw over it. The puzzle selection's Back stands in the top left corner beside Two Match's
# shell, whose ring of levels passes its lower right corner: the fill's corners are rounded (radii in
# the fill's picture, which those buttons draw 108 x 52 and 142 x 56), and the frame is a gold border
# just inside the fill's edge (its place in the frame's picture as the Back and Menu buttons draw both),
# following its rounded corners and clear outside it, so that nothing of the button stands beyond its
# fill and the ring's last pearl keeps a few pixels of the screen between it and the button.
# (path, width, height, corner radius across, corner radius down)
ROUND_FILLS = [("Images/ui/ResetButtonFill.png", 142, 56, 34, 28)]
# (path: the fill's left, top, width, height and corner radius in the frame's picture)
INSIDE_FILL_FRAMES = {"Images/ui/HoButtonFrame.png": (10, 10, 108, 52, 26)}

# The dialog windows that the shared buttons sit on, across their lower edge: the placeholder with a light
# frame round it, so that the window reads as a panel of its own over the screen under it and the
# buttons as set on its lower edge.
WINDOW_FRAMES = [("Images/MainMenu/ConfirmWindowBack.png", 544, 228),
                 ("Images/ui/PuzzleMessagesBack.png", 612, 256)]
WINDOW_FRAME_WIDTH = 4

CHECK_BACK = ("Images/ui/CheckBoxBack.png", 38, 38)
CHECK_TICK = ("Images/ui/CheckBoxOn.png", 38, 38)
CHECK_FRAME = ("Images/ui/CheckBoxFrame.png", 48, 48)
CHECK_FRAME_WIDTH = 5
# The frame is also the hint button's ring, whose top edge lies just below the button's "Hint": its
# outermost rows are left clear, so that the word keeps some room above it.
CHECK_FRAME_MARGIN = 3

# Round frames over a check box's inside or a round button's caption: (path, size, ring width).
RINGS = [
    ("Images/ui/BigRoundButtonTop.png", 82, 8),
    ("Images/ui/SmallRoundButtonTop.png", 36, 4),
    ("Images/Bonus/CloseButtonTop.png", 80, 8),
    ("Images/Tutorial/CloseButtonTop.png", 80, 8),
]
# The round fill of the bonus screen's and the options' close button, clear outside its circle, so that
# the music page's hint beside it shows.
# The puzzle selection's level pearls fly out on a ring of radius 112 round their shell, whose top row
# lies so high that the ring's top pearls stand 19 below the screen's top edge, and its last pearls beside
# the Back button in the top left corner: a pearl of radius 16 in the middle of its picture, clear round
# it, so that the ring stays on the screen and off Back. (path, size, colour[, radius])
DISCS = [("Images/Bonus/CloseButtonFill.png", 62, (150, 40, 40)),
         ("Images/Minigames/PuzzlesScreen/MinigamesPearl.png", 52, (228, 224, 236), 16)]

# Pictures that captions are written on (the help pages', the quest board's caption, the lit hint
# button's fill): a dark panel, so that the text reads.
PANELS = [
    ("Images/Tutorial/TutorialPages/Help_page_4_1.png", 276, 170),
    ("Images/Tutorial/TutorialPages/Help_page_4_2.png", 701, 83),
    ("Images/Tutorial/TutorialPages/help2.png", 276, 170),
    ("Images/Tutorial/TutorialPages/help3.png", 701, 83),
    ("Images/ISpyScreen/QuestItemsBoard.png", 202, 54),
    ("Images/ui/HoButtonFill.png", 110, 58),
]
# The veils and faders: one picture that the scenes stretch over the screen and tint (the outro's blue and
# black veils, the scene's fader behind its help pages and menu), plain white, so that a veil shows its tint
# and nothing of a placeholder's shapes and name.
VEILS = [("Images/ui/Empty.png", 64, 64)]
# The bonus screen's tabs, whose light captions lie on them: dark panels, the chosen tab's ("FillOver")
# blue, the others' green, so that the two still differ.
TAB_PANELS = [
    ("Images/Bonus/TopButtonFill.png", 186, 42, (36, 74, 52)),
    ("Images/Bonus/TopButtonFillOver.png", 186, 42, (40, 62, 132)),
]

# The magnifying glass, whose picture reaches up to the quest's "Reward:" line beside it on the help
# page: a ring low in the picture with a handle to the lower right, the top of the picture clear.
# (path, width, height, ring width, colour)
GLASSES = [("Images/UpgradeScreen/Levels/Magnifier.png", 44, 46, 5, (150, 160, 175))]

# Caption boards whose lowest rows lie over the text below them (the help page's "Quest items" board
# over the line under it): the rows left clear at the bottom. (path, clear rows)
CLEAR_BELOW = [("Images/ISpyScreen/QuestItemsBoard.png", 10)]

# The lock of a level the player has not reached yet, which shows over the level's number in the puzzle
# selection's ring of levels: a small padlock in the picture's lowest rows, below the number, the rest
# clear. (path, width, height, lock rows, colour)
PADLOCKS = [("Images/Minigames/PuzzlesScreen/SmallLock.png", 32, 42, 11, (235, 195, 70))]

# The yes and no marks (a won level's pearl in the puzzle selection shows its yes mark over the pearl,
# where an open level shows its number; the tick markers of the quest list, Key Board and Rune Matching
# are the yes mark too): a green tick and a red cross on a clear ground, so that the pearl shows round
# the mark. (path, width, height, kind, colour)
MARKS = [("Images/Minigames/TriviaYes.png", 34, 32, "yes", (40, 180, 70)),
         ("Images/Minigames/TriviaNo.png", 26, 41, "no", (210, 50, 50))]

# The marks of the chosen cursor: an outline round the cursor's picture.
CURSOR_MARKS = [
    ("Images/ui/Cursors/Cursor1Place.png", 38, 56),
    ("Images/ui/Cursors/Cursor2Place.png", 38, 50),
    ("Images/ui/Cursors/Cursor3Place.png", 40, 50),
    ("Images/ui/Cursors/CursorBonusPlace.png", 42, 52),
]
CURSOR_MARK_WIDTH = 3
CURSOR_MARK_COLOUR = (255, 230, 60)


# The park's trophy button, which the interface lays over the left of the Play button: a diamond within
# the button's hit box and left of Play's frame, the rest clear. (path, width, height, diamond's centre x
# and y, half width, half height in the picture, colour)
TROPHY_DIAMONDS = [("Images/UpgradeScreen/TrophyButton.png", 138, 196, 48, 104, 30, 44, (90, 200, 235))]


def _rgba(rgb, alpha=255):
    return bytes(rgb) + bytes((alpha,))


def border_rows(width, height, border, rgb):
    """A border of that width round a clear middle."""
    edge = _rgba(rgb)
    for y in range(height):
        if y < border or y >= height - border:
            yield edge * width
        else:
            yield edge * border + CLEAR * (width - 2 * border) + edge * border


def panel_below_rows(width, height, border, rgb, top, panel):
    """A border of that width round a middle that is clear above the row top and the panel's colour
    from there down."""
    edge, fill = _rgba(rgb), _rgba(panel)
    for y, row in enumerate(border_rows(width, height, border, rgb)):
        yield edge * border + fill * (width - 2 * border) + edge * border if top <= y < height - border else row


def fill_frame_rows(width, height, fill, border, rgb):
    """A border of that width along the edge of the fill's rectangle, half over it, clear elsewhere."""
    left, top, fill_width, fill_height = fill
    half = border // 2
    inner = list(border_rows(fill_width + 2 * half, fill_height + 2 * half, border, rgb))
    x0, y0 = left - half, top - half
    blank = CLEAR * width
    for y in range(height):
        if y0 <= y < y0 + len(inner):
            yield CLEAR * x0 + inner[y - y0] + CLEAR * (width - x0 - (fill_width + 2 * half))
        else:
            yield blank


def framed_rows(rows, width, height, border, rgb, size=4):
    """The picture's rows with a border of that width and colour laid over their edge."""
    edge = _rgba(rgb)[:size]
    for y, row in enumerate(rows):
        if y < border or y >= height - border:
            yield edge * width
        else:
            yield edge * border + row[border * size:(width - border) * size] + edge * border


def ring_rows(size, ring, rgb):
    """A ring inside the square: clear within it and outside it."""
    outer = size / 2.0
    inner = outer - ring
    colour = _rgba(rgb)
    for y in range(size):
        row = bytearray()
        for x in range(size):
            d = ((x + 0.5 - outer) ** 2 + (y + 0.5 - outer) ** 2) ** 0.5
            row += colour if inner <= d < outer else CLEAR
        yield bytes(row)


def glass_rows(width, height, ring, rgb):
    """A magnifying glass: a ring low on the left, its handle to the lower right corner, clear above."""
    cx, cy, outer = 0.40 * width, 0.64 * height, 0.31 * width
    inner = outer - ring
    hx, hy = cx + 0.707 * outer, cy + 0.707 * outer
    ex, ey = 0.95 * width, 0.97 * height
    colour = _rgba(rgb)
    for y in range(height):
        row = bytearray()
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            d = ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5
            handle = _segment_distance(px, py, hx, hy, ex, ey) <= ring * 0.6
            row += colour if inner <= d < outer or (handle and d >= inner) else CLEAR
        yield bytes(row)


def padlock_rows(width, height, lock, rgb):
    """A padlock in the lowest rows of the rectangle (its shackle an arch over its body), clear above."""
    blank = CLEAR * width
    for _ in range(height - lock):
        yield blank
    colour = _rgba(rgb)
    cx = width / 2.0
    body_top, half_body = 0.45 * lock, 0.28 * width
    outer = 0.17 * width
    inner = outer - max(1.5, 0.06 * width)
    for y in range(lock):
        row = bytearray()
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            d = ((px - cx) ** 2 + (py - body_top) ** 2) ** 0.5
            body = py >= body_top and abs(px - cx) <= half_body
            shackle = py < body_top and inner <= d < outer
            row += colour if body or shackle else CLEAR
        yield bytes(row)


def inset_rows(width, height, margin, rows):
    """The rows of a picture of the size less the margin, centred in a clear margin round it."""
    blank = CLEAR * width
    side = CLEAR * margin
    for _ in range(margin):
        yield blank
    for row in rows:
        yield side + row + side
    for _ in range(margin):
        yield blank


def clear_below(rows, width, clear):
    """The rows with their lowest ones made clear."""
    rows = list(rows)
    return rows[:len(rows) - clear] + [CLEAR * width] * clear


# The music page's play and stop icons (one of the two shows beside each title): a triangle pointing
# right and a square, as a player's music controls draw them.
MEDIA_ICONS = [("Images/Bonus/PlayIcon.png", 34, 38, "play", (120, 230, 120)),
               ("Images/Bonus/StopIcon.png", 34, 34, "stop", (240, 120, 100))]


def media_icon_rows(width, height, kind, rgb):
    """A play triangle or a stop square with a dark rim, on a clear ground."""
    fill, rim = _rgba(rgb), _rgba((20, 20, 20))
    margin = 4
    for y in range(height):
        row = bytearray()
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            if kind == "play":
                # the left edge upright, the point at the right, in the middle of the height
                half = (height / 2.0 - margin) * (1.0 - (px - margin) / float(width - 2 * margin))
                inside = margin <= px <= width - margin and abs(py - height / 2.0) <= half
                inner = margin + 2 <= px <= width - margin - 3 and abs(py - height / 2.0) <= half - 2.5
            else:
                inside = margin <= px <= width - margin and margin <= py <= height - margin
                inner = margin + 2 <= px <= width - margin - 2 and margin + 2 <= py <= height - margin - 2
            row += fill if inner else rim if inside else CLEAR
        yield bytes(row)


def disc_rows(size, rgb, radius=None):
    """A disc in the middle of the square (filling it unless a radius is given), clear outside it."""
    centre = size / 2.0
    radius = radius or centre
    colour = _rgba(rgb)
    for y in range(size):
        yield b"".join(colour if ((x + 0.5 - centre) ** 2 + (y + 0.5 - centre) ** 2) ** 0.5 < radius else CLEAR
                       for x in range(size))


def panel_rows(width, height, rgb=(52, 60, 84)):
    """A dark opaque panel with a light edge."""
    edge, fill = _rgba(LIGHT), _rgba(rgb)
    for y in range(height):
        if y < 2 or y >= height - 2:
            yield edge * width
        else:
            yield edge * 2 + fill * (width - 4) + edge * 2


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def tick_rows(width, height, rgb=(70, 230, 90)):
    """A thick tick on a clear ground."""
    a = (0.18 * width, 0.52 * height)
    b = (0.42 * width, 0.78 * height)
    c = (0.84 * width, 0.22 * height)
    half = 0.08 * width
    colour = _rgba(rgb)
    for y in range(height):
        row = bytearray()
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            near = min(_segment_distance(px, py, *a, *b), _segment_distance(px, py, *b, *c))
            row += colour if near <= half else CLEAR
        yield bytes(row)


def cross_rows(width, height, rgb):
    """A thick cross from corner to corner of the square in the middle of the rectangle, on a clear ground."""
    side = min(width, height)
    left, top = (width - side) / 2.0, (height - side) / 2.0
    a, b = 0.15 * side, 0.85 * side
    half = 0.09 * side
    colour = _rgba(rgb)
    for y in range(height):
        row = bytearray()
        for x in range(width):
            px, py = x + 0.5 - left, y + 0.5 - top
            near = min(_segment_distance(px, py, a, a, b, b), _segment_distance(px, py, a, b, b, a))
            row += colour if near <= half else CLEAR
        yield bytes(row)


def diamond_rows(width, height, cx, cy, half_width, half_height, rgb):
    """A diamond (its edge lighter) on a clear ground."""
    fill, edge = _rgba(rgb), _rgba(LIGHT)
    for y in range(height):
        row = bytearray()
        for x in range(width):
            d = abs(x + 0.5 - cx) / half_width + abs(y + 0.5 - cy) / half_height
            row += CLEAR if d >= 1.0 else edge if d >= 0.85 else fill
        yield bytes(row)


def _in_rounded(x, y, left, top, right, bottom, rx, ry):
    """Whether the pixel (x, y) lies inside the rectangle with elliptical corners of radii rx and ry."""
    px, py = x + 0.5, y + 0.5
    if not (left <= px < right and top <= py < bottom):
        return False
    cx = min(max(px, left + rx), right - rx)
    cy = min(max(py, top + ry), bottom - ry)
    return ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0


def rounded_rows(rows, width, height, rx, ry):
    """The picture's rows, clear outside its rectangle with rounded corners."""
    for y, row in enumerate(rows):
        row = bytearray(row)
        for x in range(width):
            if not _in_rounded(x, y, 0, 0, width, height, rx, ry):
                row[x * 4:x * 4 + 4] = CLEAR
        yield bytes(row)


def inside_frame_rows(width, height, fill, border, rgb):
    """A border of that width just inside the fill's rounded rectangle, clear elsewhere."""
    left, top, fill_width, fill_height, radius = fill
    right, bottom = left + fill_width, top + fill_height
    inner = max(1, radius - border)
    edge = _rgba(rgb)
    for y in range(height):
        yield b"".join(edge if _in_rounded(x, y, left, top, right, bottom, radius, radius)
                       and not _in_rounded(x, y, left + border, top + border, right - border, bottom - border,
                                           inner, inner) else CLEAR for x in range(width))


def back_rows(width, height, rgb=(36, 44, 60)):
    """A dark opaque square."""
    row = _rgba(rgb) * width
    for _ in range(height):
        yield row


def write_all(out_dir, log=print):
    for path, width, height in BUTTON_FRAMES:
        if path in FILL_FRAMES:
            rows = fill_frame_rows(width, height, FILL_FRAMES[path], BUTTON_FRAME_WIDTH, GOLD)
        elif path in INSIDE_FILL_FRAMES:
            rows = inside_frame_rows(width, height, INSIDE_FILL_FRAMES[path], BUTTON_FRAME_WIDTH, GOLD)
        elif path == QUEST_FRAME:
            rows = panel_below_rows(width, height, BUTTON_FRAME_WIDTH, GOLD, QUEST_FRAME_PANEL_TOP, QUEST_FRAME_PANEL)
        else:
            rows = border_rows(width, height, BUTTON_FRAME_WIDTH, GOLD)
        png.write_into(out_dir, path, width, height, rows)
    for path, width, height, rx, ry in ROUND_FILLS:
        rows = images.picture_rows(path, width, height, 1, True)
        png.write_into(out_dir, path, width, height, rounded_rows(rows, width, height, rx, ry))
    for path, width, height in WINDOW_FRAMES:
        rows = images.picture_rows(path, width, height, 1, True)
        png.write_into(out_dir, path, width, height, framed_rows(rows, width, height, WINDOW_FRAME_WIDTH, LIGHT))
    path, width, height = CHECK_BACK
    png.write_into(out_dir, path, width, height, back_rows(width, height))
    path, width, height = CHECK_TICK
    png.write_into(out_dir, path, width, height, tick_rows(width, height))
    path, width, height = CHECK_FRAME
    inner = (width - 2 * CHECK_FRAME_MARGIN, height - 2 * CHECK_FRAME_MARGIN)
    png.write_into(out_dir, path, width, height, inset_rows(width, height, CHECK_FRAME_MARGIN,
                                                    border_rows(*inner, CHECK_FRAME_WIDTH, LIGHT)))
    for path, size, ring in RINGS:
        png.write_into(out_dir, path, size, size, ring_rows(size, ring, GOLD))
    for path, size, rgb, *radius in DISCS:
        png.write_into(out_dir, path, size, size, disc_rows(size, rgb, *radius))
    for path, width, height, kind, rgb in MEDIA_ICONS:
        png.write_into(out_dir, path, width, height, media_icon_rows(width, height, kind, rgb))
    for path, width, height, ring, rgb in GLASSES:
        png.write_into(out_dir, path, width, height, glass_rows(width, height, ring, rgb))
    for path, width, height, cx, cy, half_width, half_height, rgb in TROPHY_DIAMONDS:
        png.write_into(out_dir, path, width, height, diamond_rows(width, height, cx, cy, half_width, half_height, rgb))
    for path, width, height, lock, rgb in PADLOCKS:
        png.write_into(out_dir, path, width, height, padlock_rows(width, height, lock, rgb))
    for path, width, height, kind, rgb in MARKS:
        rows = tick_rows(width, height, rgb) if kind == "yes" else cross_rows(width, height, rgb)
        png.write_into(out_dir, path, width, height, rows)
    cleared = dict(CLEAR_BELOW)
    for path, width, height in PANELS:
        rows = panel_rows(width, height)
        png.write_into(out_dir, path, width, height, clear_below(rows, width, cleared[path]) if path in cleared else rows)
    for path, width, height in VEILS:
        png.write_into(out_dir, path, width, height, (_rgba((255, 255, 255)) * width for _ in range(height)))
    for path, width, height, rgb in TAB_PANELS:
        png.write_into(out_dir, path, width, height, panel_rows(width, height, rgb))
    for path, width, height in CURSOR_MARKS:
        png.write_into(out_dir, path, width, height, border_rows(width, height, CURSOR_MARK_WIDTH, CURSOR_MARK_COLOUR))
    log("controls: the frames, ticks and marks of buttons and check boxes written to %s" % out_dir)
