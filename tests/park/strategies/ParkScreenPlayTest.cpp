// The walker's and arcade's strategies on a real park screen (game set-up), played through the input
// manager: a click on the arcade zone's button opens its window, a coin dropped there spends a token
// and closes it, the park's music going on into the puzzle selection; notifications of objects off
// screen show in the interface's edge zones; the trophy button's bonus screen holds the map still.

#include "tests/park/strategies/ParkBoardFixture.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/park/ArcadeZoneIconButton.h"
#include "anims/park/CloseArcadeButton.h"
#include "anims/park/DropCoinButton.h"
#include "anims/menus/ControlPlace.h"
#include "anims/park/ParkScreenToolTip.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusGoalFrame.h"
#include "bonus/BonusScreen.h"
#include "core3/Device.h"
#include "core3/GameSound.h"
#include "core3/Sprite.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Xml/SceneCache.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "park/strategies/ArcadeZoneStrategy.h"
#include "park/strategies/ArcadeZoneWindow.h"
#include "park/strategies/IconNotifierStrategy.h"
#include "park/walker/WalkingCharacterStrategy.h"
#include "story/TutorShow.h"
#include "story/map/TutorialsStrategy.h"
#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "tests/core3/SoundTestHelpers.h"

#include <filesystem>
#include <unistd.h>

namespace {

using namespace ParkTest;

class ParkScreenPlayTest : public ParkTest::ParkPlayFixture {
protected:
    // The pictures' sizes and hit modes, which the controls hit-test by.
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        ParkTest::ParkPlayFixture::SetUp();
        Profile() = PlayerProfile();
        // Past the story's opening: no camera pan, no opening dialogues, the interface shown.
        Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        Profile().obstacleBeingCleared = -1;
        Profile().shortLists[5] = { 1, 1, 1 }; // the arcade zone is unlocked
        g_gameDatabase.waypointGraphs.assign(3, AD::WaypointGraph {});
        BeginParkMap();
        // The map: the arcade zone's place near the map centre, a marker far off at the top left.
        AddMapLayer("place_ArcadeZonePopup", 2515, 1700);
        AddMapLayer("place_FarMarker", 95, 95);
    }

    void TearDown() override
    {
        EndParkMap();
        g_gameDatabase.waypointGraphs.clear();
        Profile() = PlayerProfile();
        ParkTest::ParkPlayFixture::TearDown();
    }

    THolder<CParkScreen> OpenPark()
    {
        const THolder<CParkScreen> park
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        Wait(0.2f);
        return park;
    }

    template <class T> static THolder<T> Find(CParkBoard& board, const std::string& name)
    {
        return board.FindStrategy(name).Cast<T>();
    }

    // Where the camera point p shows on the design screen.
    static Core::Vector2 OnScreen(CParkBoard& board, const Core::Vector2& p)
    {
        const Core::Vector2 view = board.GetViewPosition();
        return Core::Vector2(p.x - view.x + 840, p.y - view.y + 525);
    }

    // Where the arcade zone's button shows: its picture stands above its place.
    static Core::Vector2 ArcadeButtonOnScreen(CParkBoard& board)
    {
        const THolder<CArcadeZoneStrategy> arcade = Find<CArcadeZoneStrategy>(board, "ArcadeZone");
        return OnScreen(board, arcade->GetIconButton()->LocalToGlobal(Core::Vector2(0, -90)));
    }

    template <class T> static THolder<T> OnStack()
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
            if (const THolder<T> found = screen.Cast<T>())
                return found;
        return {};
    }

};

