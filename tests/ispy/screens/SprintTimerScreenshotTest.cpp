// A seek-and-sprint round of the sample scene "ConcessionStand" on the device's window (needs an X display and
// the sample data folder): the round's clock is drawn over the scene and counts down frame by frame,
// and the pointer reaches the board through the scene's camera at the scene position under it. The
// frames are kept as PNG files in the build's screenshot folder.

#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/hidden_object/HoMenuLongButton.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/hidden_object/ItemNameAnim.h"
#include "anims/menus/WinAnim.h"
#include "anims/story/BonusCloseButton.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Label.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/strategies/BoardHelpStrategy.h"
#include "screens/IngameMenuScreen.h"
#include "story/TutorShow.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/ispy/VisitFixture.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using DeviceShot::Area;
using DeviceShot::Frame;

// Where the clock stands: on the lower middle of the bonus goal strip along the top edge, centred (a
// design rectangle around it, the strip's pixels in it too).
const Area kClockArea = Area::Centred(0.0f, -458.0f, 420.0f, 30.0f);

class SprintTimerScreenshot : public DeviceShot::Fixture {
protected:
    static void SetUpTestSuite()
    {
        OpenOnSampleData("Seek and sprint");
        Core::CInputManager::Instance().SetWindow(&s_pointer);
    }
    static void TearDownTestSuite()
    {
        Core::CInputManager::Instance().SetWindow(nullptr);
        CloseSampleData();
    }

