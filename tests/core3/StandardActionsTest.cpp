/*
 * Steps action workers by hand and checks in which pass the general actions finish, what they do
 * in Start, update and End, and when their follow-ups run. AddAction starts an action at once
 * beside the others, while QueueAction holds it back until the queued ones before it have ended.
 * An action that finishes during an update is ended in the next pass, and that pass also starts
 * its follow-up and gives it its first update; one that finishes in Start lets a chain run on
 * within a single pass. Small recorder classes receive the calls through delegates, and the click
 * and number tests put a real control or label behind the action.
 */
#include "core3/StandardActions.h"

#include "core3/Animator.h"
#include "core3/Container.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "tests/core3/FontTestHelpers.h"
#include "tests/core3/TreeTestHelpers.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Core;

namespace {

// Receives the calls of the execute actions.
class CCallee {
public:
    void Call() { calls.push_back("call"); }
    void Take(int v) { calls.push_back("int " + std::to_string(v)); }
    void Pair(std::string s, bool b) { calls.push_back(s + (b ? " yes" : " no")); }
    // Reads the target anew at each call, so a test can change the answer while an action is
    // asking.
    THolder<CContainer> Get() { return target; }

    // One entry per call, in order and with its arguments, so a single comparison checks count,
    // order and values.
    std::vector<std::string> calls;
    THolder<CContainer> target;
};

// The delegate gets the callee's plain address, so the callee must still exist when the action
// runs.
THolder<IDelegate0<void>> CallOf(CCallee* c)
{
    return THolder<IDelegate0<void>>(new CMethodDelegate0<CCallee, void>(c, &CCallee::Call));
}

// Passes of a worker until the action has been ended; the count of passes, or -1 after max.
int PassesUntilIdle(CActionWorker& worker, float dt, int max = 100)
{
    // The check follows the update, so the pass that ends the last action is counted too: an
    // action that finishes in its first update gives 2.
    for (int i = 1; i <= max; ++i) {
        worker.UpdateActions(dt);
        if (worker.GetActions().empty())
            return i;
    }
    return -1;
}

} // namespace

TEST(StandardActions, WaitFinishesInTheUpdateThatUsesUpItsTime)
{
    CActionWorker worker;
    CCallee callee;
    THolder<CActionBase> wait = worker.AddAction(CWaitAction::Create(0.5f));
    wait->Then(Execute(CallOf(&callee)));
    // The time left goes 0.3, 0.1, then below 0, so the wait is still running before each of the
    // three updates and finished after the last.
    for (int pass = 1; pass <= 3; ++pass) {
        EXPECT_FALSE(wait->IsFinished()) << pass;
        worker.UpdateActions(0.2f);
    }
    EXPECT_TRUE(wait->IsFinished()); // third update
    EXPECT_TRUE(callee.calls.empty());
    worker.UpdateActions(0.2f); // the fourth pass ends it and runs the follow-up's first update
    EXPECT_EQ(callee.calls.size(), 1u);
}

TEST(StandardActions, WaitOfZeroOrLessFinishesInItsFirstUpdate)
{
    for (float seconds : { 0.0f, -2.0f }) {
        CActionWorker worker;
        THolder<CActionBase> wait = worker.AddAction(CWaitAction::Create(seconds));
        // Even with no time to wait, Start does not finish it; it takes an update, however short.
        EXPECT_FALSE(wait->IsFinished());
        worker.UpdateActions(0.01f);
        EXPECT_TRUE(wait->IsFinished()) << seconds;
    }
}

