// Magic Painting played through the input manager: the player paints and erases cells with clicks and
// straight strokes where the cells are drawn, the clue numbers turn red, plain or grey, level 1 is won
// and recorded across a restart; reset, leave and bad level records.

#include "minigames/magic_painting/MagicPaintingCore.h"

#include "anims/minigames/magic_painting/MagicPaintingCorrectCell.h"
#include "anims/minigames/magic_painting/MagicPaintingGrayNumber3.h"
#include "anims/minigames/magic_painting/MagicPaintingNumber1.h"
#include "anims/minigames/magic_painting/MagicPaintingNumber2.h"
#include "anims/minigames/magic_painting/MagicPaintingNumber3.h"
#include "anims/minigames/magic_painting/MagicPaintingRedNumber3.h"
#include "tests/minigames/MinigamePlay.h"

namespace {

using namespace MinigamePlay;

constexpr int kPainting = 3;

AD::MagicPaintingLevelData Picture(std::vector<const char*> rows)
{
    AD::MagicPaintingLevelData level;
    level.value3 = static_cast<int32_t>(rows.size());
    level.value4 = static_cast<int32_t>(std::string(rows.front()).size());
    for (const char* row : rows)
        for (const char* cell = row; *cell; ++cell)
            level.values.push_back(*cell == '#' ? 1 : 0);
    return level;
}

class MagicPaintingTest : public Fixture {
protected:
    // The board reads whether the left button is held; presses and releases run whole frames.
    MagicPaintingTest()
        : Fixture({ kPainting })
    {
        window.trackButtons = true;
        pressesRunAll = true;
    }

    Vector2 At(int column, int row) const { return painting->CellCentre(column, row); }
    // The row clue slots of a row, left to right.
    std::vector<THolder<CMagicPaintingSlot>> RowClues(int row) const
    {
        std::vector<THolder<CMagicPaintingSlot>> found;
        for (const THolder<CMagicPaintingSlot>& slot : painting->GetRowClueSlots())
            if (slot->GetY() == row)
                found.push_back(slot);
        return found;
    }

