// Cards played through the input manager on the minigame screen: the deal, hand cards dragged or
// carried by click-and-click onto piles of a neighbour rank, refused drops, the multiplier badges,
// piles cashed in, the Finish button once the target is reached, the end of play won or lost, reset and
// bad level tables. Level 1 of the sample data is won by a player who reads the cards.

#include "minigames/cards/CardsCore.h"
#include "tests/minigames/MinigamePlay.h"

#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/cards/multXx.h"
#include "anims/minigames/cards/multXxBack.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "minigames/framework/MiniGameRecords.h"
#include "screens/CardsPopupScreen.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using MinigamePlay::Profile;
using Core::THolder;
using Core::Vector2;

// Plays the card game with simulated pointer and button events and compares the core's piles,
// hand, score and scene with what each step should bring. Open supplies a one-level table with a
// chosen target, while the level 1 win and the bad-table test work on the loaded table. Drag and
// CashIn aim at where a card is drawn and then run time on, since positions, scores and badges are
// read straight after them. FittingMove and LargestPile pick the next play from the core's state.
// A seed for rand has to be set before the screen opens, because the cards are dealt as it opens.
constexpr int kCards = 5;

// Turns a card view's position, counted from the middle of the screen, into the point to aim at. A
// card at x -400 is pointed at x 440, and one at y 0 at y 525.
Vector2 CardSeen(const THolder<CCardsCard>& card)
{
    const Vector2 at = card->GetView()->GetPosition();
    return Vector2(at.x + 840.0f, at.y + 525.0f);
}

class CardsTest : public MinigamePlay::Fixture {
protected:
    // Opens level 0 with the given target and an empty second field. A failed opening is only
    // noted here and the empty holder returned, so callers assert on the result before they ask
    // for the core.
    THolder<CMiniGameScreen> Open(int target)
    {
        // The table has to be replaced before the screen opens, because the level is started from
        // it.
        g_gameDatabase.minigameLevels.cards = { AD::CardsLevelData { target, {} } };
        const THolder<CMiniGameScreen> game = OpenAfresh(kCards, 0);
        EXPECT_TRUE(game) << log.str();
        // The screen fades in, then the deal flies.
        Run(1.5f);
        return game;
    }
    // Press on the hand card, drag it over the pile's top card for a while, let go.
    void Drag(const THolder<CCardsCore>& core, int slot, int pile)
    {
        PointAt(CardSeen(core->GetHand()[static_cast<std::size_t>(slot)]));
        Press();
        // Holding the button for 0.3 seconds makes this a drag. After a quick press and release
        // the card would stay with the pointer until the next press, as the click-and-carry test
        // shows.
        Run(0.3f);
        // The pile must hold a card: back() on an empty pile is undefined.
        PointAt(CardSeen(core->GetPile(pile).back()));
        Release();
        // Gives the card time to land or fly back, and the emptied slot time to get its new card,
        // before a test reads exact positions.
        Run(0.5f);
    }
    // Clicks the pile's top card, so the pile must not be empty. The 0.6 seconds let the score
    // change and a talon card reach the emptied place.
    void CashIn(const THolder<CCardsCore>& core, int pile)
    {
        ClickAt(CardSeen(core->GetPile(pile).back()));
        Run(0.6f);
    }
    // A hand card that fits a pile, the largest such pile first; {-1, -1} when none does.
    std::pair<int, int> FittingMove(const THolder<CCardsCore>& core) const
    {
        // A negative slot means that nothing has been found yet, and callers read it in the same
        // way.
        std::pair<int, int> best(-1, -1);
        for (int slot = 0; slot < CCardsCore::kHandSize; ++slot)
            for (int pile = 0; pile < CCardsCore::kPiles; ++pile) {
                // The test for an empty pile comes first, so that back() is not reached on one.
                if (core->GetPile(pile).empty()
                    || !CCardsCore::IsNeighbourRank(core->GetHand()[static_cast<std::size_t>(slot)]->GetRank(), core->GetPile(pile).back()->GetRank()))
                    continue;
                // The sign is checked first, so pile -1 is never looked up. The strict comparison
                // keeps the earlier find on a tie: with two fitting piles of three cards, the one
                // met first in slot order, then pile order, stays.
                if (best.first < 0 || core->GetPile(pile).size() > core->GetPile(best.second).size())
                    best = { slot, pile };
            }
        return best;
    }
    // Gives the lowest-numbered of equally large piles, and -1 when every pile is empty.
    int LargestPile(const THolder<CCardsCore>& core) const
    {
        int best = -1;
        for (int pile = 0; pile < CCardsCore::kPiles; ++pile)
            if (!core->GetPile(pile).empty() && (best < 0 || core->GetPile(pile).size() > core->GetPile(best).size()))
                best = pile;
        return best;
    }
    // Serves as the sign that the target is reached: the button is at 0 after a deal and fades in
    // later.
    float FinishOpacity(const THolder<CCardsCore>& core) const { return core->GetMainScene()->GetFinish()->GetOpacity(); }
};

