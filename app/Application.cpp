/*
 * Runs the program from start-up to shutdown, as game or as screensaver. Init wires the profile
 * services, reads a first copy of the settings, opens the window, loads the data and queues the
 * first screen; Shutdown saves the profiles, takes these down and unwires the services near its
 * end. Update advances the game or, while paused, just the modal screen. The pause flag ties the
 * focus handlers to the frame: losing the focus sets it at once, while regaining it asks for a
 * resume that Update carries out. Work that the program supplies itself goes through Parts().
 */
#include "app/Application.h"

#include "app/ApplicationParts.h"
#include "app/FrameRateCheck.h"
#include "app/KeyboardShortcuts.h"
#include "app/LogFile.h"
#include "app/ProfileCollection.h"
#include "app/ProfileWiring.h"
#include "app/debug/ProfilingTimers.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SaveFolder.h"
#include "app/profiles/SettingsFile.h"
#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Emitter.h"
#include "core3/FrameAnimationFiles.h"
#include "core3/GameSound.h"
#include "core3/Log.h"
#include "core3/ParticleDevice.h"
#include "core3/RandomMusicPlayer.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "platform/instance/InstanceLock.h"
#include "platform/theora/TheoraVideoManager.h"
#include "platform/window/DisplayConnection.h"
#include "sfgfx/RenderWindow.h"
#include "sfgfx/VideoMode.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <system_error>
#include <vector>

namespace {

using CheatKeyDelegate = Core::CMethodDelegate1<CCheatClass, void, sf::Keyboard::Key>;
using CheatCharDelegate = Core::CMethodDelegate1<CCheatClass, void, wchar_t>;
using AppKeyDelegate = Core::CMethodDelegate1<Application, void, sf::Keyboard::Key>;

constexpr int kVideoWorkerThreads = 2;
constexpr float kDesignWidth = 1680.0f;
constexpr float kDesignHeight = 1050.0f;

const char* const kStepSettings = "LOAD: Loading user settings";
const char* const kStepTexts = "LOAD: Loading textures data and texts";
const char* const kStepGameData = "LOAD: Loading gamedata and XML files";
const char* const kStepParticles = "LOAD: Loading particles";

// The application whose log file the engine log writes to now.
Application* g_logOwner = nullptr;

const char* const kLogFileName = "game.log";


void LogStep(const std::string& step) { Core::Log("LOAD: " + step); }

// The error_code overload does not throw, so after a failed change the program goes on in the
// folder it was in, with a log line.
void ChangeDirectory(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error)
        Core::Log("LOAD: cannot change to the folder \"" + folder.string() + "\": " + error.message());
}

} // namespace

// The shared object gets an empty log name, so its constructor leaves the engine log alone until
// OpenLog or OpenLogIn is called.
Application& Application::Instance()
{
    // Made on first use, so that nothing is written before the program has found its folders.
    static Application application(std::string {});
    return application;
}

void Application::OpenLog(const std::string& fileName)
{
    // Flushed before the name changes, so that text still waiting goes to the old file and not
    // into the new one.
    m_log->flush();
    m_log->Buffer().SetFileName(fileName);
    m_log->Buffer().Truncate();
    Core::SetLogStream(m_log.get());
    g_logOwner = this;
}

std::filesystem::path Application::OpenLogIn(
    const std::filesystem::path& folder, const std::string& fallbackFolder)
{
    // The log is made (or emptied) in the first place that takes a regular file; where neither does (a
    // pipe or a folder in both places, nothing writable), the game goes on without one.
    std::filesystem::path path = folder / kLogFileName;
    std::string why;
    // A temporary buffer tries the path first, so m_log is switched over only after a place has
    // been found to work.
    if (!CLogFileBuffer(path.string()).Truncate(&why)) {
        // Folder and name are joined as plain text here, so fallbackFolder must bring its own
        // trailing separator; for the first folder the path operator adds one.
        const std::filesystem::path fallback(fallbackFolder + kLogFileName);
        std::string fallbackWhy;
        if (!CLogFileBuffer(fallback.string()).Truncate(&fallbackWhy)) {
            std::fprintf(stderr, "Marrowdeep 3: no log is written: \"%s\" (%s), \"%s\" (%s)\n", path.c_str(),
                why.c_str(), fallback.c_str(), fallbackWhy.c_str());
            OpenLog(std::string());
            return {};
        }
        path = fallback;
    }
    OpenLog(path.string());
    return path;
}

