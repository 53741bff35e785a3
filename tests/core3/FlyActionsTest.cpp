/*
 * Flies containers, sprites and labels with hand-picked time steps and compares the state they end
 * in with worked values. An action turns elapsed time into a progress from 0 to 1, eases it if
 * asked, and passes it to a strategy, which writes the channel's value. Tests either call Update
 * and End on the action themselves or hand it to a CActionWorker, which starts it, updates it, and
 * keeps a finished action in its list until the following update. Several checks read reference
 * counts, so the holders a test keeps are part of what it measures.
 */
#include "core3/FlyActions.h"

#include "core3/Container.h"
#include "core3/Label.h"
#include "core3/Sprite.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Core;

namespace {

// Records the progress values it is given and leaves the value alone.
template <class T> class CRecordingStrategy : public DoBaseStrategy<T> {
public:
    // The vector is borrowed, not owned, so it has to outlive the action that holds this strategy.
    explicit CRecordingStrategy(std::vector<float>* seen)
        : m_seen(seen)
    {
    }
    bool Calc(T&, const float& t) override
    {
        // The t that arrives here has already been clamped and eased by the action, so the
        // recording shows the progress curve itself.
        m_seen->push_back(t);
        return true;
    }

private:
    std::vector<float>* m_seen;
};

// Writes one fixed value.
class CConstantStrategy : public DoBaseStrategy<float> {
public:
    // The value does not depend on progress, which lets a test put one exact number, even one out
    // of range, into a channel.
    explicit CConstantStrategy(float value)
        : m_value(value)
    {
    }
    bool Calc(float& value, const float&) override
    {
        value = m_value;
        return true;
    }

private:
    float m_value;
};

THolder<DoBaseStrategy<float>> Recording(std::vector<float>* seen)
{
    return THolder<DoBaseStrategy<float>>(new CRecordingStrategy<float>(seen));
}

THolder<DoBaseStrategy<float>> FloatLine(float from, float to)
{
    return DoLineStrategy<float>::Create(from, to);
}

THolder<DoBaseStrategy<Vector2>> VectorLine(Vector2 from, Vector2 to)
{
    return DoLineStrategy<Vector2>::Create(from, to);
}

// A posed target: position (10, 20), scale (2, 3), rotation 0.5, opacity 0.8.
THolder<CContainer> PosedTarget()
{
    THolder<CContainer> c = CContainer::Create();
    // All six numbers differ, so a flight that writes the wrong channel or swaps x and y shows up
    // in a comparison.
    c->SetTransform(10.0f, 20.0f, 2.0f, 3.0f, 0.5f, 0.8f);
    return c;
}

// Snapshot of the four channels a flight can drive. It stays a plain aggregate so that the case
// tables can write expected poses as brace lists.
struct Pose {
    Vector2 position;
    Vector2 scale;
    float rotation;
    float opacity;
};

Pose PoseOf(const THolder<CContainer>& c)
{
    return { c->GetPosition(), c->GetScale(), c->GetRotation(), c->GetOpacity() };
}

} // namespace

// Plain progress is elapsed time over duration, capped at 1. Eased progress is (1 - cos(pi * p)) /
// 2: a quarter of the time gives (1 - 0.70711) / 2 = 0.14645 and three quarters give 0.85355. A
// zero duration must give 1 on the first update, even for a zero step, where the plain division
// would be 0 / 0 and yield a NaN.
TEST(FlyAction, ProgressWithAndWithoutEase)
{
    struct Case {
        const char* what;
        bool ease;
        float duration;
        float dt;
        // One expected value for each Update call; its length also decides how many updates are
        // made.
        std::vector<float> progress;
    };
    const std::vector<Case> cases = {
        { "eased 1 s flight at 0.25 s", true, 1.0f, 0.25f, { 0.14644662f, 0.5f, 0.85355338f, 1.0f } },
        { "plain 1 s flight at 0.4 s (1.2 clamped)", false, 1.0f, 0.4f, { 0.4f, 0.8f, 1.0f } },
        { "no duration: done at once", false, 0.0f, 0.1f, { 1.0f } },
        { "no duration, eased", true, 0.0f, 0.1f, { 1.0f } },
        { "no duration and no time (0 / 0)", false, 0.0f, 0.0f, { 1.0f } },
    };
    for (const Case& c : cases) {
        // Declared before the flight, so it is destroyed after it and the strategy's pointer stays
        // valid.
        std::vector<float> seen;
        THolder<CActionBase> fly
            = CFlyAction::CreateFade(PosedTarget(), c.duration, Recording(&seen), c.ease);
        for (std::size_t i = 0; i < c.progress.size(); ++i) {
            // Checked before each update, so the last listed update is the one that ends the
            // flight. Even a flight without duration needs one update to finish.
            EXPECT_FALSE(fly->IsFinished()) << c.what << ", update " << i;
            fly->Update(c.dt);
        }
        EXPECT_TRUE(fly->IsFinished()) << c.what;
        // A wrong count has to stop the test here, because the loop below indexes progress by the
        // size of seen.
        ASSERT_EQ(seen.size(), c.progress.size()) << c.what;
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.progress[i], 1e-6f) << c.what << ", update " << i;
    }
}

