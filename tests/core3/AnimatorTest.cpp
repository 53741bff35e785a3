/*
 * Checks how a CAnimator plays key frame animations on a container's children. Animations built in
 * code go through a memory stream into the shared animation store, an animator is created from it
 * by name, and attaching it to a container binds its tracks to children of the same names. Tests
 * then step the shared updater list by hand and read back the child's position and the finish
 * count. The store and the updater list are single instances used by all these tests, so each test
 * must leave them empty.
 */
#include "core3/Animator.h"

#include "core3/Container.h"
#include "core3/DataStream.h"
#include "core3/Delegate.h"
#include "core3/KeyFrameStore.h"
#include "core3/UpdaterList.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Core;

namespace {

// y is twice x, so a comparison of positions also catches swapped or missing axes.
CKeyFrameRecord Key(float time, float x)
{
    CKeyFrameRecord r;
    r.time = time;
    r.x = x;
    r.y = 2.0f * x;
    r.scaleX = r.scaleY = 1.0f;
    r.opacity = 1.0f;
    return r;
}

// Writes and reads back through memory because the store loads from a stream only here; an empty
// list is loaded after each test.
void LoadStore(const std::vector<CKeyFrameAnimation>& animations)
{
    THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
    SaveAnimFramesData(*out, animations, {}, {});
    CAnimFramesData::Instance().Load(CMemoryInputStream::Create(out->Bytes()));
}

// Counts finish calls and can run an extra action from inside the handler.
struct Listener {
    void Finished(THolder<CAnimator> animator)
    {
        ++count;
        // Kept as a raw pointer for comparison only, so the listener does not keep the animator
        // alive.
        last = animator.Get();
        if (then)
            then();
    }

    // The delegate points at this listener, which must therefore outlive any play it is registered
    // for.
    THolder<IDelegate1<void, THolder<CAnimator>>> Delegate()
    {
        return THolder<IDelegate1<void, THolder<CAnimator>>>(
            new CMethodDelegate1<Listener, void, THolder<CAnimator>>(this, &Listener::Finished));
    }

    int count = 0;
    CAnimator* last = nullptr;
    std::function<void()> then;
};

class AnimatorTest : public ::testing::Test {
protected:
    // The arm is attached before the animator is set, so that its track finds a child to bind to.
    void SetUp() override
    {
        CKeyFrameAnimation walk;
        walk.name = L"Walk";
        walk.tracks[L"arm"] = { { Key(0.0f, 0.0f), Key(0.5f, 50.0f), Key(1.0f, 100.0f) }, L"arm" };
        walk.tracks[L"leg"] = { { Key(0.0f, 5.0f), Key(1.0f, 5.0f) }, L"leg" }; // no such child
        CKeyFrameAnimation still;
        still.name = L"Still";
        LoadStore({ walk, still });

        root = CContainer::Create();
        arm = CContainer::Create();
        arm->SetName(L"arm");
        // A position that is on no key, so that a later (0, 0) can come only from the animator.
        arm->SetPosition(9.0f, 9.0f);
        root->AddChild(arm);
        animator = CAnimator::Create(L"Walk");
        root->SetAnimator(animator);
    }

    void TearDown() override
    {
        root->Remove(false); // cuts the container/animator and parent/child links
        // A test may end while its animator is still playing; left in the list, it would be
        // stepped by the next test.
        CUpdaterList::Instance().Clear();
        LoadStore({});
    }

    // Starts a one-shot clip over the whole animation: duration 4 s, range 0 to 4.
    void Start(int loops = 0)
    {
        // With the 1 s default step, each frame moves a quarter of the way: after one frame the
        // progress is 0.25 and x is 25.
        animator->SetDuration(4.0f);
        animator->SetStartTime(0.0f);
        animator->SetEndTime(4.0f);
        animator->SetLoopCount(loops);
        animator->OnFinished.Add(listener.Delegate());
        animator->Play();
    }

