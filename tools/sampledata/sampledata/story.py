"""The texts of the story and bonus scenes: dialogue bubbles and buttons, quest panels and rewards,
achievements, trophies, the bonus screen's tabs and buttons, its statistics lines and the reward window.
"""

# The achievement names that the crests and achievement groups show ("Achievements.{0}").
ACHIEVEMENTS = ["Puzzler", "Achiever", "Adventurer", "Cartographer", "Tasker"]

# The statistics lines of the bonus screen's statistics page, as its labels show them.
STATISTICS = [
    ("ho", "Hidden-object scenes played: {0}"),
    ("gems", "Gems collected: {0}"),
    ("quests", "Quests completed: {0}"),
    ("trophy", "Trophies won: {0}/{1}"),
    ("goldearn", "Gold earned: {0}"),
    ("goldspent", "Gold spent: {0}"),
    ("tokenscollected", "Puzzle tokens collected: {0}"),
    ("levels", "Puzzle levels solved: {0}"),
    ("scenes", "Scenes unlocked: {0}"),
    ("castleupgrades", "Castle upgrades: {0}/{1}"),
    ("puzzleswin", "Puzzles won: {0}/{1}"),
    ("hints", "Hints used: {0}"),
    ("raindowfish", "Rainbow fish found: {0}"),
    ("time", "Time played: {0}"),
    ("fastestlevel", "Fastest scene: {0}"),
    ("seekandsprint", "Seek and sprint rounds: {0}"),
    ("bonusgoals", "Bonus goals reached: {0}"),
    ("mostbongo", "Longest bonus chain: {0}"),
    ("kudosachi", "Kudos achieved: {0}"),
    ("mostkudos", "Most kudos in a scene: {0}"),
    ("chainbonus", "Chain bonuses: {0}"),
    ("chainbonusmul", "Best chain multiplier: {0}"),
    ("speedybonus", "Speedy bonuses: {0}"),
    ("speedybonusmul", "Best speedy multiplier: {0}"),
    ("eagleeye", "Eagle eye: {0}"),
    ("nomistake", "No mistake: {0}"),
    ("nervesofsteel", "Nerves of steel: {0}"),
    ("zenstate", "Zen state: {0}"),
    ("gemnastic", "Gemnastic: {0}"),
    ("sneaky", "Sneaky: {0}"),
    ("nohints", "No hints: {0}"),
    ("oneuponedown", "One up, one down: {0}"),
    ("concessionmatch", "Concession match: {0}"),
    ("totalelements", "Elements collected: {0}"),
]

# Trophy texts: "Trophy.Trophy_{0}" with the trophy's number.
TROPHIES = 62

# The story dialogues of the sample data: (dialogue id, speaker, text key, commands, text). Every speaker
# with a figure and every line action appears (there is no "StoryDialogue 2": the park's interface
# waits for it when it exists); an empty text is a line that only acts. The lines whose
# text key is in VOICED have a voice-over "audio/Voiceovers/<key's part after the dot>.ogg".
DIALOGUE_LINES = [
    ("StoryDialogue 1", "Leona", "Dialogs.Story1_Leona1", "SHOW:LEFT; EMOTION:SMILING",
     "Welcome to Marrowdeep, {0}! The old park has seen better days."),
    ("StoryDialogue 1", "Theodore", "Dialogs.Story1_Theo1", "SHOW:RIGHT",
     "I am Theodore. Together we will make it shine again."),
    ("StoryDialogue 1", "Leona", "Dialogs.Story1_Leona2", "EMOTION:WORRIED", "Ready?"),
    ("StoryDialogue 12", "Nana", "Dialogs.Story12_Nana1", "SHOW:LEFT; EMOTION:SURPRISED",
     "Oh, a visitor! Paps, come and look."),
    ("StoryDialogue 12", "Paps", "Dialogs.Story12_Paps1", "SHOW:LEFT; EMOTION:GOOFY", "Hello!"),
    ("StoryDialogue 12", "Jasper", "Dialogs.Story12_Jasper1", "SHOW:RIGHT", "Tell us your name, please."),
    ("StoryDialogue 12", "Jasper", "Dialogs.Story12_Name", "ACTION:ENTERNAME", ""),
    ("StoryDialogue 12", "Nana", "Dialogs.Story12_Wish", "ACTION:WISHLIST", ""),
    ("StoryDialogue 12", "Paps", "Dialogs.Story12_Bubble", "ACTION:SHOWOFFSCREENBUBBLE", ""),
    ("StoryDialogue 3", "Abraham", "Dialogs.Story3_Abraham1", "SHOW:LEFT; EMOTION:CONFUSED",
     "The library is dark. I cannot find my lamp."),
    ("StoryDialogue 3", "Darby", "Dialogs.Story3_Darby1", "SHOW:RIGHT; EMOTION:ANNOYED",
     "Then somebody should look for it."),
    ("StoryDialogue 3", "Debra", "Dialogs.Story3_Debra1", "SHOW:RIGHT; EMOTION:ANGRY", "Not me!"),
    ("StoryDialogue 3", "Darby", "Dialogs.Story3_DarbyLeaves", "ACTION:HIDE", ""),
    ("StoryDialogue 3", "Abraham", "Dialogs.Story3_Quest", "ACTION:QUEST-FindLamp; EMOTION:SAD", ""),
    ("StoryDialogue 3", "Abraham", "Dialogs.Story3_Abraham2", "ACTION:SHOW; EMOTION:SMILING",
     "Thank you, {0}. It must be somewhere in the park."),
]

