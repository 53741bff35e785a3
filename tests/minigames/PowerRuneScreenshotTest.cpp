// Power and Rune Matching opened from the puzzle selection on the sample data folder, drawn into the
// device's window and read back (needs an X display). The frames are kept as PNG files in the build's
// screenshot folder.

#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/minigames/power/PowerItem9.h"
#include "core3/Label.h"
#include "minigames/power/PowerCore.h"
#include "minigames/rune_matching/RuneMatchingCore.h"

#include "tests/minigames/MinigameShot.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Core::THolder;

class PowerRuneScreenshot : public MinigameShot::Fixture { };

TEST_F(PowerRuneScreenshot, PowerOpensFromThePuzzleSelection)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CPowerCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const THolder<CPowerCore> core = game->GetCore().Cast<CPowerCore>();
    ASSERT_TRUE(core);
    Save(shot, "minigames-power.png");
    ASSERT_GT(shot.width, 0u);
    // The start item's cell and an empty board cell look different.
    const float scale = float(shot.width) / 1680.0f;
    const auto pixel = [&](Core::Vector2 at, float dy) {
        return shot.At(int((at.x + 840.0f) * scale), int((at.y + dy + 525.0f) * scale));
    };
    const THolder<CPowerItem> start = core->GetStartItem();
    EXPECT_GT(Difference(pixel(core->BoardCellCentre(start->m_x, start->m_y), -8.0f), pixel(core->BoardCellCentre(6, 1), 0.0f)), 12)
        << "the board's items are not drawn";
    // The board's small print (the goal and the right button's hint in thin italics) stands on its dark
    // ground, twice as far from it as a caption need be: nothing of the frame's room for the money
    // counter lies under the hint beside it. The legend's names, on their items' pictures, are set aside.
    const THolder<Anims::CpowerpuzzleBack> back = core->GetBack();
    ASSERT_TRUE(back && back->GetPowerItem9() && back->FindChild(L"tempComponent19"));
    back->GetPowerItem9()->SetVisible(false);
    back->FindChild(L"tempComponent19")->SetVisible(false);
    VisibleTexts::ExpectShown(THolder<Core::CContainer>(back), [] { return Step(0.0f); }, "Power's small print",
        2 * VisibleTexts::kReadableContrast);
}

TEST_F(PowerRuneScreenshot, TouchingAnItemWhileThePowerRunsShowsTheWarningReadably)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CPowerCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const THolder<CPowerCore> core = game->GetCore().Cast<CPowerCore>();
    ASSERT_TRUE(core);
    const float pixelsPerUnit = float(shot.width) / 1680.0f;
    const THolder<CPowerItem> start = core->GetStartItem();
    const THolder<CPowerItem> circuit = core->GetCircuitItem();
    ASSERT_TRUE(start && circuit);
    // The start item pressed: the power runs; the circuit pressed then: the warning rises there.
    ClickDesign(core->BoardCellCentre(start->m_x, start->m_y), pixelsPerUnit);
    ASSERT_TRUE(core->IsPowerOn());
    ClickDesign(core->BoardCellCentre(circuit->m_x, circuit->m_y), pixelsPerUnit);
    THolder<Anims::CKeyBoardMessage> warning;
    for (const THolder<Core::CComponent>& child : core->GetContainer()->GetChildren())
        if (const THolder<Anims::CKeyBoardMessage> found = child.Cast<Anims::CKeyBoardMessage>())
            warning = found;
    ASSERT_TRUE(warning) << "no warning was shown";
    const THolder<Core::CLabel> text = warning->GetText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), Core::GetTextByKey(L"powerworning", L"Minigames"));
    float brightest = 0.0f;
    for (int i = 0; i < 100 && text->GetOpacity() < 0.99f; ++i) {
        shot = Pass();
        brightest = std::max(brightest, text->GetOpacity());
    }
    Save(shot, "minigames-power-warning.png");
    ASSERT_GT(text->GetOpacity(), 0.99f) << "the warning never showed its text (at most " << brightest << ")";
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(warning), [] { return Step(0.0f); }, "Power's warning");
}

TEST_F(PowerRuneScreenshot, RuneMatchingOpensFromThePuzzleSelection)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CRuneMatchingCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const THolder<CRuneMatchingCore> core = game->GetCore().Cast<CRuneMatchingCore>();
    ASSERT_TRUE(core);
    Save(shot, "minigames-rune-matching.png");
    ASSERT_GT(shot.width, 0u);
    // A feeder rune's half and the empty board beside the feeders look different.
    const float scale = float(shot.width) / 1680.0f;
    const auto pixel = [&](Core::Vector2 at, float dx) {
        return shot.At(int((at.x + dx + 840.0f) * scale), int((at.y + 525.0f) * scale));
    };
    const Core::Vector2 feeder = core->GetFeederSlots()[0]->GetPosition();
    EXPECT_GT(Difference(pixel(feeder, -90.0f), pixel(feeder, -200.0f)), 12)
        << "the feeder runes are not drawn";
}

} // namespace
