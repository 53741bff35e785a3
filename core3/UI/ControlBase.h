#pragma once
// The base of everything the player can point at: buttons, check boxes, tool tips, screens and many
// game widgets. A container that tracks the mouse against its hit area (enter, leave, press, release
// and click for the left and right buttons, with outside variants), takes part in the control tree
// (its parent control and child controls, down which input, updates and enabling flow), raises an
// event for each happening, can be disabled, shows a delayed tool tip and plays five state clips of
// its key-frame animation (hover in, hover out, press, release, disabled).
//
// The screen stack calls HandleInput and then Update on every screen once per frame; both walk down
// the control tree, each control before its children for input and after them for its own update.

#include "core3/Container.h"
#include "core3/Event.h"
#include "core3/MathTypes.h"
#include "sfgfx/Mouse.h"

#include <list>
#include <string>

namespace Core {
class IContainerR;
}

namespace Core::UI {

class CScreenBase;

class CControlBase : public CContainer {
public:
    using ControlEvent = CEvent1<THolder<CControlBase>>;
    using MouseEvent = CEvent3<THolder<CControlBase>, const Vector2&, sf::Mouse::Button>;
    using UpdateEvent = CEvent2<THolder<CControlBase>, const float&>;
    // (this control, the tool tip, its text, which handlers may change)
    using ToolTipEvent = CEvent3<THolder<CControlBase>, THolder<CControlBase>, std::wstring&>;
    using ControlList = std::list<THolder<CControlBase>>;

    // The custom hit area in world coordinates; all four 0 means none.
    struct HitRect {
        float xMin = 0.0f;
        float xMax = 0.0f;
        float yMin = 0.0f;
        float yMax = 0.0f;
    };

    CControlBase();
    ~CControlBase() override;

    // With a hit rectangle: whether the world point lies in it; otherwise the children's own test.
    bool HitTest(const Vector2& point) override;
    // Closed event, leaves the parent control and the scene tree, removes the child controls and the
    // tool tip and drops the handlers of most events.
    void Remove(bool force) override;
    // Registers the direct scene children that are controls as child controls, then applies the
    // enabled state once.
    void Init() override;
    // True once Init has run: objects made by a factory of the generated scene registry arrive initialised.
    bool IsInitialised() const { return m_initialised; }

    virtual void OnAttached();
    virtual void OnUpdate(const float& dt);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    virtual void OnMouseDown(const Vector2& position, sf::Mouse::Button button);
    virtual void OnMouseDownOutside(const Vector2& position, sf::Mouse::Button button);
    virtual void OnMouseUp(const Vector2& position, sf::Mouse::Button button);
    virtual void OnMouseUpOutside(const Vector2& position, sf::Mouse::Button button);
    virtual void OnClick(const Vector2& position, sf::Mouse::Button button);
    virtual void OnClickOutside(const Vector2& position, sf::Mouse::Button button);
    virtual void SetEnabled(bool enabled);
    // The component whose hit test decides hover and presses: this control, or in a generated control
    // with a hit-box child that child. Empty: nothing of the control reacts to the mouse.
    virtual THolder<CComponent> GetSelf();
    // Children first, then OnUpdate; nothing while disabled.
    virtual void Update(const float& dt);
    // Hover and buttons of this control, then its child controls; nothing while disabled or hidden.
    virtual void HandleInput(const Vector2& mousePosition);
    virtual void PlayStateClip1(); // hover in
    virtual void PlayStateClip2(); // hover out
    virtual void PlayStateClip3(); // press
    virtual void PlayStateClip4(); // release
    virtual void PlayStateClip5(); // disabled
    virtual void OnClosed();

    void AddChildControl(THolder<CControlBase> child);
    void RemoveChildControl(THolder<CControlBase> child);
    THolder<CControlBase> GetParentControl() const { return m_parentControl; }
    ControlList& GetChildControls() { return m_childControls; }
    // The nearest screen above this control in the control tree (this control not included).
    THolder<CScreenBase> GetOwnerScreen() const;
    void DispatchInput(const Vector2& mousePosition);

