"""The texts of the story and bonus scenes: dialogue bubbles and buttons, quest panels and rewards,
achievements, trophies, the bonus screen's tabs and buttons, its statistics lines and the reward window.
"""

# The achievement names that the crests and achievement groups show ("Achievements.{0}").
ACHIEVEMENTS = ["Puzzler", "Achiever", "Adventurer", "Cartographer", "Tasker"]

# The statistics lines of the bonus screen's statistics page, as its labels show them: each says what the
# game counts in the line's cell of the profile's statistics (app/profiles/StatisticsCells.h). No game
# event feeds "oneuponedown" and "concessionmatch": they stay at 0. The
# scenes line counts no cell but the scene records whose entered-from-the-park mark is set.
STATISTICS = [
    ("ho", "Hidden-object scenes played: {0}"),
    ("gems", "Gems collected: {0}"),
    ("quests", "Quests completed: {0}"),
    ("trophy", "Trophies won: {0}/{1}"),
    ("goldearn", "Gold earned: {0}"),
    ("goldspent", "Gold spent: {0}"),
    ("tokenscollected", "Puzzle tokens collected: {0}"),
    ("levels", "Hidden-object scenes completed: {0}"),
    ("scenes", "Scenes visited: {0}"),
    ("castleupgrades", "Castle upgrades: {0}/{1}"),
    ("puzzleswin", "Puzzle levels won: {0}/{1}"),
    ("hints", "Hints used: {0}"),
    ("raindowfish", "Rainbow fish caught: {0}"),
    ("time", "Time played: {0}"),
    ("fastestlevel", "Fastest scene: {0}"),
    ("seekandsprint", "Seek and sprint rounds finished: {0}"),
    ("bonusgoals", "Panel bonus goals reached: {0}"),
    ("mostbongo", "Most panel bonus goals in a scene: {0}"),
    ("kudosachi", "Kudos won: {0}"),
    ("mostkudos", "Most kudos in a scene: {0}"),
    ("chainbonus", "Chain kudos: {0}"),
    ("chainbonusmul", "Longest chain: {0}"),
    ("speedybonus", "Speedy kudos: {0}"),
    ("speedybonusmul", "Longest speedy streak: {0}"),
    ("eagleeye", "Eagle Eye kudos: {0}"),
    ("nomistake", "No Mistakes kudos: {0}"),
    ("nervesofsteel", "Nerves Of Steel kudos: {0}"),
    ("zenstate", "Zen Master kudos: {0}"),
    ("gemnastic", "Gemtastic kudos: {0}"),
    ("sneaky", "Sneaky kudos: {0}"),
    ("nohints", "No Hints kudos: {0}"),
    ("oneuponedown", "One up, one down: {0}"),
    ("concessionmatch", "Concession match: {0}"),
    ("totalelements", "Elements collected: {0}"),
]

# Trophy texts: "Trophy.Trophy_{0}" with the trophy's number.
TROPHIES = 62

# The tasks of the trophies of the sample game database (writers/SampleGameData.cpp), by the statistic
# each counts; the rows and pop-ups of the others never show. A new player's count of opened scenes starts
# at two, so its trophy asks for a third.
TROPHY_TASKS = {
    8: "Open a third scene on the park map",  # it opens the decoration "flower13"
    20: "Collect ten scraps in the scenes",
    22: "Catch a rainbow fish",
    28: "Complete a puzzle game",
    40: "Place five decorations",
    47: "Set a wallpaper from the bonus screen",
    48: "Install the screensaver",
    49: "Earn gold",
}

