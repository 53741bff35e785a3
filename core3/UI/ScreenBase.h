#pragma once
// A screen: a control that runs its own queue of scripted actions, owns a scene (a top-level screen)
// or shares the scene of the screen it was opened over, can be shown and hidden with an animation and
// raises shown and hidden events. Screens are driven by the screen stack (ScreenManager.h), which
// gives every open screen its input and its update once per frame.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

#include <SFML/Window/Keyboard.hpp>

namespace Core {
class IContainerR;
}

namespace Core::UI {

class CScreenBase : public CActionWorker, public CControlBase {
public:
    // A top-level screen with a new scene of its own, put on the screen stack, initialised and
    // attached. Empty when the factory's product is not a screen.
    static THolder<CScreenBase> Create(THolder<IContainerR> factory);
    // A screen opened over parent, drawn in the parent's scene.
    static THolder<CScreenBase> CreateOver(THolder<IContainerR> factory, THolder<CScreenBase> parent);

    CScreenBase();
    ~CScreenBase() override;

    // Stops the screen's actions, takes it off the stack (and a top-level screen's scene out of the
    // device), then removes it as a control and forgets the parent screen.
    void Remove(bool force) override;
    void Init() override;
    // The control's update, then the local mouse position, then the action queue.
    void OnUpdate(const float& dt) override;

    // A screen subscribes this to the closed event of each dialog it opens.
    virtual void OnChildScreenClosed(THolder<CControlBase> closedScreen);
    virtual void OnShown();
    virtual void OnHidden();
    // Queue the show (hide) animation and then the shown (hidden) event.
    virtual void ShowAnimated();
    virtual void HideAnimated();
    // Start the screen's show (hide) animation; the base starts nothing.
    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation();
    // Not connected by the base: a screen that wants keys or characters subscribes these to the input
    // manager's events itself and unsubscribes when it closes.
    virtual void OnKeyPressed(sf::Keyboard::Key key);
    virtual void OnTextEntered(wchar_t character);

    THolder<CScreenBase> GetParentScreen() const { return m_parentScreen; }
    void SetParentScreen(THolder<CScreenBase> parent) { m_parentScreen = parent; }
    // This screen as a screen (the control's GetSelf gives it as a control).
    THolder<CScreenBase> GetSelfScreen() { return THolder<CScreenBase>(this); }
    ControlEvent& GetShownEvent() { return m_shown; }
    ControlEvent& GetHiddenEvent() { return m_hidden; }
    // The mouse in the screen's own coordinates, refreshed in every enabled frame.
    const Vector2& GetLocalMousePosition() const { return m_localMousePosition; }

private:
    ControlEvent m_shown;
    ControlEvent m_hidden;
    THolder<CScreenBase> m_parentScreen;
    Vector2 m_localMousePosition;
};

} // namespace Core::UI
