// The seek-and-sprint selection over a menu screen, its rows, locks, unlock animation, questions and
// the start of a round, and the result and lost dialogs over a game screen; clicks go through the input
// manager as a player makes them.

#include "ispy/screens/SeekAndSprintScreen.h"
#include "ispy/screens/SeekScreens.h"

#include "anims/hidden_object/LockFall.h"
#include "anims/hidden_object/SASprintCheckBox.h"
#include "anims/hidden_object/SeekAndSprintButton.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/RedButton.h"
#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "app/GameDatabase.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UpdaterList.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/screens/GameScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/SceneLoadingScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/ispy/IspyTestHelpers.h"
#include "tests/screens/OpenerScreen.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Core::THolder;
using Core::UI::CScreenBase;
using ScreenTest::OpenerScreen;

// Plays the seek-and-sprint screens with mouse clicks and simulated frames, then compares what
// they show with the player profile. SetUp changes state that outlives a test, namely the live
// profile, the global time limits, the working folder, the log stream and the save folder, and
// TearDown puts it back. A test first writes the round data it needs into the profile, then opens
// the selection or starts a round. Step, Run and RunUntil move the queued transitions along, and
// the screens a click leads to are looked up on the stack.
class SeekScreensTest : public UiTest::UiFixture {
protected:
    // The pictures as the game declares them at start-up: a level button is hit over its pictures, not
    // only over its captions' letters (the first selection of a run is drawn larger, see DialogScale.h,
    // and a click at a button's centre could fall between two letters).
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void SetUp() override
    {
        UiFixture::SetUp();
        // The sample data folder: the rounds' scenes with items to find.
        previousFolder = std::filesystem::current_path();
        // The working folder belongs to the whole process, so the earlier one is kept in
        // previousFolder and TearDown returns to it.
        std::filesystem::current_path(MD3_GAME_DIR);
        Core::SetLogStream(&log);
        // A copy by value, taken before the lines below change the profile. Assigning it back in
        // TearDown undoes what the test and the screens wrote.
        saved = Profile();
        savedLimits = g_gameDatabase.sprintTimeLimits;
        // Seconds allowed per level, from 3 hours down to 45 minutes. Expected values in the tests
        // are worked out from these, for example 5400 appears on level 3's button as 1:30:00.
        g_gameDatabase.sprintTimeLimits = { 10800, 9000, 7200, 5400, 3600, 2700 };
        // A new player's rounds: six, none active, five openings not shown yet.
        Profile().sprintRounds.rounds.assign(6, SprintRound());
        Profile().sprintRounds.activeRound = -1;
        Profile().wordLists[4].assign(5, L"SSOpen");
        for (const wchar_t* scene : { L"PuppetTheatre", L"ConcessionStand", L"FerrisWheel" })
            Profile().sceneTable[scene].SceneName = scene;
        IspyTest::LoadAnimations({ L"LockFall", L"UnlockLockBigAnim", L"KeyBoardMessage", L"SprintStatScreen" });
        // The bottom of the screen stack and the parent that the selection and the dialogs close
        // back to. Its names and results lists record those closings for the tests.
        menu = CScreenBase::Create(Core::MakeFactory<OpenerScreen>()).Cast<OpenerScreen>();
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-sprint-XXXXXX").string();
        // mkdtemp writes the unique name over the X characters in place, so it needs a writable
        // string. If it fails, the assertion leaves SetUp and the test body does not run.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
    }
    void TearDown() override
    {
        // The manager lets go of the temporary folder before it is deleted, so that a save later
        // in the teardown does not aim at a path that is gone.
        CProfileManager::Instance().SetSaveFolder(L"");
        std::filesystem::remove_all(saveFolder);
        GetTransitionWorker().ClearActions();
        menu = {};
        UiFixture::TearDown();
        GetTransitionWorker().ClearActions(); // a closed result dialog hands its round over to the main menu
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().ClearSeekAndSprintMode();
        IspyTest::ClearAnimations();
        g_gameDatabase.sprintTimeLimits = savedLimits;
        Profile() = saved;
        // The stream is a member of this fixture and is destroyed with it, so the logger must drop
        // its pointer here.
        Core::SetLogStream(nullptr);
        std::filesystem::current_path(previousFolder);
    }
    // Returns a reference to the live profile, so what a test writes through it is what the
    // screens read, and assigning to it replaces the whole profile.
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    THolder<CSeekAndSprintScreen> Open()
    {
        const THolder<CSeekAndSprintScreen> screen
            = CScreenBase::CreateOver(Core::MakeFactory<CSeekAndSprintScreen>(), menu).Cast<CSeekAndSprintScreen>();
        EXPECT_TRUE(screen);
        // Closing is reported to the menu through this event. Without the hook the menu would
        // record nothing when the selection closes, and the check on menu->results would fail.
        screen->GetClosedEvent().Add(Core::CMethodDelegate1<CScreenBase, void, THolder<Core::UI::CControlBase>>::Create(
            menu.Get(), &CScreenBase::OnChildScreenClosed));
        return screen;
    }
    // One frame as the application runs it: the screen stack, the animators, the transitions.
    void Step(float dt = 0.02f)
    {
        Frame({}, dt);
        Core::CUpdaterList::Instance().Update(dt);
        // Transitions come last, so a screen change queued by this frame's input or animation
        // already gets its first time step in the same frame.
        GetTransitionWorker().UpdateActions(dt);
    }
    void Run(float seconds)
    {
        // The small margin absorbs the rounding error of adding 0.02 repeatedly. Run(0.5f) makes
        // 25 steps, and without the margin a sum just below 0.5 would add a 26th.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    void ClickOn(const THolder<Core::CComponent>& control)
    {
        // The control's own origin turned into screen coordinates, so the click follows a control
        // wherever its parents place it.
        const Core::Vector2 at = control->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
        MoveTo(at.x, at.y);
        // One frame with the pointer already in place, so that the control can notice it before
        // the button goes down.
        Step();
        Click();
        // The click's transitions advance by one step before the whole frames run. About half a
        // second has therefore passed when this returns, which the waits in the tests have to
        // allow for.
        GetTransitionWorker().UpdateActions(0.02f);
        Run(0.5f);
    }
    // Returns the first screen on the stack that casts to T and, if a name is given, also bears
    // that name. The name tells apart dialogs of one class, such as the resume and delete
    // questions. An empty holder means no match.
    template <class T> THolder<T> OnStack(const std::wstring& name = L"") const
    {
        for (const THolder<CScreenBase>& screen : Screens().GetScreens())
            if (const THolder<T> found = screen.Cast<T>(); found && (name.empty() || screen->GetName() == name))
                return found;
        return {};
    }
    static bool HasLock(const THolder<Anims::CSeekAndSprintButton>& button)
    {
        // Both conditions are needed: a button can still hold its lock object after the lock has
        // been taken off its parent, and then it no longer counts as locked.
        return button->GetLock() && button->GetLock()->GetParent();
    }

    // Frames until a screen of class T is on the stack (at most the given seconds).
    template <class T> THolder<T> RunUntil(float seconds, const std::wstring& name = L"")
    {
        // The stack is checked before each step, so no time passes if the screen is already there.
        // On a timeout the result is empty, which is why callers assert on it.
        for (float t = 0; t < seconds && !OnStack<T>(name); t += 0.02f)
            Step();
        return OnStack<T>(name);
    }
    // Picks level 0 on the selection as a player does (a new round where the selection asks); the round's
    // scenes left and its seconds left are then set as the test needs them (a round resumed near its end).
    THolder<ISpy::CGameScreen> StartRound(std::vector<std::wstring> scenesLeft, int secondsLeft)
    {
        const THolder<CSeekAndSprintScreen> screen = Open();
        ClickOn(screen->GetButtons()[0]);
        // A question appears if the profile already holds something for this level. Yes is the
        // answer that leads on into a round, and without it the wait below would time out.
        if (const THolder<CConfirmScreen> question = OnStack<CConfirmScreen>())
            ClickOn(question->GetYesButton());
        // The round is changed after the click, because starting a new one fills in nine scenes
        // and the full time limit and would overwrite earlier values. It is changed before the
        // frames below, so that the game screen is entered with the new values.
        SprintRound& round = Profile().sprintRounds.rounds[0];
        round.scenes = std::move(scenesLeft);
        round.value3 = secondsLeft;
        return RunUntil<ISpy::CGameScreen>(10.0f);
    }
    // The last card done, as the shopper cards report it, and the player's next click, which ends the
    // level; the result dialog once it shows.
    THolder<ISpy::CSeekStatisticScreen> WinLastScene(const THolder<ISpy::CISpyBoard>& board)
    {
        // No items are found here, so the event and the win state stand in for play. The result
        // dialog still needs the click that follows, and the frames after it.
        board->SendEvent(ISpy::BE_LevelComplete);
        board->SetBoardState(ISpy::BS_Win);
        MoveTo(840, 300);
        Step();
        Click();
        return RunUntil<ISpy::CSeekStatisticScreen>(10.0f);
    }

    // Collects the log of one test, which is printed when an expected result dialog fails to
    // appear.
    std::ostringstream log;
    PlayerProfile saved;
    std::vector<int32_t> savedLimits;
    THolder<OpenerScreen> menu;
    std::filesystem::path saveFolder;
    std::filesystem::path previousFolder;
};

TEST_F(SeekScreensTest, ANewPlayerSeesTheFirstLevelOpenAndTheNextFourLocked)
{
    const THolder<CSeekAndSprintScreen> screen = Open();
    // The count covers the visible rows: five here, and six once the hidden level is open.
    EXPECT_EQ(screen->GetLevelCount(), 5);
    const auto& buttons = screen->GetButtons();
    EXPECT_TRUE(buttons[0]->IsEnabled());
    EXPECT_FALSE(HasLock(buttons[0])) << "level 0 opens without animation";
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(buttons[std::size_t(i)]->IsEnabled()) << i;
        EXPECT_TRUE(HasLock(buttons[std::size_t(i)])) << i;
        EXPECT_TRUE(screen->GetHitBoxes()[std::size_t(i)]->IsEnabled()) << "the locked row carries the tool tip";
        EXPECT_EQ(screen->GetTexts()[std::size_t(i)]->GetText(), L"UI.NA");
    }
    EXPECT_FALSE(buttons[5]->IsVisible()) << "the sixth level is hidden";
    EXPECT_FALSE(screen->GetTexts()[5]->IsVisible());
    // Five rows spread over the height of six: the fifth sits where the sixth would.
    EXPECT_FLOAT_EQ(buttons[4]->GetPosition().y, 205.0f);
    // The rows run from -170 to 205, a span of 375. With five rows the gap is 375 / 4 = 93.75, so
    // row 2 sits at -170 + 187.5 = 17.5.
    EXPECT_FLOAT_EQ(buttons[2]->GetPosition().y, -170.0f + 2 * 375.0f / 4);
    EXPECT_EQ(buttons[3]->GetLabel2()->GetText(), L"1:30:00");
    EXPECT_EQ(Profile().wordLists[4].size(), 5u) << "no opening shown";
    EXPECT_TRUE(screen->GetActions().empty());
}

