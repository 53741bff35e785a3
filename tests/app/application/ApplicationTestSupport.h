/*
 * Lets a test drive an Application without the real game screens. The fixture hands it a FakeParts
 * object, which opens probe screens through the engine's own factories, records some requests in
 * public fields and answers others from them. Screens, probes and several of the parts' methods
 * append short words to one shared trace, so a test can compare the order of calls within a frame.
 * Engine singletons outlive a single test, so the fixture resets them both before the application
 * is built and before it is destroyed.
 */
#pragma once
// Stand-in game parts for the application's tests: plain dialog screens for the exit confirmation, the
// netbook question, the cheat screen and the pause screen, a start screen, and a trace of the calls the
// application makes on them. The fixture puts the engine's global state back between tests.

#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/DialogScreen.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace AppTest {

using Core::THolder;
using Core::UI::CScreenBase;
using Result = Core::UI::DialogResult;
using Dialog = Core::UI::CDialogScreen<Result>;

// Where the screens and probes write what happened, in order.
inline std::vector<std::string>& Trace()
{
    // A static inside an inline function is one object for the whole program, so test files that
    // include this header share the same trace.
    static std::vector<std::string> trace;
    return trace;
}

// A screen that notes its updates under its label.
class ProbeScreen : public Dialog {
public:
    // Read at each update, so the parts can rename a screen after opening it; until then it traces
    // as "screen".
    std::string label = "screen";
    void OnUpdate(const float& dt) override
    {
        // Noted before the base update, so entries caused by that update come after the screen's
        // own.
        Trace().push_back(label);
        Dialog::OnUpdate(dt);
    }
};

// Adds nothing but a type of its own, by which IsStartScreen recognises it.
class StartScreen : public ProbeScreen { };

// Showing and hiding take effect at once and just flip the flag. A hidden cheat screen is not
// removed, so the same object can be shown again.
class CheatScreen : public ProbeScreen {
public:
    bool shown = false;
    void ShowAnimated() override
    {
        shown = true;
        Trace().push_back("cheat show");
    }
    void HideAnimated() override
    {
        shown = false;
        Trace().push_back("cheat hide");
    }
};

// Unlike the cheat screen, this one removes itself as soon as it is asked to hide, with no
// animation to wait for.
class PauseScreen : public ProbeScreen {
public:
    void HideAnimated() override
    {
        Trace().push_back("pause hide");
        Remove(false);
    }
};

// Wraps a screen type in the factory form that the engine's Create functions take, so test screens
// are opened the same way as registered ones.
template <class T> THolder<Core::IContainerR> FactoryOf() { return Core::ContainerRImplement<T>::New(); }

template <class T> THolder<T> OpenTop() { return CScreenBase::Create(FactoryOf<T>()).template Cast<T>(); }

template <class T> THolder<T> OpenOver(THolder<CScreenBase> parent)
{
    return CScreenBase::CreateOver(FactoryOf<T>(), parent).template Cast<T>();
}

class UpdaterProbe : public Core::IUpdateble {
public:
    void Update(const float&) override { Trace().push_back("updaters"); }
};

// Like the updater probe, it leaves a fixed word in the trace when its list is updated. A test has
// to add either probe itself, and Reset empties both lists again.
class ActionProbe : public Core::CActionBase {
public:
    void Update(const float&) override { Trace().push_back("transitions"); }
};

// The strings and counters are for the test to read, the two flags for the test to set. Nothing
// here changes the flags, so a minimise request raises minimiseCalls but leaves IsWindowMinimised
// as it was.
class FakeParts : public IApplicationParts {
public:
    std::wstring exitTextKey;
    bool minimised = false;
    bool canConfirmExit = true;
    int minimiseCalls = 0;