    void SetUp() override
    {
        Fixture::SetUp();
        if (HasFatalFailure())
            return;
        PointAtDesign(2.0f, 2.0f);
        saved = Profile();
        savedLimits = g_gameDatabase.sprintTimeLimits;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-sprintshot-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
        // A round of ten minutes, resumed with 65 seconds left in its last scene: its clock runs at once.
        g_gameDatabase.sprintTimeLimits = { 600, 500, 400, 300, 200, 100 };
        Profile().sprintRounds.rounds.assign(6, SprintRound());
        Profile().sprintRounds.activeRound = -1;
        Profile().sceneTable[L"ConcessionStand"].SceneName = L"ConcessionStand";
        Profile().puzzleLevelStates.erase(L"ConcessionStand"); // a first visit: not mirrored
        CProfileManager::Instance().StartSprintRound(0, false);
        SprintRound& round = Profile().sprintRounds.rounds[0];
        round.scenes = { L"ConcessionStand" };
        round.value3 = 65;
        // Items already found in the round, so that this one-scene round asks for ten more (as a round of
        // several scenes would) rather than for every word of the scene's file.
        Profile().sprintRounds.value3 = 1846;
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Fixture::TearDown();
        CProfileManager::Instance().ClearSeekAndSprintMode();
        CProfileManager::Instance().SetSaveFolder(L"");
        std::filesystem::remove_all(saveFolder);
        g_gameDatabase.sprintTimeLimits = savedLimits;
        Profile() = saved;
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // One pass of the game loop with the screen transitions, then the frame drawn and read back.
    static Frame Frame1(float dt = 0.05f)
    {
        GetTransitionWorker().UpdateActions(dt);
        return Step(dt);
    }
    static Frame For(float seconds)
    {
        Frame f = Frame1();
        for (float t = 0.05f; t < seconds - 1e-4f; t += 0.05f)
            f = Frame1();
        return f;
    }

    // The window pixels of the area that the clock's text changes in the frame as drawn now, against the
    // same frame drawn without it (what the strip or the scene draw there is left out).
    static std::vector<bool> ClockInk(const THolder<Core::CLabel>& clock, const Frame& drawn)
    {
        const bool shown = clock->IsVisible();
        clock->SetVisible(false);
        const Frame without = Step(0.0f);
        clock->SetVisible(shown);
        Step(0.0f);
        std::vector<bool> ink;
        for (int y = kClockArea.top; y < kClockArea.bottom; ++y)
            for (int x = kClockArea.left; x < kClockArea.right; ++x) {
                const std::size_t i = (std::size_t(y) * drawn.width + std::size_t(x)) * 4;
                int difference = 0;
                for (std::size_t c = 0; c < 3; ++c)
                    difference += std::abs(drawn.rgba[i + c] - without.rgba[i + c]);
                ink.push_back(difference > 24);
            }
        return ink;
    }
    static int Count(const std::vector<bool>& ink) { return int(std::count(ink.begin(), ink.end(), true)); }

    // The scene entered through the scene loading screen, as the park enters it, after the loading
    // screen's fade over to it; empty when the loading screen does not open.
    static THolder<ISpy::CGameScreen> Enter()
    {
        const THolder<CSceneLoadingScreen> loading = Core::UI::CScreenBase::Create(
            Core::MakeFactory<IspyVisit::CQuickSceneLoading>()).Cast<CSceneLoadingScreen>();
        if (!loading)
            return {};
        const THolder<ISpy::CGameScreen> game = loading->GetGameScreen();
        for (int i = 0; i < 200 && game && !game->GetParent(); ++i)
            Frame1();
        For(1.0f);
        return game;
    }

    PlayerProfile saved;
    std::vector<int32_t> savedLimits;
    std::filesystem::path saveFolder;
    inline static DeviceShot::OwnPointerWindow s_pointer;
};

TEST_F(SprintTimerScreenshot, TheRoundsClockIsDrawnOverTheSceneAndCountsDown)
{
    const THolder<ISpy::CGameScreen> game = Enter();
    ASSERT_TRUE(game);
    ASSERT_EQ(game->GetSceneName(), L"ConcessionStand");
    ASSERT_TRUE(game->IsSprintTimerShown());
    const THolder<ISpy::CISpyBoard> board = game->GetBoard();
    const THolder<Core::CLabel> clock = game->GetSprintTimer();
    ASSERT_TRUE(clock && clock->GetParent());

    const Frame first = Frame1();
    const float leftFirst = board->GetSprintTimeLeft();
    const std::wstring textFirst = clock->GetText();
    EXPECT_LT(leftFirst, 65.0f) << "the round's clock runs";
    EXPECT_GT(leftFirst, 30.0f);
    EXPECT_EQ(textFirst, L"Time " + FormatHoursMinutesSeconds(float(int(std::ceil(leftFirst)))));
    DeviceShot::SavePng(first, MD3_SCREENSHOT_DIR, "sprint_clock_1.png");
    const std::vector<bool> inkFirst = ClockInk(clock, first);
    EXPECT_GT(Count(inkFirst), 200) << "the clock's digits are drawn";

    // Three seconds later the clock reads three seconds less, on the window too.
    const Frame later = For(3.0f);
    DeviceShot::SavePng(later, MD3_SCREENSHOT_DIR, "sprint_clock_2.png");
    const float leftLater = board->GetSprintTimeLeft();
    EXPECT_NEAR(leftFirst - leftLater, 3.0f, 0.1f);
    EXPECT_EQ(clock->GetText(),
        L"Time " + FormatHoursMinutesSeconds(float(int(std::ceil(leftLater)))));
    EXPECT_NE(clock->GetText(), textFirst);
    const std::vector<bool> inkLater = ClockInk(clock, later);
    EXPECT_GT(Count(inkLater), 200) << "the clock's digits are drawn";
    int changed = 0;
    for (std::size_t i = 0; i < inkFirst.size(); ++i)
        changed += inkFirst[i] != inkLater[i] ? 1 : 0;
    EXPECT_GT(changed, 20) << "the digits changed on the window";

    // The pointer over the scene reaches the board at the scene position under it, through the camera.
    for (const Core::Vector2 at : { Core::Vector2(164.0f, 180.0f), Core::Vector2(1200.0f, 600.0f) }) {
        PointAtDesign(at.x, at.y);
        Frame1();
        const Core::Vector2 mapped = board->GetMousePosition();
        // Within the window pixel the pointer stands on.
        EXPECT_NEAR(mapped.x, at.x, 1.0f / DeviceShot::kPixelsPerUnit);
        EXPECT_NEAR(mapped.y, at.y, 1.0f / DeviceShot::kPixelsPerUnit);
    }
}

// The same scene outside a round: every text of its panel (the task line, the counters, the buttons) reads.
class ScenePanelScreenshot : public SprintTimerScreenshot {
protected:
    void SetUp() override
    {
        SprintTimerScreenshot::SetUp();
        CProfileManager::Instance().ClearSeekAndSprintMode();
        SetRequestedScene(L"ConcessionStand"); // as the park's entrance asks for it
    }
    void TearDown() override
    {
        SetRequestedScene(std::wstring());
        SprintTimerScreenshot::TearDown();
    }
};

TEST_F(ScenePanelScreenshot, EveryTextOfThePanelShows)
{
    const THolder<ISpy::CGameScreen> game = Enter();
    ASSERT_TRUE(game);
    DeviceShot::SavePng(For(1.0f), MD3_SCREENSHOT_DIR, "scene-panel-texts.png");
    ASSERT_EQ(game->GetSceneName(), L"ConcessionStand");
    ASSERT_FALSE(game->IsSprintTimerShown());
    VisibleTexts::ExpectReadable(game->GetUI(), [] { return Step(0.0f); }, "scene panel");
}

// Two items found in quick succession: each one's caption floats up in orange where it was found, and the
// chain's kudos in white with the coins it pays; each reads on the scene it rises over while it stands at
// full opacity, and is drawn so that it reads in nearly every frame it shows (its coming in and going
// again quick, so that a player does not meet it half clear, grey on the scene).
TEST_F(ScenePanelScreenshot, TheKudosOfAChainReadOverTheScene)
{
    const THolder<ISpy::CGameScreen> game = Enter();
    ASSERT_TRUE(game);
    const auto floating = [&] {
        std::vector<THolder<Anims::CItemNameAnim>> texts;
        for (const THolder<Core::CComponent>& child : game->GetBoard()->GetOverlay()->GetChildren())
            if (const THolder<Anims::CItemNameAnim> text = child.Cast<Anims::CItemNameAnim>())
                texts.push_back(text);
        return texts;
    };
    // Each floating text, frame by frame from the first find on: the frames it shows in, and those in which
    // it reads at full contrast on its ground as drawn then (judged as though it held still there, so that
    // its coming in and going out are not let off).
    struct Life {
        THolder<Anims::CItemNameAnim> text; // kept, so that no later text takes its place in the table
        std::string name;
        int shown = 0;
        int read = 0;
        std::string firstFault;
    };
    std::map<const Anims::CItemNameAnim*, Life> lives;
    const auto judgeFrame = [&] {
        for (const THolder<Anims::CItemNameAnim>& text : floating()) {
            const THolder<Core::CContainer> root(text);
            if (!text->GetLabel() || VisibleTexts::ShownLabels(root).empty())
                continue;
            Life& life = lives[text.Get()];
            life.text = text;
            life.name = Core::WideToUtf8(text->GetLabel()->GetText());
            ++life.shown;
            VisibleTexts::OpacityWatch still;
            still.Note({ root });
            const VisibleTexts::OpacityWatch::InUse judged(still);
            const std::vector<std::string> faults = VisibleTexts::HiddenTexts(
                root, [] { return Step(0.0f); }, VisibleTexts::kReadableContrast);
            if (faults.empty())
                ++life.read;
            else if (life.firstFault.empty())
                life.firstFault = faults.front();
        }
    };
    const auto click = [&](float x, float y) {
        PointAtDesign(x, y);
        Frame1();
        judgeFrame();
        for (const sf::Event::EventType type : { sf::Event::MouseButtonPressed, sf::Event::MouseButtonReleased })
            SendLeftButton(type);
        Frame1();
        judgeFrame();
    };
    // The items the cards ask for, each clicked at its middle in turn until two are found, well within the
    // chain's time.
    std::size_t found = 0;
    for (const THolder<CISpyGameObject>& item : game->GetBoard()->GetActiveItems()) {
        const Core::Bounds place = item->GetBounds();
        const std::size_t before = floating().size();
        click((place.left + place.right) / 2, (place.top + place.bottom) / 2);
        found += floating().size() > before ? 1 : 0;
        if (found == 2)
            break;
    }
    ASSERT_EQ(found, 2u) << "two of the items asked for found";
    PointAtDesign(2.0f, 2.0f);

    // The floating texts as they come; each is read once, when it and its text stand whole. The found
    // item's name and the kudos it earns rise from the same place, the kudos a moment later: while both
    // show, neither is written over the other.
    std::set<const Core::CContainer*> read;
    std::string crossed;
    for (float t = 0.0f; t < 5.0f; t += 0.05f) {
        Frame1();
        judgeFrame();
        const THolder<Core::CContainer> overlay(game->GetBoard()->GetOverlay());
        std::vector<VisibleTexts::Shown> shown;
        for (VisibleTexts::Shown& text : VisibleTexts::ShownLabels(overlay))
            if (text.label->GetGlobalOpacity() >= 0.5f)
                shown.push_back(std::move(text));
        for (std::size_t i = 0; i < shown.size() && crossed.empty(); ++i)
            for (std::size_t j = i + 1; j < shown.size() && crossed.empty(); ++j) {
                const DeviceShot::Area &a = shown[i].area, &b = shown[j].area;
                if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                    crossed = Core::WideToUtf8(shown[i].label->GetText()) + " and "
                        + Core::WideToUtf8(shown[j].label->GetText()) + ", from " + std::to_string(t) + " s on";
            }
        for (const THolder<Anims::CItemNameAnim>& text : floating()) {
            if (read.contains(text.Get()) || !text->GetLabel() || text->GetLabel()->GetGlobalOpacity() < 1.0f)
                continue;
            read.insert(text.Get());
            const std::string what = "the kudos \"" + Core::WideToUtf8(text->GetLabel()->GetText()) + "\"";
            DeviceShot::SavePng(
                Step(0.0f), MD3_SCREENSHOT_DIR, "scene-kudos-" + std::to_string(read.size()) + ".png");
            VisibleTexts::ExpectReadable(
                THolder<Core::CContainer>(text), [] { return Step(0.0f); }, what);
        }
    }
    EXPECT_EQ(crossed, "") << "two floating texts are written over each other";
    EXPECT_EQ(read.size(), 3u) << "the two captions and the chain's kudos";
    EXPECT_EQ(lives.size(), 3u) << "the two captions and the chain's kudos shown";
    EXPECT_TRUE(floating().empty()) << "a floating text is still on the scene: its whole life is not seen";
    for (const auto& [text, life] : lives)
        EXPECT_GE(life.read * 10, life.shown * 9)
            << "\"" << life.name << "\" reads in " << life.read << " of the " << life.shown
            << " frames it shows; first: " << life.firstFault;
}

// The scene-complete caption, at its full size over the scene as a won scene shows it (every item to
// find clicked through the input manager), reads whole over whatever the scene leaves under it: each
// glyph's fill stands out from the ground it is drawn on.
TEST_F(ScenePanelScreenshot, TheSceneCompleteCaptionReadsOverTheScene)
{
    const THolder<ISpy::CGameScreen> game = Enter();
    ASSERT_TRUE(game);
    const THolder<ISpy::CISpyBoard> board = game->GetBoard();
    ASSERT_FALSE(board->GetFindableObjects().empty());
    const auto winCaption = [&] {
        THolder<Anims::CWinAnim> win;
        for (const THolder<Core::CComponent>& child : game->GetChildren())
            if (const THolder<Anims::CWinAnim> found = child.Cast<Anims::CWinAnim>())
                win = found;
        return win;
    };
    // Each item asked for, clicked at the middle of its picture (the board's camera shows the scene at
    // the design screen's points), until the scene is won; an item that a click does not take is tried
    // again on the next pass.
    for (int pass = 0; pass < 4 && !winCaption(); ++pass) {
        for (const ISpy::CISpyBoard::ObjectHolder& item : board->GetFindableObjects()) {
            if (winCaption())
                break;
            const Core::Bounds b = item->GetBounds();
            PointAtDesign((b.left + b.right) / 2.0f, (b.top + b.bottom) / 2.0f);
            Frame1();
            for (const sf::Event::EventType type : { sf::Event::MouseButtonPressed, sf::Event::MouseButtonReleased })
                SendLeftButton(type);
            For(0.6f);
        }
    }
    PointAtDesign(2.0f, 2.0f);
    for (float t = 0.0f; t < 5.0f && !winCaption(); t += 0.05f)
        Frame1();
    const THolder<Anims::CWinAnim> win = winCaption();
    std::string left;
    for (const ISpy::CISpyBoard::ObjectHolder& item : board->GetFindableObjects())
        left += " " + item->GetObjectName();
    ASSERT_TRUE(win) << "the scene is won by play; still to find:" << left;
    ASSERT_TRUE(win->GetAnimator()) << "the sample store has the caption's animation";
    DeviceShot::SavePng(For(1.0f), MD3_SCREENSHOT_DIR, "scene-complete-caption.png");
    ASSERT_TRUE(win->GetAnimator()->IsPlaying());
    VisibleTexts::ExpectReadable(win, [] { return Step(0.0f); }, "scene-complete caption");
}

// The tutorial show of a scene's help strategy.
THolder<CTutorShow> TutorShowOf(const THolder<ISpy::CGameScreen>& game)
{
    THolder<CTutorShow> show;
    for (const auto& strategy : game->GetBoard()->GetStrategies())
        if (const auto help = strategy.Cast<ISpy::CBoardHelpStrategy>())
            show = help->GetShow();
    return show;
}

// A first visit's tutorials come as the scene opens, the one on what to find first ("The panel at the bottom
// ..."): its scroll reads over the scene.
TEST_F(ScenePanelScreenshot, TheFirstTutorialOfASceneReads)
{
    Profile().showTutorials = true;
    Profile().shownTutorials.clear();
    const THolder<ISpy::CGameScreen> game = Enter();
    ASSERT_TRUE(game);
    const THolder<CTutorShow> show = TutorShowOf(game);
    ASSERT_TRUE(show);
    for (float t = 0.0f; t < 5.0f && show->GetCurrentId() != 3; t += 0.1f)
        For(0.1f);
    ASSERT_EQ(show->GetCurrentId(), 3) << "the cards' tutorial comes first";
    DeviceShot::SavePng(For(1.5f), MD3_SCREENSHOT_DIR, "scene-cards-tutorial.png");
    const THolder<Anims::CtutorialScrollAnim> scroll = show->GetScroll();
    ASSERT_TRUE(scroll);
    VisibleTexts::ExpectReadable(
        scroll, [] { return Step(0.0f); }, "the cards' tutorial");
}

// The idle tutorial ("Stuck? ...") shown in the scene reads; the game menu opened over it (Menu clicked
// through the input manager) leaves none of it peeking out from under the menu, and closing the menu
// brings it back whole.
TEST_F(ScenePanelScreenshot, TheGameMenuPutsTheShownTutorialOutOfSightUntilItCloses)
{
    Profile().showTutorials = true;
    Profile().shownTutorials = { 3, 4 }; // the scene's first tutorials are read: the idle one comes next
    const THolder<ISpy::CGameScreen> game = Enter();
    ASSERT_TRUE(game);
    const THolder<CTutorShow> show = TutorShowOf(game);
    ASSERT_TRUE(show);
    ASSERT_TRUE(show->ShowTutorial(5, 0.0f, 0.0f, false, 0.0f));
    DeviceShot::SavePng(For(1.5f), MD3_SCREENSHOT_DIR, "scene-idle-tutorial.png");
    ASSERT_EQ(show->GetCurrentId(), 5);
    const THolder<Anims::CtutorialScrollAnim> scroll = show->GetScroll();
    ASSERT_TRUE(scroll);
    const auto still = [] { return Step(0.0f); };
    VisibleTexts::ExpectReadable(scroll, still, "idle tutorial");
    const float opacity = scroll->GetOpacity();

    const auto click = [](const THolder<Core::UI::CControlBase>& control) {
        const Core::Vector2 at = control->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
        PointAtDesign(at.x, at.y);
        Frame1();
        for (const sf::Event::EventType type :
            { sf::Event::MouseButtonPressed, sf::Event::MouseButtonReleased }) {
            SendLeftButton(type);
            Frame1(0.0f);
        }
        PointAtDesign(2.0f, 2.0f);
    };
    click(game->GetUI()->GetMenuButton());
    DeviceShot::SavePng(For(1.5f), MD3_SCREENSHOT_DIR, "scene-idle-tutorial-menu.png");
    const THolder<CIngameMenuScreen> menu = game->GetIngameMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(VisibleTexts::ShownLabels(scroll).empty()) << "the tutorial shows beside the menu";
    EXPECT_EQ(show->GetCurrentId(), 5) << "it is still the tutorial shown";

    click(menu->GetOkButton());
    For(1.5f);
    ASSERT_FALSE(game->GetIngameMenu());
    EXPECT_FLOAT_EQ(scroll->GetOpacity(), opacity);
    VisibleTexts::ExpectReadable(scroll, still, "idle tutorial after the menu");
}

} // namespace