Application::Application(std::string logFileName, std::ostream* fpsOut)
    : m_log(std::make_unique<CLogFile>(std::move(logFileName)))
    , m_frameRateCheck(std::make_unique<CFrameRateCheck>(fpsOut))
    , m_noParts(std::make_unique<IApplicationParts>())
{
    // Without a name the engine log is left as it is, and so is any file.
    if (!m_log->Buffer().GetFileName().empty())
        OpenLog(m_log->Buffer().GetFileName());
}

Application::~Application()
{
    // Another Application may have opened its log since. Only the current owner detaches the
    // engine log, because that stream goes away with this object's m_log.
    if (g_logOwner == this) {
        Core::SetLogStream(nullptr);
        g_logOwner = nullptr;
    }
}

// Keeps the bare pointer without owning it, so the parts must live as long as the application uses
// them. Null brings back the default parts.
void Application::SetParts(IApplicationParts* parts) { m_parts = parts; }

IApplicationParts& Application::Parts() { return m_parts ? *m_parts : *m_noParts; }

Application::ScreenHolder Application::GetModalScreen() const { return m_modalScreen; }

Application::ScreenHolder Application::GetCheatScreen() const { return m_cheatScreen; }

Application::ScreenHolder Application::GetPauseScreen() const { return m_pauseScreen; }

Core::THolder<Core::CContainer> Application::GetDebugPanel() const { return m_debugPanel; }

const std::string& Application::GetLogFileName() const { return m_log->Buffer().GetFileName(); }

void Application::Log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Formatting uses up an argument list, so the measuring pass works on a copy and leaves the
    // original for the second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // The formatter also writes a closing zero: a text of 3 characters needs 4 places and is
        // then cut back to 3. A failed or empty format skips this and logs an empty text.
        text.resize(std::size_t(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(std::size_t(length));
    }
    va_end(args);
    Core::Log(text);
}

bool Application::IsAlreadyRunning()
{
    switch (Platform::AcquireInstanceLock(kProgramTitle)) {
    case Platform::InstanceLockResult::Acquired:
        return false;
    case Platform::InstanceLockResult::HeldElsewhere:
        return true;
    case Platform::InstanceLockResult::Unavailable:
        Core::Log("The instance lock \"" + Platform::InstanceLockPath(kProgramTitle)
            + "\" cannot be taken; starting anyway");
        return false;
    }
    return false;
}

// ---- Start-up ----

void Application::WireProfileServices()
{
    CProfileManager& profiles = CProfileManager::Instance();
    // Parts() is evaluated here, so SetParts has to come before Init. The manager gets a bare
    // pointer to the services, which this object owns.
    m_profileServices = std::make_unique<CApplicationProfileServices>(Parts());
    profiles.SetServices(m_profileServices.get());
    profiles.SetProgram(m_program == Program::Screensaver ? CProfileManager::Program::Screensaver
                                                          : CProfileManager::Program::Game);
    SetMusicProfile(&profiles.GetMusicProfileAccess());
    m_animationCache = std::make_unique<CProfileAnimationCache>();
    SetFramedAnimationCache(m_animationCache.get());
    Core::SetEffectNameLookup(&LookUpDeviceVariant);
}

void Application::UnwireProfileServices()
{
    // Takes back the pointers handed out by WireProfileServices. The objects themselves stay with
    // their members, so this must happen before those are destroyed.
    Core::SetEffectNameLookup(nullptr);
    SetFramedAnimationCache(nullptr);
    CProfileManager::Instance().SetServices(nullptr);
}