# The story dialogues of the sample data: (dialogue id, speaker, text key, commands, text). Every speaker
# with a figure and every line action appears, and every dialogue the park's story asks for;
# an empty text is a line that only acts. The lines whose text key is in VOICED have a voice-over
# "audio/Voiceovers/<key's part after the dot>.ogg" (writers/SampleVoiceovers.h lists their words).
DIALOGUE_LINES = [
    ("StoryDialogue 1", "Leona", "Dialogs.Story1_Leona1", "SHOW:LEFT; EMOTION:SMILING",
     "Welcome to Marrowdeep, {0}! The old park has seen better days."),
    ("StoryDialogue 1", "Theodore", "Dialogs.Story1_Theo1", "SHOW:RIGHT",
     "I am Theodore. Together we will make it shine again."),
    ("StoryDialogue 1", "Leona", "Dialogs.Story1_Leona2", "EMOTION:WORRIED", "Ready?"),
    ("StoryDialogue 12", "Nana", "Dialogs.Story12_Nana1", "SHOW:LEFT; EMOTION:SURPRISED",
     "Oh, a visitor! Paps, come and look."),
    ("StoryDialogue 12", "Paps", "Dialogs.Story12_Paps1", "SHOW:LEFT; EMOTION:GOOFY", "Hello!"),
    ("StoryDialogue 12", "Jasper", "Dialogs.Story12_Jasper1", "SHOW:RIGHT", "You must be {0}. Welcome!"),
    ("StoryDialogue 12", "Jasper", "Dialogs.Story12_Name", "ACTION:ENTERNAME", ""),
    ("StoryDialogue 12", "Nana", "Dialogs.Story12_Wish", "ACTION:WISHLIST", ""),
    ("StoryDialogue 12", "Paps", "Dialogs.Story12_Bubble", "ACTION:SHOWOFFSCREENBUBBLE", ""),
    # The quest card hangs on its giver, under the giver's own pictures and over those who stand before
    # him: Jasper, who has none, gives it as the only one on his side. He speaks first, so that he is in
    # even when the dialogue is skipped to the offer.
    ("StoryDialogue 3", "Jasper", "Dialogs.Story3_Jasper1", "SHOW:RIGHT", "Have you heard? Abraham lost his lamp."),
    ("StoryDialogue 3", "Abraham", "Dialogs.Story3_Abraham1", "SHOW:LEFT; EMOTION:CONFUSED",
     "The library is dark. I cannot find my lamp."),
    # The quest is offered on a text line's bubble: a quest line after a line without one would wait for good.
    ("StoryDialogue 3", "Jasper", "Dialogs.Story3_Quest", "ACTION:QUEST-FindLamp", ""),
    ("StoryDialogue 3", "Jasper", "Dialogs.Story3_JasperLeaves", "ACTION:HIDE", ""),
    ("StoryDialogue 3", "Abraham", "Dialogs.Story3_Abraham2", "ACTION:SHOW; EMOTION:SMILING",
     "Thank you, {0}. It must be somewhere in the park."),
    ("StoryDialogue 2", "Theodore", "Dialogs.Story2_Theo1", "SHOW:RIGHT; EMOTION:SMILING",
     "The way is opening. Now the park is yours to explore, {0}!"),
    ("StoryDialogue 2", "Leona", "Dialogs.Story2_Leona1", "SHOW:LEFT", "Press Play and pick a place to search."),
    ("StoryDialogue 4", "Leona", "Dialogs.Story4_Leona1", "SHOW:LEFT; EMOTION:SURPRISED",
     "Two places searched already! Theo, the rubble further on needs you."),
    ("StoryDialogue 4", "Theodore", "Dialogs.Story4_Theo1", "SHOW:RIGHT; EMOTION:WORRIED",
     "Not with my bare hands, I hope."),
    ("StoryDialogue 5", "Theodore", "Dialogs.Story5_Theo1", "SHOW:RIGHT; EMOTION:SMILING",
     "Gloves! With these I can clear any rubble."),
    ("StoryDialogue 6", "Leona", "Dialogs.Story6_Leona1", "SHOW:LEFT; EMOTION:SMILING",
     "Three places searched, and Theo has his gloves."),
    ("StoryDialogue 6", "Theodore", "Dialogs.Story6_Theo1", "SHOW:RIGHT", "Glove at first sight, I would say."),
    ("StoryDialogue 6b", "Abraham", "Dialogs.Story6b_Abraham1", "SHOW:LEFT; EMOTION:SMILING",
     "Well done, {0}! The park is waking up."),
    ("StoryDialogue 7", "Nana", "Dialogs.Story7_Nana1", "SHOW:LEFT",
     "Ten places searched! The visitors are coming back."),
    ("StoryDialogue 8", "Paps", "Dialogs.Story8_Paps1", "SHOW:LEFT; EMOTION:GOOFY", "The castle has its first towers!"),
    ("StoryDialogue 9", "Jasper", "Dialogs.Story9_Jasper1", "SHOW:RIGHT", "The castle walls stand tall again."),
    ("StoryDialogue 10", "Leona", "Dialogs.Story10_Leona1", "SHOW:LEFT", "Only the castle's crown is missing now."),
    ("StoryDialogue 11", "Leona", "Dialogs.Story11_Leona1", "SHOW:LEFT; EMOTION:SMILING",
     "Marrowdeep shines again. Thank you, {0}!"),
    ("StoryDialogue 11", "Theodore", "Dialogs.Story11_Theo1", "SHOW:RIGHT", "Time for the grand reopening."),
    # Debra is heard, not seen: her bubble hangs far out from where she stands, and only the first of two
    # speakers on a side stands far enough in for the whole bubble to show. The second, drawn over the
    # first, has no picture either, so nothing lies over her bubble.
    ("StoryDialogue 13", "Debra", "Dialogs.Story13_Debra1", "SHOW:RIGHT; EMOTION:ANNOYED",
     "So you found the old garden."),
    ("StoryDialogue 13", "Jasper", "Dialogs.Story13_Jasper1", "SHOW:RIGHT", "Mind the roses, they bite."),
    ("StoryDialogue 14", "Darby", "Dialogs.Story14_Darby1", "SHOW:RIGHT",
     "This corner of the park has been closed for years."),
    ("StoryDialogue 15", "Jasper", "Dialogs.Story15_Jasper1", "SHOW:RIGHT",
     "The train still runs, if somebody drives it."),
    ("StoryDialogue 16", "Nana", "Dialogs.Story16_Nana1", "SHOW:LEFT; EMOTION:SURPRISED",
     "The lake! I had forgotten how blue it is."),
]

