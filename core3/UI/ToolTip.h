#pragma once
// The floating hint a control shows once the pointer has rested on it for the control's tool-tip delay.
// The hint adds itself to the control's screen, waits its own delay, fades in, places itself beside the
// pointer by one of seven placement modes (mirroring its background so that it opens towards the middle
// of the screen) and, in modes 1, 3 and 5, follows the pointer every frame. The control removes it.
//
// Placement modes: 0 once, side by screen half with the background mirrored; 1 as 0 every frame; 2 once,
// origin at the pointer; 3 as 2 every frame; 4 once, the anchor's height at the pointer, shifted by the
// custom cursor's size; 5 as 4 every frame; 6 as 0 but always opening downwards.
//
// Generated hint classes supply the background ("Back") and the label ("Text Label").

#include "core3/UI/ControlBase.h"

#include <string>

namespace Core {
class CLabel;
} // namespace Core

namespace Core::UI {

class IToolTipMaker;

// The base of the generated hint backgrounds.
class CToolTipBack : public CContainer {
public:
    // The point of the background (in its own coordinates) that is to sit at the pointer.
    virtual THolder<CComponent> GetAnchor() = 0;
    // A second part; none of the backgrounds has one.
    virtual THolder<CComponent> GetSecondPart() { return THolder<CComponent>(); }
};

class CToolTip : public CControlBase {
public:
    enum Placement {
        SideByHalf = 0,
        SideByHalfFollowing = 1,
        AtPointer = 2,
        AtPointerFollowing = 3,
        BelowCursor = 4,
        BelowCursorFollowing = 5,
        OpeningDownwards = 6,
    };

    CToolTip();
    ~CToolTip() override;

    // A new hint from the factory (which must make a CToolTip; otherwise an empty holder), set up on the
    // parent control (a screen) with the text-table text of textId.
    static THolder<CToolTip> Create(THolder<IContainerR> factory, THolder<CControlBase> parent,
        const std::wstring& textId, float delay, float fadeTime);
    // The registration half of Create: stores the delay and fade time, makes the hint transparent, shows
    // the text, adds it to the parent's scene and control trees and draws it above what the parent's scene
    // shows now.
    static THolder<CToolTip> Setup(THolder<CToolTip> toolTip, THolder<CControlBase> parent,
        const std::wstring& textId, float delay, float fadeTime);
    // The maker through which controls show tool tips of this kind.
    static IToolTipMaker& GetMaker();

    // Waits the delay, places the hint and fades it in; re-places it every frame in the following modes.
    // Replaces the control's update: no child controls, no update event.
    void Update(const float& dt) override;

    virtual THolder<CToolTipBack> GetBack() = 0;
    virtual THolder<CLabel> GetLabel() = 0;
    // Added to the pointer before placement.
    virtual void SetOffset(const Vector2& offset) { m_offset = offset; }
    // Parts of a frame that stretches around the text; none in the base. A middle part switches the
    // frame layout on, and then the other four are expected too.
    virtual THolder<CComponent> GetFrameTop();
    virtual THolder<CComponent> GetFrameBottom();
    virtual THolder<CComponent> GetFrameMiddle();
    virtual THolder<CComponent> GetFrameStretch();
    virtual THolder<CComponent> GetFrameInset();
    // Places the hint by its placement mode.
    virtual void Show();
    // The input manager's world mouse position.
    virtual Vector2 GetAnchorPosition();

    // The label shows text as given (no text-table lookup); then the frame is laid out.
    void SetText(const std::wstring& text);
    std::wstring GetText();
    void SetPlacementMode(int mode) { m_placementMode = mode; }
    int GetPlacementMode() const { return m_placementMode; }
    // Stretches the frame parts vertically around the label; nothing without a middle part.
    void LayoutFrame();

    const Vector2& GetOffset() const { return m_offset; }
    float GetDelay() const { return m_delay; }
    float GetFadeTime() const { return m_fadeTime; }

private:
    Vector2 m_offset;
    float m_delay = 0.0f;
    float m_fadeElapsed = 0.0f;
    float m_fadeTime = 0.0f;
    int m_placementMode = 0;
};

} // namespace Core::UI
