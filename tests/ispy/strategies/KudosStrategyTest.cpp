// The kudos on a board: chains of quick finds, speedy finds of a card's items, eagle eye, clean finds,
// gems, beating the fish and no hints; what each award pays, counts and announces, and that seek-and-
// sprint rounds pay nothing and clutter scenes award nothing.

#include "ispy/strategies/KudosStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "tests/ispy/strategies/StrategyTestSupport.h"

using namespace StrategyTestSupport;
using namespace ISpy;

namespace {

class KudosTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        ui = Anims::CISpyScreenUI::New();
        kudos = THolder<CKudosStrategy>(new CKudosStrategy(ui));
        for (int i = 0; i < 20; ++i)
            items.push_back(AddItem("ho_item_" + std::to_string(i), 100.0f + 60.0f * float(i), 300));
    }

    void TearDown() override
    {
        BoardFixture::TearDown();
        ui->Remove(false);
    }

    void Find(int index) { SendObject(BE_ItemFound, items[static_cast<std::size_t>(index)]); }

    // The goal indices of the awards announced so far, in order.
    std::vector<int> Awards() const
    {
        std::vector<int> goals;
        for (const Seen& s : recorder->Of(BE_BonusGoalAchieved))
            goals.push_back(static_cast<int>(s.value));
        return goals;
    }

    THolder<Anims::CISpyScreenUI> ui;
    THolder<CKudosStrategy> kudos;
    std::vector<THolder<CISpyGameObject>> items;
};

} // namespace

TEST_F(KudosTest, AChainPaysMoreWithEveryQuickFindAndEndsAfterTwoAndAHalfQuietSeconds)
{
    Start({ kudos });
    Find(0); // opens the chain window only
    EXPECT_TRUE(Awards().empty());
    Run(2.0f);
    Find(1);
    Run(1.0f);
    Find(2);
    const std::vector<Seen> chain = recorder->Of(BE_ChainBonus);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].value, 2.0f); // x1
    EXPECT_EQ(chain[1].value, 3.0f); // x2
    EXPECT_EQ(Awards(), (std::vector<int> { CKudosStrategy::Chain, CKudosStrategy::Chain }));
    EXPECT_EQ(Profile().coins, 5.0f);
    EXPECT_EQ(KudosCounter(Profile(), CKudosStrategy::Chain), 2);
    EXPECT_TRUE(Logged(">>> Chain bonus goal achieved, multiplier : x2, reward 3\n"));

    Run(2.6f);
    EXPECT_EQ(recorder->Count(BE_ChainEnded), 1);
    EXPECT_EQ(BestChain(Profile()), 2);
    EXPECT_EQ(Profile().statistics.values[3], 2) << "chain bonus goals, on the bonus screen's statistics page";
    EXPECT_EQ(Profile().statistics.values[4], 2) << "the longest chain, on the same page";
    Find(3); // a new window, no award
    EXPECT_EQ(recorder->Count(BE_ChainBonus), 2);
}

TEST_F(KudosTest, AChainStillRunningWhenTheSceneEndsIsTheLongest)
{
    Start({ kudos });
    for (int i = 0; i < 4; ++i)
        Find(i);
    ASSERT_EQ(recorder->Count(BE_ChainBonus), 3);
    // The last find wins the scene: no quiet time follows.
    Send(BE_LevelComplete);
    EXPECT_EQ(recorder->Count(BE_ChainEnded), 0);
    EXPECT_EQ(BestChain(Profile()), 3);
}

TEST_F(KudosTest, CleanFindsAwardAtFiveTenAndFifteenUntilAMissResetsThem)
{
    Start({ kudos });
    std::vector<int> clean;
    for (int i = 0; i < 16; ++i) {
        Run(3.0f); // no chains
        Find(i);
    }
    for (const int goal : Awards())
        clean.push_back(goal);
    EXPECT_EQ(clean, (std::vector<int> { CKudosStrategy::NoMistakes, CKudosStrategy::NervesOfSteel,
                         CKudosStrategy::ZenMaster }));
    EXPECT_EQ(Profile().coins, 3.0f + 4.0f + 5.0f);
    Send(BE_MissClick);
    for (int i = 0; i < 4; ++i) {
        Run(3.0f);
        Find(i);
    }
    EXPECT_EQ(Awards().size(), 3u);
    Run(3.0f);
    Find(4);
    EXPECT_EQ(Awards().back(), CKudosStrategy::NoMistakes);
}

