// Sudoku opened from the puzzle selection and drawn (needs an X display): the page, the picture and the
// grid's given digits show, and the page's texts read while the digit panel is open on the first row.

#include "anims/park/MoneyCounterPanel.h"
#include "anims/story/QuestList.h"
#include "app/GameDatabase.h"
#include "app/profiles/ProfileManager.h"
#include "minigames/sudoku/SudokuCore.h"
#include "story/quests/QuestsData.h"

#include "tests/minigames/MinigameShot.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

class SudokuScreenshot : public MinigameShot::Fixture { };

TEST_F(SudokuScreenshot, SudokuOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CSudokuCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CSudokuCore> board = game->GetCore().Cast<CSudokuCore>();
    ASSERT_TRUE(board);
    Save(shot, "minigames-sudoku.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
    // A cell with a given digit looks different from the empty cell beside it.
    EXPECT_GT(
        DifferentPixels(shot, board->GetSlot(0, 3)->GetPosition(), board->GetSlot(0, 4)->GetPosition(), 40),
        40)
        << "the given digits are not drawn";

    // A click on an empty cell opens the digit panel over it: each square shows the digit it picks, so
    // that the squares of 1 and 5 (and 5 and the erase square) look different.
    ASSERT_TRUE(board->GetSlot(0, 4)->IsEmpty());
    const Core::Vector2 cell = board->GetSlot(0, 4)->GetPosition();
    const float scale = float(shot.width) / 1680.0f;
    ClickDesign(cell, scale);
    DeviceShot::Frame open;
    for (int i = 0; i < 20; ++i)
        open = Pass();
    Save(open, "minigames-sudoku-panel.png");
    const auto square = [&](float dx, float dy) { return Core::Vector2(cell.x + dx, cell.y + dy); };
    EXPECT_GT(DifferentPixels(open, square(-50, -50), square(0, 0), 40), 40) << "the panel's digits are not drawn";
    EXPECT_GT(DifferentPixels(open, square(0, 0), square(0, 98), 40), 40) << "the erase square looks like a digit's";
}

// A player with quests under way sees their items in the frame's quest list, beside the page, which
// reaches under the list's board: every row of the list reads there (the first on the board's clear
// middle under its caption).
TEST_F(SudokuScreenshot, TheQuestListsItemsReadBesideThePage)
{
    const std::vector<AD::QuestData> savedQuests = g_gameDatabase.quests;
    struct RestoreQuests {
        const std::vector<AD::QuestData>& saved;
        ~RestoreQuests() { g_gameDatabase.quests = saved; }
    } restore { savedQuests };
    g_gameDatabase.quests.clear();
    CQuestsData& quests = CProfileManager::Instance().GetQuestsData();
    quests.ReadQuestFile((std::filesystem::path(MD3_GAME_DIR) / "Data/quests.xml").string());
    quests.AddProgressEntries(CProfileManager::Instance().GetCurrentProfile());
    for (const wchar_t* key : { L"FindLamp", L"ShellSong" })
        quests.AcceptQuestByKey(key);
    ASSERT_EQ(quests.RefreshActiveQuests().size(), 2u);

    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CSudokuCore::kType, 0, shot, nullptr, 60);
    ASSERT_TRUE(game);
    Save(shot, "minigames-sudoku-quests.png");
    const Core::THolder<Anims::CQuestList> list = game->GetQuestList();
    ASSERT_TRUE(list);
    const std::vector<VisibleTexts::Shown> shown = VisibleTexts::ShownLabels(list);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
        [](const VisibleTexts::Shown& text) { return text.label->GetText() == L"Lamp"; }))
        << "the lamp quest's item is not listed";
    // Each row also carries its item's id, drawn at a tenth of its size for the row's tool tip: not a
    // text to read.
    std::set<const Core::CContainer*> ids;
    for (const VisibleTexts::Shown& text : shown)
        if (text.label->GetName() == L"ItemText")
            ids.insert(text.label.Get());
    for (const std::string& line :
        VisibleTexts::HiddenTexts(list, [] { return Step(0.0f); }, VisibleTexts::kReadableContrast, {}, ids))
        ADD_FAILURE() << "Sudoku's quest list: " << line;
}

// The panel reaches above the first row, over the page's title: with the panel open on the leftmost
// empty cell of the first row of each sample level, every text of the page still reads.
class SudokuPanelTexts : public SudokuScreenshot, public ::testing::WithParamInterface<int> { };

TEST_P(SudokuPanelTexts, ThePagesTextsReadWithThePanelOpenOnTheFirstRow)
{
    const int level = GetParam();
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CSudokuCore::kType, level, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CSudokuCore> board = game->GetCore().Cast<CSudokuCore>();
    ASSERT_TRUE(board);
    int column = 0;
    while (column < 9 && !board->GetSlot(0, column)->IsEmpty())
        ++column;
    if (column == 9)
        GTEST_SKIP() << "the first row is given whole";
    ClickDesign(board->GetSlot(0, column)->GetPosition(), float(shot.width) / 1680.0f);
    for (int i = 0; i < 20; ++i)
        shot = Pass();
    ASSERT_GT(board->GetNumberPanel()->GetGlobalOpacity(), 0.95f);
    const std::string level1 = std::to_string(level + 1);
    Save(shot, "minigames-sudoku-panel-level" + level1 + ".png");
    // The quest list and the money counter, which every minigame shares, are set aside.
    game->GetQuestList()->SetVisible(false);
    game->GetMoneyCounter()->SetVisible(false);
    VisibleTexts::ExpectReadable(
        game, [] { return Step(0.0f); }, "Sudoku level " + level1 + " with its panel open");
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, SudokuPanelTexts, ::testing::Values(0, 1, 2));

} // namespace
