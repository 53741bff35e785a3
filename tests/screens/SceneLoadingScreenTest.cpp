// The scene loading screen on the screen stack, frame by frame, with a texture loader the test drives:
// the minimum showing time, one board strategy per frame, the bar, the hand-over to the hidden-object
// screen, and letting go of the loader.

#include "screens/SceneLoadingScreen.h"

#include "anims/menus/LoadingProgressBar.h"
#include "anims/menus/MainMenuLogo.h"
#include "app/ProfileRecords.h"
#include "core3/Event.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/HOItemsData.h"
#include "ispy/board/ISpyBoard.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <list>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Core::THolder;

// The screen with the texture loader and the clock replaced: the test decides whether a loader runs
// (an event the test fires) and how much real time passes per frame.
class CTestSceneLoading : public CSceneLoadingScreen {
public:
    // Static because the screen can queue its images while Create() is still running, before a
    // test holds the object. The values outlive a test, so the fixture resets them.
    inline static Core::CEvent0* s_loaderEvent = nullptr; // null: no loader runs
    inline static float s_realFrameTime = 0.02f;

    // One call of QueueImages. The names are copied, because the list belongs to the caller, while
    // the progress pointer is kept as given so that LoaderWrites can store through it later.
    struct Queued {
        std::list<std::string> names;
        float* progress;
    };

    // Records the call and answers with the test's event. With null the screen counts its textures
    // as loaded at once; otherwise it waits until the event is invoked.
    Core::CEvent0* QueueImages(std::list<std::string>& names, float* progress) override
    {
        queued.push_back({ names, progress });
        return s_loaderEvent;
    }
    // Real time per frame, independent of the dt passed to Step(). The slow-load check runs on
    // this clock, so a test can let two real seconds pass in a few short frames.
    float RestartClock() override { return s_realFrameTime; }

    // What the loader thread does: writes the fraction loaded.
    void LoaderWrites(float value)
    {
        // ASSERT leaves only this helper, not the calling test, but it still marks the test as
        // failed and keeps front() off an empty vector.
        ASSERT_FALSE(queued.empty());
        ASSERT_NE(queued.front().progress, nullptr);
        // Stores atomically into the float whose address came with the first QueueImages call, as
        // a loader on another thread would.
        std::atomic_ref<float>(*queued.front().progress).store(value);
    }

    std::vector<Queued> queued;
};

