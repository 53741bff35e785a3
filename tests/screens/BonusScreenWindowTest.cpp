// The bonus screen on the sample data folder in the device's window (needs an X display), driven by
// clicks: its tabs and pages (kept as screenshots), the figures of the statistics and bonus-goals pages,
// a soundtrack played, the soundtracks saved into a temporary XDG music folder, a wallpaper applied
// through a fake desktop tool on $PATH, the screensaver registered, and the trophy those actions win.

#include "anims/extras/bonus/BonusMusicRecord.h"
#include "anims/extras/bonus/MusicFrame.h"
#include "anims/extras/bonus/ScreenSaverSet.h"
#include "anims/extras/bonus/WallpaperSet.h"
#include "anims/extras/bonus/WallpapersFrame.h"
#include "anims/extras/tutorial/NextPageButton.h"
#include "anims/extras/tutorial/PrevPageButton.h"
#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/menus/CloseHelpButton.h"
#include "anims/menus/MoreInfoButton.h"
#include "anims/menus/Place.h"
#include "anims/menus/checkBox.h"
#include "anims/story/AchievementEventPopUp.h"
#include "anims/story/AchievementEventPopUpAnim.h"
#include "anims/story/AchievementPopUpAnim.h"
#include "anims/story/BonusGoalFrame.h"
#include "anims/story/BonusPlayStopButton.h"
#include "anims/story/BonusSetScreensaver.h"
#include "anims/story/BonusTopBonusGoals.h"
#include "anims/story/BonusTopMusic.h"
#include "anims/story/BonusTopScreensaver.h"
#include "anims/story/BonusTopStats.h"
#include "anims/story/BonusTopWallpapers.h"
#include "anims/story/BonusWallpaperUp.h"
#include "anims/story/StatsFrame.h"
#include "anims/story/TrophyPopUpAnim.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "bonus/BonusScreen.h"
#include "bonus/MusicPopup.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Animator.h"
#include "core3/DataStream.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "screens/MainMenuScreen.h"
#include "story/TutorShow.h"
#include "story/TutorialScreen.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <sys/stat.h>
// Last: Xlib's macros (None, True, Bool) would reach into the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using Core::THolder;
using namespace DeviceShot;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

class BonusScreenWindow : public Fixture {
protected:
    static void SetUpTestSuite()
    {
        Core::LoadFromFile(g_gameDatabase, (kGameFolder / "gamedata.bin").wstring());
        OpenOnSampleData("Bonus screen");
    }

    static void TearDownTestSuite()
    {
        CloseSampleData();
        g_gameDatabase = GameDatabase();
    }

    void SetUp() override
    {
        Fixture::SetUp();
        CStatTrophyManager::Instance().Reset();
        savedCollection = CProfileManager::Instance().GetCollection();
        saved = Profile();
        Profile().name = L"Ann";
        Profile().statisticCounters.assign(53, 0);
        Profile().achievementEventCounters.assign(53, 0);
        char pattern[] = "/tmp/md3-bonus-XXXXXX";
        ASSERT_TRUE(::mkdtemp(pattern));
        temp = pattern;
        std::filesystem::create_directories(temp / "home" / "Bilder");
        std::filesystem::create_directories(temp / "config");
        std::filesystem::create_directories(temp / "bin");
        testsupport::PointDesktopAt(env, temp / "home", temp / "config", temp / "bin");
        std::ofstream(temp / "config" / "user-dirs.dirs")
            << "XDG_MUSIC_DIR=\"$HOME/Tunes\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
        // The pointer comes from a stand-in window: the device's window may reach past the screen's edge,
        // where a real pointer cannot go.
        Core::CInputManager::Instance().SetWindow(&pointerWindow);
        Core::CGameSound::Instance().SetFolder("audio"); // as the application sets it at start
        parent = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Fixture::TearDown();
        Core::CInputManager::Instance().SetWindow(nullptr);
        CStatTrophyManager::Instance().Reset();
        Core::CGameSound::Instance().ReleaseAll();
        Profile() = saved;
        CProfileManager::Instance().GetCollection() = savedCollection;
        CProfileManager::Instance().SetSaveFolder(L"");
        if (!previousFolder.empty())
            std::filesystem::current_path(previousFolder);
        std::error_code ignored;
        std::filesystem::remove_all(temp, ignored);
    }

    // Frames of the game: the trophy pop-ups' sequence, the screens, the transitions.
    static Frame Play(float seconds)
    {
        Frame f;
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            f = Step(0.05f);
            CStatTrophyManager::Instance().Update(0.05f);
            GetTransitionWorker().UpdateActions(0.05f);
            Core::CGameSound::Instance().UpdateActions(0.05f);
        }
        return f;
    }

    static void Send(sf::Event::EventType type)
    {
        SendLeftButton(type);
    }

    // The player points at a place of the screen (relative to its centre).
    void PointAt(float x, float y)
    {
        pointerWindow.pointer = sf::Vector2i(int((840.0f + x) / UiTest::CFakeWindow::kWorldPerPixel),
            int((525.0f + y) / UiTest::CFakeWindow::kWorldPerPixel));
        Play(0.1f);
    }

    // The player turns the mouse wheel one notch where the pointer is (a negative notch towards them:
    // down). The X server reports it over the device's window as the wheel's button (4 up, 5 down)
    // pressed and let go; the window's events go to the input manager as the game loop hands them over,
    // until the wheel's came.
    void TurnWheel(float notch)
    {
        const bool down = notch < 0.0f;
        ::Display* display = testsupport::OpenTestDisplay();
        ASSERT_TRUE(display) << "no X display";
        const auto window = static_cast<::Window>(Window()->getSystemHandle());
        // The display is shared with tests that open windows of their own, and a window opened later lies
        // over this one: the wheel goes to whatever window the pointer is over. So the window is raised,
        // the hand takes the pointer over it, gliding from where it is in steps of 12 pixels at 1,500 a
        // second, and turns the wheel only once the pointer is over this window; else it tries again.
        bool turned = false;
        for (int attempt = 0; attempt < 5 && !turned; ++attempt) {
            XRaiseWindow(display, window);
            XSync(display, False);
            ::Window root = 0, child = 0;
            int fromX = 0, fromY = 0, inX = 0, inY = 0, toX = 0, toY = 0;
            unsigned buttons = 0;
            XQueryPointer(display, DefaultRootWindow(display), &root, &child, &fromX, &fromY, &inX, &inY, &buttons);
            XTranslateCoordinates(display, window, DefaultRootWindow(display), 20, 20, &toX, &toY, &child);
            const int steps = std::max(1, int(std::ceil(std::hypot(toX - fromX, toY - fromY) / 12.0)));
            for (int step = 1; step <= steps; ++step) {
                XTestFakeMotionEvent(display, -1, fromX + (toX - fromX) * step / steps,
                    fromY + (toY - fromY) * step / steps, CurrentTime);
                XFlush(display);
                std::this_thread::sleep_for(std::chrono::milliseconds(8));
            }
            XSync(display, False);
            XQueryPointer(display, DefaultRootWindow(display), &root, &child, &fromX, &fromY, &inX, &inY, &buttons);
            if (child != window)
                continue;
            XTestFakeButtonEvent(display, down ? 5 : 4, True, CurrentTime);
            XTestFakeButtonEvent(display, down ? 5 : 4, False, CurrentTime);
            XFlush(display);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!turned && std::chrono::steady_clock::now() < deadline) {
                Core::CInputManager::Instance().BeginFrame();
                sf::Event event;
                while (Window()->pollEvent(event))
                    if (event.type == sf::Event::MouseWheelScrolled) {
                        Core::CInputManager::Instance().HandleEvent(event);
                        turned = true;
                    }
                Core::UI::CScreenManager::Instance().Update(0.02f);
                if (!turned)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        XCloseDisplay(display);
        ASSERT_TRUE(turned) << "the window never heard of the wheel";
        Play(0.1f);
    }

    // The player moves the pointer to a place of the screen (relative to its centre) as a hand does, a
    // few pixels a frame, and clicks there.
    void GlideAndClick(float x, float y)
    {
        const sf::Vector2i from = pointerWindow.pointer;
        const sf::Vector2i to(int((840.0f + x) / UiTest::CFakeWindow::kWorldPerPixel),
            int((525.0f + y) / UiTest::CFakeWindow::kWorldPerPixel));
        const int steps = std::max(1, int(std::ceil(std::hypot(float(to.x - from.x), float(to.y - from.y)) / 6.0f)));
        for (int i = 1; i <= steps; ++i) {
            pointerWindow.pointer = from + (to - from) * i / steps;
            Play(0.02f);
        }
        Play(0.1f);
        Send(sf::Event::MouseButtonPressed);
        Send(sf::Event::MouseButtonReleased);
        Play(0.1f);
    }

    // The player points at a place of the screen (relative to its centre) and clicks.
    void ClickAt(float x, float y)
    {
        PointAt(x, y);
        Send(sf::Event::MouseButtonPressed);
        Send(sf::Event::MouseButtonReleased);
        Play(0.1f);
    }

    THolder<CBonusScreen> Open(bool wallpapers)
    {
        const THolder<CBonusScreen> bonus = CBonusScreen::Show(parent);
        if (wallpapers)
            bonus->OpenOnWallpapers();
        else
            bonus->OpenOnBonusGoals();
        Play(0.2f);
        return bonus;
    }

    template <class T> static std::size_t ScreensOf()
    {
        std::size_t n = 0;
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (screen.Cast<T>())
                ++n;
        return n;
    }
    // The notices of one kind (trophy, achievement, achievement goal) now shown, each on its screen.
    template <class T> static std::vector<THolder<T>> PopupsOf()
    {
        std::vector<THolder<T>> found;
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            for (const auto& child : screen->GetChildren())
                if (const auto popup = child.template Cast<T>())
                    found.push_back(popup);
        return found;
    }
    static std::vector<THolder<Anims::CTrophyPopUpAnim>> TrophyPopupList()
    {
        return PopupsOf<Anims::CTrophyPopUpAnim>();
    }
    static std::size_t TrophyPopups() { return TrophyPopupList().size(); }

    // A program in bin named name that writes its arguments, one a line, to name.args and exits so.
    std::filesystem::path FakeTool(const std::string& name, int exitCode)
    {
        const std::filesystem::path record = temp / (name + ".args");
        const std::filesystem::path program = temp / "bin" / name;
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record.string() << "'\nexit "
                               << exitCode << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return record;
    }

    // The sample data folder seen through a folder of the test's own, made the current folder: its
    // folders linked, but "audio" a folder of links, so that the test can put things into "audio/".
    void WorkInMirroredSampleFolder()
    {
        const std::filesystem::path game = temp / "game";
        std::filesystem::create_directories(game / "audio");
        for (const auto& entry : std::filesystem::directory_iterator(kGameFolder))
            if (entry.path().filename() != "audio")
                std::filesystem::create_symlink(entry.path(), game / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(kGameFolder / "audio"))
            std::filesystem::create_symlink(entry.path(), game / "audio" / entry.path().filename());
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(game);
    }

    UiTest::CFakeWindow pointerWindow;
    ProfileCollection savedCollection;
    PlayerProfile saved;
    std::filesystem::path previousFolder;
    std::filesystem::path temp;
    testsupport::ScopedEnvironment env;
    THolder<Core::UI::CScreenBase> parent;
};