TEST(StandardActions, ExecuteCallsOnceInItsFirstUpdateAndQueuedCallsTakeOneFrameEach)
{
    CActionWorker worker;
    CCallee callee;
    // Queued, so the second call has to wait until the first action has ended, which happens one
    // pass after its call.
    worker.QueueAction(Execute(CallOf(&callee)));
    worker.QueueAction(Execute(CallOf(&callee)));
    EXPECT_TRUE(callee.calls.empty()); // not in Start
    worker.UpdateActions(0.1f);
    EXPECT_EQ(callee.calls.size(), 1u);
    worker.UpdateActions(0.1f);
    EXPECT_EQ(callee.calls.size(), 2u);
    // This pass just ends the second action. A third call here would mean that an action ran again
    // after it had finished.
    worker.UpdateActions(0.1f);
    EXPECT_EQ(callee.calls.size(), 2u);
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST(StandardActions, ExecuteWithValuesAndWithAnEmptyDelegate)
{
    CActionWorker worker;
    CCallee callee;
    // The values are given at creation and handed to the delegate when the action runs.
    worker.AddAction(CExecuteAction1<int>::Create(
        THolder<IDelegate1<void, int>>(new CMethodDelegate1<CCallee, void, int>(&callee, &CCallee::Take)),
        7));
    worker.AddAction(CExecuteAction2<std::string, bool>::Create(
        THolder<IDelegate2<void, std::string, bool>>(
            new CMethodDelegate2<CCallee, void, std::string, bool>(&callee, &CCallee::Pair)),
        "pair", true));
    // An empty delegate is allowed: the action calls nothing and finishes like the others.
    worker.AddAction(Execute(THolder<IDelegate0<void>>()));
    // The three run side by side, so one pass makes the calls and a second ends them all.
    EXPECT_EQ(PassesUntilIdle(worker, 0.1f), 2);
    EXPECT_EQ(callee.calls, (std::vector<std::string> { "int 7", "pair yes" }));
}

TEST(StandardActions, WorkerWaitFinishesWhenItIsTheOnlyRunningAction)
{
    CActionWorker worker;
    worker.AddAction(CWaitAction::Create(0.1f));
    worker.AddAction(CWaitAction::Create(0.2f));
    worker.AddAction(CWaitAction::Create(0.3f));
    // It sits on the very worker that it watches, so it waits until it is alone there, not until
    // the worker is empty, which could not happen while it runs.
    THolder<CActionBase> wait = worker.QueueAction(CActionsWaitAction::Create(&worker));
    int passes = 0;
    // The limit keeps a wait that does not finish from hanging the test.
    while (!wait->IsFinished() && passes < 10) {
        worker.UpdateActions(0.1f);
        ++passes;
    }
    // Pass 3 finishes the 0.3 s wait, pass 4 ends it: the worker wait is alone in pass 5.
    EXPECT_EQ(passes, 5);
}

TEST(StandardActions, InstanceWaitFinishesWhenTheGetterReturnsNothing)
{
    CActionWorker worker;
    CCallee callee;
    callee.target = CContainer::Create();
    // The wait is given a getter, not the object, and asks again while it runs. Here the object
    // going away is simply the getter returning an empty holder.
    THolder<CActionBase> wait = worker.AddAction(
        CInstanceExistsWaitAction::Create<CContainer>(THolder<IDelegate0<THolder<CContainer>>>(
            new CMethodDelegate0<CCallee, THolder<CContainer>>(&callee, &CCallee::Get))));
    worker.UpdateActions(0.1f);
    EXPECT_FALSE(wait->IsFinished());
    callee.target = THolder<CContainer>();
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(wait->IsFinished());
}

TEST(StandardActions, AssertActionHoldsItsQueueUntilTheWorkerIsCleared)
{
    CActionWorker worker;
    CCallee callee;
    worker.QueueAction(CAssertAction::Create("never"));
    worker.QueueAction(Execute(CallOf(&callee)));
    // 20 passes of 1 s do not finish it, and -1 says that the worker still had actions. The call
    // queued behind it must not have been made.
    EXPECT_EQ(PassesUntilIdle(worker, 1.0f, 20), -1);
    EXPECT_TRUE(callee.calls.empty());
    worker.ClearActions();
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST(StandardActions, InstantActionsWorkInStartAndChainWithinOnePass)
{
    TreeTest::Log log;
    auto parent = TreeTest::MakeContainer(&log, L"parent");
    auto child = TreeTest::CTestDrawable::Create(&log, L"child");
    bool flag = false;

    CActionWorker worker;
    // Queueing on an idle worker starts the first action immediately. With a null action in front,
    // the real work waits for the first pass.
    THolder<CActionBase> first = CNullAction::Create();
    // Then returns the action it was given, so the calls build one line: add, hide, set the flag.
    // Each finishes in its Start, which is why a single pass gets through them all.
    first->Then(CAddComponentAction::Create(child, parent))
        ->Then(CSetVisibleAction::Create(child, false))
        ->Then(CSetValueAction<bool>::Create(&flag, true));
    worker.QueueAction(first);
    EXPECT_TRUE(parent->GetChildren().empty()); // only the null action has started
    worker.UpdateActions(0.1f);
    ASSERT_EQ(parent->GetChildren().size(), 1u);
    EXPECT_EQ(child->GetParent().Get(), parent.Get());
    EXPECT_FALSE(child->IsVisible());
    EXPECT_TRUE(flag);
    EXPECT_TRUE(worker.GetActions().empty());
    child->Remove(false); // cuts the parent-child cycle
}

TEST(StandardActions, RemoveAndDeleteComponentActions)
{
    TreeTest::Log log;
    auto parent = TreeTest::MakeContainer(&log, L"parent");
    auto a = TreeTest::CTestDrawable::Create(&log, L"a");
    auto b = TreeTest::CTestDrawable::Create(&log, L"b");
    auto c = TreeTest::CTestDrawable::Create(&log, L"c");
    parent->AddChild(a);
    parent->AddChild(b);
    parent->AddChild(c);
    // Taken before the actions run, since the comparison below is about the removals that the
    // actions themselves cause.
    const int removeA = a->removeCount;
    const int removeB = b->removeCount;

    CActionWorker worker;
    // These three work in Start, so the parent is empty before the worker has made a pass.
    worker.AddAction(CRemoveComponentAction::Create(a, parent, false));
    worker.AddAction(CRemoveComponentAction::Create(b, parent, true));
    worker.AddAction(CDeleteAction<THolder<CComponent>>::Create(c));
    EXPECT_TRUE(parent->GetChildren().empty());
    // With the remove-too flag the child's own Remove runs besides the parent's RemoveChild.
    EXPECT_EQ(b->removeCount - removeB, a->removeCount - removeA + 1);
    EXPECT_FALSE(c->GetParent());

    // Without a parent the component actions only finish.
    THolder<CActionBase> add = worker.AddAction(CAddComponentAction::Create(a, THolder<CContainer>()));
    THolder<CActionBase> remove
        = worker.AddAction(CRemoveComponentAction::Create(a, THolder<CContainer>(), true));
    EXPECT_TRUE(add->IsFinished());
    EXPECT_TRUE(remove->IsFinished());
    EXPECT_FALSE(a->GetParent());
    // All five actions are finished already, so one pass ends them and empties the worker.
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(worker.GetActions().empty());
}

namespace {
// Stands in for whoever starts an animation. Begin just counts, so an animator that plays must
// have been started by the action.
class CStarter {
public:
    void Begin() { ++starts; }
    THolder<CAnimator> Get() { return animator; }
    int starts = 0;
    // Can be replaced between the creation and the start of an action, which shows when the getter
    // is asked.
    THolder<CAnimator> animator;
};
} // namespace

TEST(StandardActions, AnimationWaitPlaysTheAnimatorAndFinishesWhenItStops)
{
    THolder<CAnimator> animator(new CAnimator());
    animator->SetDuration(1.0f);
    animator->SetSpeed(1.5f);
    CActionWorker worker;
    // Without a start handler the action sets up and plays the animator itself. The factor
    // multiplies the animator's own speed and reversal turns the sign: 1.5 * 2 = 3, then -3.
    THolder<CActionBase> wait = worker.AddAction(
        CAnimationWaitAction::Create(animator, THolder<IDelegate0<void>>(), true, true, 2.0f));
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_TRUE(animator->IsReversed());
    EXPECT_FLOAT_EQ(animator->GetSpeed(), -3.0f);
    EXPECT_TRUE(animator->IsAutoRemove());
    worker.UpdateActions(0.1f);
    EXPECT_FALSE(wait->IsFinished());
    animator->SetAutoRemove(false);
    // The wait follows the animator's playing state, so a stop from outside finishes it in the
    // next update, long before the 1 s has run.
    animator->Stop();
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(wait->IsFinished());
}

TEST(StandardActions, AnimationWaitWithAStartHandlerOrAGetter)
{
    CStarter starter;
    starter.animator = THolder<CAnimator>(new CAnimator());
    starter.animator->SetDuration(1.0f);
    CActionWorker worker;
    // The start handler starts the animation; the animator's settings stay as they are.
    THolder<CActionBase> handled = worker.AddAction(CAnimationWaitAction::Create(starter.animator,
        THolder<IDelegate0<void>>(new CMethodDelegate0<CStarter, void>(&starter, &CStarter::Begin)), true,
        true, 3.0f));
    EXPECT_EQ(starter.starts, 1);
    EXPECT_FALSE(starter.animator->IsPlaying());
    EXPECT_FALSE(starter.animator->IsReversed());
    EXPECT_FLOAT_EQ(starter.animator->GetSpeed(), 1.0f);
    // Begin has started nothing, so the wait finds an animator that is not playing and finishes in
    // its first update.
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(handled->IsFinished());

    // The getter is asked when the action starts.
    THolder<CActionBase> fetched = CAnimationWaitAction::Create(
        THolder<IDelegate0<THolder<CAnimator>>>(
            new CMethodDelegate0<CStarter, THolder<CAnimator>>(&starter, &CStarter::Get)),
        THolder<IDelegate0<void>>(), false, false, 1.0f);
    THolder<CAnimator> late(new CAnimator());
    late->SetDuration(1.0f);
    starter.animator = late;
    worker.AddAction(fetched);
    EXPECT_TRUE(late->IsPlaying());
    late->Stop();

    // Without an animator the wait ends in its first update.
    starter.animator = THolder<CAnimator>();
    THolder<CActionBase> none = worker.AddAction(CAnimationWaitAction::Create(
        THolder<IDelegate0<THolder<CAnimator>>>(
            new CMethodDelegate0<CStarter, THolder<CAnimator>>(&starter, &CStarter::Get)),
        THolder<IDelegate0<void>>(), false, false, 1.0f));
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(none->IsFinished());
}

namespace {

// A screen of the screen stack with one control "pad" over the world rectangle 100..200 x 100..150,
// clicked through the input manager as a player clicks it.
class WaitClickTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The builder has to be in place before the screen is created below, because that is when
        // the control is made and stored here.
        UiTest::CTestScreen::s_build = [this](UiTest::CTestScreen& s) {
            control = UiTest::AddControl<UI::CControlBase>(s, L"pad", 150, 125, 100, 50);
        };
        screen = UI::CScreenBase::Create(new ContainerRImplement<UiTest::CTestScreen>());
    }

    void TearDown() override
    {
        // The test's holders are let go before the base fixture takes down the UI that they point
        // into.
        control = THolder<UI::CControlBase>();
        screen = THolder<UI::CScreenBase>();
        UiFixture::TearDown();
    }

    void Over() { MoveTo(150, 125); }
    void Away() { MoveTo(500, 500); }

    THolder<UI::CScreenBase> screen;
    THolder<UI::CControlBase> control;
    CActionWorker worker;
    CCallee callee;
};

} // namespace

