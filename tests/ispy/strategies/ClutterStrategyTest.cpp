// The clutter pairs game on a board with the collect-item strategy: the set-up of the pile, selecting
// and deselecting with a click, the pair counter and the win.

#include "ispy/strategies/ClutterStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "core3/Emitter.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "tests/ispy/strategies/StrategyTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace StrategyTest;
using namespace ISpy;

// Builds a scene of tagged objects, starts the clutter and collect-item strategies on it and plays
// the pair game through simulated mouse input. Each test adds its objects first and calls
// StartClutter after them, because the start makes the copies and scatters the pile. From then on
// the tests place a piece where nothing else competes for the click, let time pass with Run, and
// read the outcome from the strategy, the scene, the recorded events and the screen's label.
const std::unordered_set<std::string> kClutterItem { "ClickableObject", "GameObject", "Interactive" };

class ClutterTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        ui = Anims::CISpyScreenUI::New();
    }
    void TearDown() override
    {
        // The strategy on the board was constructed with this screen, so the base fixture is taken
        // down first and the screen is removed last.
        BoardFixture::TearDown();
        ui->Remove(true);
    }
    // Passing false starts the same two strategies on an ordinary scene. The fixture keeps its own
    // handle to the clutter strategy so that tests can ask for its selection, state and counts.
    void StartClutter(bool clutter = true)
    {
        clutterStrategy = THolder<CClutterStrategy>(new CClutterStrategy(ui));
        Start({ THolder<CBoardStrategyBase>(clutterStrategy), THolder<CBoardStrategyBase>(new CCollectItemStrategy()) },
            clutter);
    }
    // The piece of the pair that is not object.
    THolder<CISpyGameObject> PairOf(const THolder<CISpyGameObject>& object) const
    {
        // A copy carries the same object name as its source, so the first other object of that
        // name is the partner. Either piece may be passed in; without a partner the result is an
        // empty holder.
        for (const auto& each : scene->GetObjects())
            if (each != object && each->GetObjectName() == object->GetObjectName())
                return each;
        return {};
    }
    // Puts the object on top of everything at a free place and clicks it there.
    void ClickAlone(const THolder<CISpyGameObject>& object, float x, float y)
    {
        // The start scatters the pieces, so a click at a piece's own place could hit a neighbour
        // lying over it. Pieces moved here earlier keep the same depth of 100000, so two of them
        // that are in play together need different places.
        object->SetPosition(x, y);
        object->SetDepth(100000);
        Click(x, y);
    }

    THolder<Anims::CISpyScreenUI> ui;
    THolder<CClutterStrategy> clutterStrategy;
};

TEST_F(ClutterTest, OneItemOfEachTypeGetsACopyAndTheRestLeaves)
{
    for (int i = 0; i < 100; ++i)
        Add("i_thing" + std::to_string(i) + "_1", kClutterItem, 100, 100);
    Add("i_thing1_2", kClutterItem, 100, 100);
    Add("plain", kClutterItem, 50, 50);
    StartClutter();
    // 80 of the 102 considered; one of them may be the second thing1 or the plain one.
    const size_t copies = clutterStrategy->GetCopies().size();
    // Without the second thing1 and the plain object among the 80, there are 80 copies and 160
    // interactive objects. With both among them, one is dropped as a duplicate and the other stays
    // uncopied, which leaves 78 copies and 157 interactive objects.
    EXPECT_GE(copies, 78u);
    EXPECT_LE(copies, 80u);
    size_t interactive = scene->GetObjectsWithData("Interactive").size();
    EXPECT_LE(interactive, 2 * copies + 1);
    EXPECT_GE(interactive, 2 * copies);
    for (const auto& object : scene->GetObjectsWithData("Interactive")) {
        EXPECT_FALSE(object->IsInactive());
        // The plain object may stay in the scene without a copy, and its place is left out of the
        // range check.
        if (object->GetObjectName() == "plain")
            continue;
        const Core::Vector2 p = object->GetPosition();
        EXPECT_GE(p.x, 40.0f);
        EXPECT_LE(p.x, 1640.0f);
        EXPECT_GE(p.y, 20.0f);
        EXPECT_LE(p.y, 825.0f);
    }
    // The goal is 10 pairs even though the pile holds about 80.
    EXPECT_EQ(clutterStrategy->GetPairsToFind(), 10);
    EXPECT_EQ(ui->GetItemsCounterLbl()->GetText(), L"UI.FindXPairs") << "the text table of the test is empty";
}

TEST_F(ClutterTest, ASecondItemOfATypeIsDropped)
{
    Add("i_cup_1", kClutterItem, 100, 100);
    // The type is compared without regard to case and without the trailing number, so cup and CUP
    // are one type. What remains is one item and its copy.
    Add("i_CUP_2", kClutterItem, 200, 100);
    StartClutter();
    EXPECT_EQ(clutterStrategy->GetCopies().size(), 1u);
    EXPECT_EQ(scene->GetObjectsWithData("Interactive").size(), 2u);
    EXPECT_NE(log.str().find("clutter dubliecate item  "), std::string::npos);
}

