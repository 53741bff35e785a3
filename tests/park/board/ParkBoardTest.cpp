// The park board: strategy start-up and rejection, event delivery order (subscribers, every-event
// subscribers, nested events), block flags and what they pause, and the payload's defaults.

#include "park/board/ParkBoard.h"

#include "core3/Xml/SceneData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A strategy that writes what happens to it into a shared journal.
class CJournalStrategy : public CParkBoardStrategyBase {
public:
    // The journal is held by reference and the destructor still writes to it, so it must outlive
    // the strategy.
    CJournalStrategy(std::vector<std::string>& journal, std::string tag, std::list<int> events, bool accept = true,
        std::string name = {})
        : m_journal(journal)
        , m_tag(std::move(tag))
        , m_events(std::move(events))
        , m_accept(accept)
    {
        SetName(std::move(name));
        ++s_alive;
    }
    ~CJournalStrategy() override
    {
        --s_alive;
        m_journal.push_back(m_tag + " destroyed");
    }

    bool Init() override
    {
        // A strategy initialised before it knows its board would log "a init without board", so
        // each plain "init" line a test expects also proves that the board was set first.
        m_journal.push_back(m_tag + " init" + (GetBoard() ? "" : " without board"));
        return m_accept;
    }
    std::list<int> GetEvents() override { return m_events; }
    void OnAllStarted() override { m_journal.push_back(m_tag + " started"); }
    void OnRejected() override { m_journal.push_back(m_tag + " rejected"); }
    void Update(const float&) override { m_journal.push_back(m_tag + " update"); }
    void OnEvent(int id, CParkBoardValueData* data) override
    {
        m_journal.push_back(m_tag + " event " + std::to_string(id));
        // The handler runs after the line is logged, so whatever it sends in turn appears below
        // this strategy's own line.
        if (onEvent)
            onEvent(id, data);
    }

    std::function<void(int, CParkBoardValueData*)> onEvent;
    // Shared by all tests in the process: a check for zero holds only if earlier tests have let go
    // of their strategies too.
    inline static int s_alive = 0;

private:
    std::vector<std::string>& m_journal;
    std::string m_tag;
    std::list<int> m_events;
    bool m_accept;
};

class ParkBoardTest : public ::testing::Test {
protected:
    // When the caller drops the returned holder, none is left on the test's side, and "destroyed"
    // is logged as soon as the board lets go. Keeping the holder would delay that line.
    Core::THolder<CJournalStrategy> Add(std::string tag, std::list<int> events, bool accept = true,
        std::string name = {})
    {
        Core::THolder<CJournalStrategy> strategy(
            new CJournalStrategy(journal, std::move(tag), std::move(events), accept, std::move(name)));
        board->AddStrategy(strategy);
        return strategy;
    }
    void Send(int id)
    {
        // The payload lives on the stack for this one call, so a handler must not keep the
        // pointer.
        CParkBoardValueData data;
        board->SendEvent(id, &data);
    }
    // Empties the journal as it hands it over, so each expectation covers only the lines written
    // since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Declared before the board and therefore destroyed after it: strategies released with the
    // board still find a journal to write to.
    std::vector<std::string> journal;
    Core::THolder<CParkBoard> board { new CParkBoard() };
};

using Lines = std::vector<std::string>;

TEST_F(ParkBoardTest, ARejectedStrategyIsDroppedAtOnceAndNeverHearsAnything)
{
    Add("a", { 2 });
    Add("b", { 2, ParkEvents::All }, false);
    Add("c", { 2 });
    board->StartStrategies();
    // "b destroyed" stands before "c init": the refused strategy goes during the start-up pass,
    // not after it, and the "started" lines wait until the last Init is done.
    EXPECT_EQ(Take(), (Lines { "a init", "b init", "b rejected", "b destroyed", "c init", "a started", "c started" }));
    EXPECT_EQ(board->GetStrategies().size(), 2u);

    Send(2);
    board->Update(0.1f);
    EXPECT_EQ(Take(), (Lines { "a event 2", "c event 2", "a update", "c update" }));
}