// Tab centres relative to the screen's centre: wallpapers, screensaver, music, statistics, bonus goals.
constexpr float kTabY = -428.0f;
constexpr float kWallpapersTab = -440.0f, kScreensaverTab = -220.0f, kMusicTab = 0.0f, kStatsTab = 220.0f,
                kGoalsTab = 440.0f;

// The play time as the statistics page writes it, h:mm:ss, for any float a save can hold: a damaged
// one (beyond every integer, or not a number) shows a time, never undefined behaviour.
TEST(BonusScreenPlayTime, EveryFloatShowsAsHoursMinutesAndSeconds)
{
    const struct {
        float seconds;
        const wchar_t* shown;
    } cases[] = {
        { 0.0f, L"0:00:00" },
        { 59.99f, L"0:00:59" },
        { 3725.9f, L"1:02:05" },
        { 36000.0f, L"10:00:00" },
        { 16777216.0f, L"4660:20:16" }, // 2^24, where floats stop holding fractions
        { -5.0f, L"0:00:00" },
        { std::numeric_limits<float>::quiet_NaN(), L"0:00:00" },
        { -std::numeric_limits<float>::infinity(), L"0:00:00" },
        // 2^53 seconds and more: the clock stops there.
        { 9007199254740992.0f, L"2501999792983:36:32" },
        { std::numeric_limits<float>::max(), L"2501999792983:36:32" },
        { std::numeric_limits<float>::infinity(), L"0:00:00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBonusScreen::FormatPlayTime(c.seconds), c.shown) << c.seconds;
}

TEST_F(BonusScreenWindow, TheTabsShowTheirPagesAndTheStatisticsAndGoalsShowThePlayersFigures)
{
    Profile().statistics.values[16] = 7; // scenes played
    Profile().statistics.values[42] = 2; // trophies won
    Profile().statistics.values[43] = 4; // castle upgrades
    Profile().statistics.playTime = 3725.9f;
    Profile().statistics.value10 = 59.99f;
    Profile().achievementEventCounters[13] = 9; // Adventurer: 5 scenes won (done), 20 coins (open)
    Profile().achievementEventCounters[15] = 14;

    const THolder<CBonusScreen> bonus = Open(true);
    EXPECT_EQ(bonus->GetCurrentPage(), THolder<Core::UI::CControlBase>(bonus->GetWallpapersFrame()));
    EXPECT_EQ(bonus->GetBonusTopWallpapers()->GetPosition().y, CBonusScreen::kSelectedTabY);
    EXPECT_TRUE(bonus->GetBonusTopWallpapers()->GetBlueBack()->IsVisible());
    const Frame wallpapers = Play(0.3f);
    SavePng(wallpapers, MD3_SCREENSHOT_DIR, "bonus-wallpapers.png");
    ExpectDrawn(wallpapers, 0.5);

    // The statistics tab: the tabs trade places, the page shows the profile's figures.
    ClickAt(kStatsTab, kTabY);
    ClickAt(kMusicTab, kTabY); // within the switch's 0.15 s: ignored
    EXPECT_EQ(bonus->GetCurrentTab(), THolder<Core::UI::CControlBase>(bonus->GetBonusTopStats()));
    const Frame stats = Play(0.3f);
    SavePng(stats, MD3_SCREENSHOT_DIR, "bonus-statistics.png");
    EXPECT_EQ(bonus->GetBonusTopStats()->GetPosition().y, CBonusScreen::kSelectedTabY);
    EXPECT_EQ(bonus->GetBonusTopWallpapers()->GetPosition().y, CBonusScreen::kUnselectedTabY);
    EXPECT_FALSE(bonus->GetBonusTopWallpapers()->GetBlueBack()->IsVisible());
    EXPECT_EQ(bonus->GetStatsFrame()->GetOpacity(), 1.0f);
    EXPECT_EQ(bonus->GetWallpapersFrame()->GetOpacity(), 0.0f);
    const THolder<Anims::CStatsFrame> page = bonus->GetStatsFrame();
    EXPECT_EQ(page->GetLabel1()->GetText(), L"Hidden-object scenes played: 7");
    EXPECT_EQ(page->GetLabel4()->GetText(), L"Trophies won: 2/9");
    EXPECT_EQ(page->GetLabel10()->GetText(), L"Castle upgrades: 4/15");
    EXPECT_EQ(page->GetLabel14()->GetText(), L"Time played: 1:02:05");
    EXPECT_EQ(page->GetLabel15()->GetText(), L"Fastest scene: 0:00:59");
    Profile().statistics.playTime = 36000.0f;
    Play(0.1f);
    EXPECT_EQ(page->GetLabel14()->GetText(), L"Time played: 10:00:00") << "the play time runs on";
    EXPECT_GT(ChangedPixels(wallpapers, stats, Area::Design(300, 200, 1400, 900)), 10000);

    // Bonus goals: the totals and a goal line, counted up to its threshold.
    ClickAt(kGoalsTab, kTabY);
    const Frame goals = Play(0.3f);
    SavePng(goals, MD3_SCREENSHOT_DIR, "bonus-goals.png");
    const THolder<Anims::CBonusGoalFrame> frame = bonus->GetBonusGoalFrame();
    EXPECT_EQ(frame->GetLblTrophiesTotal()->GetText(), L"0/9");
    EXPECT_EQ(frame->GetLblAchivementsTotal()->GetText(), L"0/5");
    EXPECT_EQ(bonus->GetAchievementLayout().items.size(), 5u + 12u) << "five headers and their goals";

    // New progress shows when the tab is chosen again; the wheel over the goals scrolls them.
    Profile().achievementEventCounters[15] = 20;
    ClickAt(kMusicTab, kTabY);
    Play(0.2f);
    ClickAt(kGoalsTab, kTabY);
    Play(0.3f);
    EXPECT_EQ(frame->GetLblAchivementsTotal()->GetText(), L"1/5");
    PointAt(-312, 95);
    TurnWheel(-1.0f);
    EXPECT_EQ(bonus->GetAchievementLayout().firstIndex, 1);

    ClickAt(kScreensaverTab, kTabY);
    const Frame screensaver = Play(0.3f);
    SavePng(screensaver, MD3_SCREENSHOT_DIR, "bonus-screensaver.png");
    EXPECT_EQ(bonus->GetCurrentPage(), THolder<Core::UI::CControlBase>(bonus->GetScreenSaverPage()));

    ClickAt(kMusicTab, kTabY);
    const Frame music = Play(0.3f);
    SavePng(music, MD3_SCREENSHOT_DIR, "bonus-music.png");
    EXPECT_GT(ChangedPixels(screensaver, music, Area::Design(300, 200, 1400, 900)), 10000);
}

// Every tab's caption and every text of its page reads: none lies under a picture, and no tab's caption
// is written in nearly the brightness of its button.
TEST_F(BonusScreenWindow, EveryTabShowsItsTexts)
{
    const THolder<CBonusScreen> bonus = Open(true);
    const struct {
        const char* name;
        float x;
    } tabs[] = { { "wallpapers", kWallpapersTab }, { "screensaver", kScreensaverTab }, { "music", kMusicTab },
        { "statistics", kStatsTab }, { "bonus goals", kGoalsTab } };
    for (const auto& tab : tabs) {
        ClickAt(tab.x, kTabY);
        Play(0.4f);
        PointAt(-835.0f, -520.0f);
        SavePng(Play(0.3f), MD3_SCREENSHOT_DIR, std::string("bonus-texts-") + tab.name + ".png");
        VisibleTexts::ExpectReadable(bonus, [] { return Step(0.0f); }, std::string("bonus screen, ") + tab.name);
        for (const THolder<Core::CContainer>& caption : { THolder<Core::CContainer>(bonus->GetBonusTopWallpapers()),
                 THolder<Core::CContainer>(bonus->GetBonusTopScreensaver()),
                 THolder<Core::CContainer>(bonus->GetBonusTopMusic()), THolder<Core::CContainer>(bonus->GetBonusTopStats()),
                 THolder<Core::CContainer>(bonus->GetBonusTopBonusGoals()) })
            VisibleTexts::ExpectReadable(caption, [] { return Step(0.0f); }, std::string("the tabs over ") + tab.name);
    }
}

// The scenes line counts the scenes the player has gone into from the park (a scene record's mark, set as
// its entrance is clicked), not the scenes unlocked, and says so.
TEST_F(BonusScreenWindow, TheScenesLineCountsTheScenesEnteredFromThePark)
{
    Profile().sceneTable.clear();
    for (const wchar_t* scene : { L"Carousel", L"FerrisWheel", L"FunHouse" })
        UnlockScene(Profile(), scene);
    Profile().sceneTable[L"FerrisWheel"].firstFlag = true; // entered from the park map

    const THolder<CBonusScreen> bonus = Open(true);
    ClickAt(kStatsTab, kTabY);
    Play(0.3f);
    EXPECT_EQ(bonus->GetStatsFrame()->GetLabel9()->GetText(), L"Scenes visited: 1");
}

TEST_F(BonusScreenWindow, TheListsStayInsideTheFrameAndTheGoalsPageLeavesTheTabsAndCloseButtonInSight)
{
    // The wallpaper list shows its first five as it does after the wheel went down and up again.
    const THolder<CBonusScreen> bonus = Open(true);
    PointAt(0.0f, 0.0f);
    const Frame wallpapers = Play(0.3f);
    TurnWheel(-1.0f);
    TurnWheel(1.0f);
    const Frame scrolled = Play(3.5f);
    ASSERT_EQ(bonus->GetWallpaperLayout().firstIndex, 0);
    EXPECT_LT(ChangedPixels(wallpapers, scrolled, Area::Design(200, 180, 420, 1050)), 20)
        << "the wallpaper list is cut at its window when first shown";

    ClickAt(kStatsTab, kTabY);
    const Frame stats = Play(0.4f);
    ClickAt(kGoalsTab, kTabY);
    const Frame goals = Play(0.4f);
    SavePng(goals, MD3_SCREENSHOT_DIR, "bonus-goals-first-shown.png");

    // Nothing of the goals page lies below the frame, where the statistics page shows nothing either.
    EXPECT_LT(ChangedPixels(stats, goals, Area::Design(200, 975, 1480, 1050)), 20)
        << "the trophy and achievement lists are cut at their windows";
    // The close button and the tabs that keep their place look the same over both pages.
    EXPECT_LT(ChangedPixels(stats, goals, Area::Design(1450, 100, 1520, 170)), 20) << "the close button";
    EXPECT_LT(ChangedPixels(stats, goals, Area::Centred(kMusicTab, kTabY, 150, 40)), 20) << "the music tab";
    int shownRows = 0;
    for (const auto& entry : bonus->GetTrophyLayout().items)
        shownRows += entry.item->IsVisible();
    EXPECT_EQ(shownRows, CBonusScreen::kTrophyWindow);
    // The achievement list opens with every shown header and goal line whole: none faded at the window's end.
    for (const auto& entry : bonus->GetAchievementLayout().items)
        if (entry.item->IsVisible()) {
            EXPECT_FLOAT_EQ(entry.item->GetOpacity(), 1.0f) << "a goal line is faded out at the list's end";
        }
}

TEST_F(BonusScreenWindow, AWallpaperArrowClickThatLandsDuringATabSwitchLeavesTheTabsWorking)
{
    const THolder<CBonusScreen> bonus = Open(true);
    const Core::Vector2 up = bonus->GetWallpapersFrame()->GetBonusWallpaperUp()->LocalToGlobal(Core::Vector2(0, 0));
    // The music tab, and at once the list's arrow: the tab's click comes first and takes the page away,
    // so the arrow's click waits with its page.
    PointAt(kMusicTab, kTabY);
    Send(sf::Event::MouseButtonPressed);
    Send(sf::Event::MouseButtonReleased);
    pointerWindow.pointer = sf::Vector2i(
        int(up.x / UiTest::CFakeWindow::kWorldPerPixel), int(up.y / UiTest::CFakeWindow::kWorldPerPixel));
    Send(sf::Event::MouseButtonPressed);
    Send(sf::Event::MouseButtonReleased);
    Play(0.5f);
    ASSERT_EQ(bonus->GetCurrentTab(), THolder<Core::UI::CControlBase>(bonus->GetBonusTopMusic()));
    EXPECT_EQ(bonus->GetWallpaperLayout().firstIndex, 0);

    // Back to the wallpapers: the arrow's click lands while that switch ends.
    ClickAt(kWallpapersTab, kTabY);
    Play(0.5f);
    EXPECT_EQ(bonus->GetWallpaperLayout().firstIndex, 1) << "the arrow's click came";
    ClickAt(kStatsTab, kTabY);
    Play(0.4f);
    EXPECT_EQ(bonus->GetCurrentTab(), THolder<Core::UI::CControlBase>(bonus->GetBonusTopStats()));
    EXPECT_EQ(bonus->GetStatsFrame()->GetOpacity(), 1.0f);
}

TEST_F(BonusScreenWindow, ChoosingATabPutsTheShownTutorialAway)
{
    Profile().showTutorials = true;
    Profile().shownTutorials.clear();
    const THolder<CBonusScreen> bonus = Open(true);
    const THolder<CTutorShow> overlay = bonus->GetTutorShow();
    ASSERT_TRUE(overlay->ShowTutorial(26, 0.0f, 0.0f, false, 0.0f));
    Play(0.6f);
    ASSERT_EQ(overlay->GetCurrentId(), 26);
    ClickAt(kMusicTab, kTabY);
    EXPECT_EQ(bonus->GetCurrentTab(), THolder<Core::UI::CControlBase>(bonus->GetBonusTopMusic()));
    EXPECT_EQ(overlay->GetCurrentId(), -1);
}

TEST_F(BonusScreenWindow, EveryWallpaperOfTheSampleHasItsPicturesAndAMissingOneIsReportedOnce)
{
    // The scenes a new player gets, each with its wallpaper unlocked.
    Profile().sceneTable.clear();
    ASSERT_TRUE(LoadHOLocations("data/SceneData.xml", Profile()));
    for (auto& [name, scene] : Profile().sceneTable)
        scene.firstFlag = true;
    {
        RenderTest::LogCapture log;
        const THolder<CBonusScreen> bonus = Open(true);
        Play(0.5f);
        std::size_t scenes = 0;
        for (const auto& [name, scene] : Profile().sceneTable)
            scenes += name != L"TicketBooth" && name != L"ClutterScene5";
        EXPECT_GE(scenes, 5u) << "the sample's scenes";
        EXPECT_EQ(bonus->GetWallpaperEntries().size(), 7u + scenes) << "one per scene";
        EXPECT_EQ(log.Text().find("Can't load picture"), std::string::npos) << log.Text();
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }

    // A scene whose pictures the data folder lacks: said once, not every frame.
    Profile().sceneTable[L"NoSuchScene"].firstFlag = true;
    RenderTest::LogCapture log;
    parent = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
    Open(true);
    Play(1.0f);
    const std::string text = log.Text();
    const std::string line = "Can't load picture: Images/Wallpapers/pics/NoSuchScene.png";
    const std::size_t first = text.find(line);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(line, first + line.size()), std::string::npos) << text;
}

TEST_F(BonusScreenWindow, TheMusicPagePlaysATrackAndSavesTheSoundtracksIntoTheMusicFolder)
{
    const THolder<CBonusScreen> bonus = Open(true);
    ClickAt(kMusicTab, kTabY);
    Play(0.3f);
    const auto& tracks = bonus->GetTrackEntries();
    ASSERT_EQ(tracks.size(), 13u);
    EXPECT_EQ(tracks[0].second->GetLabel()->GetText(), L"Waltz of the Sugar Plum Turtles");
    EXPECT_EQ(tracks[1].first, "Bubbles in the Belfry") << "the second title stands beside the first";

    // The first row's play button (row 1 at -109, -300; its button 430 to the left). The button's word
    // stays; its icon (45 left of it) shows what a click does: the play triangle's green, then the stop
    // square's red while the track plays.
    const auto iconPixels = [](const Frame& frame, bool red) {
        const float scale = float(frame.width) / 1680.0f;
        const int cx = int((840.0f - 109.0f - 430.0f - 45.0f) * scale);
        const int cy = int((525.0f - 300.0f - 1.0f) * scale);
        int count = 0;
        for (int y = cy - 8; y <= cy + 8; ++y)
            for (int x = cx - 8; x <= cx + 8; ++x) {
                const std::uint8_t* p = frame.At(x, y);
                count += red ? p[0] > p[1] + 60 : p[1] > p[0] + 60;
            }
        return count;
    };
    const Frame stopped = Play(0.1f);
    EXPECT_GT(iconPixels(stopped, false), 60) << "the play icon shows";
    EXPECT_EQ(iconPixels(stopped, true), 0);
    ClickAt(-109.0f - 430.0f, -300.0f);
    EXPECT_TRUE(Core::CGameSound::Instance().IsPlaying("soundtracks/Waltz of the Sugar Plum Turtles", 1));
    EXPECT_TRUE(tracks[0].second->GetButton()->GetStop()->IsVisible());
    EXPECT_TRUE(tracks[0].second->GetPlaySprite()->IsVisible());
    const Frame playing = Play(0.1f);
    EXPECT_GT(iconPixels(playing, true), 60) << "the stop icon shows";
    EXPECT_EQ(iconPixels(playing, false), 0);
    ClickAt(-109.0f - 430.0f, -300.0f);
    Play(0.6f);
    EXPECT_FALSE(Core::CGameSound::Instance().IsPlaying("soundtracks/Waltz of the Sugar Plum Turtles", 1));
    EXPECT_TRUE(tracks[0].second->GetButton()->GetPlay()->IsVisible());

    // Save: the 13 files land in "Marrowdeep 3 OST" of the music folder; the pop-up says so.
    ClickAt(10.0f, 430.0f);
    Play(0.3f);
    const std::filesystem::path ost = temp / "home" / "Tunes" / "Marrowdeep 3 OST";
    for (const std::string& title : CBonusScreen::SoundtrackTitles())
        EXPECT_TRUE(std::filesystem::is_regular_file(ost / (title + ".ogg"))) << title;
    ASSERT_EQ(ScreensOf<CMusicPopup>(), 1u);
    SavePng(Play(0.1f), MD3_SCREENSHOT_DIR, "bonus-music-saved.png");
    ClickAt(-115.0f, 110.0f); // OK
    Play(0.4f);
    EXPECT_EQ(ScreensOf<CMusicPopup>(), 0u);
    EXPECT_EQ(ScreensOf<CBonusScreen>(), 1u) << "the bonus screen stays";
}

TEST_F(BonusScreenWindow, SetWallpaperAppliesTheCopyThroughTheDesktopToolAndReportsAFailure)
{
    env.Set("XDG_CURRENT_DESKTOP", "KDE");
    const std::filesystem::path record = FakeTool("plasma-apply-wallpaperimage", 0);
    const THolder<CBonusScreen> bonus = Open(true);
    ASSERT_GE(bonus->GetWallpaperEntries().size(), 7u);
    EXPECT_EQ(bonus->GetWallpaperEntries()[0].name, L"MainMenuWallpaper");

    ClickAt(10.0f, 434.0f);
    const std::filesystem::path copy = temp / "home" / "Bilder" / "MainMenuWallpaper.jpg";
    EXPECT_TRUE(std::filesystem::is_regular_file(copy));
    std::ifstream in(record);
    std::string argument;
    std::getline(in, argument);
    EXPECT_EQ(argument, copy.string()) << "the tool got the copy";
    EXPECT_EQ(Profile().statisticCounters[47], 1);
    EXPECT_EQ(Profile().achievementEventCounters[25], 1);
    EXPECT_EQ(TrophyPopups(), 1u) << "the sample's trophy of the first wallpaper";
    Play(0.3f);
    SavePng(Play(0.1f), MD3_SCREENSHOT_DIR, "bonus-wallpaper-set.png");

    // The confirmation stands 50 above the button and leaves after its 4 s.
    const auto confirmations = [&] {
        std::vector<THolder<Anims::CWallpaperSet>> found;
        for (const auto& child : bonus->GetWallpapersFrame()->GetChildren())
            if (const auto set = child.Cast<Anims::CWallpaperSet>())
                found.push_back(set);
        return found;
    };
    ASSERT_EQ(confirmations().size(), 1u);
    EXPECT_EQ(confirmations()[0]->GetPosition().y, 434.0f - 50.0f);
    Play(1.0f);
    VisibleTexts::ExpectReadable(confirmations()[0], [] { return Step(0.0f); }, "the wallpaper's confirmation");
    ASSERT_EQ(TrophyPopups(), 1u);
    VisibleTexts::ExpectReadable(TrophyPopupList()[0], [] { return Step(0.0f); }, "the trophy's notice");
    Play(4.5f);
    EXPECT_TRUE(confirmations().empty());

    // A desktop tool that refuses: the player is told, and nothing is counted.
    FakeTool("plasma-apply-wallpaperimage", 1);
    ClickAt(10.0f, 434.0f);
    ASSERT_EQ(confirmations().size(), 1u);
    THolder<Core::CLabel> told;
    for (const auto& child : confirmations()[0]->GetChildren())
        if (const auto label = child.Cast<Core::CLabel>())
            told = label;
    ASSERT_TRUE(told);
    EXPECT_EQ(told->GetText(), L"Saved to your pictures; desktop not changed.");
    // Risen into view after half a second, the notice stands at full opacity (white on the page's dark
    // ground, not a faint grey) until it fades out near the end of its 4 s.
    Play(1.0f);
    SavePng(Play(0.1f), MD3_SCREENSHOT_DIR, "bonus-wallpaper-not-applied.png");
    EXPECT_EQ(told->GetGlobalOpacity(), 1.0f);
    VisibleTexts::ExpectReadable(confirmations()[0], [] { return Step(0.0f); }, "the wallpaper's failure notice");
    Play(2.0f);
    EXPECT_EQ(told->GetGlobalOpacity(), 1.0f) << "3.1 s after the click";
    Play(0.7f);
    ASSERT_EQ(confirmations().size(), 1u);
    EXPECT_LT(told->GetGlobalOpacity(), 0.5f) << "fading out 3.8 s after the click";
    EXPECT_EQ(Profile().statisticCounters[47], 1);
    EXPECT_EQ(TrophyPopups(), 0u) << "the first pop-up left; no new one";
}

// Every notice the wallpaper and screensaver buttons show in their one line fits it at its font's size: a
// notice longer than its line is shrunk into strokes too thin to read, grey on the page's dark ground.
// (The screensaver's failures wrap at their own size.)
TEST_F(BonusScreenWindow, EveryOneLineNoticeOfTheSetButtonsFitsItsLine)
{
    const std::pair<THolder<Core::CContainer>, const wchar_t*> notices[] = {
        { THolder<Core::CContainer>(Anims::CWallpaperSet::New()), L"UI.readyWallpaper" },
        { THolder<Core::CContainer>(Anims::CWallpaperSet::New()), L"UI.WallpaperNotCopied" },
        { THolder<Core::CContainer>(Anims::CWallpaperSet::New()), L"UI.WallpaperNotApplied" },
        { THolder<Core::CContainer>(Anims::CScreenSaverSet::New()), L"UI.readyScreenSaver" },
    };
    for (const auto& [notice, key] : notices) {
        const std::string name(key, key + std::wcslen(key));
        THolder<Core::CLabel> label;
        for (const auto& child : notice->GetChildren())
            if (const auto found = child.Cast<Core::CLabel>())
                label = found;
        ASSERT_TRUE(label) << name;
        label->SetTextById(key);
        ASSERT_FALSE(label->GetChildren().empty()) << name << " draws no text";
        EXPECT_EQ(label->GetChildren().front()->GetScale().x, 1.0f) << name << " is shrunk to fit its line";
        notice->Remove(false);
    }
}

// A notice stays on top of a screen that opens after it: the trophy of the first wallpaper is won, and the
// main menu, whose picture fills the window, opens in a scene of its own while the notice shows; the
// notice's texts still read over it.
TEST_F(BonusScreenWindow, ATrophyNoticeReadsOverAScreenOpenedAfterIt)
{
    env.Set("XDG_CURRENT_DESKTOP", "KDE");
    FakeTool("plasma-apply-wallpaperimage", 0);
    Profile().introShown = true; // a returning player: the menu shows at once
    Open(true);
    GlideAndClick(10.0f, 434.0f);
    ASSERT_EQ(TrophyPopups(), 1u) << "the sample's trophy of the first wallpaper";
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    Play(0.8f);
    ASSERT_EQ(TrophyPopups(), 1u) << "the notice is still due";
    SavePng(Play(0.1f), MD3_SCREENSHOT_DIR, "bonus-trophy-over-a-later-screen.png");
    VisibleTexts::ExpectReadable(TrophyPopupList()[0], [] { return Step(0.0f); }, "the trophy's notice over a later screen");
    Play(4.5f);
    EXPECT_EQ(TrophyPopups(), 0u) << "the notice left on time";
}

// The wallpaper set by a player who has done the Tasker's other tasks reaches a goal of the group, and the
// screensaver installed then its last: the goal's notice and the group's own (with its reward) follow the
// trophies', and each reads on its ground once it stands whole in the corner.
TEST_F(BonusScreenWindow, TheAchievementNoticesOfAGoalAndOfAWholeGroupRead)
{
    env.Set("XDG_CURRENT_DESKTOP", "KDE");
    FakeTool("plasma-apply-wallpaperimage", 0);
    std::ofstream(temp / "home" / ".xscreensaver") << "programs:\t\\\n  maze -root \\n\\\n\n";
    Profile().achievementEventCounters[12] = 1; // a quest completed
    Profile().achievementEventCounters[30] = 1; // an element made
    Profile().achievementEventCounters[18] = 3; // decorations placed
    Profile().achievementEventCounters[27] = 1; // 6000 coins held
    const auto readWhenShown = [&](const auto& popups, const std::string& what) {
        ASSERT_EQ(popups().size(), 1u) << "no " << what;
        // Whole: the notice and each of its texts at full opacity (its line fades in after it).
        const auto whole = [&] {
            bool all = true;
            const std::function<void(const THolder<Core::CContainer>&)> visit
                = [&](const THolder<Core::CContainer>& c) {
                      all = all && c->GetGlobalOpacity() >= 1.0f;
                      for (const auto& child : c->GetChildren())
                          if (const auto inner = child.Cast<Core::CContainer>(); inner && inner->IsVisible())
                              visit(inner);
                  };
            if (const THolder<Core::CContainer> values
                = popups()[0]->FindChild(L"Values").template Cast<Core::CContainer>())
                visit(values);
            return all;
        };
        for (float t = 0.0f; t < 8.0f && !whole(); t += 0.05f)
            Play(0.05f);
        ASSERT_TRUE(whole()) << what << " never shows whole";
        SavePng(Play(0.1f), MD3_SCREENSHOT_DIR, "bonus-" + what + ".png");
        VisibleTexts::ExpectReadable(
            popups()[0], [] { return Step(0.0f); }, "the " + what);
    };
    const THolder<CBonusScreen> bonus = Open(true);
    ClickAt(10.0f, 434.0f);
    ASSERT_EQ(Profile().achievementEventCounters[25], 1);
    // The goal's notice comes in the trophy's burst and waits below it for its turn, unseen until then.
    Play(0.1f);
    const std::vector<THolder<Anims::CAchievementEventPopUpAnim>> waiting = PopupsOf<Anims::CAchievementEventPopUpAnim>();
    ASSERT_EQ(waiting.size(), 1u);
    ASSERT_FALSE(waiting[0]->GetAnimator()->IsPlaying()) << "the goal's notice does not wait for its turn";
    EXPECT_LT(waiting[0]->GetValues()->GetGlobalOpacity(), 0.1f) << "the goal's notice shows before its turn";
    readWhenShown([] { return PopupsOf<Anims::CAchievementEventPopUpAnim>(); }, "achievement-goal-notice");
    Play(6.0f);
    ClickAt(kScreensaverTab, kTabY);
    Play(0.3f);
    ClickAt(0.0f, 430.0f);
    ASSERT_EQ(Profile().achievementEventCounters[26], 1);
    readWhenShown([] { return PopupsOf<Anims::CAchievementPopUpAnim>(); }, "achievement-notice");
}

// A new home has no picture folder yet: the one the desktop names is made and takes the copy.
TEST_F(BonusScreenWindow, SetWallpaperInAHomeWithoutItsPictureFolderMakesTheFolder)
{
    env.Set("XDG_CURRENT_DESKTOP", "KDE");
    FakeTool("plasma-apply-wallpaperimage", 0);
    std::filesystem::remove_all(temp / "home" / "Bilder");
    const THolder<CBonusScreen> bonus = Open(true);

    ClickAt(10.0f, 434.0f);
    EXPECT_TRUE(std::filesystem::is_regular_file(temp / "home" / "Bilder" / "MainMenuWallpaper.jpg"));
    EXPECT_EQ(Profile().statisticCounters[47], 1) << "the wallpaper was set";
    std::vector<std::wstring> texts;
    for (const auto& child : bonus->GetWallpapersFrame()->GetChildren())
        if (const auto set = child.Cast<Anims::CWallpaperSet>())
            for (const auto& part : set->GetChildren())
                if (const auto label = part.Cast<Core::CLabel>())
                    texts.push_back(label->GetText());
    ASSERT_FALSE(texts.empty()) << "a confirmation shows";
    for (const std::wstring& text : texts)
        EXPECT_NE(text, L"The wallpaper could not be saved.");
}

TEST_F(BonusScreenWindow, InstallingTheScreensaverAddsItToXScreensaversList)
{
    const std::filesystem::path settings = temp / "home" / ".xscreensaver";
    const THolder<CBonusScreen> bonus = Open(false);
    ClickAt(kScreensaverTab, kTabY);
    Play(0.3f);
    // The labels of the confirmations shown so far.
    const auto shown = [&] {
        std::vector<std::wstring> texts;
        const std::function<void(const THolder<Core::CContainer>&)> visit
            = [&](const THolder<Core::CContainer>& c) {
                  for (const auto& child : c->GetChildren()) {
                      if (const auto set = child.Cast<Anims::CScreenSaverSet>()) {
                          for (const auto& part : set->GetChildren())
                              if (const auto label = part.Cast<Core::CLabel>())
                                  texts.push_back(label->GetText());
                      } else if (const auto inner = child.Cast<Core::CContainer>()) {
                          visit(inner);
                      }
                  }
              };
        visit(bonus);
        return texts;
    };

    // Without xscreensaver's settings the player is told to add it by hand, and nothing counts.
    ClickAt(0.0f, 430.0f);
    ASSERT_FALSE(shown().empty()) << "a confirmation shows";
    EXPECT_EQ(shown().back(), Core::GetText(L"UI.ScreenSaverNoHost"));
    EXPECT_FALSE(std::filesystem::exists(settings));
    EXPECT_EQ(Profile().statisticCounters[48], 0);

    std::ofstream(settings) << "programs:\t\\\n  maze -root \\n\\\n\n";
    ClickAt(0.0f, 430.0f);
    ClickAt(0.0f, 430.0f);
    std::ifstream in(settings);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find("marrowdeep3-screensaver");
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find("marrowdeep3-screensaver", at + 1), std::string::npos) << "listed once: " << text;
    EXPECT_NE(shown().back(), Core::GetText(L"UI.ScreenSaverNoHost"));
    EXPECT_EQ(Profile().statisticCounters[48], 2);
    EXPECT_EQ(Profile().achievementEventCounters[26], 2);
}