    THolder<Core::IContainerR> GetFirstScreenFactory(bool) override { return FactoryOf<StartScreen>(); }
    bool IsStartScreen(CScreenBase& screen) override
    {
        return dynamic_cast<StartScreen*>(&screen) != nullptr;
    }
    ScreenHolder OpenExitConfirmation(ScreenHolder parent, const std::wstring& textKey) override
    {
        // Stored before the refusal below, so a test can check which text was asked for even when
        // no screen opens.
        exitTextKey = textKey;
        if (!canConfirmExit)
            return ScreenHolder();
        const THolder<ProbeScreen> screen = OpenOver<ProbeScreen>(parent);
        screen->label = "exit";
        return screen;
    }
    ScreenHolder OpenNetbookQuestion(ScreenHolder parent) override
    {
        Trace().push_back("netbook question");
        const THolder<ProbeScreen> screen = OpenOver<ProbeScreen>(parent);
        screen->label = "netbook";
        return screen;
    }
    ScreenHolder OpenCheatScreen(ScreenHolder parent) override
    {
        const THolder<CheatScreen> screen = OpenOver<CheatScreen>(parent);
        screen->label = "cheat";
        return screen;
    }
    // The cast is unchecked, so the argument must be a screen that came from OpenCheatScreen.
    bool IsCheatScreenShown(CScreenBase& screen) override { return static_cast<CheatScreen&>(screen).shown; }
    ScreenHolder OpenPauseScreen() override
    {
        // Opened without a parent, unlike the other dialogs of these parts.
        const THolder<PauseScreen> screen = OpenTop<PauseScreen>();
        screen->label = "pause";
        return screen;
    }
    THolder<Core::CContainer> CreateDebugPanel() override { return Core::CContainer::Create(); }
    void UpdateDebugPanel(Core::CContainer&, float) override { Trace().push_back("debug panel"); }
    void UpdateTrophyManager(float) override { Trace().push_back("trophies"); }
    void UpdateMarket(float) override { Trace().push_back("market"); }
    void MinimiseWindow() override { ++minimiseCalls; }
    bool IsWindowMinimised() override { return minimised; }
};

inline void TypeText(const std::wstring& text)
{
    for (wchar_t c : text)
        CCheatClass::Instance().OnChar(c);
}

inline void SetCheatMode(bool on)
{
    TypeText(L"#"); // forgets a half-typed word
    // The same word switches the mode on and off, so it is typed just when the current mode
    // differs from the wanted one; typing it regardless would reverse a mode that was already
    // right.
    if (CCheatClass::Instance().IsCheatMode() != on)
        TypeText(L"quillkap");
}

// Puts the screen stack, the transition worker, the updater list, the current profile and the cheat
// mode back to a clean state around each test.
class ApplicationFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        app = std::make_unique<Application>(TempLog("md3-app").string(), &fpsOut);
        app->SetParts(&parts);
    }
    void TearDown() override
    {
        // Screens are closed and lists emptied while the application still exists. The log file is
        // removed after the application that was given its path is gone.
        Reset();
        app.reset();
        std::filesystem::remove(TempLog("md3-app"));
    }

    std::ostringstream fpsOut;
    FakeParts parts;
    // The application gets plain pointers to the stream and the parts above. Members are destroyed
    // in reverse order, so declaring it last keeps both alive for as long as it exists.
    std::unique_ptr<Application> app;

    static void Reset()
    {
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
        SetCheatMode(false);
        // Comes last because the steps before it can still add entries, and a test must start with
        // an empty trace.
        Trace().clear();
    }

    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    static const std::list<THolder<CScreenBase>>& Screens()
    {
        return Core::UI::CScreenManager::Instance().GetScreens();
    }
    // Lets a screen close with a result, as its own buttons do.
    static void Answer(const THolder<CScreenBase>& screen, Result result)
    {
        // The result is set before the removal, so it is already in place for whatever the closing
        // triggers. The screen must be a Dialog, as the probe screens here are.
        screen.Cast<Dialog>()->m_result = result;
        screen->Remove(false);
    }
    static std::filesystem::path TempLog(const std::string& name)
    {
        // Gives names such as md3-app-1234.log, so parallel test processes write separate logs.
        // SetUp and TearDown must pass the same name to reach the same file.
        return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".log");
    }
};

} // namespace AppTest
