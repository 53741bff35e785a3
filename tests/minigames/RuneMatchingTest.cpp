// Rune Matching played through the input manager on the minigame screen: the sample level 1 built rune by
// rune from the feeders to a win (recorded and read back after a restart), a full ring that no order can
// make good lost, swaps and runes carried back to their feeder, the deal-new-runes button closing feeder
// places, reset and leaving, bad level records; the objectives and the search for a good order on rings
// of known runes.

#include "minigames/rune_matching/RuneMatchingCore.h"

#include "anims/menus/Place.h"
#include "anims/minigames/rune_matching/RuneBack.h"
#include "anims/minigames/rune_matching/RunesButton.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "tests/minigames/MinigamePlay.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;

constexpr int kRunes = 17;
using Rune = THolder<CRuneMatchingPipe>;

// What the player sees of a rune: its four values, (left colour, right colour, left sign, right sign).
bool Touch(const Rune& left, const Rune& right) { return CRuneMatchingCore::RunesMatch(left, right); }

// Whether the eight runes have a good order with the first one kept first (the player's own reckoning).
bool HasGoodOrder(const std::vector<Rune>& runes)
{
    std::vector<std::size_t> order(runes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    do {
        bool good = true;
        for (std::size_t i = 0; i < order.size() && good; ++i)
            good = Touch(runes[order[i]], runes[order[(i + 1) % order.size()]]);
        if (good)
            return true;
    } while (std::next_permutation(order.begin() + 1, order.end()));
    return false;
}

AD::RuneMatchingLevelData Level(std::vector<AD::IntTripleData> objectives, std::vector<AD::IntTripleData> limits,
    int filledRing, int openFeeders)
{
    AD::RuneMatchingLevelData level;
    level.triples1 = std::move(objectives);
    level.triples2 = std::move(limits);
    for (int i = 0; i < 8; ++i)
        level.quads1.push_back({ i < filledRing ? 0 : -1, 0, 0, 0 });
    for (int k = 0; k < 4; ++k)
        level.quads2.push_back({ k < openFeeders ? 0 : -1, 0, 0, 0 });
    return level;
}

class RuneMatchingGameTest : public MinigamePlay::Fixture {
protected:
    // A click plays on for 0.3 s.
    RuneMatchingGameTest()
        : Fixture({ kRunes })
    {
        clickAfter = 0.3f;
    }

    static Rune RingRune(const THolder<CRuneMatchingCore>& core, int i) { return core->GetRingSlots()[static_cast<std::size_t>(i)]->GetRune(); }
    // Carries a rune from a place to another: a quick click picks it up, the next press drops it.
    void Carry(Vector2 from, Vector2 to)
    {
        ClickAt(OnScreen(from));
        ClickAt(OnScreen(to));
        Run(0.4f);
    }
    void FromFeeder(const THolder<CRuneMatchingCore>& core, int k, int place)
    {
        Carry(core->GetFeederSlots()[static_cast<std::size_t>(k)]->GetPosition(), core->RingPlacePosition(place));
    }
    void DealNew(const THolder<CRuneMatchingCore>& core)
    {
        ClickOn(core->GetBoard()->GetRunesButton()->GetPlace());
        Run(0.8f);
    }
};

TEST_F(RuneMatchingGameTest, LevelOneIsBuiltRuneByRuneWonAndRecordedAcrossARestart)
{
    std::srand(11);
    const float coinsBefore = Profile().coins;
    const THolder<CMiniGameScreen> game = Open(kRunes, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CRuneMatchingCore> core = CoreOf<CRuneMatchingCore>(game);
    ASSERT_TRUE(core);
    ASSERT_EQ(core->GetFeederSlots().size(), 4u);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(RingRune(core, i)) << "level 1 starts with an empty ring";
    EXPECT_EQ(core->GetOpenFeeders(), 4);

    // The player fills places 0 to 7 in turn with a feeder rune that touches its neighbours well; with
    // none that fits, new runes are dealt.
    for (int place = 0; place < 8 && core->GetState() == 0;) {
        int pick = -1;
        for (int k = 0; k < static_cast<int>(core->GetFeederSlots().size()) && pick < 0; ++k) {
            const Rune rune = core->GetFeederSlots()[static_cast<std::size_t>(k)]->GetRune();
            if (!rune)
                continue;
            const bool left = place == 0 || Touch(RingRune(core, place - 1), rune);
            const bool right = place < 7 || Touch(rune, RingRune(core, 0));
            if (left && right)
                pick = k;
        }
        if (pick < 0) {
            ASSERT_TRUE(core->GetBoard()->GetRunesButton()->IsEnabled()) << "stuck at place " << place;
            const int before = core->GetOpenFeeders();
            DealNew(core);
            EXPECT_EQ(core->GetOpenFeeders(), before - 1);
            EXPECT_FALSE(core->IsNoDealUsed());
            continue;
        }
        const Rune rune = core->GetFeederSlots()[static_cast<std::size_t>(pick)]->GetRune();
        FromFeeder(core, pick, place);
        ASSERT_EQ(RingRune(core, place), rune) << place;
        if (place < 7) {
            EXPECT_TRUE(core->GetFeederSlots()[static_cast<std::size_t>(pick)]->GetRune()) << "the feeder is refilled";
            EXPECT_NE(core->GetFeederSlots()[static_cast<std::size_t>(pick)]->GetRune(), rune);
        }
        ++place;
    }
    EXPECT_EQ(core->GetState(), 1);
    EXPECT_TRUE(core->GetFeederSlots().empty()) << "the feeders go once the ring is full";
    ASSERT_TRUE(WaitForReward(game)) << log.str();
    EXPECT_EQ(ShownCoins(game->GetRewardScreen()), 50);
    TakeReward(game->GetRewardScreen());
    EXPECT_FLOAT_EQ(Profile().coins, coinsBefore + 50.0f);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"RuneMatching_0"].firstFlag);
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));

    PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates[L"RuneMatching_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kRunes), 2);
}

