/*
 * Checks that a node's global matrix and global opacity are built from its own values and those of
 * its ancestors. Tests set local position, rotation, scale and opacity, link nodes with
 * SetTransformParent, then read the result back through the global getters or point conversions.
 * Several tests read a value, change an ancestor and read again, because an earlier result must
 * not survive the change. Others take a matrix apart, copy a transform or move a node between
 * parents, and compare whole matrices within a tolerance.
 */
#include "core3/TransformParent.h"

#include "core3/Container.h"
#include "tests/core3/TreeTestHelpers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Core;
using TreeTest::CTestDrawable;
using TreeTest::Log;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

THolder<CTransformParent> Node() { return THolder<CTransformParent>(new CTransformParent()); }

// Cells 6 and 7 of the matrix hold the translation, which is where the node's own origin lands in
// global space.
Vector2 GlobalPosition(CTransformParent& n)
{
    const Matrix3& m = n.GetGlobalTransform();
    return Vector2(m[6], m[7]);
}

void ExpectNear(Vector2 actual, Vector2 expected, float eps = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

void ExpectSameMatrix(const Matrix3& a, const Matrix3& b, float eps = 1e-4f)
{
    // The streamed index names the cell that differs, since one call can report up to nine
    // failures.
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(a[i], b[i], eps) << "cell " << i;
}
} // namespace

TEST(TransformParent, NewNodeIsIdentityWithFullOpacity)
{
    THolder<CTransformParent> n = Node();
    // A tolerance of zero asks for exact identity cells, with no rounding allowed.
    ExpectSameMatrix(n->GetGlobalTransform(), IdentityMatrix3, 0.0f);
    EXPECT_EQ(n->GetGlobalOpacity(), 1.0f);
}

TEST(TransformParent, ChildIsPlacedThroughItsRotatedScaledParent)
{
    THolder<CTransformParent> parent = Node();
    THolder<CTransformParent> child = Node();
    parent->SetPosition(100.0f, 50.0f);
    parent->SetRotation(kPi / 2);
    parent->SetScale(2.0f, 2.0f);
    child->SetTransformParent(parent);
    child->SetPosition(10.0f, 0.0f);
    // The parent's scale acts first, then its rotation, then its position: (10, 0) becomes (20,
    // 0), a quarter turn makes it (0, 20), and adding (100, 50) gives (100, 70).
    ExpectNear(GlobalPosition(*child), Vector2(100.0f, 70.0f));
    ExpectNear(child->LocalToGlobal(Vector2(0.0f, 0.0f)), Vector2(100.0f, 70.0f));
}

TEST(TransformParent, FirstReadAfterAnAncestorChangeSeesIt)
{
    THolder<CTransformParent> root = Node();
    THolder<CTransformParent> parent = Node();
    THolder<CTransformParent> child = Node();
    parent->SetTransformParent(root);
    child->SetTransformParent(parent);
    child->SetPosition(10.0f, 0.0f);
    // This read brings the child up to date before anything changes. Without it the later reads
    // would be first reads and could not reveal a stale result.
    ExpectNear(GlobalPosition(*child), Vector2(10.0f, 0.0f));

    // A root's rotation and scale only mark it dirty; the child's next read must still see them.
    root->SetRotation(kPi / 2);
    ExpectNear(GlobalPosition(*child), Vector2(0.0f, 10.0f));
    root->SetScale(3.0f, 3.0f);
    ExpectNear(GlobalPosition(*child), Vector2(0.0f, 30.0f));

    // The grandparent moves; neither the parent nor the child is touched.
    root->SetPosition(5.0f, 5.0f);
    ExpectNear(GlobalPosition(*child), Vector2(5.0f, 35.0f));

    // The parent is read first and brought up to date; the child must still notice.
    parent->SetX(1.0f);
    parent->GetGlobalTransform();
    // The parent's x of 1 puts the child at (11, 0) in root space. Scale 3 makes that (33, 0), the
    // quarter turn (0, 33), and the root's position (5, 38).
    ExpectNear(GlobalPosition(*child), Vector2(5.0f, 38.0f));
}

TEST(TransformParent, GlobalOpacityMultipliesDownTheChain)
{
    THolder<CTransformParent> root = Node();
    THolder<CTransformParent> parent = Node();
    THolder<CTransformParent> child = Node();
    parent->SetTransformParent(root);
    child->SetTransformParent(parent);
    root->SetOpacity(0.5f);
    parent->SetOpacity(0.5f);
    child->SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(child->GetGlobalOpacity(), 0.125f);
    EXPECT_FLOAT_EQ(root->GetGlobalOpacity(), 0.5f);
    // The child's opacity was already read as 0.125, so this change has to reach it through the
    // parent: 1 x 0.5 x 0.5 = 0.25.
    root->SetOpacity(1.0f);
    EXPECT_FLOAT_EQ(child->GetGlobalOpacity(), 0.25f);
}