// Runs each builder over a whole flight and compares the full pose, so the channels a builder does
// not drive must still hold the values of PosedTarget.
TEST(FlyAction, EachBuilderDrivesOnlyItsChannel)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the loop passes
        // each one a fresh target.
        THolder<CActionBase> (*build)(THolder<CContainer>);
        Pose expected;
    };
    const std::vector<Case> cases = {
        { "move",
            [](THolder<CContainer> t) {
                return CFlyAction::CreateMove(t, 1.0f, VectorLine({ 0, 0 }, { 100, 50 }), false);
            },
            { { 100, 50 }, { 2, 3 }, 0.5f, 0.8f } },
        { "scale",
            [](THolder<CContainer> t) {
                // Easing bends only the way there: at progress 1 it gives (1 - cos(pi)) / 2 = 1,
                // so eased and plain flights share the same exact end.
                return CFlyAction::CreateScale(t, 1.0f, VectorLine({ 1, 1 }, { 4, 5 }), true);
            },
            { { 10, 20 }, { 4, 5 }, 0.5f, 0.8f } },
        { "rotate",
            [](THolder<CContainer> t) { return CFlyAction::CreateRotate(t, 1.0f, FloatLine(0, 3), false); },
            { { 10, 20 }, { 2, 3 }, 3.0f, 0.8f } },
        { "fade",
            [](THolder<CContainer> t) { return CFlyAction::CreateFade(t, 1.0f, FloatLine(1, 0), true); },
            { { 10, 20 }, { 2, 3 }, 0.5f, 0.0f } },
        { "all four",
            [](THolder<CContainer> t) {
                return CFlyAction::Create(t, 1.0f, VectorLine({ 0, 0 }, { 7, 8 }),
                    VectorLine({ 0, 0 }, { 9, 9 }), FloatLine(0, 1), FloatLine(0, 0.25f), false);
            },
            { { 7, 8 }, { 9, 9 }, 1.0f, 0.25f } },
    };
    for (const Case& c : cases) {
        THolder<CContainer> target = PosedTarget();
        CActionWorker worker;
        worker.AddAction(c.build(target));
        // Three steps of 0.4 s make 1.2 s for a 1 s flight, so the last step overshoots and must
        // be clamped instead of running past the end.
        for (int i = 0; i < 3; ++i)
            worker.UpdateActions(0.4f);
        // A line strategy ends exactly at its to value.
        const Pose pose = PoseOf(target);
        EXPECT_EQ(pose.position, c.expected.position) << c.what;
        EXPECT_EQ(pose.scale, c.expected.scale) << c.what;
        EXPECT_EQ(pose.rotation, c.expected.rotation) << c.what;
        EXPECT_EQ(pose.opacity, c.expected.opacity) << c.what;
        // The update that ended the flight left it in the list; it takes one more to remove it.
        worker.UpdateActions(0.4f);
        EXPECT_TRUE(worker.GetActions().empty()) << c.what;
    }
}