TEST_F(RuneMatchingGameTest, AFullRingWithNoGoodOrderIsLostAndRetriedOrLeft)
{
    // A full ring and no feeders: the ring is judged when a rune is put back.
    g_gameDatabase.minigameLevels.runeMatching = { Level({}, {}, 8, 0) };
    std::srand(3);
    const THolder<CMiniGameScreen> game = Open(kRunes, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CRuneMatchingCore> core = CoreOf<CRuneMatchingCore>(game);
    const auto ring = [&] {
        std::vector<Rune> runes;
        for (int i = 0; i < 8; ++i)
            runes.push_back(RingRune(core, i));
        return runes;
    };
    // Deals until the ring is one that no order makes good (about every second deal).
    for (int deal = 0; deal < 40 && HasGoodOrder(ring()); ++deal)
        core->Reset();
    ASSERT_FALSE(HasGoodOrder(ring()));
    EXPECT_FALSE(game->GetLostScreen());
    const Rune rune = RingRune(core, 2);
    Carry(core->RingPlacePosition(2), core->RingPlacePosition(2));
    EXPECT_EQ(RingRune(core, 2), rune);
    ASSERT_TRUE(game->GetLostScreen());
    EXPECT_EQ(game->GetLostScreen()->GetText()->GetText(), L"Minigames.loosetext_17");

    // Retry deals the level again.
    Answer(game->GetLostScreen()->GetYesButton());
    EXPECT_FALSE(game->GetLostScreen());
    EXPECT_NE(RingRune(core, 2), rune);
    EXPECT_FALSE(core->IsInputBlocked());
    for (int deal = 0; deal < 40 && HasGoodOrder(ring()); ++deal)
        core->Reset();
    Carry(core->RingPlacePosition(5), core->RingPlacePosition(5));
    ASSERT_TRUE(game->GetLostScreen());
    Answer(game->GetLostScreen()->GetNoButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"RuneMatching_0"].firstFlag);
}

