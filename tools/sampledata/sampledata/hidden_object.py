"""The hidden-object scenes' sample data: the texts their panels, dialogs and scene overlays look up, and
the particle effects their generated classes name ("UI_HO_List_Glow" over the goal cards,
"HO_Scene_puzzle" and the cauldron's bubbles "cauldron_bulbul"), each an effect file "effects/NAME.ptc"
with an emitter of the same name (platform/magic/README.md) and its particle picture."""

from . import pictures, xmlfile
from .xmlfile import element

# The text table compares ids ignoring case: "UI.SeekandSprint" (the progress panel) finds
# "UI.SeekAndSprint" (the selection dialog).
TEXTS = [
    # interface panel and buttons
    ("UI.btnHint", "Hint"),
    ("UI.FindXPairs", "Find {0} pairs"),
    ("UI.FindPair", "Find the last pair"),
    ("UI.ClutterSceneHint", "Click the clutter to clear the scene"),
    ("UI.NotEnoughGems", "Not enough gems"),
    ("UI.hintRefil", "The hint is recharging"),
    # the riddle cards' riddles, by item (one riddle item in each scene)
    ("Riddles.umbrella", "It opens up when the rain comes down"),
    ("Riddles.ladle", "It dips into the soup and pours it out"),
    ("Riddles.candle", "The longer it burns, the shorter it grows"),
    ("Riddles.hourglass", "Its sand runs down to tell the time"),
    ("Riddles.bugle", "Blow into it to sound the start"),
    ("Riddles.scissors", "Two blades that cut the ribbon"),
    # the scene menu's exit question, in a scene and in a seek-and-sprint round
    ("UI.ExitSceneConfirm", "Leave this scene?"),
    ("UI.ExitSceneConfirmSS", "Leave this sprint round?"),
    # seek-and-sprint
    ("UI.SeekAndSprint", "Seek and Sprint"),
    ("Ui.besttime", "Best time"),
    ("UI.SeekAndSprintPopup2", "Complete the previous difficulty to unlock"),
    ("UI.ItemsFound", "Items found: {0} of {1}"),
    ("UI.SeekComplete", "Sprint complete!"),
    ("UI.SeekTime", "Your time: {0}"),
    ("UI.SeekBestTime", "Best time: {0}"),
    ("UI.SeekNewTime", "New record!"),
    ("UI.GameOver", "The time has run out."),
    ("UI.Go", "Go!"),
    ("UI.InProgress", "In progress"),
    ("UI.NA", "N/A"),
    ("UI.SeekAndSprint0", "Beginner"),
    ("UI.SeekAndSprint1", "Casual"),
    ("UI.SeekAndSprint2", "Skilled"),
    ("UI.SeekAndSprint3", "Expert"),
    ("UI.SeekAndSprint4", "Master"),
    ("UI.SeekAndSprint5", "Legend"),
    ("UI.ConfirmSprintMode0", "Start a new sprint? The sprint in progress will be lost."),
    ("UI.ConfirmSprintMode1", "Resume the sprint in progress?"),
    ("UI.btnNewGame", "New"),
    ("UI.btnResumeGame", "Resume"),
    ("UI.NewSASunlocked", "A new sprint is open!"),
    ("UI.btnContinue", "Continue"),
    # scene unlock pop-up
    ("UI.UseKey", "Use key"),
    ("Minigames.unlockedplaces1", "A new place in the park is open!"),
    ("Minigames.unlockedplaces2", "Two new places in the park are open!"),
    # quests
    ("UI.QuestToolTip", "Accept quests on the quest board of the park"),
    ("UI.QuestsDisabledSprint", "Quests are off in seek and sprint"),
    ("UI.NewUpgradeQuestRewardText", "New upgrade"),
    ("UI.NewAreaQuestRewardText", "New area"),
    ("UI.QuestNewPathReward", "Path"),
    # scene overlays
    ("THEMEPARKMAP.Information", "Information"),
    ("THEMEPARKMAP.FirstAid", "First aid"),
    ("THEMEPARKMAP.Bathroom", "Bathroom"),
    ("THEMEPARKMAP.TicketsSales", "Ticket sales"),
    ("THEMEPARKMAP.FoodStand", "Food stand"),
    ("THEMEPARKMAP.Corkscrew", "Corkscrew"),
    ("THEMEPARKMAP.ScallywagCove", "Scallywag Cove"),
    ("THEMEPARKMAP.TheMadHouse", "The Mad House"),
    ("THEMEPARKMAP.UnderwaterTeeterTotter", "Underwater Teeter-Totter"),
    ("THEMEPARKMAP.BarnacleStation", "Barnacle Station"),
    ("THEMEPARKMAP.HighScoreZone", "High Score Zone"),
    ("THEMEPARKMAP.HauntedExpress1", "Haunted"),
    ("THEMEPARKMAP.HauntedExpress2", "Express"),
    ("THEMEPARKMAP.TheAmazeingTrek", "The Amazing Trek"),
    ("THEMEPARKMAP.PoseidonsTrinkets1", "Poseidon's"),
    ("THEMEPARKMAP.PoseidonsTrinkets2", "Trinkets"),
    ("THEMEPARKMAP.PoseidonsTrinkets3", "and Gifts"),
    ("THEMEPARKMAP.SmasAndCrash1", "and"),
    ("THEMEPARKMAP.SmasAndCrash", "Smash"),
    ("THEMEPARKMAP.SmasAndCrash2", "Crash"),
    ("THEMEPARKMAP.TeaParty1", "Party"),
    ("THEMEPARKMAP.TeaParty", "Tea"),
    ("THEMEPARKMAP.YouAreHere1", "are"),
    ("THEMEPARKMAP.YouAreHere", "You"),
    ("THEMEPARKMAP.YouAreHere2", "here"),
    ("SCENETEXT.Rollercoaster1", "Keep your arms"),
    ("SCENETEXT.Rollercoaster2", "and legs inside"),
    ("SCENETEXT.Rollercoaster3", "the car at all times"),
    ("SCENETEXT.Rollercoaster4", "Exit this way"),
    ("SCENETEXT.MysteryCastle", "Beware of the castle ghost"),
]