// Uses the loaded table instead of Open, since the target of 10 and the reward of 50 coins belong
// to its first level. The steps depend on each other: target, pop-up, Finish, reward, then the
// restart that shows what was saved.
TEST_F(CardsTest, LevelOneIsWonWithTheFinishButtonAndRecordedAcrossARestart)
{
    // Seeded before opening, so that a deal drawn from rand repeats from run to run.
    std::srand(99);
    const float coinsBefore = Profile().coins;
    const THolder<CMiniGameScreen> game = OpenAfresh(kCards, 0);
    ASSERT_TRUE(game) << log.str();
    Run(1.5f);
    const THolder<CCardsCore> core = CoreOf<CCardsCore>(game);
    ASSERT_TRUE(core);
    EXPECT_EQ(core->GetTargetScore(), 10);
    EXPECT_EQ(core->GetMainScene()->GetRecordScore()->GetText(), L"10");

    int turns = 0;
    // Plays until the Finish button is more than half faded in. The cap of 60 turns ends a game
    // that gets nowhere, and the score check after the loop then reports it.
    for (; turns < 60 && FinishOpacity(core) < 0.5f; ++turns) {
        const auto [slot, pile] = FittingMove(core);
        // Build piles while cards fit; cash in the largest when none does or it has grown big.
        if (slot >= 0 && core->GetPile(pile).size() < 6)
            Drag(core, slot, pile);
        else
            CashIn(core, LargestPile(core));
        // Running out of play before the target would leave the later turns without meaning, so
        // the test stops there and names the turn.
        ASSERT_FALSE(game->GetLostScreen()) << turns;
    }
    // The score can jump past the target: a pile of six at 3x brings 18 points at once, so 10 is
    // only the lower bound.
    ASSERT_GE(core->GetScore(), 10);
    EXPECT_FLOAT_EQ(core->GetMainScene()->GetCheckMark()->GetOpacity(), 1.0f);
    // The first target reached in this profile: the cards pop-up, then play goes on.
    const THolder<CCardsPopupScreen> popup = RunUntil<CCardsPopupScreen>(2.0f);
    ASSERT_TRUE(popup);
    Run(1.0f);
    // The pop-up is closed by a click in the middle of the screen, the same point that CardSeen
    // counts from.
    ClickAt(Vector2(840.0f, 525.0f));
    Run(0.5f);
    EXPECT_FALSE(OnStack<CCardsPopupScreen>());
    // The Finish click below reaches the board only once the pop-up is gone and input is free
    // again.
    EXPECT_FALSE(core->IsInputBlocked());
    EXPECT_NE(core->GetMainScene()->GetFinish()->GetLabel()->GetText().find(L"Finish"), std::wstring::npos);

    ClickOn(core->GetMainScene()->GetFinish());
    Run(0.5f);
    ASSERT_TRUE(game->IsWinStarted());
    Run(2.0f);
    // Read after the win has started and kept, since the same number is expected in the profile
    // now and again after the restart.
    const int score = core->GetScore();
    EXPECT_EQ(Profile().value89, score) << "the best score of a won game";
    const THolder<CRewardScreen> reward = game->GetRewardScreen();
    ASSERT_TRUE(reward);
    EXPECT_EQ(ShownCoins(reward), 50);
    TakeReward(reward);
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"Cards_0"].firstFlag);
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));

    // The checks below look at the profile that Restart hands back, so they hold only if the win,
    // the best score and the coins were stored.
    PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates[L"Cards_0"].firstFlag);
    // Winning level 0 opens the next one, which makes two.
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kCards), 2);
    EXPECT_EQ(reloaded.value89, score);
    EXPECT_FLOAT_EQ(reloaded.coins, coinsBefore + 50.0f);
}