TEST_F(ParkScreenPlayTest, ClickingTheArcadeButtonOpensItsWindowAndACoinTakesThePlayerOn)
{
    Profile().puzzleTokens = 1;
    // Four Elements is open, with one level: fire and water make steam.
    Profile().minigames = { { 15, 0 } };
    const AD::MinigameLevelTables savedLevels = g_gameDatabase.minigameLevels;
    // The minigame's elements point into the table: its screens close before the table goes back.
    struct Restore {
        const AD::MinigameLevelTables& levels;
        ~Restore()
        {
            Core::UI::CScreenManager::Instance().CloseAllScreens();
            GetTransitionWorker().ClearActions();
            g_gameDatabase.minigameLevels = levels;
        }
    } restore { savedLevels };
    AD::FourElementsData& elements = g_gameDatabase.minigameLevels.fourElements;
    elements = {};
    const std::pair<int, const wchar_t*> kinds[] = { { 0, L"FET_Fire" }, { 9, L"FET_Water" }, { 17, L"FET_Earth" },
        { 26, L"FET_Air" }, { 4, L"FET_Steam" } };
    for (const auto& [type, name] : kinds) {
        AD::FourElementsElementData element;
        element.id = type == 4 ? 1 : type / 9;
        element.name = name;
        element.value = type;
        elements.elements.push_back(element);
    }
    elements.groups.push_back({ { 0, 9 }, 4 });
    elements.levels.emplace_back();
    elements.values.push_back(4);
    const THolder<CParkScreen> park = OpenPark();
    ASSERT_TRUE(park);
    const THolder<CParkBoard> board = park->GetBoard();
    const THolder<CArcadeZoneStrategy> arcade = Find<CArcadeZoneStrategy>(*board, "ArcadeZone");
    ASSERT_TRUE(arcade);
    const THolder<Anims::CArcadeZoneIconButton> button = arcade->GetIconButton();
    ASSERT_TRUE(button);

    // The button's picture stands above its place: click its middle as the player sees it.
    const Core::Vector2 buttonAt = button->LocalToGlobal(Core::Vector2(0, -90));
    ClickAt(OnScreen(*board, buttonAt));
    Wait(0.5f);
    const THolder<CArcadeZoneWindow> window = park->GetArcadeZoneWindow().Cast<CArcadeZoneWindow>();
    ASSERT_TRUE(window) << "the click did not open the arcade window";
    EXPECT_TRUE(board->HasBlockFlags(ParkEvents::BlockMapInput));
    EXPECT_EQ(window->GetParentScreen(), THolder<Core::UI::CScreenBase>(park));
    EXPECT_TRUE(Profile().shortLists[8].empty());

    // Drop the coin: one token goes, and 1.5 s later the window closes by itself.
    const THolder<Core::UI::CControlBase> drop = window->GetDropCoinButton();
    ClickAt(drop->LocalToGlobal(Core::Vector2(0, 0)));
    EXPECT_EQ(Profile().puzzleTokens, 0);
    EXPECT_TRUE(CProfileManager::Instance().HasProfileFlag(12));
    EXPECT_TRUE(window->IsDropping());
    ClickAt(Core::Vector2(100, 100)); // a click outside no longer closes it unpaid
    EXPECT_FALSE(window->IsCoinDropped());
    Wait(2.5f);
    EXPECT_TRUE(window->IsCoinDropped());
    EXPECT_FALSE(park->GetArcadeZoneWindow());
    EXPECT_FALSE(board->HasBlockFlags(ParkEvents::BlockMapInput));

    // The park hands over to the puzzle selection, the token still held for the visit.
    Wait(1.5f);
    bool selection = false;
    for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
        selection = selection || screen.Cast<CPuzzlesScreen>().IsValid();
    EXPECT_TRUE(selection) << "the coin did not lead to the puzzle selection";
    EXPECT_TRUE(CProfileManager::Instance().HasProfileFlag(12));

    // There the player points at the Four Elements shell and clicks its first level: the minigame
    // screen plays that level, on the token held for the visit.
    THolder<CPuzzlesScreen> puzzles;
    for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
        puzzles = puzzles ? puzzles : screen.Cast<CPuzzlesScreen>();
    ASSERT_TRUE(puzzles);
    const auto shell = puzzles->GetButtons().find("Minigame15Btn");
    ASSERT_NE(shell, puzzles->GetButtons().end());
    const Core::Vector2 shellAt = shell->second->LocalToGlobal(Core::Vector2(0, 0));
    MoveTo(shellAt.x, shellAt.y);
    Wait(0.4f);
    ASSERT_TRUE(puzzles->GetRing(15));
    ClickAt(puzzles->GetRing(15)->GetLevelButtons()[0]->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(1.5f);
    THolder<CMiniGameScreen> game;
    for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
        game = game ? game : screen.Cast<CMiniGameScreen>();
    ASSERT_TRUE(game) << "the level did not open the minigame screen";
    ASSERT_TRUE(game->GetCore());
    EXPECT_EQ(game->GetCore()->GetType(), 15);
    EXPECT_EQ(game->GetCore()->GetLevel(), 0);
    EXPECT_EQ(Profile().puzzleTokens, 0) << "the held token pays for the level";
    EXPECT_FALSE(CProfileManager::Instance().HasProfileFlag(12));
}

TEST_F(ParkScreenPlayTest, TheCoinTakesThePlayerToThePuzzleSelectionWithTheParksMusicPlaying)
{
    // The park's music as a short tone in a sound folder of the test's own.
    const std::filesystem::path audio = std::filesystem::temp_directory_path()
        / ("md3-park-music-" + std::to_string(::getpid())) / "audio";
    ASSERT_TRUE(SoundTest::WriteOgg(audio / (std::string(CParkScreen::kGameMusic) + ".ogg"), 1.0f));
    Core::CGameSound& sound = Core::CGameSound::Instance();
    sound.SetFolder(audio.string());
    struct Restore {
        std::filesystem::path root;
        ~Restore()
        {
            Core::UI::CScreenManager::Instance().CloseAllScreens();
            GetTransitionWorker().ClearActions();
            Core::CGameSound::Instance().ReleaseAll();
            Core::CGameSound::Instance().SetFolder("");
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        }
    } restore { audio.parent_path() };
    // Frames with the sound manager's fades, as the application runs them.
    const auto play = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            Tick();
            sound.UpdateActions(0.02f);
        }
    };

    Profile().puzzleTokens = 1;
    const THolder<CParkScreen> park = OpenPark();
    ASSERT_TRUE(park);
    play(0.5f);
    ASSERT_TRUE(sound.IsPlaying(CParkScreen::kGameMusic, 1)) << "the park plays its music";
    ClickAt(ArcadeButtonOnScreen(*park->GetBoard()));
    play(0.5f);
    const THolder<CArcadeZoneWindow> window = park->GetArcadeZoneWindow().Cast<CArcadeZoneWindow>();
    ASSERT_TRUE(window);
    ClickAt(window->GetDropCoinButton()->LocalToGlobal(Core::Vector2(0, 0)));
    play(4.0f);
    ASSERT_TRUE(OnStack<CPuzzlesScreen>()) << "the coin did not lead to the puzzle selection";
    EXPECT_FALSE(OnStack<CParkScreen>());
    EXPECT_TRUE(sound.IsPlaying(CParkScreen::kGameMusic, 1)) << "the puzzle selection is silent";
}

