// The story on the park map of the sample data, played through the input manager as a new player would:
// the camera pans over the park while input waits, then the first story dialogue plays line by line with
// its voice-overs as the player clicks, or is skipped; after a restart (the save written and read back)
// it is not offered again. Also the map tutorials and the message after the outro, as a returning player
// meets them.

#include "story/map/DialogsStrategy.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/checkBox.h"
#include "anims/park/ArcadeZoneIconButton.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkQuestButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/story/QuestCompleted.h"
#include "anims/story/QuestCompletedName.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/CheckBox.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UpdaterList.h"
#include "core3/Xml/SceneCache.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkBoardValueData.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "park/screen/ParkScreen.h"
#include "park/strategies/ArcadeZoneStrategy.h"
#include "screens/ConfirmScreen.h"
#include "screens/NewPlayerScreen.h"
#include "story/TutorialScreen.h"
#include "story/dialogue/DialogContainer.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/map/AfterOutroPopupWindow.h"
#include "story/map/TutorialsStrategy.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestScreen.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/UI/SampleFolderFixture.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <SFML/Graphics/View.hpp>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using Core::Vector2;

class StoryDialoguesPlayTest : public UiTest::SampleFolderFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        SampleFolderFixture::SetUp();
        // The sample data's pictures, fonts, texts, dialogues and voice-overs; the map is the test's own.
        ASSERT_NO_FATAL_FAILURE(EnterSampleFolder("md3-story", "Scenes", true));
        fs::create_directories(root / "save");
        Core::CGameSound::Instance().SetFolder("audio");
        savedStore = DialogsStore();
        DialogsStore().clear();
        ASSERT_TRUE(LoadDialogs("data/dialogs.xml"));
        CParkScreen::SetSetUp(CParkScreen::SetUp::Game);
        savedMap = Cache().FindScene("Map");
        Core::Xml::CSceneDescription map;
        map.kind = Core::Xml::SceneKindCutMap;
        Core::Xml::CLayerData background;
        background.name = "background";
        background.layerwidth = 5040;
        background.layerheight = 3150;
        map.layers.push_back(background);
        Cache().FindScene("Map") = map;

        // A new player.
        Manager().SetSaveFolder(root.wstring() + L"/save/");
        Manager().GetCollection() = ProfileCollection();
        ASSERT_TRUE(Manager().CreateProfile(L"Ann", true));
        ASSERT_TRUE(Manager().SelectProfile(L"Ann", false));
        Profile().obstacleBeingCleared = -1;
        Profile().advanceDialogue = false;
        Profile().voiceVolume = 100;
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        park = {};
        SampleFolderFixture::TearDown();
        Core::CUpdaterList::Instance().Clear();
        CParkScreen::SetSetUp(std::nullopt);
        Cache().FindScene("Map") = savedMap;
        DialogsStore() = savedStore;
        Manager().GetCollection() = ProfileCollection();
        Manager().SetSaveFolder(L"");
        LeaveSampleFolder();
    }

    static CProfileManager& Manager() { return CProfileManager::Instance(); }
    static PlayerProfile& Profile() { return Manager().GetCurrentProfile(); }
    static Core::Xml::CSceneCache& Cache() { return Core::Xml::CSceneCache::Instance(); }

    // A restart: the save is written and read back, the screens closed.
    void Restart()
    {
        ASSERT_TRUE(Manager().SaveSettings());
        Screens().CloseAllScreens();
        park = {};
        Manager().GetCollection() = ProfileCollection();
        Manager().LoadSettings();
        ASSERT_EQ(Profile().name, L"Ann");
    }
    void Open()
    {
        park = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        ASSERT_TRUE(park);
        Tick();
    }
    CDialogsStrategy* Story()
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* story = dynamic_cast<CDialogsStrategy*>(strategy.Get()))
                return story;
        return nullptr;
    }
    THolder<CDialogContainer> Panel() { return Story() ? Story()->GetDialogPanel() : THolder<CDialogContainer>(); }

    void Tick(std::initializer_list<sf::Event> events = {}, float dt = 0.02f)
    {
        Frame(events, dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
    }
    void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.02f)
            Tick();
    }
    // Frames go on, in real time too (the voice-overs play in real time), until the condition holds;
    // false when it did not within the simulated time.
    template <class F> bool WaitFor(F condition, float seconds)
    {
        for (float t = 0; t < seconds; t += 0.02f) {
            if (condition())
                return true;
            Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    void ClickAt(const Vector2& world)
    {
        MoveTo(world.x, world.y);
        Tick();
        Tick({ UiTest::Press() });
        Tick({ UiTest::Release() });
        Wait(0.16f);
    }
    void ClickOnPark() { ClickAt(Vector2(840, 250)); }

    std::wstring ShownPage()
    {
        const THolder<CDialogContainer> panel = Panel();
        if (!panel)
            return L"";
        for (const THolder<CDialogBubble>& bubble : { panel->GetBigBubble(), panel->GetSmallBubble() })
            if (bubble && bubble->GetOpacity() > 0.99f)
                return bubble->GetText()->GetText();
        return L"";
    }
    bool PageShows(const std::wstring& page)
    {
        return WaitFor([&] { return ShownPage() == page; }, 3.0f);
    }
    bool VoicePlays(const std::string& name)
    {
        return WaitFor([&] { return Core::CGameSound::Instance().IsAnyPlaying(name); }, 1.0f);
    }
    bool FirstPageShows()
    {
        // The camera's slow pan over the park comes first.
        return WaitFor([&] { return ShownPage() == kFirstPage; }, 15.0f);
    }

    const std::wstring kFirstPage = L"Welcome to Marrowdeep, Ann! The old park has seen better days.";
    DialogStore savedStore;
    Core::Xml::CSceneDescription savedMap;
    THolder<CParkScreen> park;
};

TEST_F(StoryDialoguesPlayTest, TheFirstDialoguePlaysLineByLineAndIsNotOfferedAgainAfterARestart)
{
    Open();
    ASSERT_TRUE(Story());
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput)) << "the opening pan holds input";
    EXPECT_FALSE(park->GetParkScreenUI()->IsVisible()) << "the interface comes with the second dialogue";
    ASSERT_TRUE(FirstPageShows());
    const THolder<CDialogContainer> panel = Panel();
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput)) << "the dialogue holds input";
    EXPECT_EQ(panel->GetBigBubble()->GetSpeaker()->GetText(), L"Leona");
    EXPECT_TRUE(VoicePlays("Voiceovers/Story1_Leona1"));

    ClickOnPark();
    EXPECT_TRUE(PageShows(L"I am Theodore. Together we will make it shine again."));
    EXPECT_EQ(panel->GetBigBubble()->GetSpeaker()->GetText(), L"Theodore");
    EXPECT_TRUE(VoicePlays("Voiceovers/Story1_Theo1"));

    ClickOnPark();
    EXPECT_TRUE(PageShows(L"Ready?"));
    EXPECT_EQ(panel->GetVoiceoverName(), "") << "a line without a recorded voice";

    ClickOnPark();
    EXPECT_TRUE(WaitFor([&] { return !Story()->IsDialogueRunning(); }, 1.0f));
    Wait(0.2f);
    EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 1"));
    EXPECT_TRUE(Manager().FindInProfileList(3, L"LEONA", false));
    EXPECT_TRUE(Manager().FindInProfileList(3, L"THEODORE", false));
    EXPECT_FALSE(park->GetParkScreenUI()->IsVisible()) << "the interface still waits for the second dialogue";

    // A restart: the save is written and read back, and the park opens again.
    Restart();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 1"));
    Open();
    EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput)) << "no opening pan";
    Wait(3.0f);
    EXPECT_FALSE(Panel()) << "the first dialogue is not offered again";
    EXPECT_FALSE(Story()->IsDialogueRunning());
}

