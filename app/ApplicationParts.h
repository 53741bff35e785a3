#pragma once
// What the application asks of the parts of the game built on top of it: the first screen, the screens
// it opens over the game (exit confirmation, netbook question, cheat screen, pause screen), the debug
// panel, the trophy manager's pop-ups, the market, the image catalogue and the custom cursors, and the
// window's minimised state, which only the host's window knows.
//
// Each program fills these in the one implementation it hands to Application::SetParts (the game's
// CGameParts, the screensaver's CScreenSaverParts). The defaults do nothing and every creator returns an
// empty holder, so a host that hands no parts (the tests) starts and runs the application all the same;
// the default debug panel is the real one (the debug overlay).

#include "core3/RefCount.h"

#include <string>

namespace Core {
class CComponent;
class CContainer;
class IContainerR;
namespace UI {
    class CScreenBase;
}
} // namespace Core

class IApplicationParts {
public:
    using ScreenHolder = Core::THolder<Core::UI::CScreenBase>;

    virtual ~IApplicationParts() = default;

    // ---- Start-up ----

    // Declares every image of the generated scenes in the texture catalogue (each program links its own).
    virtual void RegisterImageCatalogue() { }
    // The factory of the first screen: the splash screen of the game program, the loading screen of the
    // screensaver program.
    virtual Core::THolder<Core::IContainerR> GetFirstScreenFactory(bool screensaver);
    // True for the loading and the splash screen, over which the application opens nothing.
    virtual bool IsStartScreen(Core::UI::CScreenBase& /*screen*/) { return false; }

    // ---- Screens the application opens (each opened over parent, put on the screen stack, initialised
    // and attached; the exit confirmation and the netbook question are Core::UI::CDialogScreen of
    // Core::UI::DialogResult, whose result the application reads when they close) ----

    // The exit confirmation; its yes stores Yes and closes all screens, its no stores No and removes it.
    // Its text label shows the text of textKey ("UI.ExitGameConfirm").
    virtual ScreenHolder OpenExitConfirmation(ScreenHolder parent, const std::wstring& textKey);
    // The question that offers netbook mode; a click stores Yes and removes it.
    virtual ScreenHolder OpenNetbookQuestion(ScreenHolder parent);
    // A message with that text and one button, which closes it.
    virtual ScreenHolder OpenMessage(ScreenHolder parent, const std::wstring& text);
    // The debug cheat screen; its ShowAnimated and HideAnimated slide it in from and out to the right.
    virtual ScreenHolder OpenCheatScreen(ScreenHolder parent);
    virtual bool IsCheatScreenShown(Core::UI::CScreenBase& /*cheatScreen*/) { return false; }
    // The pause screen, a top-level screen with a scene of its own; its HideAnimated closes it.
    virtual ScreenHolder OpenPauseScreen();

    // ---- Debug panel ----

    // A new debug information panel, not yet initialised: by default the debug overlay (CDebugInfo),
    // placed for the desktop's width, which the default update steps.
    virtual Core::THolder<Core::CContainer> CreateDebugPanel();
    virtual void UpdateDebugPanel(Core::CContainer& panel, float dt);

    // ---- Per frame ----

    // Steps the trophy and statistics manager's action worker (its pop-ups).
    virtual void UpdateTrophyManager(float /*dt*/) { }
    // Gives the frame time to the market's timer (through the hidden-object item catalogue).
    virtual void UpdateMarket(float /*dt*/) { }
    // Starts a fresh market for the current player.
    virtual void ResetMarket() { }

    // ---- Cursors and the window ----

    // A new custom cursor of that generated class name; empty for a name no cursor class has.
    virtual Core::THolder<Core::CComponent> CreateCursor(const std::string& className);
    virtual void MinimiseWindow() { }
    virtual bool IsWindowMinimised() { return false; }
};
