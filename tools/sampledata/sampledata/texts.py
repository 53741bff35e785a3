"""The text table: "data/textlist.xml" and the English text document it lists, with every text the
start-up, the splash and loading screens, the menus, the dialogs over them, the intro and the outro look up.

Ids are "Group.Key"; the table compares them ignoring letter case.
"""

from . import hidden_object, minigames, park, park_walk, xmlfile
from . import interactive_scenes
from . import extras
from . import story
from . import quests
from . import decorations
from . import sudoku
from . import wire
from . import two_match
from . import tutorials

LIST_PATH = "data/textlist.xml"
DOCUMENT_PATH = "data/texts/English.xml"
LOADING_TIPS = 11  # "LOADING.TEXT_0" .. "LOADING.TEXT_10"

TEXTS = [
    ("Version.ID", "Version 1.0 (sample data)"),
    # splash and loading screens
    ("UI.splashtext1", "Welcome to the park"),
    ("UI.splashtext2", "Sample data: every picture is a placeholder"),
    ("UI.Loading", "Loading..."),
    ("LOADING.FIRST", "Welcome! Click the glowing places on the map to start exploring."),
    # main menu
    ("UI.btnPlay", "Play"),
    ("UI.btnOptions", "Options"),
    ("UI.btnBonus", "Bonus"),
    ("UI.btnHelp", "Help"),
    ("UI.btnSprint", "Sprint"),
    ("UI.btnCredits", "Credits"),
    ("UI.btnExit", "Exit"),
    ("UI.btnMenu", "Menu"),
    ("UI.btnPuzzles", "Puzzles"),
    ("UI.btnMoreGames", "More games"),
    ("UI.btnSkip", "Skip"),
    ("UI.btnX", "X"),
    ("UI.btnOk", "OK"),
    ("UI.btnBack", "Back"),
    ("UI.previouspage", "Previous page"),
    ("UI.nextpage", "Next page"),
    ("UI.btnAutofill", "Autofill"),
    ("UI.moreLbl", "More"),
    ("UI.gamesLbl", "Games"),
    ("UI.moreinfo", "More information"),
    ("UI.FuHa_Kel2", "Find more games like this one on our website."),
    ("UI.Fhvn_Kel2", "Find more games like this one on our website."),
    ("UI.ViewFiles", "View files"),
    # The change-player button: the greeting with the name in its large line, then below it a question
    # (right-aligned) and the link (left-aligned over its 125-pixel underline).
    ("UI.ChangePlayerButtonText", "Welcome, {0}!"),
    ("UI.ChangePlayerButtonText2", "Not you?"),
    ("UI.ChangePlayerButtonText3", "Change player"),
    # profiles
    ("UI.ProfilesScreenCaption", "Players"),
    ("UI.NewPlayerCaption", "Enter your name"),
    ("UI.BtnAddNew", "Add new player"),
    ("UI.BtnDelete", "Delete"),
    ("UI.DeleteProfileConfirm", "Do you really want to delete the player {0}?"),
    ("UI.ProfileExists", "There is already a player called {0}."),
    ("UI.SaveUnreadable", "The save could not be read; the game starts afresh. It is kept as {0}."),
    ("UI.SavePartlyRead", "The save was damaged; these players could be read from it: {0}. Whatever came after them starts afresh. The damaged save is kept as {1}."),
    ("UI.SaveFailed", "The game cannot be saved in {0} ({1}). What you play now is lost at the end."),
    ("UI.BtnYes", "Yes"),
    ("UI.BtnNo", "No"),
    ("UI.BtnCancel", "Cancel"),
    # options
    ("UI.lblOptions", "Options"),
    ("UI.lblMusicVolume", "Music"),
    ("UI.lblSoundFxVolume", "Sound effects"),
    ("UI.lblAmbientVolume", "Ambient sounds"),
    ("UI.lblVoiceVolume", "Voices"),
    ("UI.lblFullscreen", "Full screen"),
    ("UI.lblAspectRatio", "Keep aspect ratio"),
    ("UI.lblAdvanceDialogs", "Advance dialogues"),
    ("UI.lblTutorials", "Tutorials"),
    ("UI.lblNotebookMode", "Netbook mode"),
    ("UI.lblCustomCursor", "Custom cursor"),
    ("UI.lblMirrorMode", "Mirror mode"),
    ("UI.autohint", "Automatic hints"),
    ("UI.FullScreenToolTip", "Play in full screen or in a window."),
    ("UI.FullscreenDisabledToolTip", "Full screen is not available on this display."),
    ("UI.AspectToolTip", "Only available in full screen."),
    ("UI.AspectToolTip2", "Keep the picture's proportions on wide displays."),
    ("UI.AdvanceDialogToolTip", "Dialogues move on by themselves."),
    ("UI.TutorialToolTip", "Show the tutorial messages."),
    ("UI.NotebookModeToolTip", "Fewer effects for slower computers."),
    ("UI.CursorToolTip", "Use the game's own mouse cursor."),
    ("UI.MirrorModeTip", "Scenes are shown mirrored."),
    ("UI.AutoHintPopUp", "Hints are given automatically after a while."),
    # pause, exit, netbook question and other dialogs over the menus
    ("UI.lblPause", "Paused"),
    ("UI.BtnExitSmall", "Exit"),
    ("UI.BtnBonusGoals", "Bonus goals"),
    # the tool tips of the hidden-object scenes' cards, by the card's kind
    ("UI.HoCardTip0", "Find the items this card names."),
    ("UI.HoCardTip1", "Find the item of this shape."),
    ("UI.HoCardTip2", "Solve the riddle to find its item."),
    ("UI.HoCardTip4", "Find every piece of the item."),
    ("UI.ClickAnywhere", "Click anywhere to continue"),
    ("UI.ClickToAdvance", "Click to continue"),
    ("UI.DialogClickToContinue", "Click to continue"),
    ("UI.clicktoclose", "Click to close"),
    ("UI.ExitGameConfirm", "Do you really want to quit?"),
    ("UI.lblDontShowExit", "Don't ask me again"),
    ("UI.NotebookMessage", "The game runs slowly. Switch to netbook mode?"),
    ("UI.SeekAndSprintPopup", "Open every scene of the park, the Ticket Booth last, to play Seek and Sprint"),
    ("UI.SprintTimer", "Time"),
    ("UI.NoPuzzleTokensPopup", "You have no puzzle tokens yet."),
    ("UI.ISpyComplete", "Scene complete!"),
    # credits
    ("UI.Credits1", "Credits"),
    # the rolling credits: enough lines to fill the roll from its start to its end
    ("UI.Credits2", "Game design\nMara Lindqvist\nOskar Penhallow\n\nProgramming\nInes Carvalho\nTomasz Wrona\nPriya Natarajan\n\nArt\nLeopold Ashdown\nNoor Haddad\nKeiko Marsh\n\nAnimation\nBruno Ferreira\nYelena Sokolova\n\nMusic and sound\nDeclan Moore\nAiko Tanabe\n\nStory and texts\nHattie Bramble\n\nPuzzles\nRafael Ortega\nSunniva Berg\n\nTesting\nGus Whitlock\nAmara Obi\nLinus Hart\nPetra Novak\n\nLevel design\nOrla Quinn\nSebastian Vail\n\nVoices\nWinifred Cole\nArthur Penrose\nLottie Fairweather\n\nProduction\nCeleste Marlowe\n\nSpecial thanks\nEveryone who played the early versions\n\nMade with the sample data tool.\nThanks for playing!"),
    ("UI.CreditsWish", "Have a wonderful day!"),
    # minigame pop-ups reachable from the menus
    # Cards' pop-up when a player first reaches a level's target score (the second text also under Two
    # Match's own title)
    ("Minigames.cardpopup", "Target score reached!"),
    ("Minigames.cardpopup2", "Play on to raise your score, or click Finish to end the level."),
    ("Minigames.dealnewpopup", "Deal new cards?"),
    ("minigames.loosetext_0", "Out of moves. Try again!"),
    # the sample dialogue, quest and point texts of the definition files (definitions.py)
    ("Dialogs.Welcome_1", "Welcome to the park! Let me show you around."),
    ("Dialogs.Welcome_2", "Start with the library: something is hidden there."),
    ("Quests.FindLamp_Title", "A light in the library"),
    ("Quests.FindLamp_Giver", "The caretaker"),
    ("Quests.FindLamp_Item", "Lamp"),
    ("Quests.FindLamp_Description", "Find the lamp in the library."),
    ("Points.Gate_1", "The gate to the park."),
]