TEST_F(StoryDialoguesPlayTest, TheFirstDialogueCanBeSkipped)
{
    Open();
    ASSERT_TRUE(FirstPageShows());
    const THolder<CDialogContainer> panel = Panel();
    LoadPictures(panel->GetSkipDialogButton());
    ClickAt(panel->GetSkipDialogButton()->LocalToGlobal(Vector2(0, 0)));
    Wait(0.5f);
    const THolder<CConfirmScreen> confirm = panel->GetConfirmScreen().Cast<CConfirmScreen>();
    ASSERT_TRUE(confirm);
    LoadPictures(THolder<Core::CComponent>(confirm));
    ClickAt(confirm->GetYesButton()->LocalToGlobal(Vector2(0, 0)));
    EXPECT_TRUE(WaitFor([&] { return !Story()->IsDialogueRunning(); }, 1.0f));
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 1"));
    EXPECT_FALSE(CProfileManager::Instance().HasProfileFlag(10)) << "the player did not ask for no more questions";
}

// Puts the game database's quests back as they were when it goes.
struct DialogueTestQuestsKept {
    const std::vector<AD::QuestData> saved = g_gameDatabase.quests;
    ~DialogueTestQuestsKept() { g_gameDatabase.quests = saved; }
};

// A returning player who has heard the first two dialogues: the map opens with its interface and no
// dialogue.
class MapTutorialsPlayTest : public StoryDialoguesPlayTest {
protected:
    void OpenAsReturningPlayer()
    {
        MarkDialogueShown("StoryDialogue 1");
        MarkDialogueShown("StoryDialogue 2");
        Open();
        LoadPictures(THolder<Core::CComponent>(park->GetParkScreenUI()));
        Wait(0.5f);
    }
    CTutorialsStrategy* Tutorials()
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* tutorials = dynamic_cast<CTutorialsStrategy*>(strategy.Get()))
                return tutorials;
        return nullptr;
    }
    void ClickDesignButton() { ClickAt(park->GetParkScreenUI()->GetParkDesignBtn()->LocalToGlobal(Vector2(0, 0))); }
    bool TutorialShows(int id)
    {
        return WaitFor([&] { return Tutorials() && Tutorials()->GetOverlay()->IsCurrent(id); }, 3.0f);
    }
};

