// Mystery Castle played through the input manager: the player clicks two items where they stand and
// they swap rooms, rule cards tick as their rules hold, level 1 is won and recorded across a restart;
// refused swaps across families, dropped picks, the rule explained while hovered, a level solved at
// its start, reset, leave and bad level records.

#include "minigames/mystery_castle/MysteryCastleCore.h"

#include "anims/minigames/mystery_castle/MtsteryCastleBack.h"
#include "core3/Animator.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "tests/minigames/MinigamePlay.h"

namespace {

using namespace MinigamePlay;

constexpr int kCastle = 11;
using Cell = CMysteryCastleCore::Cell;

// Rooms are given as Cell(column, row), both counted from 0, so Cell(2, 1) is the third column in
// the second row. Items are named by id and keep it wherever they stand; ids 0 to 5 are the
// characters.
class MysteryCastleTest : public Fixture {
protected:
    // The board reads whether the left button is held; presses and releases run whole frames.
    MysteryCastleTest()
        : Fixture({ kCastle })
    {
        window.trackButtons = true;
        pressesRunAll = true;
    }

    // Asks the board for the item's place at each call, so a click still lands on the item after
    // it has changed rooms.
    void ClickItem(const THolder<CMysteryCastleCore>& castle, int id) { ClickAt(castle->ItemPosition(id)); }
    // Needs a board with nothing picked: with a pick held, the first click would already act as
    // the second one. The half second lets the swap finish before its result is checked.
    void SwapByClicks(const THolder<CMysteryCastleCore>& castle, int a, int b)
    {
        ClickItem(castle, a);
        ClickItem(castle, b);
        Run(0.5f);
    }
    // Looks the room up afresh, so the picture is the right one after a swap too. The slot and its
    // item are used unchecked, so the id must be one that is on the board.
    THolder<Core::CContainer> Picture(const THolder<CMysteryCastleCore>& castle, int id) const
    {
        const auto [c, r] = castle->FindItem(id);
        return castle->GetSlot(c, r)->GetItem()->GetPicture();
    }
};

// Level 1 has two rules and each swap fulfils one of them, so the state must stay 0 after the
// first swap and turn 1 only after the second.
TEST_F(MysteryCastleTest, LevelOneIsSolvedByTwoSwapsAndRecordedAcrossARestart)
{
    const THolder<CMiniGameScreen> game = Open(kCastle, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CMysteryCastleCore> castle = CoreOf<CMysteryCastleCore>(game);
    ASSERT_TRUE(castle);
    ASSERT_EQ(castle->GetRules().size(), 2u);
    for (const THolder<CMysteryCastleRule>& rule : castle->GetRules()) {
        // An open rule has a full card and no tick; a rule that holds has its card at 0.5 and its
        // tick at 1.
        EXPECT_FALSE(rule->IsSatisfied());
        EXPECT_FLOAT_EQ(rule->GetCard()->GetOpacity(), 1.0f);
        EXPECT_FLOAT_EQ(rule->GetCheckMark()->GetOpacity(), 0.0f);
    }
    // Every room holds one item.
    int items = 0;
    // The grid has places without a room, such as column 0, row 0, so an empty slot is passed over
    // and not counted as a failure.
    for (int c = 0; c < CMysteryCastleCore::kColumns; ++c)
        for (int r = 0; r < CMysteryCastleCore::kRows; ++r)
            items += castle->GetSlot(c, r) && castle->GetSlot(c, r)->GetItem() ? 1 : 0;
    EXPECT_EQ(items, 12);

    // The first click only picks: the picture fades to 0.7 and nothing moves until a second item
    // is clicked. Item 1 starts in (2, 1) and item 2 in (1, 1).
    ClickItem(castle, 1);
    EXPECT_TRUE(castle->GetPickedSlot());
    EXPECT_FLOAT_EQ(Picture(castle, 1)->GetOpacity(), 0.7f);
    ClickItem(castle, 2);
    Run(0.5f);
    EXPECT_EQ(castle->FindItem(1), Cell(1, 1));
    EXPECT_EQ(castle->FindItem(2), Cell(2, 1));
    EXPECT_FLOAT_EQ(Picture(castle, 1)->GetOpacity(), 1.0f);
    EXPECT_FALSE(castle->GetPickedSlot());
    // This rule is about items 0 and 1. Item 0 stands in (0, 1), so item 1 arriving in (1, 1) puts
    // the two side by side and the rule holds.
    const THolder<CMysteryCastleRule> first = castle->GetRules()[0];
    EXPECT_TRUE(first->IsSatisfied());
    EXPECT_FLOAT_EQ(first->GetCard()->GetOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(first->GetCheckMark()->GetOpacity(), 1.0f);
    EXPECT_EQ(castle->GetState(), 0);

    SwapByClicks(castle, 5, 4);
    EXPECT_EQ(castle->GetState(), 1);
    Run(1.0f);
    CollectAndCheckRecord(game, L"MysteryCastle_0");
}

TEST_F(MysteryCastleTest, PicksAreDroppedOrRefusedAndHoveredRulesExplainThemselves)
{
    const THolder<CMysteryCastleCore> castle = CoreOf<CMysteryCastleCore>(Open(kCastle, 0));
    ASSERT_TRUE(castle);
    // A character does not go into an object's room: nothing moves and the pick stays.
    ClickItem(castle, 0);
    // Item 0 is still picked here, so this click asks for a swap between the two families.
    ClickItem(castle, 8);
    Run(0.5f);
    EXPECT_EQ(castle->FindItem(0), Cell(0, 1));
    EXPECT_EQ(castle->FindItem(8), Cell(1, 0));
    ASSERT_TRUE(castle->GetPickedSlot());
    EXPECT_EQ(castle->GetPickedSlot()->GetItem()->GetId(), 0);
    // Empty space changes nothing; the picked item clicked again lets go.
    ClickAt(Vector2(60, 60));
    EXPECT_TRUE(castle->GetPickedSlot());
    ClickItem(castle, 0);
    EXPECT_FALSE(castle->GetPickedSlot());
    EXPECT_FLOAT_EQ(Picture(castle, 0)->GetOpacity(), 1.0f);

    // Hovering an item swells it; hovering a rule card explains it, lights its items and dims the rest.
    MoveTo(castle->ItemPosition(3));
    Run(0.3f);
    EXPECT_EQ(castle->GetHoveredPicture(), Picture(castle, 3));
    // A picture rests at scale 0.7 and grows to 0.8 under the pointer; the check after the move to
    // the card shows that it shrinks again.
    EXPECT_NEAR(Picture(castle, 3)->GetScale().x, 0.8f, 1e-4f);
    const THolder<CMysteryCastleRule> rule = castle->GetRules()[0];
    MoveTo(rule->GetCard()->LocalToGlobal(Vector2(0, 0)));
    Run(0.3f);
    EXPECT_EQ(castle->GetHoveredRule(), rule);
    EXPECT_NEAR(Picture(castle, 3)->GetScale().x, 0.7f, 1e-4f);
    // The explanation ends with a blank after its sentence, so the expected text needs one too.
    const std::wstring text = Core::Format(Core::GetText(L"Minigames.mcrleft1"), Core::GetText(L"Minigames.mcitem_0"),
                                  Core::GetText(L"Minigames.mcitem_1"))
        + L" ";
    EXPECT_EQ(castle->GetBack()->GetPopUp()->GetText(), text);
    EXPECT_FLOAT_EQ(Picture(castle, 0)->GetOpacity(), 1.0f);
    // Item 5 has no part in the rule and is dimmed, while item 0 keeps its full opacity.
    EXPECT_FLOAT_EQ(Picture(castle, 5)->GetOpacity(), 0.5f);
    // The hovered card is at 0.5 although its rule does not hold yet, the same value as a
    // fulfilled rule's card. Opacity alone therefore does not tell the two apart.
    EXPECT_FLOAT_EQ(rule->GetCard()->GetOpacity(), 0.5f);
    MoveTo(Vector2(60, 60));
    Run(0.3f);
    EXPECT_FALSE(castle->GetHoveredRule());
    EXPECT_EQ(castle->GetBack()->GetPopUp()->GetText(), L"");
    EXPECT_FLOAT_EQ(Picture(castle, 5)->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(rule->GetCard()->GetOpacity(), 1.0f);
}

// Holds is called with a kind and two cells only, so no board or screen is opened.
TEST(MysteryCastleRulesTest, RelationsHoldAsTheirCardsSay)
{
    // Order counts for some kinds: kind 2 holds from (0, 1) to (1, 1) but not back, and kind 6
    // holds from (1, 0) down to (1, 4) but not up. Kind 9 stands for a number without a relation,
    // which must give false.
    const struct {
        int kind;
        Cell p, q;
        bool holds;
    } cases[] = {
        { 0, { 0, 1 }, { 1, 1 }, true }, { 0, { 0, 1 }, { 2, 1 }, false }, { 1, { 0, 1 }, { 2, 1 }, true },
        { 2, { 0, 1 }, { 1, 1 }, true }, { 2, { 1, 1 }, { 0, 1 }, false }, { 2, { 0, 1 }, { 1, 2 }, false },
        { 3, { 0, 1 }, { 2, 4 }, true }, { 3, { 0, 2 }, { 2, 2 }, false }, { 4, { 1, 0 }, { 1, 1 }, true },
        { 5, { 1, 0 }, { 1, 2 }, true }, { 6, { 1, 0 }, { 1, 4 }, true }, { 6, { 1, 4 }, { 1, 0 }, false },
        { 7, { 0, 1 }, { 2, 1 }, true }, { 7, { 1, 0 }, { 1, 4 }, false }, { 8, { 1, 1 }, { 1, 2 }, true },
        { 8, { 1, 1 }, { 2, 2 }, false }, { 9, { 0, 1 }, { 1, 1 }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMysteryCastleCore::Holds(c.kind, c.p, c.q), c.holds) << c.kind << " (" << c.p.first << ","
                                                                          << c.p.second << ") (" << c.q.first << ","
                                                                          << c.q.second << ")";
}

TEST_F(MysteryCastleTest, AStartThatKeepsEveryRuleIsSolvedAtOnceAndAChainNeedsBothRelations)
{
    // Level 2 with the characters already in place: the chained rule holds through both relations.
    AD::MysteryCastleLevelData level = g_gameDatabase.minigameLevels.mysteryCastle[1];
    // Indexed by character id, each entry a column and a row: item 1 goes to column 1, row 1. The
    // rooms must differ, since a level with an empty room is refused.
    const int places[][2] = { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 0, 2 }, { 1, 2 }, { 0, 3 } };
    for (AD::IntQuadData& item : level.quads) {
        if (item.value1 <= 5) {
            item.value2 = places[item.value1][0];
            item.value3 = places[item.value1][1];
        }
    }
    // The changed record becomes the whole table, so it is opened as level 0.
    g_gameDatabase.minigameLevels.mysteryCastle = { level };
    const THolder<CMiniGameScreen> game = Open(kCastle, 0);
    ASSERT_TRUE(game) << log.str();
    EXPECT_EQ(CoreOf<CMysteryCastleCore>(game)->GetState(), 1);
    // The state is 1 as soon as the board opens, but the screen starts its win later; the loop
    // waits for that and gives up after about 150 steps.
    for (float t = 0; t < 3.0f && !game->IsWinStarted(); t += 0.02f)
        Step();
    EXPECT_TRUE(game->IsWinStarted());

    // The chain's second relation fails when object 9 leaves the room below item 2.
    Screens().CloseAllScreens();
    // Transitions left from the first screen must not run on into the second opening.
    GetTransitionWorker().ClearActions();
    // The characters keep the places set above. Item 2 is in (2, 1), so the room below it is (2,
    // 2): object 11 takes it and object 9 goes to (2, 3), which leaves every room filled.
    for (AD::IntQuadData& item : level.quads) {
        if (item.value1 == 9)
            item.value3 = 3, item.value2 = 2;
        else if (item.value1 == 11)
            item.value3 = 2, item.value2 = 2;
    }
    g_gameDatabase.minigameLevels.mysteryCastle = { level };
    const THolder<CMysteryCastleCore> castle = CoreOf<CMysteryCastleCore>(Open(kCastle, 0));
    ASSERT_TRUE(castle) << log.str();
    EXPECT_EQ(castle->GetState(), 0);
    EXPECT_FALSE(castle->GetRules()[0]->IsSatisfied());
    EXPECT_TRUE(castle->GetRules()[1]->IsSatisfied());
    // Brings object 9 back to (2, 2), under item 2, so the chain's missing relation holds again
    // and the level is solved.
    SwapByClicks(castle, 9, 11);
    EXPECT_TRUE(castle->GetRules()[0]->IsSatisfied());
    EXPECT_EQ(castle->GetState(), 1);
}

TEST_F(MysteryCastleTest, ResetPutsTheItemsBackAndBackLeaves)
{
    const THolder<CMiniGameScreen> game = Open(kCastle, 0);
    ASSERT_TRUE(game);
    THolder<CMysteryCastleCore> castle = CoreOf<CMysteryCastleCore>(game);
    SwapByClicks(castle, 1, 2);
    ASSERT_TRUE(castle->GetRules()[0]->IsSatisfied());
    // The same core is used after the reset without being fetched again.
    ResetThroughButton(game);
    EXPECT_EQ(castle->FindItem(1), Cell(2, 1));
    EXPECT_EQ(castle->FindItem(2), Cell(1, 1));
    EXPECT_FALSE(castle->GetRules()[0]->IsSatisfied());
    SwapByClicks(castle, 1, 2);
    EXPECT_EQ(castle->FindItem(1), Cell(1, 1)) << "the new board plays";
    LeaveThroughBack(game, L"MysteryCastle_0");
}

TEST_F(MysteryCastleTest, BadLevelRecordsAreRefused)
{
    const AD::MysteryCastleLevelData good = g_gameDatabase.minigameLevels.mysteryCastle[0];
    using Table = std::vector<AD::MysteryCastleLevelData>;
    // Each case starts from a fresh copy of the good record and changes one thing, so a refusal
    // can be put down to that change.
    const auto changed = [&](auto change) {
        AD::MysteryCastleLevelData level = good;
        change(level);
        return Table { level };
    };
    // In quads, value1 is the item, value2 and value3 its column and row, and value4 its family;
    // the entries of slots are the rules, with the kind in value4.
    ExpectRefused<AD::MysteryCastleLevelData>(kCastle, g_gameDatabase.minigameLevels.mysteryCastle,
        { { "empty table", {} }, { "no columns", changed([](auto& l) { l.value2 = 0; }) },
            { "an empty room", changed([](auto& l) { l.quads.pop_back(); }) },
            { "an item outside the rooms", changed([](auto& l) { l.quads[0].value2 = 0, l.quads[0].value3 = 0; }) },
            { "an item twice", changed([](auto& l) { l.quads[1].value1 = l.quads[0].value1; }) },
            { "a character in an object's room", changed([](auto& l) { l.quads.back().value4 = 0; }) },
            { "a rule about a missing item", changed([](auto& l) { l.slots[0].value2 = 7; }) },
            { "a rule of an unknown kind", changed([](auto& l) { l.slots[0].value4 = 12; }) },
            { "no rules", changed([](auto& l) { l.slots.clear(); }) } },
        "MysteryCastle:");
    // With one good record in the table only level 0 exists, so level 3 is refused for its number
    // and not for a bad record.
    g_gameDatabase.minigameLevels.mysteryCastle = { good };
    EXPECT_FALSE(CMiniGameScreen::Create()->StartGame(kCastle, 3)) << "a level past the table";
}

} // namespace
