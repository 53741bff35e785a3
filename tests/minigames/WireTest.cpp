// Wire played as a player plays it, through the input manager on the minigame screen with the sample
// data's levels: level 1 won by dragging its four nodes (the prize card first, then the reward), recorded
// across a restart, and won again without the card; what starts a drag and how a dragged node follows
// the mouse and stays in the play area; when a target lies on a wire; reset and back; levels refused at
// load.

#include "minigames/wire/WireCore.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/minigames/wire/WireCPoint.h"
#include "core3/Label.h"
#include "core3/TextureResource.h"
#include "minigames/framework/MiniGameRecords.h"
#include "tests/minigames/MinigamePlay.h"
#include "tests/support/TestPaths.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Core::Vector2;
using Core::UI::CScreenBase;

constexpr int kWire = 7;

using MinigamePlay::Profile;

// Where level 1's four nodes put all five targets on the ring of wires (container coordinates).
const Vector2 kLevelOneSolution[] = { { -338, -267 }, { -104, -289 }, { 272, -273 }, { -48, 59 } };

class WirePlayTest : public MinigamePlay::Fixture {
protected:
    // The board reads whether the left button is held; a click rests a single frame before the press
    // and a reset does not ask first.
    WirePlayTest()
        : Fixture({ kWire })
    {
        window.trackButtons = true;
        clickSettleFrames = 1;
        confirmReset = false;
    }
    static void SetUpTestSuite()
    {
        Fixture::SetUpTestSuite();
        // The nodes are hit where their pictures are opaque, as once they are drawn.
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(MD3_GAME_DIR);
        for (const THolder<Core::CTextureResource>& picture : { Anims::Images::Img_Minigames_Wire_WirePoint_png(),
                 Anims::Images::Img_Minigames_Wire_WirePointImmuvable_png() })
            picture->GetSheet()->Load();
        std::filesystem::current_path(previous);
    }
    THolder<CWireCore> Open() { return OpenCore<CWireCore>(kWire); }
    // Presses at a world point, moves the mouse to another in a few steps and lets go there.
    void Drag(Vector2 from, Vector2 to, sf::Mouse::Button button = sf::Mouse::Left)
    {
        MoveTo(from.x, from.y);
        Step();
        Frame({ UiTest::Press(button) });
        for (int i = 1; i <= 4; ++i) {
            MoveTo(from.x + (to.x - from.x) * float(i) / 4.0f, from.y + (to.y - from.y) * float(i) / 4.0f);
            Step();
        }
        Frame({ UiTest::Release(button) });
        Run(0.1f);
    }
    void DragNode(const THolder<CWireCore>& board, int node, Vector2 to)
    {
        Drag(OnScreen(board->GetNodes()[std::size_t(node)]->GetPosition()), OnScreen(to));
    }
    void SolveLevelOne(const THolder<CWireCore>& board)
    {
        for (int i = 0; i < 4; ++i)
            DragNode(board, i, kLevelOneSolution[i]);
    }
    int TargetsOnWires(const THolder<CWireCore>& board) const
    {
        int on = 0;
        for (const THolder<CWirePoint>& target : board->GetTargets())
            on += target->IsOnWire() ? 1 : 0;
        return on;
    }
};