TEST_F(RuneMatchingGameTest, RunesSwapGoBackAndTheDealClosesFeederPlaces)
{
    // Seven runes on the ring, two open feeders and a colour limit between places 0 and 1.
    g_gameDatabase.minigameLevels.runeMatching = { Level({}, { { 0, 0, 1 }, { -1, 0, 0 } }, 7, 2) };
    const THolder<CMiniGameScreen> game = Open(kRunes, 0);
    ASSERT_TRUE(game) << log.str();
    const THolder<CRuneMatchingCore> core = CoreOf<CRuneMatchingCore>(game);
    ASSERT_EQ(core->GetLimitMarkers().size(), 1u) << "a limit entry with a negative value has no marker";
    EXPECT_EQ(core->GetOpenFeeders(), 2);
    EXPECT_FLOAT_EQ(core->GetBoard()->GetBlocked()[2]->GetOpacity(), 1.0f) << "closed places show";
    EXPECT_FLOAT_EQ(core->GetBoard()->GetBlocked()[1]->GetOpacity(), 0.0f);

    // A feeder rune dropped onto a filled place swaps in without a refill; the displaced rune, dropped
    // away from the ring, goes into the empty feeder place.
    const Rune fed = core->GetFeederSlots()[0]->GetRune();
    const Rune displaced = RingRune(core, 3);
    FromFeeder(core, 0, 3);
    EXPECT_EQ(RingRune(core, 3), fed);
    EXPECT_EQ(core->GetHeldRune(), displaced);
    EXPECT_FALSE(core->GetFeederSlots()[0]->GetRune());
    ClickAt(OnScreen(core->GetBoard()->GetCircleCentre()->GetPosition()));
    EXPECT_FALSE(core->GetHeldRune());
    EXPECT_EQ(core->GetFeederSlots()[0]->GetRune(), displaced);

    // A ring rune carried out of reach of every place (60 from the empty one) goes back where it came from.
    const Rune moved = RingRune(core, 1);
    ClickAt(OnScreen(core->RingPlacePosition(1)));
    ASSERT_EQ(core->GetHeldRune(), moved);
    const Vector2 near = core->RingPlacePosition(7);
    ClickAt(OnScreen(Vector2(near.x + 60.0f, near.y)));
    EXPECT_EQ(RingRune(core, 1), moved);
    EXPECT_FALSE(RingRune(core, 7));

    // The deal: two open places become one, the feeder runes are replaced and the button is disabled.
    const Rune before = core->GetFeederSlots()[0]->GetRune();
    DealNew(core);
    EXPECT_EQ(core->GetOpenFeeders(), 1);
    EXPECT_NE(core->GetFeederSlots()[0]->GetRune(), before);
    EXPECT_FALSE(core->GetFeederSlots()[1]->GetRune());
    EXPECT_FALSE(core->GetBoard()->GetRunesButton()->IsEnabled());
    EXPECT_FLOAT_EQ(core->GetBoard()->GetBlocked()[1]->GetOpacity(), 1.0f);
    EXPECT_FALSE(core->IsNoDealUsed());

    // Reset, asked first, deals afresh with the level's places.
    ClickOn(game->GetResetButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetResetConfirm());
    Answer(game->GetResetConfirm()->GetYesButton());
    EXPECT_EQ(core->GetOpenFeeders(), 2);
    EXPECT_TRUE(core->GetBoard()->GetRunesButton()->IsEnabled());
    EXPECT_TRUE(core->IsNoDealUsed());
    EXPECT_TRUE(RingRune(core, 6));
    EXPECT_FALSE(RingRune(core, 7));
    EXPECT_EQ(core->GetLimitMarkers().size(), 1u);

    ClickOn(game->GetSkipButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetExitConfirm());
    Answer(game->GetExitConfirm()->GetYesButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
}

TEST_F(RuneMatchingGameTest, BadLevelRecordsAreRefusedAndTheSelectionStays)
{
    const AD::RuneMatchingLevelData good = g_gameDatabase.minigameLevels.runeMatching[0];
    AD::RuneMatchingLevelData shortRing = good;
    shortRing.quads1.pop_back();
    AD::RuneMatchingLevelData noFeeders = good;
    noFeeders.quads2.clear();
    AD::RuneMatchingLevelData gap = good;
    gap.quads2[1].value1 = -1;
    AD::RuneMatchingLevelData objectives = good;
    objectives.triples1.assign(6, { 1, 1, 0 });
    AD::RuneMatchingLevelData limit = good;
    limit.triples2 = { { 0, 0, 8 } };
    const struct {
        const char* what;
        std::vector<AD::RuneMatchingLevelData> table;
    } cases[] = { { "empty table", {} }, { "seven ring entries", { shortRing } }, { "no feeders", { noFeeders } },
        { "open feeder after a closed one", { gap } }, { "six objectives", { objectives } },
        { "limit past the ring", { limit } } };
    for (const auto& c : cases) {
        g_gameDatabase.minigameLevels.runeMatching = c.table;
        log.str("");
        EXPECT_FALSE(Open(kRunes, 0)) << c.what;
        EXPECT_TRUE(OnStack<CPuzzlesScreen>()) << c.what;
        EXPECT_NE(log.str().find("RuneMatching:"), std::string::npos) << c.what << log.str();
        EXPECT_EQ(Profile().puzzleTokens, 2) << c.what;
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
    }
    g_gameDatabase.minigameLevels.runeMatching = { good };
    EXPECT_FALSE(CMiniGameScreen::Create()->StartGame(kRunes, 3)) << "a level past the table";
}

// ---- the rules on rings of known runes ----

struct LostCounter {
    void OnLost(bool) { ++count; }
    int count = 0;
};

class RuneRulesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void SetUp() override { saved = g_gameDatabase.minigameLevels.runeMatching; }
    void TearDown() override { g_gameDatabase.minigameLevels.runeMatching = saved; }
    // A core on a level with these objectives and an empty ring, then the runes put on the ring;
    // a rune {-1} leaves its place empty.
    THolder<CRuneMatchingCore> Ring(std::vector<AD::IntTripleData> objectives, const std::vector<std::array<int, 4>>& runes)
    {
        g_gameDatabase.minigameLevels.runeMatching = { Level(std::move(objectives), {}, 0, 4) };
        const THolder<CRuneMatchingCore> core(new CRuneMatchingCore(0, Core::CContainer::Create()));
        core->StartLevel();
        for (std::size_t i = 0; i < runes.size(); ++i)
            if (runes[i][0] >= 0) {
                const Rune rune = CRuneMatchingPipe::Create(runes[i][0], runes[i][1], runes[i][2], runes[i][3]);
                core->GetContainer()->AddChild(rune);
                core->GetRingSlots()[i]->SetRune(rune);
            }
        core->EvaluateObjectives();
        return core;
    }
    std::vector<AD::RuneMatchingLevelData> saved;
};