TEST_F(WaitClickTest, FinishesAtTheControlsNextClickOnly)
{
    // The queue is empty, so this one starts at once and subscribes to the click.
    THolder<CActionBase> wait = worker.QueueAction(CWaitClickAction::Create(control));
    worker.QueueAction(Execute(CallOf(&callee)));
    EXPECT_FALSE(control->GetClickEvent().IsEmpty()) << "subscribed in Start";

    Away();
    Click(); // a click outside the control
    worker.UpdateActions(0.02f);
    Over();
    // A press alone is not a click; the action has to wait for the release over the control.
    Frame({ UiTest::Press() }); // pressed, not yet released
    worker.UpdateActions(0.02f);
    EXPECT_FALSE(wait->IsFinished());

    // The click handler itself finishes the action, without an update of the worker.
    Frame({ UiTest::Release() });
    EXPECT_TRUE(wait->IsFinished());
    EXPECT_TRUE(control->GetClickEvent().IsEmpty()) << "the handler leaves the event at the click";
    worker.UpdateActions(0.02f); // ends the wait, starts the follow-up, which calls in its first update
    EXPECT_EQ(callee.calls, std::vector<std::string> { "call" });

    Click(); // later clicks reach nothing of the action
    worker.UpdateActions(0.02f);
    EXPECT_EQ(callee.calls.size(), 1u);
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST_F(WaitClickTest, LeavesTheClickEventWhenEndedOrReleasedBeforeAClick)
{
    // Ended by a cleared worker.
    THolder<CActionBase> wait = worker.AddAction(CWaitClickAction::Create(control));
    wait->Then(Execute(CallOf(&callee)));
    // Clearing ends the wait without finishing it: the handler leaves the event, but the action
    // does not count as done and its follow-up does not run.
    worker.ClearActions();
    EXPECT_TRUE(control->GetClickEvent().IsEmpty());
    EXPECT_FALSE(wait->IsFinished());

    // Started and then released without End: nothing may stay behind on the event.
    THolder<CActionBase> dropped = CWaitClickAction::Create(control);
    // Started by hand with no worker, so nobody will call End. Releasing the last holder has to
    // unsubscribe, or the event would keep a handler of a destroyed action.
    dropped->Start();
    EXPECT_FALSE(control->GetClickEvent().IsEmpty());
    dropped = THolder<CActionBase>();
    EXPECT_TRUE(control->GetClickEvent().IsEmpty());

    Over();
    Click();
    // The click came after both waits had left the event, so neither may finish late or set off
    // the follow-up.
    worker.UpdateActions(0.02f);
    EXPECT_FALSE(wait->IsFinished());
    EXPECT_TRUE(callee.calls.empty());
}

namespace {
// Takes the full argument list of a click event but merely counts, so a handler that was skipped
// or called twice shows in the number.
class CClickCounter {
public:
    using Handler
        = CMethodDelegate3<CClickCounter, void, THolder<UI::CControlBase>, const Vector2&, sf::Mouse::Button>;
    void OnClick(THolder<UI::CControlBase>, const Vector2&, sf::Mouse::Button) { ++clicks; }
    int clicks = 0;
};
} // namespace

TEST_F(WaitClickTest, OtherHandlersOfTheClickStay)
{
    CClickCounter before;
    CClickCounter after;
    // One handler is added before the action's and one after it, because the action removes its
    // own while the event is still going through its list.
    control->GetClickEvent().Add(CClickCounter::Handler::Create(&before, &CClickCounter::OnClick));
    THolder<CActionBase> wait = worker.AddAction(CWaitClickAction::Create(control));
    control->GetClickEvent().Add(CClickCounter::Handler::Create(&after, &CClickCounter::OnClick));
    Over();
    Click();
    EXPECT_TRUE(wait->IsFinished());
    // The second click finds the action's handler gone and must reach both counters again.
    Click();
    EXPECT_EQ(before.clicks, 2);
    EXPECT_EQ(after.clicks, 2)
        << "the handler after the action's is still called in the click that removes it";
    // A newly created handler with the same object and method matches the one stored. The counters
    // are locals and the control outlives this function, so they have to be taken off the event
    // here.
    control->GetClickEvent().Remove(CClickCounter::Handler::Create(&before, &CClickCounter::OnClick));
    control->GetClickEvent().Remove(CClickCounter::Handler::Create(&after, &CClickCounter::OnClick));
    EXPECT_TRUE(control->GetClickEvent().IsEmpty());
}

namespace {

// Labels laid out with a small font of digits, 'x' and '-', each glyph 8 x 10.
class SetNumberTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::BitmapFontRecord record;
        const std::wstring chars = L"0123456789x-";
        // The glyphs lie side by side on the sheet: '0' at x = 0, '1' at 8, and 'x', the eleventh,
        // at 80.
        for (size_t i = 0; i < chars.size(); ++i)
            record.glyphs.push_back(FontTest::Glyph(chars[i], int(i) * 8, 0, 8, 10));
        font = folder.Load("Fonts/Digits.bin", record);
        ASSERT_TRUE(font);
        label = CLabel::Create(font, L"", 0, sf::Color::White, 0, 0, 0.0f, false, false);
    }

    // Cuts the label's link with its laid-out text.
    void TearDown() override { label->Remove(false); }

    // The label's text after each pass of the worker, until the worker has ended the action.
    std::vector<std::wstring> Run(int from, int to, float duration, float dt, const std::wstring& format)
    {
        CActionWorker worker;
        worker.AddAction(CSetNumberAction::Create(label, from, to, duration, format));
        std::vector<std::wstring> shown;
        // The check comes before each pass, so the pass that ends the action is recorded as well,
        // which is why the final text appears at least twice in the expected lists. The limit of
        // 20 stops a count that does not end.
        for (int pass = 0; pass < 20 && !worker.GetActions().empty(); ++pass) {
            worker.UpdateActions(dt);
            shown.push_back(label->GetText());
        }
        return shown;
    }

    FontTest::FontFolder folder;
    THolder<CFontBase> font;
    THolder<CLabel> label;
};

