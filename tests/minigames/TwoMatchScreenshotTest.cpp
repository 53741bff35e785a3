// Two Match opened from the puzzle selection and drawn (needs an X display): the board of cards, the
// counters (reading as digits) and the target frames, and every text of the screen whole; and the puzzle
// selection with Two Match open, whose opened shell leaves the Back button's caption whole, also with the
// pointer on it; and the top row's rings of levels, which stay on the screen and apart from Back.

#include "anims/hidden_object/HoMenuButton.h"
#include "app/profiles/ProfileManager.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "minigames/two_match/FlipCard.h"
#include "minigames/two_match/TwoMatchCore.h"
#include "tests/minigames/MinigameShot.h"
#include "tests/support/BoardRules.h"
#include "tests/support/MinigameBoards.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

class TwoMatchScreenshot : public MinigameShot::Fixture { };

TEST_F(TwoMatchScreenshot, TwoMatchOpensFromThePuzzleSelection)
{
    DeviceShot::Frame shot;
    const Core::THolder<CMiniGameScreen> game = Open(CTwoMatchCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const Core::THolder<CTwoMatchCore> board = game->GetCore().Cast<CTwoMatchCore>();
    ASSERT_TRUE(board);
    Save(shot, "minigames-two-match.png");
    DeviceShot::ExpectDrawn(shot, 0.9);
    // The target cards show in their frames once the first targets are drawn.
    EXPECT_TRUE(board->GetTarget(0) && board->GetTarget(1));
    // The counters read as digits: each card a light digit on a dark card (its two halves one above the
    // other, under the counter's shadow), the goal's two digits 0 and 3 unlike each other.
    const auto card = [](const Core::THolder<CFlipCard>& flip) {
        const Core::Vector2 top = flip->GetTopHalf()->LocalToGlobal(Core::Vector2(0, 0));
        const Core::Vector2 bottom = flip->GetBottomHalf()->LocalToGlobal(Core::Vector2(0, 0));
        return DeviceShot::Area::Centred((top.x + bottom.x) / 2.0f - 840.0f, (top.y + bottom.y) / 2.0f - 525.0f, 28, 52);
    };
    const auto expectDigit = [&](const Core::THolder<CFlipCard>& flip, const std::string& which) {
        const DeviceShot::Area area = card(flip);
        int light = 0, dark = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const std::uint8_t* p = shot.At(x, y);
                light += p[0] > 180 && p[1] > 180 && p[2] > 180 ? 1 : 0;
                dark += p[0] < 50 && p[1] < 50 && p[2] < 50 ? 1 : 0;
            }
        EXPECT_GT(light, area.Size() / 8) << which << ": no light digit";
        EXPECT_GT(dark, area.Size() / 4) << which << ": no dark card";
    };
    ASSERT_EQ(board->GetGoal(), 3);
    ASSERT_EQ(board->GetGoalCards().size(), 2u);
    ASSERT_EQ(board->GetScoreCards().size(), 3u);
    for (std::size_t i = 0; i < 2; ++i)
        expectDigit(board->GetGoalCards()[i], "the goal's card " + std::to_string(i));
    for (std::size_t i = 0; i < 3; ++i)
        expectDigit(board->GetScoreCards()[i], "the score's card " + std::to_string(i));
    EXPECT_GT(Differing(shot, card(board->GetGoalCards()[0]), card(board->GetGoalCards()[1])), card(board->GetGoalCards()[0]).Size() / 10)
        << "0 and 3 look alike";

    // The token spent to open the level rises from the counter in red for two seconds; the board is read
    // once it has gone.
    for (int i = 0; i < 50; ++i)
        Pass();
    VisibleTexts::ExpectReadable(game, [] { return Step(0.0f); }, "Two Match");
}

TEST_F(TwoMatchScreenshot, TheSelectionWithTwoMatchOpenShowsEveryText)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.minigames = { { CTwoMatchCore::kType, 0 } };
    selection = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
    ASSERT_TRUE(selection);
    DeviceShot::Frame shot;
    for (int i = 0; i < 30; ++i)
        shot = Pass();
    Save(shot, "minigames-selection-two-match.png");
    VisibleTexts::ExpectReadable(selection, [] { return Step(0.0f); }, "the puzzle selection");

    // The pointer on the Back button, which grows to show it: its caption still shows whole.
    const Core::THolder<Anims::CHoMenuButton> back = selection->GetBackButton();
    ASSERT_TRUE(back);
    PointAt(back->LocalToGlobal(Core::Vector2(0.0f, 0.0f)), float(shot.width) / 1680.0f);
    for (int i = 0; i < 20; ++i)
        shot = Pass();
    Save(shot, "minigames-selection-two-match-back-hovered.png");
    VisibleTexts::ExpectReadable(
        selection, [] { return Step(0.0f); }, "the puzzle selection, Back hovered");

    // The pointer on Two Match's shell opens it and flies out its level buttons: the open first level
    // and the locked ones all show their numbers, and Back still shows whole beside the opened shell.
    const Core::THolder<Core::UI::CControlBase> shell
        = selection->GetButtons()
              .at("Minigame" + std::to_string(CTwoMatchCore::kType) + "Btn")
              .Cast<Core::UI::CControlBase>();
    ASSERT_TRUE(shell);
    PointAt(shell->LocalToGlobal(Core::Vector2(0.0f, 0.0f)), float(shot.width) / 1680.0f);
    for (int i = 0; i < 20; ++i)
        shot = Pass();
    Save(shot, "minigames-selection-two-match-shell-hovered.png");
    const Core::THolder<CMinigamesNumbersControl> ring = selection->GetRing(CTwoMatchCore::kType);
    ASSERT_TRUE(ring);
    ASSERT_EQ(ring->GetLevelButtons().size(), std::size_t(CMinigamesNumbersControl::kLevelCount));
    VisibleTexts::ExpectReadable(
        selection, [] { return Step(0.0f); }, "the puzzle selection, Two Match's shell hovered");
}