TEST(TransformParent, SetTransformIsReadableAtOnce)
{
    THolder<CTransformParent> n = Node();
    // The arguments are x, y, scale x, scale y, rotation and opacity. The two scales differ so
    // that swapped axes would show up.
    n->SetTransform(3.0f, 4.0f, 2.0f, 5.0f, 0.25f, 0.75f);
    EXPECT_EQ(n->GetPosition(), Vector2(3.0f, 4.0f));
    EXPECT_EQ(n->GetScale(), Vector2(2.0f, 5.0f));
    EXPECT_EQ(n->GetRotation(), 0.25f);
    EXPECT_EQ(n->GetGlobalOpacity(), 0.75f);
    const Matrix3& m = n->GetGlobalTransform();
    // Cell 0 is scale x times the cosine and cell 3 is minus scale y times the sine, so each axis
    // must use its own scale.
    EXPECT_NEAR(m[0], 2.0f * std::cos(0.25f), 1e-6f);
    EXPECT_NEAR(m[3], -5.0f * std::sin(0.25f), 1e-6f);
}

TEST(TransformParent, SetTransformUnderAParentIsSeenByTheChild)
{
    THolder<CTransformParent> parent = Node();
    THolder<CTransformParent> child = Node();
    child->SetTransformParent(parent);
    child->SetPosition(1.0f, 0.0f);
    ExpectNear(GlobalPosition(*child), Vector2(1.0f, 0.0f));
    // This overload takes position and scale as vectors. The child's (1, 0) is doubled to (2, 0)
    // and then moved by (10, 20) to (12, 20).
    parent->SetTransform(Vector2(10.0f, 20.0f), Vector2(2.0f, 2.0f), 0.0f, 0.5f);
    ExpectNear(GlobalPosition(*child), Vector2(12.0f, 20.0f));
    EXPECT_FLOAT_EQ(child->GetGlobalOpacity(), 0.5f);
}

TEST(TransformParent, SetFromMatrixSplitsPositionRotationAndScale)
{
    struct Case {
        float rotation;
        float expectedRotation;
        Vector2 expectedScale;
    };
    // A half turn negates both axes, just as negating both scales does, so a matrix alone cannot
    // tell the two apart. For rotation 2 the result is 2 - pi, about -1.14, with scales -2 and -3.
    const Case cases[] = {
        { 0.5f, 0.5f, Vector2(2.0f, 3.0f) },
        { 2.0f, 2.0f - kPi, Vector2(-2.0f, -3.0f) }, // beyond a quarter turn: opposite angle, negative scales
    };
    for (const Case& c : cases) {
        THolder<CTransformParent> source = Node();
        source->SetTransform(3.0f, 4.0f, 2.0f, 3.0f, c.rotation, 1.0f);
        const Matrix3 m = source->GetGlobalTransform();

        THolder<CTransformParent> n = Node();
        n->SetFromMatrix(m);
        EXPECT_EQ(n->GetPosition(), Vector2(3.0f, 4.0f));
        EXPECT_NEAR(n->GetRotation(), c.expectedRotation, 1e-5f);
        ExpectNear(n->GetScale(), c.expectedScale);
        // Whichever angle and scales were chosen, putting them together again must give the matrix
        // that went in.
        ExpectSameMatrix(n->GetGlobalTransform(), m);
    }
}

TEST(TransformParent, LocalToGlobalAndBackReturnsThePoint)
{
    THolder<CTransformParent> parent = Node();
    THolder<CTransformParent> child = Node();
    // Unequal parent scales over a rotated child produce a skewed global matrix. The way back
    // therefore needs a true inverse and not just a negated angle and reciprocal scales.
    parent->SetTransform(40.0f, -20.0f, 2.0f, 0.5f, 0.7f, 1.0f);
    child->SetTransformParent(parent);
    child->SetTransform(5.0f, 6.0f, 3.0f, 1.5f, -1.1f, 1.0f);
    const Vector2 p(7.0f, -3.0f);
    ExpectNear(child->GlobalToLocal(child->LocalToGlobal(p)), p);
}

