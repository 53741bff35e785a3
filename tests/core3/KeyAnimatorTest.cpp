#include "core3/KeyAnimator.h"

#include "core3/Container.h"
#include "core3/TransformKey.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Core;

namespace {
using FloatKeys = CAnimKeyStrategy<float, Loki::Int2Type<0>, DoBaseStrategy<float>>;

FloatKeys Keys(std::vector<std::pair<float, float>> keys)
{
    FloatKeys s;
    s.SetKeys(keys);
    return s;
}

// The value at p starting from `start`; NaN when Calc reports nothing.
float At(FloatKeys& s, float p, float start = -100.0f)
{
    float v = start;
    return s.Calc(v, p) ? v : std::nanf("");
}
} // namespace

TEST(TransformKeyTest, ArithmeticCarriesTheLeftOperandsRectangle)
{
    const CTransformKey plain(Vector2(1, 2), Vector2(3, 4), 0.5f, 1.0f);
    const CTransformKey boxed(Vector2(1, 2), Vector2(3, 4), 0.5f, 1.0f, Bounds(1, 2, 3, 4));

    const CTransformKey twice = boxed * 2.0f;
    EXPECT_EQ(twice.position, Vector2(2, 4));
    EXPECT_EQ(twice.scale, Vector2(6, 8));
    EXPECT_EQ(twice.rotation, 1.0f);
    EXPECT_EQ(twice.opacity, 2.0f);
    EXPECT_EQ(twice.rect, Bounds(2, 4, 6, 8));
    EXPECT_TRUE(twice.hasRect);

    const CTransformKey sum = plain + boxed;
    EXPECT_FALSE(sum.hasRect);
    EXPECT_EQ(sum.rect, Bounds()); // the right operand's rectangle is not added
    EXPECT_EQ(sum.position, Vector2(2, 4));
    EXPECT_EQ((boxed + boxed).rect, Bounds(2, 4, 6, 8));
}

TEST(TransformKeyTest, ComparisonLooksAtTheRectangleOnlyWhenTheLeftKeyHasOne)
{
    const CTransformKey a(Vector2(1, 2), Vector2(3, 4), 0.5f, 1.0f);
    const CTransformKey boxed(Vector2(1, 2), Vector2(3, 4), 0.5f, 1.0f, Bounds(1, 2, 3, 4));
    EXPECT_TRUE(a == a);
    EXPECT_FALSE(a != boxed);
    EXPECT_TRUE(boxed != a);
    CTransformKey b = a;
    b.rotation = 0.5000001f;
    EXPECT_TRUE(a != b); // exact
    b = a;
    b.scale.y = 4.5f;
    EXPECT_TRUE(a != b);
    EXPECT_EQ(CTransformKey().scale, Vector2(0, 0)); // a new key is all zeros
}

TEST(KeyStrategyTest, InterpolatesBetweenTheKeysAroundTheProgress)
{
    FloatKeys s = Keys({ { 0.0f, 0.0f }, { 0.5f, 10.0f }, { 1.0f, 30.0f } });
    EXPECT_EQ(At(s, 0.0f), 0.0f);
    EXPECT_EQ(At(s, 0.25f), 5.0f);
    EXPECT_EQ(At(s, 0.5f), 10.0f); // exactly an inner key
    EXPECT_EQ(At(s, 0.75f), 20.0f);
    // Backwards and forwards again.
    EXPECT_FLOAT_EQ(At(s, 0.6f), 14.0f);
    EXPECT_FLOAT_EQ(At(s, 0.1f), 2.0f);
    EXPECT_FLOAT_EQ(At(s, 0.9f), 26.0f);
}

TEST(KeyStrategyTest, FinalKeyIsWrittenOnlyWhenTheValueDiffers)
{
    FloatKeys s = Keys({ { 0.0f, 0.0f }, { 1.0f, 30.0f } });
    float v = 3.0f;
    EXPECT_TRUE(s.Calc(v, 1.0f));
    EXPECT_EQ(v, 30.0f);
    EXPECT_FALSE(s.Calc(v, 1.0f)); // already in the final pose
    EXPECT_EQ(v, 30.0f);
    // After the final key the search starts from the first again.
    EXPECT_EQ(At(s, 0.5f), 15.0f);
    // Beyond 1 the final key holds (no extrapolation).
    EXPECT_EQ(At(s, 1.5f), 30.0f);
}

