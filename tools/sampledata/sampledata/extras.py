"""The texts of the extras scenes: the intro's caption and the after-outro message, the bonus screen's
pages and soundtrack titles, the puzzle menu's pop-ups, and the tutorial journal's pages (added to the
text table by texts.py), and the screensaver preview's second picture, which the preview hands to the
background loader although no scene shows it."""

from . import definitions, pictures

# The 13 soundtrack titles in the music page's order ("Bonus.Music0" .. "Bonus.Music12"); each is also the
# base name of its file "audio/soundtracks/<title>.ogg".
SOUNDTRACKS = ["Waltz of the Sugar Plum Turtles", "Bubbles in the Belfry", "Lobsters Lament",
               "The Night Before the Jellyfish Revolt", "Carol of the Coral", "Ode to Sandy Grotto",
               "River Rock Walk", "Poseidons Theme", "Mermaids Melody", "Emotional Moment", "Glowing with Hope",
               "Reflection", "Secrets of Life"]

# The achievement goals of the sample game database: event id, goal text ("{0}" done, "{1}" needed) and
# the pop-up's text when the goal is reached ("{0}" the threshold).
ACHIEVEMENT_EVENTS = [
    (0, "Complete puzzles: {0}/{1}", "Puzzles completed: {0}!"),
    (8, "Win trophies: {0}/{1}", "{0} trophies won!"),
    (12, "Complete quests: {0}/{1}", "{0} quest completed!"),
    (13, "Win hidden-object scenes: {0}/{1}", "{0} scenes won!"),
    (15, "Collect coins in scenes: {0}/{1}", "{0} coins collected!"),
    (17, "Win park trophies: {0}/{1}", "{0} park trophy won!"),
    (18, "Place decorations: {0}/{1}", "{0} decorations placed!"),
    (20, "Open new park areas: {0}/{1}", "{0} new area opened!"),
    (25, "Set a wallpaper: {0}/{1}", "Wallpaper set!"),
    (26, "Install the screensaver: {0}/{1}", "Screensaver installed!"),
    (27, "Hold 6000 coins: {0}/{1}", "6000 coins!"),
    (30, "Make a new element: {0}/{1}", "A new element!"),
]

