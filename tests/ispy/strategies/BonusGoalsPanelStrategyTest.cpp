// The bonus-goal panel on a board: the goal's texts and its record in the profile, the choice by the
// player's history, the progress rules that count the board's events, completion with its reward and
// the swap to the next goal, the help panel, and tables the scene cannot use.

#include "ispy/strategies/BonusGoalsPanelStrategy.h"

#include "anims/story/BonusGoalHelpPanel.h"
#include "core3/Label.h"
#include "core3/TextTable.h"
#include "tests/ispy/strategies/StrategyTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace StrategyTestSupport;
using namespace ISpy;

namespace {

namespace fs = std::filesystem;

AD::BonusGoalData Goal(const wchar_t* name, int step, int reward, int base, int timeLimit, int type)
{
    AD::BonusGoalData goal;
    goal.text = name;
    goal.value1 = step;
    goal.value2 = reward;
    goal.value3 = base;
    goal.value4 = timeLimit;
    goal.value5 = type;
    return goal;
}

class BonusGoalsTest : public BoardFixture {
protected:
    void SetUp() override
    {
        // A goal is drawn from the C library's generator where the history leaves a choice (some goals
        // complete by themselves, one above 16 shuts out the others): the same draws whatever ran before
        // in the process, as in a fresh one (which starts as seed 1).
        std::srand(1);
        BoardFixture::SetUp();
        panel = Anims::CBonusGoalTopPanel::New();
        panel->SetPosition(0.0f, -483.0f);
        strategy = THolder<CBonusGoalsPanelStrategy>(new CBonusGoalsPanelStrategy(panel));
        // Goal k counts by rule k: three finds, one step more per level, ten seconds.
        for (int k = 1; k <= 20; ++k)
            g_gameDatabase.bonusGoals.goals.push_back(Goal((L"Goal" + std::to_wstring(k)).c_str(), 1, 0, 3, 10, k));
        for (const wchar_t* card : { L"c1", L"c2", L"c3", L"c4", L"c5", L"c6" })
            board->GetSceneProgress().SavedCards()[card].name = card;
        Profile().statisticCounters.assign(60, 0);
    }

    void TearDown() override
    {
        BoardFixture::TearDown();
        panel->Remove(false);
        if (!textFolder.empty()) {
            Core::LoadTextTable(textFolder.string() + "/missing/");
            fs::remove_all(textFolder);
        }
    }

    // Every other goal of numbers 1 to 20 was given five times more: goal is the one that lags.
    void Favour(int goal)
    {
        for (int k = 1; k <= 20; ++k)
            if (k != goal)
                Profile().bonusGoalShortLists[k].assign(5, -1);
    }

    // A card find as the shopper cards report it: five parts, the found object third, then the card's
    // index and kind.
    void CardFind(const THolder<CISpyGameObject>& object, int cardIndex, int cardKind = 1, int id = BE_CardCompleted)
    {
        CBoardValueData data(object->GetPosition());
        for (int i = 0; i < 5; ++i)
            data.parts.push_back(THolder<CBoardValueData>(new CBoardValueData()));
        auto part = data.parts.begin();
        std::advance(part, 2);
        (*part)->object = object;
        (*++part)->value = float(cardIndex);
        (*++part)->value = float(cardKind);
        Send(id, data);
    }