void Application::LoadUserSettingsCopy()
{
    // A private copy: only the full-screen option and the game folder are taken from it. It reads what
    // the real load reads (of a damaged file, the profiles before the damage).
    ProfileCollection copy;
    ReadSettingsFile(CProfileManager::Instance().GetSettingsPath(), copy);
    m_settingsGameFolder = copy.gameFolder;
    // If no profile bears the current player's name, the full-screen option counts as off and the
    // game starts in a window.
    const auto current = copy.profiles.find(copy.currentPlayerName);
    m_settingsFullScreen = current != copy.profiles.end() && current->second.fullScreen;
}

// Gives the primary monitor's share of the window in fractions from 0 to 1. In a 3840 x 1080
// window with a 1920 x 1080 primary monitor at x 1920, left is 0.5, top 0, width 0.5 and height 1.
// A monitor reaching past the window's edge is cut there, and a window without area gets the full
// viewport, which avoids a division by zero.
sf::FloatRect ScreensaverViewport(sf::Vector2u windowSize, const platform::MonitorRect& primary)
{
    if (windowSize.x == 0 || windowSize.y == 0)
        return sf::FloatRect(0.0f, 0.0f, 1.0f, 1.0f);
    const float windowWidth = float(windowSize.x);
    const float windowHeight = float(windowSize.y);
    const float left = std::clamp(float(primary.x) / windowWidth, 0.0f, 1.0f);
    const float top = std::clamp(float(primary.y) / windowHeight, 0.0f, 1.0f);
    const float width = std::min(float(primary.width) / windowWidth, 1.0f - left);
    const float height = std::min(float(primary.height) / windowHeight, 1.0f - top);
    return sf::FloatRect(left, top, width, height);
}

void Application::FitScreensaverView()
{
    // The game picture fills the primary monitor inside a window that may span every monitor.
    Core::CDevice& device = Core::CDevice::Instance();
    sf::RenderWindow* window = device.GetWindow();
    if (!window)
        return;
    const sf::Vector2u windowSize = window->getSize();
    if (windowSize.x == 0 || windowSize.y == 0)
        return;
    platform::MonitorRect primary;
    // If the primary monitor cannot be found, the desktop mode's size at position 0, 0 takes its
    // place.
    if (!platform::PrimaryMonitor(primary)) {
        const sf::VideoMode display = sf::VideoMode::getDesktopMode();
        primary = { 0, 0, display.width, display.height };
    }
    device.SetLogicalSize(sf::Vector2f(float(primary.width), float(primary.height)));
    sf::View view = device.GetView();
    view.setViewport(ScreensaverViewport(windowSize, primary));
    // The view always shows the whole design area, stretched to the viewport: on a 1920 x 1080
    // monitor by about 1.14 across and 1.03 down.
    view.setSize(kDesignWidth, kDesignHeight);
    view.setCenter(kDesignWidth / 2, kDesignHeight / 2);
    // The view is a local copy, so the changes take effect only once it is set, on the device and
    // on the window alike.
    device.SetView(view);
    window->setView(view);
}

void Application::LoadParticles()
{
    m_particleDevice = Core::SetupParticleManager();
    Core::LoadParticleEffects(LoadParticleList("effects/particles.xml"));
}