VOICED = ["Dialogs.Story1_Leona1", "Dialogs.Story1_Theo1", "Dialogs.Story12_Nana1", "Dialogs.Story3_Abraham1"]

# The speakers' names as the speech bubbles show them.
CHARACTERS = ["ABRAHAM", "DARBY", "DEBRA", "JASPER", "LEONA", "NANA", "PAPS", "THEODORE"]

TEXTS = [
    # dialogues
    ("UI.btnSkipDialog", "Skip"),
    ("UI.btnSkipDialogPopup", "Skip this dialogue"),
    ("UI.SkipDialogConfirm", "Skip this dialogue?"),
    *[(key, text) for _, _, key, _, text in DIALOGUE_LINES],
    *[("Characters." + name, name) for name in CHARACTERS],
    # quests
    ("UI.btnAccept", "Accept"),
    ("UI.NewQuestsMark", "New!"),
    ("UI.QuestCompleted", "Quest completed!"),
    ("UI.RewardText", "Reward:"),
    ("UI.QuestsItems", "Quest items"),
    ("UI.NoActiveQuests", "No active quests. Visit the quest board in the park."),
    ("UI.QuestPanelRequiredText", "Required:"),
    ("UI.FromText", "From:"),
    ("QUESTS.QuestTitleText_5", "A lamp for the library"),
    ("QUESTS.DescriptionText_5", "The library is dark. Find a lamp in the scenes of the park."),
    ("QUESTS.QuestGiverText_5", "The caretaker"),
    ("TUTORIAL.Help_itemlist", "Find the items of the list."),
    # trophies and achievements
    ("Trophy.Reward", "Reward:"),
    ("Trophy.Label", "Trophies"),
    ("Trophy.AchievementsCaption", "Achievements"),
    # the bonus screen
    ("UI.wallpapers", "Wallpapers"),
    ("UI.stats", "Statistics"),
    ("UI.screensaver", "Screensaver"),
    ("UI.music", "Music"),
    ("UI.goals", "Goals"),
    ("UI.setWallpaper", "Set as wallpaper"),
    ("UI.setScreensaver", "Set as screensaver"),
    ("UI.playSound", "Play"),
    ("UI.downloadSound", "Download soundtrack"),
    # the reward window
    ("UI.clicktocontinue", "Click to continue"),
    ("Minigames.didntcollect", "You did not collect anything this time."),
    ("Minigames.chestprize", "The forbidden chest"),
] + [("Achievements.%s" % name, name) for name in ACHIEVEMENTS] + [
    ("Bonus.%s" % key, text) for key, text in STATISTICS] + [
    # Trophy 45 (five decorations placed) has its own text with the decorations' texts.
    ("Trophy.Trophy_%d" % n, "Trophy %d: finish the task it names." % n) for n in range(0, TROPHIES + 1)
    if n != 45]