// The player's own xscreensaver settings, as the install button finds them: each is told what was found,
// in a readable confirmation, and only a file that may be changed is, keeping its mode and its link.
TEST_F(BonusScreenWindow, InstallingTheScreensaverTellsWhatItFoundAndKeepsThePlayersFile)
{
    namespace fs = std::filesystem;
    const fs::path settings = temp / "home" / ".xscreensaver";
    const fs::path dotfile = temp / "dotfiles" / "xscreensaver";
    fs::create_directories(dotfile.parent_path());
    const std::string list = "programs:\t\\\n  maze -root \\n\\\n\n";
    const std::string off = "programs:\t\\\n-\t\"Marrowdeep 3\"  "
        + (fs::read_symlink("/proc/self/exe").parent_path() / "marrowdeep3-screensaver").string()
        + " \\n\\\n  maze \\n\\\n\n";
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const struct {
        const char* what;
        std::string text;
        fs::perms mode;
        bool linked;
        const wchar_t* told; // empty: the confirmation of an installed screensaver
        bool changed;
    } cases[] = {
        { "no programs list", "mode: random\nlock: False\n", rw, false, L"UI.ScreenSaverNoList", false },
        { "switched off", off, rw, false, L"UI.ScreenSaverSwitchedOff", false },
        { "read-only", list, r, false, L"UI.ScreenSaverReadOnly", false },
        { "linked from a dotfiles folder", list, rw | fs::perms::group_read, true, L"", true },
        // Nothing to read there: told, and left as it stands.
        { "a folder", "", fs::perms::owner_all, false, L"UI.ScreenSaverNotInstalled", false },
        { "a pipe", "", rw, false, L"UI.ScreenSaverNotInstalled", false },
    };
    const THolder<CBonusScreen> bonus = Open(false);
    GlideAndClick(kScreensaverTab, kTabY);
    Play(0.3f);
    const auto confirmations = [&] {
        std::vector<THolder<Anims::CScreenSaverSet>> found;
        const std::function<void(const THolder<Core::CContainer>&)> visit
            = [&](const THolder<Core::CContainer>& c) {
                  for (const auto& child : c->GetChildren()) {
                      if (const auto set = child.Cast<Anims::CScreenSaverSet>())
                          found.push_back(set);
                      else if (const auto inner = child.Cast<Core::CContainer>())
                          visit(inner);
                  }
              };
        visit(bonus);
        return found;
    };
    int installed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(settings);
        fs::remove(dotfile);
        const fs::path file = c.linked ? dotfile : settings;
        const bool folder = std::string(c.what) == "a folder";
        const bool pipe = std::string(c.what) == "a pipe";
        if (folder)
            fs::create_directory(file);
        else if (pipe)
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            std::ofstream(file) << c.text;
        if (c.linked)
            fs::create_symlink(dotfile, settings);
        fs::permissions(file, c.mode);

        GlideAndClick(0.0f, 430.0f);
        const auto shown = confirmations();
        ASSERT_EQ(shown.size(), 1u);
        std::wstring text;
        for (const auto& part : shown[0]->GetChildren())
            if (const auto label = part.Cast<Core::CLabel>())
                text = label->GetText();
        EXPECT_EQ(text, Core::GetText(*c.told ? c.told : L"UI.readyScreenSaver"));
        installed += c.changed ? 1 : 0;
        EXPECT_EQ(Profile().statisticCounters[48], installed) << "only an installed screensaver counts";

        if (folder || pipe) {
            EXPECT_EQ(fs::status(file).type(), folder ? fs::file_type::directory : fs::file_type::fifo);
        } else {
            std::ifstream in(file);
            const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(now != c.text, c.changed) << now;
        }
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
        EXPECT_EQ(fs::is_symlink(settings), c.linked);

        Play(1.0f);
        SavePng(Play(0.1f), MD3_SCREENSHOT_DIR, "bonus-screensaver-" + std::to_string(&c - cases) + ".png");
        VisibleTexts::ExpectReadable(shown[0], [] { return Step(0.0f); }, std::string("told: ") + c.what);
        // The confirmation leaves before the next click.
        for (float t = 0.0f; t < 6.0f && !confirmations().empty(); t += 0.5f)
            Play(0.5f);
        ASSERT_TRUE(confirmations().empty());
    }
}

