// The animated one-dimensional layout: offsets, targets, scrolling, clipping, fading and removal.

#include "core3/Layout1D.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using Layout = Core::CLayout1D<Core::LayoutAnimTrait>;

// A container of a fixed width and height whatever its position.
class CBox : public Core::CContainer {
public:
    CBox(float w, float h)
        : m_w(w)
        , m_h(h)
    {
    }
    Core::Bounds GetBounds() override
    {
        const Core::Vector2 p = GetPosition();
        return Core::Bounds(p.x - m_w / 2, p.x + m_w / 2, p.y - m_h / 2, p.y + m_h / 2);
    }
    void Remove(bool unload) override
    {
        ++removed;
        Core::CContainer::Remove(unload);
    }
    int removed = 0;

private:
    float m_w;
    float m_h;
};

Core::THolder<CBox> Box(float w, float h = 10.0f)
{
    Core::THolder<CBox> box(new CBox(w, h));
    box->Init();
    return box;
}

// A layout with its origin at 0, 0 and a one-second animation.
struct Fixture {
    Fixture()
    {
        layout.trait.origin = { 0.0f, 0.0f };
        layout.duration = 1.0f;
    }
    void Finish() { layout.Update(1.0f); }
    Layout layout;
};

TEST(Layout1DTest, ItemsGlideToTheirPlacesEdgeToEdge)
{
    Fixture f;
    auto a = Box(50);
    auto b = Box(100);
    f.layout.spacing = 10;
    f.layout.Add(a, false);
    EXPECT_FLOAT_EQ(f.layout.items.front().offset, 0.0f) << "the first item starts at offset 0";
    f.layout.Add(b, false);
    EXPECT_FLOAT_EQ(f.layout.items.back().offset, 100.0f) << "A's offset plus B's extent";
    EXPECT_TRUE(f.layout.IsAnimating());

    // Half way, each offset has moved half of its remaining way to its target (25 and 110).
    f.layout.Update(0.5f);
    EXPECT_FLOAT_EQ(f.layout.items.front().offset, 12.5f);
    EXPECT_FLOAT_EQ(f.layout.items.back().offset, 105.0f);
    EXPECT_FLOAT_EQ(a->GetOpacity(), 0.5f) << "added items fade in with the progress";

    f.layout.Update(0.5f);
    EXPECT_FALSE(f.layout.IsAnimating());
    EXPECT_FLOAT_EQ(f.layout.items.front().offset, 25.0f);
    EXPECT_FLOAT_EQ(f.layout.items.back().offset, 110.0f);
    EXPECT_FLOAT_EQ(a->GetPosition().x, 25.0f);
    EXPECT_FLOAT_EQ(b->GetPosition().x, 110.0f);
    EXPECT_FLOAT_EQ(b->GetOpacity(), 1.0f);
    EXPECT_TRUE(f.layout.fadeIn.empty());
    EXPECT_FLOAT_EQ(f.layout.TotalLength(), 160.0f);

    // Idle: a further update changes nothing.
    b->SetPosition(0, 0);
    f.layout.Update(1.0f);
    EXPECT_FLOAT_EQ(b->GetPosition().x, 0.0f);
}

TEST(Layout1DTest, AColumnPlacesAlongItsDirectionFromTheOrigin)
{
    Fixture f;
    f.layout.trait.direction = { 0.0f, 1.0f };
    f.layout.trait.origin = { 7.0f, 100.0f };
    auto a = Box(500, 41);
    f.layout.Add(a, true);
    f.Finish();
    EXPECT_FLOAT_EQ(a->GetPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(a->GetPosition().y, 120.0f) << "origin plus half of the whole extent, truncated";
}

TEST(Layout1DTest, ScrolledItemsBeforeTheOriginFadeAndHide)
{
    Fixture f;
    std::vector<Core::THolder<CBox>> boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(Box(100));
        f.layout.Add(boxes.back(), true);
    }
    f.Finish();
    f.layout.firstIndex = 2;
    f.layout.Arrange(1.0f);
    EXPECT_FLOAT_EQ(boxes[2]->GetPosition().x, 50.0f) << "the third item starts at the origin";
    EXPECT_FLOAT_EQ(boxes[0]->GetPosition().x, -150.0f);
    EXPECT_FALSE(boxes[0]->IsVisible());
    EXPECT_FALSE(boxes[1]->IsVisible());
    EXPECT_TRUE(boxes[2]->IsVisible());
    EXPECT_FLOAT_EQ(boxes[3]->GetOpacity(), 1.0f);
}

