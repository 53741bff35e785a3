/*
 * Runs animators that join a strategy to a node and checks which property each one writes. Update
 * passes a time to the strategy, whose result goes into the node's position, scale, rotation or
 * opacity; a strategy that produces nothing leaves the property as it was. The rectangle animator
 * is the exception, since it changes nothing even when its strategy does produce a value. The last
 * test drives two such animators through a CAnimator instead of calling Update on them.
 */
#include "core3/PropertyAnimators.h"

#include "core3/Animator.h"
#include "core3/Container.h"

#include <gtest/gtest.h>

using namespace Core;

namespace {
// Counts its calls and produces a fixed rectangle.
class CRectProbe : public DoBaseStrategy<Bounds> {
public:
    bool Calc(Bounds& value, const float& t) override
    {
        // Saved before the overwrite, because value arrives holding what the animator read from
        // the node.
        seen = value;
        ++calls;
        value = Bounds(1, 2, 3, 4);
        return true;
    }
    // Starts unequal to Bounds(), so a Calc that never ran cannot pass for one that was handed
    // zeros.
    Bounds seen { -1, -1, -1, -1 };
    int calls = 0;
};
} // namespace

TEST(PropertyAnimatorsTest, PositionAndScaleFollowTheirStrategies)
{
    THolder<CContainer> node = CContainer::Create();
    THolder<CPosAnimator> pos
        = CPosAnimator::Create(DoLineStrategy<Vector2>::Create(Vector2(0, 0), Vector2(100, 50)), node);
    pos->Update(0.5f);
    EXPECT_EQ(node->GetPosition(), Vector2(50, 25));
    pos->Update(1.0f);
    EXPECT_EQ(node->GetPosition(), Vector2(100, 50));

    // Halfway, each axis moves on its own: 1 + 0.5 * 2 = 2 and 1 + 0.5 * 4 = 3.
    CScaleAnimator::Create(DoLineStrategy<Vector2>::Create(Vector2(1, 1), Vector2(3, 5)), node)->Update(0.5f);
    EXPECT_EQ(node->GetScale(), Vector2(2, 3));
    CRotationAnimator::Create(DoLineStrategy<float>::Create(0.0f, 2.0f), node)->Update(0.25f);
    EXPECT_EQ(node->GetRotation(), 0.5f);
}

TEST(PropertyAnimatorsTest, DoNothingLeavesThePropertyUntouched)
{
    THolder<CContainer> parent = CContainer::Create();
    THolder<CContainer> child = CContainer::Create();
    parent->AddChild(child);
    parent->SetOpacity(0.5f);
    child->SetOpacity(0.8f);
    CAlphaAnimator::Create(DoNothingStrategy<float>::Create(), child)->Update(0.5f);
    EXPECT_FLOAT_EQ(child->GetOpacity(), 0.8f); // the world opacity 0.4 was not written back
    CPosAnimator::Create(DoNothingStrategy<Vector2>::Create(), child)->Update(0.5f);
    EXPECT_EQ(child->GetPosition(), Vector2(0, 0));

    // A producing strategy writes the node's own opacity.
    CAlphaAnimator::Create(DoLineStrategy<float>::Create(0.0f, 1.0f), child)->Update(0.25f);
    EXPECT_FLOAT_EQ(child->GetOpacity(), 0.25f);
    parent->RemoveAllChildren();
}

TEST(PropertyAnimatorsTest, RectangleAnimatorReadsZerosAndChangesNothing)
{
    THolder<CContainer> node = CContainer::Create();
    node->SetTransform(1, 2, 3, 4, 0.5f, 0.75f);
    // The raw pointer stays usable for the checks below because strategy holds the probe until the
    // test ends.
    CRectProbe* probe = new CRectProbe();
    THolder<DoBaseStrategy<Bounds>> strategy(probe);
    CRectAnimator::Create(strategy, node)->Update(0.5f);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->seen, Bounds());
    EXPECT_EQ(node->GetPosition(), Vector2(1, 2));
    EXPECT_EQ(node->GetScale(), Vector2(3, 4));
}

TEST(PropertyAnimatorsTest, TheyServeAsAnAnimatorsTracks)
{
    THolder<CContainer> node = CContainer::Create();
    THolder<CAnimator> animator(new CAnimator());
    animator->AddTrack(
        CPosAnimator::Create(DoLineStrategy<Vector2>::Create(Vector2(0, 0), Vector2(10, 10)), node));
    animator->AddTrack(CRotationAnimator::Create(DoLineStrategy<float>::Create(1.0f, 3.0f), node));
    // One progress value reaches both tracks: the position becomes 0.5 * 10 = 5 and the rotation 1
    // + 0.5 * 2 = 2.
    animator->SetProgress(0.5f);
    EXPECT_EQ(node->GetPosition(), Vector2(5, 5));
    EXPECT_EQ(node->GetRotation(), 2.0f);
}
