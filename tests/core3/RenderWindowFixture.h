#pragma once
// The device's window for one test suite: the device is started in a temporary working folder (with
// the window icon), shut down after the suite. Pixels are read back from the back buffer.

#include "RenderTestHelpers.h"
#include "core3/Device.h"
#include "core3/Scene.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace RenderTest {

inline Core::CDeviceSettings GameSettings()
{
    Core::CDeviceSettings s;
    s.title = "Render test";
    s.designSize = { 1680, 1050 };
    s.narrowWindowSize = { 1024, 768 };
    s.wideLogicalSize = { 1680, 1050 };
    s.narrowLogicalSize = { 1400, 1050 };
    return s;
}

struct BackBuffer {
    std::vector<std::uint8_t> rgba;
    unsigned width = 0, height = 0;
    sf::Color At(unsigned x, unsigned y) const
    {
        const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
        return sf::Color(p[0], p[1], p[2], p[3]);
    }
};

inline BackBuffer ReadBackBuffer()
{
    BackBuffer b;
    d3d9ext::readBackBuffer(sf::priv::deviceState().device, b.rgba, b.width, b.height);
    return b;
}

inline ::testing::AssertionResult Near(sf::Color actual, sf::Color expected, int tolerance = 3)
{
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance
        && std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << "), expected ("
        << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

class DeviceWindowSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new TempFolder();
        std::filesystem::create_directories(s_folder->Path() / "effects");
        WritePng(s_folder->File("effects/Icon.png"), Picture::Filled(64, 64, sf::Color(0, 128, 255)));
        WritePng(s_folder->File("white.png"), Picture::Filled(4, 4, sf::Color::White));
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(s_folder->Path());
        if (!std::getenv("DISPLAY"))
            return;
        testsupport::pinGlDriver();
        // An X server without -noreset refuses connections for a moment after its last client left
        // (the previous test process): wait for it, and hold the connection until the window is open.
        void* probe = OpenDisplayWhenReady();
        Core::CDevice::Instance().Init(GameSettings(), false);
        CloseDisplay(probe);
    }

    static void TearDownTestSuite()
    {
        Core::CDevice::Instance().Shutdown();
        Core::CDevice::Instance().SetView(sf::View());
        std::filesystem::current_path(s_previous);
        delete s_folder;
        s_folder = nullptr;
    }

    void SetUp() override
    {
        if (!Window())
            FAIL() << "the device window did not open (is DISPLAY set?)";
    }

    static Core::CDevice& Device() { return Core::CDevice::Instance(); }
    static sf::RenderWindow* Window() { return Core::CDevice::Instance().GetWindow(); }

    // A view with one world unit per window pixel.
    static sf::View PixelView()
    {
        const sf::Vector2u size = Window()->getSize();
        return sf::View(sf::FloatRect(0.0f, 0.0f, float(size.x), float(size.y)));
    }

    // One frame of the scene over the background, through the device's view; the back buffer afterwards.
    static BackBuffer DrawFrame(Core::CScene& scene, sf::Color background)
    {
        Window()->activate();
        Device().ApplyView(*Window());
        Window()->clear(background);
        scene.Draw(*Window());
        Window()->display();
        return ReadBackBuffer();
    }

    inline static TempFolder* s_folder = nullptr;
    inline static std::filesystem::path s_previous;
};

// A fresh scene per test on the device's window, in pixel units.
class SceneWindowSuite : public DeviceWindowSuite {
protected:
    void SetUp() override
    {
        DeviceWindowSuite::SetUp();
        if (!Window())
            return;
        Device().SetView(PixelView());
        scene = Core::CScene::Create();
    }

    // The scene and its drawables hold each other.
    void TearDown() override
    {
        if (scene)
            scene->Clear();
    }

    Core::THolder<Core::CScene> scene;
};

} // namespace RenderTest