    // Steps everything registered in the shared list, not just this fixture's animator.
    static void Step(int frames, float dt = 1.0f)
    {
        for (int i = 0; i < frames; ++i)
            CUpdaterList::Instance().Update(dt);
    }

    THolder<CContainer> root;
    THolder<CContainer> arm;
    THolder<CAnimator> animator;
    Listener listener;
};

} // namespace

TEST_F(AnimatorTest, CreateFindsTheStoresAnimationByExactName)
{
    ASSERT_TRUE(animator.IsValid());
    EXPECT_EQ(animator->GetAnimation(), CAnimFramesData::Instance().FindAnimation(L"Walk"));
    EXPECT_EQ(animator->GetSpeed(), 1.0f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FALSE(CAnimator::Create(L"walk").IsValid());
    EXPECT_EQ(animator->GetTrackCount(), 1u); // "leg" names no child
    EXPECT_EQ(arm->GetPosition(), Vector2(0, 0)); // posed at the start when bound
}

TEST_F(AnimatorTest, PlaysOnceAndStopsAtTheEndOfTheRange)
{
    Start();
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 1u);
    Step(1);
    // Progress 0.25 lies halfway between the keys at 0 and 0.5, which gives x = 25 and y = 50.
    EXPECT_EQ(arm->GetPosition(), Vector2(25, 50));
    Step(2);
    EXPECT_EQ(arm->GetPosition(), Vector2(75, 150));
    EXPECT_EQ(listener.count, 0);
    Step(1);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.last, animator.Get());
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
    EXPECT_EQ(arm->GetPosition(), Vector2(100, 200)); // the keys at time 1.0
    EXPECT_EQ(animator->GetProgress(), 1.0f);
    Step(3);
    EXPECT_EQ(listener.count, 1);
}

TEST_F(AnimatorTest, LoopCountGivesThatManyFurtherPlays)
{
    Start(2);
    // Two loops mean three plays of 4 frames. Frames 4 and 8 wrap, and frame 12 finishes for good.
    Step(11);
    EXPECT_EQ(listener.count, 2);
    EXPECT_TRUE(animator->IsPlaying());
    Step(1);
    EXPECT_EQ(listener.count, 3);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, NegativeLoopCountRepeatsForEverAndRewindsOnEachWrap)
{
    Start(-1);
    Step(3);
    Step(1); // a wrap frame: the pose jumps to the start of the range
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(arm->GetPosition(), Vector2(0, 0));
    EXPECT_EQ(animator->GetTime(), 0.0f);
    Step(40);
    // 40 more frames are 10 more wraps, each reported once, on top of the first.
    EXPECT_EQ(listener.count, 11);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(animator->GetLoopCount(), -1);
}

TEST_F(AnimatorTest, ReversedPlayRunsFromTheEndBackToTheStart)
{
    animator->SetSpeed(2.0f);
    animator->SetReversed(true);
    // The direction is kept as the sign of the speed.
    EXPECT_EQ(animator->GetSpeed(), -2.0f);
    Start();
    EXPECT_EQ(animator->GetTime(), 4.0f);
    // Time runs 4, 2, 0 and then below the range. Forwards, reaching the end value already
    // finishes the play; backwards, it has to be passed, and the time is then held at 0.
    Step(1);
    EXPECT_EQ(arm->GetPosition(), Vector2(50, 100));
    Step(1);
    EXPECT_EQ(arm->GetPosition(), Vector2(0, 0));
    EXPECT_TRUE(animator->IsPlaying()); // time 0 is still inside the range
    Step(1);
    EXPECT_EQ(listener.count, 1);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->GetTime(), 0.0f);
    EXPECT_EQ(arm->GetPosition(), Vector2(0, 0));

    animator->SetReversed(false);
    EXPECT_EQ(animator->GetSpeed(), 2.0f);
}