// Ten talon cards, four on the piles and five in the hand make 19 in play, while the core keeps
// all 52 cards of the pack.
TEST_F(CardsTest, TheDealFillsFourPilesAndTheHand)
{
    const THolder<CMiniGameScreen> game = Open(10);
    ASSERT_TRUE(game);
    const THolder<CCardsCore> core = CoreOf<CCardsCore>(game);
    EXPECT_EQ(core->GetTalonCount(), 10);
    EXPECT_EQ(core->GetMainScene()->GetLabelTopStackCount()->GetText(), L"10");
    EXPECT_EQ(core->GetAllCards().size(), 52u);
    // The design aspect: the board 90 to the left, the places taken 75 to the left of their pictures.
    EXPECT_FLOAT_EQ(core->GetXShift(), 75.0f);
    EXPECT_FLOAT_EQ(core->GetMainScene()->GetPosition().x, -90.0f);
    EXPECT_FLOAT_EQ(core->GetMainScene()->GetCardsTopStack()->GetPosition().x, -526.0f);
    for (int pile = 0; pile < CCardsCore::kPiles; ++pile) {
        ASSERT_EQ(core->GetPile(pile).size(), 1u);
        // Compared exactly, so the flight of the deal has to end on the place itself and not
        // merely close to it.
        EXPECT_EQ(core->GetPile(pile).front()->GetView()->GetPosition(), core->GetPilePlace(pile));
    }
    EXPECT_FLOAT_EQ(core->GetPilePlace(0).x, -400.0f);
    ASSERT_EQ(core->GetHand().size(), 5u);
    for (int slot = 0; slot < CCardsCore::kHandSize; ++slot) {
        EXPECT_EQ(core->GetHand()[static_cast<std::size_t>(slot)]->GetView()->GetPosition(), core->GetHandPlace(slot));
        EXPECT_TRUE(core->GetHand()[static_cast<std::size_t>(slot)]->GetView()->IsVisible());
    }
    EXPECT_FLOAT_EQ(FinishOpacity(core), 0.0f);
}

// Needs no screen, as the rule is a static function of two ranks. Ranks run from 2 to 14 and close
// into a ring: 14 and 2 differ by 12 and still fit, while 13 and 2 are two steps apart and do not.
TEST(CardsRulesTest, NeighbourRanksRunInACycle)
{
    const struct {
        int card, top;
        bool fits;
    } cases[] = { { 7, 8, true }, { 7, 6, true }, { 7, 9, false }, { 7, 7, false }, { 14, 13, true }, { 14, 2, true },
        { 14, 3, false }, { 2, 14, true }, { 2, 3, true }, { 2, 13, false }, { 13, 12, true }, { 13, 14, true },
        { 13, 2, false } };
    for (const auto& c : cases)
        EXPECT_EQ(CCardsCore::IsNeighbourRank(c.card, c.top), c.fits) << c.card << " on " << c.top;
}