TEST_F(ClutterTest, ClickSelectClickAgainDeselectClickTheCopyRemovesThePair)
{
    const auto a = Add("i_cup_1", kClutterItem, 100, 100);
    const auto b = Add("i_pen_1", kClutterItem, 100, 100);
    // With the cup and the pen this makes 12 types, so the single pair found below does not end
    // the game.
    for (int i = 0; i < 10; ++i)
        Add("i_more" + std::to_string(i) + "_1", kClutterItem, 100, 100);
    StartClutter();
    ClickAlone(a, 300, 300);
    EXPECT_EQ(clutterStrategy->GetSelected(), a);
    EXPECT_TRUE(a->GetChildren().back().Cast<Core::CEmitter>().IsValid()) << "the glow";
    ClickAlone(a, 300, 300);
    EXPECT_FALSE(clutterStrategy->GetSelected()) << "a second click deselects";
    Run(0.3f);
    ClickAlone(a, 300, 300);
    ClickAlone(b, 600, 300);
    EXPECT_EQ(clutterStrategy->GetSelected(), b) << "another item takes the selection";
    // The partner is looked up before the match, since both pieces drop out of the scene's object
    // list afterwards.
    const auto copy = PairOf(b);
    ASSERT_TRUE(copy);
    ClickAlone(copy, 900, 300);
    EXPECT_FALSE(clutterStrategy->GetSelected());
    EXPECT_EQ(clutterStrategy->GetPairsFound(), 1);
    // Both pieces turn inactive at the match itself, but they are checked as gone from the scene
    // only after 1.2 s. The find is reported once for the pair, not once for each piece.
    EXPECT_TRUE(b->IsInactive());
    EXPECT_TRUE(copy->IsInactive());
    EXPECT_EQ(recorder->Count(BE_ItemFound), 1);
    Run(1.2f);
    EXPECT_FALSE(InScene(b));
    EXPECT_FALSE(InScene(copy));
}

TEST_F(ClutterTest, ADragMovesTheItemWithoutSelectingIt)
{
    const auto a = Add("i_cup_1", kClutterItem, 100, 100);
    StartClutter();
    a->SetPosition(300, 300);
    a->SetDepth(100000);
    // The mouse handlers take positions relative to (840, 525), so scene point (300, 300) becomes
    // (-540, -225).
    const Core::Vector2 from(300 - 840.0f, 300 - 525.0f);
    board->OnMouseDown(from);
    EXPECT_EQ(clutterStrategy->GetState(), CClutterStrategy::Carrying);
    a->SetPosition(340, 300); // the mouse carried it 40 to the right
    // The release comes 40 units from the press, which makes it a drag. ClickAlone presses and
    // releases at one point and so selects.
    board->OnMouseUp(Core::Vector2(340 - 840.0f, 300 - 525.0f));
    EXPECT_EQ(clutterStrategy->GetState(), CClutterStrategy::Idle);
    EXPECT_FALSE(clutterStrategy->GetSelected());
    EXPECT_EQ(a->GetPosition().x, 340.0f);
}

TEST_F(ClutterTest, TheLastPairWinsAndTheLevelCompletesLater)
{
    for (int i = 0; i < 10; ++i)
        Add("i_thing" + std::to_string(i) + "_1", kClutterItem, 100, 100);
    StartClutter();
    for (int i = 0; i < 10; ++i) {
        // It does not matter whether this finds the original or the copy, because PairOf returns
        // the other one.
        const auto piece = scene->FindObject("i_thing" + std::to_string(i) + "_1");
        const auto copy = PairOf(piece);
        ClickAlone(piece, 300, 300);
        ClickAlone(copy, 900, 300);
        // The next round uses the same two places and the same depth, so the found pair gets time
        // to go first.
        Run(1.1f);
    }
    EXPECT_EQ(clutterStrategy->GetPairsFound(), 10);
    EXPECT_EQ(board->GetBoardState(), BS_Win);
    EXPECT_EQ(ui->GetItemsCounterLbl()->GetText(), L"");
    EXPECT_FALSE(ui->IsEnabled());
    EXPECT_EQ(recorder->Count(BE_LevelComplete), 0);
    // The win is already set 1.1 s after the last match, while the completion event arrives later,
    // within 2.9 s of it.
    Run(1.8f);
    EXPECT_EQ(recorder->Count(BE_LevelComplete), 1);
    EXPECT_EQ(clutterStrategy->GetState(), CClutterStrategy::Finished);
}

TEST_F(ClutterTest, AnOrdinarySceneHidesTheClutterHint)
{
    Add("i_cup_1", kClutterItem, 100, 100);
    StartClutter(false);
    EXPECT_FALSE(ui->GetClutterHintLbl()->IsVisible());
    EXPECT_TRUE(clutterStrategy->GetCopies().empty());
    // In an ordinary scene the clutter strategy must not listen for mouse releases, or it would
    // treat them as pair clicks.
    EXPECT_TRUE(board->GetSubscribers(BE_MouseUp).empty());
}

} // namespace