// Runs the screen on the real screen stack inside a temporary data folder. Open() creates it,
// Step() advances it, and the transition queue is measured against a baseline taken in SetUp.
class SceneLoadingTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // mkdtemp replaces the six X characters in place, so the string must be writable and
        // afterwards holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "md3-sceneload-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        previous = fs::current_path();
        // Scene files are found by relative path ("Scenes/Hall/..."), so the working directory has
        // to be the temporary folder before a screen is opened.
        fs::current_path(root);
        Core::SetLogStream(&log);
        // A hidden-object scene of three layers.
        fs::create_directories("Scenes/Hall");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a screen reads it.
        std::ofstream("Scenes/Hall/Hall_1.xml")
            << "<Scene><Layers>"
               "<Layer name=\"background\" opacity=\"1\" layerwidth=\"1680\" layerheight=\"855\" "
               "filename=\"background.png\" layer=\"0\" posX=\"0\" posY=\"0\" />"
               "<Layer name=\"i_lamp_1\" opacity=\"1\" layerwidth=\"120\" layerheight=\"160\" "
               "filename=\"i_lamp_1.png\" layer=\"10\" posX=\"300\" posY=\"260\" />"
               "<Layer name=\"i_book_1\" opacity=\"1\" layerwidth=\"110\" layerheight=\"80\" "
               "filename=\"i_book_1.png\" layer=\"20\" posX=\"820\" posY=\"600\" />"
               "</Layers><AdditionalData><Items /><Cards /></AdditionalData></Scene>";
        // The scene to load is picked up from this singleton, so it has to be set before Open().
        // TearDown clears it again for the tests that follow.
        CHOItemsData::Instance().CurrentScene() = L"Hall";
        CTestSceneLoading::s_loaderEvent = nullptr;
        CTestSceneLoading::s_realFrameTime = 0.02f;
        // The worker is shared and may already hold actions, so tests compare against this count
        // instead of zero.
        transitionsBefore = GetTransitionWorker().GetActions().size();
    }
    void TearDown() override
    {
        // Queued transitions go first, then the test's own holder on the screen, and only then the
        // base fixture is taken down.
        GetTransitionWorker().ClearActions();
        screen = {};
        UiFixture::TearDown();
        loaderEvent.Clear();
        CTestSceneLoading::s_loaderEvent = nullptr;
        CHOItemsData::Instance().CurrentScene().clear();
        // The log stream is a member of this fixture, so the logger has to let go of it before the
        // fixture is destroyed.
        Core::SetLogStream(nullptr);
        // Step out of the temporary folder before deleting it, otherwise the process would be left
        // in a directory that no longer exists.
        fs::current_path(previous);
        fs::remove_all(root);
    }

    void Open(bool withLoader)
    {
        // Must come before Create(): the screen asks for its loader event during creation, as the
        // queue is already filled when Open() returns.
        CTestSceneLoading::s_loaderEvent = withLoader ? &loaderEvent : nullptr;
        screen
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CTestSceneLoading>()).Cast<CTestSceneLoading>();
        ASSERT_TRUE(screen);
    }
    // One frame of the game loop: the screen stack, then the transition worker.
    void Step(float dt)
    {
        // The order matters for the fade tests: a transition queued by the screen in this frame is
        // already in the worker when UpdateActions runs.
        Frame({}, dt);
        GetTransitionWorker().UpdateActions(dt);
    }
    bool OnStack(const THolder<Core::UI::CScreenBase>& s) const
    {
        const auto& screens = Screens().GetScreens();
        return std::find(screens.begin(), screens.end(), s) != screens.end();
    }
    // Unsigned subtraction, so it is meaningful only while the worker holds at least as many
    // actions as at SetUp.
    std::size_t Transitions() const { return GetTransitionWorker().GetActions().size() - transitionsBefore; }
    float BarOpacity() { return screen->GetProgress()->GetOpacity(); }

    fs::path root, previous;
    std::ostringstream log;
    Core::CEvent0 loaderEvent;
    THolder<CTestSceneLoading> screen;
    std::size_t transitionsBefore = 0;
};

TEST_F(SceneLoadingTest, TheSceneIsReadAndItsImagesQueuedWithTheLogosRemoved)
{
    Open(true);
    ASSERT_EQ(screen->queued.size(), 1u);
    // The layers' file names in document order, each prefixed with the scene's folder.
    const std::list<std::string> expected { "Scenes/Hall/background.png", "Scenes/Hall/i_lamp_1.png",
        "Scenes/Hall/i_book_1.png" };
    EXPECT_EQ(screen->queued.front().names, expected);
    EXPECT_NE(screen->queued.front().progress, nullptr);
    EXPECT_FALSE(loaderEvent.IsEmpty()) << "waits for the loader";
    EXPECT_FALSE(screen->AreTexturesLoaded());
    EXPECT_EQ(screen->GetSceneName(), L"Hall");
    EXPECT_NE(log.str().find("Ispy start:\t'Hall'"), std::string::npos) << log.str();

    // The hidden-object screen and its board exist from the start, so the board can be set up
    // behind the loading screen.
    const THolder<ISpy::CGameScreen> game = screen->GetGameScreen();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->GetBoard());
    EXPECT_EQ(game->GetBoard()->GetSceneName(), L"Hall");
    ASSERT_TRUE(game->GetBoard()->GetScene());
    EXPECT_EQ(game->GetBoard()->GetScene()->GetObjects().size(), 3u) << "one object per layer";
    EXPECT_FALSE(OnStack(game)) << "the hidden-object screen joins the stack only at the hand-over";

    EXPECT_FALSE(screen->GetTipText()->GetParent());
    EXPECT_FALSE(screen->GetFirstLogo()->GetParent());
    EXPECT_FALSE(screen->GetMainLogo()->GetParent());
    EXPECT_FLOAT_EQ(BarOpacity(), 0.0f);
}

