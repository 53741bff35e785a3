/*
 * Checks how a CContainer tree passes state down to its children and who keeps whom alive. Adding
 * a child hands it the parent link, the scene and a depth shifted by the parent's, and removing it
 * takes these back. Parent and child hold references to each other, so a tree is freed only after
 * its links are cut; the fixture does this for the roots it handed out, and a log counts destroyed
 * test objects. The animator tests also use the key-frame store, a process-wide singleton that is
 * filled before each of them and emptied after it.
 */
#include "core3/Container.h"

#include "core3/Animator.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Scene.h"
#include "core3/UpdaterList.h"
#include "tests/core3/TreeTestHelpers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Core;
using TreeTest::CTestContainer;
using TreeTest::CTestDrawable;
using TreeTest::Log;
using TreeTest::MakeContainer;

namespace {
// Raw pointers let a test compare identity and order in one step. They hold no reference, so the
// result is good only while something else keeps the children alive.
std::vector<CComponent*> Children(const THolder<CContainer>& c)
{
    std::vector<CComponent*> out;
    for (const THolder<CComponent>& child : c->GetChildren())
        out.push_back(child.Get());
    return out;
}
} // namespace

// Members are destroyed in reverse order, so the holders in roots go before the log that test
// objects were given a pointer to. Keep log declared first.
class ContainerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Cut every link the tests left so that ASan sees no leak.
        for (THolder<CContainer>& root : roots)
            root->Remove(false);
    }

    // The fixture keeps a second holder on each root, so the tree is still reachable in TearDown,
    // after the test's locals are gone. A container made with CContainer::Create directly gets no
    // such help: it must hang below a root or be removed by the test itself.
    THolder<CContainer> Root(const std::wstring& name = L"")
    {
        THolder<CContainer> c = CContainer::Create();
        c->SetName(name);
        roots.push_back(c);
        return c;
    }

    Log log;
    std::vector<THolder<CContainer>> roots;
};

TEST_F(ContainerTest, AddChildAdoptsTheChild)
{
    THolder<CContainer> root = Root();
    THolder<CScene> scene = CScene::Create();
    root->SetScene(scene);
    root->SetDepth(10);
    root->SetPosition(100.0f, 0.0f);
    THolder<CTestDrawable> d = CTestDrawable::Create(&log);
    d->SetDepth(3);
    root->AddChild(d);

    EXPECT_EQ(d->GetParent().Get(), root.Get());
    EXPECT_EQ(d->GetTransformParent().Get(), root.Get());
    EXPECT_EQ(d->GetScene(), scene);
    // The child's own 3 counts from its parent's 10. The same 3 shows again below as 20 + 3 = 23,
    // and alone once the child is removed.
    EXPECT_EQ(d->GetDepth(), 13);
    // Element 6 is the x translation. The child's position was never set, so the 100 comes from
    // the root.
    EXPECT_NEAR(d->GetGlobalTransform()[6], 100.0f, 1e-5f);
    EXPECT_EQ(scene->GetDrawables().size(), 1u);

    root->SetDepth(20);
    EXPECT_EQ(d->GetDepth(), 23);

    root->RemoveChild(d);
    EXPECT_EQ(d->GetDepth(), 3);
    EXPECT_FALSE(d->GetParent().IsValid());
    EXPECT_FALSE(d->GetTransformParent().IsValid());
    EXPECT_FALSE(d->GetScene().IsValid());
    EXPECT_TRUE(d->IsVisible()); // leaves the draw list but keeps its flag
    EXPECT_TRUE(scene->GetDrawables().empty());
    EXPECT_TRUE(root->GetChildren().empty());
    // Only the local holder is left, which shows that container and scene both let go of the
    // child.
    EXPECT_EQ(d->GetRefCount(), 1);

    root->RemoveChild(d); // not a child any more: nothing
    root->AddChild(THolder<CComponent>()); // empty: ignored
    EXPECT_TRUE(root->GetChildren().empty());
}