// A flight must not write the inherited opacity back as the child's own. The child's global
// opacity is 0.5 only because of its parent; if a move stored that number in the child, its own
// opacity would no longer be 1 at the end.
TEST(FlyAction, MovingAChildOfAHalfTransparentContainerKeepsItsOwnOpacity)
{
    THolder<CContainer> parent = CContainer::Create();
    parent->SetOpacity(0.5f);
    THolder<CContainer> child = CContainer::Create();
    parent->AddChild(child);
    EXPECT_FLOAT_EQ(child->GetGlobalOpacity(), 0.5f);

    THolder<CActionBase> move = CFlyAction::CreateMove(child, 1.0f, VectorLine({ 0, 0 }, { 30, 40 }), true);
    // 0.5 is exact in binary, so two steps add up to exactly 1 s and the end position can be
    // compared for equality.
    move->Update(0.5f);
    move->Update(0.5f);
    EXPECT_EQ(child->GetPosition(), Vector2(30, 40));
    EXPECT_EQ(child->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(child->GetGlobalOpacity(), 0.5f);
    parent->RemoveChild(child);
}

// Stops halfway, while both flights are still running: the move gives x = 50 and the fade 0.5.
// Neither may put back an old value of the other's channel in the same update, and scale, which
// neither drives, keeps its pose.
TEST(FlyAction, ParallelFlightsOnOneTargetKeepToTheirChannels)
{
    THolder<CContainer> target = PosedTarget();
    CActionWorker worker;
    worker.AddAction(CFlyAction::CreateMove(target, 1.0f, VectorLine({ 0, 0 }, { 100, 0 }), false));
    worker.AddAction(CFlyAction::CreateFade(target, 1.0f, FloatLine(1, 0), false));
    worker.UpdateActions(0.5f);
    EXPECT_EQ(target->GetPosition(), Vector2(50, 0));
    EXPECT_FLOAT_EQ(target->GetOpacity(), 0.5f);
    EXPECT_EQ(target->GetScale(), Vector2(2, 3));
}

TEST(FlyAction, WithoutTargetTheClockStillRuns)
{
    CActionWorker worker;
    worker.AddAction(
        CFlyAction::CreateMove(THolder<CComponent>(), 0.5f, VectorLine({ 0, 0 }, { 1, 1 }), false));
    worker.UpdateActions(0.2f);
    worker.UpdateActions(0.2f);
    EXPECT_FALSE(worker.GetActions().front()->IsFinished());
    worker.UpdateActions(0.2f);
    EXPECT_TRUE(worker.GetActions().front()->IsFinished());
    worker.UpdateActions(0.2f);
    EXPECT_TRUE(worker.GetActions().empty());
}

// Dropping a flight midway must neither jump to its end nor restore its start: after a quarter of
// the way from 0 to 100, x stays at 25.
TEST(FlyAction, EndAndClearingLeaveTheTargetWhereTheFlightLeftIt)
{
    THolder<CContainer> target = PosedTarget();
    CActionWorker worker;
    worker.AddAction(CFlyAction::CreateMove(target, 1.0f, VectorLine({ 0, 0 }, { 100, 0 }), false));
    worker.UpdateActions(0.25f);
    EXPECT_EQ(target->GetRefCount(), 2); // the flight holds it
    worker.ClearActions();
    EXPECT_EQ(target->GetPosition(), Vector2(25, 0));
    // Back to the local holder alone, which shows that clearing released the flight and its hold
    // on the target.
    EXPECT_EQ(target->GetRefCount(), 1);

    // End after a whole flight drops the target early, even while the action itself is still held.
    THolder<CActionBase> fly = CFlyAction::CreateFade(target, 0.5f, FloatLine(1, 0.2f), false);
    // One step of 1 s covers the whole 0.5 s, so the opacity is already at 0.2 when End is called.
    fly->Update(1.0f);
    fly->End();
    EXPECT_EQ(target->GetRefCount(), 1);
    // The static cast relies on CreateFade having built a CFlyAction; an empty holder tests as
    // false.
    EXPECT_FALSE(static_cast<CFlyAction*>(fly.Get())->GetTarget());
    EXPECT_FLOAT_EQ(target->GetOpacity(), 0.2f);
}

namespace {
// Answers whatever current holds at the moment of the call and counts the calls, so a test can
// tell when and how often a flight asked for its target.
struct TargetSource {
    THolder<CComponent> current;
    int calls = 0;
    THolder<CComponent> Get()
    {
        ++calls;
        return current;
    }
    // The delegate is built on a plain this pointer, so the source must still exist when the
    // action starts and calls it.
    THolder<IDelegate0<THolder<CComponent>>> Getter()
    {
        return CMethodDelegate0<TargetSource, THolder<CComponent>>::Create(this, &TargetSource::Get);
    }
};
} // namespace

// The getter is asked at the start, not at construction: calls is 0 after CreateMove and 1 after
// AddAction. Changing current between the two shows which answer counts: late flies to (5, 6)
// while early keeps its pose.
TEST(FlyActionGet, TakesTheTargetTheGetterNamesWhenItStarts)
{
    THolder<CContainer> early = PosedTarget();
    THolder<CContainer> late = PosedTarget();
    TargetSource source;
    source.current = early;

    THolder<CActionBase> fly
        = CFlyActionGet::CreateMove(source.Getter(), 1.0f, VectorLine({ 0, 0 }, { 5, 6 }), false);
    EXPECT_EQ(source.calls, 0);
    source.current = late;

    CActionWorker worker;
    worker.AddAction(fly);
    EXPECT_EQ(source.calls, 1);
    worker.UpdateActions(1.0f);
    EXPECT_EQ(late->GetPosition(), Vector2(5, 6));
    EXPECT_EQ(early->GetPosition(), Vector2(10, 20));
}

// Four flights share one target and each ends within a single 1 s update.
TEST(FlyActionGet, EveryBuilderFlies)
{
    THolder<CContainer> target = PosedTarget();
    TargetSource source;
    source.current = target;
    CActionWorker worker;
    worker.AddAction(
        CFlyActionGet::CreateScale(source.Getter(), 1.0f, VectorLine({ 0, 0 }, { 8, 8 }), false));
    worker.AddAction(CFlyActionGet::CreateRotate(source.Getter(), 1.0f, FloatLine(0, 2), false));
    worker.AddAction(CFlyActionGet::CreateFade(source.Getter(), 1.0f, FloatLine(1, 0.5f), true));
    // The do-nothing strategies must leave scale, rotation and opacity to the other three flights,
    // in whatever order the worker runs them.
    worker.AddAction(CFlyActionGet::Create(source.Getter(), 1.0f, VectorLine({ 0, 0 }, { 1, 2 }),
        DoNothingStrategy<Vector2>::Create(), DoNothingStrategy<float>::Create(),
        DoNothingStrategy<float>::Create(), false));
    worker.UpdateActions(1.0f);
    const Pose pose = PoseOf(target);
    EXPECT_EQ(pose.position, Vector2(1, 2));
    EXPECT_EQ(pose.scale, Vector2(8, 8));
    EXPECT_EQ(pose.rotation, 2.0f);
    EXPECT_EQ(pose.opacity, 0.5f);
    // One call for each action; updating does not ask the getter again.
    EXPECT_EQ(source.calls, 4);
}

// There are two ways to end up without a target: no getter at all, and a getter that answers an
// empty holder. Both flights must still start and run out: the first 0.2 s step passes their 0.1 s
// duration, the second removes them.
TEST(FlyActionGet, AnEmptyGetterGivesAFlightWithoutTarget)
{
    CActionWorker worker;
    worker.AddAction(
        CFlyActionGet::CreateFade(THolder<CFlyActionGet::Getter>(), 0.1f, FloatLine(1, 0), false));
    TargetSource nobody; // answers an empty holder
    worker.AddAction(CFlyActionGet::CreateFade(nobody.Getter(), 0.1f, FloatLine(1, 0), false));
    worker.UpdateActions(0.2f);
    worker.UpdateActions(0.2f);
    EXPECT_TRUE(worker.GetActions().empty());
}

// Drives red, green and blue but not alpha, so the sprite's own 200 has to survive each update.
TEST(ChangeColorAction, WhiteToBlackKeepsADoNothingAlpha)
{
    THolder<CSprite> sprite = CSprite::CreateEmpty();
    sprite->SetColor(sf::Color(255, 255, 255, 200));
    CActionWorker worker;
    // The first strategy is the one for alpha and the last one is for blue.
    worker.AddAction(CChangeColorAction<THolder<CSprite>>::Create(sprite, 0.5f,
        DoNothingStrategy<float>::Create(), FloatLine(255, 0), FloatLine(255, 0), FloatLine(255, 0), true));
    // Half the time is also half the eased progress, so each driven channel stands at 255 - 127.5
    // = 127.5.
    worker.UpdateActions(0.25f);
    EXPECT_EQ(sprite->GetColor(), sf::Color(127, 127, 127, 200)); // 127.5 truncated
    worker.UpdateActions(0.25f);
    EXPECT_EQ(sprite->GetColor(), sf::Color(0, 0, 0, 200));
    worker.UpdateActions(0.25f);
    EXPECT_TRUE(worker.GetActions().empty());
    // With the action removed, the local holder is the only one left.
    EXPECT_EQ(sprite->GetRefCount(), 1);
}

// The fraction is cut off toward zero first, then the low eight bits are kept. So -0.9 becomes 0,
// 256 wraps to 0, 300 = 256 + 44 becomes 44, and -1, with all its bits set, becomes 255.
TEST(ChangeColorAction, ChannelValuesAreTruncatedToTheirLowEightBits)
{
    struct Case {
        float value;
        sf::Uint8 byte;
    };
    const std::vector<Case> cases = {
        { 3.7f, 3 },
        { -0.9f, 0 },
        { 255.9f, 255 },
        { 256.0f, 0 },
        { 300.0f, 44 },
        { -1.0f, 255 },
        { 1e20f, 0x80 },
    };
    for (const Case& c : cases) {
        THolder<CSprite> sprite = CSprite::CreateEmpty();
        // One strategy object serves both alpha and blue; it keeps nothing between calls, so both
        // channels receive the same number.
        THolder<DoBaseStrategy<float>> constant(new CConstantStrategy(c.value));
        THolder<CActionBase> action = CChangeColorAction<THolder<CSprite>>::Create(sprite, 1.0f, constant,
            DoNothingStrategy<float>::Create(), DoNothingStrategy<float>::Create(), constant, false);
        action->Update(0.5f);
        EXPECT_EQ(sprite->GetColor().a, c.byte) << c.value;
        EXPECT_EQ(sprite->GetColor().b, c.byte) << c.value;
        // Red has a do-nothing strategy and keeps the 255 of a fresh sprite, so only the driven
        // channels were written.
        EXPECT_EQ(sprite->GetColor().r, 255) << c.value;
    }
}

// Doubling a float is exact, so 0.1f + 0.1f equals 0.2f and the second step is enough to finish.
TEST(ChangeColorAction, WithoutTargetOnlyTheClockRuns)
{
    THolder<CActionBase> action = CChangeColorAction<THolder<CSprite>>::Create(
        THolder<CSprite>(), 0.2f, FloatLine(0, 1), FloatLine(0, 1), FloatLine(0, 1), FloatLine(0, 1), false);
    action->Update(0.1f);
    EXPECT_FALSE(action->IsFinished());
    action->Update(0.1f);
    EXPECT_TRUE(action->IsFinished());
}

// The lines run from 0 to 100, so progress reads directly as a channel value: 0.05 s of 0.1 s
// gives 50, and the eased 0.146 gives 14.6, cut to 14.
TEST(ChangeColorAction, ALabelsColourMovesByTheClockSmoothedOrNot)
{
    struct Case {
        bool smooth;
        float firstStep; // seconds, then the rest of the 0.1 s in one step
        sf::Uint8 afterFirst;
    };
    // Smooth: at a quarter of the time (1 - cos(pi / 4)) / 2 = 0.146 of the way; at half, exactly half.
    const std::vector<Case> cases = { { false, 0.05f, 50 }, { true, 0.025f, 14 }, { true, 0.05f, 50 } };
    for (const Case& c : cases) {
        THolder<CLabel> label = CLabel::CreateDefault();
        label->SetColor(sf::Color(0, 0, 0, 0));
        THolder<CActionBase> action = CChangeColorAction<THolder<CLabel>>::Create(label, 0.1f,
            DoNothingStrategy<float>::Create(), FloatLine(0, 100), FloatLine(0, 100), FloatLine(0, 100), c.smooth);
        action->Update(c.firstStep);
        EXPECT_EQ(label->GetColor(), sf::Color(c.afterFirst, c.afterFirst, c.afterFirst, 0)) << c.smooth;
        EXPECT_FALSE(action->IsFinished());
        action->Update(1.0f); // more than the time left: the end values, and done
        EXPECT_EQ(label->GetColor(), sf::Color(100, 100, 100, 0));
        EXPECT_TRUE(action->IsFinished());
        // The action's holder lives until the end of the loop body, so only End can have released
        // the label before the count is read.
        action->End();
        EXPECT_EQ(label->GetRefCount(), 1) << "a finished action lets the label go";
    }
}