TEST_F(MapTutorialsPlayTest, AStoryDialogueTheSaveKeepsForTheParkPlaysOnArrivalOnce)
{
    Profile().namedNumbers["StoryStage"] = NamedNumber { "StoryStage", 1 }; // no other story dialogue is due
    Profile().text30 = "StoryDialogue 12";
    OpenAsReturningPlayer();
    ASSERT_TRUE(WaitFor([&] { return Panel() && Story()->IsDialogueRunning(); }, 3.0f));
    EXPECT_EQ(Panel()->GetDialogId(), "StoryDialogue 12");
    EXPECT_TRUE(Profile().text30.empty()) << "played once, the save keeps it no longer";
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 12"));

    Restart();
    EXPECT_TRUE(Profile().text30.empty());
    Open();
    Wait(3.0f);
    EXPECT_FALSE(Panel()) << "not again after a restart";
}

// The twelfth dialogue carries a name entry and two more action lines without text. A player who has a
// name keeps it (and the progress and coins that go with it): no name entry opens and the dialogue runs on.
// Only the unnamed stand-in that plays before any player exists is asked for a name. Either way the
// dialogue runs on past the other two actions to its end, giving the map back.
TEST_F(MapTutorialsPlayTest, TheNameEntryDialogueAsksOnlyAnUnnamedPlayerAndRunsOnToItsEnd)
{
    const auto nameEntry = [] {
        for (const auto& screen : Screens().GetScreens())
            if (const THolder<CNewPlayerScreen> entry = screen.Cast<CNewPlayerScreen>())
                return entry;
        return THolder<CNewPlayerScreen>();
    };
    for (const bool named : { true, false }) {
        SCOPED_TRACE(named ? "a named player" : "the unnamed stand-in");
        Screens().CloseAllScreens();
        park = {};
        if (!named)
            Manager().SelectProfile(L"", false);
        Profile().coins = 1234.0f;
        Profile().namedNumbers["StoryStage"]
            = NamedNumber { "StoryStage", 1 }; // no other story dialogue is due
        Profile().text30 = "StoryDialogue 12";
        OpenAsReturningPlayer();
        ASSERT_TRUE(WaitFor([&] { return ShownPage() == L"Oh, a visitor! Paps, come and look."; }, 5.0f));
        for (int click = 0; click < 8 && !nameEntry() && Story()->IsDialogueRunning(); ++click) {
            ClickOnPark();
            Wait(0.5f);
        }
        if (named) {
            EXPECT_FALSE(nameEntry()) << "no name entry for a player who has a name";
            EXPECT_EQ(Profile().name, L"Ann");
            EXPECT_EQ(Profile().coins, 1234.0f) << "the same player, with the coins earned";
        } else {
            ASSERT_TRUE(nameEntry()) << "the name entry after the third line";
            Wait(0.5f);
            for (const char c : std::string("Bob"))
                Tick({ UiTest::Text(sf::Uint32(c)) });
            Tick({ UiTest::Key(sf::Keyboard::Return) });
            ASSERT_TRUE(WaitFor([&] { return !nameEntry(); }, 3.0f)) << "the name entry closes";
            EXPECT_EQ(Profile().name, L"Bob");
        }

        EXPECT_TRUE(WaitFor([&] { return !Story()->IsDialogueRunning(); }, 5.0f))
            << "the dialogue goes on past the wish list and the off-screen bubble";
        Wait(0.2f);
        EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput))
            << "input is back on the map";
        EXPECT_FALSE(Panel() && Panel()->GetParent()) << "the dimmed panel is gone";
    }
}