TEST_F(SceneLoadingTest, LoadedImagesStillWaitTheMinimumAndStrategiesGoOnePerFrame)
{
    struct Case {
        const char* what;
        bool loader; // false: no loader runs, nothing to wait for
    };
    // Both cases must behave alike: having the images early shortens neither the showing time nor
    // the one-by-one set-up of the strategies.
    for (const Case c : { Case { "no loader", false }, Case { "loader done at once", true } }) {
        SCOPED_TRACE(c.what);
        Open(c.loader);
        if (c.loader) {
            screen->LoaderWrites(1.0f);
            loaderEvent.Invoke();
            EXPECT_TRUE(loaderEvent.IsEmpty()) << "the handler leaves the event";
        }
        ASSERT_TRUE(screen->AreTexturesLoaded());
        const THolder<ISpy::CISpyBoard> board = screen->GetGameScreen()->GetBoard();

        const float dt = 0.05f;
        float time = 0.0f;
        int frames = 0;
        // The frame limit turns a screen that never hands over into a failure instead of an
        // endless loop: 100 frames of 0.05 s are 5 s.
        while (!screen->HasHandedOver() && frames < 100) {
            Step(dt);
            time += dt;
            ++frames;
            // One more strategy per frame until all are done: after frame 3 of a board with five,
            // three are initialised; from frame 5 on the count stays at five.
            EXPECT_EQ(board->GetInitialisedStrategies(), std::min(frames, int(board->GetStrategies().size())))
                << "frame " << frames;
            // The small margin absorbs the rounding error of adding 0.05 repeatedly, so the frame
            // that reaches the minimum is not judged as too early.
            if (time < CSceneLoadingScreen::kMinimumShowTime - 1e-4f) {
                EXPECT_FALSE(screen->HasHandedOver()) << "after " << time << " s";
            }
        }
        EXPECT_TRUE(screen->HasHandedOver());
        EXPECT_LE(time, CSceneLoadingScreen::kMinimumShowTime + 3 * dt) << "hands over once the time is up";
        // The next case opens a new screen on the same stack and worker, so both are emptied here.
        GetTransitionWorker().ClearActions();
        Screens().CloseAllScreens();
    }
}

TEST_F(SceneLoadingTest, TheStepCounterStopsAtTwentyAndTheBarFillsWithIt)
{
    Open(false); // nothing to load: the texture half of the bar is full at once
    for (int frame = 1; frame <= 25; ++frame) {
        Step(0.01f);
        // The bar is the mean of the step half and the texture half, and it shows the count from
        // before this frame's step. Frame 1 gives (0 + 1) / 2 = 0.5, frame 11 gives (10/20 + 1) /
        // 2 = 0.75, and from frame 21 on it is 1.
        EXPECT_FLOAT_EQ(screen->GetBarValue(), (std::min(frame - 1, 20) / 20.0f + 1.0f) * 0.5f)
            << "frame " << frame;
        EXPECT_EQ(screen->GetStepCount(), std::min(frame, 20));
    }
    EXPECT_FALSE(screen->HasHandedOver()) << "0.25 s only";
}

