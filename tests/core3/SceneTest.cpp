/*
 * Checks which drawables a CScene lists and in what order, along with hit tests and bounds. The
 * list tests change depth, visibility or scene and then call Drawn(), which draws the scene once
 * and returns the names the drawables wrote into the shared log. A listed drawable and its scene
 * hold references to each other, so the fixture remembers the drawables and takes them out in
 * TearDown; a test that makes its own listed drawables has to add them to that vector or remove
 * them itself.
 */
#include "core3/Scene.h"

#include "core3/Container.h"
#include "tests/core3/TreeTestHelpers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Core;
using TreeTest::CTestDrawable;
using TreeTest::Log;
using TreeTest::NoTarget;

class SceneTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Drawables and the scene hold each other while listed.
        for (THolder<CTestDrawable>& d : drawables)
            d->Remove(false);
    }

    // A new drawable is visible, so it is hidden first: it then gets its depth and scene without
    // being listed, and enters only at the last SetVisible, at its final depth. With visible false
    // it belongs to the scene but is not drawn.
    THolder<CTestDrawable> Drawable(const std::wstring& name, int depth, bool visible = false)
    {
        THolder<CTestDrawable> d = CTestDrawable::Create(&log, name);
        d->SetVisible(false);
        d->SetDepth(depth);
        d->SetScene(scene);
        d->SetVisible(visible);
        drawables.push_back(d);
        return d;
    }

    std::vector<std::wstring> Drawn()
    {
        // Without this the names of earlier passes would still be in the result.
        log.draws.clear();
        scene->Draw(NoTarget());
        return log.draws;
    }

    using Names = std::vector<std::wstring>;

    // Declared first and so destroyed last: the drawables are given its address.
    Log log;
    THolder<CScene> scene = CScene::Create();
    std::vector<THolder<CTestDrawable>> drawables;
};

TEST_F(SceneTest, DrawsInAscendingDepthLaterInsertionsLast)
{
    THolder<CTestDrawable> first5 = Drawable(L"first5", 5);
    THolder<CTestDrawable> one = Drawable(L"one", 1);
    THolder<CTestDrawable> second5 = Drawable(L"second5", 5);
    EXPECT_TRUE(Drawn().empty());
    first5->SetVisible(true);
    one->SetVisible(true);
    second5->SetVisible(true);
    EXPECT_EQ(Drawn(), (Names { L"one", L"first5", L"second5" }));

    THolder<CTestDrawable> three = Drawable(L"three", 3, true);
    EXPECT_EQ(Drawn(), (Names { L"one", L"three", L"first5", L"second5" }));

    one->SetDepth(5); // moves after the others of that depth
    EXPECT_EQ(Drawn(), (Names { L"three", L"first5", L"second5", L"one" }));
    // Taking it out and inserting it again would put it behind "one", which has the same depth.
    first5->SetDepth(5); // unchanged depth keeps its place
    EXPECT_EQ(Drawn(), (Names { L"three", L"first5", L"second5", L"one" }));
    second5->SetDepth(-1);
    EXPECT_EQ(Drawn(), (Names { L"second5", L"three", L"first5", L"one" }));
}

TEST_F(SceneTest, VisibilityAndSceneDecideMembership)
{
    THolder<CTestDrawable> d = Drawable(L"d", 0, true);
    // Showing a drawable that is already shown must not list it a second time.
    d->SetVisible(true);
    EXPECT_EQ(Drawn(), (Names { L"d" })); // once

    THolder<CTestDrawable> loose = CTestDrawable::Create(&log, L"loose");
    drawables.push_back(loose);
    loose->SetVisible(false); // no scene: only the flag
    EXPECT_FALSE(loose->IsVisible());
    loose->SetScene(scene); // invisible: not listed
    EXPECT_EQ(Drawn(), (Names { L"d" }));

    THolder<CTestDrawable> shown = CTestDrawable::Create(&log, L"shown");
    drawables.push_back(shown);
    shown->SetDepth(-4);
    // The depth was set while it had no scene, and still counts: -4 comes before d at 0.
    shown->SetScene(scene); // visible: enters at its depth
    EXPECT_EQ(Drawn(), (Names { L"shown", L"d" }));

    THolder<CScene> other = CScene::Create();
    shown->SetScene(other);
    EXPECT_EQ(Drawn(), (Names { L"d" }));
    EXPECT_EQ(other->GetDrawables().size(), 1u);
    // An empty holder takes the drawable out of its scene but leaves the visible flag alone,
    // unlike Remove, which clears both.
    shown->SetScene(THolder<CScene>());
    EXPECT_TRUE(other->GetDrawables().empty());
    EXPECT_TRUE(shown->IsVisible());
}

TEST_F(SceneTest, RemovedDrawableStaysHiddenWhenAddedAgain)
{
    THolder<CContainer> root = CContainer::Create();
    root->SetScene(scene);
    THolder<CTestDrawable> d = CTestDrawable::Create(&log, L"d");
    drawables.push_back(d);
    // The child takes over the container's scene and, being visible, is listed at once.
    root->AddChild(d);
    EXPECT_EQ(Drawn(), (Names { L"d" }));
    d->Remove(false);
    EXPECT_FALSE(d->IsVisible());
    EXPECT_FALSE(d->GetScene().IsValid());
    // Adding it gives back the scene but not the visible flag that Remove cleared.
    root->AddChild(d);
    EXPECT_TRUE(Drawn().empty());
    // The container passes visibility on to its children, which brings d back.
    root->SetVisible(true);
    EXPECT_EQ(Drawn(), (Names { L"d" }));
    // The fixture knows only d, so the test takes the container out itself.
    root->Remove(false);
}