TEST_F(SeekScreensTest, ABestTimeOpensTheNextLevelWithItsAnimationOnce)
{
    // A stored time other than zero is the level's best time and opens the next level. 125 seconds
    // are 2 minutes and 5 seconds, shown as 0:02:05.
    Profile().sprintRounds.rounds[0].storedTime = 125;
    // The 1 at index 5 makes the sixth level visible, which raises the level count from five to
    // six.
    Profile().shortLists[3] = { 0, 0, 0, 0, 0, 1 };
    THolder<CSeekAndSprintScreen> screen = Open();
    EXPECT_EQ(screen->GetLevelCount(), 6) << "the sixth level is open";
    EXPECT_EQ(screen->GetTexts()[0]->GetText(), L"0:02:05");
    EXPECT_FLOAT_EQ(screen->GetCheckBoxes()[0]->GetCheck()->GetOpacity(), 1.0f);
    const auto level1 = screen->GetButtons()[1];
    EXPECT_FALSE(level1->IsEnabled()) << "disabled while its lock opens";
    // The list holds one entry per opening still to be shown, and it shrinks as soon as the screen
    // opens, not when the animation ends. That is what keeps the animation from playing a second
    // time.
    EXPECT_EQ(Profile().wordLists[4].size(), 4u) << "one opening is shown now";

    // Clicks during the unlock animation are ignored.
    ClickOn(level1);
    EXPECT_FALSE(CProfileManager::Instance().IsSeekAndSprintMode());
    // With the half second spent in ClickOn, about 1.5 seconds have passed here and the lock is
    // still moving. The next wait brings this to about 3.7 seconds, when it must be gone.
    Run(1.0f);
    EXPECT_TRUE(level1->GetLock()->GetAnimator()->IsPlaying()) << "the lock opens";
    Run(2.2f);
    EXPECT_TRUE(level1->IsEnabled());
    EXPECT_FALSE(HasLock(level1));
    bool message = false;
    for (const auto& child : screen->GetChildren())
        message = message || child.Cast<Anims::CKeyBoardMessage>();
    EXPECT_TRUE(message) << "the new-level message shows";

    // Next time the level is simply open.
    screen->Remove(true);
    // Opened again on the same profile. The count staying at four shows that this visit used up no
    // further opening.
    screen = Open();
    EXPECT_TRUE(screen->GetButtons()[1]->IsEnabled());
    EXPECT_FALSE(HasLock(screen->GetButtons()[1]));
    EXPECT_EQ(Profile().wordLists[4].size(), 4u);
}

