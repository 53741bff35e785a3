#pragma once
// The minigame buttons of the puzzle menu: an action worker and a control, with the six parts that each
// minigame button supplies (open shell, picture, closed shell, icon, and the hit boxes of the open and
// the closed shell) and the locked state. Hovering an unlocked button fades the closed shell and icon
// out and the open shell and picture in, and the larger open shell then answers the mouse; leaving
// fades back. The fades start from the parts' current opacities, so a quick leave reverses smoothly.
// The puzzle menu advances the button's action worker every frame.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CPuzzleScreenButton : public Core::CActionWorker, public Core::UI::CControlBase {
public:
    static constexpr float kFadeTime = 0.2f;

    CPuzzleScreenButton() = default;
    ~CPuzzleScreenButton() override = default;

    // Locks (false) or unlocks the minigame. Locked, only the closed shell shows; unlocked, the button
    // shows its rest look (closed shell and icon opaque, open shell and picture transparent). The
    // control's own enabled state stays as it is: the button keeps raising its hover events, which the
    // puzzle menu uses to show why a minigame is locked.
    void SetEnabled(bool enabled) override;
    bool IsLocked() const { return m_locked; }

    // Open (close) the shell unless locked, then raise the mouse-enter (-leave) event either way.
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    virtual Core::THolder<Core::CComponent> GetShellO() = 0;
    virtual Core::THolder<Core::CComponent> GetImage() = 0;
    virtual Core::THolder<Core::CComponent> GetShellC() = 0;
    virtual Core::THolder<Core::CComponent> GetIcon() = 0;
    virtual Core::THolder<Core::CComponent> GetHitBox1() = 0;
    virtual Core::THolder<Core::CComponent> GetHitBoxClosed() = 0;

private:
    // Hit rectangle from hitBox, then fades to the open (true) or closed look.
    void FadeTo(bool open);

    bool m_locked = false;
};
