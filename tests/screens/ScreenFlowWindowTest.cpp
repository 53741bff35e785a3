// The splash and cross-promotion screens played on small data folders (pictures need an X display to
// become textures): the splash sequence with its fades, skips and texts; the promotion items laid out
// from their data file and what clicking them does.

#include "anims/hidden_object/HoMenuButton.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/menus/LoadingLeona.h"
#include "anims/menus/LoadingProgressBar.h"
#include "anims/menus/MainMenuLogo.h"
#include "anims/menus/Place.h"
#include "core3/Event.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "screens/LoadingScreen.h"
#include "screens/MenuMusicFlag.h"
#include "screens/SplashScreen.h"
#include "screens/promotion/FunHavenScreen.h"
#include "screens/story/CreditsScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Screens here are mostly driven by hand: a test calls OnAttached, OnUpdate and the input handlers
// itself and reads the transition count, so no fade is ever played out.
class ScreenFlowWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, but TearDown is still called. An empty root is the sign
        // that nothing was set up.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X display";
        std::string pattern = (fs::temp_directory_path() / "md3-flow-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        previous = fs::current_path();
        fs::current_path(root);
        Core::SetLogStream(&log);
        // The flag is global and several tests expect a screen to raise it, so each starts with it
        // lowered.
        SetMenuMusicFlag(false);
    }
    void TearDown() override
    {
        // After a skip there is no folder to return from, and remove_all must not be given an
        // empty path.
        if (root.empty())
            return;
        GetTransitionWorker().ClearActions();
        Core::SetLogStream(nullptr);
        fs::current_path(previous);
        fs::remove_all(root);
    }

    // Creates missing parent folders and replaces an existing file, which lets a test overwrite
    // the data its fixture wrote. The file is closed when the statement ends.
    void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // Writes a real 8 x 8 image, because the screens leave out pictures that cannot be loaded.
    void Picture(const std::string& path)
    {
        fs::create_directories((root / path).parent_path());
        sf::Image image;
        image.create(8, 8, sf::Color(200, 100, 50));
        ASSERT_TRUE(image.saveToFile((root / path).string()));
    }

    // Frames of 50 ms for the given time.
    template <class TScreen> void Play(TScreen& screen, float seconds)
    {
        // The margin keeps the frame count exact: 0.25 s is five frames, and without it a rounded
        // sum just below 0.25 could add a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            screen.OnUpdate(0.05f);
    }

    // Frames of 50 ms until the condition holds, at most maxSeconds; false when it never did.
    template <class TCondition>
    bool PlayUntil(Core::UI::CScreenBase& screen, TCondition condition, float maxSeconds)
    {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame.
        for (float t = 0.0f; t < maxSeconds; t += 0.05f) {
            if (condition())
                return true;
            screen.OnUpdate(0.05f);
        }
        return condition();
    }

    std::size_t TransitionsQueued() const { return GetTransitionWorker().GetActions().size(); }

    fs::path root, previous;
    std::ostringstream log;
};

// ---- Splash screen ----