TEST(Layout1DTest, ClipLengthFadesItemsPastTheWindow)
{
    struct Case {
        float offsetOfSecond; // where the second item's centre lies
        float opacity;
        bool visible;
    };
    // Items 100 wide; the clip window ends at 300.
    for (const Case c : { Case { 250, 1.0f, true }, Case { 275, 0.5f, true }, Case { 300, 0.0f, false } }) {
        Fixture f;
        f.layout.trait.clipLength = 300;
        auto spacer = Box(c.offsetOfSecond - 50);
        auto item = Box(100);
        f.layout.Add(spacer, true);
        f.layout.Add(item, true);
        f.Finish();
        EXPECT_FLOAT_EQ(item->GetOpacity(), c.opacity) << c.offsetOfSecond;
        EXPECT_EQ(item->IsVisible(), c.visible) << c.offsetOfSecond;
    }
    // An item without extent is never faded by the clip rules.
    Fixture f;
    f.layout.trait.clipLength = 10;
    auto wide = Box(400);
    auto empty = Box(0);
    f.layout.Add(wide, true);
    f.layout.Add(empty, true);
    f.Finish();
    EXPECT_FLOAT_EQ(empty->GetOpacity(), 1.0f);
    EXPECT_TRUE(empty->IsVisible());
}

TEST(Layout1DTest, CentredRowLiesAroundTheOrigin)
{
    Fixture f;
    f.layout.centred = true;
    f.layout.spacing = 20;
    auto a = Box(100);
    auto b = Box(100);
    f.layout.Add(a, true);
    f.layout.Add(b, true);
    f.Finish();
    EXPECT_FLOAT_EQ(a->GetPosition().x, -60.0f);
    EXPECT_FLOAT_EQ(b->GetPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(a->GetOpacity(), 1.0f);
}

TEST(Layout1DTest, RemovingFadesOutAndMovesTheFirstIndex)
{
    Fixture f;
    Core::THolder<Core::CContainer> parent(new Core::CContainer());
    parent->Init();
    auto a = Box(100);
    auto b = Box(100);
    auto c = Box(100);
    for (const auto& box : { a, b, c }) {
        parent->AddChild(box);
        f.layout.Add(box, true);
    }
    f.Finish();
    f.layout.firstIndex = 2;
    f.layout.Remove(c, false);
    EXPECT_EQ(f.layout.firstIndex, 1) << "the first index follows the new last item";
    EXPECT_EQ(f.layout.items.size(), 2u);
    f.layout.Update(0.25f);
    EXPECT_FLOAT_EQ(c->GetOpacity(), 0.75f);
    EXPECT_EQ(c->removed, 0) << "removed items stay in their parent unless the trait removes them";
    f.layout.Update(1.0f);
    EXPECT_FALSE(c->IsVisible());
    EXPECT_TRUE(f.layout.fadeOut.empty());

    // With remove-when-faded the faded item leaves its parent at the end.
    f.layout.trait.removeWhenFaded = true;
    f.layout.Remove(b, false);
    f.layout.Update(2.0f);
    EXPECT_EQ(b->removed, 1);

    // Without fading the item keeps its look and is simply no longer arranged.
    a->SetPosition(-3, 4);
    a->SetOpacity(0.4f);
    f.layout.Remove(a, true);
    f.layout.Update(1.0f);
    EXPECT_FLOAT_EQ(a->GetPosition().x, -3.0f);
    EXPECT_FLOAT_EQ(a->GetOpacity(), 0.4f);
    EXPECT_EQ(f.layout.firstIndex, -1) << "an empty layout has no first item";
    EXPECT_FLOAT_EQ(f.layout.TotalLength(), 0.0f);
    parent->RemoveAllChildren();
}

TEST(Layout1DTest, GameProgramCountsHalfPixelsAndTracesTheEnd)
{
    Layout::SetGameProgramRules(true);
    Fixture f;
    auto a = Box(50);
    auto b = Box(100);
    f.layout.Add(a, true);
    f.layout.Add(b, true);
    testing::internal::CaptureStdout();
    f.layout.Update(0.5f);
    f.layout.Update(0.5f);
    f.layout.Update(0.5f);
    const std::string out = testing::internal::GetCapturedStdout();
    Layout::SetGameProgramRules(false);
    EXPECT_EQ(out, "End update =====================") << "written once, when the animation ends";
    EXPECT_FLOAT_EQ(f.layout.items.front().offset, 25.0f) << "trunc(50.5 / 2)";
    EXPECT_FLOAT_EQ(f.layout.items.back().offset, 100.0f) << "trunc(50.5 + 100.5 / 2)";
}

// Items added with fading fade in only as far as the window shows them: those scrolled off before the
// origin or lying past the window's end stay hidden, also when one update of the whole duration places
// everything at once.
TEST(Layout1DTest, ItemsFadingInStayHiddenOutsideTheWindow)
{
    for (const float first : { 0.5f, 1.0f }) {
        Fixture f;
        f.layout.trait.clipLength = 300;
        f.layout.firstIndex = 1;
        std::vector<Core::THolder<CBox>> boxes;
        for (int i = 0; i < 5; ++i) {
            boxes.push_back(Box(100));
            f.layout.Add(boxes.back(), false);
        }
        f.layout.Update(first);
        EXPECT_FALSE(boxes[0]->IsVisible()) << "scrolled off, after " << first;
        EXPECT_FLOAT_EQ(boxes[0]->GetOpacity(), 0.0f);
        EXPECT_FALSE(boxes[4]->IsVisible()) << "past the window, after " << first;
        EXPECT_FLOAT_EQ(boxes[4]->GetOpacity(), 0.0f);
        for (int i = 1; i < 4; ++i) {
            EXPECT_TRUE(boxes[i]->IsVisible()) << i << " after " << first;
            EXPECT_LE(boxes[i]->GetOpacity(), first) << "item " << i << " fades in with the progress";
        }
        f.Finish();
        EXPECT_FALSE(boxes[0]->IsVisible());
        EXPECT_FALSE(boxes[4]->IsVisible());
        EXPECT_FLOAT_EQ(boxes[3]->GetPosition().x, 250.0f);
        EXPECT_FLOAT_EQ(boxes[3]->GetOpacity(), 1.0f);
    }
}

} // namespace

