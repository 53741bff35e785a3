// Key Board in the device's window on the sample data (needs an X display): the minigame screen with a
// hand-made board, a sign selected, then an equal one three turns away and a golden key clicked through
// the input manager: every text of the board, each refusal risen over it among them, stands out from its
// ground.

#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/key_board/KeyBoardCore.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace KeyBoardScreenshotTest {

using Core::THolder;
using namespace DeviceShot;

class KeyBoardScreenshot : public PointerScreenFixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Key Board"); }

    void SetUp() override
    {
        PointerScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        savedTables = g_gameDatabase.minigameLevels;
        GameDatabase sample;
        ASSERT_TRUE(Core::LoadFromFile((kGameFolder / "gamedata.bin").wstring(),
            [&](THolder<Core::IDataInputStream> stream) { return sample.Deserialize(stream); }));
        g_gameDatabase.minigameLevels = sample.minigameLevels;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-key-board-shot-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern;
        CProfileManager::Instance().SetSaveFolder(folder.wstring() + L"/");
        Profile() = PlayerProfile();
        Profile().puzzleTokens = 2;
    }
    void TearDown() override
    {
        game = {};
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        PointerScreenFixture::TearDown();
        g_gameDatabase.minigameLevels = savedTables;
        Profile() = PlayerProfile();
        CProfileManager::Instance().SetSaveFolder(L"");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    static Frame Play(float seconds)
    {
        Frame f;
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            f = Step(0.05f);
            GetTransitionWorker().UpdateActions(0.05f);
        }
        return f;
    }
    // A click on a cell: the pointer there, a frame, the button down and up in one frame.
    static void ClickCell(int column, int row)
    {
        const Core::Vector2 at = CKeyBoardCore::CellPosition(column, row);
        PointAtCentred(at.x, at.y);
        Play(0.1f);
        SendLeftButton(sf::Event::MouseButtonPressed);
        SendLeftButton(sf::Event::MouseButtonReleased);
        Play(0.1f);
    }

    // The refusal on the board has that text; once it has grown and shows fully (before it fades),
    // every text of the board reads. The picture is kept.
    static void ExpectRefusalReads(const THolder<CKeyBoardCore>& core, const wchar_t* key, const std::string& name)
    {
        SCOPED_TRACE(name);
        THolder<Core::CLabel> text;
        for (const THolder<Core::CComponent>& child : core->GetContainer()->GetChildren())
            if (const THolder<Anims::CKeyBoardMessage> message = child.Cast<Anims::CKeyBoardMessage>())
                text = message->GetText();
        ASSERT_TRUE(text) << "no refusal";
        EXPECT_EQ(text->GetText(), Core::GetTextByKey(key, L"Minigames"));
        for (float t = 0.0f; t < 3.0f && text->GetGlobalOpacity() < 0.99f; t += 0.05f)
            Play(0.05f);
        ASSERT_GE(text->GetGlobalOpacity(), 0.99f);
        SavePng(Step(0.0f), MD3_SCREENSHOT_DIR, "key-board-" + name + ".png");
        VisibleTexts::ExpectReadable(core->GetContainer(), [] { return Step(0.0f); }, "key board, " + name);
    }

    AD::MinigameLevelTables savedTables;
    std::filesystem::path folder;
    THolder<CMiniGameScreen> game;
};

TEST_F(KeyBoardScreenshot, TheRefusalReadsOverTheBoard)
{
    // A wall of signs in column 2: the equal sign at (4, 0) is three turns from the one at (1, 0).
    AD::KeyBoardLevelData& level = g_gameDatabase.minigameLevels.keyBoard.at(0);
    level.value1 = 2;
    level.value3 = 5;
    level.value5 = 6;
    level.value4 = 5;
    level.keys = { { 0, 1, 0 }, { 10, 4, 1 }, { 10, 5, 4 }, { 0, 4, 0 }, { 1, 2, 0 }, { 1, 2, 1 }, { 2, 2, 2 },
        { 3, 2, 3 }, { 4, 0, 0 }, { 5, 5, 0 }, { 6, 0, 1 } };
    game = CMiniGameScreen::Create();
    ASSERT_TRUE(game && game->StartGame(CKeyBoardCore::kType, 0));
    Play(1.5f);
    const THolder<CKeyBoardCore> core = game->GetCore().Cast<CKeyBoardCore>();
    ASSERT_TRUE(core);

    ClickCell(1, 0);
    ASSERT_TRUE(core->GetFirstSelection());
    ClickCell(4, 0);
    EXPECT_EQ(core->GetBestCost(), 3);
    ExpectRefusalReads(core, L"toomanyknots", "too-many-turns");
    // The message gone, a golden key clicked: another refusal, over the key.
    Play(4.0f);
    ClickCell(4, 1);
    ExpectRefusalReads(core, L"differentkeys", "different-keys");
}

} // namespace KeyBoardScreenshotTest
