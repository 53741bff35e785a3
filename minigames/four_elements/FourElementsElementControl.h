#pragma once
// One element of Four Elements: its card picture with the element's name, a glow behind it that shows
// the selection, a contour that marks a made element and a slow pulse while it is an ingredient of the
// element under the mouse. A click toggles the selection by itself; the core adds its own handler to
// the click event after the control's and advances the control's action queue (its second base).

#include "app/MinigameLevels.h"
#include "core3/Action.h"
#include "core3/Label.h"
#include "core3/UI/ControlBase.h"

#include <string>

class CFourElementsElementControl : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    // Kinds: 0 a base element, 1 a product that is mixed further, 2 a final product.
    enum Kind { kBase = 0, kIntermediate = 1, kFinal = 2 };

    // cardName names the card class in the element card folder (the element's name in UTF-8). With
    // showCaption the larger caption shows (base elements, the copies of a selection), else the small
    // name label (made elements).
    CFourElementsElementControl(const AD::FourElementsElementData& element, std::string cardName, int kind,
        bool showCaption);
    ~CFourElementsElementControl() override;

    const AD::FourElementsElementData* GetElement() const { return m_element; }
    int GetType() const { return m_element->value; }
    int GetGroup() const { return m_element->id; }
    int GetKind() const { return m_kind; }
    bool IsSelected() const { return m_selected; }
    bool IsHighlighted() const { return m_highlighted; }
    Core::THolder<Core::CContainer> GetCard() const { return m_card; }
    Core::THolder<Core::CContainer> GetContour() const { return m_contour; }
    Core::THolder<Core::CContainer> GetGlow() const { return m_glow; }
    Core::THolder<Core::CLabel> GetCaptionLabel() const { return m_captionLabel; }
    Core::THolder<Core::CLabel> GetNameLabel() const { return m_nameLabel; }

    void OnClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    // The glow fades in (Select) or out (Deselect) over 0.25 s; Unselect also clears the selection.
    void Select();
    void Deselect();
    void Unselect();
    // Starts pulsing (scale 1 to 1.05 and back every 0.4 s) until ClearHighlight.
    void StartHighlight();
    void ClearHighlight() { m_highlighted = false; }
    void Pulse();

private:
    void FadeGlow(float to);

    const AD::FourElementsElementData* m_element = nullptr;
    bool m_selected = false;
    Core::THolder<Core::CLabel> m_nameLabel;
    Core::THolder<Core::CLabel> m_captionLabel;
    Core::THolder<Core::CContainer> m_contour;
    Core::THolder<Core::CContainer> m_glow;
    Core::THolder<Core::CContainer> m_card;
    int m_kind = 0;
    bool m_highlighted = false;
};