TEST_F(ContainerTest, AddChildMovesAChildBetweenAndWithinContainers)
{
    THolder<CContainer> a = Root();
    THolder<CContainer> b = Root();
    a->SetDepth(10);
    b->SetDepth(100);
    THolder<CTestDrawable> first = CTestDrawable::Create(&log);
    THolder<CTestDrawable> moved = CTestDrawable::Create(&log);
    THolder<CTestDrawable> other = CTestDrawable::Create(&log);
    // The offset 2 must survive each move: 10 + 2 = 12 in a, then 100 + 2 = 102 in b. If a's depth
    // were not taken off first, the last value would be 112.
    moved->SetDepth(2);
    a->AddChild(moved);
    a->AddChild(first);
    b->AddChild(other);

    // Within the same container: to the end of the list, depth unchanged.
    a->AddChild(moved);
    EXPECT_EQ(Children(a), (std::vector<CComponent*> { first.Get(), moved.Get() }));
    EXPECT_EQ(moved->GetDepth(), 12);

    // To another container: last there, its own offset plus the new depth.
    b->AddChild(moved);
    EXPECT_EQ(Children(a), (std::vector<CComponent*> { first.Get() }));
    EXPECT_EQ(Children(b), (std::vector<CComponent*> { other.Get(), moved.Get() }));
    EXPECT_EQ(moved->GetDepth(), 102);
    EXPECT_EQ(moved->GetParent().Get(), b.Get());
}

// Depths from a damaged scene file may lie at the ends of int: moved with their parent they stop there.
TEST_F(ContainerTest, DepthsAtTheEndsOfIntStopThereWhenMoved)
{
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    THolder<CContainer> root = Root();
    THolder<CTestDrawable> child = CTestDrawable::Create(&log);
    root->SetDepth(kMax);
    child->SetDepth(kMax);
    // Both depths are at the maximum, so their sum does not fit an int and stops at kMax.
    root->AddChild(child);
    EXPECT_EQ(child->GetDepth(), kMax);
    // The child moves by the change in the parent's depth: kMax + (kMin - kMax) = kMin. Adding a
    // remembered offset of kMax to kMin would give -1 instead.
    root->SetDepth(kMin);
    EXPECT_EQ(child->GetDepth(), kMin);
    root->RemoveChild(child);
    // Taking off the root's kMin gives kMin - kMin = 0, not the kMax the child began with. A depth
    // that was cut at an end of int cannot be recovered by removal.
    EXPECT_EQ(child->GetDepth(), 0);
    child->SetDepth(kMin);
    root->AddChild(child);
    EXPECT_EQ(child->GetDepth(), kMin);
}

TEST_F(ContainerTest, SetVisibleReachesEveryChild)
{
    THolder<CContainer> root = Root();
    THolder<CContainer> inner = CContainer::Create();
    THolder<CTestDrawable> d = CTestDrawable::Create(&log);
    root->AddChild(inner);
    inner->AddChild(d);
    // Hidden on its own first, so that the root's SetVisible(true) has something to overwrite. The
    // call sets the flag of each descendant, two levels down here, and does not preserve a child's
    // earlier choice.
    d->SetVisible(false);
    root->SetVisible(true);
    EXPECT_TRUE(d->IsVisible());
    root->SetVisible(false);
    EXPECT_FALSE(inner->IsVisible());
    EXPECT_FALSE(d->IsVisible());
}

