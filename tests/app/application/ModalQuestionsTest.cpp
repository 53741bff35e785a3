/*
 * Plays through the questions and pauses of the application: exit confirmation, pause screen,
 * netbook question and cheat screen. A test sets the profile and parts, opens probe screens, makes
 * a request on app and steps it with Update, which returns true once the game is to end. Probes
 * write their names to a shared trace, which shows what a frame stepped and in which order. The
 * exit confirmation and lost focus both pause the game, and it runs on only when neither holds it.
 * The order in which screens are opened matters, as it decides which one becomes a question's
 * parent.
 */
#include "app/FrameRateCheck.h"
#include "core3/GameSound.h"
#include "core3/Transitions.h"
#include "tests/app/application/ApplicationTestSupport.h"

#include <algorithm>

namespace AppTest {
namespace {

    class ExitConfirmation : public ApplicationFixture { };

    TEST_F(ExitConfirmation, WithoutTheOptionOrWhenMinimisedEverythingCloses)
    {
        // One flag drives both settings, so each pass has a single reason to close without asking:
        // first the option is off in a normal window, then the option is on but the window is
        // minimised.
        for (const bool minimised : { false, true }) {
            Profile().confirmExit = minimised; // minimised: closes whatever the option says
            parts.minimised = minimised;
            OpenTop<ProbeScreen>();
            EXPECT_FALSE(app->RequestExit());
            EXPECT_TRUE(Screens().empty());
            EXPECT_FALSE(app->IsPaused());
            EXPECT_TRUE(app->Update(0.01f));
        }
    }

    // The window's close box while one screen fades out into the next (the loading screen into the main
    // menu): the game ends, and the next screen never comes.
    TEST_F(ExitConfirmation, ARequestDuringAScreenChangeEndsTheGameAllTheSame)
    {
        Profile().confirmExit = false;
        const THolder<ProbeScreen> loading = OpenTop<ProbeScreen>();
        GetTransitionWorker().QueueTransitionToNew(loading, FactoryOf<ProbeScreen>(), CFadeEffect::Create(), true);
        // One short frame leaves the change under way, with the old screen still the only one on
        // the stack.
        EXPECT_FALSE(app->Update(0.05f));
        ASSERT_EQ(Screens().size(), 1u);

        EXPECT_FALSE(app->RequestExit());
        EXPECT_TRUE(app->Update(0.05f));
        // Forty frames of 0.05 make two more seconds, time for the queued change to bring in its
        // next screen if it had survived the request.
        for (int frame = 0; frame < 40; ++frame)
            app->Update(0.05f);
        EXPECT_TRUE(Screens().empty());
    }

    TEST_F(ExitConfirmation, OpensOverTheBackmostGameScreenAndPauses)
    {
        Profile().confirmExit = true;
        const THolder<ProbeScreen> back = OpenTop<ProbeScreen>();
        OpenTop<StartScreen>();
        OpenTop<ProbeScreen>();
        app->RequestExit();
        const THolder<CScreenBase> confirm = app->GetModalScreen();
        ASSERT_TRUE(confirm);
        // The parent is the screen opened first, although two more stand over it. The cheat screen
        // does the reverse and takes the front one.
        EXPECT_EQ(confirm->GetParentScreen().Get(), back.Get());
        EXPECT_EQ(confirm->GetName(), L"ExitScreen");
        EXPECT_EQ(confirm->GetDepth(), 300000000);
        EXPECT_EQ(parts.exitTextKey, L"UI.ExitGameConfirm");
        EXPECT_TRUE(app->IsPaused());

        // A second request while it stands opens nothing more.
        const std::size_t count = Screens().size();
        app->RequestExit();
        EXPECT_EQ(Screens().size(), count);
        EXPECT_EQ(app->GetModalScreen().Get(), confirm.Get());
    }

    TEST_F(ExitConfirmation, NoResumesTheGameYesEndsIt)
    {
        Profile().confirmExit = true;
        OpenTop<ProbeScreen>();
        app->RequestExit();
        Answer(app->GetModalScreen(), Result::No);
        EXPECT_FALSE(app->GetModalScreen());
        EXPECT_FALSE(app->IsPaused());
        EXPECT_FALSE(app->Update(0.01f));

        // Asking again after a No also shows that the first question was let go of, since a
        // request made while one stands opens nothing.
        app->RequestExit();
        const THolder<CScreenBase> confirm = app->GetModalScreen();
        ASSERT_TRUE(confirm);
        // The yes button stores its result and closes every screen.
        confirm.Cast<Dialog>()->m_result = Result::Yes;
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        EXPECT_FALSE(app->GetModalScreen());
        EXPECT_TRUE(app->Update(0.01f));
    }