TEST_F(SceneTest, HitTestAgainstTheUnitQuad)
{
    struct Case {
        float rotation;
        Vector2 point;
        bool hit;
    };
    // The quad is 20 wide and 10 high around (100, 100), so it covers x 90 to 110 and y 95 to 105.
    // A quarter turn swaps the extents to x 95 to 105 and y 90 to 110, which is why (104, 109) is
    // then inside and (109, 104) outside.
    const Case cases[] = {
        { 0.0f, Vector2(110.0f, 105.0f), true }, // corner: edges count
        { 0.0f, Vector2(110.5f, 100.0f), false },
        { 0.0f, Vector2(100.0f, 100.0f), true },
        { std::numbers::pi_v<float> / 2, Vector2(104.0f, 109.0f), true },
        { std::numbers::pi_v<float> / 2, Vector2(109.0f, 104.0f), false },
    };
    for (const Case& c : cases) {
        THolder<CTestDrawable> d = CTestDrawable::Create(&log);
        d->SetTransform(100.0f, 100.0f, 20.0f, 10.0f, c.rotation, 1.0f);
        EXPECT_EQ(d->HitTest(c.point), c.hit) << c.rotation << " " << c.point.x << "," << c.point.y;
    }
    // A quad of zero width has no area, so not even its centre is a hit.
    THolder<CTestDrawable> flat = CTestDrawable::Create(&log);
    flat->SetTransform(100.0f, 100.0f, 0.0f, 10.0f, 0.0f, 1.0f);
    EXPECT_FALSE(flat->HitTest(Vector2(100.0f, 100.0f)));
}

TEST_F(SceneTest, BoundsOfDrawablesAndScenes)
{
    EXPECT_EQ(scene->GetBounds(), Bounds(0.0f, 0.0f, 0.0f, 0.0f));

    THolder<CTestDrawable> d = Drawable(L"d", 0, true);
    d->SetTransform(100.0f, 100.0f, 10.0f, 20.0f, 0.0f, 1.0f);
    // The order is left, right, top, bottom: width 10 gives 95 to 105, height 20 gives 90 to 110.
    EXPECT_EQ(d->GetBounds(), Bounds(95.0f, 105.0f, 90.0f, 110.0f));
    EXPECT_EQ(scene->GetBounds(), d->GetBounds());

    THolder<CTestDrawable> turned = CTestDrawable::Create(&log);
    // Half the diagonal of a square of side 10 is 7.07, so the turned square reaches from 92.93 to
    // 107.07. It is in no scene and does not affect the scene's bounds below.
    turned->SetTransform(100.0f, 100.0f, 10.0f, 10.0f, std::numbers::pi_v<float> / 4, 1.0f);
    const Bounds b = turned->GetBounds();
    EXPECT_NEAR(b.left, 92.93f, 1e-2f);
    EXPECT_NEAR(b.right, 107.07f, 1e-2f);
    EXPECT_NEAR(b.top, 92.93f, 1e-2f);
    EXPECT_NEAR(b.bottom, 107.07f, 1e-2f);

    THolder<CTestDrawable> far = Drawable(L"far", 0, true);
    // Covers x 299 to 301 and y -1 to 1. The union with d takes its left and bottom from d, its
    // right and top from here.
    far->SetTransform(300.0f, 0.0f, 2.0f, 2.0f, 0.0f, 1.0f);
    EXPECT_EQ(scene->GetBounds(), Bounds(95.0f, 301.0f, -1.0f, 110.0f));
}

TEST_F(SceneTest, ClearKeepsTheDrawablesStateUntilTheyChange)
{
    THolder<CTestDrawable> a = Drawable(L"a", 0, true);
    THolder<CTestDrawable> b = Drawable(L"b", 0, true);
    // Only the list is emptied; each drawable keeps its flag and its scene. The list's reference
    // is gone, hence the count of 2 below.
    scene->Clear();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(a->IsVisible());
    EXPECT_EQ(a->GetScene(), scene);
    EXPECT_EQ(a->GetRefCount(), 2); // this test and the fixture
    a->SetDepth(1); // a change of depth lists it again
    // Hiding and showing lists b again. It goes in at depth 0, ahead of a at 1, although a was
    // listed earlier.
    b->SetVisible(false);
    b->SetVisible(true);
    EXPECT_EQ(Drawn(), (Names { L"b", L"a" }));
}

TEST_F(SceneTest, SceneHeldOnlyByItsDrawablesGoesWithTheLast)
{
    THolder<CTestDrawable> d = Drawable(L"d", 0, true);
    // An ordinary counted holder despite its name, so it must be emptied too before the drawable
    // alone keeps the scene alive.
    THolder<CScene> weak = scene;
    scene = THolder<CScene>();
    weak = THolder<CScene>();
    ASSERT_TRUE(d->GetScene().IsValid()); // the drawable's holder keeps it
    d->Remove(false); // leaves the list: the scene's last reference goes with it
    EXPECT_FALSE(d->GetScene().IsValid());
    // Held by this test and the fixture's vector. TearDown calls Remove once more, then on a
    // drawable without a scene.
    EXPECT_EQ(d->GetRefCount(), 2);
}