// The sixth story dialogue ends the glove quest: a second after it the quest's banner rises in the quest
// panel's place, the quest is completed and counted, and the next dialogue plays; the banner goes again.
TEST_F(MapTutorialsPlayTest, TheGloveQuestsBannerAndNextDialogueFollowTheSixthDialogue)
{
    const DialogueTestQuestsKept keptQuests;
    g_gameDatabase.quests.clear();
    CQuestsData& quests = Manager().GetQuestsData();
    ASSERT_TRUE(quests.LoadQuests());
    Profile().questEntries.clear();
    quests.AddProgressEntries(Profile());
    Profile().statistics.values[20] = 3; // three scenes won
    OpenAsReturningPlayer();
    const THolder<Core::CContainer> place(park->GetParkScreenUI()->GetQuestPanelPlace());
    const auto banner = [&]() -> THolder<Core::CContainer> {
        for (const THolder<Core::CComponent>& child : place->GetChildren())
            if (const THolder<Core::CContainer> container = child.Cast<Core::CContainer>())
                if (!container->GetChildren().empty() && container->GetChildren().front().Cast<Anims::CQuestCompleted>())
                    return container;
        return {};
    };
    const float completedBefore = Profile().numberedFloats[kNumberCompletedQuests];
    const int shownBefore = Profile().statistics.values[30];
    const float coinsBefore = Profile().coins;

    // Arriving with three scenes won, the story plays the sixth dialogue; the player clicks it through.
    ASSERT_TRUE(WaitFor([&] { return ShownPage() == L"Three places searched, and Theo has his gloves."; }, 5.0f));
    EXPECT_EQ(Panel()->GetDialogId(), "StoryDialogue 6");
    ClickOnPark();
    EXPECT_TRUE(PageShows(L"Glove at first sight, I would say."));
    for (int click = 0; click < 3 && Story()->IsDialogueRunning(); ++click)
        ClickOnPark();
    ASSERT_FALSE(Story()->IsDialogueRunning());
    Wait(0.5f);
    EXPECT_FALSE(banner()) << "a second after the dialogue";
    EXPECT_FALSE(quests.IsQuestCompletedByKey(L"gloveatfirstsight"));

    Wait(0.6f);
    ASSERT_TRUE(banner());
    EXPECT_TRUE(quests.IsQuestCompletedByKey(L"gloveatfirstsight"));
    EXPECT_EQ(Profile().numberedFloats[kNumberCompletedQuests], completedBefore + 1.0f);
    EXPECT_EQ(Profile().statistics.values[30], shownBefore + 1) << "quests completed, on the bonus screen's page";
    EXPECT_EQ(Profile().coins, coinsBefore + 300.0f) << "the quest's gold, as its banner shows";
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 6b")) << "the next dialogue starts with the banner";
    EXPECT_TRUE(PageShows(L"Well done, Ann! The park is waking up."));
    EXPECT_TRUE(VoicePlays("Voiceovers/Story6b_Abraham1"));
    const auto name = std::next(banner()->GetChildren().begin())->Cast<Anims::CQuestCompletedName>();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetLabel()->GetText(), L"\"Glove at first sight\"");

    Wait(5.0f);
    EXPECT_FALSE(banner()) << "the banner is gone after about 4.25 s";
}