// Under the game program's rules the half pixels and the truncated targets leave the first item of the
// window a fraction of a pixel before its start: it still shows whole (opacity exactly 1, which a click
// on a decoration asks for), whether it faded in or was scrolled there, and so does every other item the
// window holds; items the window cuts fade, and those outside it stay hidden.
TEST(Layout1DTest, UnderTheGameProgramsRulesEveryItemTheWindowHoldsIsWhole)
{
    struct Case {
        float width;
        float window;
    };
    // (The rules also trace the end of every animation on standard output.)
    Layout::SetGameProgramRules(true);
    for (const Case c : { Case { 100, 400 }, Case { 129, 400 }, Case { 122, 400 }, Case { 133, 400 } }) {
        for (const int first : { 0, 1, 2 }) {
            Fixture f;
            f.layout.trait.clipLength = c.window;
            f.layout.spacing = 5;
            std::vector<Core::THolder<CBox>> boxes;
            for (int i = 0; i < 6; ++i) {
                boxes.push_back(Box(c.width));
                f.layout.Add(boxes.back(), false);
            }
            f.Finish();
            // Scrolled by whole items, as the panels' arrows do.
            f.layout.firstIndex = first;
            f.layout.elapsed = 0.0f;
            f.layout.animating = true;
            f.layout.Update(0.5f);
            f.Finish();
            const int held = int((c.window + 5.0f) / (c.width + 5.5f));
            for (int i = 0; i < 6; ++i) {
                const std::string what = "width " + std::to_string(int(c.width)) + ", first " + std::to_string(first)
                    + ", item " + std::to_string(i);
                if (i >= first && i < first + held)
                    EXPECT_EQ(boxes[std::size_t(i)]->GetOpacity(), 1.0f) << what;
                else if (i < first)
                    EXPECT_FALSE(boxes[std::size_t(i)]->IsVisible()) << what;
                else
                    EXPECT_LT(boxes[std::size_t(i)]->GetOpacity(), 1.0f) << what << " lies past the window's end";
            }
        }
    }
    // Fading in: the window's first items end whole, its first item too.
    Fixture f;
    f.layout.trait.clipLength = 500;
    std::vector<Core::THolder<CBox>> boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(Box(129));
        f.layout.Add(boxes.back(), false);
    }
    f.Finish();
    Layout::SetGameProgramRules(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(boxes[std::size_t(i)]->GetOpacity(), 1.0f) << i;
    EXPECT_LT(boxes[3]->GetOpacity(), 1.0f);
    EXPECT_GT(boxes[3]->GetOpacity(), 0.0f) << "the window cuts the fourth item, which fades";
}