    bool IsEnabled() const { return m_enabled; }
    bool IsHovered() const { return m_hovered; }
    void SetHitRect(float xMin, float xMax, float yMin, float yMax);
    HitRect& GetHitRect() { return m_hitRect; }
    void SetLeaveOnDisable(bool leave) { m_leaveOnDisable = leave; }
    bool GetLeaveOnDisable() const { return m_leaveOnDisable; }

    // Stores the tool tip's factory, text, hover delay, fade time and placement; starts nothing.
    void SetToolTip(
        THolder<IContainerR> factory, const std::wstring& text, float delay, float fadeTime, int placement);
    // true: starts the countdown (with a factory); false: stops it and takes a shown tool tip away.
    void SetToolTipHover(bool hovered);
    void ShowToolTip();
    THolder<CControlBase> GetShownToolTip() const { return m_shownToolTip; }

    ControlEvent& GetAttachedEvent() { return m_attached; }
    ControlEvent& GetClosedEvent() { return m_closed; }
    ControlEvent& GetMouseEnterEvent() { return m_mouseEnter; }
    ControlEvent& GetMouseLeaveEvent() { return m_mouseLeave; }
    MouseEvent& GetMouseDownEvent() { return m_mouseDown; }
    MouseEvent& GetMouseDownOutsideEvent() { return m_mouseDownOutside; }
    MouseEvent& GetMouseUpEvent() { return m_mouseUp; }
    MouseEvent& GetMouseUpOutsideEvent() { return m_mouseUpOutside; }
    MouseEvent& GetClickEvent() { return m_click; }
    MouseEvent& GetClickOutsideEvent() { return m_clickOutside; }
    UpdateEvent& GetUpdateEvent() { return m_update; }
    ToolTipEvent& GetToolTipEvent() { return m_toolTip; }

protected:
    // A holder on this control for the duration of a call that may drop the last other reference;
    // empty while nobody holds the control yet.
    THolder<CControlBase> KeepAlive();
    // This control, as the events hand it to their handlers (whatever GetSelf answers).
    THolder<CControlBase> ThisControl() { return THolder<CControlBase>(this); }

    bool m_enabled = true;
    bool m_hovered = false;

private:
    // Takes the entry out of the child list, moving the walk cursor past it first.
    void EraseChildEntry(ControlList::iterator entry);
    // Calls visit on each child control in registration order; the cursor moves on before each call,
    // so children may leave the list during the walk.
    template <class TVisit> void WalkChildControls(const TVisit& visit);

    ControlEvent m_attached;
    ControlEvent m_closed;
    ControlEvent m_mouseEnter;
    ControlEvent m_mouseLeave;
    MouseEvent m_mouseDown;
    MouseEvent m_mouseDownOutside;
    MouseEvent m_mouseUp;
    MouseEvent m_mouseUpOutside;
    MouseEvent m_click;
    MouseEvent m_clickOutside;
    UpdateEvent m_update;
    ToolTipEvent m_toolTip;
    bool m_leftPressedHere = false;
    bool m_rightPressedHere = false;
    bool m_leaveOnDisable = false;
    bool m_initialised = false;
    bool m_suppressNextLeave = false;
    HitRect m_hitRect;
    THolder<CControlBase> m_parentControl;
    ControlList m_childControls;
    ControlList::iterator m_walk;
    THolder<IContainerR> m_toolTipFactory;
    std::wstring m_toolTipText;
    THolder<CControlBase> m_shownToolTip;
    float m_toolTipDelay = 0.0f;
    float m_toolTipFadeTime = 0.0f;
    float m_toolTipCountdown = 0.0f;
    int m_toolTipPlacement = 0;
};

} // namespace Core::UI
