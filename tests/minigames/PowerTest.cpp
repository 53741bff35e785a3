// Power played as a player plays it, through the input manager on the minigame screen with the sample
// data's levels: items dragged from the inventory onto the board, carried after a quick click, turned
// with the right button and R, taken back; the power switched on and off; each sample level won (fan and
// propeller, lamp and solar panel), the win recorded and read back after a restart; reset, leaving, and
// bad level records refused.

#include "minigames/power/PowerCore.h"

#include "anims/minigames/power/PowerFrame.h"
#include "anims/minigames/power/powerpuzzleBack.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "tests/minigames/MinigamePlay.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;

constexpr int kPower = 16;

class PowerGameTest : public MinigamePlay::Fixture {
protected:
    // A click plays on for 0.3 s.
    PowerGameTest()
        : Fixture({ kPower })
    {
        clickAfter = 0.3f;
    }

    // Where the player sees a board or inventory cell.
    static Vector2 Board(const THolder<CPowerCore>& core, int x, int y) { return OnScreen(core->BoardCellCentre(x, y)); }
    static Vector2 Inventory(const THolder<CPowerCore>& core, int x, int y) { return OnScreen(core->InventoryCellCentre(x, y)); }
    static Vector2 BoardWire(const THolder<CPowerCore>& core, int x, int y, bool vertical)
    {
        const Vector2 at = Board(core, x, y);
        return vertical ? Vector2(at.x, at.y + 35.0f) : Vector2(at.x + 35.0f, at.y);
    }
    static THolder<CPowerItem> ItemAt(const CPowerCore::Grid& grid, int x, int y) { return grid[x][y]->GetItem(); }
    void SwitchOn(const THolder<CPowerCore>& core) { ClickAt(Board(core, core->GetStartItem()->m_x, core->GetStartItem()->m_y)); }
    // An item record of a level: count is the size of an inventory stack.
    static AD::PowerItemData Item(int kind, int x, int y, bool movable = false, int rotation = 0, int count = 1)
    {
        AD::PowerItemData data;
        data.value1 = count;
        data.value2 = rotation;
        data.flag = movable;
        data.value3 = kind;
        data.value4 = x;
        data.value5 = y;
        return data;
    }
    // The level alone in the table, opened from the selection: its core, or empty.
    THolder<CPowerCore> OpenLevel(const AD::PowerLevelData& level)
    {
        g_gameDatabase.minigameLevels.power = { level };
        return CoreOf<CPowerCore>(Open(kPower, 0));
    }
    // The depth of an item put down on the board.
    static int RestingDepth(const THolder<CPowerCore>& core) { return core->GetContainer()->GetDepth() + 205; }
};

TEST_F(PowerGameTest, LevelOneIsWonWithOneWireRewardedAndRecordedAcrossARestart)
{
    const float coinsBefore = Profile().coins;
    const THolder<CMiniGameScreen> game = Open(kPower, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CPowerCore> core = CoreOf<CPowerCore>(game);
    ASSERT_TRUE(core);
    const THolder<CPowerItem> wire = ItemAt(core->GetInventory(), 0, 0);
    ASSERT_TRUE(wire && wire->IsWire());
    EXPECT_FLOAT_EQ(wire->m_picture->GetPosition().x, core->InventoryCellCentre(0, 0).x - 35.0f)
        << "a wire is centred in its inventory cell";

    // Switched on with the gap open, the power stops at the end of the fixed wire.
    SwitchOn(core);
    EXPECT_TRUE(core->IsPowerOn());
    Run(1.0f);
    EXPECT_FALSE(core->IsFinished());
    // A press on an item while the power runs only warns; the start switches it off again.
    ClickAt(Inventory(core, 0, 0));
    EXPECT_FALSE(core->GetDraggedItem());
    EXPECT_EQ(ItemAt(core->GetInventory(), 0, 0), wire);
    SwitchOn(core);
    EXPECT_FALSE(core->IsPowerOn());
    EXPECT_FALSE(core->GetBoard()[2][4]->GetSide(2)->m_activated) << "switching off unpowers the wires";

    // The wire goes from the inventory into the gap between (3, 4) and the circuit.
    HoldAndDrag(Inventory(core, 0, 0), Board(core, 3, 4));
    EXPECT_FALSE(core->GetDraggedItem());
    EXPECT_EQ(core->GetBoard()[3][4]->GetSide(2), wire);
    EXPECT_EQ(core->GetBoard()[4][4]->GetSide(0), wire);
    EXPECT_FALSE(ItemAt(core->GetInventory(), 0, 0));
    EXPECT_FLOAT_EQ(wire->GetGlow()->GetOpacity(), 1.0f) << "a movable wire touching the circuit glows";

    SwitchOn(core);
    Run(1.0f);
    EXPECT_TRUE(core->IsFinished());
    const THolder<CRewardScreen> reward = WaitForReward(game);
    EXPECT_EQ(core->GetState(), 1);
    EXPECT_TRUE(game->IsWinStarted());
    ASSERT_TRUE(reward);
    EXPECT_EQ(ShownCoins(reward), 50);
    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"Power_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kPower), 2);
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));

    PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates[L"Power_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kPower), 2);
    EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + 50.0f);
}