TEST_F(RuneRulesTest, JunctionsMatchByTheTouchingHalves)
{
    // A: colours 0|1, signs 2|3; B: colours 1|2, signs 0|0.
    const Rune a = CRuneMatchingPipe::Create(0, 1, 2, 3);
    const Rune b = CRuneMatchingPipe::Create(1, 2, 0, 0);
    EXPECT_TRUE(CRuneMatchingCore::RunesMatch(a, b));
    EXPECT_FALSE(CRuneMatchingCore::RunesMatch(b, a));
    a->Remove(false);
    b->Remove(false);
}

TEST_F(RuneRulesTest, ObjectivesAreJudgedOnTheRing)
{
    // {left colour, right colour, left sign, right sign}
    const std::array<int, 4> empty { -1, 0, 0, 0 };
    const struct {
        const char* what;
        std::vector<AD::IntTripleData> objectives;
        std::vector<std::array<int, 4>> runes;
        std::string met; // one character per objective
    } cases[] = {
        { "empty ring", { { 9, 0, 0 }, { 10, 0, 0 }, { 3, 0, 0 }, { 1, 1, 0 } }, {}, "0000" },
        // Two objectives of one type share their goal: the later one's holds for both.
        { "colour and sign counts", { { 1, 3, 2 }, { 2, 4, 1 }, { 1, 4, 2 } },
            { { 2, 2, 1, 1 }, { 2, 0, 1, 1 }, empty, empty, empty, empty, empty, empty }, "010" },
        { "four colours in a row, and wrapping round", { { 3, 0, 0 }, { 4, 0, 0 } },
            { { 2, 3, 0, 0 }, empty, empty, empty, empty, empty, empty, { 1, 0, 0, 0 } }, "10" },
        { "two runs", { { 4, 0, 0 }, { 5, 0, 0 } },
            { { 0, 1, 0, 0 }, { 2, 3, 0, 0 }, { 0, 1, 0, 0 }, { 2, 3, 0, 0 }, empty, empty, empty, empty }, "10" },
        { "an empty place breaks a run", { { 3, 0, 0 } },
            { { 0, 1, 0, 0 }, empty, { 2, 3, 0, 0 }, empty, empty, empty, empty, empty }, "0" },
        { "six equal touching signs with one place empty", { { 7, 0, 0 } },
            { { 0, 0, 1, 1 }, { 0, 0, 1, 1 }, { 0, 0, 1, 1 }, { 0, 0, 1, 1 }, { 0, 0, 1, 1 }, { 0, 0, 1, 1 },
                { 0, 0, 1, 1 }, empty },
            "1" },
        { "all colours equally often", { { 9, 0, 0 }, { 10, 0, 0 } }, { { 0, 1, 0, 0 }, { 2, 3, 1, 1 } }, "10" },
        { "every pair of signs touching", { { 8, 0, 0 } },
            { { 0, 0, 0, 0 }, { 0, 0, 1, 0 }, { 0, 0, 2, 1 }, { 0, 0, 2, 3 }, { 0, 0, 1, 2 }, { 0, 0, 3, 3 },
                { 0, 0, 0, 3 }, { 0, 0, 1, 2 } },
            "1" },
        { "an unknown type", { { 12, 0, 0 } }, {}, "0" },
    };
    for (const auto& c : cases) {
        const THolder<CRuneMatchingCore> core = Ring(c.objectives, c.runes);
        std::string met;
        for (std::size_t j = 0; j < c.objectives.size(); ++j)
            met += core->GetObjectiveMet().test(j) ? '1' : '0';
        EXPECT_EQ(met, c.met) << c.what;
        EXPECT_EQ(core->AreAllObjectivesMet(), c.met.find('0') == std::string::npos) << c.what;
        const auto marks = core->GetBoard()->GetBonusMarkers();
        for (std::size_t j = 0; j < c.objectives.size(); ++j)
            EXPECT_FLOAT_EQ(marks[j]->GetOpacity(), c.met[j] == '1' ? 1.0f : 0.0f) << c.what << " " << j;
    }
}