// First checks one refused drop, then builds a pile up to six cards. The target of 1000 stays out
// of reach, so neither the pop-up nor the end of play comes between the drags.
TEST_F(CardsTest, DroppedCardsGoOnNeighbourRanksOnlyAndEveryThirdRaisesTheMultiplier)
{
    std::srand(5);
    const THolder<CMiniGameScreen> game = Open(1000);
    ASSERT_TRUE(game);
    const THolder<CCardsCore> core = CoreOf<CCardsCore>(game);

    // A card that fits no pile top it is dropped on flies back to its slot.
    bool refused = false;
    // Both loops stop after the first refused drop, since one is enough and the second part wants
    // single-card piles.
    for (int slot = 0; slot < CCardsCore::kHandSize && !refused; ++slot)
        for (int pile = 0; pile < CCardsCore::kPiles && !refused; ++pile) {
            // Taken before the drag, so that the slot can be compared with the very card that left
            // it.
            const THolder<CCardsCard> card = core->GetHand()[static_cast<std::size_t>(slot)];
            if (CCardsCore::IsNeighbourRank(card->GetRank(), core->GetPile(pile).back()->GetRank()))
                continue;
            Drag(core, slot, pile);
            refused = true;
            EXPECT_EQ(core->GetPile(pile).size(), 1u);
            EXPECT_EQ(core->GetHand()[static_cast<std::size_t>(slot)], card);
            EXPECT_EQ(card->GetView()->GetPosition(), core->GetHandPlace(slot));
            // The returned card has to be usable again, not just back in its place.
            EXPECT_TRUE(card->IsEnabled());
        }
    ASSERT_TRUE(refused);

    // Fitting cards onto the largest pile until one holds six: the third brings "2x", the fourth and
    // fifth one and two dots, the sixth "3x" in place of the old badge.
    THolder<Anims::CmultXx> twice;
    // Notes that a pile was really seen at four and at five cards, so the dot checks cannot be
    // passed over unnoticed.
    bool dots[2] = {};
    // A turn is either one drop or one cash-in. Reaching six cards returns from inside the loop,
    // so coming out at its end is a failure.
    for (int turn = 0; turn < 80; ++turn) {
        const auto [slot, pile] = FittingMove(core);
        if (slot < 0) {
            // Nothing fits: cash in the smallest pile for a new top card.
            int smallest = 0;
            for (int p = 1; p < CCardsCore::kPiles; ++p)
                if (core->GetPile(p).size() < core->GetPile(smallest).size())
                    smallest = p;
            CashIn(core, smallest);
            continue;
        }
        // Remembered before the drag, because afterwards the slot holds another card.
        const THolder<CCardsCard> card = core->GetHand()[static_cast<std::size_t>(slot)];
        Drag(core, slot, pile);
        const std::size_t n = core->GetPile(pile).size();
        ASSERT_EQ(core->GetPile(pile).back(), card);
        // Dropped cards are stepped by 3 units for each card in the pile, the new one included:
        // the second card lies at +6 and the sixth at +18.
        EXPECT_EQ(card->GetView()->GetPosition(), Vector2(core->GetPilePlace(pile).x, core->GetPilePlace(pile).y + 3.0f * float(n)));
        EXPECT_NE(core->GetHand()[static_cast<std::size_t>(slot)], card) << "the slot was dealt a new card";
        const THolder<Anims::CmultXx> badge = core->GetBadge(pile);
        if (n == 3) {
            ASSERT_TRUE(badge);
            EXPECT_EQ(badge->GetMultXxBack()->GetText()->GetText(), L"2x");
            // The multiplier grows by one with every third card: 1 to start with, 2 at three
            // cards, 3 at six.
            EXPECT_EQ(core->GetMultiplier(pile), 2);
            twice = badge;
        } else if (n == 4 || n == 5) {
            ASSERT_TRUE(badge);
            EXPECT_FLOAT_EQ(badge->GetMultXxBack()->GetDot1()->GetOpacity(), 1.0f);
            // The dots count the cards since the last step of the multiplier: one at four cards,
            // two at five.
            EXPECT_FLOAT_EQ(badge->GetMultXxBack()->GetDot2()->GetOpacity(), n == 5 ? 1.0f : 0.0f);
            EXPECT_FLOAT_EQ(badge->GetMultXxBack()->GetDot3()->GetOpacity(), 0.0f);
            dots[n - 4] = true;
        } else if (n == 6) {
            ASSERT_TRUE(badge);
            EXPECT_EQ(badge->GetMultXxBack()->GetText()->GetText(), L"3x");
            EXPECT_EQ(core->GetMultiplier(pile), 3);
            EXPECT_FALSE(twice && twice->GetParent()) << "the old badge left the board";
            EXPECT_TRUE(dots[0] && dots[1]);
            // Cashing it in: 3 x 6 points, the badge goes, a talon card starts the pile again.
            const int before = core->GetScore();
            const int talon = core->GetTalonCount();
            CashIn(core, pile);
            EXPECT_EQ(core->GetScore(), before + 18);
            EXPECT_EQ(core->GetMainScene()->GetMyScore()->GetText(), std::to_wstring(before + 18));
            EXPECT_FALSE(core->GetBadge(pile));
            EXPECT_EQ(core->GetMultiplier(pile), 1);
            EXPECT_EQ(core->GetPile(pile).size(), 1u);
            // The new top card comes off the talon, so one cash-in costs one talon card.
            EXPECT_EQ(core->GetTalonCount(), talon - 1);
            return;
        }
    }
    FAIL() << "no pile reached six cards";
}