TEST_F(SeekScreensTest, ALevelNeverPlayedStartsAtOnceThroughTheProgressScreen)
{
    const THolder<CSeekAndSprintScreen> screen = Open();
    ClickOn(screen->GetButtons()[0]);
    EXPECT_TRUE(CProfileManager::Instance().IsSeekAndSprintMode());
    // The click alone fills in the round: level 0 becomes active with nine scenes and its full
    // 10800 seconds, before a game screen exists.
    EXPECT_EQ(Profile().sprintRounds.activeRound, 0);
    EXPECT_EQ(Profile().sprintRounds.rounds[0].scenes.size(), 9u);
    EXPECT_EQ(Profile().sprintRounds.rounds[0].value3, 10800);
    Run(1.5f);
    const THolder<ISpy::CSeekProgressScreen> progress = OnStack<ISpy::CSeekProgressScreen>();
    ASSERT_TRUE(progress);
    EXPECT_FALSE(OnStack<OpenerScreen>()) << "the menu has gone";
    EXPECT_FALSE(OnStack<CSeekAndSprintScreen>());
    EXPECT_EQ(progress->GetText()->GetText(), L"UI.ItemsFound") << "no text table: the key";
    // Its animation plays, then the scene loading screen takes over.
    Run(5.0f);
    EXPECT_FALSE(OnStack<ISpy::CSeekProgressScreen>());
    EXPECT_TRUE(OnStack<CSceneLoadingScreen>());
}

