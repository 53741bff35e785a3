// Four Elements opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board shows its four base elements; the names of the
// elements made in each row, the goal and the message of a mix that brings nothing read on the board.
// The frames are kept as PNG files in the build's screenshot folder.

#include "minigames/four_elements/FourElementsCore.h"

#include "anims/minigames/four_elements/FE_NoResultAnim.h"
#include "anims/minigames/four_elements/FourElementsGameBoard.h"
#include "anims/park/MoneyCounterPanel.h"
#include "core3/Label.h"
#include "anims/story/QuestList.h"
#include "tests/minigames/MinigameShot.h"
#include "tests/support/VisibleTexts.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;

enum Type { kFire = 0, kLava = 1, kEnergy = 2, kWater = 9, kStone = 18, kEarth = 17, kAir = 26, kWind = 27 };

class FourElementsScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Four Elements"); }

    // A click on the board element of that type, where the player sees it.
    void ClickElement(const THolder<CFourElementsCore>& core, int type, float pixelsPerUnit)
    {
        const CFourElementsCore::Element element = core->FindBoardElement(type);
        ASSERT_TRUE(element) << type;
        ClickDesign(element->GetPosition(), pixelsPerUnit);
    }
    // Two elements mixed; the frame once the board takes input again, and (when the mix makes one)
    // once the result has joined its row.
    DeviceShot::Frame Mix(const THolder<CFourElementsCore>& core, int a, int b, int result, float pixelsPerUnit)
    {
        ClickElement(core, a, pixelsPerUnit);
        DeviceShot::Frame frame = Pass();
        ClickElement(core, b, pixelsPerUnit);
        for (int i = 0; i < 200 && (result < 0 ? !core->GetSelection().empty() : !core->FindBoardElement(result)); ++i)
            frame = Pass();
        EXPECT_TRUE(result < 0 || core->FindBoardElement(result)) << "element " << result << " was not made";
        return frame;
    }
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

TEST_F(FourElementsScreenshot, TheNamesOfMadeElementsTheGoalAndTheMessagesReadOnTheBoard)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    // The second level (its goal is not among these), so that the board stays after the mixes.
    DeviceShot::Frame frame;
    const THolder<CMiniGameScreen> game = Open(CFourElementsCore::kType, 1, frame);
    ASSERT_TRUE(game);
    const THolder<CFourElementsCore> core = game->GetCore().Cast<CFourElementsCore>();
    ASSERT_TRUE(core);
    game->GetQuestList()->SetVisible(false);
    game->GetMoneyCounter()->SetVisible(false);
    const float pixelsPerUnit = float(frame.width) / 1680.0f;
    const auto draw = [] { return Step(0.0f); };

    // A made element in each row, its small name under its shrunk card.
    const int mixes[][3] = { { kFire, kWater, 4 }, { kFire, kAir, kEnergy }, { kFire, kEarth, kLava },
        { kAir, kEnergy, kWind }, { kLava, kWater, kStone } };
    for (const auto& mix : mixes)
        frame = Mix(core, mix[0], mix[1], mix[2], pixelsPerUnit);
    Save(frame, "minigames-four-elements-made.png");
    VisibleTexts::ExpectReadable(game, draw, "Four Elements with a made element in each row");

    // Earth and air make nothing: "Nothing happens." shows over the board (while the two blink).
    ClickElement(core, kEarth, pixelsPerUnit);
    Pass();
    ClickElement(core, kAir, pixelsPerUnit);
    const THolder<Core::CLabel> message = core->GetBoard()->GetNoResult()->GetChildren().empty()
        ? THolder<Core::CLabel>()
        : core->GetBoard()->GetNoResult()->GetChildren().front().Cast<Core::CLabel>();
    ASSERT_TRUE(message);
    for (int i = 0; i < 40 && message->GetOpacity() < 0.99f; ++i)
        frame = Pass(0.02f);
    Save(frame, "minigames-four-elements-no-result.png");
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(core->GetBoard()->GetNoResult()), draw,
        "Four Elements, a mix that makes nothing");
}

} // namespace