TEST_F(BonusScreenWindow, ThePagesShowTheSavedFiguresAfterARestart)
{
    CProfileManager& manager = CProfileManager::Instance();
    manager.SetSaveFolder((temp / "home").wstring() + L"/");
    manager.GetCollection() = ProfileCollection();
    ASSERT_TRUE(manager.CreateProfile(L"Ann", true));
    ASSERT_TRUE(manager.SelectProfile(L"Ann", false));
    // A player's figures: lifetime statistics, a wallpaper set (a trophy) and one achievement group done.
    Profile().statistics.values[16] = 7; // scenes played
    Profile().statistics.values[42] = 2; // trophies won
    Profile().statistics.playTime = 3725.9f;
    CStatTrophyManager::Instance().IncrementStat(47);
    Profile().achievementEventCounters[13] = 9; // Adventurer: 5 scenes won, 20 coins
    Profile().achievementEventCounters[15] = 20;
    Play(0.2f);

    // A restart: the save is written, everything in memory forgotten and the save read back.
    ASSERT_TRUE(manager.SaveSettings());
    manager.GetCollection() = ProfileCollection();
    CStatTrophyManager::Instance().Reset();
    manager.LoadSettings();
    ASSERT_EQ(Profile().name, L"Ann");

    const THolder<CBonusScreen> bonus = Open(false);
    const THolder<Anims::CBonusGoalFrame> goals = bonus->GetBonusGoalFrame();
    EXPECT_EQ(goals->GetLblTrophiesTotal()->GetText(), L"1/9");
    EXPECT_EQ(goals->GetLblAchivementsTotal()->GetText(), L"1/5");
    ClickAt(kStatsTab, kTabY);
    Play(0.3f);
    const THolder<Anims::CStatsFrame> page = bonus->GetStatsFrame();
    EXPECT_EQ(page->GetLabel1()->GetText(), L"Hidden-object scenes played: 7");
    EXPECT_EQ(page->GetLabel4()->GetText(), L"Trophies won: 3/9") << "two before, and the wallpaper's";
    EXPECT_EQ(page->GetLabel14()->GetText(), L"Time played: 1:02:05");
}

