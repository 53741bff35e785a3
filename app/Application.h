#pragma once
// The application: the one object both programs drive. The host (the game's main loop or the
// screensaver's window) asks IsAlreadyRunning once, calls Init once, then Update once per frame followed
// by its drawing, and Shutdown at the end; in between it reports focus changes and close requests. The
// application owns the start-up order of the engine services and the game data, the per-frame order in
// which they are stepped, the pause state, the screens it opens over the game (ModalQuestions.cpp), the
// keyboard shortcuts (KeyboardShortcuts.cpp) and the final save of the player profiles.
//
// Its constructor empties its log file and makes it the engine log's sink. Main thread only.

#include "core3/RefCount.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <filesystem>
#include <memory>
#include <string>

namespace Core {
class CContainer;
struct CDeviceSettings;
namespace UI {
    class CControlBase;
    class CScreenBase;
} // namespace UI
} // namespace Core

namespace platform {
struct MonitorRect;
} // namespace platform

class CApplicationProfileServices;
class CFrameRateCheck;
class CLogFile;
class CProfileAnimationCache;
class IApplicationParts;
class MP_Device_WRAP;
class TheoraVideoManager;

class Application {
public:
    enum class Program { Game, Screensaver };
    using ScreenHolder = Core::THolder<Core::UI::CScreenBase>;

    // The program's application, made on first use; it logs nothing until the program opens its log.
    static Application& Instance();

    // An application logging to logFileName: the file is emptied and the engine log writes to it from
    // now on. With an empty name the engine log stays as it is, and the application's lines go where it
    // writes. fpsOut receives the frame-rate check's lines (null: stdout).
    explicit Application(std::string logFileName = "game.log", std::ostream* fpsOut = nullptr);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Releases what is still held; gives the engine log back to stderr when it still writes here.
    virtual ~Application();

    // ---- Wiring (before Init) ----

    // The later parts of the game the application calls (see ApplicationParts.h); null: none. Not owned.
    void SetParts(IApplicationParts* parts);
    IApplicationParts& Parts();

    // ---- Life cycle ----

    // Single-instance test: true when another process holds the instance lock "Marrowdeep 3"; otherwise
    // this process takes it (for the rest of its life) and the answer is false. A lock that cannot be
    // taken at all counts as no other instance.
    bool IsAlreadyRunning();
    // Start-up. The current directory becomes dataFolder (the folder the program lies in; empty keeps
    // it), where every data path below is looked up. The screensaver then moves on to the game folder
    // that the settings name, when they name one. Every step is logged with a "LOAD: " line; nothing
    // stops the start-up.
    void Init(const Core::CDeviceSettings& settings, const std::filesystem::path& dataFolder,
        Program program = Program::Game);
    // One frame of dt seconds; true when the screen stack is empty (the game program then ends its loop).
    // The host draws after it.
    bool Update(float dt);
    // The orderly end, with the final save of the player profiles.
    void Shutdown();
    // Always false.
    bool OnFocusLost();
    bool OnFocusGained(bool keepPaused);

    // Makes fileName the log from now on (the engine log's too), emptied.
    void OpenLog(const std::string& fileName);
    // Opens "game.log" in folder, or where that folder cannot be written, in fallbackFolder (a folder
    // path ending in "/", empty for the current directory). Returns the log's path; where neither place
    // takes a regular file (a pipe or a folder stands there, nothing can be made), the game goes on
    // without a log, says so on standard error, and an empty path is returned.
    std::filesystem::path OpenLogIn(const std::filesystem::path& folder, const std::string& fallbackFolder);
    // Appends one formatted line to the engine log.
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const std::string& GetLogFileName() const;
    // Fills the game data below the current directory, the player profiles last.
    void LoadGameData();

    // ---- Screens over the game (ModalQuestions.cpp) ----

    // Always false.
    bool RequestExit();
    ScreenHolder ShowCheatScreen();
    void AskNetbookMode();
    // Shows the next message about the save (CProfileManager::TakeSaveNotice) over the game, one at a
    // time, over the newest screen once it is at rest (not a start screen).
    void ShowSaveNotice();
    // Names the dialog, hands its closing to OnModalScreenClosed and to the screen it was opened over,
    // and brings it in over that screen, above the game.
    void BringInOver(const ScreenHolder& parent, const ScreenHolder& dialog, const wchar_t* name);
    void OnModalScreenClosed(Core::THolder<Core::UI::CControlBase> screen);
    void SetFpsChecking(bool on);

    // ---- Keyboard shortcuts and the debug panel (KeyboardShortcuts.cpp) ----

    void OnKeyPressed(sf::Keyboard::Key key);
    void CreateDebugPanel();
    void ShowDebugPanel(bool show);
    bool IsDebugPanelVisible();

    // ---- State ----

    bool IsPaused() const { return m_paused; }
    bool IsInitialised() const { return m_initialised; }
    Program GetProgram() const { return m_program; }
    ScreenHolder GetModalScreen() const;
    ScreenHolder GetCheatScreen() const;
    ScreenHolder GetPauseScreen() const;
    Core::THolder<Core::CContainer> GetDebugPanel() const;
    CFrameRateCheck& GetFrameRateCheck() { return *m_frameRateCheck; }

    // Screensaver program: fits the game picture (1680 x 1050) to the primary monitor inside the window,
    // which may span every monitor. Init calls it; the host calls it again when its window changes size.
    void FitScreensaverView();

private:
    void WireProfileServices();
    void UnwireProfileServices();
    void LoadUserSettingsCopy();
    void LoadParticles();
    void UpdateModalScreen(float dt);
    void UpdateGame(float dt);

    std::unique_ptr<CLogFile> m_log;
    Core::THolder<Core::CContainer> m_debugPanel;
    ScreenHolder m_modalScreen;
    ScreenHolder m_cheatScreen;
    ScreenHolder m_noticeScreen;
    ScreenHolder m_pauseScreen;
    Core::THolder<MP_Device_WRAP> m_particleDevice;
    std::unique_ptr<TheoraVideoManager> m_videoManager;
    bool m_paused = false;
    bool m_resumeRequested = false;
    std::unique_ptr<CFrameRateCheck> m_frameRateCheck;

    Program m_program = Program::Game;
    bool m_initialised = false;
    // The start-up copy of "Setting": the current profile's full-screen option and the game folder.
    bool m_settingsFullScreen = false;
    std::wstring m_settingsGameFolder;
    IApplicationParts* m_parts = nullptr;
    std::unique_ptr<IApplicationParts> m_noParts;
    std::unique_ptr<CApplicationProfileServices> m_profileServices;
    std::unique_ptr<CProfileAnimationCache> m_animationCache;
};

// The part of a window (fractions of its width and height) that shows the primary monitor, for a window
// whose top-left corner lies at the screen's origin: the monitor's offset on the screen and its size,
// cut to the window.
sf::FloatRect ScreensaverViewport(sf::Vector2u windowSize, const platform::MonitorRect& primary);