TEST_F(SceneLoadingTest, TheBarShowsOnlyWhileASlowLoadIsBelowHalf)
{
    Open(true);
    // Elapsed real time grows by a quarter second per frame, so the ninth frame is the first to
    // find 2 s already passed.
    CTestSceneLoading::s_realFrameTime = 0.25f;
    // A slow loader: 20 % after a while, nothing reported done.
    screen->LoaderWrites(0.2f);
    std::vector<float> opacities;
    for (int frame = 0; frame < 12; ++frame) {
        Step(0.25f);
        opacities.push_back(BarOpacity());
    }
    // The elapsed time before each frame's addition: 0, 0.25, ... 2.75 s.
    for (int frame = 0; frame < 12; ++frame)
        EXPECT_FLOAT_EQ(opacities[frame], frame >= 8 ? 1.0f : 0.0f) << "frame " << frame;
    // Steps do not count while the textures are pending, so the step half is still 0 after twelve
    // frames: (0 + 0.2) / 2 = 0.1.
    EXPECT_FLOAT_EQ(screen->GetBarValue(), 0.1f);
    EXPECT_FALSE(screen->HasHandedOver()) << "the images are not loaded";

    // The loader catches up: from one half on the bar hides again; then the hand-over follows.
    screen->LoaderWrites(1.0f);
    // The texture half is now full and the step half empty, so the bar value is (0 + 1) / 2 = 0.5,
    // which is no longer below half.
    Step(0.25f);
    EXPECT_FLOAT_EQ(BarOpacity(), 0.0f);
    loaderEvent.Invoke();
    for (int frame = 0; frame < 60 && !screen->HasHandedOver(); ++frame) { // the board sets up one strategy a frame
        Step(0.25f);
        EXPECT_FLOAT_EQ(BarOpacity(), 0.0f);
    }
    EXPECT_TRUE(screen->HasHandedOver());
}

TEST_F(SceneLoadingTest, AFastLoadNeverShowsTheBar)
{
    Open(true);
    CTestSceneLoading::s_realFrameTime = 0.5f; // slow frames: 2 s pass within the showing time
    // A value of (0 + 0.6) / 2 = 0.3 is below half, but no time has passed before the first frame,
    // so the bar stays hidden.
    screen->LoaderWrites(0.6f);
    Step(0.05f);
    screen->LoaderWrites(1.0f);
    loaderEvent.Invoke();
    for (int frame = 0; frame < 40 && !screen->HasHandedOver(); ++frame) {
        Step(0.05f);
        EXPECT_FLOAT_EQ(BarOpacity(), 0.0f) << "frame " << frame;
    }
    // Shows that the slow-load time really was passed, so the bar stayed hidden because of its
    // value and not for lack of time.
    EXPECT_GE(screen->GetElapsed(), CSceneLoadingScreen::kSlowLoadTime);
    EXPECT_TRUE(screen->HasHandedOver());
}

TEST_F(SceneLoadingTest, TheHandOverRunsOnceAndTheGameScreenJoinsWhenTheFadeOutEnds)
{
    Open(false);
    const THolder<ISpy::CGameScreen> game = screen->GetGameScreen();
    // Needs no frame limit in the normal case, since without a loader only the showing time and
    // the strategies hold the screen back.
    while (!screen->HasHandedOver())
        Step(0.1f);
    EXPECT_EQ(Transitions(), 1u);
    EXPECT_EQ(game->GetBoard()->GetBoardState(), ISpy::BS_Play);
    EXPECT_EQ(game->GetBoard()->GetRootControl()->GetParent(), game.Get()) << "the board's scene is on the screen";
    EXPECT_FALSE(game->IsSprintTimerShown()) << "not a sprint round";
    EXPECT_FALSE(OnStack(game));

    // More frames of this screen start nothing again.
    screen->OnUpdate(0.1f);
    // Calling the screen directly leaves the transition worker alone, so the fade does not move on
    // during these two updates.
    screen->OnUpdate(0.1f);
    EXPECT_EQ(Transitions(), 1u);

    // The fade's out half (0.5 s): then the hidden-object screen is on the stack and this screen leaves.
    const THolder<Core::UI::CScreenBase> loading = screen;
    // The frame that queued the fade may already have advanced it by 0.1 s, so it stands at 0.4 s
    // at most, still inside the 0.5 s out half.
    Step(0.3f);
    EXPECT_FALSE(OnStack(game));
    EXPECT_TRUE(OnStack(loading));
    // Another full second carries the fade past its middle, where the screens are swapped, and
    // through the fade-in.
    for (int frame = 0; frame < 10; ++frame)
        Step(0.1f);
    EXPECT_TRUE(OnStack(game));
    EXPECT_FALSE(OnStack(loading));
    EXPECT_TRUE(game->IsEnabled()) << "faded in";
    EXPECT_FLOAT_EQ(game->GetOpacity(), 1.0f);

    // A click on the scene is play, not a way out.
    const std::size_t before = GetTransitionWorker().GetActions().size();
    game->OnClick(Core::Vector2 {}, sf::Mouse::Left);
    EXPECT_EQ(GetTransitionWorker().GetActions().size(), before);
}