// The window pixels where two frames differ, within an area.
std::vector<std::pair<int, int>> PixelsChangedBetween(
    const DeviceShot::Frame& a, const DeviceShot::Frame& b, const DeviceShot::Area& r)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (DeviceShot::ChangedPixels(a, b, DeviceShot::Area { x, y, x + 1, y + 1 }) > 0)
                pixels.emplace_back(x, y);
    return pixels;
}

// The pointer glides onto each shell of the top row, whose ring of levels flies out round it: every
// pearl the ring draws stays below the screen's top edge and apart from the Back button in the top left
// corner, as the board rules of the tour see it (no pearl's drawn box over Back's) and as a player sees
// it: a few pixels of the screen between every pixel a pearl draws and every pixel Back draws.
TEST_F(TwoMatchScreenshot, TheTopRowsRingsStayOnTheScreenAndOffBack)
{
    // The pixels of the screen a player sees between a pearl and Back, at least.
    constexpr int kApart = 3;
    const int top[] = { CTwoMatchCore::kType, 11, 9, 15, 8 };
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    for (const int type : top)
        profile.minigames.push_back({ type, 0 });
    selection = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
    ASSERT_TRUE(selection);
    DeviceShot::Frame shot;
    for (int i = 0; i < 10; ++i)
        shot = Pass();
    const float scale = float(shot.width) / 1680.0f;
    const Core::THolder<Anims::CHoMenuButton> back = selection->GetBackButton();
    ASSERT_TRUE(back && back->GetSelf());
    const Core::Bounds fill = back->GetSelf()->GetBounds();
    const DeviceShot::Area backArea = DeviceShot::Area::Design(fill.left, fill.top, fill.right, fill.bottom);
    for (const int type : top) {
        const std::string name = "the ring of type " + std::to_string(type);
        const Core::THolder<Core::UI::CControlBase> shell
            = selection->GetButtons().at("Minigame" + std::to_string(type) + "Btn").Cast<Core::UI::CControlBase>();
        const Core::Vector2 at = shell->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
        GlideTo(Core::Vector2(at.x - 840.0f, at.y - 525.0f), scale);
        const Core::THolder<CMinigamesNumbersControl> ring = selection->GetRing(type);
        ASSERT_TRUE(ring);
        for (int i = 0; i < 20; ++i)
            shot = Pass();
        ASSERT_GT(ring->GetLevelButtons().front()->GetGlobalOpacity(), 0.95f) << name << " did not fly out";
        Save(shot, "minigames-selection-ring-" + std::to_string(type) + ".png");
        ring->SetVisible(false);
        const DeviceShot::Frame without = Step(0.0f);
        ring->SetVisible(true);
        Step(0.0f);
        const DeviceShot::Area topEdge { 0, 0, static_cast<int>(shot.width), 1 };
        EXPECT_EQ(DeviceShot::ChangedPixels(shot, without, topEdge), 0) << name << " runs past the screen's top";
        EXPECT_EQ(DeviceShot::ChangedPixels(shot, without, backArea), 0) << name << " lies over Back";
        const Core::THolder<Core::CContainer> screen(selection);
        for (const std::string& line :
            BoardRules::OverlappingPieces(screen, MinigameBoards::Selection().pieces))
            ADD_FAILURE() << name << ": " << line;
        // What the ring and what Back draw in the screen's top left corner, kept apart.
        const DeviceShot::Area corner = DeviceShot::Area::Design(0.0f, 0.0f, 420.0f, 300.0f);
        back->SetVisible(false);
        const DeviceShot::Frame withoutBack = Step(0.0f);
        back->SetVisible(true);
        Step(0.0f);
        const std::vector<std::pair<int, int>> pearls = PixelsChangedBetween(shot, without, corner);
        const std::vector<std::pair<int, int>> button = PixelsChangedBetween(shot, withoutBack, corner);
        ASSERT_FALSE(button.empty()) << "Back draws nothing";
        int nearest = 1 << 20;
        for (const auto& p : pearls)
            for (const auto& q : button)
                nearest
                    = std::min(nearest, std::max(std::abs(p.first - q.first), std::abs(p.second - q.second)));
        EXPECT_GE(nearest, kApart) << name << " comes within " << nearest << " window pixels of Back";
    }
}

} // namespace