// The sixth dialogue introduces the arcade zone: its button comes on the map, the glove quest that the
// story completes with it grants the zone's unlock entry, and the button is there again on the next
// visit, where a click on it opens the arcade window. Clicks that the player goes on making on the map
// as the dialogue ends (the map jumps to the button) open no window over the next dialogue: it is read.
TEST_F(MapTutorialsPlayTest, TheArcadeZoneTheSixthDialogueIntroducesStaysAndOpensNoWindowOverTheNextDialogue)
{
    const DialogueTestQuestsKept keptQuests;
    g_gameDatabase.quests.clear();
    CQuestsData& quests = Manager().GetQuestsData();
    ASSERT_TRUE(quests.LoadQuests());
    Profile().questEntries.clear();
    quests.AddProgressEntries(Profile());
    Profile().statistics.values[20] = 3; // three scenes won
    // The sample's park areas, among them the arcade zone's.
    GameDatabase sample;
    ASSERT_TRUE(Core::LoadFromFile(sample, (fs::path(MD3_GAME_DIR) / "gamedata.bin").wstring()));
    const std::vector<AD::SceneUnlockData> savedUnlocks = g_gameDatabase.parkMap.unlocks;
    struct Restore {
        const std::vector<AD::SceneUnlockData>& unlocks;
        ~Restore() { g_gameDatabase.parkMap.unlocks = unlocks; }
    } restore { savedUnlocks };
    g_gameDatabase.parkMap.unlocks = sample.parkMap.unlocks;
    Core::Xml::CLayerData place;
    place.name = "place_ArcadeZonePopup";
    place.posX = 2515;
    place.posY = 1700;
    place.layerwidth = 10;
    place.layerheight = 10;
    place.layer = 5;
    Cache().FindScene("Map").layers.push_back(place);
    OpenAsReturningPlayer();
    const auto arcade = [&]() -> CArcadeZoneStrategy* {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* found = dynamic_cast<CArcadeZoneStrategy*>(strategy.Get()))
                return found;
        return nullptr;
    };
    ASSERT_TRUE(arcade());
    EXPECT_FALSE(arcade()->GetIconButton()) << "before the introduction";
    // Where the button shows on the screen: its picture stands above its place.
    const auto button = [&] {
        const Vector2 p = arcade()->GetIconButton()->LocalToGlobal(Vector2(0, -90));
        const Vector2 view = park->GetBoard()->GetViewPosition();
        return Vector2(p.x - view.x + 840, p.y - view.y + 525);
    };

    ASSERT_TRUE(WaitFor([&] { return ShownPage() == L"Three places searched, and Theo has his gloves."; }, 5.0f));
    ClickOnPark();
    ASSERT_TRUE(PageShows(L"Glove at first sight, I would say."));
    ClickOnPark();
    ASSERT_TRUE(WaitFor([&] { return !Story()->IsDialogueRunning(); }, 2.0f));
    ASSERT_TRUE(arcade()->GetIconButton()) << "the dialogue put the button on the map";
    // The player goes on clicking where the map jumped to, as the next dialogue comes: the clicks
    // open no window, and the next dialogue is read on the map.
    const Vector2 spot = button();
    for (int click = 0; click < 3; ++click) {
        ClickAt(spot);
        EXPECT_FALSE(park->GetArcadeZoneWindow()) << "click " << click << " opened the window";
    }
    ASSERT_TRUE(PageShows(L"Well done, Ann! The park is waking up."));
    EXPECT_FALSE(park->GetArcadeZoneWindow());
    EXPECT_TRUE(CArcadeZoneStrategy::IsUnlocked()) << "the glove quest granted the zone's entry";
    ClickOnPark();
    ASSERT_TRUE(WaitFor([&] { return !Story()->IsDialogueRunning(); }, 2.0f));
    Wait(0.5f);
    ClickAt(button());
    EXPECT_TRUE(park->GetArcadeZoneWindow()) << "after the dialogues the button opens the window";

    // A later visit: the button is on the map from the start, and a click on it opens the window.
    Restart();
    Open();
    LoadPictures(THolder<Core::CComponent>(park->GetParkScreenUI()));
    Wait(1.0f);
    ASSERT_TRUE(arcade()->GetIconButton()) << "the zone the player has seen is gone on the next visit";
    EXPECT_FALSE(Story()->IsDialogueRunning());
    EXPECT_FALSE(park->GetArcadeZoneWindow());
    // The camera brought to the zone (as the story's jump does), the player clicks the button.
    CParkBoardValueData scroll(arcade()->GetIconButton()->GetPosition());
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &scroll);
    Wait(0.2f);
    ClickAt(button());
    EXPECT_TRUE(park->GetArcadeZoneWindow()) << "the button of the later visit opens no window";
}