TEST_F(ParkBoardTest, SubscribersHearAnEventInBoardOrderAndEveryEventSubscribersLast)
{
    // Added first on purpose, so that coming last in the expected lines cannot be a result of
    // board order.
    Add("all", { ParkEvents::All });
    Add("first", { 7, 9 });
    // Listing an id twice means hearing it twice.
    Add("twice", { 7, 7 });
    board->StartStrategies();
    Take();

    Send(7);
    EXPECT_EQ(Take(), (Lines { "first event 7", "twice event 7", "twice event 7", "all event 7" }));
    Send(42); // nobody's id: only the every-event subscriber, with the id sent
    EXPECT_EQ(Take(), (Lines { "all event 42" }));
}

TEST_F(ParkBoardTest, AnEventSentFromAHandlerIsDeliveredCompletelyFirst)
{
    const auto outer = Add("outer", { 15 });
    Add("inner", { 14 });
    Add("late", { 15, 14 });
    outer->onEvent = [&](int id, CParkBoardValueData*) {
        // Without this test every event reaching the handler would send 14 again; 15 alone starts
        // the nested event.
        if (id == 15)
            Send(14);
    };
    board->StartStrategies();
    Take();

    Send(15);
    // "late" hears 14 before 15, although 15 was sent first: the nested event runs to its end
    // while 15 has only reached "outer".
    EXPECT_EQ(Take(), (Lines { "outer event 15", "inner event 14", "late event 14", "late event 15" }));
}

TEST_F(ParkBoardTest, BlockFlagsPauseWhatTheyName)
{
    Add("walker", {}, true, "WalkingCharacter");
    Add("scroll", {});
    Add("train", {}, true, "RailRoad");
    Add("input", { 2, 5, 7, 9, 10 });
    board->StartStrategies();
    int actionSteps = 0;
    struct CCountAction : Core::CActionBase {
        explicit CCountAction(int& n) : count(n) {}
        void Update(const float&) override { ++count; }
        int& count;
    };
    // The action refers to a local of this test, so the board must not be updated once the test
    // body has ended.
    board->AddAction(Core::THolder<Core::CActionBase>(new CCountAction(actionSteps)));
    Take();

    board->AddBlockFlag(ParkEvents::BlockAllButWalkers);
    board->Update(0.1f);
    // "scroll" and "input" have no name and pause; the strategy named RailRoad goes on along with
    // the walker.
    EXPECT_EQ(Take(), (Lines { "walker update", "train update" }));
    EXPECT_EQ(actionSteps, 1) << "the board's own actions still run";

    board->AddBlockFlag(ParkEvents::BlockActions);
    board->Update(0.1f);
    EXPECT_EQ(actionSteps, 1);
    board->RemoveBlockFlag(ParkEvents::BlockActions);
    board->RemoveBlockFlag(ParkEvents::BlockAllButWalkers);
    board->RemoveBlockFlag(ParkEvents::BlockAllButWalkers); // never added twice: changes nothing
    board->Update(0.1f);
    EXPECT_EQ(actionSteps, 2);
    Take();

    // Two holders of flag 4: input stays blocked until both are gone; direct events still flow.
    board->AddBlockFlag(ParkEvents::BlockMapInput);
    board->AddBlockFlag(ParkEvents::BlockMapInput);
    board->RemoveBlockFlag(ParkEvents::BlockMapInput);
    // Two adds less one removal leave one holder.
    EXPECT_TRUE(board->HasBlockFlags(ParkEvents::BlockMapInput));
    board->SendMouseDown(Core::Vector2(1, 2));
    board->SendMouseMove(Core::Vector2(1, 2), false);
    board->SendMouseMove(Core::Vector2(1, 2), true);
    board->SendMouseUp(Core::Vector2(1, 2));
    Send(10);
    EXPECT_EQ(Take(), (Lines { "input event 10" }));
    board->RemoveBlockFlag(ParkEvents::BlockMapInput);
    EXPECT_FALSE(board->HasBlockFlags(ParkEvents::BlockMapInput));
    board->SendMouseDown(Core::Vector2(1, 2));
    board->SendMouseMove(Core::Vector2(1, 2), false);
    board->SendMouseMove(Core::Vector2(1, 2), true);
    board->SendMouseUp(Core::Vector2(1, 2));
    // One line per call, in call order: down gives 2, move with false 7, move with true 9, up 5.
    // The same four calls logged nothing while the flag was held.
    EXPECT_EQ(Take(), (Lines { "input event 2", "input event 7", "input event 9", "input event 5" }));

    // The tutorial's value holds every bit it names.
    board->AddBlockFlag(ParkEvents::BlockTutorial);
    // The mask adds up to 47; of the bits up to 32 only 16 is left out.
    EXPECT_TRUE(board->HasBlockFlags(1 | 2 | 4 | 8 | 32));
    EXPECT_FALSE(board->HasBlockFlags(16));
}

