#pragma once
// The arcade zone window: a token slot over the park map. Dropping a coin spends one puzzle token,
// plays the coin's fall and closes the window 1.5 s later with its coin-dropped mark set, after which the
// park screen goes on to the puzzle selection. The close button or a click outside closes it without
// paying. Without a token a hint follows the mouse over the drop button, and a click there does nothing.

#include "anims/park/ArcadeZoneCashWindow.h"
#include "core3/Delegate.h"
#include "sfgfx/Mouse.h"

class CArcadeZoneWindow : public Anims::CArcadeZoneCashWindow {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    static Core::THolder<CArcadeZoneWindow> New();

    CArcadeZoneWindow() = default;
    ~CArcadeZoneWindow() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;

    void OnDropCoinClicked(ControlHolder control, const Core::Vector2& position, sf::Mouse::Button button);
    void OnCoinDropped();
    void OnCloseClicked(ControlHolder control, const Core::Vector2& position, sf::Mouse::Button button);
    void Close();
    void ShowNoTokenHint(ControlHolder control);
    void HideNoTokenHint(ControlHolder control);

    // True once a token was spent and the window closed because of it.
    bool IsCoinDropped() const { return m_coinDropped; }
    bool IsDropping() const { return m_dropping; }
    Core::THolder<Core::CContainer> GetNoTokenHint() const { return m_noTokenHint; }

protected:
    bool m_coinDropped = false;

private:
    Core::THolder<Core::CContainer> m_noTokenHint;
    // Set from the drop until the window closes: a click outside may then no longer close it unpaid.
    bool m_dropping = false;
};