// The third dialogue (a quest place starts it after the first scene won) offers the lamp quest on its
// card; Accept takes it, and the dialogue goes on to its end.
TEST_F(MapTutorialsPlayTest, TheThirdDialogueOffersTheLampQuestAndAcceptTakesIt)
{
    const DialogueTestQuestsKept keptQuests;
    g_gameDatabase.quests.clear();
    CQuestsData& quests = Manager().GetQuestsData();
    ASSERT_TRUE(quests.LoadQuests());
    Profile().questEntries.clear();
    quests.AddProgressEntries(Profile());
    Profile().statistics.values[20] = 1;
    OpenAsReturningPlayer();
    CParkBoardValueData request(std::string("StoryDialogue 3"));
    request.boolValue = true;
    park->GetBoard()->SendEvent(ParkEvents::StartDialogue, &request);
    ASSERT_TRUE(PageShows(L"Have you heard? Abraham lost his lamp."));
    for (int click = 0; click < 20 && !Panel()->GetModalScreen(); ++click) {
        ClickOnPark();
        Wait(0.5f);
    }
    const THolder<CQuestScreen> card = Panel()->GetModalScreen().Cast<CQuestScreen>();
    ASSERT_TRUE(card) << "the quest's card";
    EXPECT_EQ(card->GetInfoPanel()->GetTitleLabel()->GetText(), L"A light in the library");
    const THolder<Core::UI::CControlBase> accept(card->GetInfoPanel()->GetAcceptButton());
    LoadPictures(accept);
    ClickAt(accept->LocalToGlobal(Vector2(0, 0)));
    Wait(1.5f);
    EXPECT_EQ(quests.FindActiveQuestByItem(L"lamp").QuestID, L"FindLamp");
    for (int click = 0; click < 10 && Story()->IsDialogueRunning(); ++click) {
        ClickOnPark();
        Wait(0.5f);
    }
    EXPECT_FALSE(Story()->IsDialogueRunning());
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 3"));
}

