// The game window's size under Xvfb: the window offers no resizing (its size hints hold it at its size),
// and a size imposed on it anyway (as `xdotool windowsize` or a tiling desktop does) still shows the
// whole design area, its aspect kept, with the pointer mapped to where things are drawn. Each size event
// goes through the main loop's own handling; the frames are drawn and read back.

#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputWindow.h"
#include "sfgfx/Event.h"
#include "tests/core3/DeviceScreenshot.h"

#include <gtest/gtest.h>
// After the test framework and the engine: X11's macros would break their headers.
#include "game_main/WindowState.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/TestPaths.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cmath>
#include <thread>

namespace WindowSizeTest {

using Core::THolder;
using namespace DeviceShot;

// A marker in the design area, and its colour.
constexpr float kMarkerX = 1200.0f, kMarkerY = 300.0f;
const sf::Color kMarker(230, 40, 40);

class WindowSize : public SceneFixture {
protected:
    static void SetUpTestSuite() { OpenOnSampleData("Window size"); }
    static void TearDownTestSuite() { CloseSampleData(); }

    void SetUp() override
    {
        SceneFixture::SetUp();
        if (HasFatalFailure())
            return;
        display = testsupport::OpenTestDisplay();
        ASSERT_NE(display, nullptr);
        handle = static_cast<::Window>(Window()->getSystemHandle());
        const THolder<CEmptyScreen> screen = Open();
        // The whole design area in white, the marker over it.
        const auto sprite = [&](float x, float y, float w, float h, sf::Color colour, int depth) {
            const THolder<Core::CSprite> picture = Core::CSprite::Create(
                Core::CTextureResource::Create("images/black_hole.png", Core::Bounds(), 1), colour, 0);
            picture->SetScale(w, h);
            picture->SetDepth(depth);
            picture->SetPosition(x - 840.0f, y - 525.0f);
            screen->AddChild(picture);
        };
        sprite(840.0f, 525.0f, 1680.0f, 1050.0f, sf::Color::White, 1);
        sprite(kMarkerX, kMarkerY, 40.0f, 40.0f, kMarker, 2);
    }
    void TearDown() override
    {
        if (display) {
            Resize(1280, 800);
            XCloseDisplay(display);
        }
        SceneFixture::TearDown();
    }

    // Another client sizes the window; the game's loop takes the size events as main does.
    void Resize(unsigned width, unsigned height)
    {
        if (Window()->getSize() == sf::Vector2u(width, height))
            return;
        XResizeWindow(display, handle, width, height);
        XSync(display, False);
        bool wasMaximised = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Window()->getSize() != sf::Vector2u(width, height) || !sized) {
            sf::Event event;
            while (Window()->pollEvent(event)) {
                Core::CInputManager::Instance().HandleEvent(event);
                if (event.type == sf::Event::Resized) {
                    FollowNativeWindowSize(Window()->getSystemHandle(), wasMaximised);
                    sized = event.size.width == width && event.size.height == height;
                }
            }
            if (std::chrono::steady_clock::now() > deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        sized = false;
    }

    static bool IsWhite(const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
    static bool IsMarker(const std::uint8_t* p) { return p[0] > 180 && p[1] < 90 && p[2] < 90; }
    static bool IsClear(const std::uint8_t* p) { return p[0] < 30 && p[1] < 30 && p[2] < 30; }

    Display* display = nullptr;
    ::Window handle = 0;
    bool sized = false;
};

// As opened, and again after a turn in full screen.
TEST_F(WindowSize, TheWindowOffersNoResizing)
{
    for (const bool switched : { false, true }) {
        SCOPED_TRACE(switched ? "back from full screen" : "as opened");
        if (switched) {
            Core::CDevice::Instance().RecreateWindow();
            ASSERT_TRUE(Core::CDevice::Instance().IsFullscreen());
            Run(0.1f);
            Core::CDevice::Instance().SwitchToWindowed();
            ASSERT_FALSE(Core::CDevice::Instance().IsFullscreen());
            Run(0.1f);
        }
        XSizeHints hints {};
        long supplied = 0;
        ASSERT_TRUE(XGetWMNormalHints(display, handle, &hints, &supplied));
        EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
        EXPECT_EQ(hints.min_width, 1280);
        EXPECT_EQ(hints.max_width, 1280);
        EXPECT_EQ(hints.min_height, 800);
        EXPECT_EQ(hints.max_height, 800);
    }
}

TEST_F(WindowSize, AnImposedSizeShowsTheWholePictureWithThePointerOnIt)
{
    struct Case {
        unsigned width, height;
        // The design area's place in the window.
        float left, top, shownWidth, shownHeight;
    };
    const Case cases[] = {
        { 800, 500, 0, 0, 800, 500 },
        { 1700, 700, 290, 0, 1120, 700 },
        { 900, 900, 0, 168.75f, 900, 562.5f },
        { 1280, 800, 0, 0, 1280, 800 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Resize(c.width, c.height);
        ASSERT_EQ(Window()->getSize(), sf::Vector2u(c.width, c.height));
        const Frame frame = Run(0.1f);
        ASSERT_EQ(frame.width, c.width);
        ASSERT_EQ(frame.height, c.height);
        SavePng(frame, MD3_SCREENSHOT_DIR, "window-" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");

        // The design area's corners just inside the window's picture, and nothing beside it.
        const int left = int(std::lround(c.left)), top = int(std::lround(c.top));
        const int right = int(std::lround(c.left + c.shownWidth)) - 1;
        const int bottom = int(std::lround(c.top + c.shownHeight)) - 1;
        for (const auto& [x, y] : { std::pair(left + 2, top + 2), std::pair(right - 2, top + 2),
                 std::pair(left + 2, bottom - 2), std::pair(right - 2, bottom - 2) })
            EXPECT_TRUE(IsWhite(frame.At(x, y))) << "corner at " << x << ", " << y;
        if (left > 2) {
            EXPECT_TRUE(IsClear(frame.At(left - 3, int(c.height) / 2)));
            EXPECT_TRUE(IsClear(frame.At(right + 3, int(c.height) / 2)));
        }
        if (top > 2) {
            EXPECT_TRUE(IsClear(frame.At(int(c.width) / 2, top - 3)));
            EXPECT_TRUE(IsClear(frame.At(int(c.width) / 2, bottom + 3)));
        }

        // The marker is drawn where its design position falls, and the pointer there is on it.
        const float scale = c.shownWidth / 1680.0f;
        const sf::Vector2i marker(
            int(c.left + kMarkerX * scale), int(c.top + kMarkerY * scale));
        EXPECT_TRUE(IsMarker(frame.At(marker.x, marker.y)));
        const Core::Vector2 world = Core::DeviceInputWindow().PixelToWorld(marker);
        EXPECT_NEAR(world.x, kMarkerX, 2.0f / scale);
        EXPECT_NEAR(world.y, kMarkerY, 2.0f / scale);
    }
}

} // namespace WindowSizeTest