TEST_F(SeekScreensTest, RoundsInProgressAreResumedOrOverwrittenAfterAQuestion)
{
    struct Case {
        int level; // clicked
        bool yes;
        const wchar_t* dialog;
        bool started;
        bool resumed;
    };
    // For a level in progress both answers start it: Yes keeps its one remaining scene, No begins
    // afresh with nine. For another level Yes drops the running round and starts with nine scenes,
    // while No starts nothing.
    const Case cases[] = {
        { 0, true, L"ConfirmResumeSS", true, true },
        { 0, false, L"ConfirmResumeSS", true, false },
        { 1, true, L"ConfirmDeleteSS", true, false },
        { 1, false, L"ConfirmDeleteSS", false, false },
    };
    for (const Case& c : cases) {
        // Level 0 in progress without a best time; level 1 has a best time.
        Profile().sprintRounds.activeRound = 0;
        Profile().sprintRounds.rounds[0] = SprintRound { { L"PuppetTheatre" }, 0, 500 };
        Profile().sprintRounds.rounds[1].storedTime = 0;
        Profile().sprintRounds.rounds[1].value3 = 0;
        Profile().sprintRounds.rounds[0].storedTime = 0;
        Profile().wordLists[4].assign(5, L"SSOpen");
        if (c.level == 1) {
            // Level 0's stored time of 300 is what unlocks level 1. The shorter list below keeps
            // the unlock animation from running, during which the click would be ignored.
            Profile().sprintRounds.rounds[0].storedTime = 300;
            Profile().sprintRounds.rounds[1].value3 = 40;
            Profile().wordLists[4].assign(4, L"SSOpen"); // level 1's opening was shown before
        }
        const THolder<CSeekAndSprintScreen> screen = Open();
        ClickOn(screen->GetButtons()[std::size_t(c.level)]);
        const THolder<CConfirmScreen> question = OnStack<CConfirmScreen>(c.dialog);
        ASSERT_TRUE(question) << c.dialog;
        ClickOn(c.yes ? THolder<Core::CComponent>(question->GetYesButton()) : THolder<Core::CComponent>(question->GetNoButton()));
        Run(1.0f);
        EXPECT_EQ(CProfileManager::Instance().IsSeekAndSprintMode(), c.started) << c.dialog << " " << c.yes;
        if (c.started) {
            EXPECT_EQ(Profile().sprintRounds.activeRound, c.level);
            const SprintRound& round = Profile().sprintRounds.rounds[std::size_t(c.level)];
            EXPECT_EQ(round.scenes.size(), c.resumed ? 1u : 9u) << c.dialog << " " << c.yes;
        } else {
            EXPECT_FALSE(OnStack<CSeekAndSprintScreen>()) << "No closes the whole selection";
            // Exactly one closing is expected, which holds because each case begins with a new
            // menu whose list is empty.
            EXPECT_EQ(menu->results.size(), 1u);
        }
        // Queued transitions are dropped first, so that they do not act on screens that are about
        // to close. Closing the stack takes the menu with it, so a new one is made for the next
        // case.
        GetTransitionWorker().ClearActions();
        Screens().CloseAllScreens();
        CProfileManager::Instance().ClearSeekAndSprintMode();
        menu = CScreenBase::Create(Core::MakeFactory<OpenerScreen>()).Cast<OpenerScreen>();
    }
}

