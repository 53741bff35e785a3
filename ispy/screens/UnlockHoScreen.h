#pragma once
// The pop-up that announces, after a won minigame, that hidden-object places have been unlocked: a
// text, a big padlock and one button ("Use key"). Pressing the button opens the padlock; 2.1 s later the
// scene-open sound plays and the unlocked event is raised. The minigame host opens the pop-up over
// itself, sets its text, listens to the event and closes the pop-up: the screen never closes itself.

#include "anims/menus/ConfirmScreen.h"
#include "anims/park/UnlockLockBigAnim.h"
#include "core3/Event.h"
#include "sfgfx/Mouse.h"

namespace Anims {
class CUnlockLockBigAnim;
}

class CUnlockHoScreen : public Anims::CConfirmScreen {
public:
    static constexpr float kOpenDelay = 2.1f;

    static Core::THolder<CUnlockHoScreen> Create();

    CUnlockHoScreen();
    ~CUnlockHoScreen() override;

    // Centred; only the Yes button stays (centred, captioned "Use key"); the padlock is added closed.
    void OnAttached() override;
    // The text of "Minigames.unlockedplaces<number>".
    void SetUnlockedPlacesText(int number);
    // Result 2, the padlock opens, and after kOpenDelay FinishUnlock runs on the screen's own actions.
    // A further press while the padlock opens is ignored: the host expects the event once.
    virtual void OnUseKeyClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);

    Core::CEvent1<int>& GetUnlockedEvent() { return m_unlocked; }
    Core::THolder<Anims::CUnlockLockBigAnim> GetPadlock() const { return m_padlock; }

private:
    void FinishUnlock();

    Core::THolder<Anims::CUnlockLockBigAnim> m_padlock;
    Core::CEvent1<int> m_unlocked;
    bool m_keyUsed = false;
};