TEST_F(CardsTest, AQuickClickCarriesTheCardUntilTheNextPress)
{
    std::srand(17);
    const THolder<CMiniGameScreen> game = Open(1000);
    ASSERT_TRUE(game);
    const THolder<CCardsCore> core = CoreOf<CCardsCore>(game);
    const THolder<CCardsCard> card = core->GetHand()[2];
    ClickAt(CardSeen(card));
    // Still held although the button is up again, which tells the carry from a drag.
    ASSERT_EQ(core->GetHeldCard(), card);
    EXPECT_TRUE(core->IsClickCarryArmed());
    // It follows the pointer, keeping the spot where it was taken.
    const Vector2 before = card->GetView()->GetPosition();
    // Both coordinates are worked out before the pointer moves, so it shifts by exactly 100 and
    // -60, and the card has to shift by the same.
    PointAt(Vector2(CardSeen(card).x + 100.0f, CardSeen(card).y - 60.0f));
    Run(0.1f);
    EXPECT_FLOAT_EQ(card->GetView()->GetPosition().x, before.x + 100.0f);
    EXPECT_FLOAT_EQ(card->GetView()->GetPosition().y, before.y - 60.0f);
    // The next press lets it go, over nothing: back to its slot.
    Press();
    // Checked before the release, as it is the press that drops a carried card.
    EXPECT_FALSE(core->GetHeldCard());
    Release();
    Run(0.3f);
    EXPECT_EQ(card->GetView()->GetPosition(), core->GetHandPlace(2));
}