TEST_F(BonusScreenWindow, TheWheelScrollsTheListOfTheShownPageThatThePointerIsOver)
{
    const THolder<CBonusScreen> bonus = Open(true);
    const THolder<Anims::CBonusGoalFrame> goals = bonus->GetBonusGoalFrame();
    // Where a place of the goals page stands, relative to the screen's centre.
    const auto centreOf = [](const Core::THolder<Anims::CPlace>& place) {
        const Core::Bounds b = place->GetBounds();
        return Core::Vector2((b.left + b.right) / 2.0f - 840.0f, (b.top + b.bottom) / 2.0f - 525.0f);
    };
    const auto firstIndices = [&] {
        return std::vector<int> { bonus->GetWallpaperLayout().firstIndex, bonus->GetTrophyLayout().firstIndex,
            bonus->GetAchievementLayout().firstIndex };
    };
    const auto trackRows = [&] {
        std::vector<Core::Vector2> rows;
        for (const auto& [title, row] : bonus->GetTrackEntries())
            rows.push_back(row->GetPosition());
        return rows;
    };

    // The wallpapers page: the wheel scrolls its list wherever the pointer is, and not past its start.
    PointAt(0.0f, 0.0f);
    TurnWheel(-1.0f);
    EXPECT_EQ(firstIndices(), (std::vector<int> { 1, 0, 0 }));
    TurnWheel(1.0f);
    TurnWheel(1.0f);
    EXPECT_EQ(firstIndices(), (std::vector<int> { 0, 0, 0 }));

    // The goals page: only the list under the pointer moves.
    ClickAt(kGoalsTab, kTabY);
    Play(0.3f);
    const Core::Vector2 trophies = centreOf(goals->GetTrophyPlace());
    const Core::Vector2 achievements = centreOf(goals->GetAchivementsPlace());
    struct Case {
        const char* where;
        Core::Vector2 at;
        std::vector<int> after;
    };
    const Case cases[] = {
        { "over the trophies", trophies, { 0, 1, 0 } },
        { "over the achievements", achievements, { 0, 1, 1 } },
        { "over the tabs", { kGoalsTab, kTabY }, { 0, 1, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PointAt(c.at.x, c.at.y);
        TurnWheel(-1.0f);
        EXPECT_EQ(firstIndices(), c.after);
    }

    // The music page has no list to scroll: its rows stay where they are, and so do the other lists.
    ClickAt(kMusicTab, kTabY);
    Play(0.3f);
    const std::vector<Core::Vector2> rows = trackRows();
    ASSERT_EQ(rows.size(), 13u);
    PointAt(-109.0f, -300.0f);
    TurnWheel(-1.0f);
    TurnWheel(1.0f);
    EXPECT_EQ(trackRows(), rows);
    EXPECT_EQ(firstIndices(), (std::vector<int> { 0, 1, 1 }));
}

TEST_F(BonusScreenWindow, ASaveOfTheSoundtracksThatFailsTellsThePlayerHowManyFilesWereNotSaved)
{
    // The fallback folder "audio/" of the current folder cannot take the files either: a folder stands at
    // each of their names.
    WorkInMirroredSampleFolder();
    for (const std::string& title : CBonusScreen::SoundtrackTitles())
        std::filesystem::create_directories(std::filesystem::path("audio") / (title + ".ogg"));
    const std::filesystem::path tunes = temp / "home" / "Tunes";
    const std::string first = CBonusScreen::SoundtrackTitles()[0];
    const std::string sixth = CBonusScreen::SoundtrackTitles()[5];
    struct Case {
        const char* name;
        std::function<void()> block;
        const wchar_t* message;
        std::size_t saved;
    };
    const Case cases[] = {
        { "the music folder is a file", [&] { std::ofstream(tunes) << "not a folder"; },
            L"13 of the 13 soundtrack files could not be saved.", 0 },
        { "two of the names are taken by folders",
            [&] {
                std::filesystem::create_directories(tunes / "Marrowdeep 3 OST" / (first + ".ogg"));
                std::filesystem::create_directories(tunes / "Marrowdeep 3 OST" / (sixth + ".ogg"));
            },
            L"2 of the 13 soundtrack files could not be saved.", 11 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        std::filesystem::remove_all(tunes, ignored);
        c.block();
        const THolder<CBonusScreen> bonus = Open(true);
        ClickAt(kMusicTab, kTabY);
        Play(0.3f);
        ClickAt(10.0f, 430.0f);
        Play(0.3f);
        THolder<CMusicPopup> popup;
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (const auto found = screen.Cast<CMusicPopup>())
                popup = found;
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->GetLabel()->GetText(), c.message);
        std::size_t saved = 0;
        for (const std::string& title : CBonusScreen::SoundtrackTitles())
            saved += std::filesystem::is_regular_file(tunes / "Marrowdeep 3 OST" / (title + ".ogg"), ignored);
        EXPECT_EQ(saved, c.saved);
        ClickAt(-115.0f, 110.0f); // OK
        Play(0.4f);
        EXPECT_EQ(ScreensOf<CMusicPopup>(), 0u);
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        parent = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
    }
}

TEST_F(BonusScreenWindow, TheTutorialScrollTakesItsClickAndOpensTheJournalWhosePagesTurn)
{
    Profile().showTutorials = true;
    Profile().shownTutorials.clear();
    const THolder<CBonusScreen> bonus = Open(true);
    const THolder<CTutorShow> overlay = bonus->GetTutorShow();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->ShowTutorial(26, 0.0f, 0.0f, false, 0.0f));
    const Frame before = Play(0.6f);
    const THolder<Anims::CtutorialScrollAnim> scroll = overlay->GetScroll();
    ASSERT_TRUE(scroll->GetParent());
    EXPECT_EQ(scroll->GetParent()->GetParent(), THolder<Core::CContainer>(bonus)) << "on the screen's tutorial place";
    const auto screenPoint = [](const Core::Vector2& world) { return Core::Vector2(world.x - 840.0f, world.y - 525.0f); };

    // The scroll's button opens the journal at the page of tutorial 26, over the dimmed screen.
    const Core::Vector2 button = screenPoint(scroll->GetOpenAll()->LocalToGlobal(Core::Vector2(0, 0)));
    ClickAt(button.x, button.y);
    ASSERT_EQ(ScreensOf<CTutorialScreen>(), 1u);
    THolder<CTutorialScreen> journal = bonus->GetTutorialScreen().Cast<CTutorialScreen>();
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->GetPageNumber(), 2);
    EXPECT_FALSE(bonus->IsEnabled());
    const Frame page = Play(0.6f);
    SavePng(page, MD3_SCREENSHOT_DIR, "tutorial-page.png");
    EXPECT_GT(ChangedPixels(before, page, Area::Design(300, 200, 1400, 900)), 10000);

    // Next, and a second click during the turn's fade is ignored; previous twice stops at page 1.
    const Core::Vector2 next = screenPoint(journal->GetNextButton()->LocalToGlobal(Core::Vector2(0, 0)));
    const Core::Vector2 previous = screenPoint(journal->GetPrevButton()->LocalToGlobal(Core::Vector2(0, 0)));
    pointerWindow.pointer = sf::Vector2i(int((840.0f + next.x) / UiTest::CFakeWindow::kWorldPerPixel),
        int((525.0f + next.y) / UiTest::CFakeWindow::kWorldPerPixel));
    Play(0.05f);
    Send(sf::Event::MouseButtonPressed);
    Send(sf::Event::MouseButtonReleased);
    Send(sf::Event::MouseButtonPressed);
    Send(sf::Event::MouseButtonReleased);
    Play(0.8f);
    EXPECT_EQ(journal->GetPageNumber(), 3);
    ASSERT_TRUE(journal->GetPage());
    EXPECT_FLOAT_EQ(journal->GetPage()->GetOpacity(), 1.0f);
    for (int i = 0; i < 3; ++i) {
        ClickAt(previous.x, previous.y);
        Play(0.7f);
    }
    EXPECT_EQ(journal->GetPageNumber(), 1);
    EXPECT_FALSE(journal->GetPrevButton()->IsVisible());

    // Its check box switches the tutorials off when the journal closes.
    const Core::Vector2 box = screenPoint(journal->GetCheckBox()->LocalToGlobal(Core::Vector2(0, 0)));
    ClickAt(box.x, box.y);
    const Core::Vector2 close = screenPoint(journal->GetCloseButton()->LocalToGlobal(Core::Vector2(0, 0)));
    ClickAt(close.x, close.y);
    Play(0.6f);
    EXPECT_EQ(ScreensOf<CTutorialScreen>(), 0u);
    EXPECT_TRUE(bonus->IsEnabled());
    EXPECT_FLOAT_EQ(bonus->GetFader()->GetOpacity(), 0.0f);
    EXPECT_TRUE(journal->GetCheckBox()->IsChecked());
    journal = {};
    EXPECT_FALSE(Profile().showTutorials);

    // A click on the scroll itself hides the tutorial.
    const Core::Vector2 body = screenPoint(scroll->LocalToGlobal(Core::Vector2(60.0f, -40.0f)));
    ClickAt(body.x, body.y);
    EXPECT_EQ(overlay->GetCurrentId(), -1);
}