TEST(KeyStrategyTest, NoKeysGiveNothing)
{
    FloatKeys s = Keys({});
    float v = 4.0f;
    EXPECT_FALSE(s.Calc(v, 0.5f));
    EXPECT_EQ(v, 4.0f);
}

// Keys that do not ascend to 1.0 stay inside the array and give finite values.
TEST(KeyStrategyTest, InvalidKeysStayInsideTheArray)
{
    FloatKeys single = Keys({ { 0.0f, 7.0f } });
    EXPECT_EQ(At(single, 0.0f), 7.0f);
    EXPECT_EQ(At(single, 0.5f), 7.0f);

    FloatKeys shortTrack = Keys({ { 0.0f, 0.0f }, { 0.5f, 10.0f } });
    EXPECT_EQ(At(shortTrack, 0.25f), 5.0f);
    EXPECT_EQ(At(shortTrack, 0.75f), 10.0f); // the last key is final
    EXPECT_EQ(At(shortTrack, 1.0f), 10.0f);

    FloatKeys sameTime = Keys({ { 0.5f, 1.0f }, { 0.5f, 2.0f }, { 1.0f, 3.0f } });
    EXPECT_EQ(At(sameTime, 0.2f), 1.0f);
    EXPECT_EQ(At(sameTime, 0.5f), 2.0f);

    FloatKeys unordered = Keys({ { 0.7f, 1.0f }, { 0.2f, 2.0f }, { 0.9f, 3.0f }, { 1.0f, 4.0f } });
    for (float p : { 0.0f, 0.5f, 0.95f, 1.0f, 0.1f, -1.0f }) {
        float v = 0.0f;
        unordered.Calc(v, p);
        EXPECT_TRUE(std::isfinite(v)) << p;
    }
}

TEST(KeyAnimatorTest, PosesItsTargetAndLeavesItWithoutKeys)
{
    THolder<CContainer> child = CContainer::Create();
    const CKeyAnimator::KeyList keys = {
        { 0.0f, CTransformKey(Vector2(0, 0), Vector2(1, 1), 0.0f, 0.0f) },
        { 1.0f, CTransformKey(Vector2(100, 50), Vector2(3, 5), 2.0f, 1.0f) },
    };
    THolder<CKeyAnimator> track = CKeyAnimator::Create(child, keys);
    track->Update(0.5f);
    EXPECT_EQ(child->GetPosition(), Vector2(50, 25));
    EXPECT_EQ(child->GetScale(), Vector2(2, 3));
    EXPECT_EQ(child->GetRotation(), 1.0f);
    EXPECT_EQ(child->GetOpacity(), 0.5f);

    THolder<CContainer> still = CContainer::Create();
    still->SetTransform(1, 2, 3, 4, 5, 0.25f);
    CKeyAnimator::Create(still, {})->Update(0.5f);
    EXPECT_EQ(still->GetPosition(), Vector2(1, 2));
    EXPECT_EQ(still->GetOpacity(), 0.25f);
}

TEST(KeyAnimatorTest, ComparesTheFinalKeyWithTheOpacitySeenOnScreen)
{
    THolder<CContainer> parent = CContainer::Create();
    THolder<CContainer> child = CContainer::Create();
    parent->AddChild(child);
    parent->SetOpacity(0.5f);
    child->SetTransform(10, 20, 1, 1, 0, 0.4f); // seen at 0.2

    // The final key equals what is seen: nothing is written, the own opacity stays.
    const CTransformKey seen(Vector2(10, 20), Vector2(1, 1), 0.0f, 0.2f);
    THolder<CKeyAnimator> same = CKeyAnimator::Create(child, { { 0.0f, seen }, { 1.0f, seen } });
    same->Update(1.0f);
    EXPECT_FLOAT_EQ(child->GetOpacity(), 0.4f);

    // A final key of opacity 0.4 differs from the 0.2 seen, so it is written at every evaluation.
    const CTransformKey own(Vector2(10, 20), Vector2(1, 1), 0.0f, 0.4f);
    THolder<CKeyAnimator> full = CKeyAnimator::Create(child, { { 0.0f, own }, { 1.0f, own } });
    child->SetOpacity(0.9f);
    full->Update(1.0f);
    EXPECT_FLOAT_EQ(child->GetOpacity(), 0.4f);
    child->SetOpacity(0.9f);
    full->Update(1.0f);
    EXPECT_FLOAT_EQ(child->GetOpacity(), 0.4f);
    parent->RemoveAllChildren();
}