void Application::Init(
    const Core::CDeviceSettings& settings, const std::filesystem::path& dataFolder, Program program)
{
    m_program = program;
    CProfilingTimers& timers = CProfilingTimers::Instance();
    if (!dataFolder.empty())
        ChangeDirectory(dataFolder);
    WireProfileServices();

    LogStep("Starting the video manager");
    m_videoManager = std::make_unique<TheoraVideoManager>(kVideoWorkerThreads);

    timers.Start(kStepSettings);
    // The real settings load comes later, inside LoadGameData, but the window below already needs
    // the full-screen option and the screensaver needs the game folder.
    LoadUserSettingsCopy();
    timers.Stop(kStepSettings);

    // From here the screensaver works in the game's folder, so relative paths used below, such as
    // "audio" and "effects/particles.xml", are looked up there.
    if (m_program == Program::Screensaver && !m_settingsGameFolder.empty())
        ChangeDirectory(std::filesystem::path(m_settingsGameFolder));

    LogStep("Creating the window and device");
    Core::CDevice::Instance().Init(settings, m_program == Program::Screensaver || m_settingsFullScreen);
    if (m_program == Program::Screensaver)
        FitScreensaverView();

    LogStep("Starting input and sound");
    Core::CInputManager& input = Core::CInputManager::Instance();
    input.Init();
    CCheatClass& cheat = CCheatClass::Instance();
    input.GetCharDelegates().Add(CheatCharDelegate::Create(&cheat, &CCheatClass::OnChar));
    input.GetKeyDownDelegates().Add(CheatKeyDelegate::Create(&cheat, &CCheatClass::OnKeyPressed));
    Core::CGameSound::Instance().SetFolder("audio");

    timers.Start(kStepTexts);
    Parts().RegisterImageCatalogue();
    Core::LoadTextTable("");
    timers.Stop(kStepTexts);

    timers.Start(kStepGameData);
    LoadGameData();
    timers.Stop(kStepGameData);

    LogStep("Creating the debug panel");
    // The panel exists from here on but is hidden by its opacity of 0; UpdateGame goes on updating
    // it all the same.
    if (!m_debugPanel)
        CreateDebugPanel();
    if (m_debugPanel)
        m_debugPanel->SetOpacity(0.0f);

    timers.Start(kStepParticles);
    LoadParticles();
    timers.Stop(kStepParticles);

    LogStep("Showing the first screen");
    // The screen is only queued here. It comes up once UpdateGame advances the transition worker.
    const Core::THolder<Core::IContainerR> first
        = Parts().GetFirstScreenFactory(m_program == Program::Screensaver);
    if (first)
        GetTransitionWorker().QueueShowNew(first, CFadeEffect::Create());
    else
        Core::Log("LOAD: no first screen to show");

    // Joined up after all loading, so the application's own keys do nothing during start-up. The
    // flag set next allows Shutdown to save the profiles.
    input.GetKeyDownDelegates().Add(AppKeyDelegate::Create(this, &Application::OnKeyPressed));
    m_initialised = true;
    LogStep("Start-up finished");
}

// The leading :: is needed because this method hides the global function of the same name. The
// real settings load is passed in as a callback, so the loader decides at which point it runs.
void Application::LoadGameData()
{
    ::LoadGameData(std::filesystem::path(), [] { CProfileManager::Instance().LoadSettings(); });
}

// ---- Frame ----

void Application::UpdateModalScreen(float dt)
{
    if (!m_modalScreen)
        return;
    // The local holder keeps the screen alive to the end of this step, even if its own update or
    // input handling empties m_modalScreen.
    const ScreenHolder modal = m_modalScreen;
    modal->Update(dt);
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    modal->HandleInput(mouse);
    Core::CInputManager::Instance().UpdateMousePosition();
}

void Application::UpdateGame(float dt)
{
    Parts().UpdateTrophyManager(dt);
    Core::UpdateParticleManager(dt);
    Core::CUpdaterList::Instance().Update(dt);
    if (!CProfileManager::Instance().IsSeekAndSprintMode())
        Parts().UpdateMarket(dt);
    Core::UI::CScreenManager::Instance().Update(dt);
    GetTransitionWorker().UpdateActions(dt);
    ShowSaveNotice();
    if (m_debugPanel) {
        const Core::THolder<Core::CContainer> panel = m_debugPanel;
        Parts().UpdateDebugPanel(*panel, dt);
    }
    // The check is fed frame times only while it is running, since && skips Step otherwise. When
    // Step returns true, the netbook mode question follows.
    if (m_frameRateCheck->IsChecking() && m_frameRateCheck->Step(dt))
        AskNetbookMode();
}