TEST_F(ContainerTest, GetBoundsOfEmptyAndFilledContainers)
{
    THolder<CContainer> root = Root();
    THolder<CContainer> c = CContainer::Create();
    // With no children the bounds shrink to a point at the container's position. The arguments run
    // min x, max x, min y, max y, hence 5, 5, 7, 7.
    root->AddChild(c);
    root->SetPosition(1000.0f, 1000.0f);
    c->SetPosition(5.0f, 7.0f);
    // The local position, not the world one.
    EXPECT_EQ(c->GetBounds(), Bounds(5.0f, 5.0f, 7.0f, 7.0f));

    THolder<CTestDrawable> sprite = CTestDrawable::Create(&log);
    sprite->SetScale(10.0f, 10.0f);
    c->AddChild(sprite);
    EXPECT_EQ(c->GetBounds(), sprite->GetBounds());
    // The filled container answers in world coordinates. The sprite's centre is at 1000 + 5 and
    // 1000 + 7, and its size of 10 reaches 5 to each side: 1000 to 1010 and 1002 to 1012.
    EXPECT_EQ(c->GetBounds(), Bounds(1000.0f, 1010.0f, 1002.0f, 1012.0f));
}

TEST_F(ContainerTest, HitTestAsksTheChildren)
{
    THolder<CContainer> root = Root();
    // A container has no area of its own, so without children no point hits it.
    EXPECT_FALSE(root->HitTest(Vector2(0.0f, 0.0f)));
    THolder<CTestDrawable> d = CTestDrawable::Create(&log);
    // Centre 50 and size 10 cover 45 to 55 on both axes: (52, 48) lies inside, (60, 60) outside.
    d->SetTransform(50.0f, 50.0f, 10.0f, 10.0f, 0.0f, 1.0f);
    d->SetVisible(false); // visibility plays no part
    root->AddChild(d);
    EXPECT_TRUE(root->HitTest(Vector2(52.0f, 48.0f)));
    EXPECT_FALSE(root->HitTest(Vector2(60.0f, 60.0f)));
}

TEST_F(ContainerTest, FindChildMatchesWholeNamesExactly)
{
    THolder<CContainer> root = Root();
    THolder<CTestDrawable> upper = CTestDrawable::Create(&log, L"Btn");
    THolder<CTestDrawable> longer = CTestDrawable::Create(&log, L"btn2");
    THolder<CTestDrawable> first = CTestDrawable::Create(&log, L"btn");
    THolder<CTestDrawable> second = CTestDrawable::Create(&log, L"btn");
    THolder<CContainer> inner = CContainer::Create();
    inner->AddChild(CTestDrawable::Create(&log, L"deep"));
    // Order matters here. The near misses "Btn" and "btn2" come before the real match, so a
    // comparison that ignored case or accepted a prefix would return the wrong child. Of the two
    // named "btn" the one added first wins, and "deep" stays unfound because the search does not
    // enter inner.
    for (THolder<CComponent> c : { THolder<CComponent>(upper), THolder<CComponent>(longer),
             THolder<CComponent>(first), THolder<CComponent>(second), THolder<CComponent>(inner) })
        root->AddChild(c);

    EXPECT_EQ(root->FindChild(L"btn").Get(), first.Get());
    EXPECT_EQ(root->FindChild(L"Btn").Get(), upper.Get());
    EXPECT_FALSE(root->FindChild(L"bt").IsValid());
    EXPECT_FALSE(root->FindChild(L"deep").IsValid());
}