TEST_F(PowerGameTest, WindAndLightCarryThePowerInTheOtherSampleLevels)
{
    const std::vector<AD::PowerLevelData> sample = g_gameDatabase.minigameLevels.power;
    ASSERT_EQ(sample.size(), 3u);
    for (const int level : { 1, 2 }) {
        Profile().puzzleTokens = 2;
        g_gameDatabase.minigameLevels.power = { sample[static_cast<std::size_t>(level)] };
        const THolder<CMiniGameScreen> game = Open(kPower, 0);
        ASSERT_TRUE(game) << level << log.str();
        const THolder<CPowerCore> core = CoreOf<CPowerCore>(game);
        if (level == 1) {
            // The propeller: base at (5, 3), blade above it in the fan's wind; a wire on to the circuit.
            HoldAndDrag(Inventory(core, 0, 1), Board(core, 5, 3));
            const THolder<CPowerItem> propeller = ItemAt(core->GetBoard(), 5, 3);
            ASSERT_TRUE(propeller && propeller->m_kind == Propeller) << level;
            EXPECT_EQ(ItemAt(core->GetBoard(), 5, 2), propeller);
            HoldAndDrag(Inventory(core, 2, 0), Board(core, 5, 3));
            EXPECT_TRUE(core->GetBoard()[5][3]->GetSide(2));
        } else {
            // The solar panel two cells right of the lamp, then one of the two wires to the circuit.
            HoldAndDrag(Inventory(core, 0, 0), Board(core, 4, 6));
            ASSERT_TRUE(ItemAt(core->GetBoard(), 4, 6));
            EXPECT_EQ(core->GetCountLabel(1, 0)->GetText(), L"2");
            HoldAndDrag(Inventory(core, 1, 0), Board(core, 4, 6));
            EXPECT_EQ(core->GetCountLabel(1, 0)->GetText(), L"") << "a stack of one shows no count";
            EXPECT_TRUE(core->GetBoard()[4][6]->GetSide(2));
        }
        SwitchOn(core);
        Run(1.2f);
        EXPECT_FALSE(core->IsFinished()) << level << ": the emitters fire after a second";
        EXPECT_GT(core->GetParticleCount(), 0u) << level;
        Run(4.0f);
        EXPECT_TRUE(core->IsFinished()) << level;
        if (level == 2) {
            EXPECT_NE(std::find(core->GetLitCells().begin(), core->GetLitCells().end(), CPowerCore::Cell(3, 6)),
                core->GetLitCells().end());
        }
        ASSERT_TRUE(WaitForReward(game)) << level;
        TakeReward(game->GetRewardScreen());
        RunUntil<CPuzzlesScreen>(3.0f);
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
}

TEST_F(PowerGameTest, BubblesAndMirroredLightCarryThePowerOn)
{
    const struct {
        const char* what;
        std::vector<AD::PowerItemData> board;
        CPowerCore::Cell turner; // the item the particles must pass through
    } cases[] = {
        // Bubbles rise from the machine three cells into the convertor, which powers the circuit.
        { "bubbles",
            { Item(Start, 1, 6), Item(Wire, 1, 6), Item(BubbleMachine, 2, 6), Item(BubbleConvertor, 2, 3),
                Item(Wire, 2, 3), Item(Circuit, 3, 3) },
            { 2, 3 } },
        // The lamp's upward light meets a mirror, turns right and reaches a solar panel no straight or
        // diagonal light of the lamp reaches.
        { "mirror",
            { Item(Start, 4, 7), Item(Wire, 4, 7), Item(Lamp, 5, 7), Item(Mirror, 5, 6, false, 2), Item(SolarPanel, 7, 6),
                Item(Wire, 7, 6), Item(Circuit, 8, 6) },
            { 5, 6 } },
    };
    for (const auto& c : cases) {
        AD::PowerLevelData level;
        level.items2 = c.board;
        g_gameDatabase.minigameLevels.power = { level };
        Profile().puzzleTokens = 2;
        const THolder<CMiniGameScreen> game = Open(kPower, 0);
        ASSERT_TRUE(game) << c.what << log.str();
        const THolder<CPowerCore> core = CoreOf<CPowerCore>(game);
        SwitchOn(core);
        ASSERT_TRUE(WaitForReward(game)) << c.what;
        EXPECT_TRUE(core->IsFinished()) << c.what;
        EXPECT_TRUE(ItemAt(core->GetBoard(), c.turner.first, c.turner.second)->m_activated) << c.what;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
}

TEST_F(PowerGameTest, ItemsAreCarriedTurnedAndPutBack)
{
    // A board of our own: a propeller and two wires in the inventory, a fixed lamp and a fixed wire.
    AD::PowerLevelData level;
    level.items1 = { Item(Propeller, 0, 1, true, 0, 1), Item(Wire, 2, 0, true, 0, 2) };
    level.items2 = { Item(Start, 0, 8, false, 0, 1), Item(Circuit, 8, 8, false, 0, 1), Item(Lamp, 4, 4, false, 0, 1),
        Item(Wire, 6, 6, false, 0, 1), Item(Fan, 7, 1, true, 0, 1) };
    g_gameDatabase.minigameLevels.power = { level };
    const THolder<CMiniGameScreen> game = Open(kPower, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CPowerCore> core = CoreOf<CPowerCore>(game);
    const THolder<CPowerItem> propeller = ItemAt(core->GetInventory(), 0, 1);
    ASSERT_TRUE(propeller);
    EXPECT_EQ(ItemAt(core->GetInventory(), 0, 0), propeller) << "the blade above the base";

    // A quick click leaves the propeller on the pointer; the next press drops it. Over the last column
    // turned right, its blade would leave the board: the frame shows red, the second frame stays hidden.
    ClickAt(Inventory(core, 0, 1));
    EXPECT_EQ(core->GetDraggedItem(), propeller);
    EXPECT_TRUE(core->IsStickyDrag());
    ClickAt(Board(core, 8, 3), sf::Mouse::Right);
    EXPECT_EQ(propeller->m_rotation, 1);
    PointAt(Board(core, 8, 3), 1);
    const auto tint = [](const THolder<Anims::CPowerFrame>& frame) {
        return frame->GetChildren().front().Cast<Core::CSprite>()->GetColor();
    };
    EXPECT_FLOAT_EQ(core->GetBack()->GetFrame()->GetOpacity(), 1.0f);
    EXPECT_EQ(tint(core->GetBack()->GetFrame()), sf::Color(255, 128, 128, 255));
    EXPECT_FLOAT_EQ(core->GetBack()->GetFrame2()->GetOpacity(), 0.0f);
    // Dropped there it goes back to its inventory cells, as it was turned before.
    ClickAt(Board(core, 8, 3));
    EXPECT_FALSE(core->GetDraggedItem());
    EXPECT_EQ(propeller->m_rotation, 0);
    EXPECT_EQ(ItemAt(core->GetInventory(), 0, 1), propeller);
    EXPECT_EQ(ItemAt(core->GetInventory(), 0, 0), propeller);

    // On the board it turns about its base: with the blade's way blocked by the lamp, it skips that turn.
    HoldAndDrag(Inventory(core, 0, 1), Board(core, 3, 4));
    ASSERT_EQ(ItemAt(core->GetBoard(), 3, 3), propeller);
    ClickAt(Board(core, 3, 4), sf::Mouse::Right);
    EXPECT_EQ(propeller->m_rotation, 2) << "right of the base lies the lamp";
    EXPECT_EQ(ItemAt(core->GetBoard(), 3, 5), propeller);
    EXPECT_FALSE(ItemAt(core->GetBoard(), 3, 3));
    // R turns what lies under the pointer; a fixed item turns too, a fixed wire never.
    PointAt(Board(core, 4, 4), 1);
    Frame({ UiTest::Key(sf::Keyboard::R) });
    EXPECT_EQ(ItemAt(core->GetBoard(), 4, 4)->m_rotation, 1);
    ClickAt(BoardWire(core, 6, 6, false), sf::Mouse::Right);
    EXPECT_EQ(core->GetBoard()[6][6]->GetSide(2)->m_rotation, 0);

    // A stack of two gives one wire; dropped back over the inventory it rejoins the stack.
    const THolder<CPowerItem> stack = ItemAt(core->GetInventory(), 2, 0);
    ASSERT_TRUE(stack);
    EXPECT_EQ(core->GetCountLabel(2, 0)->GetText(), L"2");
    HoldAndDrag(Inventory(core, 2, 0), Inventory(core, 1, 3));
    EXPECT_EQ(stack->m_count, 2);
    EXPECT_EQ(core->GetCountLabel(2, 0)->GetText(), L"2");
    // Laid on the board, turned upright with the right button, then taken off and dropped in the last
    // row, where it has no cell below: it goes back to where it was taken from.
    HoldAndDrag(Inventory(core, 2, 0), Board(core, 1, 1));
    const THolder<CPowerItem> laid = core->GetBoard()[1][1]->GetSide(2);
    ASSERT_TRUE(laid);
    EXPECT_EQ(core->GetCountLabel(2, 0)->GetText(), L"");
    ClickAt(BoardWire(core, 1, 1, false), sf::Mouse::Right);
    EXPECT_EQ(laid->m_rotation, 1);
    EXPECT_EQ(core->GetBoard()[1][1]->GetSide(3), laid);
    EXPECT_EQ(core->GetBoard()[1][2]->GetSide(1), laid);
    EXPECT_FALSE(core->GetBoard()[1][1]->GetSide(2));
    HoldAndDrag(BoardWire(core, 1, 1, true), Board(core, 2, 8));
    EXPECT_FALSE(core->GetDraggedItem());
    EXPECT_EQ(core->GetBoard()[1][1]->GetSide(3), laid);
    EXPECT_EQ(core->GetBoard()[6][6]->GetSide(2)->m_movable, false) << "the fixed wire stays";

    // The fan was placed movable on the board: it is taken up and put down elsewhere; the hover pop-up
    // names what lies under the pointer.
    HoldAndDrag(Board(core, 7, 1), Board(core, 6, 1));
    EXPECT_TRUE(ItemAt(core->GetBoard(), 6, 1));
    EXPECT_FALSE(ItemAt(core->GetBoard(), 7, 1));
    PointAt(Board(core, 6, 1), 1);
    EXPECT_EQ(core->GetBack()->GetPopup()->GetText(), L"Minigames.powerpopup_0");
    PointAt(BoardWire(core, 6, 6, false), 1);
    EXPECT_EQ(core->GetBack()->GetPopup()->GetText(), L"Minigames.powerpopup_70");

    // Reset, asked first, builds the level anew.
    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetResetConfirm());
    Answer(game->GetResetConfirm()->GetYesButton());
    EXPECT_TRUE(ItemAt(core->GetBoard(), 7, 1));
    EXPECT_FALSE(core->GetBoard()[1][1]->GetSide(3));
    EXPECT_EQ(core->GetCountLabel(2, 0)->GetText(), L"2");
    EXPECT_EQ(ItemAt(core->GetBoard(), 4, 4)->m_rotation, 0);

    // Back asks too and leaves without a record.
    ClickOn(game->GetSkipButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetExitConfirm());
    Answer(game->GetExitConfirm()->GetYesButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"Power_0"].firstFlag);
}

TEST_F(PowerGameTest, APropellerTheFullInventoryCannotTakeGoesBackOntoTheBoard)
{
    // Seven kinds lie in the inventory like a chequerboard: no two free cells touch, so a propeller
    // finds no room there, however it is turned.
    AD::PowerLevelData level;
    level.items1 = { Item(Fan, 1, 0, true), Item(Lamp, 0, 1, true), Item(SolarPanel, 2, 1, true), Item(Mirror, 1, 2, true),
        Item(BubbleMachine, 0, 3, true), Item(BubbleConvertor, 2, 3, true), Item(Block, 1, 4, true) };
    level.items2 = { Item(Start, 0, 8, false), Item(Circuit, 8, 8, false), Item(Propeller, 4, 4, true) };
    const THolder<CPowerCore> core = OpenLevel(level);
    ASSERT_TRUE(core) << log.str();
    const THolder<CPowerItem> propeller = ItemAt(core->GetBoard(), 4, 4);
    ASSERT_TRUE(propeller && propeller->m_kind == Propeller);
    ASSERT_EQ(ItemAt(core->GetBoard(), 4, 3), propeller);
    const auto expectBack = [&](const char* how) {
        EXPECT_FALSE(core->GetDraggedItem()) << how;
        EXPECT_EQ(ItemAt(core->GetBoard(), 4, 4), propeller) << how;
        EXPECT_EQ(ItemAt(core->GetBoard(), 4, 3), propeller) << how;
        EXPECT_EQ(propeller->m_rotation, 0) << how;
        EXPECT_EQ(std::count(core->GetItems().begin(), core->GetItems().end(), propeller), 1) << how;
        EXPECT_EQ(propeller->m_picture->GetParent().Get(), core->GetContainer().Get()) << how;
        EXPECT_EQ(propeller->m_picture->GetDepth(), RestingDepth(core)) << how << ": drawn as put down, not as carried";
        EXPECT_FALSE(ItemAt(core->GetInventory(), 0, 0)) << how;
        EXPECT_FALSE(ItemAt(core->GetInventory(), 0, 2)) << how;
    };

    HoldAndDrag(Board(core, 4, 4), Inventory(core, 0, 2));
    expectBack("dragged");
    // Carried after a quick click and turned right on the way, it comes back as it was turned before.
    ClickAt(Board(core, 4, 4));
    ASSERT_EQ(core->GetDraggedItem(), propeller);
    ClickAt(Inventory(core, 0, 0), sf::Mouse::Right);
    EXPECT_EQ(propeller->m_rotation, 1);
    ClickAt(Inventory(core, 0, 0));
    expectBack("carried and turned");
}

TEST_F(PowerGameTest, AnItemDroppedOnATakenCellGoesBackToItsCellAsPutDown)
{
    // The movable fan dropped on the fixed lamp goes back to its cell, drawn under the wires' glow and
    // the carried items again.
    AD::PowerLevelData level;
    level.items2 = { Item(Start, 0, 8, false), Item(Circuit, 8, 8, false), Item(Fan, 2, 2, true), Item(Lamp, 5, 5, false) };
    const THolder<CPowerCore> core = OpenLevel(level);
    ASSERT_TRUE(core) << log.str();
    const THolder<CPowerItem> fan = ItemAt(core->GetBoard(), 2, 2);
    ASSERT_TRUE(fan);
    HoldAndDrag(Board(core, 2, 2), Board(core, 5, 5));
    EXPECT_FALSE(core->GetDraggedItem());
    EXPECT_EQ(ItemAt(core->GetBoard(), 2, 2), fan);
    EXPECT_EQ(fan->m_picture->GetDepth(), RestingDepth(core));
}

TEST_F(PowerGameTest, AWireThatFitsNowhereGoesBackWhereItCameFromAndIsNeverLost)
{
    // A movable wire on the board from (3, 4) to (4, 4) and a single wire in the inventory. No level
    // fills the inventory (items of a kind share a stack, and a level has fewer kinds than cells), so
    // the test fills every other cell with fixed blocks of its own.
    AD::PowerLevelData level;
    level.items1 = { Item(Wire, 0, 0, true) };
    level.items2 = { Item(Start, 0, 8, false), Item(Circuit, 8, 8, false), Item(Wire, 3, 4, true) };
    const THolder<CPowerCore> core = OpenLevel(level);
    ASSERT_TRUE(core) << log.str();
    const THolder<CPowerItem> laid = core->GetBoard()[3][4]->GetSide(2);
    const THolder<CPowerItem> kept = ItemAt(core->GetInventory(), 0, 0);
    ASSERT_TRUE(laid && kept && kept->IsWire());
    const auto block = [&](int x, int y) {
        const THolder<CPowerItem> filler(new CPowerItem(0, Block));
        filler->m_movable = false;
        core->GetInventory()[x][y]->SetItem(filler);
    };
    for (int x = 0; x < CPowerCore::kInventoryColumns; ++x)
        for (int y = 0; y < CPowerCore::kInventoryRows; ++y)
            if (!ItemAt(core->GetInventory(), x, y))
                block(x, y);
    const auto inPlay = [&](const THolder<CPowerItem>& wire) {
        return std::count(core->GetItems().begin(), core->GetItems().end(), wire) == 1
            && wire->m_picture->GetParent().Get() == core->GetContainer().Get();
    };

    // The inventory's wire carried after a quick click while its cell is taken too, then put down in the
    // last column, where it has no right neighbour: no room anywhere, so it stays on the pointer ...
    ClickAt(Inventory(core, 0, 0));
    ASSERT_EQ(core->GetDraggedItem(), kept);
    block(0, 0);
    ClickAt(Board(core, 8, 2));
    EXPECT_EQ(core->GetDraggedItem(), kept);
    EXPECT_TRUE(inPlay(kept));
    // ... and the next press where it fits lays it.
    ClickAt(Board(core, 6, 2));
    EXPECT_FALSE(core->GetDraggedItem());
    EXPECT_EQ(core->GetBoard()[6][2]->GetSide(2), kept);
    EXPECT_TRUE(inPlay(kept));

    // The board's wire dropped over the full inventory, which holds no wire to stack on: it lies on its
    // two sides again, in no cell, drawn as put down.
    HoldAndDrag(BoardWire(core, 3, 4, false), Inventory(core, 1, 2));
    EXPECT_FALSE(core->GetDraggedItem());
    EXPECT_EQ(core->GetBoard()[3][4]->GetSide(2), laid);
    EXPECT_EQ(core->GetBoard()[4][4]->GetSide(0), laid);
    EXPECT_FALSE(ItemAt(core->GetBoard(), 3, 4)) << "a wire lies on sides, not in a cell";
    EXPECT_TRUE(inPlay(laid));
    EXPECT_EQ(laid->m_picture->GetDepth(), RestingDepth(core));
}

TEST_F(PowerGameTest, BadLevelRecordsAreRefusedAndTheSelectionStays)
{
    const AD::PowerLevelData good = g_gameDatabase.minigameLevels.power[0];
    AD::PowerLevelData outside = good;
    outside.items2[1].value4 = 9;
    AD::PowerLevelData wireOff = good;
    wireOff.items2[2].value4 = 8;
    AD::PowerLevelData noStart = good;
    noStart.items2.erase(noStart.items2.begin());
    AD::PowerLevelData crowded = good;
    crowded.items2[1].value4 = 2;
    AD::PowerLevelData badKind = good;
    badKind.items1[0].value3 = 42;
    AD::PowerLevelData noStack = good;
    noStack.items1[0].value1 = 0;
    const struct {
        const char* what;
        std::vector<AD::PowerLevelData> table;
    } cases[] = { { "empty table", {} }, { "item outside", { outside } }, { "wire off the board", { wireOff } },
        { "no start", { noStart } }, { "two items in a cell", { crowded } }, { "unknown kind", { badKind } },
        { "empty stack", { noStack } } };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.power = c.table;
        log.str("");
        EXPECT_FALSE(Open(kPower, 0)) << c.what;
        EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << c.what;
        EXPECT_NE(log.str().find("Power:"), std::string::npos) << c.what << log.str();
        EXPECT_EQ(Profile().puzzleTokens, 2) << c.what;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
    g_gameDatabase.minigameLevels.power = { good };
    EXPECT_FALSE(CMiniGameScreen::Create()->StartGame(kPower, 3)) << "a level past the table";
}

} // namespace