    TEST_F(ExitConfirmation, WithoutAConfirmationScreenTheRequestEndsTheGame)
    {
        Profile().confirmExit = true;
        // The option asks for a question but none can be made, so the request falls back to
        // closing everything. Pausing here would leave the game waiting for an answer that no
        // screen could give.
        parts.canConfirmExit = false;
        OpenTop<ProbeScreen>();
        EXPECT_FALSE(app->RequestExit());
        EXPECT_TRUE(Screens().empty());
        EXPECT_FALSE(app->IsPaused());
        EXPECT_TRUE(app->Update(0.01f));
    }

    TEST_F(ExitConfirmation, NothingOpensOverOnlyTheStartScreen)
    {
        Profile().confirmExit = true;
        Profile().fpsCheckAllowed = true;
        OpenTop<StartScreen>();
        // All three openers need a game screen to stand over, and the start screen does not count
        // as one, even with every permission given in the profile.
        app->RequestExit();
        app->AskNetbookMode();
        EXPECT_FALSE(app->ShowCheatScreen());
        EXPECT_EQ(Screens().size(), 1u);
        EXPECT_FALSE(app->IsPaused());
    }

    class ModalPause : public ApplicationFixture { };

    TEST_F(ModalPause, OnlyTheModalScreenIsSteppedWhilePaused)
    {
        Profile().confirmExit = true;
        OpenTop<ProbeScreen>()->label = "game";
        Core::CUpdaterList::Instance().Add(THolder<Core::IUpdateble>(new UpdaterProbe()));
        GetTransitionWorker().AddAction(THolder<Core::CActionBase>(new ActionProbe()));
        app->RequestExit();
        Trace().clear();

        app->Update(0.25f);
        EXPECT_EQ(Trace(), std::vector<std::string> { "exit" });
        // Play time counts the paused frame too: 0.25 after this frame and 0.5 after the unpaused
        // one below.
        EXPECT_FLOAT_EQ(Profile().statistics.playTime, 0.25f);

        Answer(app->GetModalScreen(), Result::No);
        Trace().clear();
        app->Update(0.25f);
        // With the question answered the same call steps the whole chain again. The debug panel is
        // missing from the list because this test never creates one.
        EXPECT_EQ(
            Trace(), (std::vector<std::string> { "trophies", "updaters", "market", "game", "transitions" }));
        EXPECT_FLOAT_EQ(Profile().statistics.playTime, 0.5f);
    }

    TEST_F(ModalPause, UnpausedFrameStepsEverythingInOrder)
    {
        OpenTop<ProbeScreen>()->label = "game";
        Core::CUpdaterList::Instance().Add(THolder<Core::IUpdateble>(new UpdaterProbe()));
        GetTransitionWorker().AddAction(THolder<Core::CActionBase>(new ActionProbe()));
        app->CreateDebugPanel();
        Trace().clear();
        EXPECT_FALSE(app->Update(0.02f));
        EXPECT_EQ(Trace(),
            (std::vector<std::string> {
                "trophies", "updaters", "market", "game", "transitions", "debug panel" }));
    }

    TEST_F(ModalPause, FocusLostPausesBehindThePauseScreenUntilTheNextFrameAfterItComesBack)
    {
        OpenTop<ProbeScreen>()->label = "game";
        app->OnFocusLost();
        EXPECT_TRUE(app->IsPaused());
        ASSERT_TRUE(app->GetPauseScreen());
        EXPECT_TRUE(Core::CGameSound::Instance().IsPaused());
        Trace().clear();
        app->Update(0.02f);
        EXPECT_TRUE(Trace().empty());

        // Regained focus takes effect in two stages: the pause screen and the silence go within
        // this call, but the pause itself is lifted only inside the next Update.
        EXPECT_FALSE(app->OnFocusGained(false));
        EXPECT_FALSE(app->GetPauseScreen());
        EXPECT_FALSE(Core::CGameSound::Instance().IsPaused());
        EXPECT_EQ(Trace(), std::vector<std::string> { "pause hide" });
        EXPECT_TRUE(app->IsPaused());
        Trace().clear();
        app->Update(0.02f); // the frame in which the pause ends steps nothing yet
        EXPECT_TRUE(Trace().empty());
        EXPECT_FALSE(app->IsPaused());
        app->Update(0.02f);
        // No updater or action probe is added in this test, so those two names do not appear in
        // the trace.
        EXPECT_EQ(Trace(), (std::vector<std::string> { "trophies", "market", "game" }));
    }