TEST_F(ScreenFlowWindow, SplashSequenceFadesSkipsWhereAllowedAndHandsOverAfterTheLastPicture)
{
    Picture("images/splashes/a.png");
    Picture("images/splashes/b.png");
    Picture("images/splashes/d.png");
    // The entries cover a skippable picture with texts, an unskippable one, one whose file is
    // absent and one with no showing time. The absent one keeps its place in the numbering, so
    // d.png has index 3.
    Write("images/splashes/splashdata.xml",
        "<Splashes>"
        "<Splash filename=\"a.png\" timeToShow=\"3\" skip=\"1\" showText=\"1\" />"
        "<Splash filename=\"b.png\" timeToShow=\"1\" skip=\"0\" showText=\"0\" />"
        "<Splash filename=\"missing.png\" timeToShow=\"5\" skip=\"0\" showText=\"0\" />"
        "<Splash filename=\"d.png\" timeToShow=\"0\" skip=\"1\" showText=\"0\" />"
        "</Splashes>");
    // The screen is not put on the screen stack, so it moves only when the test updates it.
    const Core::THolder<CSplashScreen> screen(new CSplashScreen());
    const std::size_t before = TransitionsQueued();
    screen->OnAttached();
    EXPECT_TRUE(GetMenuMusicFlag()) << "the main menu is told its music plays";

    // First picture: fading in with its texts, clicks not counted yet.
    ASSERT_TRUE(screen->GetPicture());
    EXPECT_FLOAT_EQ(screen->GetPicture()->GetOpacity(), 0.0f);
    ASSERT_TRUE(screen->GetText1());
    EXPECT_FLOAT_EQ(screen->GetText1()->GetOpacity(), 0.0f);
    // Half a second or less is left of the fade-in after this, so the click falls in the middle of
    // it.
    Play(*screen, 0.25f);
    screen->OnClick(Core::Vector2(0, 0), sf::Mouse::Left);
    EXPECT_FALSE(screen->IsShowingFully()) << "a click during the fade does nothing";
    ASSERT_TRUE(PlayUntil(
        *screen, [&] { return screen->IsShowingFully(); }, 0.5f));
    EXPECT_EQ(screen->GetCurrentIndex(), 0u);
    EXPECT_FLOAT_EQ(screen->GetPicture()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(screen->GetText1()->GetOpacity(), 1.0f);

    // A click skips it: picture and texts fade out, then the second picture fades in.
    screen->OnClick(Core::Vector2(0, 0), sf::Mouse::Left);
    EXPECT_FALSE(screen->IsShowingFully());
    // Held separately so that the opacity can still be read from the same label once the second
    // picture has taken over.
    const Core::THolder<Core::CLabel> text1 = screen->GetText1();
    ASSERT_TRUE(PlayUntil(
        *screen, [&] { return screen->GetCurrentIndex() == 1u; }, 0.7f));
    EXPECT_FLOAT_EQ(text1->GetOpacity(), 0.0f) << "the texts do not come back with a picture without them";

    // Second picture: not skippable, ends after its second.
    ASSERT_TRUE(PlayUntil(
        *screen, [&] { return screen->IsShowingFully(); }, 0.7f));
    screen->OnClick(Core::Vector2(0, 0), sf::Mouse::Left);
    EXPECT_TRUE(screen->IsShowingFully()) << "skip=\"0\": the click is ignored";
    // 0.9 s is just inside the picture's one second and the 0.2 s that follow go past it, which
    // pins the end to within a few frames.
    Play(*screen, 0.9f);
    EXPECT_TRUE(screen->IsShowingFully());
    EXPECT_EQ(screen->GetCurrentIndex(), 1u);
    Play(*screen, 0.2f);
    EXPECT_FALSE(screen->IsShowingFully());

    // The missing picture is passed over; the last one (time 0) ends in the first update after its fade.
    ASSERT_TRUE(PlayUntil(
        *screen, [&] { return screen->GetCurrentIndex() == 3u; }, 0.7f));
    // Moving from one picture to the next, or past a missing one, must not queue a transition;
    // only the end of the list does.
    EXPECT_EQ(TransitionsQueued(), before);
    EXPECT_TRUE(PlayUntil(
        *screen, [&] { return screen->IsLeaving(); }, 0.7f));
    EXPECT_EQ(TransitionsQueued(), before + 1) << "one fade over to the loading screen";
    screen->Remove(false);
}

TEST_F(ScreenFlowWindow, SplashWithoutAReadableListGoesStraightToTheLoadingScreen)
{
    // In turn: no file at all, an entry without a showing time and with a word for its skip value,
    // an empty list, and a list whose only picture does not exist.
    const char* const lists[] = { nullptr, "<Splashes><Splash filename=\"a.png\" skip=\"true\" /></Splashes>",
        "<Splashes></Splashes>", "<Splashes><Splash filename=\"gone.png\" timeToShow=\"1\" /></Splashes>" };
    for (const char* list : lists) {
        // Removes the list of the previous round; otherwise the first kind of case, where no file
        // is written, would depend on what ran before it.
        fs::remove_all(root / "images");
        if (list)
            Write("images/splashes/splashdata.xml", list);
        const std::size_t before = TransitionsQueued();
        const Core::THolder<CSplashScreen> screen(new CSplashScreen());
        screen->OnAttached();
        // No update has been run: the decision to leave is taken within OnAttached.
        EXPECT_TRUE(screen->IsLeaving()) << (list ? list : "no file");
        EXPECT_FALSE(screen->GetPicture());
        EXPECT_EQ(TransitionsQueued(), before + 1);
        // Drops the queued fade before its screen is removed, so the next round counts from a
        // clean worker.
        GetTransitionWorker().ClearActions();
        screen->Remove(false);
    }
}

// ---- Loading screen ----

TEST_F(ScreenFlowWindow, LoadingScreenOnAFirstStartShowsTheFirstTipLeonaAndTheFirstLogo)
{
    const Core::THolder<CLoadingScreen> screen(new CLoadingScreen());
    // Set before attaching, since the screen builds its contents in OnAttached.
    screen->SetProgram(Application::Program::Game);
    screen->OnAttached();
    EXPECT_EQ(screen->GetTipText()->GetText(), L"LOADING.FIRST") << "no text table: the id shows";
    EXPECT_TRUE(screen->GetFirstLogo()->IsVisible());
    EXPECT_FALSE(screen->GetMainLogo()->IsVisible());
    ASSERT_FALSE(screen->GetCharacter()->GetChildren().empty());
    // The picture is looked for as the last child, so this also fixes that it is added after
    // whatever the place already holds.
    EXPECT_TRUE(dynamic_cast<Anims::CLoadingLeona*>(screen->GetCharacter()->GetChildren().back().Get()))
        << "the character picture joins the place";
    screen->OnUpdate(1.0f);
    EXPECT_NEAR(screen->GetProgress()->GetValue(), screen->GetShownProgress(), 1e-6f);
    // One update of a whole second may move the shown progress by a sixth at most, however far the
    // loading itself has come.
    EXPECT_LE(screen->GetShownProgress(), 1.0f / 6.0f + 1e-6f);
    // The click has no expectation of its own; it only has to run through while the loading goes
    // on.
    screen->OnClick(Core::Vector2(0, 0), sf::Mouse::Left);
    screen->Remove(false);
}

// ---- Credits screen ----

TEST_F(ScreenFlowWindow, CreditsEndOnAClickAndGoBackToTheMainMenu)
{
    const Core::THolder<CCreditsScreen> screen = CCreditsScreen::New();
    const std::size_t before = TransitionsQueued();
    screen->OnAttached();
    // No loader is in play here, so the first wallpaper is already present when OnAttached
    // returns.
    EXPECT_EQ(screen->GetWallpaperCount(), 1u) << "one wallpaper at a time";
    Play(*screen, 0.5f);
    EXPECT_FALSE(screen->IsFinishRequested());
    // The press itself ends the credits; no release or completed click is needed.
    screen->OnMouseDown(Core::Vector2(100, 100), sf::Mouse::Left);
    EXPECT_TRUE(screen->IsFinishRequested());
    EXPECT_TRUE(GetMenuMusicFlag());
    // The press only records the wish to finish. Queuing the fade in the update keeps it to one
    // place, whether the credits were ended by hand or ran out.
    EXPECT_EQ(TransitionsQueued(), before) << "the hand-over waits for the next update";
    screen->OnUpdate(0.05f);
    EXPECT_EQ(TransitionsQueued(), before + 1);
    screen->OnUpdate(0.05f);
    EXPECT_EQ(TransitionsQueued(), before + 1) << "once";
    screen->Remove(false);
}

TEST_F(ScreenFlowWindow, CreditsRollTwentyOneSecondsOverShuffledWallpapers)
{
    const Core::THolder<CCreditsScreen> screen = CCreditsScreen::New();
    // A second instance, never attached, serves only to compare the picture lists of two separate
    // shuffles.
    const Core::THolder<CCreditsScreen> other = CCreditsScreen::New();
    std::vector<std::string> sorted = screen->GetWallpaperPaths();
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> otherSorted = other->GetWallpaperPaths();
    std::sort(otherSorted.begin(), otherSorted.end());
    ASSERT_EQ(sorted.size(), 26u);
    // Sorting removes the shuffle, so equal lists mean the same set of pictures. The unsorted
    // lists are compared next to show that the order differs.
    EXPECT_EQ(sorted, otherSorted) << "the same pictures";
    EXPECT_NE(screen->GetWallpaperPaths(), other->GetWallpaperPaths()) << "in a new order";
    // In a sorted list duplicates stand side by side, so finding no equal neighbours means that
    // every path is unique.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "each once";

    screen->OnAttached();
    Play(*screen, 20.8f);
    EXPECT_FALSE(screen->IsFinishRequested());
    // At six seconds each, pictures are due at about 0, 6, 12 and 18 s. Asking for three leaves
    // room for the fades.
    EXPECT_GE(screen->GetWallpaperCount(), 3u) << "a new picture every six seconds";
    // Brings the total to 21.2 s, just past the 21 s roll, including the update that makes the
    // hand-over.
    Play(*screen, 0.4f);
    EXPECT_TRUE(screen->IsFinishRequested());
    EXPECT_TRUE(screen->HasHandedOver());
    screen->Remove(false);
    other->Remove(false);
}

// Credits whose pictures come from a loader that the test completes.
class LoaderCredits : public CCreditsScreen {
public:
    // Returning an event that is not null makes the screen wait for it. The same event serves
    // every request, so each Invoke() stands for the loader finishing whatever was asked last.
    Core::CEvent0* QueueWallpaper(std::list<std::string>& names) override
    {
        queued.insert(queued.end(), names.begin(), names.end());
        return &loaded;
    }
    Core::CEvent0 loaded;
    std::vector<std::string> queued;
};

TEST_F(ScreenFlowWindow, CreditsShowEachWallpaperWhenTheLoaderHasItAndQueueTheNextAfterwards)
{
    // Built directly and followed by Init(), because New() would create a plain CCreditsScreen
    // without the replaced loader.
    const Core::THolder<LoaderCredits> screen(new LoaderCredits());
    screen->Init();
    screen->OnAttached();
    // Only the first picture is requested up front; the rest follow one at a time.
    ASSERT_EQ(screen->queued.size(), 1u);
    EXPECT_EQ(screen->queued[0], screen->GetWallpaperPaths()[0]);
    Play(*screen, 2.0f);
    EXPECT_EQ(screen->GetWallpaperCount(), 0u) << "nothing is shown before the loader is done";

    screen->loaded.Invoke();
    EXPECT_EQ(screen->GetWallpaperCount(), 1u);
    // A handler left on the event would add a second wallpaper here.
    screen->loaded.Invoke();
    EXPECT_EQ(screen->GetWallpaperCount(), 1u) << "the screen stopped listening once its picture came";
    // The wait runs from the moment the picture came, not from the start: the request is due about
    // 6 s later, so 5.9 s is too early and 6.1 s is enough.
    Play(*screen, 5.9f);
    EXPECT_EQ(screen->queued.size(), 1u) << "the next picture waits for the fade-in and five seconds";
    Play(*screen, 0.2f);
    ASSERT_EQ(screen->queued.size(), 2u);
    EXPECT_EQ(screen->queued[1], screen->GetWallpaperPaths()[1]);

    // The second picture is still outstanding at this point, so the screen is listening again when
    // it is removed.
    screen->Remove(false);
    screen->loaded.Invoke();
    EXPECT_EQ(screen->GetWallpaperCount(), 0u) << "a removed screen no longer waits for the loader";
}

// ---- Cross-promotion screen ----

class PromotionWindow : public ScreenFlowWindow {
protected:
    void SetUp() override
    {
        ScreenFlowWindow::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // before anything is written relative to root.
        if (IsSkipped())
            return;
        // A stand-in for the desktop's opener that records its arguments, one per line.
        record = root / "opened.txt";
        // The script collects its arguments in a ".part" file and then renames it. The final name
        // therefore appears only with complete contents, and Opened() can simply wait for it to
        // exist.
        Write("bin/xdg-open",
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" + record.string()
                + ".part'\nmv '" + record.string() + ".part' '" + record.string() + "'\n");
        fs::permissions(root / "bin/xdg-open", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        // The folder is put in front of the old PATH, so this opener is found first while the
        // script can still find mv.
        setenv("PATH", ((root / "bin").string() + ":" + savedPath).c_str(), 1);

        for (const char* picture : { "game.png", "close.png", "other.png" })
            Picture(std::string("images/funhaven/") + picture);
        // Five items for five outcomes: text only, a web address, a missing picture, "Close" with
        // a capital, and a program path. The address holds a command substitution that would
        // create a file named x if a shell ever expanded it.
        Write("images/funhaven/screenData.xml",
            "<FunHaven><MainMenu enable=\"1\" /><Items>"
            "<Item posX=\"840\" posY=\"200\" width=\"600\" height=\"100\" image=\"game.png\" text=\"Hello\" "
            "/>"
            "<Item posX=\"840\" posY=\"525\" width=\"8\" height=\"8\" image=\"game.png\" "
            "onclick=\"https://example.com/a?b=1&amp;c=$(touch${IFS}x)\" />"
            "<Item posX=\"100\" posY=\"100\" width=\"8\" height=\"8\" image=\"missing.png\" "
            "onclick=\"close\" />"
            "<Item posX=\"1500\" posY=\"900\" width=\"8\" height=\"8\" image=\"close.png\" onclick=\"Close\" "
            "/>"
            "<Item posX=\"300\" posY=\"300\" width=\"8\" height=\"8\" image=\"other.png\" "
            "onclick=\"/usr/bin/xterm\" />"
            "</Items></FunHaven>");
        InitImageCatalogue(); // the close button's hit box is a catalogue picture
        // From here on the pointer position comes from the test's own window, which Frame() moves.
        Input().SetWindow(&window);
        Input().HandleEvent(UiTest::Plain(sf::Event::MouseEntered));
        Input().BeginFrame();
    }
    void TearDown() override
    {
        // Screens are closed while the input manager still has its window and the data folder is
        // still there.
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        // The window is a member of this fixture, so the singleton must not keep pointing at it
        // after the test.
        Input().SetWindow(nullptr);
        // After a skip PATH was never changed and savedPath is empty, so restoring it would wipe
        // the real value for the rest of the run.
        if (!root.empty())
            setenv("PATH", savedPath.c_str(), 1);
        ScreenFlowWindow::TearDown();
    }

    // What the fake opener recorded, waiting for it up to a minute: the opener is a shell started
    // apart from the game, which on a busy machine can take seconds to come.
    std::string Opened()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // If the time runs out the file cannot be opened and the result is an empty string, so the
        // caller's comparison fails instead of hanging.
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Fires the button's click event directly, without pointer, hit box or press animation, so it
    // works on a screen that is not on the stack.
    void Click(const Core::THolder<CFunhavenGameBtn>& button)
    {
        button->GetClickEvent().Invoke(
            Core::THolder<Core::UI::CControlBase>(button.Get()), Core::Vector2(0, 0), sf::Mouse::Left);
    }

    // The screen as the main menu opens it: on the screen stack, attached.
    Core::THolder<CFunHavenScreen> Open()
    {
        return Core::UI::CScreenBase::Create(Core::MakeFactory<CFunHavenScreen>()).Cast<CFunHavenScreen>();
    }

    // One frame of the game loop with the pointer at a world position and the given window events.
    void Frame(const Core::Vector2& world, std::initializer_list<sf::Event> events = {})
    {
        // Turns world units into window pixels. The cast drops the fraction, so the pointer can
        // land up to one pixel away from the point asked for.
        window.pointer = sf::Vector2i(int(world.x / UiTest::CFakeWindow::kWorldPerPixel),
            int(world.y / UiTest::CFakeWindow::kWorldPerPixel));
        // The events are handed in after BeginFrame and before Update, so the screens see them as
        // input of this very frame.
        Input().BeginFrame();
        for (const sf::Event& e : events)
            Input().HandleEvent(e);
        Core::UI::CScreenManager::Instance().Update(0.02f);
    }

    // The player points at the close button's hit box and clicks.
    void ClickCloseButton(CFunHavenScreen& screen)
    {
        // The hit box is a component of its own, so its centre is asked for instead of assuming
        // that it matches the button's position.
        const Core::THolder<Core::CComponent> hitBox = screen.GetCloseButton()->GetSelf();
        ASSERT_TRUE(hitBox) << "the close button has no hit box";
        const Core::Vector2 centre = hitBox->LocalToGlobal(Core::Vector2(0, 0));
        // One frame with the pointer resting there comes first, so the button is hovered before
        // the press arrives.
        Frame(centre);
        Frame(centre, { UiTest::Press(), UiTest::Release() });
        Settle(centre);
    }

    // Frames enough for a button's click, which comes a moment after the release.
    void Settle(const Core::Vector2& world)
    {
        // 25 frames of 0.02 s make half a second.
        for (int i = 0; i < 25; ++i)
            Frame(world);
    }

    static Core::CInputManager& Input() { return Core::CInputManager::Instance(); }

    UiTest::CFakeWindow window;

    fs::path record;
    std::string savedPath;
};

TEST_F(PromotionWindow, ItemsAreLaidOutInFileOrderAndPicturesThatDoNotLoadAreLeftOut)
{
    const Core::THolder<CFunHavenScreen> screen = CFunHavenScreen::New();
    screen->OnAttached();
    ASSERT_EQ(screen->GetItems().size(), 5u);
    const auto& buttons = screen->GetItemButtons();
    ASSERT_EQ(buttons.size(), 3u) << "the text item has no button, the missing picture none either";
    EXPECT_EQ(buttons[0]->GetTagValue(), "https://example.com/a?b=1&c=$(touch${IFS}x)");
    // Items without a button still use up a depth: counting from 5, the address item at index 1
    // gets 6, the missing picture would have had 7, and "Close" at index 3 gets 8.
    EXPECT_EQ(buttons[0]->GetDepth() - screen->GetDepth(), 6) << "depths count every item from 5";
    EXPECT_EQ(buttons[1]->GetTagValue(), "Close");
    EXPECT_EQ(buttons[1]->GetDepth() - screen->GetDepth(), 8);
    EXPECT_NEAR(buttons[0]->GetPosition().x, 0.0f, 1e-4f) << "(840, 525) is the screen's centre";
    EXPECT_NEAR(buttons[0]->GetPosition().y, 0.0f, 1e-4f);
    screen->Remove(false);
}

TEST_F(PromotionWindow, AWebAddressIsHandedToTheOpenerAsOneArgumentAndNothingElseIsRun)
{
    const Core::THolder<CFunHavenScreen> screen = CFunHavenScreen::New();
    screen->OnAttached();
    const auto& buttons = screen->GetItemButtons();
    ASSERT_EQ(buttons.size(), 3u);

    // Not a web address: refused, logged, nothing started.
    Click(buttons[2]);
    // A program started by mistake would run apart from the test, so it is given a moment to leave
    // its record before the absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(record)) << "nothing may be started for \"/usr/bin/xterm\"";
    EXPECT_NE(log.str().find("\"/usr/bin/xterm\" is not a web address"), std::string::npos) << log.str();

    Click(buttons[0]);
    // The recorder writes one line per argument, so a single line equal to the address shows that
    // it arrived whole and unaltered.
    EXPECT_EQ(Opened(), "https://example.com/a?b=1&c=$(touch${IFS}x)\n") << log.str();
    EXPECT_FALSE(fs::exists(root / "x")) << "no shell saw the address";
    EXPECT_FALSE(screen->IsReturning()) << "the screen stays up";
    screen->Remove(false);
}

TEST_F(PromotionWindow, CloseInAnyLetterCaseGoesBackToTheMainMenuOnce)
{
    const Core::THolder<CFunHavenScreen> screen = CFunHavenScreen::New();
    screen->OnAttached();
    ASSERT_EQ(screen->GetItemButtons().size(), 3u);
    const std::size_t before = TransitionsQueued();
    // The data file says "Close" while the missing item says "close"; the capital must not matter.
    Click(screen->GetItemButtons()[1]);
    EXPECT_TRUE(GetMenuMusicFlag()) << "the main menu keeps its music";
    EXPECT_TRUE(screen->IsReturning());
    EXPECT_EQ(TransitionsQueued(), before + 1) << "a fade over to a new main menu";
    EXPECT_FALSE(fs::exists(record));

    // Pointer input reaches a screen through the stack, so it is added now to let the real close
    // button be tried while the return is already under way.
    Core::UI::CScreenManager::Instance().AddScreen(screen);
    ClickCloseButton(*screen);
    EXPECT_EQ(TransitionsQueued(), before + 1) << "no second transition";
}

TEST_F(PromotionWindow, TheCloseButtonGoesBackToTheMainMenu)
{
    const Core::THolder<CFunHavenScreen> screen = Open();
    // ASSERT here ends the test before the holder is dereferenced below.
    ASSERT_TRUE(screen);
    const std::size_t before = TransitionsQueued();
    ClickCloseButton(*screen);
    EXPECT_TRUE(GetMenuMusicFlag());
    EXPECT_EQ(TransitionsQueued(), before + 1);
}

TEST_F(PromotionWindow, TheCloseButtonAnswersThePointerOverItsHitBoxOnly)
{
    const Core::THolder<CFunHavenScreen> screen = Open();
    ASSERT_TRUE(screen);
    const Core::THolder<Anims::CHoMenuButton> close = screen->GetCloseButton();
    // The frame reaches 16 units below the 108 x 52 hit box (centred 6 units above the button's centre).
    const Core::Vector2 onFrame = close->LocalToGlobal(Core::Vector2(0, 36));
    const std::size_t before = TransitionsQueued();
    Frame(onFrame);
    Frame(onFrame, { UiTest::Press(), UiTest::Release() });
    Settle(onFrame);
    EXPECT_FALSE(close->IsHovered());
    EXPECT_EQ(TransitionsQueued(), before) << "a click on the frame outside the hit box does nothing";

    // Half the width is 54, so x = 50 is just inside the right edge, and y = -6 is the vertical
    // middle of the hit box.
    const Core::Vector2 onHitBox = close->LocalToGlobal(Core::Vector2(50, -6));
    Frame(onHitBox);
    // Checked before the click, since clicking starts the way back to the main menu.
    EXPECT_TRUE(close->IsHovered());
    Frame(onHitBox, { UiTest::Press(), UiTest::Release() });
    Settle(onHitBox);
    EXPECT_EQ(TransitionsQueued(), before + 1);
}

TEST_F(PromotionWindow, AnUnreadableDataFileSendsThePlayerBack)
{
    // Replaces the fixture's file with one that has no item list and no enable value.
    Write("images/funhaven/screenData.xml", "<FunHaven><MainMenu /></FunHaven>");
    const Core::THolder<CFunHavenScreen> screen = CFunHavenScreen::New();
    const std::size_t before = TransitionsQueued();
    screen->OnAttached();
    EXPECT_TRUE(screen->GetItems().empty());
    EXPECT_TRUE(GetMenuMusicFlag());
    // The return is queued while attaching, without a single update, so the player is not left on
    // an empty screen.
    EXPECT_EQ(TransitionsQueued(), before + 1);
    screen->Remove(false);
}

} // namespace
