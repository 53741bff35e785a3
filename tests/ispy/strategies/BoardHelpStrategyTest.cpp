// The board help strategy on a board: the tutorials of a scene's start and their order, the idle
// tutorial, the hint tutorials, the rainbow fish's request, tutorial commands, quests, and the
// countdown of a seek-and-sprint run. Its delayed steps run on a screen's worker, as on the game screen.

#include "ispy/strategies/BoardHelpStrategy.h"

#include "core3/UI/ScreenBase.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/strategies/StrategyEvents.h"
#include "tests/ispy/strategies/StrategyTestSupport.h"

using namespace StrategyTestSupport;
using namespace ISpy;

namespace {

class BoardHelpTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        Profile().showTutorials = true; // as for every new player
        screen = THolder<Core::UI::CScreenBase>(new Core::UI::CScreenBase());
        workers = { screen.Get() };
        help = THolder<CBoardHelpStrategy>(new CBoardHelpStrategy(THolder<CGameScreen>(), screen));
    }

    void TearDown() override
    {
        BoardFixture::TearDown();
        CProfileManager::Instance().SetSeekAndSprintMode(false);
        screen->ClearActions();
        screen->Remove(false);
    }

    // The tutorial ids shown so far (event 7 values, without the answers to the fish), in order.
    std::vector<int> Shown() const
    {
        std::vector<int> ids;
        for (const Seen& s : recorder->Of(BE_HelpStep))
            if (s.name.empty())
                ids.push_back(static_cast<int>(s.value));
        return ids;
    }

    void Close(int id) { Send(BE_CloseTutorial, CBoardValueData(float(id))); }
    // A tutorial takes clicks and can be hidden half a second after it came up; the next one comes
    // half a second after a hide.
    void AfterShown() { Run(0.55f); }
    void CloseWhenShown(int id)
    {
        AfterShown();
        Close(id);
        Run(0.7f);
    }

    THolder<Core::UI::CScreenBase> screen;
    THolder<CBoardHelpStrategy> help;
};

} // namespace

TEST_F(BoardHelpTest, TheStartTutorialsComeInTurnAndTheIdleTutorialFiresOnceAfterFifteenSeconds)
{
    Start({ help });
    Send(BE_LevelStarted);
    Run(1.1f);
    EXPECT_TRUE(Shown().empty());
    Run(0.2f);
    EXPECT_EQ(Shown(), (std::vector<int> { 3 }));
    EXPECT_EQ(board->GetHelpStep(), 3.0f);
    Close(3);
    EXPECT_TRUE(recorder->Of(StrategyEvent::TutorialHidden).empty()) << "not in its first half second";
    CloseWhenShown(3);
    EXPECT_EQ(recorder->Of(StrategyEvent::TutorialHidden).at(0).value, 3.0f);
    EXPECT_EQ(Shown(), (std::vector<int> { 3, 4 }));
    AfterShown();
    Close(4);
    EXPECT_EQ(board->GetHelpStep(), -1.0f);
    Run(14.9f);
    EXPECT_EQ(Shown().size(), 2u);
    Run(0.2f);
    EXPECT_EQ(Shown(), (std::vector<int> { 3, 4, 5 }));
    // The hint button hides the idle tutorial and asks for the hint tutorial.
    AfterShown();
    Send(BE_HintPressed);
    EXPECT_EQ(Shown().back(), 6);
    AfterShown();
    EXPECT_EQ(Shown().back(), 6) << "the idle tutorial's hide leaves the hint tutorial up";
    Send(BE_CardPicked);
    EXPECT_EQ(board->GetHelpStep(), -1.0f);
    Run(30.0f);
    EXPECT_EQ(Shown().size(), 4u); // the idle tutorial does not come again
    // Every tutorial is recorded as seen: a new scene starts without them.
    EXPECT_TRUE(Profile().shownTutorials.contains(5));
}

TEST_F(BoardHelpTest, AFoundItemRestartsTheIdleClockAndAClutterSceneAsksNoHintTutorial)
{
    Profile().shownTutorials = { 3, 4 };
    Start({ help }, true);
    Send(BE_LevelStarted);
    Run(14.0f);
    SendObject(BE_ItemFound, AddItem("cup", 100, 100));
    Run(14.0f);
    EXPECT_TRUE(Shown().empty());
    Run(1.5f);
    EXPECT_EQ(Shown(), (std::vector<int> { 5 }));
    AfterShown();
    Send(BE_HintPressed);
    EXPECT_EQ(Shown(), (std::vector<int> { 5 })); // no tutorial 6 in a clutter scene
    EXPECT_EQ(board->GetHelpStep(), -1.0f);
}