    void Texts(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        std::string pattern = (fs::temp_directory_path() / "md3-bonusgoals-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        textFolder = pattern;
        fs::create_directories(textFolder / "data/texts");
        std::ofstream(textFolder / "data/textlist.xml")
            << "<FilesToLoadList><TextList><File>data/texts/English.xml</File></TextList></FilesToLoadList>";
        std::ofstream document(textFolder / "data/texts/English.xml");
        document << "<TextDocument><texts>";
        for (const auto& [id, text] : texts)
            document << "<Text ID=\"" << id << "\" Text=\"" << text << "\"/>";
        document << "</texts></TextDocument>";
        document.close();
        Core::LoadTextTable(textFolder.string() + "/");
    }

    std::wstring Label(const THolder<Core::CLabel>& label) { return label->GetText(); }

    THolder<Anims::CBonusGoalTopPanel> panel;
    THolder<CBonusGoalsPanelStrategy> strategy;
    fs::path textFolder;
};

} // namespace

TEST_F(BonusGoalsTest, TheFirstGoalIsRecordedAtItsBaseTargetAndShowsItsTexts)
{
    struct Case {
        int goal;
        int base;
        const wchar_t* title;
        const wchar_t* reward;
    };
    const std::vector<Case> cases = {
        { 3, 3, L"Find 3 in order within 10 s", L"3" },
        { 2, 1, L"Find speedily", L"2" }, // goal 2 with a target of 1: no number; a reward of target twice
        { 7, 4, L"Find 4 in order within 10 s", L"4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        TearDown();
        SetUp();
        Texts({ { "BonusGoals.Goal3_title", "Find{0} in order within {1} s" },
            { "BonusGoals.Goal7_title", "Find{0} in order within {1} s" }, { "BonusGoals.Goal2_title", "Find{0} speedily" },
            { "BonusGoals.Goal3_descr", "Alphabetical" } });
        g_gameDatabase.bonusGoals.goals[std::size_t(c.goal - 1)].value3 = c.base;
        Favour(c.goal);
        Start({ strategy });
        EXPECT_EQ(strategy->GetGoal(), c.goal);
        EXPECT_TRUE(strategy->IsActive());
        EXPECT_EQ(Profile().bonusGoalShortLists[c.goal], (std::vector<int16_t> { int16_t(c.base) }));
        EXPECT_EQ(Label(panel->GetTextValue()), c.title);
        EXPECT_EQ(Label(panel->GetRewardValue()), c.reward);
        if (c.goal == 3) {
            EXPECT_EQ(Label(panel->GetBonusHelpPanel()->GetDescrValue()), L"Alphabetical");
        }
        EXPECT_EQ(strategy->GetHistory(), (std::vector<int> { c.goal, c.goal }));
    }
}

TEST_F(BonusGoalsTest, AlphabeticalFindsCompleteTheGoalPayAfterASecondAndSwapToTheNext)
{
    Texts({ { "HOITEMS.Hall_ho_apple", "Apple" }, { "HOITEMS.Hall_ho_brush", "Brush" },
        { "HOITEMS.Hall_ho_bucket", "bucket" } });
    const THolder<CISpyGameObject> apple = AddItem("ho_apple", 100, 100);
    const THolder<CISpyGameObject> brush = AddItem("ho_brush", 200, 100);
    const THolder<CISpyGameObject> bucket = AddItem("ho_bucket", 300, 100);
    const THolder<CISpyGameObject> cup = AddItem("ho_cup", 400, 100); // no text: its name less two letters
    Favour(3);
    Start({ strategy });
    CardFind(brush, 11);
    CardFind(apple, 12); // out of order: counts again from 1
    EXPECT_EQ(strategy->GetCounter(), 1);
    CardFind(cup, 13);
    EXPECT_TRUE(Logged("warning, no item in hoitems.xmlHOITEMS.Hall_ho_cup\nABC check: _CUP\n"));
    EXPECT_EQ(strategy->GetCounter(), 1); // "_" sorts before "a"
    CardFind(brush, 14);
    EXPECT_EQ(strategy->GetCounter(), 2);
    CardFind(bucket, 21); // Brush, then bucket: compared in lower case, in order
    EXPECT_FALSE(strategy->IsActive());
    EXPECT_EQ(strategy->GetCompleted(), 1);
    ASSERT_EQ(recorder->Count(BE_PanelGoalCompleted), 1);
    EXPECT_EQ(recorder->Of(BE_PanelGoalCompleted)[0].value, 3.0f);
    ASSERT_EQ(recorder->Count(BE_CloseTutorial), 1);
    EXPECT_EQ(recorder->Of(BE_CloseTutorial)[0].value, 5.0f);

    Run(0.9f);
    EXPECT_EQ(recorder->Count(BE_GoldEarned), 0);
    Run(0.2f);
    ASSERT_EQ(recorder->Count(BE_GoldEarned), 1);
    EXPECT_EQ(recorder->Of(BE_GoldEarned)[0].value, 3.0f);

    // 1.5 s after the completion the panel rises, the next goal is chosen, and the panel comes back.
    Run(0.2f);
    EXPECT_EQ(strategy->GetHistory().size(), 2u);
    Run(1.0f);
    EXPECT_EQ(strategy->GetHistory().size(), 3u);
    EXPECT_TRUE(strategy->IsActive());
    EXPECT_NE(strategy->GetGoal(), 3);
    Run(1.0f);
    EXPECT_EQ(panel->GetPosition(), Core::Vector2(0.0f, -483.0f));
}

TEST_F(BonusGoalsTest, NamesCompareInLowerCaseAndAPrefixIsInOrder)
{
    struct Case {
        const wchar_t* earlier;
        const wchar_t* later;
        bool ascending;
        bool inOrder;
    };
    const std::vector<Case> cases = {
        { L"Apple", L"Brush", true, true },
        { L"Brush", L"bucket", true, true },
        { L"Brush", L"Apple", true, false },
        { L"Apple", L"Apples", true, true },
        { L"Apples", L"Apple", false, true },
        { L"Brush", L"Apple", false, true },
        { L"apple", L"APPLE", true, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBonusGoalsPanelStrategy::CompareNames(c.earlier, c.later, c.ascending), c.inOrder)
            << std::string(c.earlier, c.earlier + wcslen(c.earlier)) << " " << c.ascending;
}

TEST_F(BonusGoalsTest, TimedFindsCompleteOnlyWhenTheLastTargetManyLieWithinTheLimit)
{
    AddItem("ho_lamp", 100, 100);
    Favour(5);
    Start({ strategy });
    const THolder<CISpyGameObject> gem = AddObject("gem_1", 400, 400, { "GemObject" });
    const THolder<CISpyGameObject> gem2 = AddObject("gem_2", 450, 400, { "GemObject" });
    SendObject(BE_GemFound, gem); // 0 s: the timer starts
    Run(4.0f);
    SendObject(BE_GemFound, gem);
    Run(7.0f);
    SendObject(BE_GemFound, gem); // window 11 s
    EXPECT_TRUE(strategy->IsActive());
    Run(1.0f);
    SendObject(BE_GemFound, gem); // window 12 - 4 = 8 s
    EXPECT_FALSE(strategy->IsActive());
    EXPECT_EQ(strategy->GetCompleted(), 1);
}

TEST_F(BonusGoalsTest, CardsMustRunForwardAndTheFirstCardOnlyRecordsItsPlace)
{
    struct Case {
        int previous;
        int next;
        int kind;
        int counter; // after the second card find
    };
    const std::vector<Case> cases = {
        { 12, 23, 1, 2 }, // the tens digit rises
        { 12, 13, 1, 2 }, // same row, another column
        { 12, 12, 4, 2 }, // the same place counts for a card of kind 4 only
        { 12, 12, 1, 1 },
        { 23, 12, 1, 1 }, // backwards: counting starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.previous) + " -> " + std::to_string(c.next));
        TearDown();
        SetUp();
        const THolder<CISpyGameObject> lamp = AddItem("ho_lamp", 100, 100);
        Favour(8);
        g_gameDatabase.bonusGoals.goals[7].value3 = 5;
        Start({ strategy });
        CardFind(lamp, 31); // the first card find of the scene: a hint "was used", nothing counts
        EXPECT_EQ(strategy->GetCounter(), 0);
        CardFind(lamp, c.previous);
        EXPECT_EQ(strategy->GetCounter(), 1);
        CardFind(lamp, c.next, c.kind);
        EXPECT_EQ(strategy->GetCounter(), c.counter);
    }
}

TEST_F(BonusGoalsTest, TheGemSweepOfASceneWithoutGemsCompletesByItself)
{
    AddItem("ho_lamp", 100, 100);
    Favour(6);
    Start({ strategy });
    Run(2.4f);
    EXPECT_TRUE(strategy->IsActive());
    Run(0.2f);
    EXPECT_EQ(strategy->GetCompleted(), 1);
}

TEST_F(BonusGoalsTest, AHintResetsTheNoHintCountAndTheHintedItemDoesNotCount)
{
    const THolder<CISpyGameObject> lamp = AddItem("ho_lamp", 100, 100);
    const THolder<CISpyGameObject> book = AddItem("ho_book", 200, 100);
    Favour(10);
    Start({ strategy });
    CardFind(lamp, 11);
    CardFind(book, 12);
    EXPECT_EQ(strategy->GetCounter(), 2);
    SendObject(BE_HintUsed, lamp);
    EXPECT_EQ(strategy->GetCounter(), 0);
    CardFind(lamp, 13);
    EXPECT_EQ(strategy->GetCounter(), 0);
    CardFind(book, 14);
    EXPECT_EQ(strategy->GetCounter(), 1);
}

TEST_F(BonusGoalsTest, TheChoiceFollowsTheHistoryAndTheScene)
{
    AddItem("ho_lamp", 100, 100);
    Start({ strategy });
    // Goal 1 six times, every other of 1 to 16 twice, goal 3 once: goal 3 lags.
    for (int k = 1; k <= 20; ++k)
        Profile().bonusGoalShortLists[k].assign(k == 1 ? 6 : (k == 3 ? 1 : 2), -1);
    EXPECT_EQ(strategy->ChooseLaggingGoal(16), 3);

    // With two cards goals 11 and 12 never come, and goals 1 and 2 need a target below 2.
    board->GetSceneProgress().SavedCards().erase(L"c3");
    board->GetSceneProgress().SavedCards().erase(L"c4");
    board->GetSceneProgress().SavedCards().erase(L"c5");
    board->GetSceneProgress().SavedCards().erase(L"c6");
    for (const int goal : { 11, 12, 1, 2, 16 })
        EXPECT_TRUE(strategy->IsGoalExcluded(goal)) << goal;
    g_gameDatabase.bonusGoals.goals[0].value3 = 1;
    EXPECT_FALSE(strategy->IsGoalExcluded(1));
    Profile().autoHint = true;
    EXPECT_FALSE(strategy->IsGoalExcluded(16));

    // Only one goal above 16 per scene.
    EXPECT_FALSE(strategy->IsGoalExcluded(18));
    Send(BE_ResetBonus); // goal 1 again (not above 16)
    EXPECT_FALSE(strategy->IsGoalExcluded(18));
}

TEST_F(BonusGoalsTest, ATableThatFitsNoGoalIsReportedAndTheSceneStillPlays)
{
    // Three rows, none with a target: every number is left out.
    g_gameDatabase.bonusGoals.goals.resize(3);
    for (AD::BonusGoalData& goal : g_gameDatabase.bonusGoals.goals)
        goal.value3 = 0;
    const THolder<CISpyGameObject> lamp = AddItem("ho_lamp", 100, 100);
    Start({ strategy });
    EXPECT_TRUE(Logged("BG bonus goal 1 has no target\n"));
    EXPECT_TRUE(Logged("BG no bonus goal fits the scene\n"));
    EXPECT_FALSE(strategy->IsActive());
    EXPECT_FALSE(panel->IsVisible());
    Send(BE_CompleteBonus);
    SendObject(BE_ItemFound, lamp);
    CardFind(lamp, 11);
    Run(3.0f);
    EXPECT_EQ(strategy->GetCompleted(), 0);
    EXPECT_EQ(recorder->Count(BE_GoldEarned), 0);
}

TEST_F(BonusGoalsTest, InAClutterSceneThePanelLeavesAndNoGoalStarts)
{
    const THolder<Core::UI::CControlBase> parent(new Core::UI::CControlBase());
    parent->AddChild(panel);
    parent->AddChildControl(panel);
    Start({ strategy }, true);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->GetParent());
    EXPECT_EQ(strategy->GetGoal(), 0);
    Send(BE_CompleteBonus);
    EXPECT_EQ(recorder->Count(BE_PanelGoalCompleted), 0);
}

TEST_F(BonusGoalsTest, ACompletionWithTheHelpDownClosesItFirstAndPaysLater)
{
    AddItem("ho_lamp", 100, 100);
    Favour(4);
    Start({ strategy });
    const Core::Vector2 rest = panel->GetBonusHelpPanel()->GetPosition();
    strategy->OpenHelpPanel();
    Run(0.35f);
    EXPECT_TRUE(strategy->IsHelpOpen());
    EXPECT_EQ(panel->GetBonusHelpPanel()->GetPosition(), Core::Vector2(rest.x, rest.y + 290.0f));
    Send(BE_CompleteBonus);
    Run(1.2f);
    EXPECT_EQ(recorder->Count(BE_GoldEarned), 0);
    Run(0.2f);
    EXPECT_EQ(recorder->Count(BE_GoldEarned), 1);
    EXPECT_FALSE(strategy->IsHelpOpen());
    EXPECT_EQ(panel->GetBonusHelpPanel()->GetPosition(), rest);
}

TEST_F(BonusGoalsTest, TheSixthCompletionCountsItsStatisticOnceAndTheLevelsEndStopsTheGoals)
{
    AddItem("ho_lamp", 100, 100);
    Profile().autoHint = true;
    Start({ strategy });
    for (int i = 1; i <= 7; ++i) {
        Send(BE_CompleteBonus);
        EXPECT_EQ(Profile().statisticCounters[27], i >= 6 ? 1 : 0) << i;
        Run(3.0f);
    }
    Send(BE_LevelComplete);
    const std::size_t given = strategy->GetHistory().size();
    Send(BE_CompleteBonus);
    Run(3.0f);
    EXPECT_EQ(strategy->GetHistory().size(), given);
    EXPECT_EQ(panel->GetPosition(), Core::Vector2(0.0f, -483.0f - 110.0f)); // gone above the top edge
}