VOICED = ["Dialogs.Story1_Leona1", "Dialogs.Story1_Theo1", "Dialogs.Story12_Nana1", "Dialogs.Story3_Jasper1", "Dialogs.Story3_Abraham1",
          "Dialogs.Story2_Theo1", "Dialogs.Story4_Leona1", "Dialogs.Story5_Theo1", "Dialogs.Story6_Leona1",
          "Dialogs.Story6b_Abraham1", "Dialogs.Story7_Nana1", "Dialogs.Story8_Paps1", "Dialogs.Story9_Jasper1",
          "Dialogs.Story10_Leona1", "Dialogs.Story11_Leona1", "Dialogs.Story13_Debra1", "Dialogs.Story14_Darby1",
          "Dialogs.Story15_Jasper1", "Dialogs.Story16_Nana1"]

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
    # the button's word stays while its icon turns from play to stop: a word for both
    ("UI.playSound", "Listen"),
    ("UI.downloadSound", "Download soundtrack"),
    # the reward window
    ("UI.clicktocontinue", "Click to continue"),
    ("Minigames.didntcollect", "You did not collect anything this time."),
    ("Minigames.chestprize", "The forbidden chest"),
] + [("Achievements.%s" % name, name) for name in ACHIEVEMENTS] + [
    ("Bonus.%s" % key, text) for key, text in STATISTICS] + [
    ("Trophy.Trophy_%d" % n, TROPHY_TASKS.get(n, "Trophy %d: finish the task it names." % n))
    for n in range(0, TROPHIES + 1)]