# The intro's subtitle lines, one per step, and the outro's photo captions ("{0}": the player's name).
INTRO_LINES = 26
# The intro's subtitles, one a shot.
INTRO = [
    "Long ago, the park under the sea was the merriest in the deep.",
    "Every day its gates opened to music, lights and laughter.",
    "Families came from every reef to ride the carousel.",
    "The Ferris wheel turned slowly above the coral.",
    "But one stormy season the visitors stopped coming.",
    "The rides fell silent, one after another.",
    "Sand drifted over the paths, and the lights went out.",
    "The gates were locked, and the park was forgotten.",
    "Years went by. Weeds grew through the ticket booth.",
    "Then a letter arrived, with a rusty old key inside.",
    "\"The park is yours,\" it said. \"Bring it back to life.\"",
    "So you set out for the park beneath the waves.",
    "The gate creaked open for the first time in years.",
    "Behind it lay junk, clutter and lost treasures.",
    "Theodore, the old caretaker, was still there.",
    "\"I knew someone would come,\" he smiled.",
    "\"Every corner of this park hides something worth finding.\"",
    "\"Search the scenes, clear the paths, mend the rides.\"",
    "\"The gold you find will pay for the repairs.\"",
    "\"Puzzles left behind may open what is locked.\"",
    "\"And the visitors will come back, I am sure of it.\"",
    "You roll up your sleeves and look around.",
    "The carousel waits under a sheet of sand.",
    "Somewhere, the park's old music is waiting to play again.",
    "It is time to get to work.",
    "Welcome to the grand reopening!",
]
OUTRO_PAGES = 4