// The tutorial scroll's text and every page of the help journal it opens read: none lies under a picture,
// and each stays on the picture it is written on.
TEST_F(BonusScreenWindow, TheTutorialAndEveryHelpPageShowTheirTexts)
{
    Profile().showTutorials = true;
    Profile().shownTutorials.clear();
    const THolder<CBonusScreen> bonus = Open(true);
    const THolder<CTutorShow> overlay = bonus->GetTutorShow();
    ASSERT_TRUE(overlay->ShowTutorial(26, 0.0f, 0.0f, false, 0.0f));
    PointAt(-835.0f, -520.0f);
    SavePng(Play(0.6f), MD3_SCREENSHOT_DIR, "tutorial-texts.png");
    const THolder<Anims::CtutorialScrollAnim> scroll = overlay->GetScroll();
    const auto still = [] { return Step(0.0f); };
    VisibleTexts::ExpectReadable(scroll, still, "tutorial");

    const auto screenPoint = [](const Core::Vector2& world) { return Core::Vector2(world.x - 840.0f, world.y - 525.0f); };
    const auto click = [&](const THolder<Core::UI::CControlBase>& control) {
        const Core::Vector2 at = screenPoint(control->LocalToGlobal(Core::Vector2(0, 0)));
        ClickAt(at.x, at.y);
        PointAt(-835.0f, -520.0f);
        Play(0.8f);
    };
    click(scroll->GetOpenAll());
    const THolder<CTutorialScreen> journal = bonus->GetTutorialScreen().Cast<CTutorialScreen>();
    ASSERT_TRUE(journal);
    click(journal->GetPrevButton());
    ASSERT_EQ(journal->GetPageNumber(), 1);
    for (int page = 1; page <= 4; ++page) {
        ASSERT_EQ(journal->GetPageNumber(), page);
        const std::string name = "help page " + std::to_string(page);
        SavePng(Step(0.0f), MD3_SCREENSHOT_DIR, "help-page-" + std::to_string(page) + "-texts.png");
        VisibleTexts::ExpectReadable(journal, still, name);
        for (const std::string& line : VisibleTexts::TextsOffTheirGrounds(journal))
            ADD_FAILURE() << name << ": " << line;
        // Each page-turn arrow stands beside its caption, not over it.
        for (const auto& [arrow, text] :
            { std::pair { journal->GetPrevButton()->GetArrow(), journal->GetPrevButton()->GetText() },
                std::pair { journal->GetNextButton()->GetArrow(), journal->GetNextButton()->GetText() } }) {
            const Core::Bounds a = arrow->GetBounds(), t = text->GetTextContainer()->GetBounds();
            EXPECT_TRUE(a.right <= t.left || t.right <= a.left)
                << name << ": the arrow at " << a.left << " to " << a.right << " lies over \""
                << Core::WideToUtf8(text->GetText()) << "\" at " << t.left << " to " << t.right;
        }
        if (page < 4)
            click(journal->GetNextButton());
    }
}

