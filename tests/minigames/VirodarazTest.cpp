// Virodaraz played through the input manager: the deal, face-up runs picked up with a click and put
// down with the next (or dragged), moves refused for more than five face-up cards, hands collected at
// five cards, level 1 won by a player who builds two pairs and recorded across a restart; the
// combinations and their order; reset, leave and bad level records.

#include "minigames/virodaraz/VirodarazCore.h"

#include "anims/minigames/virodaraz/VirodarazBack.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "tests/minigames/MinigamePlay.h"
#include "tests/minigames/VirodarazPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace MinigamePlay;

constexpr int kVirodaraz = 12;
using VirodarazPlayer::Card;

TEST(VirodarazCombinationsTest, HandsScoreTheFirstKindInTheirOrder)
{
    // Ranks: 0 = two ... 8 = ten, 9 = jack, 10 = queen, 11 = king, 12 = ace.
    const struct {
        const char* what;
        std::vector<Card> cards;
        int kind;
    } cases[] = {
        { "10 J Q K A of one suit", { { 8, 1 }, { 9, 1 }, { 10, 1 }, { 11, 1 }, { 12, 1 } }, CVirodarazCore::RoyalFlush },
        { "10 J Q K A mixed", { { 12, 0 }, { 9, 1 }, { 10, 1 }, { 11, 1 }, { 8, 1 } }, CVirodarazCore::AceHighStraight },
        { "A 2 3 4 5 of one suit", { { 12, 2 }, { 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 } }, CVirodarazCore::StraightFlush },
        { "A 2 3 4 5 mixed", { { 12, 2 }, { 0, 1 }, { 1, 2 }, { 2, 2 }, { 3, 2 } }, CVirodarazCore::Straight },
        { "K A 2 3 4", { { 11, 0 }, { 12, 1 }, { 0, 2 }, { 1, 3 }, { 2, 0 } }, -1 },
        { "7 7 7 7 K", { { 5, 0 }, { 5, 1 }, { 5, 2 }, { 5, 3 }, { 11, 0 } }, CVirodarazCore::FourOfAKind },
        { "7 7 7 K K", { { 5, 0 }, { 5, 1 }, { 5, 2 }, { 11, 3 }, { 11, 0 } }, CVirodarazCore::FullHouse },
        { "five hearts", { { 0, 3 }, { 4, 3 }, { 6, 3 }, { 9, 3 }, { 11, 3 } }, CVirodarazCore::Flush },
        { "7 7 7 K 2", { { 5, 0 }, { 5, 1 }, { 5, 2 }, { 11, 3 }, { 0, 0 } }, CVirodarazCore::ThreeOfAKind },
        { "7 7 K K 2", { { 5, 0 }, { 5, 1 }, { 11, 2 }, { 11, 3 }, { 0, 0 } }, CVirodarazCore::TwoPairs },
        { "7 7 K 2 3", { { 5, 0 }, { 5, 1 }, { 11, 2 }, { 0, 3 }, { 1, 0 } }, -1 },
        { "four cards 9 9 9 9", { { 7, 0 }, { 7, 1 }, { 7, 2 }, { 7, 3 } }, CVirodarazCore::FourOfAKind },
        { "four cards 5 5 K K", { { 3, 0 }, { 3, 1 }, { 11, 2 }, { 11, 3 } }, CVirodarazCore::TwoPairs },
        { "three cards 5 5 5", { { 3, 0 }, { 3, 1 }, { 3, 2 } }, CVirodarazCore::ThreeOfAKind },
        { "four of one suit in sequence", { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 } }, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVirodarazCore::Classify(c.cards), c.kind) << c.what;
}

class VirodarazTest : public Fixture {
protected:
    // The board reads whether the left button is held; presses and releases run whole frames.
    VirodarazTest()
        : Fixture({ kVirodaraz })
    {
        window.trackButtons = true;
        pressesRunAll = true;
    }