# name: (looping emitter, colours, particle picture size)
EFFECTS = {
    "UI_HO_List_Glow": (1, ("FFF0A0", "FFB020"), 16),
    "HO_Scene_puzzle": (1, ("A0E0FF", "4080FF"), 16),
    "cauldron_bulbul": (0, ("80FF80", "20A040"), 12),
    "HO_Scene_pieces": (1, ("FFFFFF", "FFD040"), 8),
    "HO_Scene_quest_fly": (1, ("FFE080", "FF8020"), 12),
    "HO_QuestItem_Glow": (0, ("FFFFC0", "FFC040"), 16),
    "HO_Scene_item_taked": (0, ("FFFFFF", "FFD070"), 10),
    "HO_Scene_jem_fly": (1, ("FFF8C0", "FFC040"), 12),
    "HO_Scene_hint_item_glow": (1, ("FFFFA0", "FFE060"), 20),
    "select_circle": (0, ("C0FFFF", "60A0FF"), 18),
}


def _curve(tag, keys):
    return element(tag, children=[element("key", [("t", t), ("value", value)]) for t, value in keys])


def effect(name):
    loop, (start, end), size = EFFECTS[name]
    layer = element("particles", [("image", name + ".png"), ("intense", 1), ("rate", 40), ("burst", 12), ("max", 200)],
                    children=[
                        element("life", [("min", 500), ("max", 1100)]),
                        element("speed", [("min", 30), ("max", 90)]),
                        element("direction", [("angle", 270), ("spread", 50)]),
                        element("gravity", [("x", 0), ("y", -20)]),
                        _curve("size", [(0, size // 2), (1, size)]),
                        _curve("color", [(0, start), (1, end)]),
                        _curve("alpha", [(0, 0), (0.2, 1), (1, 0)]),
                    ])
    emitter = element("emitter", [("name", name), ("duration", 1000), ("loop", loop)],
                      children=[element("area", [("width", 60), ("height", 30)]), layer])
    return element("effect", children=[emitter])


def write_all(out_dir, log=print):
    for name in sorted(EFFECTS):
        xmlfile.write(out_dir, "effects/%s.ptc" % name, effect(name))
        size = EFFECTS[name][2]
        pictures.write(out_dir, "effects/%s.png" % name, size, size, cut_out=True)
    log("hidden-object scenes: %d effects written to %s" % (len(EFFECTS), out_dir))
