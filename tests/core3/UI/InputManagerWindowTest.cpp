// The input manager on the device's real window (needs an X display): the pointer is warped in window
// pixels, sampled back and mapped through the design-resolution view; Alt+Return switches the window.

#include "../RenderWindowFixture.h"
#include "UiTestHelpers.h"
#include "core3/Container.h"
#include "core3/Scene.h"
#include "core3/UI/InputManager.h"
#include "sfgfx/RenderWindow.h"

#include <gtest/gtest.h>

namespace {

using Core::CInputManager;
using Core::THolder;
using Core::Vector2;

class InputManagerWindowTest : public RenderTest::DeviceWindowSuite {
protected:
    static CInputManager& Input() { return CInputManager::Instance(); }

    // The input manager and the device outlive a single test, so a cursor, key handler or
    // fullscreen mode left behind would reach the next one, which counts on a 1280 x 800 window.
    void TearDown() override
    {
        Input().SetCursor(THolder<Core::CComponent>());
        Input().GetKeyDownDelegates().Clear();
        if (Device().IsFullscreen())
            Device().SwitchToWindowed();
    }
};

TEST_F(InputManagerWindowTest, WarpedPointerIsSampledInDesignCoordinates)
{
    // The 1680 x 1050 design area fills the 1280 x 800 window.
    ASSERT_EQ(Window()->getSize(), sf::Vector2u(1280, 800));
    struct Case {
        int x, y;
        float worldX, worldY;
    };
    // Both axes scale by 1680 / 1280 = 1050 / 800 = 1.3125, so pixel (100, 200) becomes (131.25,
    // 262.5).
    for (const Case c :
        { Case { 640, 400, 840, 525 }, Case { 100, 200, 131.25f, 262.5f }, Case { 0, 0, 0, 0 } }) {
        // The fractions must be dropped: rounding 640.75 up to 641 would give 841.3, far outside
        // the 0.01 tolerance around 840.
        Input().SetMousePosition(Vector2(float(c.x) + 0.75f, float(c.y) + 0.5f)); // whole pixels
        Input().BeginFrame();
        EXPECT_NEAR(Input().m_mousePosition.x, c.worldX, 0.01f) << c.x << ", " << c.y;
        EXPECT_NEAR(Input().m_mousePosition.y, c.worldY, 0.01f) << c.x << ", " << c.y;
    }
}

TEST_F(InputManagerWindowTest, PointerOnTheRightEdgeIsInsideAndOnePixelFurtherIsOutside)
{
    // The last pixel column is 1279, yet x = 1280, equal to the window's width, still counts as
    // inside.
    Input().SetMousePosition(Vector2(1280, 10));
    EXPECT_FALSE(Input().IsMouseOutsideWindow());
    Input().SetMousePosition(Vector2(1281, 10));
    EXPECT_TRUE(Input().IsMouseOutsideWindow());
    Input().SetMousePosition(Vector2(20, 10));
    EXPECT_FALSE(Input().IsMouseOutsideWindow());
}

TEST_F(InputManagerWindowTest, AltReturnSwitchesTheDeviceWindowBothWays)
{
    // The key toggles, so the expectations below hold only when starting from windowed mode.
    ASSERT_FALSE(Device().IsFullscreen());
    Input().HandleEvent(UiTest::Key(sf::Keyboard::Enter, true));
    EXPECT_TRUE(Device().IsFullscreen());
    EXPECT_EQ(Window()->getSize(), sf::Vector2u(1920, 1080));
    Input().HandleEvent(UiTest::Key(sf::Keyboard::Enter, true));
    EXPECT_FALSE(Device().IsFullscreen());
    EXPECT_EQ(Window()->getSize(), sf::Vector2u(1280, 800));
}

TEST_F(InputManagerWindowTest, CustomCursorIsDrawnInTheDeviceSceneAtThePointer)
{
    THolder<Core::CContainer> cursor = Core::CContainer::Create();
    Input().SetMousePosition(Vector2(640, 400));
    // No BeginFrame follows, so the cursor must already be in place when SetCursor returns, at 640
    // * 1.3125 = 840 and 400 * 1.3125 = 525.
    Input().SetCursor(cursor);
    EXPECT_EQ(cursor->GetScene(), Device().GetDeviceScene());
    EXPECT_NEAR(cursor->GetPosition().x, 840, 0.01f);
    EXPECT_NEAR(cursor->GetPosition().y, 525, 0.01f);
}

} // namespace