    THolder<CMagicPaintingCore> painting;
};

TEST_F(MagicPaintingTest, LevelOneIsPaintedByClicksAndAStrokeAndRecordedAcrossARestart)
{
    const THolder<CMiniGameScreen> game = Open(kPainting, 0);
    ASSERT_TRUE(game) << log.str();
    painting = CoreOf<CMagicPaintingCore>(game);
    ASSERT_TRUE(painting);
    ASSERT_EQ(painting->GetColumns(), 10);
    ASSERT_EQ(painting->GetRows(), 10);
    // The bar across row 4: the clue 1 above every column, 10 left of row 4, none judged yet.
    ASSERT_EQ(painting->GetColumnClueSlots().size(), 10u);
    ASSERT_EQ(painting->GetRowClueSlots().size(), 1u);
    for (const THolder<CMagicPaintingSlot>& slot : painting->GetRowClueSlots())
        EXPECT_EQ(slot->GetState(), CMagicPaintingSlot::kEmpty);
    ASSERT_EQ(RowClues(4).size(), 1u);
    EXPECT_EQ(painting->RowClue(*RowClues(4).front()), 10);
    EXPECT_LT(RowClues(4).front()->GetView()->LocalToGlobal(Vector2(0, 0)).x, At(0, 4).x) << "row clues stand left";

    ClickAt(At(0, 4));
    EXPECT_TRUE(painting->IsPainted(0, 4));
    EXPECT_TRUE(painting->GetCell(0, 4)->GetContent().Cast<Anims::CMagicPaintingCorrectCell>());
    EXPECT_EQ(painting->GetColumnClueSlots().front()->GetState(), CMagicPaintingSlot::kDone)
        << "column 0 agrees with its clue";
    EXPECT_EQ(painting->GetState(), 0);

    Drag({ At(1, 4), At(2, 4), At(3, 4), At(4, 4), At(5, 4), At(6, 4), At(7, 4), At(8, 4) });
    for (int x = 0; x < 9; ++x)
        EXPECT_TRUE(painting->IsPainted(x, 4)) << x;
    EXPECT_EQ(painting->GetState(), 0);

    ClickAt(At(9, 4));
    EXPECT_EQ(painting->GetState(), 1) << "every clue grey";
    EXPECT_TRUE(painting->IsInputBlocked());
    Run(1.0f);
    CollectAndCheckRecord(game, L"MagicPainting_0");
}

TEST_F(MagicPaintingTest, CluesTurnRedPlainOrGreyAsThePlayerPaintsAndErases)
{
    // Row 0 has the clue 3, row 1 the clues 1 and 2; rows 2 and 3 and the last column are blank but
    // for row 0's cells.
    g_gameDatabase.minigameLevels.magicPainting = { Picture({ "###.", "#.##", "....", "...." }) };
    painting = CoreOf<CMagicPaintingCore>(Open(kPainting, 0));
    ASSERT_TRUE(painting);
    // Two clue places per row (ceil(4 / 2)), right-aligned.
    ASSERT_EQ(RowClues(0).size(), 1u);
    EXPECT_EQ(RowClues(0)[0]->GetX(), 1);
    ASSERT_EQ(RowClues(1).size(), 2u);
    EXPECT_EQ(painting->RowClue(*RowClues(1)[0]), 1);
    EXPECT_EQ(painting->RowClue(*RowClues(1)[1]), 2);

    // The right run at another place than in the picture agrees.
    Drag({ At(1, 0), At(2, 0), At(3, 0) });
    EXPECT_EQ(RowClues(0)[0]->GetState(), CMagicPaintingSlot::kDone);
    EXPECT_TRUE(RowClues(0)[0]->GetContent().Cast<Anims::CMagicPaintingGrayNumber3>());
    // One cell more than the picture: red.
    ClickAt(At(0, 0));
    EXPECT_EQ(RowClues(0)[0]->GetState(), CMagicPaintingSlot::kUnsatisfied);
    EXPECT_TRUE(RowClues(0)[0]->GetContent().Cast<Anims::CMagicPaintingRedNumber3>());

    // The right count with the runs in the wrong order: plain.
    ClickAt(At(0, 1));
    ClickAt(At(1, 1));
    ClickAt(At(3, 1));
    for (const THolder<CMagicPaintingSlot>& clue : RowClues(1))
        EXPECT_EQ(clue->GetState(), CMagicPaintingSlot::kUnsatisfied);
    EXPECT_TRUE(RowClues(1)[0]->GetContent().Cast<Anims::CMagicPaintingNumber1>());
    EXPECT_TRUE(RowClues(1)[1]->GetContent().Cast<Anims::CMagicPaintingNumber2>());

    // A press on a painted cell erases along the stroke; leaving the row erases nothing more.
    Drag({ At(0, 0), At(1, 0), At(2, 0), At(3, 1) });
    EXPECT_FALSE(painting->IsPainted(0, 0));
    EXPECT_FALSE(painting->IsPainted(1, 0));
    EXPECT_FALSE(painting->IsPainted(2, 0));
    EXPECT_TRUE(painting->IsPainted(3, 0));
    EXPECT_TRUE(painting->IsPainted(3, 1)) << "off the stroke's row and column";
    EXPECT_TRUE(RowClues(0)[0]->GetContent().Cast<Anims::CMagicPaintingNumber3>());

    // A diagonal move paints only the start cell; a press beside the board paints nothing.
    Drag({ At(0, 2), At(1, 3) });
    EXPECT_TRUE(painting->IsPainted(0, 2));
    EXPECT_FALSE(painting->IsPainted(1, 3));
    Drag({ Vector2(At(3, 3).x + 200, At(3, 3).y), At(3, 3) });
    EXPECT_FALSE(painting->IsPainted(3, 3));
    EXPECT_EQ(painting->GetState(), 0);
}

TEST_F(MagicPaintingTest, ResetClearsThePaintingAndBackLeaves)
{
    const THolder<CMiniGameScreen> game = Open(kPainting, 0);
    ASSERT_TRUE(game);
    painting = CoreOf<CMagicPaintingCore>(game);
    ClickAt(At(1, 4));
    ASSERT_TRUE(painting->IsPainted(1, 4));
    ResetThroughButton(game);
    EXPECT_FALSE(painting->IsPainted(1, 4));
    EXPECT_FALSE(painting->GetCell(1, 4)->GetContent());
    EXPECT_EQ(RowClues(4).front()->GetState(), CMagicPaintingSlot::kEmpty);
    ClickAt(At(1, 4));
    EXPECT_TRUE(painting->IsPainted(1, 4)) << "the new board takes paint";
    LeaveThroughBack(game, L"MagicPainting_0");
}

TEST_F(MagicPaintingTest, BadLevelRecordsAreRefused)
{
    const AD::MagicPaintingLevelData good = g_gameDatabase.minigameLevels.magicPainting[0];
    AD::MagicPaintingLevelData fewCells = good;
    fewCells.values.pop_back();
    AD::MagicPaintingLevelData noColumns = good;
    noColumns.value4 = 0;
    AD::MagicPaintingLevelData huge = good;
    huge.value3 = 100000;
    using Table = std::vector<AD::MagicPaintingLevelData>;
    ExpectRefused<AD::MagicPaintingLevelData>(kPainting, g_gameDatabase.minigameLevels.magicPainting,
        { { "empty table", {} }, { "fewer cells than the board", Table { fewCells } },
            { "no columns", Table { noColumns } }, { "huge board", Table { huge } },
            { "a run of eleven", Table { Picture({ "###########" }) } } },
        "MagicPainting:");
    g_gameDatabase.minigameLevels.magicPainting = { good };
    EXPECT_FALSE(CMiniGameScreen::Create()->StartGame(kPainting, 3)) << "a level past the table";
}

} // namespace
