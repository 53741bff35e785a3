// The window's mode switches and its refusals.

#include "RenderTestSupport.h"
#include "sfgfx/VideoMode.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>
// After the test framework: X11's macros would break its headers.
#include <X11/Xlib.h>

using namespace sfgfxtest;

namespace {

// Where the X server has the window's top-left corner (no window manager stands in between).
sf::Vector2i PlaceOnScreen(const sf::Window& window)
{
    Display* display = testsupport::OpenTestDisplay();
    if (!display)
        return { -1, -1 };
    int x = -1, y = -1;
    ::Window child = 0;
    XTranslateCoordinates(
        display, ::Window(window.getSystemHandle()), DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XCloseDisplay(display);
    return { x, y };
}

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = openWindow(320, 200).release(); }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    void SetUp() override { ASSERT_NE(window, nullptr) << "no X display"; }
    static sf::RenderWindow* window;
};

sf::RenderWindow* WindowTest::window = nullptr;

TEST_F(WindowTest, DesktopCountsThirtyTwoBitsPerPixel)
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    EXPECT_EQ(desktop.bitsPerPixel, 32u);
    EXPECT_TRUE(desktop.isValid());
    D3DDISPLAYMODE mode {};
    ASSERT_EQ(sf::priv::deviceState().direct3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode), D3D_OK);
    EXPECT_EQ(mode.Format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(mode.Width, desktop.width);
}

TEST_F(WindowTest, FullScreenAndBackRestoresTheWindowedRectangle)
{
    const sf::Vector2u windowed = window->getSize();
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    window->switchMode(desktop, sf::Style::Fullscreen);
    EXPECT_EQ(sf::priv::deviceState().fullscreenWindow, static_cast<sf::Window*>(window));
    EXPECT_EQ(window->getSize(), sf::Vector2u(desktop.width, desktop.height));
    EXPECT_EQ(sf::priv::deviceState().presentParameters.BackBufferWidth, desktop.width);

    // Back to the saved rectangle whatever mode is passed; the mode sizes only the back buffer.
    window->switchMode(sf::VideoMode(640, 400), sf::Style::Close);
    EXPECT_EQ(sf::priv::deviceState().fullscreenWindow, nullptr);
    EXPECT_EQ(window->getSize(), windowed);
    EXPECT_EQ(readBack().width, 640u);

    // It still draws after both resets.
    window->switchMode(sf::VideoMode(windowed.x, windowed.y), sf::Style::Close);
    window->activate();
    window->setView(sf::View(sf::FloatRect(0.f, 0.f, float(windowed.x), float(windowed.y))));
    window->clear(sf::Color::Black);
    drawQuad(*window, quad(10.f, 10.f, 20.f, 20.f, sf::Color::Red), sf::BlendNone);
    window->display();
    EXPECT_TRUE(near(readBack().at(15, 15), sf::Color::Red, 0));
}

TEST_F(WindowTest, AWindowOpensInTheMiddleOfTheScreenAndComesBackThereFromFullScreen)
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::Vector2u size = window->getSize();
    ASSERT_TRUE(desktop.width > size.x && desktop.height > size.y);
    // Centred by the screen's own height: on a wide screen, half its width less the window's height
    // would put the window's bottom below a screen shorter than wide.
    const sf::Vector2i middle(int(desktop.width - size.x) / 2, int(desktop.height - size.y) / 2);
    EXPECT_EQ(PlaceOnScreen(*window), middle);
    window->switchMode(desktop, sf::Style::Fullscreen);
    EXPECT_EQ(PlaceOnScreen(*window), sf::Vector2i(0, 0));
    window->switchMode(sf::VideoMode(size.x, size.y), sf::Style::Close);
    EXPECT_EQ(PlaceOnScreen(*window), middle);
    EXPECT_EQ(window->getSize(), size);
}

TEST_F(WindowTest, RefusedFullScreenModeChangesNothing)
{
    const sf::Vector2u size = window->getSize();
    const unsigned backBuffer = sf::priv::deviceState().presentParameters.BackBufferWidth;
    ErrCapture err;
    window->switchMode(sf::VideoMode(123, 45), sf::Style::Fullscreen);
    EXPECT_EQ(err.text(), "Failed to change display mode for fullscreen\n");
    EXPECT_EQ(window->getSize(), size);
    EXPECT_EQ(sf::priv::deviceState().fullscreenWindow, nullptr);
    EXPECT_EQ(sf::priv::deviceState().presentParameters.BackBufferWidth, backBuffer);
}

} // namespace