TEST_F(SceneLoadingTest, LeavingBeforeTheImagesAreLoadedLetsGoOfTheLoader)
{
    Open(true);
    Step(0.02f);
    screen->Remove(false);
    EXPECT_TRUE(loaderEvent.IsEmpty()) << "no handler left for a screen that is gone";
    // Leaving makes a second request with no names and a null progress pointer, which replaces the
    // address inside the departing screen.
    ASSERT_EQ(screen->queued.size(), 2u);
    EXPECT_TRUE(screen->queued.back().names.empty());
    EXPECT_EQ(screen->queued.back().progress, nullptr) << "the loader no longer writes into the screen";
}

TEST_F(SceneLoadingTest, SceneNamesThatGiveNothingToLoadStillHandOver)
{
    struct Case {
        const char* what;
        std::wstring name;
    };
    const Case cases[] = {
        { "no such scene", L"Nowhere" },
        { "outside the data folder", L"../Hall" },
        { "not writable as UTF-8", std::wstring(1, wchar_t(0xD800)) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHOItemsData::Instance().CurrentScene() = c.name;
        // A loader is offered here, yet the screen must not queue anything: with an empty list its
        // event would never come and the screen would wait for ever.
        Open(true);
        EXPECT_TRUE(screen->queued.empty()) << "an empty queue is never reported done";
        EXPECT_TRUE(screen->AreTexturesLoaded());
        for (int frame = 0; frame < 40 && !screen->HasHandedOver(); ++frame)
            Step(0.05f);
        EXPECT_TRUE(screen->HasHandedOver());
        GetTransitionWorker().ClearActions();
        Screens().CloseAllScreens();
    }
}

TEST(SceneLoadingSprint, TheRoundsLastSceneIsOpenedWhenThereIsOne)
{
    SprintRounds rounds;
    // Round 0 stays without scenes and round 1 gets two, of which the last, "Cellar", is the one
    // to open. Index 2 equals the size and is therefore just past the end.
    rounds.rounds.resize(2);
    rounds.rounds[1].scenes = { L"Attic", L"Cellar" };
    struct Case {
        const char* what;
        bool sprint;
        int activeRound;
        std::wstring expected;
    };
    const Case cases[] = {
        { "sprint, round with scenes", true, 1, L"Cellar" },
        { "sprint, empty round", true, 0, L"Hall" },
        { "sprint, no round", true, -1, L"Hall" },
        { "sprint, round past the list", true, 2, L"Hall" },
        { "no sprint", false, 1, L"Hall" },
    };
    for (const Case& c : cases) {
        rounds.activeRound = c.activeRound;
        // In the four cases without a usable round the name passed in comes back unchanged.
        EXPECT_EQ(CSceneLoadingScreen::SprintSceneName(c.sprint, rounds, L"Hall"), c.expected) << c.what;
    }
}

} // namespace