TEST_F(ContainerTest, CloneMakesAPlainContainerWithClonedChildren)
{
    // The source is a subclass so that the result's type can be told apart: a holder of
    // CTestContainer comes out empty when it is given the plain CContainer that Clone makes.
    THolder<CTestContainer> source = MakeContainer(&log, L"panel");
    source->GetAnimationName() = L"PanelAnim";
    source->SetTransform(30.0f, 40.0f, 2.0f, 3.0f, 0.5f, 0.25f);
    source->SetDepth(7);
    source->SetVisible(false);
    source->SetForceRemove(true);
    THolder<CTestDrawable> a = CTestDrawable::Create(&log, L"a");
    THolder<CTestDrawable> b = CTestDrawable::Create(&log, L"b");
    a->SetTransform(1.0f, 2.0f, 10.0f, 10.0f, 0.0f, 1.0f);
    source->AddChild(a);
    source->AddChild(b);
    THolder<CContainer> parent = Root();
    parent->SetScene(CScene::Create());
    // The source needs a parent and a scene of its own, or the checks for their absence in the
    // copy would prove nothing. Depth, visibility and the force-remove flag are likewise set to
    // unusual values above, since the copy must start with them reset, while names and transform
    // carry over.
    parent->AddChild(source);

    THolder<CComponent> cloned = source->Clone();
    THolder<CContainer> copy = cloned;
    ASSERT_TRUE(copy.IsValid());
    EXPECT_FALSE(THolder<CTestContainer>(cloned).IsValid());
    EXPECT_EQ(copy->GetName(), L"panel");
    EXPECT_EQ(copy->GetAnimationName(), L"PanelAnim");
    EXPECT_EQ(copy->GetPosition(), Vector2(30.0f, 40.0f));
    EXPECT_EQ(copy->GetRotation(), 0.5f);
    EXPECT_EQ(copy->GetScale(), Vector2(2.0f, 3.0f));
    EXPECT_EQ(copy->GetOpacity(), 0.25f);
    EXPECT_FALSE(copy->GetParent().IsValid());
    EXPECT_FALSE(copy->GetScene().IsValid());
    EXPECT_EQ(copy->GetDepth(), 0);
    EXPECT_TRUE(copy->IsVisible());
    EXPECT_FALSE(copy->GetForceRemove());

    ASSERT_EQ(copy->GetChildren().size(), 2u);
    THolder<CComponent> ca = copy->GetChildren().front();
    EXPECT_NE(ca.Get(), a.Get());
    EXPECT_EQ(ca->GetName(), L"a");
    EXPECT_EQ(ca->GetPosition(), Vector2(1.0f, 2.0f));
    EXPECT_EQ(ca->GetParent().Get(), copy.Get());
    EXPECT_EQ(copy->GetChildren().back()->GetName(), L"b");
    // The copy is not among the fixture's roots, so its links to the cloned children have to be
    // cut here.
    copy->Remove(false);
}

TEST_F(ContainerTest, ForceRemovePassesUnloadToTheSubtree)
{
    THolder<CContainer> root = Root();
    THolder<CContainer> c = CContainer::Create();
    THolder<CContainer> inner = CContainer::Create();
    THolder<CTestDrawable> direct = CTestDrawable::Create(&log);
    THolder<CTestDrawable> nested = CTestDrawable::Create(&log);
    root->AddChild(c);
    c->AddChild(direct);
    c->AddChild(inner);
    inner->AddChild(nested);
    // The flag is set on c alone. Remove is then called with false, yet both drawables must see
    // true, the nested one through inner, which does not carry the flag itself.
    c->SetForceRemove(true);
    c->Remove(false);
    EXPECT_EQ(direct->removeCount, 1);
    EXPECT_TRUE(direct->lastUnload);
    EXPECT_TRUE(nested->lastUnload);
    EXPECT_TRUE(root->GetChildren().empty());
}

TEST_F(ContainerTest, RemoveFreesTheWholeSubtree)
{
    THolder<CScene> scene = CScene::Create();
    THolder<CContainer> root = Root();
    root->SetScene(scene);
    {
        // Five logged objects are made in this block: two containers and three drawables. The
        // block ends their local holders, so afterwards the links between parents and children
        // alone decide their lifetime.
        THolder<CTestContainer> c = MakeContainer(&log);
        THolder<CTestContainer> inner = MakeContainer(&log);
        root->AddChild(c);
        c->AddChild(inner);
        c->AddChild(CTestDrawable::Create(&log));
        inner->AddChild(CTestDrawable::Create(&log));
        inner->AddChild(CTestDrawable::Create(&log));
        // Only the drawables enter the scene's draw list; the two containers do not count.
        EXPECT_EQ(scene->GetDrawables().size(), 3u);
    }
    // Only the tree's own links hold the subtree now.
    EXPECT_EQ(log.destroyed, 0);
    // This holder keeps the container alive through its own removal, which splits the count below
    // into four and then one.
    THolder<CComponent> c = root->GetChildren().front();
    c->Remove(false);
    EXPECT_EQ(log.destroyed, 4); // everything but the container, which this test still holds
    c = THolder<CComponent>();
    EXPECT_EQ(log.destroyed, 5);
    EXPECT_TRUE(scene->GetDrawables().empty());
    EXPECT_TRUE(root->GetChildren().empty());
    // A higher count would mean that some removed object still held the scene.
    EXPECT_EQ(scene->GetRefCount(), 2); // this test and the root
}