TEST_F(RuneRulesTest, TheSearchFindsAGoodOrderOrDeclaresADeadEnd)
{
    const struct {
        const char* what;
        std::vector<std::array<int, 4>> runes;
        bool deadEnd;
    } cases[] = {
        { "already good", std::vector<std::array<int, 4>>(8, { 1, 1, 2, 2 }), false },
        { "good only in another order",
            { { 0, 1, 0, 0 }, { 2, 3, 0, 0 }, { 1, 2, 1, 1 }, { 3, 0, 2, 2 }, { 0, 1, 3, 3 }, { 2, 3, 3, 3 },
                { 1, 2, 3, 3 }, { 3, 0, 3, 3 } },
            false },
        { "good only with a rune reversed",
            { { 0, 1, 0, 1 }, { 1, 2, 1, 2 }, { 2, 3, 2, 3 }, { 3, 0, 3, 0 }, { 0, 1, 0, 1 }, { 1, 2, 1, 2 },
                { 3, 2, 3, 2 }, { 2, 0, 2, 0 } },
            true },
        { "no rune can follow the eighth", { { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 },
                                               { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 1, 0, 1 } },
            true },
    };
    for (const auto& c : cases) {
        const THolder<CRuneMatchingCore> core = Ring({}, c.runes);
        LostCounter lost;
        core->GetLostEvent() += Core::CMethodDelegate1<LostCounter, void, bool>::Create(&lost, &LostCounter::OnLost);
        std::vector<Rune> runes;
        for (int i = 0; i < 8; ++i)
            runes.push_back(core->GetRingSlots()[static_cast<std::size_t>(i)]->GetRune());
        EXPECT_EQ(HasGoodOrder(runes), !c.deadEnd) << c.what << ": the case itself";
        EXPECT_EQ(core->IsRingDeadEnd(), c.deadEnd) << c.what;
        EXPECT_EQ(lost.count, c.deadEnd ? 1 : 0) << c.what;
    }
    // A ring with an empty place is never a dead end.
    EXPECT_FALSE(Ring({}, { { 0, 0, 0, 0 }, { 0, 1, 0, 1 } })->IsRingDeadEnd());
}

} // namespace
