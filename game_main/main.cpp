// The game program: starts the application in a window of its own, runs the frame loop until no screen
// is left, and shuts the application down.

#include "app/Application.h"
#include "app/ExitLeakCheck.h"
#include "app/FramePace.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SaveFolder.h"
#include "core3/Component.h"
#include "core3/Device.h"
#include "core3/GameSound.h"
#include "core3/Layout1D.h"
#include "core3/Log.h"
#include "core3/UI/InputManager.h"
#include "core3/Xml/SceneCache.h"
#include "game_main/GameParts.h"
#include "ispy/board/LevelStatisticStrategy.h"
#include "game_main/GameStartup.h"
#include "game_main/ProgramFolder.h"
#include "game_main/WindowState.h"
#include "platform/window/DisplayConnection.h"
#include "sfgfx/Device.h"
#include "sfgfx/Event.h"
#include "sfgfx/RenderWindow.h"

#include <SFML/System/Clock.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

// Events of one frame. A size event that leaves the window maximised makes the game go full screen; any
// other size the window is given shows the whole picture in it.
void HandleEvents(Application& application, sf::RenderWindow& window, bool& wasMaximised)
{
    Core::CInputManager& input = Core::CInputManager::Instance();
    input.BeginFrame();
    sf::Event event;
    while (window.pollEvent(event)) {
        switch (event.type) {
        case sf::Event::LostFocus:
            application.OnFocusLost();
            break;
        case sf::Event::GainedFocus:
            application.OnFocusGained(false);
            break;
        case sf::Event::Closed:
            application.RequestExit();
            break;
        default:
            input.HandleEvent(event);
            break;
        }
        if (event.type == sf::Event::Resized)
            FollowNativeWindowSize(window.getSystemHandle(), wasMaximised);
    }
}

void DrawFrame(sf::RenderWindow& window)
{
    Core::CDevice& device = Core::CDevice::Instance();
    window.activate();
    device.ApplyView(window);
    device.DrawFrame(window);
    window.display();
}

} // namespace

namespace {

int RunProgram(int argc, char** argv)
{
    std::srand(unsigned(std::time(nullptr)));

    Application& application = Application::Instance();
    if (application.IsAlreadyRunning())
        return 0;

    // The data folder is the folder the program lies in, wherever it was started from.
    const std::string programPath = RunningProgramPath(argc > 0 && argv[0] ? argv[0] : "");
    const std::string programFolder = ProgramFolderOf(programPath);
    const std::filesystem::path dataFolder
        = programFolder.empty() ? std::filesystem::current_path() : std::filesystem::path(programFolder);
    const std::string saveFolder = ToNativePath(CProfileManager::Instance().GetSaveFolder()).value_or("");
    OpenGameLog(dataFolder, saveFolder);

    // Without a display there is no game: say so and leave the save as it is.
    std::string displayError;
    if (!platform::OpenDisplayConnection(displayError)) {
        Core::Log("The game cannot start: " + displayError);
        std::fprintf(stderr, "Marrowdeep 3 cannot start: %s.\n", displayError.c_str());
        return 1;
    }

    // The game program's device: no half-pixel view offset, two samples per pixel where offered.
    sf::priv::setDeviceOptions({ false, true });
    Core::CGameSound::Instance().SetReportPlays(true);
    Core::CLayout1D<Core::LayoutAnimTrait>::SetGameProgramRules(true);
    ISpy::CLevelStatisticStrategy::SetGameProgramRules(true);
    Core::Xml::CSceneCache::Instance().SetRandomClutterPlacement(true);

    CGameParts parts;
    application.SetParts(&parts);
    application.Init(GameDeviceSettings(), dataFolder, Application::Program::Game);
    sf::Clock clock;

    StoreProgramFolder(programFolder);

    // Switching between full screen and window happens inside this same window object.
    sf::RenderWindow* window = Core::CDevice::Instance().GetWindow();
    bool wasMaximised = false;
    CFramePace pace;
    while (window && window->isOpen()) {
        HandleEvents(application, *window, wasMaximised);
        const float dt = ClampFrameTime(clock.restart().asSeconds());
        // No screen left: the loop ends. The window is closed by the application's shutdown, after the
        // textures and the other drawing resources that still use its graphics context are released.
        if (application.Update(dt))
            break;
        DrawFrame(*window);
        pace.Rest();
    }

    application.Shutdown();
    application.SetParts(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) { return CheckLeaksAndReturn(RunProgram(argc, argv)); }