// Counts what was really laid out, not the characters of the text: the text container holds one
// container per line, and each of those holds the glyphs. A label without a text container gives
// 0.
size_t GlyphCount(const THolder<CLabel>& label)
{
    size_t count = 0;
    if (label->GetTextContainer()) {
        for (const THolder<CComponent>& line : label->GetTextContainer()->GetChildren())
            count += line.Cast<CContainer>()->GetChildren().size();
    }
    return count;
}

} // namespace

TEST_F(SetNumberTest, ShowsTruncatedIntermediateValuesAndExactlyTheEnd)
{
    struct Case {
        const char* name;
        int from;
        int to;
        float duration;
        float dt;
        std::wstring format;
        // The text after each pass; the last pass is the one that ends the action.
        std::vector<std::wstring> shown;
    };
    // Values are cut, not rounded. From 10 to 0 after 0.63 s the value is 10 - 6.3 = 3.7, shown as
    // 3; the next pass is past the end and shows 0. From 0 to -10 after 0.37 s it is -3.7, shown
    // as -3, where rounding down would give -4. Time beyond the duration does not overshoot: 1.2 s
    // of 1 s still shows 100.
    const std::vector<Case> cases {
        { "0 to 100 over 1 s", 0, 100, 1.0f, 0.3f, L"{0}", { L"30", L"60", L"90", L"100", L"100" } },
        { "counting down truncates toward zero", 10, 0, 1.0f, 0.63f, L"{0}", { L"3", L"0", L"0" } },
        { "negative values truncate toward zero", 0, -10, 1.0f, 0.37f, L"{0}",
            { L"-3", L"-7", L"-10", L"-10" } },
        { "every placeholder is filled", 0, 8, 1.0f, 0.5f, L"{0}x{0}", { L"4x4", L"8x8", L"8x8" } },
        { "a duration of 0 shows the end at once", 5, 9, 0.0f, 0.1f, L"{0}", { L"9", L"9" } },
        // The single-precision value rounds up to 2^31 here; it may not wrap to a negative number.
        { "near the end of the int range", 2147483000, 2147483647, 1.0f, 0.9f, L"{0}",
            { L"2147483647", L"2147483647", L"2147483647" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the label, so its text is cleared lest a case pass on what the one
        // before left there.
        label->SetText(L"");
        EXPECT_EQ(Run(c.from, c.to, c.duration, c.dt, c.format), c.shown);
    }
}

TEST_F(SetNumberTest, EndWritesTheFinalValueAndTheLabelLaysItOut)
{
    CActionWorker worker;
    worker.AddAction(CSetNumberAction::Create(label, 100, 250, 2.0f, L"x{0}"));
    worker.UpdateActions(0.5f);
    EXPECT_EQ(label->GetText(), L"x137"); // 100 + 150 * 0.25 = 137.5
    // One glyph for each character of "x137", so the new text was laid out and not just stored.
    EXPECT_EQ(GlyphCount(label), 4u);
    worker.ClearActions(); // cut short: End still writes the final value
    EXPECT_EQ(label->GetText(), L"x250");
    EXPECT_EQ(GlyphCount(label), 4u);

    // Without a label the count runs its time and does nothing else.
    worker.AddAction(CSetNumberAction::Create(THolder<CLabel>(), 0, 5, 0.1f, L"{0}"));
    // The first update uses up the 0.1 s and the second ends the action. Both the update and End
    // have to cope with the empty label.
    worker.UpdateActions(0.1f);
    worker.UpdateActions(0.1f);
    EXPECT_TRUE(worker.GetActions().empty());
}