TEST_F(ParkBoardTest, ShutdownRejectsAndReleasesEveryStrategyInOrderAndTakesTheSceneAway)
{
    Add("a", { 2 });
    Add("b", { 2 });
    const Core::THolder<Core::CContainer> holder = Core::CContainer::Create();
    board->SetScene(CParkMapScene::Create(Core::Xml::CSceneDescription(), 10));
    // Gives the scene root a parent to lose; without it the GetParent check on the root after
    // Shutdown would prove nothing.
    holder->AddChild(board->GetSceneRoot());
    board->StartStrategies();
    Take();

    board->Shutdown();
    // Two passes: both are rejected before either is destroyed, unlike at start-up, where a
    // refused strategy is rejected and destroyed in one go.
    EXPECT_EQ(Take(), (Lines { "a rejected", "b rejected", "a destroyed", "b destroyed" }));
    EXPECT_EQ(CJournalStrategy::s_alive, 0);
    EXPECT_FALSE(board->GetSceneRoot()->GetParent());
    EXPECT_FALSE(board->GetScene()->GetParent());
    Send(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ParkBoardTest, SharedStateAndLookups)
{
    Add("walker", {}, true, "WalkingCharacter");
    board->StartStrategies();
    EXPECT_TRUE(board->FindStrategy("WalkingCharacter"));
    EXPECT_FALSE(board->FindStrategy("RailRoad"));
    EXPECT_EQ(board->GetTutorialStep(), -1);
    EXPECT_EQ(board->Depth("Missing"), 0);
    EXPECT_EQ(board->GetDepthTable().count("Missing"), 1u) << "a look-up enters the name";
    // Depth returns a reference into the table, so assigning to the call stores the value.
    board->Depth("Castle") = 250;
    EXPECT_EQ(board->Depth("Castle"), 250);
}

TEST(ParkBoardValueDataTest, EachConstructorSetsOnlyItsOwnMember)
{
    const CParkBoardValueData fromInt(7);
    EXPECT_EQ(fromInt.intValue, 7);
    EXPECT_EQ(fromInt.position.x, 0.0f);
    EXPECT_EQ(fromInt.position.y, 0.0f);
    EXPECT_TRUE(fromInt.text.empty());
    EXPECT_FALSE(fromInt.object);
    EXPECT_FALSE(fromInt.boolValue);
    EXPECT_EQ(fromInt.realValue, 0.0f);

    const CParkBoardValueData fromBool(true);
    EXPECT_TRUE(fromBool.boolValue);
    EXPECT_EQ(fromBool.intValue, 0);
    // A bare literal would convert to bool in preference to std::string, so the string is spelled
    // out to reach the text constructor.
    const CParkBoardValueData fromText(std::string("ToMap"));
    EXPECT_EQ(fromText.text, "ToMap");
    EXPECT_FALSE(fromText.boolValue);

    CParkBoardValueData full(Core::THolder<CParkObject>(new CParkObject()));
    full.objects.push_back(full.object);
    const CParkBoardValueData copy(full);
    EXPECT_EQ(copy.object, full.object);
    EXPECT_EQ(copy.objects.size(), 1u);
    // Two references in the original, from object and the one entry in objects, and the same two
    // in the copy: 2 + 2 = 4. The temporary holder passed to the constructor is gone by now.
    EXPECT_EQ(full.object->GetRefCount(), 4) << "the copy holds its own references";
}

} // namespace