TEST(TransformParent, GlobalToLocalOfADegenerateNodeReturnsThePointUnchanged)
{
    THolder<CTransformParent> n = Node();
    n->SetPosition(10.0f, 10.0f);
    // A zero x scale flattens the node onto a line, so its matrix has no inverse. GlobalToLocal
    // then hands back its input instead of dividing by zero.
    n->SetScale(0.0f, 1.0f);
    EXPECT_EQ(n->GlobalToLocal(Vector2(3.0f, 4.0f)), Vector2(3.0f, 4.0f));
}

TEST(TransformParent, CopyTransformCarriesAnUnreadRotation)
{
    THolder<CTransformParent> source = Node();
    source->SetPosition(8.0f, 9.0f);
    source->SetRotation(kPi / 2);
    source->SetScale(2.0f, 4.0f);
    source->SetOpacity(0.5f);

    THolder<CTransformParent> copy = Node();
    // Nothing has read the source since its setters ran, so the copy must not depend on the
    // source's matrix having been brought up to date first.
    copy->CopyTransform(source);
    EXPECT_EQ(copy->GetRotation(), kPi / 2);
    EXPECT_EQ(copy->GetGlobalOpacity(), 0.5f);
    ExpectSameMatrix(copy->GetGlobalTransform(), source->GetGlobalTransform(), 1e-6f);
}

TEST(TransformParent, RemoveAndApplyGlobalTransformOfKeepTheWorldPlacement)
{
    THolder<CTransformParent> other = Node();
    // Both nodes use uniform scales, which keeps the relative transform free of skew, so it can be
    // stored as position, rotation and scale.
    other->SetTransform(100.0f, 50.0f, 2.0f, 2.0f, 0.3f, 1.0f);

    THolder<CTransformParent> n = Node();
    n->SetTransform(150.0f, 80.0f, 4.0f, 4.0f, 0.5f, 1.0f);
    // Held as a copy, so that the changes to n below cannot alter the value they are compared
    // with.
    const Matrix3 world = n->GetGlobalTransform();

    // Re-expressed relative to other, then placed under it: the same world placement.
    n->RemoveGlobalTransformOf(other);
    n->SetTransformParent(other);
    ExpectSameMatrix(n->GetGlobalTransform(), world, 1e-3f);
    // The rotation is now relative to other: 0.5 - 0.3 = 0.2.
    EXPECT_NEAR(n->GetRotation(), 0.2f, 1e-5f);

    // And back: expressed in other's parent space (the world) and taken out from under it.
    n->ApplyGlobalTransformOf(other);
    // An empty holder detaches the node. Between the two calls n has other's transform both in its
    // own values and through its parent, so the matrix is only compared after the detach.
    n->SetTransformParent(THolder<CTransformParent>());
    ExpectSameMatrix(n->GetGlobalTransform(), world, 1e-3f);
}

TEST(TransformParent, GetLocalBoundsIgnoresRotationPositionAndAncestors)
{
    // Declared before the drawable that receives its address, so it is destroyed after it.
    Log log;
    THolder<CContainer> parent = CContainer::Create();
    parent->SetTransform(300.0f, 200.0f, 3.0f, 3.0f, 0.4f, 1.0f);
    THolder<CTestDrawable> d = CTestDrawable::Create(&log);
    parent->AddChild(d);
    d->SetTransform(10.0f, 20.0f, 40.0f, 20.0f, 1.0f, 1.0f);
    const Matrix3 before = d->GetGlobalTransform();

    // Only the drawable's own scale of 40 x 20 counts, giving half extents of 20 and 10 around
    // zero. The parent's factor of 3 and both rotations are left out.
    EXPECT_EQ(d->GetLocalBounds(), Bounds(-20.0f, 20.0f, -10.0f, 10.0f));
    // The bounds query must leave no trace: rotation, position, parent and global matrix are all
    // compared with their state before it.
    EXPECT_EQ(d->GetRotation(), 1.0f);
    EXPECT_EQ(d->GetPosition(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(d->GetTransformParent().Get(), parent.Get());
    ExpectSameMatrix(d->GetGlobalTransform(), before, 1e-4f);
    parent->Remove(false);
}

TEST(TransformParent, RemoveWithoutParentDoesNothing)
{
    Log log;
    THolder<CTestDrawable> d = CTestDrawable::Create(&log);
    d->SetPosition(1.0f, 2.0f);
    // The qualified name runs CComponent's own version, whatever a derived class overrides.
    d->CComponent::Remove(false);
    EXPECT_FALSE(d->GetParent().IsValid());
    EXPECT_EQ(d->GetPosition(), Vector2(1.0f, 2.0f));
    // The holder d must still be the only owner, so the call may neither drop a reference nor
    // leave an extra one.
    EXPECT_EQ(d->GetRefCount(), 1);
}