TEST_F(WirePlayTest, LevelOneIsWonWithThePrizeCardAndRecordedAcrossARestart)
{
    const float coinsBefore = Profile().coins;
    const THolder<CWireCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    ASSERT_EQ(board->GetNodes().size(), 4u);
    ASSERT_EQ(board->GetTargets().size(), 5u);
    ASSERT_EQ(board->GetLines().size(), 4u);
    EXPECT_EQ(board->GetNodes()[2]->GetPosition(), board->GetLevelScene()->GetStartPoints()[2]->GetPosition());
    EXPECT_EQ(TargetsOnWires(board), 0);

    for (int i = 0; i < 3; ++i) {
        DragNode(board, i, kLevelOneSolution[i]);
        // The pointer lands on whole pixels: the node may sit one unit off its mark.
        EXPECT_NEAR(board->GetNodes()[std::size_t(i)]->GetPosition().x, kLevelOneSolution[i].x, 1.0f) << i;
        EXPECT_NEAR(board->GetNodes()[std::size_t(i)]->GetPosition().y, kLevelOneSolution[i].y, 1.0f) << i;
        EXPECT_FALSE(board->GetDraggedNode()) << "the release ends the drag";
    }
    // The wires follow their nodes: the first runs between nodes 0 and 1.
    const THolder<Core::CContainer> wire = board->GetLines()[0]->GetSprite();
    const Vector2 a = board->GetNodes()[0]->GetPosition(), b = board->GetNodes()[1]->GetPosition();
    EXPECT_NEAR(wire->GetPosition().x, (a.x + b.x) / 2.0f, 1e-3f);
    EXPECT_NEAR(wire->GetScale().x, std::hypot(b.x - a.x, b.y - a.y) / 2.0f, 1e-3f);
    EXPECT_NEAR(wire->GetRotation(), std::atan2(b.y - a.y, b.x - a.x), 1e-4f);
    EXPECT_EQ(board->GetState(), 0);
    EXPECT_LT(TargetsOnWires(board), 5);

    // The last node brings the last target onto a wire: the machine hands out the prize card with
    // the reward, and the level ends 1.5 s later.
    DragNode(board, 3, kLevelOneSolution[3]);
    EXPECT_EQ(TargetsOnWires(board), 5);
    EXPECT_TRUE(board->IsInputBlocked());
    ASSERT_TRUE(board->GetPrizeCard());
    EXPECT_EQ(board->GetPrizeCard()->GetText2().Cast<Core::CLabel>()->GetText(), L"50");
    EXPECT_FLOAT_EQ(board->GetPrizeCard()->GetGem()->GetOpacity(), 0.0f);
    EXPECT_EQ(board->GetState(), 0);
    Run(1.0f);
    EXPECT_EQ(board->GetState(), 0);
    Run(0.6f);
    EXPECT_EQ(board->GetState(), 1);
    const THolder<CRewardScreen> reward = WaitForReward(game, 5.0f);
    ASSERT_TRUE(reward);
    EXPECT_EQ(ShownCoins(reward), 50);
    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"Wire_0"].firstFlag);

    // A restart reads the record back; the level, won before, then ends at once without a card.
    Restart();
    EXPECT_TRUE(Profile().puzzleLevelStates[L"Wire_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kWire), 2);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    Profile().puzzleTokens = 1;
    const THolder<CWireCore> again = Open();
    ASSERT_TRUE(again);
    SolveLevelOne(again);
    EXPECT_EQ(again->GetState(), 1);
    EXPECT_FALSE(again->GetPrizeCard());
}

TEST_F(WirePlayTest, OnlyAMovableNodeIsDraggedAndItStaysInThePlayArea)
{
    // Node 0 fixed, node 1 movable, one wire between them.
    AD::WireLevelData level;
    level.items.resize(2);
    level.items[0].values = { 1 };
    level.items[1].flag = true;
    g_gameDatabase.minigameLevels.wire = { level };
    const THolder<CWireCore> board = Open();
    ASSERT_TRUE(board) << log.str();
    const THolder<CWirePoint> fixed = board->GetNodes()[0];
    const THolder<CWirePoint> movable = board->GetNodes()[1];
    const Vector2 fixedAt = fixed->GetPosition();
    const Vector2 start = movable->GetPosition();
    const Vector2 inside(-200, -201);

    // The right button, a fixed node and a press beside every node start no drag.
    Drag(OnScreen(start), OnScreen(inside), sf::Mouse::Right);
    Drag(OnScreen(fixedAt), OnScreen(inside));
    Drag(OnScreen(Vector2(start.x + 80, start.y + 81)), OnScreen(inside));
    EXPECT_EQ(movable->GetPosition(), start);
    EXPECT_EQ(fixed->GetPosition(), fixedAt);

    // Hovering lights a movable node up.
    MoveTo(OnScreen(start).x, OnScreen(start).y);
    Step();
    EXPECT_FLOAT_EQ(movable->GetVisual()->GetActivePart()->GetOpacity(), 1.0f);
    MoveTo(0, 0);
    Step();
    EXPECT_FLOAT_EQ(movable->GetVisual()->GetActivePart()->GetOpacity(), 0.0f);

    // Grabbed off its centre, the node keeps that offset from the mouse; the wire follows.
    const Vector2 grab(OnScreen(start).x + 6, OnScreen(start).y + 4);
    MoveTo(grab.x, grab.y);
    Step();
    Frame({ UiTest::Press() });
    MoveTo(OnScreen(inside).x + 6, OnScreen(inside).y + 4);
    Step();
    EXPECT_EQ(board->GetDraggedNode(), movable);
    EXPECT_EQ(movable->GetPosition(), inside);
    const THolder<Core::CContainer> wire = board->GetLines()[0]->GetSprite();
    EXPECT_NEAR(wire->GetPosition().x, (fixedAt.x + inside.x) / 2.0f, 1e-3f);
    EXPECT_NEAR(wire->GetPosition().y, (fixedAt.y + inside.y) / 2.0f, 1e-3f);

    // Above the board, beside every area, the node slides along the top edge of the first area.
    const std::vector<Core::Bounds>& areas = board->GetAreaRects();
    ASSERT_EQ(areas.size(), 8u);
    MoveTo(OnScreen(inside).x + 6, 20);
    Step();
    EXPECT_FLOAT_EQ(movable->GetPosition().y, areas[0].top);
    EXPECT_FLOAT_EQ(movable->GetPosition().x, inside.x);
    // Far left of the board at the height of the second area: on its left edge.
    MoveTo(30, OnScreen(inside).y + 4);
    Step();
    EXPECT_FLOAT_EQ(movable->GetPosition().x, areas[1].left);
    EXPECT_FLOAT_EQ(movable->GetPosition().y, inside.y);
    // Letting go ends the drag; the mouse moving on moves nothing.
    Frame({ UiTest::Release() });
    Step();
    EXPECT_FALSE(board->GetDraggedNode());
    const Vector2 left = movable->GetPosition();
    MoveTo(OnScreen(inside).x, OnScreen(inside).y);
    Step();
    EXPECT_EQ(movable->GetPosition(), left);
}

TEST(WirePoint, ATargetIsOnAWireWithinFivePixelsAndBetweenItsEnds)
{
    InitImageCatalogue();
    const Vector2 a(0, 0), b(100, 0);
    const struct {
        Vector2 target;
        bool on;
    } cases[] = { { { 50, 0 }, true }, { { 50, 5 }, true }, { { 50, -5 }, true }, { { 50, 5.5f }, false },
        { { 1, 2 }, true }, { { -3, 0 }, false }, { { 104, 1 }, false }, { { 150, 0 }, false } };
    for (const auto& c : cases) {
        const THolder<CWirePointAnim> picture(Anims::CWireCPoint::New());
        picture->SetPosition(c.target);
        const THolder<CWirePoint> target = CWirePoint::Create(picture, false);
        EXPECT_EQ(target->TestOnSegment(a, b), c.on) << c.target.x << "," << c.target.y;
        EXPECT_EQ(target->IsOnWire(), c.on);
        EXPECT_FLOAT_EQ(picture->GetActivePart()->GetOpacity(), c.on ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(picture->GetInactivePart()->GetOpacity(), c.on ? 0.0f : 1.0f);
        picture->Remove(false);
    }
}

TEST_F(WirePlayTest, ResetPutsTheNodesBackAndBackLeavesWithoutARecord)
{
    const THolder<CWireCore> board = Open();
    ASSERT_TRUE(board);
    const Vector2 start = board->GetNodes()[0]->GetPosition();
    DragNode(board, 0, kLevelOneSolution[0]);
    ASSERT_FALSE(board->GetNodes()[0]->GetPosition() == start);

    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_EQ(board->GetNodes().size(), 4u);
    EXPECT_EQ(board->GetNodes()[0]->GetPosition(), start);
    EXPECT_EQ(board->GetLines().size(), 4u);
    EXPECT_EQ(board->GetAreaRects().size(), 8u);
    // A second reset builds the same board, not a second one beside it.
    const std::size_t children = board->GetContainer()->GetChildren().size();
    ClickOn(game->GetResetButton());
    Run(0.5f);
    EXPECT_EQ(board->GetContainer()->GetChildren().size(), children);

    LeaveThroughBack(game, L"Wire_0");
}

TEST_F(WirePlayTest, LevelsThatCannotBeBuiltAreRefusedAndTheSelectionStays)
{
    const AD::WireLevelData good = g_gameDatabase.minigameLevels.wire.at(0);
    AD::WireLevelData noNodes = good;
    noNodes.items.clear();
    AD::WireLevelData tooMany = good;
    tooMany.items.push_back(good.items[0]); // five nodes, four start places
    AD::WireLevelData wrongWire = good;
    wrongWire.items[2].values = { 9 };
    const struct {
        const char* what;
        std::vector<AD::WireLevelData> table;
    } cases[] = { { "empty table", {} }, { "no nodes", { noNodes } }, { "more nodes than places", { tooMany } },
        { "a wire to no node", { wrongWire } } };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.wire = c.table;
        ExpectRefused(kWire, c.what, "Wire:");
    }
    // Level 16 has no scene; a level past the table.
    g_gameDatabase.minigameLevels.wire.assign(16, good);
    const THolder<CMiniGameScreen> screen = CMiniGameScreen::Create();
    EXPECT_FALSE(screen->StartGame(kWire, 15));
    g_gameDatabase.minigameLevels.wire = { good };
    EXPECT_FALSE(screen->StartGame(kWire, 1));
}

} // namespace
