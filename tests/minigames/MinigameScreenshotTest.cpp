// The puzzle selection and Key Board on the sample data folder, drawn into the device's window and read
// back (needs an X display): the selection hands level 1 over to the minigame screen, whose board shows
// its signs; both show every text whole. The frames are kept as PNG files in the build's screenshot folder.

#include "minigames/key_board/KeyBoardCore.h"
#include "minigames/key_board/KeyBoardSlot.h"
#include "tests/minigames/MinigameShot.h"
#include "tests/support/VisibleTexts.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Core::THolder;

class MinigameScreenshot : public MinigameShot::Fixture { };

TEST_F(MinigameScreenshot, KeyBoardOpensFromThePuzzleSelection)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    DeviceShot::Frame selectionShot, shot;
    const THolder<CMiniGameScreen> game = Open(9, 0, shot, &selectionShot);
    ASSERT_TRUE(selection);
    Save(selectionShot, "minigames-selection.png");
    ASSERT_TRUE(game);
    Save(shot, "minigames-keyboard.png");
    ASSERT_GT(shot.width, 0u);
    // A sign's cell and an empty cell of the first row look different.
    const float scale = float(shot.width) / 1680.0f;
    const auto pixel = [&](int column, int row) {
        const Core::Vector2 at = CKeyBoardCore::CellPosition(column, row);
        return shot.At(int((at.x + 840.0f) * scale), int((at.y + 525.0f) * scale));
    };
    const std::uint8_t* sign = pixel(1, 0);
    const std::uint8_t* empty = pixel(2, 0);
    EXPECT_GT(std::abs(sign[0] - empty[0]) + std::abs(sign[1] - empty[1]) + std::abs(sign[2] - empty[2]), 12)
        << "the board's signs are not drawn";
    VisibleTexts::ExpectReadable(game, [] { return Step(0.0f); }, "Key Board");

    // Two signs of different kinds picked one after the other: the refusal shows whole over the board.
    const THolder<CKeyBoardCore> core = game->GetCore().Cast<CKeyBoardCore>();
    ASSERT_TRUE(core);
    std::vector<std::pair<int, int>> signs;
    for (int column = 0; column < core->GetColumns(); ++column)
        for (int row = 0; row < core->GetRows(); ++row)
            if (const THolder<CKeyBoardSlot> slot = core->GetSlot(column, row); slot && slot->HasSign()
                && slot->GetKind() != CKeyBoardSlot::kKeyKind
                && (signs.empty()
                    || slot->GetKind() != core->GetSlot(signs[0].first, signs[0].second)->GetKind()))
                if (signs.size() < 2)
                    signs.emplace_back(column, row);
    ASSERT_EQ(signs.size(), 2u) << "the first level has signs of two kinds";
    for (const auto& [column, row] : signs)
        ClickDesign(CKeyBoardCore::CellPosition(column, row), scale);
    const auto refusal = [&]() -> THolder<Core::CLabel> {
        for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(THolder<Core::CContainer>(game)))
            if (shown.label->GetText() == L"These keys differ!" && shown.label->GetGlobalOpacity() >= 0.99f)
                return shown.label;
        return {};
    };
    for (int pass = 0; pass < 60 && !refusal(); ++pass)
        Pass();
    ASSERT_TRUE(refusal()) << "the refusal of two different keys";
    Save(Step(0.0f), "minigames-keyboard-refused.png");
    // Only shown: the token paid for the puzzle is still fading out in red over the money counter's
    // panel, whose ground lies between the counter's red costs and white gains (the refusal itself is
    // read in KeyBoardScreenshotTest.cpp).
    VisibleTexts::ExpectShown(
        game, [] { return Step(0.0f); }, "Key Board, two different keys");
}

} // namespace
