// Playing a minigame as a player does, through the input manager: the sample data's level tables are
// loaded, the profile starts plain with the given minigame types open, two puzzle tokens and a save
// folder of its own; the puzzle selection opens, the pointer hovers a minigame's shell and clicks a
// level of its ring, and the minigame screen takes the clicks and drags frame by frame as the
// application runs them.
#pragma once

#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"

#include "anims/hidden_object/HoMenuButton.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/Place.h"
#include "anims/menus/RedButton.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UpdaterList.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/menu/PuzzleScreenButton.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace MinigamePlay {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

inline PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

class Fixture : public UiTest::UiFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    // The minigame types whose shells are open (none needs a solved puzzle).
    explicit Fixture(std::vector<int> openTypes = {})
        : m_openTypes(std::move(openTypes))
    {
    }

    void SetUp() override
    {
        UiTest::UiFixture::SetUp();
        Core::SetLogStream(&log);
        savedTables = g_gameDatabase.minigameLevels;
        GameDatabase sample;
        ASSERT_TRUE(Core::LoadFromFile((std::filesystem::path(MD3_GAME_DIR) / "gamedata.bin").wstring(),
            [&](THolder<Core::IDataInputStream> stream) { return sample.Deserialize(stream); }));
        g_gameDatabase.minigameLevels = sample.minigameLevels;
        Profile() = PlayerProfile();
        for (const int type : m_openTypes)
            Profile().minigames.push_back({ type, 0 });
        Profile().puzzleTokens = 2;
        Profile().confirmReset = confirmReset;
        startCoins = Profile().coins;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-minigame-play-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        saveFolder = pattern;
        CProfileManager::Instance().SetSaveFolder(saveFolder.wstring() + L"/");
        CPuzzlesScreen::s_openedFromMainMenu = false;
    }
    void TearDown() override
    {
        game = {};
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().SetSaveFolder(L"");
        if (!saveFolder.empty())
            std::filesystem::remove_all(saveFolder);
        g_gameDatabase.minigameLevels = savedTables;
        Profile() = PlayerProfile();
        UiTest::UiFixture::TearDown();
        Core::SetLogStream(nullptr);
    }

    // One frame as the application runs it, with the window's events of that frame.
    void Step(float dt = 0.02f) { Step({}, dt); }
    void Step(std::initializer_list<sf::Event> events, float dt = 0.02f)
    {
        Frame(events, dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
    }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    // Screen positions (origin top left) of the minigame's container positions (origin at the centre).
    static Vector2 OnScreen(Vector2 at) { return Vector2(at.x + 840.0f, at.y + 525.0f); }

    using UiTest::UiFixture::MoveTo;
    void MoveTo(Vector2 at) { MoveTo(at.x, at.y); }
    // The pointer to a design position and a few frames to get there.
    void PointAt(Vector2 at, int frames = 2)
    {
        MoveTo(at);
        for (int i = 0; i < frames; ++i)
            Step();
    }
    // The button goes down or up where the pointer is: a frame of the window's events, and of the
    // transitions and updaters too when pressesRunAll is set.
    void Press(sf::Mouse::Button button = sf::Mouse::Left) { InputFrame(UiTest::Press(button)); }
    void Release(sf::Mouse::Button button = sf::Mouse::Left) { InputFrame(UiTest::Release(button)); }
    void InputFrame(const sf::Event& event)
    {
        if (pressesRunAll)
            Step({ event });
        else
            Frame({ event });
    }
    // The pointer there, clickSettleFrames frames, then a press and a release of the button.
    void PressAt(Vector2 at, sf::Mouse::Button button = sf::Mouse::Left)
    {
        PointAt(at, clickSettleFrames);
        Press(button);
        Release(button);
    }
    // A press and release, then clickAfter seconds of play.
    void ClickAt(Vector2 at, sf::Mouse::Button button = sf::Mouse::Left)
    {
        PressAt(at, button);
        Run(clickAfter);
    }
    void ClickOn(const THolder<Core::CComponent>& component) { ClickAt(component->LocalToGlobal(Vector2(0, 0))); }
    // Press at one screen position, move to the other in five frames, hold a moment and let go.
    void Drag(Vector2 from, Vector2 to)
    {
        PointAt(from, 1);
        Press();
        for (int i = 1; i <= 5; ++i) {
            const float k = float(i) / 5.0f;
            MoveTo(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k);
            Step(0.06f);
        }
        Step();
        Release();
        Run(0.1f);
    }
    // Presses at the first position, moves with the button held through the others a frame each and
    // releases at the last.
    void Drag(std::initializer_list<Vector2> path)
    {
        bool first = true;
        for (const Vector2& at : path) {
            PointAt(at, 1);
            if (first) {
                Press();
                first = false;
            }
        }
        Release();
        Run(0.1f);
    }
    // Press and hold a moment (what was taken follows the pointer), move there and let go.
    void HoldAndDrag(Vector2 from, Vector2 to)
    {
        PointAt(from, 1);
        Press();
        Run(0.3f);
        PointAt(Vector2((from.x + to.x) / 2, (from.y + to.y) / 2), 1);
        PointAt(to, 1);
        Step();
        Release();
        Run(0.1f);
    }

    template <class T> THolder<T> OnStack() const
    {
        for (const THolder<CScreenBase>& screen : Screens().GetScreens())
            if (const THolder<T> found = screen.Cast<T>())
                return found;
        return {};
    }
    template <class T> THolder<T> RunUntil(float seconds)
    {
        for (float t = 0; t < seconds && !OnStack<T>(); t += 0.02f)
            Step();
        return OnStack<T>();
    }

    THolder<CPuzzlesScreen> OpenSelection()
    {
        const THolder<CPuzzlesScreen> selection
            = CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        Run(0.1f);
        return selection;
    }
    // The minigame's core on the screen, or empty when there is no screen or the core is another.
    template <class TCore> static THolder<TCore> CoreOf(const THolder<CMiniGameScreen>& screen)
    {
        return screen ? screen->GetCore().template Cast<TCore>() : THolder<TCore>();
    }
    // Hovers the minigame's shell, waits for its ring and clicks the level's button; the minigame
    // screen once it is on the stack (kept in game), else empty.
    THolder<CMiniGameScreen> PickLevel(const THolder<CPuzzlesScreen>& selection, int type, int level)
    {
        const auto found = selection->GetButtons().find("Minigame" + std::to_string(type) + "Btn");
        EXPECT_NE(found, selection->GetButtons().end());
        if (found == selection->GetButtons().end())
            return {};
        MoveTo(found->second->LocalToGlobal(Vector2(0, 0)));
        Run(0.4f);
        const THolder<CMinigamesNumbersControl> ring = selection->GetRing(type);
        EXPECT_TRUE(ring);
        if (!ring || level < 0 || static_cast<std::size_t>(level) >= ring->GetLevelButtons().size())
            return {};
        ClickOn(ring->GetLevelButtons()[static_cast<std::size_t>(level)]);
        game = RunUntil<CMiniGameScreen>(2.0f);
        return game;
    }
    // The selection opened and the level picked; when the minigame screen came, settle seconds of it.
    THolder<CMiniGameScreen> Open(int type, int level, float settle = 1.0f)
    {
        const THolder<CMiniGameScreen> opened = PickLevel(OpenSelection(), type, level);
        if (opened)
            Run(settle);
        return opened;
    }
    // The same, with the type open and two puzzle tokens again however the test left the profile, and
    // no time given to the screen that came.
    THolder<CMiniGameScreen> OpenAfresh(int type, int level)
    {
        Profile().minigames = { { type, 0 } };
        Profile().puzzleTokens = 2;
        return Open(type, level, 0.0f);
    }
    // The minigame screen takes input once its transition has brought it in, which takes longer the
    // more pictures the board loads.
    void WaitUntilPlayable(const THolder<CMiniGameScreen>& screen, float after = 0.1f)
    {
        for (float t = 0; screen && !screen->IsEnabled() && t < 5.0f; t += 0.02f)
            Step();
        Run(after);
    }
    // The level opened and playable; its core, or empty when no minigame screen came.
    template <class TCore> THolder<TCore> OpenCore(int type, int level = 0, float after = 1.0f)
    {
        if (!Open(type, level, 0.0f))
            return {};
        WaitUntilPlayable(game, after);
        return CoreOf<TCore>(game);
    }
    // Plays on until the reward screen of a won level shows, and a second more while it springs open.
    THolder<CRewardScreen> WaitForReward(const THolder<CMiniGameScreen>& screen, float seconds = 8.0f)
    {
        for (float t = 0; t < seconds && screen && !screen->GetRewardScreen(); t += 0.02f)
            Step();
        Run(1.0f);
        return screen ? screen->GetRewardScreen() : THolder<CRewardScreen>();
    }
    void Answer(const THolder<Core::UI::CControlBase>& button)
    {
        ClickOn(button);
        Run(0.5f);
    }
    // The coins the reward window of a won level shows (its first row), 0 when that row is hidden.
    static int ShownCoins(const THolder<CRewardScreen>& reward)
    {
        const THolder<Core::CLabel> coins = reward->GetText0();
        return coins->GetOpacity() > 0.0f ? std::stoi(coins->GetText()) : 0;
    }
    // A click on the reward window takes the reward and leaves the level.
    void TakeReward(const THolder<CRewardScreen>& reward)
    {
        ClickOn(reward.Cast<Core::CComponent>());
        Run(0.5f);
    }
    // Takes the reward of a won level (paid once, on top of the coins the test began with), checks the
    // record it writes and reads it back after a restart.
    void CollectAndCheckRecord(const THolder<CMiniGameScreen>& screen, const std::wstring& key)
    {
        for (float t = 0; t < 3.0f && !screen->GetRewardScreen(); t += 0.02f)
            Step();
        ASSERT_TRUE(screen->IsWinStarted());
        Run(0.5f);
        const THolder<CRewardScreen> reward = screen->GetRewardScreen();
        ASSERT_TRUE(reward);
        const float coinsBefore = startCoins;
        const int shown = ShownCoins(reward);
        EXPECT_GT(shown, 0);
        TakeReward(reward);
        EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + float(shown));
        EXPECT_TRUE(Profile().puzzleLevelStates[key].firstFlag);
        EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f)) << "a token is left: back to the selection";
        PlayerProfile& reloaded = Restart();
        EXPECT_TRUE(reloaded.puzzleLevelStates[key].firstFlag);
        EXPECT_EQ(reloaded.puzzleLevelStates[key].levelKey, key);
        EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + float(shown));
    }
    // Resets through the reset button and its confirmation.
    void ResetThroughButton(const THolder<CMiniGameScreen>& screen)
    {
        ClickOn(screen->GetResetButton());
        Run(0.5f);
        ASSERT_TRUE(screen->GetResetConfirm());
        Answer(screen->GetResetConfirm()->GetYesButton());
    }
    // Back, confirmed: the selection again, and no record of the level.
    void LeaveThroughBack(const THolder<CMiniGameScreen>& screen, const std::wstring& key)
    {
        ClickOn(screen->GetSkipButton());
        Run(0.5f);
        ASSERT_TRUE(screen->GetExitConfirm());
        Answer(screen->GetExitConfirm()->GetYesButton());
        EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
        EXPECT_FALSE(Profile().puzzleLevelStates[key].firstFlag);
    }
    // Level 1 refused: no minigame screen, the selection stays, the token kept, a line with the
    // prefix in the log.
    void ExpectRefused(int type, const std::string& what, const std::string& logPrefix)
    {
        log.str("");
        EXPECT_FALSE(Open(type, 0)) << what;
        EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << what;
        EXPECT_NE(log.str().find(logPrefix), std::string::npos) << what << log.str();
        EXPECT_EQ(Profile().puzzleTokens, 2) << what;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
    // Each level table refused in turn, as (what, table) pairs ...
    template <class Level>
    void ExpectRefused(int type, std::vector<Level>& table,
        const std::vector<std::pair<const char*, std::vector<Level>>>& cases, const std::string& logPrefix)
    {
        for (const auto& [what, levels] : cases) {
            table = levels;
            ExpectRefused(type, what, logPrefix);
        }
    }
    // ... or as cases with members what and table.
    template <class Table, class Case>
    void ExpectRefused(int type, Table& table, const std::vector<Case>& cases, const std::string& logPrefix)
    {
        for (const Case& c : cases) {
            table = c.table;
            ExpectRefused(type, c.what, logPrefix);
        }
    }
    // A restart: the profile is read back from the save folder.
    PlayerProfile& Restart()
    {
        game = {};
        Screens().CloseAllScreens();
        Profile() = PlayerProfile();
        CProfileManager::Instance().LoadSettings();
        return CProfileManager::Instance().GetCurrentProfile();
    }

    std::ostringstream log;
    AD::MinigameLevelTables savedTables;
    std::filesystem::path saveFolder;
    float startCoins = 0.0f;
    // The minigame screen the last level pick brought.
    THolder<CMiniGameScreen> game;
    // Set in a test fixture's constructor: whether a reset asks first, whether the press and release
    // frames run the whole game loop, the frames a click rests before the press and the seconds it
    // plays on after the release.
    bool confirmReset = true;
    bool pressesRunAll = false;
    int clickSettleFrames = 2;
    float clickAfter = 0.1f;

private:
    std::vector<int> m_openTypes;
};

} // namespace MinigamePlay