    TEST_F(ModalPause, FocusBackWhileTheExitConfirmationStandsKeepsThePause)
    {
        Profile().confirmExit = true;
        OpenTop<ProbeScreen>();
        app->RequestExit();
        app->OnFocusLost();
        // Keeps the screen alive after the application has let go of it, so that the stack can be
        // searched for it below.
        const THolder<CScreenBase> pause = app->GetPauseScreen();
        ASSERT_TRUE(pause);
        app->OnFocusGained(false);
        // Taken off the stack at once, without its closing animation.
        for (const auto& screen : Screens())
            EXPECT_NE(screen.Get(), pause.Get());
        EXPECT_TRUE(Trace().empty());
        // This is the frame that would normally end a focus pause. The confirmation still stands,
        // so the pause holds until it is answered, and the answer then lifts it without a further
        // frame.
        app->Update(0.02f);
        EXPECT_TRUE(app->IsPaused());
        Answer(app->GetModalScreen(), Result::No);
        EXPECT_FALSE(app->IsPaused());
    }

    TEST_F(ModalPause, KeepPausedTakesOnlyThePauseScreenAway)
    {
        OpenTop<ProbeScreen>();
        app->OnFocusLost();
        app->OnFocusGained(true);
        EXPECT_FALSE(app->GetPauseScreen());
        EXPECT_EQ(Screens().size(), 1u);
        // An Update alone does not end the pause when focus came back with true. It takes a later
        // OnFocusGained(false) and the frame after it.
        app->Update(0.02f);
        EXPECT_TRUE(app->IsPaused());
        app->OnFocusGained(false);
        app->Update(0.02f);
        EXPECT_FALSE(app->IsPaused());
    }

    class NetbookQuestion : public ApplicationFixture { };

    TEST_F(NetbookQuestion, NeverOpensOverTheExitConfirmationOrTheCheatScreen)
    {
        Profile().confirmExit = true;
        const THolder<ProbeScreen> game = OpenTop<ProbeScreen>();
        app->ShowCheatScreen();
        app->RequestExit();
        ASSERT_TRUE(app->GetModalScreen());
        app->AskNetbookMode();
        // The front of the list is the newest question, yet its parent is the game screen: both
        // the cheat screen and the confirmation are passed over when the parent is chosen.
        const THolder<CScreenBase> question = Screens().front();
        EXPECT_EQ(question->GetName(), L"NotebookConfirm");
        EXPECT_EQ(question->GetParentScreen().Get(), game.Get());
        EXPECT_EQ(question->GetDepth(), 2000000);
        // The middle of a 1680 by 1050 picture: 1680 / 2 = 840 and 1050 / 2 = 525.
        EXPECT_EQ(question->GetPosition().x, 840.0f);
        EXPECT_EQ(question->GetPosition().y, 525.0f);
    }

    TEST_F(NetbookQuestion, AnswersSetNetbookModeOrWithdrawThePermission)
    {
        struct Case {
            Result result;
            bool netbook;
            bool allowed;
            const char* line;
        };
        // None is handled like No: both leave netbook mode off and withdraw the permission, while
        // Yes keeps the permission.
        for (const Case c : { Case { Result::Yes, true, true, "Enable netbook mode.\n" },
                 Case { Result::None, false, false, "Disable FPS checking.\n" },
                 Case { Result::No, false, false, "Disable FPS checking.\n" } }) {
            // The same application serves all three passes, so profile and captured text are
            // renewed. Otherwise netbookMode, left true by the Yes pass, could carry over into the
            // next one, which expects false.
            Profile() = PlayerProfile();
            Profile().fpsCheckAllowed = true;
            fpsOut.str("");
            OpenTop<ProbeScreen>();
            app->AskNetbookMode();
            Answer(Screens().front(), c.result);
            EXPECT_EQ(Profile().netbookMode, c.netbook);
            EXPECT_EQ(Profile().fpsCheckAllowed, c.allowed);
            EXPECT_EQ(fpsOut.str(), c.line);
            EXPECT_FALSE(app->IsPaused());
            Core::UI::CScreenManager::Instance().CloseAllScreens();
        }
    }

