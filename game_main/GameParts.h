#pragma once
// The game program's parts of the application: its image catalogue, its first screens, the screens it
// opens over the game (the cheat screen among them) and its window.
// Operations not listed here keep the application's defaults until their subsystems exist.

#include "app/ApplicationParts.h"

class CGameParts : public IApplicationParts {
public:
    // The game program's catalogue (its own paths of three tutorial pages).
    void RegisterImageCatalogue() override;
    // The splash screen for the game, the loading screen for the screensaver.
    Core::THolder<Core::IContainerR> GetFirstScreenFactory(bool screensaver) override;
    // True for the splash and the loading screen.
    bool IsStartScreen(Core::UI::CScreenBase& screen) override;
    // The exit question (with its "don't ask again" box), the netbook-mode notice and the pause overlay.
    ScreenHolder OpenExitConfirmation(ScreenHolder parent, const std::wstring& textKey) override;
    ScreenHolder OpenNetbookQuestion(ScreenHolder parent) override;
    ScreenHolder OpenMessage(ScreenHolder parent, const std::wstring& text) override;
    ScreenHolder OpenPauseScreen() override;
    // The debug cheat screen over parent (cheat mode), and whether it is slid in.
    ScreenHolder OpenCheatScreen(ScreenHolder parent) override;
    bool IsCheatScreenShown(Core::UI::CScreenBase& cheatScreen) override;
    // A new cursor of that generated class of the "Cursors" folder; empty for a name it does not have.
    Core::THolder<Core::CComponent> CreateCursor(const std::string& className) override;
    // The trophy pop-ups' sequence.
    void UpdateTrophyManager(float dt) override;
    // The park's market, through the game-progress object.
    void UpdateMarket(float dt) override;
    void ResetMarket() override;
    void MinimiseWindow() override;
    bool IsWindowMinimised() override;
};