TEST_F(AnimatorTest, PlayWhilePlayingOnlyRewinds)
{
    Start();
    Step(2);
    animator->Play();
    EXPECT_EQ(animator->GetTime(), 0.0f);
    // The second Play must not register the animator twice, or each frame would step it twice.
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 1u);
}

TEST_F(AnimatorTest, WithoutADurationItIsMarkedPlayingButNeverStepped)
{
    animator->SetEndTime(4.0f);
    animator->OnFinished.Add(listener.Delegate());
    animator->Play();
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
    Step(10);
    EXPECT_EQ(listener.count, 0);
    animator->SetProgress(0.25f); // posing still works
    EXPECT_EQ(arm->GetPosition(), Vector2(25, 50));
    EXPECT_EQ(animator->GetProgress(), 0.25f);
}

TEST_F(AnimatorTest, StoppingLeavesTheUpdaterListAlsoAfterTheDurationWasCleared)
{
    Start();
    // Play registers only with a duration, so Stop must not depend on the duration in the same
    // way: the animator would stay in the list.
    animator->SetDuration(0.0f);
    animator->Stop();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
    Step(10);
    EXPECT_EQ(listener.count, 0);
}

TEST_F(AnimatorTest, AutoRemoveOnTheFinalStopRemovesTheContainer)
{
    THolder<CContainer> stage = CContainer::Create();
    stage->AddChild(root);
    animator->SetAutoRemove(true);
    Start();
    Step(3);
    Step(1);
    EXPECT_EQ(listener.count, 1);
    EXPECT_TRUE(stage->GetChildren().empty());
    EXPECT_FALSE(animator->GetTarget().IsValid());
    EXPECT_EQ(animator->GetTrackCount(), 0u);
    // The last pose is that of second 3, not the (100, 200) of a normal finish.
    EXPECT_EQ(arm->GetPosition(), Vector2(75, 150)); // reset before the tracks would be posed

    // The handlers were dropped: a new play does not call the old listener.
    animator->SetAutoRemove(false);
    animator->Play();
    Step(4);
    EXPECT_EQ(listener.count, 1);
}

TEST_F(AnimatorTest, AnAnimationWithoutTracksStillRunsItsClock)
{
    THolder<CAnimator> still = CAnimator::Create(L"Still");
    ASSERT_TRUE(still.IsValid());
    THolder<CAnimator> bare(new CAnimator());
    Listener other;
    // One animator has an animation without tracks, the other no animation at all. Both report to
    // the same listener, hence the count of 2.
    for (const THolder<CAnimator>& a : { still, bare }) {
        a->SetDuration(1.0f);
        a->SetEndTime(1.0f);
        a->OnFinished.Add(other.Delegate());
        a->Play();
    }
    Step(2, 0.5f);
    EXPECT_EQ(other.count, 2);
    EXPECT_FALSE(still->IsPlaying());
    EXPECT_FALSE(bare->IsPlaying());
}

TEST_F(AnimatorTest, AHandlerMayReleaseEverythingThatHoldsTheAnimator)
{
    THolder<CContainer> stage = CContainer::Create();
    stage->AddChild(root);
    // After this runs, the handler's own by-value argument still holds the animator, and the step
    // that called it has to finish and take it off the list.
    listener.then = [&] {
        root->Remove(false);
        root = CContainer::Create(); // TearDown needs a root
        animator = THolder<CAnimator>();
        arm = THolder<CContainer>();
    };
    Start();
    Step(4);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
    EXPECT_TRUE(stage->GetChildren().empty());
}

TEST_F(AnimatorTest, ResetDropsTracksAndHandlersButKeepsTheTargetWithoutAutoRemove)
{
    Start();
    animator->Reset();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->GetTrackCount(), 0u);
    EXPECT_EQ(animator->GetTarget(), root);
    // Playing again still works, but no handler is left to count it. The target was kept, unlike
    // after an automatic removal.
    animator->Play();
    Step(4);
    EXPECT_EQ(listener.count, 0);
}
