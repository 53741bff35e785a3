#pragma once
// The minigame buttons of the puzzle menu: an action worker and a control, with the six parts that each
// minigame button supplies (open shell, picture, closed shell, icon, and the hit boxes of the open and
// the closed shell) and the locked state. Stand-in in part: the hover handling that fades between the
// closed and the open shell over these parts comes with the puzzle menu screen.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

class CPuzzleScreenButton : public Core::CActionWorker, public Core::UI::CControlBase {
public:
    CPuzzleScreenButton() = default;
    ~CPuzzleScreenButton() override = default;

    // Locks (false) or unlocks the minigame. Locked, only the closed shell shows; unlocked, the button
    // shows its rest look (closed shell and icon opaque, open shell and picture transparent). The
    // control's own enabled state stays as it is: the button keeps raising its hover events, which the
    // puzzle menu uses to show why a minigame is locked.
    void SetEnabled(bool enabled) override
    {
        m_locked = !enabled;
        const Core::THolder<Core::CComponent> shellO = GetShellO();
        const Core::THolder<Core::CComponent> shellC = GetShellC();
        const Core::THolder<Core::CComponent> icon = GetIcon();
        const Core::THolder<Core::CComponent> image = GetImage();
        for (const Core::THolder<Core::CComponent>* part : { &shellO, &image, &icon }) {
            if (*part)
                (*part)->SetVisible(enabled);
        }
        if (!enabled)
            return;
        for (const Core::THolder<Core::CComponent>* part : { &shellC, &icon }) {
            if (*part)
                (*part)->SetOpacity(1.0f);
        }
        for (const Core::THolder<Core::CComponent>* part : { &shellO, &image }) {
            if (*part)
                (*part)->SetOpacity(0.0f);
        }
    }
    bool IsLocked() const { return m_locked; }

    virtual Core::THolder<Core::CComponent> GetShellO() = 0;
    virtual Core::THolder<Core::CComponent> GetImage() = 0;
    virtual Core::THolder<Core::CComponent> GetShellC() = 0;
    virtual Core::THolder<Core::CComponent> GetIcon() = 0;
    virtual Core::THolder<Core::CComponent> GetHitBox1() = 0;
    virtual Core::THolder<Core::CComponent> GetHitBoxClosed() = 0;

private:
    bool m_locked = false;
};