TEST_F(ContainerTest, ChildAndContainerKeepEachOtherAliveUntilDetached)
{
    THolder<CTestDrawable> child = CTestDrawable::Create(&log);
    {
        THolder<CTestContainer> c = MakeContainer(&log);
        // Child and container now refer to each other, so the container outlives its last outside
        // holder when the block ends.
        c->AddChild(child);
    }
    EXPECT_EQ(log.destroyed, 0);
    THolder<CContainer> parent = child->GetParent();
    ASSERT_TRUE(parent.IsValid());
    // Must be dropped before Remove: with this holder alive the container would survive and the
    // destroyed count would stay 0.
    parent = THolder<CContainer>();

    // The child's own removal drops the last references on its container while the container is
    // still at work on it.
    child->Remove(false);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_FALSE(child->GetParent().IsValid());
    EXPECT_EQ(child->GetRefCount(), 1);
}

TEST_F(ContainerTest, RemoveAllChildrenDetachesAndReleasesThem)
{
    THolder<CScene> scene = CScene::Create();
    THolder<CContainer> root = Root();
    root->SetScene(scene);
    THolder<CTestDrawable> kept = CTestDrawable::Create(&log);
    root->AddChild(kept);
    root->AddChild(CTestDrawable::Create(&log));
    root->RemoveAllChildren();
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_FALSE(kept->GetParent().IsValid());
    // Unlike RemoveChild, which leaves the flag alone, RemoveAllChildren also hides the children.
    EXPECT_FALSE(kept->IsVisible());
    EXPECT_TRUE(scene->GetDrawables().empty());
}

TEST_F(ContainerTest, SetSceneAndSetDepthReachTheWholeSubtree)
{
    THolder<CScene> scene = CScene::Create();
    THolder<CContainer> root = Root();
    THolder<CContainer> inner = CContainer::Create();
    THolder<CTestDrawable> d = CTestDrawable::Create(&log);
    inner->SetDepth(5);
    d->SetDepth(1);
    // The subtree is built from the bottom up, before it has a scene or its final depth. The
    // depths add up along the path: 5 + 1 = 6 at first, then 100 + 5 + 1 = 106 once the root
    // moves.
    inner->AddChild(d);
    root->AddChild(inner);
    EXPECT_EQ(d->GetDepth(), 6);
    root->SetScene(scene);
    EXPECT_EQ(d->GetScene(), scene);
    EXPECT_EQ(scene->GetDrawables().size(), 1u);
    root->SetDepth(100);
    EXPECT_EQ(inner->GetDepth(), 105);
    EXPECT_EQ(d->GetDepth(), 106);
    // An empty holder takes the whole subtree out of its scene again.
    root->SetScene(THolder<CScene>());
    EXPECT_TRUE(scene->GetDrawables().empty());
}