    TEST_F(NetbookQuestion, SlowFramesOpenItThroughTheFrameRateCheck)
    {
        OpenTop<ProbeScreen>();
        Profile().fpsCheckAllowed = true;
        app->SetFpsChecking(true);
        EXPECT_TRUE(app->GetFrameRateCheck().IsChecking());
        // At 32 frames a second the check needs two one-second periods, 64 frames, to reach its
        // average of 32, which is below the 33 that still counts as fast enough. After 63 frames
        // the question must not be there yet; the next frame opens it. 1/32 is exact in binary, so
        // the sum does not drift.
        for (int frame = 0; frame < 63; ++frame)
            app->Update(1.0f / 32);
        EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "netbook question"), 0);
        app->Update(1.0f / 32);
        EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "netbook question"), 1);
        EXPECT_FALSE(app->GetFrameRateCheck().IsChecking());
        EXPECT_NE(fpsOut.str().find("Stop FPS checking."), std::string::npos);
    }

    TEST_F(NetbookQuestion, CheckingNeedsTheProfilesPermission)
    {
        app->SetFpsChecking(true);
        EXPECT_FALSE(app->GetFrameRateCheck().IsChecking());
        Profile().fpsCheckAllowed = true;
        app->SetFpsChecking(true);
        app->SetFpsChecking(false);
        // A single start line shows that the first request, made without permission, was refused
        // without writing anything.
        EXPECT_EQ(fpsOut.str(), "Start FPS checking.\nStop FPS checking.\n");
    }

    class CheatScreenTest : public ApplicationFixture { };

    TEST_F(CheatScreenTest, OpensOnceOverTheFrontScreenJustOutsideTheRightEdge)
    {
        OpenTop<ProbeScreen>();
        const THolder<ProbeScreen> front = OpenTop<ProbeScreen>();
        const THolder<CScreenBase> cheat = app->ShowCheatScreen();
        ASSERT_TRUE(cheat);
        EXPECT_EQ(cheat->GetParentScreen().Get(), front.Get());
        EXPECT_EQ(cheat->GetName(), L"CheatScreen");
        EXPECT_EQ(cheat->GetDepth(), 2000000);
        // It is created invisible and beyond the right edge, so opening it alone shows nothing; F3
        // slides it in. Unlike the exit confirmation it does not pause the game.
        EXPECT_EQ(cheat->GetOpacity(), 0.0f);
        EXPECT_EQ(cheat->GetPosition().y, 525.0f);
        EXPECT_GE(cheat->GetPosition().x, 1680.0f);
        EXPECT_FALSE(app->IsPaused());
        // A second call hands back the screen that already stands instead of opening another.
        EXPECT_EQ(app->ShowCheatScreen().Get(), cheat.Get());
    }

    TEST_F(CheatScreenTest, NotOverTheExitConfirmation)
    {
        Profile().confirmExit = true;
        OpenTop<ProbeScreen>();
        app->RequestExit();
        EXPECT_FALSE(app->ShowCheatScreen());
    }

    TEST_F(CheatScreenTest, ClosingItsParentTakesItAwayAndItMayOpenAgain)
    {
        const THolder<ProbeScreen> game = OpenTop<ProbeScreen>();
        const THolder<ProbeScreen> front = OpenTop<ProbeScreen>();
        const THolder<CScreenBase> cheat = app->ShowCheatScreen();
        ASSERT_TRUE(cheat);
        // Only the parent is removed here. The cheat screen has to leave the stack with it, and
        // the application has to drop its own reference, or the next ShowCheatScreen would return
        // the closed screen.
        front->Remove(false);
        EXPECT_FALSE(app->GetCheatScreen());
        for (const auto& screen : Screens())
            EXPECT_NE(screen.Get(), cheat.Get());

        const THolder<CScreenBase> again = app->ShowCheatScreen();
        ASSERT_TRUE(again);
        // With the old front screen gone, the game screen is the front one and becomes the parent.
        EXPECT_EQ(again->GetParentScreen().Get(), game.Get());
        again->Remove(false); // closed on its own: let go as well
        EXPECT_FALSE(app->GetCheatScreen());
    }

} // namespace
} // namespace AppTest