    static Vector2 World(const THolder<Core::CComponent>& component) { return VirodarazPlayer::World(component); }
    static Vector2 Above(Vector2 at) { return VirodarazPlayer::Above(at); }
    int Closed(int column) const { return VirodarazPlayer::Closed(core, column); }
    std::vector<Card> OpenCards(int column) const { return VirodarazPlayer::OpenCards(core, column); }
    Vector2 Landing(int column) const { return VirodarazPlayer::Landing(core, column); }
    // The player clicks the run's first face-up card a little above its middle (where no other card
    // covers it), then clicks where that card shall land; the board settles.
    void Move(int from, int to)
    {
        ClickAt(VirodarazPlayer::Taken(core, from));
        ClickAt(Above(Landing(to)));
        Run(1.2f);
    }
    std::vector<std::pair<int, int>> LegalMoves() const { return VirodarazPlayer::LegalMoves(core); }
    std::optional<std::pair<int, int>> BestMove() const { return VirodarazPlayer::BestMove(core); }
    THolder<CVirodarazCore> core;
};

TEST_F(VirodarazTest, TheDealFillsSevenColumnsAndThePanelShowsTheGoals)
{
    std::srand(1);
    const THolder<CMiniGameScreen> game = Open(kVirodaraz, 0);
    ASSERT_TRUE(game) << log.str();
    core = CoreOf<CVirodarazCore>(game);
    ASSERT_TRUE(core);
    const int sizes[] = { 6, 6, 6, 7, 8, 9, 10 };
    std::set<Card> cards;
    for (int c = 0; c < CVirodarazCore::kColumnCount; ++c) {
        const auto& column = core->GetColumns()[c];
        ASSERT_EQ(static_cast<int>(column.size()), sizes[c]);
        EXPECT_EQ(core->GetColumnData(c)->GetOpenCount(), 1);
        EXPECT_EQ(Closed(c), sizes[c] - 1);
        for (std::size_t j = 0; j < column.size(); ++j) {
            EXPECT_EQ(column[j]->IsClosed(), j + 1 < column.size());
            cards.emplace(column[j]->GetRank(), column[j]->GetSuit());
        }
    }
    EXPECT_EQ(cards.size(), 52u);
    // Level 1 asks for one hand of two pairs: only that count shows, no check mark yet.
    for (int k = 0; k < CVirodarazCore::kKinds; ++k) {
        EXPECT_EQ(core->GetBoard()->GetDigits()[k].Cast<Core::CLabel>()->GetText(), k == CVirodarazCore::TwoPairs ? L"1" : L"") << k;
        EXPECT_FLOAT_EQ(core->GetBoard()->GetOks()[k]->GetOpacity(), 0.0f);
    }
    // Resting on a panel entry shows its description.
    MoveTo(World(core->GetBoard()->GetHitBoxes()[3]));
    Run(0.1f);
    EXPECT_FLOAT_EQ(core->GetTooltip()->GetOpacity(), 1.0f);
    EXPECT_EQ(core->GetTooltip()->GetLabel()->GetText(), Core::GetText(L"Minigames.VirodarazDescr3"));
    MoveTo(Vector2(20, 20));
    Run(0.1f);
    EXPECT_FLOAT_EQ(core->GetTooltip()->GetOpacity(), 0.0f);
}

