// The content view: its default mode, the clamping of its centre to the content, and the device's current
// content view.

#include "story/map/ContentView.h"

#include "core3/Device.h"

#include <SFML/Graphics/View.hpp>
#include <gtest/gtest.h>

namespace {

// Every expected number in these tests derives from the 1680 by 1050 view set here. The device is
// a singleton, so the view it had is kept in saved and put back after each test; without that the
// size would leak into other tests.
class ContentViewTest : public ::testing::Test {
protected:
    // Without a window the device's view stands for the window's size: the design screen.
    void SetUp() override
    {
        saved = Core::CDevice::Instance().GetView();
        Core::CDevice::Instance().SetView(sf::View(sf::FloatRect(0, 0, 1680, 1050)));
    }
    void TearDown() override { Core::CDevice::Instance().SetView(saved); }
    sf::View saved;
};

TEST_F(ContentViewTest, ANewViewDrawsLikeTheDefaultUntilSizeZoomOrCentreIsSet)
{
    const Core::THolder<CContentView> view = CContentView::Create();
    view->SetClamp(false);
    EXPECT_TRUE(view->IsDefaultView());
    view->UpdateView();
    EXPECT_EQ(view->GetView().getCenter(), sf::Vector2f(840, 525));
    EXPECT_EQ(view->GetView().getSize(), sf::Vector2f(1680, 1050));

    // Each setter runs alone on a fresh view, so a single call to any one of the three must be
    // enough to leave default mode.
    const struct {
        void (*set)(CContentView&);
    } setters[] = { { [](CContentView& v) { v.SetZoom(2.0f); } },
        { [](CContentView& v) { v.SetContentSize(Core::Vector2(10, 10)); } },
        { [](CContentView& v) { v.SetCenter(Core::Vector2(1, 1)); } } };
    for (const auto& s : setters) {
        const Core::THolder<CContentView> other = CContentView::Create();
        s.set(*other);
        EXPECT_FALSE(other->IsDefaultView());
    }
}

TEST_F(ContentViewTest, TheCentreStaysWhereTheViewCoversOnlyContent)
{
    // Content of 5040 by 3150 is centred on the origin, so the centre may move (content - size) /
    // 2 either way: (5040 - 1680) / 2 = 1680 and (3150 - 1050) / 2 = 1050. Zoom multiplies the
    // visible size. At 3 it equals the content and the limit is 0; at 4 it is 6720 by 4200, which
    // gives -840 and -525.
    const struct {
        float zoom;
        Core::Vector2 centre, clamped;
    } cases[] = {
        { 1.0f, { 5000, 0 }, { 1680, 0 } },
        { 1.0f, { -3000, -2000 }, { -1680, -1050 } },
        { 1.0f, { 100, -200 }, { 100, -200 } },
        { 3.0f, { 500, 500 }, { 0, 0 } }, // the whole map in view: only the centre is left
        { 4.0f, { 500, 500 }, { -840, -525 } }, // larger than the content: (content - size) / 2
    };
    for (const auto& c : cases) {
        const Core::THolder<CContentView> view = CContentView::Create();
        view->SetContentSize(Core::Vector2(5040, 3150));
        view->SetZoom(c.zoom);
        Core::Vector2 point = c.centre;
        view->ClampCenter(point);
        EXPECT_EQ(point.x, c.clamped.x) << c.zoom << " " << c.centre.x;
        EXPECT_EQ(point.y, c.clamped.y) << c.zoom << " " << c.centre.y;
        // The same centre now goes through SetCenter and UpdateView, which must agree with
        // ClampCenter and leave the clamped value in GetCenter.
        view->SetCenter(c.centre);
        view->UpdateView();
        EXPECT_EQ(view->GetCenter().x, c.clamped.x);
        EXPECT_EQ(view->GetView().getSize(), sf::Vector2f(1680 * c.zoom, 1050 * c.zoom));
    }

    const Core::THolder<CContentView> loose = CContentView::Create();
    // The content is exactly as large as the view, so clamping would pull the centre to the
    // origin.
    loose->SetContentSize(Core::Vector2(1680, 1050));
    loose->SetCenter(Core::Vector2(840, 525));
    loose->SetClamp(false);
    loose->UpdateView();
    EXPECT_EQ(loose->GetView().getCenter(), sf::Vector2f(840, 525)) << "without clamping the centre stays";
}

TEST_F(ContentViewTest, DestroyingAnyViewClearsTheCurrentOne)
{
    Core::THolder<CContentView> first = CContentView::Create();
    Core::THolder<CContentView> second = CContentView::Create();
    // The current view belongs to second, yet destroying first must reset the device's pointer.
    Core::CDevice::Instance().SetContentView(const_cast<sf::View*>(&second->GetView()));
    first = {};
    EXPECT_EQ(Core::CDevice::Instance().GetContentView(), nullptr);
    EXPECT_TRUE(second->HitTest(Core::Vector2(-1e6f, 1e6f)));
    EXPECT_FALSE(second->Clone());
}

} // namespace
