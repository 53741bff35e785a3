#pragma once
// The full-screen overlay the application shows while its window has lost the focus. It appears at
// once and fades out in 0.2 s when hidden.

#include "anims/menus/PauseScreen.h"

class CPauseScreen : public Anims::CPauseScreen {
public:
    static Core::THolder<CPauseScreen> Create();

    CPauseScreen();
    ~CPauseScreen() override;

    void Init() override;
    void Remove(bool force) override;
    void OnUpdate(const float& dt) override;
    // Centred on the design screen.
    void OnAttached() override;
    // Fades from the current opacity to 0 in 0.2 s, then removes the screen.
    void HideAnimated() override;
};