TEST_F(SeekScreensTest, TheLastResultShowsOnItsRowUnlessABestTimeBeatsIt)
{
    Profile().sprintRounds.activeRound = 2;
    // The result is the limit minus the seconds left: 7200 - 6955 = 245 seconds, or 0:04:05.
    Profile().sprintRounds.rounds[2].value3 = 7200 - 245;
    Profile().sprintRounds.rounds[0].storedTime = 100;
    Profile().sprintRounds.rounds[1].storedTime = 300;
    // Passing true resumes the round, so the seconds left set above are kept instead of being
    // reset to the full limit.
    CProfileManager::Instance().StartSprintRound(2, true);
    THolder<CSeekAndSprintScreen> screen = Open();
    screen->ShowLastResult();
    EXPECT_FALSE(CProfileManager::Instance().IsSeekAndSprintMode());
    // A better time on another level is enough to hold the result back. Level 1's 300 seconds
    // would not do so, but level 0's 100 do.
    EXPECT_NE(screen->GetTexts()[2]->GetText(), L"0:04:05") << "level 0's 100 s beat the 245 s";
    screen->Remove(true);

    // Now 400 and 300 are both slower than 245, so the result appears on its row. Sprint mode has
    // already ended, so the display does not depend on it.
    Profile().sprintRounds.rounds[0].storedTime = 400;
    screen = Open();
    screen->ShowLastResult();
    EXPECT_EQ(screen->GetTexts()[2]->GetText(), L"0:04:05");
    const std::size_t before = screen->GetChildren().size();
    Run(0.4f);
    EXPECT_EQ(screen->GetChildren().size(), before + 1) << "the result frame's particles";
}

