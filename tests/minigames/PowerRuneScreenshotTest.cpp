// Power and Rune Matching opened from the puzzle selection on the sample data folder, drawn into the
// device's window and read back (needs an X display). The frames are kept as PNG files in the build's
// screenshot folder.

#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/minigames/power/PowerItem9.h"
#include "anims/minigames/rune_matching/RuneHalo.h"
#include "core3/Container.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "minigames/power/PowerCore.h"
#include "minigames/rune_matching/RuneMatchingCore.h"

#include "tests/minigames/MinigameShot.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>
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

// Level 1 as a new player sees it: each of the ring's eight empty places shows where a rune goes (the
// ring drawn round it differs from the ring's plain middle), and the board's objectives panel has its
// level's objective under its heading, where it reads.
TEST_F(PowerRuneScreenshot, TheRingShowsItsEightPlacesAndThePanelItsObjective)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CRuneMatchingCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const THolder<CRuneMatchingCore> core = game->GetCore().Cast<CRuneMatchingCore>();
    ASSERT_TRUE(core);
    const Core::Vector2 middle = core->GetBoard()->GetCircleCentre()->GetPosition();
    ASSERT_EQ(core->GetRingSlots().size(), 8u);
    for (std::size_t i = 0; i < core->GetRingSlots().size(); ++i) {
        ASSERT_FALSE(core->GetRingSlots()[i]->GetRune()) << "level 1 starts with an empty ring";
        EXPECT_GT(DifferentPixels(shot, core->GetRingSlots()[i]->GetPosition(), middle, 110.0f), 200)
            << "ring place " << i << " draws nothing";
    }
    const THolder<Core::CLabel> row = core->GetBoard()->GetBonusTexts().front().Cast<Core::CLabel>();
    ASSERT_TRUE(row);
    EXPECT_GT(row->GetOpacity(), 0.5f) << "the objectives panel has no row under its heading";
    EXPECT_EQ(row->GetText(), L"Blue on at least 2 halves");
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(core->GetBoard()), [this] { return Pass(0.0f); },
        "the rune board");
}

// Runes carried by hand from the feeders into the ring until one lies beside a rune it does not touch
// well: the red halos of both frame them, and each rune shows through its halo as it shows without it.
TEST_F(PowerRuneScreenshot, MismatchHalosFrameTheRunesAndHideNeitherOfThem)
{
    ASSERT_TRUE(Window()) << "the device window did not open (is DISPLAY set?)";
    DeviceShot::Frame shot;
    const THolder<CMiniGameScreen> game = Open(CRuneMatchingCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const THolder<CRuneMatchingCore> core = game->GetCore().Cast<CRuneMatchingCore>();
    ASSERT_TRUE(core);
    // The red halos shown, wherever they stand in the screen's tree.
    const auto litHalos = [&] {
        std::vector<THolder<Anims::CRuneHalo>> lit;
        std::vector<THolder<Core::CContainer>> open { game };
        while (!open.empty()) {
            const THolder<Core::CContainer> container = open.back();
            open.pop_back();
            for (const THolder<Core::CComponent>& child : container->GetChildren()) {
                if (const THolder<Anims::CRuneHalo> halo = child.Cast<Anims::CRuneHalo>()) {
                    const THolder<Core::CSprite> sprite = halo->GetChildren().front().Cast<Core::CSprite>();
                    if (halo->GetOpacity() > 0.5f && sprite && sprite->GetColor().g < 100)
                        lit.push_back(halo);
                } else if (const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>()) {
                    open.push_back(inner);
                }
            }
        }
        return lit;
    };
    const auto& ring = core->GetRingSlots();
    const auto& feeders = core->GetFeederSlots();
    for (int carried = 0; carried < 6 && litHalos().empty(); ++carried) {
        int place = 0;
        while (place < int(ring.size()) && ring[std::size_t(place)]->GetRune())
            ++place;
        ASSERT_LT(place, int(ring.size()));
        const THolder<CRuneMatchingPipe> before = place > 0 ? ring[std::size_t(place - 1)]->GetRune() : THolder<CRuneMatchingPipe>();
        // The feeder rune that does not touch the one before the place well, else the first one there.
        int pick = -1;
        for (int k = 0; k < core->GetOpenFeeders(); ++k)
            if (const THolder<CRuneMatchingPipe> rune = feeders[std::size_t(k)]->GetRune()) {
                if (pick < 0 || (before && !CRuneMatchingCore::RunesMatch(before, rune)))
                    pick = k;
                if (before && !CRuneMatchingCore::RunesMatch(before, rune))
                    break;
            }
        ASSERT_GE(pick, 0);
        // A quick click takes the rune up, the next one lays it down.
        GlideAndClick(feeders[std::size_t(pick)]->GetPosition());
        GlideAndClick(core->RingPlacePosition(place));
        for (int i = 0; i < 20; ++i)
            shot = Pass();
    }
    const std::vector<THolder<Anims::CRuneHalo>> lit = litHalos();
    Save(shot, "minigames-rune-matching-halos.png");
    int inRing = 0;
    for (const auto& slot : ring)
        inRing += slot->GetRune() ? 1 : 0;
    ASSERT_EQ(lit.size(), 2u) << "not one rune beside one it does not touch well (" << inRing << " in the ring)";

    // Each halo alone against the frame without them.
    for (const THolder<Anims::CRuneHalo>& halo : lit)
        halo->SetOpacity(0.0f);
    const DeviceShot::Frame bare = Step(0.0f);
    const float scale = float(bare.width) / 1680.0f;
    for (const THolder<Anims::CRuneHalo>& halo : lit) {
        halo->SetOpacity(1.0f);
        const DeviceShot::Frame framed = Step(0.0f);
        halo->SetOpacity(0.0f);
        const Core::Vector2 at = halo->GetPosition();
        const float c = std::cos(halo->GetRotation()), s = std::sin(halo->GetRotation());
        // The share of points (u along the rune, v across it) that the halo changes.
        const auto changed = [&](const std::vector<Core::Vector2>& points) {
            int n = 0;
            for (const Core::Vector2& p : points) {
                const int x = int((at.x + p.x * c - p.y * s + 840.0f) * scale), y = int((at.y + p.x * s + p.y * c + 525.0f) * scale);
                n += Difference(bare.At(x, y), framed.At(x, y)) > 40 ? 1 : 0;
            }
            return float(n) / float(points.size());
        };
        std::vector<Core::Vector2> rune, round;
        for (float u = -100; u <= 100; u += 10) {
            for (float v = -36; v <= 36; v += 12)
                rune.push_back({ u, v });
            round.push_back({ u, -55 });
            round.push_back({ u, 55 });
        }
        for (float v = -36; v <= 36; v += 12) {
            round.push_back({ -124, v });
            round.push_back({ 124, v });
        }
        EXPECT_LT(changed(rune), 0.05f) << "the halo at " << at.x << ", " << at.y << " covers its rune";
        EXPECT_GT(changed(round), 0.8f) << "the halo at " << at.x << ", " << at.y << " does not show round its rune";
    }
}

} // namespace
