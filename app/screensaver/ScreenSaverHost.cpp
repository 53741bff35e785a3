#include "app/screensaver/ScreenSaverHost.h"

#include "app/Application.h"
#include "app/FramePace.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SaveFolder.h"
#include "app/screensaver/StopSignal.h"
#include "app/screensaver/X11Support.h"
#include "core3/Device.h"
#include "core3/Log.h"
#include "platform/window/DisplayConnection.h"
#include "sfgfx/Event.h"
#include "sfgfx/RenderWindow.h"

#include <SFML/System/Clock.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Mouse movement within this many pixels of where the pointer first showed is not input: the pointer
// may report its position once when the window appears under it.
constexpr int kMouseSlack = 4;

Core::CDeviceSettings ScreenSaverDeviceSettings(std::uint32_t window)
{
    Core::CDeviceSettings settings;
    settings.parentWindow = sf::WindowHandle(window);
    settings.title = kProgramTitle;
    settings.designSize = sf::Vector2u(1680, 1050);
    settings.narrowWindowSize = sf::Vector2u(1024, 768);
    settings.wideLogicalSize = sf::Vector2u(1680, 1050);
    settings.narrowLogicalSize = sf::Vector2u(1400, 1050);
    settings.contentViewsUseWideSize = true;
    return settings;
}

// Input that ends a screensaver in a window of its own.
class CInputEnd {
public:
    bool Ends(const sf::Event& event)
    {
        switch (event.type) {
        case sf::Event::Closed:
        case sf::Event::KeyPressed:
        case sf::Event::MouseButtonPressed:
        case sf::Event::MouseWheelScrolled:
            return true;
        case sf::Event::MouseMoved: {
            const int x = event.mouseMove.x;
            const int y = event.mouseMove.y;
            if (!m_haveMouse) {
                m_haveMouse = true;
                m_mouseX = x;
                m_mouseY = y;
                return false;
            }
            return std::abs(x - m_mouseX) > kMouseSlack || std::abs(y - m_mouseY) > kMouseSlack;
        }
        default:
            return false;
        }
    }

private:
    bool m_haveMouse = false;
    int m_mouseX = 0;
    int m_mouseY = 0;
};

} // namespace

float ClampFrameTime(float seconds) { return seconds > kMaxFrameSeconds ? kMaxFrameSeconds : seconds; }

int RunScreenSaver(Application& application, std::uint32_t window, const std::filesystem::path& dataFolder)
{
    const Core::CDeviceSettings settings = ScreenSaverDeviceSettings(window);
    if (application.IsAlreadyRunning()) {
        std::puts(kGameRunningMessage);
        std::fflush(stdout);
        return 0;
    }

    // The log lies beside the program, as the game's does (the game does not run, so it is ours now).
    application.OpenLogIn(dataFolder, ToNativePath(CProfileManager::Instance().GetSaveFolder()).value_or(""));
    std::string displayError;
    if (!platform::OpenDisplayConnection(displayError)) {
        Core::Log("Screensaver:\tcannot start: " + displayError);
        std::fprintf(stderr, "marrowdeep3-screensaver: %s\n", displayError.c_str());
        return 1;
    }

    std::unique_ptr<CX11WindowWatch> watch;
    if (window) {
        unsigned width = 0, height = 0;
        if (!QueryX11WindowSize(window, width, height)) {
            std::fprintf(stderr, "marrowdeep3-screensaver: there is no window 0x%lx to draw into\n",
                static_cast<unsigned long>(window));
            return 1;
        }
        watch = std::make_unique<CX11WindowWatch>(window);
    }

    // The device reads the window's size as its logical size.
    application.Init(settings, dataFolder, Application::Program::Screensaver);
    Core::CDevice& device = Core::CDevice::Instance();
    sf::RenderWindow* renderWindow = device.GetWindow();
    if (renderWindow)
        renderWindow->setMouseCursorVisible(false);

    sf::Clock clock;
    CFramePace pace;
    CInputEnd input;
    bool running = renderWindow != nullptr && renderWindow->isOpen();
    if (!running)
        Core::Log("Screensaver:\tno window to draw into");
    while (running && !IsStopRequested()) {
        if (watch && watch->IsGone()) {
            Core::Log("Screensaver:\tthe window was destroyed");
            break;
        }
        // In a window of its own input ends the screensaver; in a given window that is the window
        // owner's business, and the events are only taken off the queue.
        sf::Event event;
        while (renderWindow->pollEvent(event)) {
            if (!window && input.Ends(event))
                running = false;
            // The host resized its window (the screens changed): ours followed it; fit the picture again.
            if (window && event.type == sf::Event::Resized) {
                Core::Log("Screensaver:\tthe window is now " + std::to_string(event.size.width) + " x "
                    + std::to_string(event.size.height));
                application.FitScreensaverView();
            }
        }
        if (!running) {
            Core::Log("Screensaver:\tended by input");
            break;
        }

        application.Update(ClampFrameTime(clock.restart().asSeconds()));
        renderWindow->activate();
        device.ApplyView(*renderWindow);
        device.DrawFrame(*renderWindow);
        renderWindow->display();
        pace.Rest();
    }

    if (IsStopRequested())
        Core::Log("Screensaver:\tended by a signal");
    application.Shutdown();
    return 0;
}
