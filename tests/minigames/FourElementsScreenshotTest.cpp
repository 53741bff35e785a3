// Four Elements opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board shows its four base elements. The frame is
// kept as a PNG file in the build's screenshot folder.

#include "minigames/four_elements/FourElementsCore.h"

#include "tests/minigames/MinigameShot.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;

class FourElementsScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Four Elements"); }
};

TEST_F(FourElementsScreenshot, TheBoardOpensFromThePuzzleSelection)
{
    DeviceShot::Frame frame;
    const THolder<CMiniGameScreen> game = Open(CFourElementsCore::kType, 0, frame);
    ASSERT_TRUE(selection);
    ASSERT_TRUE(game);
    Save(frame, "minigames-four-elements.png");
    // The sample board picture is an ellipse: the window's corners stay clear.
    DeviceShot::ExpectDrawn(frame, 0.75);

    // Each base element's card stands out from the empty stretch of its row further right.
    const THolder<CFourElementsCore> core = game->GetCore().Cast<CFourElementsCore>();
    ASSERT_TRUE(core);
    for (const CFourElementsCore::Element& element : core->GetBoardElements()) {
        const Core::Vector2 at = element->GetPosition();
        const DeviceShot::Area card = DeviceShot::Area::Centred(at.x, at.y, 60, 60);
        const DeviceShot::Area empty = DeviceShot::Area::Centred(at.x + 500.0f, at.y, 60, 60);
        EXPECT_GT(Differing(frame, card, empty), card.Size() / 2) << "the card of type " << element->GetType() << " is not drawn";
    }
}

} // namespace