TEST_F(SeekScreensTest, TheResultDialogSettlesTheBestTime)
{
    struct Case {
        int time;
        int best;
        const wchar_t* yourTime;
        const wchar_t* bestTime;
        bool newBest;
    };
    // Without a text table the texts are the keys' own texts with {0} filled in: the key itself.
    const Case cases[] = {
        { 3725, 0, L"1:02:05", L"1:02:05", true },
        { 300, 200, L"0:05:00", L"0:03:20", false },
        { 59, 59, L"0:00:59", L"0:00:59", true },
        { 100, 120, L"0:01:40", L"0:01:40", true },
    };
    for (const Case& c : cases) {
        const THolder<ISpy::CSeekStatisticScreen> dialog = ISpy::CSeekStatisticScreen::Create(menu);
        dialog->GetClosedEvent().Add(Core::CMethodDelegate1<CScreenBase, void, THolder<Core::UI::CControlBase>>::Create(
            menu.Get(), &CScreenBase::OnChildScreenClosed));
        EXPECT_EQ(dialog->GetName(), L"SeekComplete");
        dialog->SetResult(c.time, c.best, 2);
        EXPECT_EQ(FormatHoursMinutesSeconds(float(c.time)), c.yourTime);
        EXPECT_EQ(dialog->IsNewBest(), c.newBest) << c.time;
        // The new-best text exists in both outcomes and is hidden through its opacity, so the
        // check compares opacity and not presence.
        EXPECT_EQ(dialog->GetNewBestText()->GetOpacity() > 0.0f, c.newBest) << c.time;
        EXPECT_EQ(FormatHoursMinutesSeconds(float(c.newBest ? c.time : c.best)), c.bestTime);
        menu->names.clear();
        ClickOn(dialog->GetContinueButton());
        EXPECT_EQ(menu->names, (std::vector<std::wstring> { L"SeekComplete" })) << "closed back to its parent";
    }
    const THolder<ISpy::CSeekLostScreen> lost = ISpy::CSeekLostScreen::Create(menu);
    lost->GetClosedEvent().Add(Core::CMethodDelegate1<CScreenBase, void, THolder<Core::UI::CControlBase>>::Create(
        menu.Get(), &CScreenBase::OnChildScreenClosed));
    menu->names.clear();
    ClickOn(lost->GetOkButton());
    EXPECT_EQ(menu->names, (std::vector<std::wstring> { L"SeekLost" }));
}

TEST_F(SeekScreensTest, ARoundPickedOnItsScreenIsWonAndItsResultShown)
{
    const THolder<ISpy::CGameScreen> game = StartRound({ L"PuppetTheatre" }, 500);
    ASSERT_TRUE(game) << "the round's last scene is entered";
    EXPECT_EQ(game->GetSceneName(), L"PuppetTheatre");
    Run(2.0f);
    const THolder<ISpy::CISpyBoard> board = game->GetBoard();
    EXPECT_NEAR(board->GetSprintTimeLeft(), 498.0f, 0.05f) << "a resumed round's clock runs at once";

    const THolder<ISpy::CSeekStatisticScreen> result = WinLastScene(board);
    ASSERT_TRUE(result) << log.str();
    // Two seconds of play leave 498 of the 500, so the time used is 10302 seconds, or 2:51:42. It
    // is measured against the level's full limit, not against the 500 seconds the test set.
    EXPECT_EQ(result->GetTime(), 10800 - 498);
    EXPECT_TRUE(result->IsNewBest());
    EXPECT_EQ(Profile().sprintRounds.rounds[0].storedTime, 10800 - 498);
    // The won scene has been taken off the round's list, which leaves the round with nothing to
    // resume.
    EXPECT_TRUE(Profile().sprintRounds.rounds[0].scenes.empty());
    EXPECT_EQ(Profile().statistics.values[33], 1) << "sprint rounds, on the bonus screen's statistics page";

    // Continue: the main menu, which shows the selection with the round's time.
    Run(0.5f);
    ClickOn(result->GetContinueButton());
    const THolder<CSeekAndSprintScreen> selection = RunUntil<CSeekAndSprintScreen>(5.0f);
    ASSERT_TRUE(selection);
    EXPECT_TRUE(OnStack<CMainMenuScreen>());
    EXPECT_FALSE(OnStack<ISpy::CGameScreen>());
    EXPECT_FALSE(CProfileManager::Instance().IsSeekAndSprintMode());
    EXPECT_EQ(selection->GetTexts()[0]->GetText(), FormatHoursMinutesSeconds(float(10800 - 498)));
}

