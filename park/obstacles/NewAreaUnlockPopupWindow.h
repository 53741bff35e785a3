#pragma once
// The pop-up that lists what a newly opened area of the park brings: the hidden-object scenes and the
// attraction upgrades that became available (the profile's two unlock summaries). Mode 1 (obstacle 1)
// announces the arcade zone instead of upgrades. A click closes it once it has been on show for a second.

#include "anims/park/NewAreaUnlockedPopup.h"

class CNewAreaUnlockPopupWindow : public Anims::CNewAreaUnlockedPopup {
public:
    static Core::THolder<CNewAreaUnlockPopupWindow> Create();
    CNewAreaUnlockPopupWindow();
    ~CNewAreaUnlockPopupWindow() override;

    void SetMode(int mode);
    int GetMode() const { return m_mode; }
    bool IsClosable() const { return m_closable; }

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnShown() override;

private:
    int m_mode = 0;
    float m_shownTime = -1.0f;
    bool m_closable = false;
    bool m_closing = false;
};