TEST_F(VirodarazTest, RunsMoveOntoFaceUpCardsAndTooLongRunsGoBack)
{
    std::srand(2);
    const THolder<CMiniGameScreen> game = Open(kVirodaraz, 0);
    ASSERT_TRUE(game);
    core = CoreOf<CVirodarazCore>(game);

    // A click picks the run up and keeps it on the pointer; the next click puts it down.
    const THolder<CVirodarazCard> top0 = core->GetColumns()[0].back();
    ClickAt(Above(World(top0)));
    ASSERT_EQ(core->GetDragged().size(), 1u);
    EXPECT_TRUE(core->IsSticky());
    MoveTo(Vector2(700, 700));
    Run(0.1f);
    EXPECT_NEAR(World(top0).x, 700.0f, 2.0f) << "the carried card follows the pointer";
    ClickAt(Above(Landing(1)));
    Run(1.2f);
    EXPECT_TRUE(core->GetDragged().empty());
    ASSERT_EQ(core->GetColumns()[1].back(), top0);
    EXPECT_EQ(core->GetColumnData(1)->GetOpenCount(), 2);
    EXPECT_EQ(World(top0).y, World(core->GetColumns()[1][5]).y + 70.0f);
    // The source turns its next card over.
    EXPECT_FALSE(core->GetColumns()[0].back()->IsClosed());
    EXPECT_EQ(core->GetColumnData(0)->GetOpenCount(), 1);
    EXPECT_EQ(Closed(0), 4);

    // Pressing the lower card of a run takes the whole run; a drag puts it down where it is released.
    const THolder<CVirodarazCard> lower = core->GetColumns()[1][5];
    MoveTo(Above(World(lower)));
    Step();
    Press();
    MoveTo(Vector2(600, 400));
    Run(0.3f);
    MoveTo(Above(Landing(2)));
    Step();
    Release();
    Run(1.2f);
    EXPECT_FALSE(core->IsSticky());
    EXPECT_EQ(core->GetColumnData(2)->GetOpenCount(), 3);
    EXPECT_EQ(core->GetColumns()[2][6], lower);

    // Four cards onto a column with two face-up cards would make six: they fly back.
    Move(3, 2);
    ASSERT_EQ(core->GetColumnData(2)->GetOpenCount(), 4);
    Move(5, 6);
    ASSERT_EQ(core->GetColumnData(6)->GetOpenCount(), 2);
    const auto before = core->GetColumns()[2];
    Move(2, 6);
    EXPECT_EQ(core->GetColumns()[2], before) << "five face-up cards at most";
    EXPECT_EQ(core->GetColumnData(2)->GetOpenCount(), 4);
    EXPECT_EQ(core->GetColumnData(6)->GetOpenCount(), 2);
    EXPECT_EQ(World(before.back()).y, World(before[before.size() - 2]).y + 70.0f) << "back in place";
}