// A point where the bonus screen lies over a control of the map: the arcade zone's button.
TEST_F(ParkScreenPlayTest, TheTrophyButtonsBonusScreenHoldsTheMapStillUntilItCloses)
{
    const THolder<CParkScreen> park = OpenPark();
    ASSERT_TRUE(park);
    const THolder<CParkBoard> board = park->GetBoard();
    const THolder<Anims::CParkScreenUI> ui = park->GetParkScreenUI();
    ClickAt(ui->GetTrophyButton()->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(0.7f);
    const THolder<CBonusScreen> bonus = OnStack<CBonusScreen>();
    ASSERT_TRUE(bonus) << "the trophy button did not open the bonus screen";
    EXPECT_EQ(bonus->GetParentScreen(), THolder<Core::UI::CScreenBase>(park));
    EXPECT_EQ(bonus->GetDepth(), ui->GetDepth() + 10000);
    EXPECT_EQ(bonus->GetCurrentPage(), THolder<Core::UI::CControlBase>(bonus->GetBonusGoalFrame()));
    EXPECT_FALSE(ui->IsEnabled()) << "the interface is still live under the bonus screen";
    EXPECT_EQ(park->GetFader()->GetOpacity(), 0.5f) << "the map is not darkened";
    EXPECT_TRUE(board->HasBlockFlags(ParkEvents::BlockMapInput));
    const THolder<CTutorShow> tutorials = Find<CTutorialsStrategy>(*board, "Tutorials")->GetOverlay();
    EXPECT_TRUE(tutorials->IsSuspended()) << "the park's tutorials go on under the bonus screen";

    // A click on the bonus screen over the arcade button opens no arcade window, and a drag there leaves
    // the map where it is.
    const Core::Vector2 arcadeAt = ArcadeButtonOnScreen(*board);
    ASSERT_TRUE(bonus->HitTest(arcadeAt)) << "the bonus screen lies over the arcade button";
    const Core::Vector2 view = board->GetViewPosition();
    ClickAt(arcadeAt);
    Wait(0.5f);
    EXPECT_FALSE(park->GetArcadeZoneWindow()) << "the click went through to the map";
    Tick({ UiTest::Press() });
    for (int step = 1; step <= 6; ++step) {
        MoveTo(arcadeAt.x - 50.0f * step, arcadeAt.y - 30.0f * step);
        Tick();
    }
    Tick({ UiTest::Release() });
    Wait(1.0f);
    EXPECT_EQ(board->GetViewPosition().x, view.x) << "the drag scrolled the map";
    EXPECT_EQ(board->GetViewPosition().y, view.y);
    EXPECT_TRUE(OnStack<CBonusScreen>()) << "presses on the bonus screen keep it open";

    // Its close button gives the map and the interface back.
    ClickAt(bonus->GetBtnClose()->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(1.0f);
    EXPECT_FALSE(OnStack<CBonusScreen>());
    EXPECT_FALSE(board->HasBlockFlags(ParkEvents::BlockMapInput));
    EXPECT_TRUE(ui->IsEnabled());
    EXPECT_EQ(park->GetFader()->GetOpacity(), 0.0f);
    EXPECT_FALSE(tutorials->IsSuspended()) << "the park's tutorials stay suspended";
    ClickAt(ArcadeButtonOnScreen(*board));
    Wait(0.5f);
    EXPECT_TRUE(park->GetArcadeZoneWindow()) << "the map takes clicks again";
}

// The pointer over the tutorial's scroll belongs to the map, though the scroll lies in the interface: a
// map object there takes the hover.
TEST_F(ParkScreenPlayTest, ThePointerOverTheTutorialsScrollStillHoversTheMapObjectBelow)
{
    Profile().showTutorials = true;
    Profile().shownTutorials.clear();
    const THolder<CParkScreen> park = OpenPark();
    ASSERT_TRUE(park);
    const THolder<CParkBoard> board = park->GetBoard();
    const THolder<CTutorialsStrategy> tutorials = board->FindStrategy("Tutorials").Cast<CTutorialsStrategy>();
    ASSERT_TRUE(tutorials);
    // The upgrade panel's tutorial, asked for near the screen's centre.
    CParkBoardValueData ask(121);
    ask.position = Core::Vector2(0, 0);
    board->SendEvent(ParkEvents::Trigger, &ask);
    Wait(1.0f);
    ASSERT_TRUE(tutorials->GetOverlay()->IsCurrent(121));
    const Core::Vector2 scrollAt = tutorials->GetOverlay()->GetScroll()->LocalToGlobal(Core::Vector2(0, 0));
    ASSERT_TRUE(tutorials->IsOverTutorial(scrollAt));
    ASSERT_TRUE(park->GetParkScreenUI()->HitTest(scrollAt)) << "the scroll lies in the interface";

    // The arcade zone's button moved on the map to lie under the scroll.
    const THolder<Anims::CArcadeZoneIconButton> button = Find<CArcadeZoneStrategy>(*board, "ArcadeZone")->GetIconButton();
    const Core::Vector2 buttonAt = ArcadeButtonOnScreen(*board);
    button->SetPosition(button->GetPosition().x + scrollAt.x - buttonAt.x, button->GetPosition().y + scrollAt.y - buttonAt.y);
    MoveTo(scrollAt.x, scrollAt.y);
    Tick();
    Tick();
    EXPECT_TRUE(button->IsHovered()) << "the map did not get the pointer under the tutorial's scroll";

    // Elsewhere on the interface the pointer leaves the map.
    const Core::Vector2 gold = park->GetParkScreenUI()->GetGoldTipPlace()->LocalToGlobal(Core::Vector2(0, 0));
    ASSERT_FALSE(tutorials->IsOverTutorial(gold));
    MoveTo(gold.x, gold.y);
    Tick();
    Tick();
    EXPECT_FALSE(button->IsHovered());
}

TEST_F(ParkScreenPlayTest, WithoutATokenTheHintFollowsTheMouseAndTheDropDoesNothing)
{
    const THolder<CParkScreen> park = OpenPark();
    park->ShowArcadeZoneWindow();
    Wait(0.5f);
    const THolder<CArcadeZoneWindow> window = park->GetArcadeZoneWindow().Cast<CArcadeZoneWindow>();
    ASSERT_TRUE(window);
    const THolder<Core::UI::CControlBase> drop = window->GetDropCoinButton();
    const Core::Vector2 centre = drop->LocalToGlobal(Core::Vector2(0, 0));
    MoveTo(centre.x, centre.y);
    Tick();
    Tick();
    ASSERT_TRUE(window->GetNoTokenHint());
    EXPECT_EQ(window->GetNoTokenHint()->GetParent(), THolder<Core::CContainer>(drop));
    Tick({ UiTest::Press() });
    Tick({ UiTest::Release() });
    EXPECT_FALSE(window->IsDropping());
    Wait(2.0f);
    EXPECT_TRUE(park->GetArcadeZoneWindow());

    // The close button closes it unpaid.
    MoveTo(10, 10);
    Tick();
    EXPECT_FALSE(window->GetNoTokenHint());
    ClickAt(window->GetCloseButton()->LocalToGlobal(Core::Vector2(0, 0)));
    Wait(0.5f);
    EXPECT_FALSE(park->GetArcadeZoneWindow());
    EXPECT_FALSE(window->IsCoinDropped());
}

TEST_F(ParkScreenPlayTest, AnObjectOffScreenShowsItsNotificationOnTheEdge)
{
    const THolder<CParkScreen> park = OpenPark();
    const THolder<CParkBoard> board = park->GetBoard();
    const THolder<CIconNotifierStrategy> notifier = Find<CIconNotifierStrategy>(*board, "IconNotifier");
    ASSERT_TRUE(notifier);
    const THolder<CParkObject> marker = board->GetScene()->FindObject("place_FarMarker");
    ASSERT_TRUE(marker);
    marker->GetObjectChild()->AddChild(UiTest::CPad::Create(0, 0, 40, 40));

    CParkBoardValueData show(marker);
    show.text = "harvestIcon";
    board->SendEvent(ParkEvents::ShowNotification, &show);
    Tick();
    ASSERT_EQ(notifier->GetIcons().size(), 1u);
    const THolder<Core::CContainer> icon = notifier->GetIcons().front().second;
    const Core::Vector2 p = marker->GetPosition();
    const int zone = notifier->FindZone(p.x, p.y);
    ASSERT_NE(zone, -1);
    EXPECT_EQ(THolder<Core::CComponent>(icon->GetParent()), THolder<Core::CComponent>(notifier->GetZoneControl(zone)));
    EXPECT_TRUE(icon->IsVisible());
    EXPECT_EQ(icon->GetOpacity(), 0.5f);

    board->SendEvent(ParkEvents::RemoveNotification, &show);
    EXPECT_TRUE(notifier->GetIcons().empty());
    EXPECT_FALSE(icon->GetParent());
}

} // namespace

// Resting the pointer on the gold counter shows its tool tip in the look of the park interface's tips.
TEST_F(ParkScreenPlayTest, RestingOnTheGoldCounterShowsTheCountersToolTip)
{
    const THolder<CParkScreen> park = OpenPark();
    ASSERT_TRUE(park);
    const THolder<Anims::CControlPlace> gold = park->GetParkScreenUI()->GetGoldTipPlace();
    ASSERT_TRUE(gold);
    const auto shownTip = [&]() -> THolder<Anims::CParkScreenToolTip> {
        for (const THolder<Core::CComponent>& child : park->GetChildren())
            if (const THolder<Anims::CParkScreenToolTip> tip = child)
                return tip;
        return {};
    };
    EXPECT_FALSE(shownTip());
    const Core::Vector2 at = gold->LocalToGlobal(Core::Vector2(0, 0));
    MoveTo(at.x, at.y);
    Wait(0.5f);
    const THolder<Anims::CParkScreenToolTip> tip = shownTip();
    ASSERT_TRUE(tip) << "no tool tip after resting on the counter";
    EXPECT_EQ(tip->GetLabel()->GetText(), Core::GetText(L"UI.MoneyCounterTip"));
}
