// Four Elements opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board shows its four base elements; the names of the
// elements made in each row, the goal and the message of a mix that brings nothing read on the board, and
// the board, judged by the board rules and won, still reads beside the window that ends the level.
// The frames are kept as PNG files in the build's screenshot folder.

#include "minigames/four_elements/FourElementsCore.h"

#include "anims/minigames/four_elements/FE_NoResultAnim.h"
#include "anims/minigames/four_elements/FourElementsGameBoard.h"
#include "anims/park/MoneyCounterPanel.h"
#include "core3/Label.h"
#include "anims/story/QuestList.h"
#include "minigames/four_elements/FourElementsElementControl.h"
#include "tests/minigames/MinigameShot.h"
#include "tests/support/BoardRules.h"
#include "tests/support/MinigameBoards.h"
#include "tests/support/ScreenRules.h"
#include "tests/support/VisibleTexts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// The board held to the board rules on its first level, then played to its win as the player plays it:
// the base elements keep only their captions (a base element's small name stays hidden, whatever the
// rules showed and hid to judge the board), and every text of the board beside the window that ends the
// level reads there.
TEST_F(FourElementsScreenshot, TheBoardJudgedAndWonStillReadsBesideTheRewardWindow)
{
    DeviceShot::Frame frame;
    const THolder<CMiniGameScreen> game = Open(CFourElementsCore::kType, 0, frame);
    ASSERT_TRUE(game);
    const THolder<CFourElementsCore> core = game->GetCore().Cast<CFourElementsCore>();
    ASSERT_TRUE(core);
    const float pixelsPerUnit = float(frame.width) / 1680.0f;
    const auto draw = [] { return Step(0.0f); };
    const auto shownTexts = [&] {
        std::vector<std::wstring> texts;
        for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(core->GetContainer()))
            texts.push_back(shown.label->GetText());
        return texts;
    };
    const std::vector<std::wstring> before = shownTexts();
    const BoardRules::Board& parts = MinigameBoards::ByType().at(CFourElementsCore::kType);
    const THolder<Core::CContainer> board = core->GetContainer();
    for (const std::string& line : BoardRules::HiddenPieces(board, draw, parts.pieces))
        ADD_FAILURE() << line;
    for (const std::string& line : BoardRules::AlikeKinds(board, draw, parts.kinds))
        ADD_FAILURE() << line;
    EXPECT_EQ(shownTexts(), before) << "judging the board changed the texts it shows";

    // Steam, the first level's goal: fire, then water.
    Mix(core, kFire, kWater, 4, pixelsPerUnit);
    for (int i = 0; i < 400 && !game->GetRewardScreen(); ++i)
        Pass();
    ASSERT_TRUE(game->GetRewardScreen()) << "the level was not won";
    for (int i = 0; i < 40; ++i)
        frame = Pass();
    Save(frame, "minigames-four-elements-won.png");
    for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(board))
        if (const THolder<CFourElementsElementControl> element
            = shown.label->GetParent().Cast<CFourElementsElementControl>()) {
            EXPECT_FALSE(shown.label == element->GetNameLabel() && element->GetCaptionLabel()->IsVisible())
                << Core::WideToUtf8(shown.label->GetText()) << ": a base element shows its small name under its caption";
        }
    for (const std::string& line : ScreenRules::UnreadableTexts(board, draw))
        ADD_FAILURE() << "the board beside the reward window: " << line;
}

} // namespace
