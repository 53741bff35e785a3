// Vizezuzev Edavir opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the island of level 1 shows its cards over the background,
// the turn cards stacked beside it; a turn played by a hand shows the buttons' captions and the moves
// left; the level won leaves the drawn flood cards in a pile whose newest name reads. The frames are kept
// in the build's screenshot folder.

#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandBtn.h"
#include "minigames/vizezuzev_edavir/ForbiddenIslandCore.h"

#include "anims/story/QuestList.h"
#include "minigames/vizezuzev_edavir/ForbiddenIslandTurn.h"
#include "story/rewards/RewardScreen.h"
#include "tests/minigames/MinigameShot.h"
#include "tests/support/BoardRules.h"
#include "tests/support/ScreenRules.h"
#include "tests/support/VisibleTexts.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <gtest/gtest.h>

namespace {

using Core::THolder;

class VizezuzevEdavirScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Vizezuzev Edavir"); }

    // Pixels of the buttons' yellow caption ink where a button's caption stands (its box, 20 right of the
    // button's middle).
    static int Caption(const DeviceShot::Frame& shot, const THolder<Anims::CForbiddenIslandBtn>& button)
    {
        const Core::Vector2 at = button->GetPosition();
        return CountPixels(shot, DeviceShot::Area::Centred(at.x + 20, at.y - 1, 120, 40),
            [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 160 && p[2] < 100; });
    }
    // The digit the moves counter shows, read as a player does from its 3 x 5 strokes (the counter stands
    // at (430, -417) on the board, its digit 42 x 70 in its middle); '?' when it shows none of 0, 1, 2.
    static char CounterDigit(const DeviceShot::Frame& shot)
    {
        std::string strokes;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) {
                const std::array<long, 3> mean
                    = MeanColour(shot, DeviceShot::Area::Centred(430 - 14 + 14.0f * float(c), -417 - 28 + 14.0f * float(r), 6, 6));
                strokes += mean[0] > 200 && mean[1] > 180 && mean[2] < 170 ? '#' : '.';
            }
        for (const auto& [digit, shape] : { std::pair { '0', "####.##.##.####" }, std::pair { '1', ".#.##..#..#.###" },
                 std::pair { '2', "##...#.#.#..###" } })
            if (strokes == shape)
                return digit;
        return '?';
    }
    // The frame once the board has settled, waiting until the turn allows the next action.
    DeviceShot::Frame Settle()
    {
        DeviceShot::Frame frame;
        for (int i = 0; i < 400 && core->IsInputBlocked(); ++i)
            frame = Pass();
        for (int i = 0; i < 10; ++i)
            frame = Pass();
        return frame;
    }

    Core::THolder<CForbiddenIslandCore> core;
};

TEST_F(VizezuzevEdavirScreenshot, LevelOneOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CForbiddenIslandCore::kType, 0, shot);
    ASSERT_TRUE(selection);
    ASSERT_TRUE(game);
    Save(shot, "minigames-vizezuzev-edavir.png");
    DeviceShot::ExpectDrawn(shot, 0.9);

    // A card of the island's last row and the background below the island look different.
    const THolder<CForbiddenIslandCore> board = game->GetCore().Cast<CForbiddenIslandCore>();
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->GetCard(1, 2));
    const Core::Vector2 card = board->GetCard(1, 2)->GetPosition();
    const std::array<long, 3> cell = MeanColour(shot, DeviceShot::Area::Centred(card.x, card.y, 40, 40));
    const std::array<long, 3> beside = MeanColour(shot, DeviceShot::Area::Centred(card.x, card.y + 200.0f, 40, 40));
    EXPECT_GT(std::abs(cell[0] - beside[0]) + std::abs(cell[1] - beside[1]) + std::abs(cell[2] - beside[2]), 12)
        << "the island cards are not drawn";
}

