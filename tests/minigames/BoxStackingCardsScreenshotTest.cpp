// Box Stacking and Cards opened from the puzzle selection on the sample data folder, drawn into the
// device's window and read back (needs an X display): the well shows two rows of boxes under the crane,
// the card table its piles and hand. The frames are kept as PNG files in the build's screenshot folder.

#include "minigames/box_stacking/BoxStackingCore.h"
#include "minigames/cards/CardsCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;
using namespace DeviceShot;

class BoxStackingCardsScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Box Stacking and Cards"); }
};

TEST_F(BoxStackingCardsScreenshot, BoxStackingOpensFromThePuzzleSelection)
{
    Frame shot;
    const THolder<CMiniGameScreen> game = Open(CBoxStackingCore::kType, 0, shot, nullptr, 40);
    ASSERT_TRUE(game);
    Save(shot, "minigames-boxstacking.png");
    ExpectDrawn(shot, 0.9);
    const THolder<CBoxStackingCore> core = game->GetCore().Cast<CBoxStackingCore>();
    ASSERT_TRUE(core);
    // The bottom row of boxes against the empty well four rows above it.
    int changed = 0;
    for (int c = 0; c < CBoxStackingCore::kColumns; ++c) {
        const Core::Vector2 box = CBoxStackingCore::CellPosition(c, 15);
        const Core::Vector2 empty = CBoxStackingCore::CellPosition(c, 11);
        const Area a = Area::Centred(box.x, box.y, 40, 40);
        const Area b = Area::Centred(empty.x, empty.y, 40, 40);
        // Compare the two squares pixel by pixel.
        const int differ = Differing(shot, a, b);
        changed += differ > (a.Size() / 4) ? 1 : 0;
    }
    EXPECT_GE(changed, 7) << "the boxes of the bottom row are not drawn";
}

TEST_F(BoxStackingCardsScreenshot, CardsOpensFromThePuzzleSelection)
{
    Frame shot;
    const THolder<CMiniGameScreen> game = Open(CCardsCore::kType, 0, shot, nullptr, 40);
    ASSERT_TRUE(game);
    Save(shot, "minigames-cards.png");
    ExpectDrawn(shot, 0.9);
    const THolder<CCardsCore> core = game->GetCore().Cast<CCardsCore>();
    ASSERT_TRUE(core);
    // Every hand card shows a face of several colours.
    for (int slot = 0; slot < CCardsCore::kHandSize; ++slot) {
        const Core::Vector2 card = core->GetHandPlace(slot);
        const auto [covered, colours] = Coverage(shot, Area::Centred(card.x, card.y, 120, 180), 2);
        EXPECT_GE(colours, 3u) << "hand card " << slot << " is not drawn";
    }
}

} // namespace