// The wallpapers page driven by a hand on the pointer, which glides from where it is.
class BonusWallpapersByHand : public BonusScreenWindow {
protected:
    // The pointer moves to the world point a few pixels a frame (frames of the game, its transitions too).
    void GlideTo(const Core::Vector2& world)
    {
        const sf::Vector2i target(int(world.x / UiTest::CFakeWindow::kWorldPerPixel),
            int(world.y / UiTest::CFakeWindow::kWorldPerPixel));
        const sf::Vector2i from = pointerWindow.pointer;
        const int steps = std::max(1, std::max(std::abs(target.x - from.x), std::abs(target.y - from.y)) / 8);
        for (int i = 1; i <= steps; ++i) {
            pointerWindow.pointer = sf::Vector2i(
                from.x + (target.x - from.x) * i / steps, from.y + (target.y - from.y) * i / steps);
            Play(0.02f);
        }
    }

    // A click where the pointer is; a button answers a moment after it is let go, so frames follow
    // until done() holds (at most a second).
    void Press(const std::function<bool()>& done)
    {
        Send(sf::Event::MouseButtonPressed);
        Send(sf::Event::MouseButtonReleased);
        for (int frame = 0; frame < 20 && !done(); ++frame)
            Play(0.02f);
    }

    static std::vector<std::wstring> EntryNames(const CBonusScreen& bonus)
    {
        std::vector<std::wstring> names;
        for (const CBonusScreen::WallpaperEntry& entry : bonus.GetWallpaperEntries())
            names.push_back(entry.name);
        return names;
    }
};