namespace {
CKeyFrameRecord Key(float time, float x, float y, float sx, float sy, float rotation, float opacity)
{
    CKeyFrameRecord r;
    r.opacity = opacity;
    r.time = time;
    // The value 99 appears in no expected pose, so a loader that mixed up the fields would show in
    // the results.
    r.reserved[0] = r.reserved[1] = r.reserved[2] = r.reserved[3] = 99.0f; // never read
    r.rotation = rotation;
    r.x = x;
    r.scaleX = sx;
    r.y = y;
    r.scaleY = sy;
    return r;
}

// Fills the key-frame store the way start-up does: from the bytes of a store file.
void LoadStore(const std::vector<CKeyFrameAnimation>& animations)
{
    // Saving and loading go through the real store format, so the animator tests also depend on
    // writer and reader agreeing on it.
    THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
    SaveAnimFramesData(*out, animations, {}, {});
    CAnimFramesData::Instance().Load(CMemoryInputStream::Create(out->Bytes()));
}

// Track "a" has keys at 0 and 1, so that poses between them can be checked. Track "b" matches no
// child in these tests and must stay unbound.
CKeyFrameAnimation PanelAnimation()
{
    CKeyFrameAnimation animation;
    animation.name = L"Panel";
    animation.tracks[L"a"] = { { Key(0.0f, 10.0f, 20.0f, 2.0f, 3.0f, 0.5f, 0.25f),
                                   Key(1.0f, 30.0f, 40.0f, 4.0f, 5.0f, 1.5f, 0.75f) },
        L"a" };
    animation.tracks[L"b"] = { { Key(0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f) }, L"b" };
    return animation;
}
} // namespace

class ContainerAnimatorTest : public ContainerTest {
protected:
    void SetUp() override { LoadStore({ PanelAnimation() }); }

    // Trees are taken down while the animation data is still loaded. The empty store loaded
    // afterwards keeps "Panel" from reaching later tests, which share the singleton.
    void TearDown() override
    {
        ContainerTest::TearDown();
        LoadStore({});
    }
};