TIPS = [
    "Look closely: small things hide in plain sight.",
    "Hints refill over time.",
    "Clicking at random costs time.",
    "Open new areas of the park by finishing scenes.",
    "Puzzles give tokens for the minigames.",
    "Visit the options to change the sound volumes.",
    "Sprint mode is a race against the clock.",
    "Every scene can be played again.",
    "Quests bring rewards for the park.",
    "Gems are worth collecting.",
    "Take a break now and then.",
]


TEXTS += story.TEXTS
TEXTS += quests.TEXTS
TEXTS += sudoku.TEXTS
TEXTS += wire.TEXTS
TEXTS += two_match.TEXTS
TEXTS += tutorials.TEXTS


def all_texts():
    """Every (id, text) pair of the sample table, in document order."""
    assert len(TIPS) == LOADING_TIPS
    assert len(INTRO) == INTRO_LINES
    intro = [("Intro.Shot%d" % i, line) for i, line in enumerate(INTRO, 1)]
    outro = [("Outro.PhotoShot%d" % i, "Photo %d: well done, {0}!" % i)
             for i in range(1, OUTRO_PAGES + 1)]
    return (TEXTS + hidden_object.TEXTS + minigames.TEXTS + intro + outro
            + [("LOADING.TEXT_%d" % i, tip) for i, tip in enumerate(TIPS)] + park.TEXTS
            + park_walk.TEXTS + interactive_scenes.TEXTS
            + extras.TEXTS
            + decorations.TEXTS)


def write_all(out_dir, log=print):
    texts = [xmlfile.element("Text", [("ID", key), ("Text", text)]) for key, text in all_texts()]
    document = xmlfile.element("TextDocument", children=[xmlfile.element("texts", children=texts)])
    xmlfile.write(out_dir, DOCUMENT_PATH, document)
    listed = xmlfile.element("TextList", children=[xmlfile.element("File", text=DOCUMENT_PATH)])
    xmlfile.write(out_dir, LIST_PATH, xmlfile.element("FilesToLoadList", children=[listed]))
    log("texts: %d texts written to %s" % (len(texts), out_dir))