// Four pile cards and ten from the talon give 14 cash-ins of one point each. A target of 14 is
// just met, and 15 is missed by one.
TEST_F(CardsTest, WhenPlayRunsOutTheTargetDecidesTheEnd)
{
    // Cashing in every pile of one card makes exactly 14 points.
    for (const int target : { 14, 15 }) {
        const THolder<CMiniGameScreen> game = Open(target);
        ASSERT_TRUE(game);
        const THolder<CCardsCore> core = CoreOf<CCardsCore>(game);
        // Rounds 0 to 9 cash in pile 0, which the talon refills each time. Rounds 10 to 13 then
        // empty piles 0 to 3 one after the other.
        for (int round = 0; round < 14; ++round) {
            int pile = 0;
            // The bound is tested before the pile is looked up, and the assertion below catches a
            // board that emptied too early.
            while (pile < CCardsCore::kPiles && core->GetPile(pile).empty())
                ++pile;
            ASSERT_LT(pile, CCardsCore::kPiles) << round;
            CashIn(core, pile);
            if (round == 9) {
                EXPECT_EQ(core->GetTalonCount(), 0);
                EXPECT_FALSE(core->GetMainScene()->GetCardsTopStack()->IsVisible()) << "the talon is used up";
            }
        }
        EXPECT_EQ(core->GetScore(), 14);
        Run(1.0f);
        if (target == 14) {
            EXPECT_TRUE(game->IsWinStarted());
            EXPECT_FALSE(game->GetLostScreen());
            EXPECT_EQ(Profile().value89, 14);
        } else {
            EXPECT_FALSE(game->IsWinStarted());
            ASSERT_TRUE(game->GetLostScreen());
            // Retry: a new deal of the same level.
            Answer(game->GetLostScreen()->GetYesButton());
            // Read through the same core as before the loss, so the retry deals again inside it
            // and does not open a new one.
            EXPECT_EQ(core->GetScore(), 0);
            EXPECT_EQ(core->GetTalonCount(), 10);
            EXPECT_EQ(core->GetAllCards().size(), 52u);
            EXPECT_FALSE(core->IsInputBlocked());
        }
        // The second target has to start without open screens, waiting transitions or records, or
        // the first game's win and best score would show up in it.
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Profile() = PlayerProfile();
        // Set after the profile is replaced, since the assignment overwrites the whole of it.
        Profile().puzzleTokens = 2;
    }
}

// Two single-card piles at one point each reach the target of 2, so the check mark has something
// to lose when the board is reset.
TEST_F(CardsTest, ResetDealsAgain)
{
    std::srand(3);
    const THolder<CMiniGameScreen> game = Open(2);
    ASSERT_TRUE(game);
    const THolder<CCardsCore> core = CoreOf<CCardsCore>(game);
    CashIn(core, 0);
    CashIn(core, 1);
    Run(1.0f);
    ASSERT_EQ(core->GetScore(), 2);
    EXPECT_FLOAT_EQ(core->GetMainScene()->GetCheckMark()->GetOpacity(), 1.0f);
    const THolder<CCardsPopupScreen> popup = RunUntil<CCardsPopupScreen>(1.0f);
    // The pop-up is closed if it came up, so that it does not stand between the pointer and the
    // reset button.
    if (popup) {
        Run(1.0f);
        ClickAt(Vector2(840.0f, 525.0f));
        Run(0.5f);
    }
    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetResetConfirm());
    Answer(game->GetResetConfirm()->GetYesButton());
    EXPECT_EQ(core->GetScore(), 0);
    EXPECT_EQ(core->GetTalonCount(), 10);
    EXPECT_FLOAT_EQ(core->GetMainScene()->GetCheckMark()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(FinishOpacity(core), 0.0f);
    for (int pile = 0; pile < CCardsCore::kPiles; ++pile) {
        EXPECT_EQ(core->GetPile(pile).size(), 1u);
        EXPECT_EQ(core->GetMultiplier(pile), 1);
        EXPECT_FALSE(core->GetBadge(pile));
    }
    // Still 52: the earlier cards are replaced by the new deal and not added to.
    EXPECT_EQ(core->GetAllCards().size(), 52u);
    EXPECT_FALSE(core->IsInputBlocked());
}

TEST_F(CardsTest, BadLevelTablesAreRefusedAndTheSelectionStays)
{
    // A copy, as the table itself is emptied below and then filled again from it.
    const std::vector<AD::CardsLevelData> good = g_gameDatabase.minigameLevels.cards;
    ASSERT_EQ(good.size(), 3u);
    g_gameDatabase.minigameLevels.cards.clear();
    EXPECT_FALSE(OpenAfresh(kCards, 0));
    EXPECT_TRUE(OnStack<CPuzzlesScreen>());
    EXPECT_NE(log.str().find("Cards:\tno level 0"), std::string::npos) << log.str();
    // With the three levels back, index 3 is refused for being one past the end and not because
    // the table is empty.
    g_gameDatabase.minigameLevels.cards = good;
    const THolder<CMiniGameScreen> game = CMiniGameScreen::Create();
    EXPECT_FALSE(game->StartGame(kCards, 3));
}

} // namespace