TEXTS = [
    ("Intro.GrandReopeningLabel", "Grand reopening!"),
    ("Outro.AfterOutroPopupText", "The park is yours again. Keep building it as you like!"),
    # bonus screen
    ("UI.ClickPlayMusic", "Click Listen beside a title to hear it, and again to stop it"),
    ("UI.FilesCopied", "The soundtrack files were copied to your music folder."),
    ("UI.preview", "Preview"),
    ("UI.readyWallpaper", "The wallpaper is set."),
    ("UI.readyScreenSaver", "The screensaver is added to xscreensaver's list."),
    ("UI.FilesNotCopied", "{0} of the {1} soundtrack files could not be saved."),
    ("UI.WallpaperNotCopied", "The wallpaper could not be saved."),
    ("UI.WallpaperNotApplied", "Saved to your pictures; desktop not changed."),
    ("UI.ScreenSaverNotInstalled", "The screensaver could not be added to xscreensaver's list."),
    ("UI.ScreenSaverNoHost", "No xscreensaver settings were found: add marrowdeep3-screensaver from the game's folder to your screensaver by hand."),
    ("UI.ScreenSaverNoList", "Your ~/.xscreensaver has no programs list: add marrowdeep3-screensaver from the game's folder to xscreensaver by hand."),
    ("UI.ScreenSaverSwitchedOff", "The screensaver is in xscreensaver's list, but switched off there: switch it on in xscreensaver's settings."),
    ("UI.ScreenSaverReadOnly", "Your ~/.xscreensaver is read-only and was left as it is: add marrowdeep3-screensaver from the game's folder to its programs list by hand."),
    ("UI.CollectScraps", "Collect the scraps of this scene to unlock it."),
    # puzzle menu
    ("UI.spendGems", "Spend gems to unlock"),
    ("UI.Unlockrequirements", "Needed to unlock:"),
    ("UI.btnUnlock", "Unlock"),
    # tutorial journal
    ("UI.DontShowTutorials", "Do not show tutorials"),
    ("UPGRADES.TeaCupRide", "Tea Cup Ride"),
    ("Riddles.slingshot", "Might just be a prince"),
    ("BonusGoals.CollectXitemsRightLeft_title", "Collect the items from right to left"),
    ("TUTORIAL.Help_itemSample", "Frog"),
    # written on the quest board's square in one short line, in the clear strip below the caption plate
    # and above the panel of the board's frame (controls.py QUEST_FRAME_PANEL_TOP), which lies over it
    ("TUTORIAL.Help_itemslist", "Quest items show here."),
    ("TUTORIAL.Help_1_1", "Drag the map to look around the park."),
    ("TUTORIAL.Help_1_2", "Click an attraction to see its upgrades."),
    ("TUTORIAL.Help_1_3", "Each upgrade costs coins and makes the attraction grander."),
    ("TUTORIAL.Help_1_4", "The eye shows the whole park."),
    ("TUTORIAL.Help_1_5", "Design lets you place decorations."),
    ("TUTORIAL.Help_1_6", "Pick one of three looks for each upgrade."),
    ("TUTORIAL.Help_1_7", "Play opens the scenes of the park; new ones appear as you go."),
    ("TUTORIAL.Help_1_8", "Look for the magnifying glass: a scene waits there."),
    ("TUTORIAL.Help_2_1", "Quests ask you to find things for the people of the park."),
    ("TUTORIAL.Help_2_2", "Open the quest list to see what each quest needs."),
    ("TUTORIAL.Help_2_3", "A new quest lights the quest button."),
    ("TUTORIAL.Help_2_4", "Quest rewards"),
    ("TUTORIAL.Help_2_5", "Coins"),
    ("TUTORIAL.Help_2_6", "New hidden object scenes"),
    ("TUTORIAL.Help_2_7", "Upgrades"),
    ("TUTORIAL.Help_2_9", "Coins: finish a quest to earn its reward."),
    ("TUTORIAL.Help_2_10", "Quest items show in the scenes with a mark of their own."),
    ("TUTORIAL.Help_3_1", "Find the items of the list in the picture."),
    ("TUTORIAL.Help_3_2", "A plain card names the item to find."),
    ("TUTORIAL.Help_3_3", "Blue cards show a broken item: find each of its pieces."),
    ("TUTORIAL.Help_3_5", "Green cards ask a riddle: find its answer."),
    ("TUTORIAL.Help_3_6", "Pink cards show an item's shape: find the item of that shape."),
    ("TUTORIAL.Help_3_7", "Collect the gems for the park's upgrades."),
    ("TUTORIAL.Help_3_8", "Keep an eye out for interactive items in each scene."),
    ("TUTORIAL.Help_3_9", "The hand shows an item you can take."),
    ("TUTORIAL.Help_3_10", "Arcade tokens open the puzzles."),
    ("TUTORIAL.Help_4_1", "Stuck? Use a hint."),
    ("TUTORIAL.Help_4_2", "Hints refill over time."),
    ("TUTORIAL.Help_4_3", "Clicking at random costs a hint's time."),
    ("TUTORIAL.Help_4_4", "The hint button"),
    ("TUTORIAL.Help_4_5", "Catch the rainbow fish for a bonus."),
    ("TUTORIAL.Help_4_7", "Bonus"),
    ("TUTORIAL.Help_4_8", "Find the items in order to double your coins."),
] + [("Bonus.Music%d" % i, title) for i, title in enumerate(SOUNDTRACKS)] + [
    ("Achievements.StatEvents_%d" % event, text) for event, text, _ in ACHIEVEMENT_EVENTS] + [
    ("Achievements.StatEvents_%d_popup" % event, text) for event, _, text in ACHIEVEMENT_EVENTS]


PREVIEW_PICTURE = "Images/Bonus/ScreenSaverPreviewUp.png"

# The wallpapers of the bonus screen: the seven that every player has and one per scene of the sample data
# (the wallpapers page lists one for each of the player's scene records). Each has its picture and preview
# (PNG) and the file that goes to the desktop (".jpg", as the README says of JPEG paths).
FIXED_WALLPAPERS = ["MainMenuWallpaper", "CharacterWallpaper", "MapWallpaper1", "MapWallpaper2", "MapWallpaper3",
                    "TicketBooth", "ClutterScene5"]
WALLPAPERS = FIXED_WALLPAPERS + [name for name in definitions.scene_names() if name not in FIXED_WALLPAPERS]

# The credits' slide show names four attractions by shorter names than the catalogue's wallpapers
# ("CraneVendingMachineGame.jpg" and so on); it shows each full screen.
CREDITS_WALLPAPERS = ["CraneVending", "FortuneTeller", "RingTheBell", "Rollercoaster"]


def write_all(out_dir, log=print):
    pictures.write(out_dir, PREVIEW_PICTURE, 1316, 816)
    for name in WALLPAPERS:
        pictures.write(out_dir, "Images/Wallpapers/%s.png" % name, 1032, 648)
        pictures.write(out_dir, "Images/Wallpapers/%s.jpg" % name, 1032, 648)
        pictures.write(out_dir, "Images/Wallpapers/pics/%s.png" % name, 176, 112)
    for name in CREDITS_WALLPAPERS:
        pictures.write(out_dir, "Images/Wallpapers/%s.jpg" % name, 1680, 1050)
    log("extras: %s written to %s" % (PREVIEW_PICTURE, out_dir))