TEST_F(BoardHelpTest, TheFishMayStartOnlyWhenTheShowIsIdle)
{
    Start({ help });
    CBoardValueData request(std::string("start"));
    request.position = Core::Vector2(100.0f, 50.0f);
    Send(StrategyEvent::FishRequest, request);
    ASSERT_EQ(recorder->Count(BE_HelpStep), 1);
    EXPECT_EQ(recorder->Of(BE_HelpStep)[0].name, "start");
    EXPECT_EQ(recorder->Of(BE_HelpStep)[0].value, 18.0f);

    Send(BE_Tutorial, [] {
        CBoardValueData data(7.0f);
        return data;
    }()); // tutorial 7, requested directly
    EXPECT_EQ(Shown().back(), 7);
    Send(StrategyEvent::FishRequest, request);
    EXPECT_EQ(recorder->Of(BE_HelpStep).back().name, "sometutorials");

    AfterShown();
    Close(7);
    CBoardValueData appeared;
    appeared.position = Core::Vector2(100.0f, 50.0f);
    Send(StrategyEvent::FishRequest, appeared); // the fish is there: its tutorial, half a second later
    EXPECT_EQ(Shown().back(), 7);
    Run(0.6f);
    EXPECT_EQ(Shown().back(), 18);
    AfterShown();
    SendObject(StrategyEvent::FishHit, AddItem("fish", 200, 200));
    EXPECT_EQ(recorder->Count(StrategyEvent::FishTutorialClosed), 1);
}

TEST_F(BoardHelpTest, TutorialCommandsMovePlacesRequestTutorialsAndCloseAll)
{
    Start({ help });
    CBoardValueData place(-3.0f);
    place.position = Core::Vector2(120.0f, 80.0f);
    Send(BE_Tutorial, place);
    EXPECT_EQ(help->GetShow()->GetPlace(3), Core::Vector2(120.0f, 80.0f));
    EXPECT_TRUE(Shown().empty());

    Send(BE_Tutorial, CBoardValueData(7.0f));
    EXPECT_EQ(Shown(), (std::vector<int> { 7 }));
    AfterShown();
    CBoardValueData closeAll(std::string("CloseAll"));
    Send(BE_Tutorial, closeAll);
    EXPECT_EQ(board->GetHelpStep(), -1.0f);
    EXPECT_TRUE(help->GetShow()->IsSuspended());
    Send(BE_Tutorial, CBoardValueData(8.0f));
    EXPECT_EQ(Shown(), (std::vector<int> { 7 }));
}

TEST_F(BoardHelpTest, QuestTutorialsComeOnlyWhileAQuestIsActive)
{
    struct Case {
        bool questActive;
        int reminder;
        std::vector<int> shown;
        int reminderAfter;
    };
    const std::vector<Case> cases = {
        { false, 9, { 3 }, 9 },
        { true, 3, { 3 }, 3 },
        { true, 7, { 3 }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reminder);
        TearDown();
        SetUp();
        QuestEntry quest;
        quest.state = c.questActive ? 2 : 1;
        Profile().questEntries = { quest };
        QuestReminderCounter(Profile()) = c.reminder;
        Start({ help });
        Send(BE_LevelStarted);
        Run(1.3f);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(QuestReminderCounter(Profile()), c.reminderAfter);
        // The queue behind tutorial 3: 4, then 11 and 35 for an active quest.
        CloseWhenShown(3);
        CloseWhenShown(4);
        if (c.questActive) {
            EXPECT_EQ(Shown().back(), 11);
            CloseWhenShown(11);
        }
        if (c.questActive && c.reminder >= 7) {
            EXPECT_EQ(Shown().back(), 35);
        }
        Send(StrategyEvent::SpecialItemClicked);
        EXPECT_EQ(QuestReminderCounter(Profile()), 0);
    }
}

TEST_F(BoardHelpTest, ASprintStartsAfterTheCountdownUnlessItsTutorialWasSeen)
{
    struct Case {
        bool seen;
        float sprintAt;
    };
    for (const Case c : { Case { false, 6.0f }, Case { true, 0.0f } }) {
        SCOPED_TRACE(c.seen);
        TearDown();
        SetUp();
        CProfileManager::Instance().SetSeekAndSprintMode(true);
        if (c.seen)
            Profile().shownTutorials.insert(38);
        Start({ help });
        Send(BE_LevelStarted);
        while (recorder->Count(BE_SprintStart) == 0 && now < 10.0f)
            Run(0.05f);
        ASSERT_EQ(recorder->Count(BE_SprintStart), 1);
        EXPECT_NEAR(recorder->Of(BE_SprintStart)[0].time, c.sprintAt, 0.06f);
        Run(1.5f);
        EXPECT_EQ(Shown().front(), 3); // the start tutorials come 1.2 s after the start either way
    }
}

TEST_F(BoardHelpTest, NothingAdvancesWhileTheBoardHoldsInput)
{
    Profile().shownTutorials = { 3, 4 };
    Start({ help });
    Send(BE_LevelStarted);
    Run(1.3f);
    board->SetPause(BP_Input);
    Run(20.0f);
    EXPECT_TRUE(Shown().empty());
    board->UnsetPause(BP_Input);
    Run(15.0f);
    EXPECT_EQ(Shown(), (std::vector<int> { 5 }));
}