// A turn played by a hand on level 1: the buttons a card offers read their captions whether or not the
// pointer is on them, and the counter under "Moves remaining" shows the moves left, 2, 1 and after the
// flood draws 2 again.
TEST_F(VizezuzevEdavirScreenshot, ATurnPlayedByHandShowsItsCaptionsAndTheMovesLeft)
{
    std::srand(5);
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CForbiddenIslandCore::kType, 0, shot);
    ASSERT_TRUE(game);
    core = game->GetCore().Cast<CForbiddenIslandCore>();
    ASSERT_TRUE(core);
    shot = Settle();
    EXPECT_EQ(CounterDigit(shot), '2') << "the counter shows no number of moves left";

    // Each card the hand crosses offers its button: on the chip's own card "Grab", on the next one "Move";
    // the pointer first on the card below the button, then on the button itself.
    const int column = core->GetChipColumn();
    const int row = core->GetChipRow();
    const std::array<std::pair<Core::Vector2, THolder<Anims::CForbiddenIslandBtn>>, 2> offers = {
        std::pair { core->GetCard(column, row)->GetPosition(), core->GetGrabButton() },
        std::pair { core->GetCard(column + 1, row)->GetPosition(), core->GetMoveButton() },
    };
    for (const auto& [card, button] : offers) {
        GlideTo(Core::Vector2(card.x, card.y + 85));
        shot = Settle();
        ASSERT_GT(button->GetOpacity(), 0.95f);
        EXPECT_GT(Caption(shot, button), 60) << "a shown button beside the pointer hides its caption";
        GlideTo(button->GetPosition());
        shot = Settle();
        EXPECT_GT(Caption(shot, button), 60) << "the button under the pointer hides its caption";
    }
    Save(shot, "minigames-vizezuzev-edavir-move.png");

    // The move spends one of the two actions; the grab on the new card the second, and the flood cards
    // are drawn before the next turn.
    GlideAndClick(core->GetMoveButton()->GetPosition());
    shot = Settle();
    EXPECT_EQ(core->GetStep(), 1);
    EXPECT_EQ(CounterDigit(shot), '1');
    const Core::Vector2 next = offers[1].first;
    GlideTo(Core::Vector2(next.x, next.y + 85));
    Settle();
    GlideAndClick(core->GetGrabButton()->GetPosition());
    shot = Settle();
    Save(shot, "minigames-vizezuzev-edavir-flood.png");
    EXPECT_EQ(core->GetTreasuresTaken(), 1);
    EXPECT_EQ(core->GetStep(), 0);
    EXPECT_FALSE(core->GetFloodDiscard().empty());
    EXPECT_EQ(CounterDigit(shot), '2');
}

// Level 1 played to its win as the tour's player plays it (grab, move, grab, move, grab): the flood cards
// drawn on the way lie in a pile, each over the one before; the newest one's name reads on top, and every
// text of the board beside the window that ends the level reads there, but for the names the pile's
// later cards cover on purpose.
TEST_F(VizezuzevEdavirScreenshot, TheBoardAsTheWinLeftItReadsBesideTheRewardWindow)
{
    std::srand(5);
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CForbiddenIslandCore::kType, 0, shot);
    ASSERT_TRUE(game);
    core = game->GetCore().Cast<CForbiddenIslandCore>();
    ASSERT_TRUE(core);
    const auto act = [&](int column, int row, const THolder<Anims::CForbiddenIslandBtn>& button) {
        Settle();
        const Core::Vector2 card = core->GetCard(column, row)->GetPosition();
        GlideTo(Core::Vector2(card.x, card.y + 85));
        Settle();
        ASSERT_GT(button->GetOpacity(), 0.95f) << "no action offered on " << column << "," << row;
        GlideAndClick(button->GetPosition());
    };
    ASSERT_NO_FATAL_FAILURE(act(1, 1, core->GetGrabButton()));
    ASSERT_NO_FATAL_FAILURE(act(2, 1, core->GetMoveButton()));
    ASSERT_NO_FATAL_FAILURE(act(2, 1, core->GetGrabButton()));
    ASSERT_NO_FATAL_FAILURE(act(3, 1, core->GetMoveButton()));
    ASSERT_NO_FATAL_FAILURE(act(3, 1, core->GetGrabButton()));
    for (int i = 0; i < 600 && !game->GetRewardScreen(); ++i)
        Pass();
    ASSERT_TRUE(game->GetRewardScreen()) << "the level was not won";
    for (int i = 0; i < 40; ++i)
        shot = Pass();
    Save(shot, "minigames-vizezuzev-edavir-won.png");

    const THolder<Core::CContainer> board = core->GetContainer();
    ASSERT_GE(core->GetFloodDiscard().size(), 2u) << "the win came before a pile was drawn";
    const std::set<const Core::CContainer*> underThePile = BoardRules::UnderTheirPile(board);
    // What the reward window's picture covers is covered on purpose.
    std::set<const Core::CContainer*> leftOut = underThePile;
    for (const ScreenRules::Panel& panel : ScreenRules::ShownPanels(THolder<Core::CContainer>(game->GetRewardScreen()))) {
        const Core::Bounds back = panel.back->GetBounds();
        for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(board)) {
            const Core::Bounds b = shown.label->GetTextContainer()->GetBounds();
            if (b.left < back.right && b.right > back.left && b.top < back.bottom && b.bottom > back.top)
                leftOut.insert(shown.label.Get());
        }
    }
    EXPECT_FALSE(underThePile.empty()) << "no drawn flood card lies over an earlier one's name";
    int newest = 0;
    for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(THolder<Core::CContainer>(core->GetFloodDiscard().back()->GetFace()))) {
        ++newest;
        EXPECT_EQ(underThePile.count(shown.label.Get()), 0u) << "the newest flood card's name is let off as covered";
    }
    EXPECT_EQ(newest, 1) << "the newest flood card shows no name";
    for (const std::string& line : ScreenRules::UnreadableTexts(board, [] { return Step(0.0f); }, {}, {}, leftOut))
        ADD_FAILURE() << "the board beside the reward window: " << line;
    for (const std::string& line : BoardRules::OverThePanels(board, { THolder<Core::CComponent>(game->GetQuestList()) }))
        ADD_FAILURE() << line;
}

} // namespace
