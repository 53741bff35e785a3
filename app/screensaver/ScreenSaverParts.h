#pragma once
// What the screensaver program adds to the application: its image catalogue and its first screen, the
// loading screen.

#include "app/ApplicationParts.h"

class CScreenSaverParts : public IApplicationParts {
public:
    void RegisterImageCatalogue() override;
    Core::THolder<Core::IContainerR> GetFirstScreenFactory(bool screensaver) override;
    bool IsStartScreen(Core::UI::CScreenBase& screen) override;
    // The park's market, through the game-progress object.
    void UpdateMarket(float dt) override;
    void ResetMarket() override;
};
