// The screensaver program: the game's attract run inside a screensaver daemon's window or full screen,
// its preview picture, and its options dialog (see CommandLine.h).

#include "app/Application.h"
#include "app/ExitLeakCheck.h"
#include "app/screensaver/CommandLine.h"
#include "app/screensaver/OptionsWindow.h"
#include "app/screensaver/PreviewWindow.h"
#include "app/screensaver/ScreenSaverHost.h"
#include "app/screensaver/ScreenSaverOptions.h"
#include "app/screensaver/ScreenSaverParts.h"
#include "app/screensaver/StopSignal.h"
#include "app/screensaver/X11Support.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The folder the program lies in, where its data lies too.
std::filesystem::path ProgramFolder(const char* argv0)
{
    std::error_code error;
    // The link names the running executable whatever argv[0] or the current folder is; the
    // error-code form does not throw when it cannot be read.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && self.has_parent_path())
        return self.parent_path();
    const std::filesystem::path given = argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
    // Without the link, "./bin/saver" gives "./bin", while a bare name or a null argv[0] gives an
    // empty path.
    return given.parent_path();
}

} // namespace

namespace {

int RunProgram(int argc, char** argv)
{
    std::srand(unsigned(std::time(nullptr)));
    // With argc 0 there is no program name to skip, and the range is empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ScreenSaverCommand command = ParseScreenSaverCommand(args, std::getenv("XSCREENSAVER_WINDOW"));

    // Both handlers are installed before the mode is chosen, so that no mode opens a window under
    // Xlib's default error handler, and an early stop signal is remembered.
    InstallStopSignals();
    InstallX11ErrorHandler();
    switch (command.mode) {
    case ScreenSaverCommand::Mode::Help:
        std::fputs(ScreenSaverUsage().c_str(), stdout);
        return 0;
    case ScreenSaverCommand::Mode::Invalid:
        std::fprintf(
            stderr, "marrowdeep3-screensaver: %s\n%s", command.error.c_str(), ScreenSaverUsage().c_str());
        return 2;
    case ScreenSaverCommand::Mode::SetVolume: {
        // Unlike the dialog, a command tells whether it worked.
        bool saved = false;
        // Loading comes first because confirming writes the whole collection back; without it the
        // stored player profiles would be replaced by an empty collection.
        InitOptionsDialog();
        ConfirmOptionsDialog(command.volumePosition, &saved);
        if (!saved)
            std::fprintf(stderr, "marrowdeep3-screensaver: the settings file could not be written\n");
        return saved ? 0 : 1;
    }
    case ScreenSaverCommand::Mode::Configure:
        return RunOptionsWindow();
    case ScreenSaverCommand::Mode::Preview:
        return RunPreview(command.window);
    case ScreenSaverCommand::Mode::Run:
        break;
    }

    // Static, so that the pointer handed to the application stays valid after this function
    // returns, when the leak check runs.
    static CScreenSaverParts parts;
    Application& application = Application::Instance();
    application.SetParts(&parts);
    return RunScreenSaver(application, command.window, ProgramFolder(argc > 0 ? argv[0] : nullptr));
}

} // namespace

// RunProgram is evaluated as the argument, so its locals are destroyed before the leak check
// starts.
int main(int argc, char** argv) { return CheckLeaksAndReturn(RunProgram(argc, argv)); }
