"""The sample quest file "Data/quests.xml" and its texts: one quest of every reward kind the hidden-object
quests and the park map pay, board quests in two groups, a quest bound to the completed-scene count and the
five story quests of the park map's quest places (dialogue group, accepted through the quest screen).
Items are those of the sample scenes (definitions.py: "lamp", "book" and the bazaar's items). A scene
reward names only the new path: the park's unlock entries open every scene, each once
(writers/SampleParkUpgrades.cpp), and a scene opened before an entry names it would be listed again in
that entry's new-area pop-up.
"""

from .xmlfile import element

# (key, group, level, item, count, reward, title, giver, item name, description)
QUESTS = [
    ("FindLamp", 1, 1, "lamp", 1, "Gold:100",
     "A light in the library", "The caretaker", "Lamp", "Find the lamp in the library."),
    ("TeaForTwo", 1, 0, "teapot", 1, "Gold:150;PuzToken:2;Scene:newpath",
     "Tea for two", "The baker", "Teapot", "The baker left her teapot in the souvenir shop."),
    ("PocketWatch", 1, 0, "clock", 3, "Diamonds:2;Rubies:3;Emeralds:1",
     "Time to spare", "The clockmaker", "Clock", "Bring three clocks for the clock tower."),
    ("ShellSong", 2, 0, "shell", 2, "Pearls:4;Sapphires:2;Item:lamp",
     "The shell song", "The fisherman", "Shell", "Two shells sing better than one."),
    ("HatTrick", 2, 0, "hat", 1, "Areas:2",
     "A hat trick", "The magician", "Hat", "The magician needs a hat for his show."),
    ("SpareKey", 0, 0, "key", 1, "Upgrade:Carousel",
     "The spare key", "The caretaker", "Key", "The carousel's key went missing."),
    ("windowshopping", "DIALOG", 0, "vase", 1, "Gold:200",
     "Window shopping", "The shopkeeper", "Vase", "Find a vase for the shop window."),
    ("savedbythebell", "DIALOG", 0, "bell", 1, "Upgrade:TeaCupRide",
     "Saved by the bell", "The conductor", "Bell", "The train needs its bell back."),
    ("fallingflat", "DIALOG", 0, "boot", 2, "Gold:50;PuzToken:1",
     "Falling flat", "The acrobat", "Boot", "Two boots keep the acrobat on his feet."),
    ("bumpintheroad", "DIALOG", 0, "horn", 1, "Scene:newpath",
     "A bump in the road", "The driver", "Horn", "A horn warns of the bumps in the road."),
    ("gloveatfirstsight", "DIALOG", 0, "umbrella", 1, "Gold:300;Areas:3",
     "Glove at first sight", "The gardener", "Umbrella", "The gardener keeps his gloves under an umbrella."),
]


def quests():
    return element("Quests", children=[
        element("Quest", [("QuestID", key), ("LocalizedQuestTitleTextId", "Quests.%s_Title" % key),
                          ("LocalizedQuestGiverTextId", "Quests.%s_Giver" % key),
                          ("LocalizedRequiredItemTextId", "Quests.%s_Item" % key),
                          ("LocalizedDescriptionTextId", "Quests.%s_Description" % key),
                          ("ItemID", item), ("ItemsCount", count)]
                + ([("GroupId", group)] if group else []) + ([("LevelId", level)] if level else [])
                + [("Reward", reward)])
        for key, group, level, item, count, reward, _t, _g, _i, _d in QUESTS
    ])


# FindLamp's texts stay with the other definition texts (texts.py).
TEXTS = [pair for key, _gr, _l, _it, _c, _r, title, giver, item, description in QUESTS if key != "FindLamp"
         for pair in (("Quests.%s_Title" % key, title), ("Quests.%s_Giver" % key, giver),
                      ("Quests.%s_Item" % key, item), ("Quests.%s_Description" % key, description))] + [
    ("QuestReward.lamp", "An old lamp"),
    ("QuestReward.book", "A book of tales"),
    ("UI.QuestAcceptPopUp", "Quest accepted!"),
]