bool Application::Update(float dt)
{
    // This and the sound actions come before the pause test, so both go on while the game is
    // paused.
    CProfileManager::Instance().GetCurrentProfile().statistics.playTime += dt;
    Core::CGameSound::Instance().UpdateActions(dt);
    if (m_paused)
        UpdateModalScreen(dt);
    else
        UpdateGame(dt);
    // The resume is carried out after the branch, so a request made during this frame cannot
    // switch it from modal to game halfway; the game moves again from the next Update.
    if (m_resumeRequested) {
        m_resumeRequested = false;
        m_paused = false;
    }
    Core::CDevice::Instance().Update();
    // True means that no screen is left.
    return Core::UI::CScreenManager::Instance().GetScreens().empty();
}

// ---- Focus ----

bool Application::OnFocusLost()
{
    // Without a modal screen, a paused Update advances only the play time, the sound actions and
    // the device, so the game stands still.
    m_paused = true;
    m_pauseScreen = Parts().OpenPauseScreen();
    Core::CGameSound::Instance().SetPaused(true);
    if (Core::CDevice::Instance().IsFullscreen())
        Parts().MinimiseWindow();
    return false;
}

bool Application::OnFocusGained(bool keepPaused)
{
    // Takes the pause screen away but leaves m_paused set and the sound paused, so the game does
    // not go on.
    if (keepPaused) {
        if (m_pauseScreen) {
            Core::UI::CScreenManager::Instance().RemoveScreen(m_pauseScreen);
            m_pauseScreen = ScreenHolder();
        }
        return false;
    }
    // With a modal screen open no resume is asked for: the game stays paused, though the sound
    // comes back below.
    if (!m_modalScreen)
        m_resumeRequested = true;
    if (m_pauseScreen) {
        const ScreenHolder pause = m_pauseScreen;
        m_pauseScreen = ScreenHolder();
        // Under a modal screen UpdateGame does not run, and neither do the screen manager's update
        // and the transition worker, so the pause screen is removed at once and not hidden with an
        // animation.
        if (m_modalScreen)
            Core::UI::CScreenManager::Instance().RemoveScreen(pause);
        else
            pause->HideAnimated();
    }
    Core::CGameSound::Instance().SetPaused(false);
    return false;
}

// ---- Shutdown ----

void Application::Shutdown()
{
    Core::ShutdownParticleManager();
    m_particleDevice = Core::THolder<MP_Device_WRAP>();

    if (m_debugPanel) {
        // The member is emptied before Remove, so code that runs during the removal already finds
        // no panel, while the local holder keeps it alive. The cheat screen below is handled the
        // same way.
        const Core::THolder<Core::CContainer> panel = m_debugPanel;
        m_debugPanel = Core::THolder<Core::CContainer>();
        panel->Remove(false);
    }

    // Without a start-up the profiles were never read: saving them would wipe the player's file.
    if (m_initialised)
        CProfileManager::Instance().SaveSettings();

    Core::CInputManager& input = Core::CInputManager::Instance();
    input.GetKeyDownDelegates().Remove(AppKeyDelegate::Create(this, &Application::OnKeyPressed));
    input.GetKeyDownDelegates().Remove(
        CheatKeyDelegate::Create(&CCheatClass::Instance(), &CCheatClass::OnKeyPressed));

    if (m_cheatScreen) {
        const ScreenHolder cheat = m_cheatScreen;
        m_cheatScreen = ScreenHolder();
        cheat->Remove(false);
    }

    Core::ClearFontCache();
    Core::CUpdaterList::Instance().Clear();
    // Queued transitions go before the screens they may refer to, and the screens and their
    // holders go before the device is shut down.
    GetTransitionWorker().ClearActions();
    Core::UI::CScreenManager::Instance().CloseAllScreens();
    m_modalScreen = ScreenHolder();
    m_noticeScreen = ScreenHolder();
    m_pauseScreen = ScreenHolder();
    Core::CDevice::Instance().Shutdown();
    Core::CGameSound::Instance().ReleaseAll();
    m_videoManager.reset();

    // Has to come after SaveSettings, so that the profile manager still has its services while it
    // saves.
    UnwireProfileServices();
    // A second Shutdown without a new Init then skips the saving.
    m_initialised = false;
    Core::Log("Shutdown finished");
}