// Two scenes won: arriving on the map plays the fourth dialogue; Play then brings the gloves dialogue
// (once) instead of the scene selection, which waits for an obstacle being cleared.
TEST_F(MapTutorialsPlayTest, TwoScenesWonBringTheFourthDialogueAndPlayTheGlovesDialogueOnce)
{
    Profile().statistics.values[20] = 2;
    OpenAsReturningPlayer();
    ASSERT_TRUE(WaitFor(
        [&] { return ShownPage() == L"Two places searched already! Theo, the rubble further on needs you."; }, 5.0f));
    EXPECT_TRUE(VoicePlays("Voiceovers/Story4_Leona1"));
    ClickOnPark();
    EXPECT_TRUE(PageShows(L"Not with my bare hands, I hope."));
    ClickOnPark();
    ASSERT_TRUE(WaitFor([&] { return !Story()->IsDialogueRunning(); }, 1.0f));
    Wait(0.2f);

    const THolder<Core::UI::CControlBase> play(park->GetParkScreenUI()->GetPlayButton());
    ClickAt(play->LocalToGlobal(Vector2(0, 0)));
    ASSERT_TRUE(WaitFor([&] { return ShownPage() == L"Gloves! With these I can clear any rubble."; }, 2.0f));
    EXPECT_TRUE(VoicePlays("Voiceovers/Story5_Theo1"));
    ClickOnPark();
    ASSERT_TRUE(WaitFor([&] { return !Story()->IsDialogueRunning(); }, 1.0f));
    Wait(0.2f);
    ClickAt(play->LocalToGlobal(Vector2(0, 0)));
    Wait(1.0f);
    EXPECT_FALSE(Story()->IsDialogueRunning()) << "the gloves dialogue comes once";
    EXPECT_TRUE(WasDialogueShown("StoryDialogue 5"));
}

TEST_F(MapTutorialsPlayTest, TheDesignTutorialShowsOnTheMapOnceAndNeverAgainAfterARestart)
{
    OpenAsReturningPlayer();
    ASSERT_TRUE(Tutorials());
    ClickDesignButton();
    ASSERT_TRUE(TutorialShows(20)) << "the design button's tutorial, after the map scrolled to its place";
    const THolder<CTutorShow> overlay = Tutorials()->GetOverlay();
    EXPECT_TRUE(overlay->IsMapMode());
    const THolder<Core::CContainer> anchor = overlay->GetScroll()->GetParent();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->GetParent(), THolder<Core::CContainer>(park->GetBoard()->GetScene())) << "it lies on the map";
    EXPECT_EQ(overlay->GetArrow()->GetPosition(), Vector2(3380.0f, 2500.0f));
    EXPECT_EQ(park->GetBoard()->GetTutorialStep(), 20);
    EXPECT_TRUE(Profile().shownTutorials.contains(20));
    Wait(0.6f);
    ClickDesignButton();
    EXPECT_FALSE(overlay->IsCurrent(20)) << "the design button takes it away again";

    Restart();
    MarkDialogueShown("StoryDialogue 1");
    Open();
    LoadPictures(THolder<Core::CComponent>(park->GetParkScreenUI()));
    Wait(0.5f);
    ClickDesignButton();
    EXPECT_FALSE(TutorialShows(20)) << "seen before the restart";
}