TEST_F(KudosTest, SpeedyFindsOfTheShownCardItemsWithinFiveSeconds)
{
    Start({ kudos });
    CBoardValueData shown;
    for (int i = 0; i < 3; ++i)
        shown.parts.push_back(THolder<CBoardValueData>(new CBoardValueData(items[static_cast<std::size_t>(i)])));
    Send(BE_CardItemsShown, shown);
    Run(1.5f);
    Find(0);
    Run(3.0f);
    Find(5); // not one of the card's items
    Find(1); // 4.5 s: still inside the window (the chain pays too)
    Run(1.0f);
    Find(2); // 5.5 s: the window has closed
    const std::vector<Seen> speedy = recorder->Of(BE_SpeedyBonus);
    ASSERT_EQ(speedy.size(), 2u);
    EXPECT_EQ(speedy[0].value, 5.0f);
    EXPECT_EQ(speedy[1].value, 6.0f);
    EXPECT_EQ(KudosCounter(Profile(), CKudosStrategy::Speedy), 2);
    EXPECT_EQ(BestSpeedyStreak(Profile()), 2);
    // The cells of the profile's statistics that the bonus screen's statistics page shows them in.
    EXPECT_EQ(Profile().statistics.values[35], 2) << "speedy bonus goals";
    EXPECT_EQ(Profile().statistics.values[36], 2) << "the longest speedy streak";
}

TEST_F(KudosTest, TheSparkledItemFoundWithinTwoSecondsIsEagleEye)
{
    Start({ kudos });
    SendObject(BE_HintShown, items[0]);
    SendObject(BE_HintShown, items[1]); // ignored: the window is open
    Run(1.0f);
    Find(1);
    Find(0);
    EXPECT_EQ(Awards().back(), CKudosStrategy::EagleEye);
    Run(3.0f);
    SendObject(BE_HintShown, items[2]);
    Run(2.1f);
    Find(3); // the chain window is open again only after a find
    Run(3.0f);
    const std::size_t before = Awards().size();
    Find(2);
    EXPECT_EQ(Awards().size(), before);
}

TEST_F(KudosTest, GemsFishAndNoHintsAwardOnceAndHintsForbidTheLast)
{
    Start({ kudos });
    for (int i = 0; i < 4; ++i)
        SendObject(BE_GemFound, items[static_cast<std::size_t>(i)]);
    SendObject(BE_FishTargetTaken, items[5]);
    Send(BE_LevelComplete);
    EXPECT_EQ(Awards(), (std::vector<int> { CKudosStrategy::Gemtastic, CKudosStrategy::Sneaky, CKudosStrategy::NoHints }));
    EXPECT_EQ(Profile().coins, 3.0f + 6.0f + 3.0f);
    EXPECT_TRUE(Logged(">>> Gemnastic bonus goal achieved\n"));

    TearDown();
    SetUp();
    Start({ kudos });
    Send(BE_HintUsed);
    Send(BE_LevelComplete);
    EXPECT_TRUE(Awards().empty());
}

TEST_F(KudosTest, SprintRoundsPayNothingAndClutterScenesAwardNothing)
{
    Start({ kudos });
    board->SetDispatchFilter(BF_All);
    CProfileManager::Instance().SetSeekAndSprintMode(true);
    for (int i = 0; i < 3; ++i)
        SendObject(BE_GemFound, items[static_cast<std::size_t>(i)]);
    CProfileManager::Instance().ClearSeekAndSprintMode();
    EXPECT_EQ(Awards(), (std::vector<int> { CKudosStrategy::Gemtastic }));
    EXPECT_EQ(Profile().coins, 0.0f);
    EXPECT_EQ(KudosCounter(Profile(), CKudosStrategy::Gemtastic), 1);

    TearDown();
    SetUp();
    Start({ kudos }, true);
    for (int i = 0; i < 3; ++i)
        SendObject(BE_GemFound, items[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(Awards().empty());
}
