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

TEXTS = [
    # dialogues
    ("UI.btnSkipDialog", "Skip"),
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
] + [("Achievements.%s" % name, name) for name in ACHIEVEMENTS] + [
    ("Bonus.%s" % key, text) for key, text in STATISTICS] + [
    # Trophy 45 (five decorations placed) has its own text with the decorations' texts.
    ("Trophy.Trophy_%d" % n, "Trophy %d: finish the task it names." % n) for n in range(0, TROPHIES + 1)
    if n != 45]
