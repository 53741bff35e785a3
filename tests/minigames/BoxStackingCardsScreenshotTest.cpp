// Box Stacking and Cards opened from the puzzle selection on the sample data folder, drawn into the
// device's window and read back (needs an X display): the well shows two rows of boxes under the crane,
// the card table its piles and hand. The frames are kept as PNG files in the build's screenshot folder.

#include "minigames/box_stacking/BoxStackingCore.h"
#include "minigames/cards/CardsCore.h"

#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/cards/multXx.h"
#include "anims/minigames/cards/multXxBack.h"
#include "anims/minigames/two_match/TwoMatchButton.h"

#include "screens/CardsPopupScreen.h"
#include "tests/minigames/MinigameShot.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Core::THolder;
using namespace DeviceShot;

class BoxStackingCardsScreenshot : public MinigameShot::Fixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Box Stacking and Cards"); }

    template <class T> static THolder<T> Shown()
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (const THolder<T> found = screen.Cast<T>())
                return found;
        return {};
    }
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

// A fresh player's first reached target: the cards pop-up shows over the table with its title, its text
// and the hint to click on, the table waits under it, and a click on it lets play go on to Finish.
TEST_F(BoxStackingCardsScreenshot, TheFirstReachedTargetShowsThePopUpThatAClickCloses)
{
    Frame shot;
    const THolder<CMiniGameScreen> game = Open(CCardsCore::kType, 0, shot, nullptr, 40);
    ASSERT_TRUE(game);
    const THolder<CCardsCore> core = game->GetCore().Cast<CCardsCore>();
    ASSERT_TRUE(core);
    // A pile of one card cashed in scores a point and gets the next card: ten reach the target.
    THolder<CCardsPopupScreen> popup;
    for (int cash = 0; cash < 16 && !popup; ++cash) {
        GlideAndClick(core->GetPilePlace(cash % CCardsCore::kPiles));
        for (int i = 0; i < 20 && !popup; ++i) {
            shot = Pass();
            popup = Shown<CCardsPopupScreen>();
        }
    }
    ASSERT_TRUE(popup) << "the target reached opened no pop-up (score " << core->GetScore() << ")";
    for (int i = 0; i < 30; ++i)
        shot = Pass();
    Save(shot, "minigames-cards-popup.png");
    // The table waits under the dialog, whose texts all read over its back: the title, the text and
    // the hint to click on.
    EXPECT_TRUE(core->IsInputBlocked());
    VisibleTexts::ExpectReadable(popup, [] { return Step(0.0f); }, "the cards pop-up");
    // It tells what happened and what the player may do now, in this game's terms.
    EXPECT_EQ(popup->GetText()->GetText(), L"Target score reached!");
    // The hint to click on is among the texts that show there (drawn, inside the window), so the check
    // above read it too.
    const THolder<Core::CComponent> hint = popup->FindChild(L"tempComponent3");
    ASSERT_TRUE(hint) << "the click-to-continue hint";
    const std::vector<VisibleTexts::Shown> shown = VisibleTexts::ShownLabels(popup);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const VisibleTexts::Shown& text) {
        return text.label.Get() == hint.Get()
            || std::any_of(text.copies.begin(), text.copies.end(),
                [&](const THolder<Core::CLabel>& copy) { return copy.Get() == hint.Get(); });
    })) << "the click-to-continue hint does not show";

    // A click on the dialog, off its texts, closes it; play goes on and Finish ends the level.
    GlideAndClick(Core::Vector2(200, 80));
    for (int i = 0; i < 30 && Shown<CCardsPopupScreen>(); ++i)
        Pass();
    EXPECT_FALSE(Shown<CCardsPopupScreen>());
    EXPECT_FALSE(core->IsInputBlocked());
    const Core::Vector2 finish = core->GetMainScene()->GetFinish()->LocalToGlobal(Core::Vector2(0, 0));
    GlideAndClick(Core::Vector2(finish.x - 840.0f, finish.y - 525.0f));
    for (int i = 0; i < 20 && !game->IsWinStarted(); ++i)
        Pass();
    EXPECT_TRUE(game->IsWinStarted());
}

// A pile's multiplier badge as the game lays it beside a pile of three cards: its "2x" reads through the
// plate's top.
TEST_F(BoxStackingCardsScreenshot, TheMultiplierReadsOnItsBadge)
{
    Frame shot;
    const THolder<CMiniGameScreen> game = Open(CCardsCore::kType, 0, shot);
    ASSERT_TRUE(game);
    const THolder<CCardsCore> core = game->GetCore().Cast<CCardsCore>();
    ASSERT_TRUE(core);
    const THolder<Anims::CmultXx> badge = Anims::CmultXx::New();
    badge->GetMultXxBack()->GetText()->SetText(L"2x");
    badge->SetDepth(250);
    const Core::Vector2 pile = core->GetPilePlace(0);
    badge->SetPosition(Core::Vector2(pile.x + 50, pile.y - 80));
    core->GetContainer()->AddChild(badge);
    Save(Pass(), "minigames-cards-multiplier.png");
    VisibleTexts::ExpectShown(THolder<Core::CContainer>(badge), [this] { return Pass(0.0f); }, "the multiplier badge");
}

} // namespace