TEST_F(ContainerAnimatorTest, SetAnimatorBindsTracksToNamedChildrenAndPosesThem)
{
    THolder<CContainer> root = Root();
    THolder<CTestDrawable> a = CTestDrawable::Create(&log, L"a");
    THolder<CTestDrawable> c = CTestDrawable::Create(&log, L"c");
    c->SetTransform(7.0f, 8.0f, 9.0f, 9.0f, 0.0f, 1.0f);
    root->AddChild(a);
    root->AddChild(c);

    THolder<CAnimator> animator = CAnimator::Create(L"Panel");
    ASSERT_TRUE(animator.IsValid());
    EXPECT_EQ(animator->GetRefCount(), 1);
    root->SetAnimator(animator);
    EXPECT_EQ(animator->GetTarget().Get(), root.Get());
    EXPECT_EQ(root->GetAnimator(), animator);
    // One of the two tracks is bound: "a" finds its child and "b" finds none. The child "c" has no
    // track, so its transform must stay as it was set above.
    EXPECT_EQ(animator->GetTrackCount(), 1u);

    // SetAnimator applies the first key at once, before any playing or progress change.
    EXPECT_EQ(a->GetPosition(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(a->GetScale(), Vector2(2.0f, 3.0f));
    EXPECT_EQ(a->GetRotation(), 0.5f);
    EXPECT_EQ(a->GetOpacity(), 0.25f);
    EXPECT_EQ(c->GetPosition(), Vector2(7.0f, 8.0f));
    EXPECT_EQ(c->GetScale(), Vector2(9.0f, 9.0f));

    // Halfway between the keys each value is the mean of the two, for example x = (10 + 30) / 2 =
    // 20 and opacity = (0.25 + 0.75) / 2 = 0.5.
    animator->SetProgress(0.5f);
    EXPECT_EQ(animator->GetProgress(), 0.5f);
    EXPECT_EQ(a->GetPosition(), Vector2(20.0f, 30.0f));
    EXPECT_EQ(a->GetScale(), Vector2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(a->GetRotation(), 1.0f);
    EXPECT_FLOAT_EQ(a->GetOpacity(), 0.5f);
}

TEST_F(ContainerAnimatorTest, ReplacingAnAnimatorReleasesTheOldTarget)
{
    THolder<CContainer> root = Root();
    THolder<CAnimator> first = CAnimator::Create(L"Panel");
    THolder<CAnimator> second = CAnimator::Create(L"Panel");
    root->SetAnimator(first);
    // An empty holder does not detach the current animator; replacing it does, and also clears the
    // old one's target.
    root->SetAnimator(THolder<CAnimator>()); // ignored
    EXPECT_EQ(root->GetAnimator(), first);
    root->SetAnimator(second);
    EXPECT_FALSE(first->GetTarget().IsValid());
    EXPECT_EQ(second->GetTarget().Get(), root.Get());
    EXPECT_EQ(root->GetAnimator(), second);
}

TEST_F(ContainerAnimatorTest, GetAnimatorWithoutAnEmptyNamedAnimationStaysEmpty)
{
    THolder<CContainer> root = Root();
    EXPECT_FALSE(CAnimator::Create(L"panel").IsValid()); // names are case-sensitive
    EXPECT_FALSE(root->GetAnimator().IsValid());
    // Asked twice on purpose: a failed lookup must not be remembered, since the next call after
    // the store is reloaded has to make the animator.
    EXPECT_FALSE(root->GetAnimator().IsValid());

    LoadStore({ PanelAnimation(), CKeyFrameAnimation() });
    THolder<CAnimator> made = root->GetAnimator();
    ASSERT_TRUE(made.IsValid());
    EXPECT_EQ(root->GetAnimator(), made); // stored, not made again
}

TEST_F(ContainerAnimatorTest, RemoveStopsTheAnimatorAndFreesTheContainer)
{
    // Held outside the block so that it outlives the container and can be examined afterwards.
    THolder<CAnimator> animator = CAnimator::Create(L"Panel");
    {
        THolder<CTestContainer> c = MakeContainer(&log);
        c->AddChild(CTestDrawable::Create(&log, L"a"));
        c->SetAnimator(animator);
        animator->SetDuration(1.0f); // only an animator with a duration enters the updater list
        animator->SetPlaying(true);
        // The updater list is shared by the whole process, so the exact count relies on earlier
        // tests having left it empty.
        EXPECT_EQ(CUpdaterList::Instance().GetCount(), 1u);
        // With auto-remove on, a stop clears the tracks, as the next test shows. Remove must
        // therefore switch it off before it stops the animator, which the track count of 1
        // confirms.
        animator->SetAutoRemove(true);
        c->Remove(false);
        EXPECT_EQ(log.destroyed, 0); // the key animator still holds the child
    }
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
    EXPECT_FALSE(animator->GetTarget().IsValid());
    EXPECT_EQ(animator->GetTrackCount(), 1u); // auto-remove was switched off first
    EXPECT_EQ(log.destroyed, 1); // the container went with its last holder and released the animator
    EXPECT_EQ(animator->GetRefCount(), 1);
    // The animator's track held the last reference to the child, so the child goes with it.
    animator = THolder<CAnimator>();
    EXPECT_EQ(log.destroyed, 2);
}

TEST_F(ContainerAnimatorTest, AutoRemovingStopRemovesTheTarget)
{
    THolder<CContainer> root = Root();
    THolder<CAnimator> animator = CAnimator::Create(L"Panel");
    {
        THolder<CTestContainer> c = MakeContainer(&log);
        root->AddChild(c);
        c->AddChild(CTestDrawable::Create(&log, L"a"));
        c->SetAnimator(animator);
    }
    animator->SetDuration(1.0f);
    animator->SetPlaying(true);
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 1u);
    // Stopping with auto-remove on detaches the target from its parent and clears the tracks. With
    // both links gone the container and its child die inside this call, whereas in the test above
    // the remaining track kept the child alive. The local holder keeps the animator itself alive
    // meanwhile.
    animator->SetAutoRemove(true)->Stop();
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_EQ(animator->GetTrackCount(), 0u);
    EXPECT_FALSE(animator->GetTarget().IsValid());
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
    EXPECT_EQ(log.destroyed, 2); // the container and its child; the container released the animator
    EXPECT_EQ(animator->GetRefCount(), 1);
}