// The quest board's button: with a quest on offer it brings the board's tutorial (27) and takes the
// tutorial about accepting quests (26) away; without one it only takes 26 away. A click on the board's
// tutorial closes it and holds the board back for half a second.
TEST_F(MapTutorialsPlayTest, TheQuestBoardsButtonBringsItsTutorialAndTakesTheAcceptingOneAway)
{
    const DialogueTestQuestsKept keptQuests;
    g_gameDatabase.quests.clear();
    ASSERT_TRUE(Manager().GetQuestsData().LoadQuests());
    for (const bool offered : { true, false }) {
        SCOPED_TRACE(offered ? "a quest on offer" : "no quest on offer");
        Screens().CloseAllScreens();
        park = {};
        Profile().shownTutorials.clear();
        Profile().questEntries.clear();
        Manager().GetQuestsData().AddProgressEntries(Profile());
        if (offered)
            Profile().questEntries.front().state = int32_t(AD::QuestState::Offered);
        OpenAsReturningPlayer();
        ASSERT_TRUE(Tutorials());
        CParkBoardValueData request(26);
        park->GetBoard()->SendEvent(ParkEvents::Trigger, &request);
        ASSERT_TRUE(TutorialShows(26));
        Wait(0.6f);

        const THolder<CParkQuestPanelParent> board = park->GetQuestPanel();
        ClickAt(board->GetParkQuestButton()->LocalToGlobal(Vector2(0, 0)));
        EXPECT_FALSE(Tutorials()->GetOverlay()->IsCurrent(26)) << "opening the board takes 26 away";
        EXPECT_EQ(TutorialShows(27), offered);
        if (!offered)
            continue;
        EXPECT_TRUE(Profile().shownTutorials.contains(27));
        ASSERT_TRUE(WaitFor([&] { return board->IsOpen() && board->IsEnabled(); }, 2.0f));
        Wait(0.6f);
        const THolder<Anims::CtutorialScrollAnim> scroll = Tutorials()->GetOverlay()->GetScroll();
        LoadPictures(THolder<Core::CComponent>(scroll));
        ClickAt(scroll->LocalToGlobal(Vector2(0, 0)));
        EXPECT_FALSE(Tutorials()->GetOverlay()->IsCurrent(27)) << "a click on it closes it";
        EXPECT_FALSE(board->IsEnabled()) << "the board rests after the click that closed its tutorial";
        Wait(0.2f);
        EXPECT_FALSE(board->IsEnabled()) << "still resting, within half a second of the click";
        EXPECT_TRUE(WaitFor([&] { return board->IsEnabled(); }, 0.5f)) << "the board comes back";
    }
}

// Scenes won while quests were on offer are counted (the hidden-object screen raises the count, -666
// switches the reminder off); arriving with four scenes won and three such wins counted, the map reminds
// the player of the quest board once (tutorial 28) and switches the reminder off.
TEST_F(MapTutorialsPlayTest, ScenesWonWithQuestsOnOfferBringTheQuestBoardReminderOnce)
{
    Profile().statistics.values[20] = 4;
    for (const int seen : { 110, 26 })
        Profile().shownTutorials.insert(seen);
    CQuestsData::ReminderCounter(Profile()) = 3;
    OpenAsReturningPlayer();
    ASSERT_TRUE(Tutorials());
    EXPECT_TRUE(TutorialShows(28));
    EXPECT_EQ(CQuestsData::ReminderCounter(Profile()), -666);
}

TEST_F(MapTutorialsPlayTest, WithTutorialsOffNoMapTutorialShowsButItCountsAsSeen)
{
    Profile().showTutorials = false;
    OpenAsReturningPlayer();
    ClickDesignButton();
    EXPECT_FALSE(TutorialShows(20));
    EXPECT_TRUE(Profile().shownTutorials.contains(20)) << "switching tutorials on later does not bring it back";
}

TEST_F(MapTutorialsPlayTest, AfterTheOutroOneMessageShowsAndAnyClickClosesIt)
{
    Manager().SetProfileFlag(14, true);
    OpenAsReturningPlayer();
    EXPECT_FALSE(Manager().HasProfileFlag(14)) << "cleared before it shows: once per outro";
    std::size_t onStack = 0;
    for (const auto& screen : Screens().GetScreens())
        onStack += screen.Cast<CAfterOutroPopupWindow>() ? 1 : 0;
    EXPECT_EQ(onStack, 1u);
    const THolder<Core::UI::CScreenBase> popup = park->GetAfterOutroPopup();
    ASSERT_TRUE(popup.Cast<CAfterOutroPopupWindow>());
    EXPECT_EQ(popup->GetPosition(), Vector2(840.0f, 525.0f));
    EXPECT_TRUE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput));
    ClickAt(Vector2(100.0f, 100.0f)); // outside the message
    EXPECT_FALSE(park->GetAfterOutroPopup());
    EXPECT_FALSE(park->GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput)) << "input is back on the map";
    EXPECT_FALSE(popup->GetParent()) << "closed at once";

    Screens().CloseAllScreens();
    park = {};
    Open();
    Wait(0.5f);
    EXPECT_FALSE(park->GetAfterOutroPopup()) << "the second visit after the same outro shows nothing";
}

} // namespace