TEST_F(VirodarazTest, LevelOneIsWonByAPlayerWhoMakesTwoPairsAndIsRecordedAcrossARestart)
{
    std::srand(3);
    const THolder<CMiniGameScreen> game = Open(kVirodaraz, 0);
    ASSERT_TRUE(game) << log.str();
    core = CoreOf<CVirodarazCore>(game);
    // The player plays a deal out; one that goes nowhere is reset for a new one.
    for (int deal = 0; deal < 12 && core->GetState() == 0; ++deal) {
        for (int turn = 0; turn < 40 && core->GetState() == 0 && !game->GetLostScreen(); ++turn) {
            const std::optional<std::pair<int, int>> move = BestMove();
            if (!move)
                break;
            const std::size_t hands = core->GetHands().size();
            const int onto = core->GetColumnData(move->second)->GetOpenCount();
            const int run = static_cast<int>(OpenCards(move->first).size());
            Move(move->first, move->second);
            if (onto + run == 5 && core->GetState() == 0) {
                EXPECT_EQ(core->GetHands().size(), hands + 1) << "five face-up cards make a hand";
            }
        }
        if (core->GetState() == 0) {
            if (game->GetLostScreen())
                Answer(game->GetLostScreen()->GetYesButton());
            else
                ResetThroughButton(game);
        }
    }
    ASSERT_EQ(core->GetState(), 1) << "no deal was won";
    EXPECT_EQ(core->GetGoals()[CVirodarazCore::TwoPairs], 0);
    const THolder<CHand> hand = core->GetHands().back();
    ASSERT_EQ(hand->GetCards().size(), 5u);
    EXPECT_EQ(hand->GetRestPositions().back().y, 300.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(core->GetBoard()->GetOks()[CVirodarazCore::TwoPairs]->GetOpacity(), 1.0f);
    CollectAndCheckRecord(game, L"Virodaraz_0");
}

TEST_F(VirodarazTest, APlayerWhoRunsTheBoardDryLosesAndRetries)
{
    // A royal flush is asked for; the player makes whatever hands come until no move is left.
    AD::VirodarazLevelData level = g_gameDatabase.minigameLevels.virodaraz[0];
    level.value1 = 0;
    level.value5 = 1;
    g_gameDatabase.minigameLevels.virodaraz = { level };
    std::srand(5);
    const THolder<CMiniGameScreen> game = Open(kVirodaraz, 0);
    ASSERT_TRUE(game);
    core = CoreOf<CVirodarazCore>(game);
    bool checkedHand = false;
    for (int turn = 0; turn < 200 && !game->GetLostScreen() && core->GetState() == 0; ++turn) {
        std::optional<std::pair<int, int>> pick;
        int most = -1;
        for (const auto& [from, to] : LegalMoves()) {
            const int cards = core->GetColumnData(to)->GetOpenCount() + static_cast<int>(OpenCards(from).size());
            const int score = cards * 10 + (Closed(from) > 0 ? 5 : 0);
            if (score > most) {
                most = score;
                pick = std::pair(from, to);
            }
        }
        if (!pick)
            break;
        Move(pick->first, pick->second);
        if (core->GetHands().size() == 1 && !checkedHand && !game->GetLostScreen()) {
            // The first hand rests at the bottom left, its cards 20 apart; it fans out under the pointer.
            checkedHand = true;
            const THolder<CHand> hand = core->GetHands().front();
            const float x0 = hand->GetRestPositions().front().x;
            EXPECT_TRUE(x0 == -620.0f || x0 == -750.0f) << x0;
            EXPECT_EQ(hand->GetRestPositions().back().x, x0 + 80.0f);
            MoveTo(World(hand->GetPlace()));
            Run(0.4f);
            EXPECT_TRUE(hand->IsFanned());
            EXPECT_LT(hand->GetCards().front()->GetRotation(), 0.0f);
            EXPECT_EQ(hand->GetCards()[2]->GetPosition().y, 250.0f);
            MoveTo(Vector2(20, 20));
            Run(0.4f);
            EXPECT_FALSE(hand->IsFanned());
            EXPECT_EQ(hand->GetCards()[2]->GetPosition().y, 300.0f);
        }
    }
    EXPECT_TRUE(checkedHand);
    ASSERT_TRUE(game->GetLostScreen()) << "the board did not run dry";
    EXPECT_EQ(core->GetState(), 0);
    for (const auto& column : core->GetColumns())
        for (const THolder<CVirodarazCard>& card : column)
            EXPECT_FALSE(card->IsClosed()) << "lost only with every card face up";
    Answer(game->GetLostScreen()->GetYesButton());
    Run(0.2f);
    EXPECT_FALSE(game->GetLostScreen());
    EXPECT_TRUE(core->GetHands().empty()) << "a new deal";
    EXPECT_EQ(core->GetColumns()[6].size(), 10u);
}

TEST_F(VirodarazTest, ResetDealsAgainAndBackLeaves)
{
    std::srand(4);
    const THolder<CMiniGameScreen> game = Open(kVirodaraz, 0);
    ASSERT_TRUE(game);
    core = CoreOf<CVirodarazCore>(game);
    Move(0, 1);
    ASSERT_EQ(core->GetColumnData(1)->GetOpenCount(), 2);
    ResetThroughButton(game);
    for (int c = 0; c < CVirodarazCore::kColumnCount; ++c)
        EXPECT_EQ(core->GetColumnData(c)->GetOpenCount(), 1) << c;
    EXPECT_EQ(core->GetColumns()[0].size(), 6u);
    EXPECT_TRUE(core->GetHands().empty());
    LeaveThroughBack(game, L"Virodaraz_0");
}

TEST_F(VirodarazTest, BadLevelRecordsAreRefused)
{
    const AD::VirodarazLevelData good = g_gameDatabase.minigameLevels.virodaraz[0];
    AD::VirodarazLevelData greedy = good;
    greedy.value1 = 11; // eleven hands of two pairs from 52 cards
    ExpectRefused<AD::VirodarazLevelData>(kVirodaraz, g_gameDatabase.minigameLevels.virodaraz,
        { { "empty table", {} }, { "more hands than the deck makes", { greedy } } }, "Virodaraz:");
    g_gameDatabase.minigameLevels.virodaraz = { good };
    EXPECT_FALSE(CMiniGameScreen::Create()->StartGame(kVirodaraz, 3)) << "a level past the table";
}

} // namespace