// Level 0 played twice from the selection, a fast round and then a slower one: the level keeps its best
// time, the slower round's dialog shows its own time and no new best, and the selection shows the best.
TEST_F(SeekScreensTest, ASlowerReplayKeepsTheLevelsBestTime)
{
    struct Round {
        int secondsLeft;
        bool newBest;
    };
    int fastest = 0;
    // The order matters: the 9000-second round uses about 1802 seconds and sets the best time, and
    // the 500-second round uses about 10302 and must not replace it.
    for (const Round r : { Round { 9000, true }, Round { 500, false } }) {
        SCOPED_TRACE(r.secondsLeft);
        const THolder<ISpy::CGameScreen> game = StartRound({ L"PuppetTheatre" }, r.secondsLeft);
        ASSERT_TRUE(game);
        Run(2.0f);
        const THolder<ISpy::CISpyBoard> board = game->GetBoard();
        // Read from the board instead of being written as a constant, since the clock sums many
        // small float steps and may land just beside a whole second. The cast drops the fraction.
        const int used = 10800 - int(board->GetSprintTimeLeft());
        const THolder<ISpy::CSeekStatisticScreen> result = WinLastScene(board);
        ASSERT_TRUE(result) << log.str();
        EXPECT_EQ(result->GetTime(), used) << "the dialog shows the round's own time";
        EXPECT_EQ(result->IsNewBest(), r.newBest);
        if (r.newBest)
            fastest = used;
        // After the second round this still compares with the first round's time, because fastest
        // changes only on a new best.
        EXPECT_EQ(Profile().sprintRounds.rounds[0].storedTime, fastest) << "the level keeps its best time";

        Run(0.5f);
        ClickOn(result->GetContinueButton());
        const THolder<CSeekAndSprintScreen> selection = RunUntil<CSeekAndSprintScreen>(5.0f);
        ASSERT_TRUE(selection);
        Run(0.5f);
        EXPECT_EQ(selection->GetTexts()[0]->GetText(), FormatHoursMinutesSeconds(float(fastest)));
        GetTransitionWorker().ClearActions();
        Screens().CloseAllScreens();
        menu = CScreenBase::Create(Core::MakeFactory<OpenerScreen>()).Cast<OpenerScreen>();
    }
    // The counter goes up for the slower round as well, so it counts finished rounds and not
    // improved times.
    EXPECT_EQ(Profile().statistics.values[33], 2) << "both rounds were finished in time";
}

TEST_F(SeekScreensTest, ARoundWhoseTimeRunsOutIsLost)
{
    // A second scene is left over, so the round cannot end by being completed, and three seconds
    // run out well within the six-second wait below.
    const THolder<ISpy::CGameScreen> game = StartRound({ L"PuppetTheatre", L"ConcessionStand" }, 3);
    ASSERT_TRUE(game);
    const THolder<ISpy::CISpyBoard> board = game->GetBoard();
    EXPECT_EQ(board->GetBoardState(), ISpy::BS_Play);
    // The clock runs down with the frames.
    const THolder<ISpy::CSeekLostScreen> lost = RunUntil<ISpy::CSeekLostScreen>(6.0f);
    ASSERT_TRUE(lost);
    EXPECT_EQ(board->GetBoardState(), ISpy::BS_Lost);
    // The clock stops at exactly zero and does not go negative, although the last frame may
    // overshoot. The same zero is written back to the profile's round.
    EXPECT_FLOAT_EQ(board->GetSprintTimeLeft(), 0.0f);
    EXPECT_EQ(Profile().sprintRounds.rounds[0].value3, 0);
    EXPECT_EQ(Profile().statistics.values[33], 0) << "a lost round is not counted";
    Run(0.5f);
    ClickOn(lost->GetOkButton());
    EXPECT_TRUE(RunUntil<CMainMenuScreen>(5.0f)) << "back to the main menu";
    Run(1.0f);
    EXPECT_FALSE(OnStack<ISpy::CGameScreen>());
    EXPECT_FALSE(CProfileManager::Instance().IsSeekAndSprintMode());
}

} // namespace