// Locked scene wallpapers follow the unlocked ones; each locked place takes the first unlocked entry after
// it, so the locked ones end in the order those swaps leave them (not their own order), and the empty
// place of TicketBooth shows nothing.
TEST_F(BonusWallpapersByHand, TheUnlockedWallpapersComeFirstAndTheLockedOnesAsTheSwapsLeaveThem)
{
    Profile().sceneTable.clear();
    for (const auto& [scene, unlocked] : std::vector<std::pair<std::wstring, bool>> { { L"Carousel", false },
             { L"ClutterScene1", false }, { L"ConcessionStand", true }, { L"FerrisWheel", false },
             { L"PuppetTheatre", true }, { L"SuvenirShop", false }, { L"TicketBooth", true } }) {
        Profile().sceneTable[scene].SceneName = scene;
        Profile().sceneTable[scene].firstFlag = unlocked;
    }
    const THolder<CBonusScreen> bonus = Open(true);
    const std::vector<std::wstring> expected { L"MainMenuWallpaper", L"CharacterWallpaper", L"MapWallpaper1",
        L"MapWallpaper2", L"MapWallpaper3", L"TicketBooth", L"ClutterScene5", L"ConcessionStand",
        L"PuppetTheatre", L"Carousel", L"FerrisWheel", L"ClutterScene1", L"SuvenirShop" };
    EXPECT_EQ(EntryNames(*bonus), expected);
    for (const CBonusScreen::WallpaperEntry& entry : bonus->GetWallpaperEntries())
        EXPECT_EQ(entry.unlocked, &entry - bonus->GetWallpaperEntries().data() < 9) << Core::WideToUtf8(entry.name);
}

// An arrow click takes every thumbnail's clicks away for a quarter of the scroll's time, 0.75 s; a second
// click within that time starts the pause again, so every thumbnail, the first shown as the last, takes
// clicks again 0.75 s after the last click, and then a click on one shows its picture.
TEST_F(BonusWallpapersByHand, EveryThumbnailTakesClicksAgainThreeQuartersOfASecondAfterTheLastArrowClick)
{
    Profile().sceneTable.clear();
    ASSERT_TRUE(LoadHOLocations("data/SceneData.xml", Profile()));
    for (auto& [name, scene] : Profile().sceneTable)
        scene.firstFlag = true;
    const THolder<CBonusScreen> bonus = Open(true);
    const THolder<Anims::CWallpapersFrame> page = bonus->GetWallpapersFrame();
    ASSERT_GE(bonus->GetWallpaperEntries().size(), std::size_t(CBonusScreen::kWallpaperWindow + 2));
    const auto enabled = [&] {
        std::size_t n = 0;
        for (const CBonusScreen::WallpaperEntry& entry : bonus->GetWallpaperEntries())
            n += entry.thumbnail->IsEnabled();
        return n;
    };
    const std::size_t all = bonus->GetWallpaperEntries().size();
    ASSERT_EQ(enabled(), all);

    PointAt(0.0f, 0.0f);
    GlideTo(page->GetBonusWallpaperUp()->LocalToGlobal(Core::Vector2(0, 0)));
    const auto scrolledTo = [&](int first) { return [&bonus, first] { return bonus->GetWallpaperLayout().firstIndex == first; }; };
    Press(scrolledTo(1));
    ASSERT_EQ(bonus->GetWallpaperLayout().firstIndex, 1);
    EXPECT_EQ(enabled(), 0u);
    Play(0.4f);
    EXPECT_EQ(enabled(), 0u);
    Press(scrolledTo(2));
    ASSERT_EQ(bonus->GetWallpaperLayout().firstIndex, 2);

    // Time since the second click, frame by frame, until every thumbnail is enabled.
    float t = 0.0f;
    std::size_t before = 0;
    while (t < 5.0f && enabled() < all) {
        before = enabled();
        Step(0.05f);
        t += 0.05f;
        if (t < 0.7f) {
            ASSERT_EQ(enabled(), 0u) << "enabled " << t << " s after the last click";
        }
    }
    EXPECT_EQ(before, 0u) << "the thumbnails came back one by one";
    EXPECT_GE(t, 0.7f);
    EXPECT_LE(t, 0.85f) << "every thumbnail takes clicks again 0.75 s after the last click";
    ASSERT_EQ(enabled(), all);

    // Once the list has come to rest, a click on the last thumbnail shown shows its picture.
    Play(3.0f);
    const CBonusScreen::WallpaperEntry& last
        = bonus->GetWallpaperEntries()[std::size_t(CBonusScreen::kWallpaperWindow + 1)];
    ASSERT_NE(page->GetImagePlace()->GetTexture(), last.fullSize);
    GlideTo(last.thumbnail->LocalToGlobal(Core::Vector2(0, 0)));
    Press([&] { return page->GetImagePlace()->GetTexture() == last.fullSize; });
    EXPECT_EQ(page->GetImagePlace()->GetTexture(), last.fullSize) << Core::WideToUtf8(last.name);
}

} // namespace
