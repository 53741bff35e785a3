/*
 * Builds the on-screen piece for one element and animates its glow and its pulse. The constructor
 * stacks the card, two labels, glow and contour as children and hides whatever the chosen display
 * does not need. A click flips the selected flag and queues a glow fade; a highlight queues a
 * pulse that calls itself again until the flag is cleared. Fades and pulses share the control's
 * one action queue, and each new pulse round empties it first. Card, glow and contour may each be
 * empty, so their holders are tested before use.
 */
#include "minigames/four_elements/FourElementsElementControl.h"

#include "anims/minigames/four_elements/AirGlow.h"
#include "anims/minigames/four_elements/CircleContour.h"
#include "anims/minigames/four_elements/CircleGlow.h"
#include "anims/minigames/four_elements/EarthGlow.h"
#include "anims/minigames/four_elements/FireGlow.h"
#include "anims/minigames/four_elements/SquareContour.h"
#include "anims/minigames/four_elements/SquareGlow.h"
#include "anims/minigames/four_elements/WaterGlow.h"
#include "anims/minigames1/folders/FourElementsCards.h"
#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"

#include <utility>
#include <vector>

namespace {

constexpr float kGlowFadeTime = 0.25f;
constexpr float kPulseHalfTime = 0.2f;
constexpr float kPulseScale = 1.05f;

using ClickDelegate = Core::CMethodDelegate3<CFourElementsElementControl, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

// The glow behind a card: the base elements' own by type, a circle for a product that is mixed
// further, a square for a final one.
Core::THolder<Core::CContainer> CreateGlow(int kind, int type)
{
    if (kind == CFourElementsElementControl::kBase) {
        switch (type) {
        case 0:
            return Anims::CFireGlow::New();
        case 9:
            return Anims::CWaterGlow::New();
        case 17:
            return Anims::CEarthGlow::New();
        case 26:
            return Anims::CAirGlow::New();
        // A base element of any other type gets no glow; the constructor and FadeGlow both accept
        // the empty holder.
        default:
            return {};
        }
    }
    if (kind == CFourElementsElementControl::kIntermediate)
        return Anims::CCircleGlow::New();
    return Anims::CSquareGlow::New();
}

// The shape follows CreateGlow: circle for an intermediate product, square for a final one. A base
// element has no contour, so callers must test the holder.
Core::THolder<Core::CContainer> CreateContour(int kind)
{
    if (kind == CFourElementsElementControl::kBase)
        return {};
    if (kind == CFourElementsElementControl::kIntermediate)
        return Anims::CCircleContour::New();
    return Anims::CSquareContour::New();
}

} // namespace

CFourElementsElementControl::CFourElementsElementControl(
    const AD::FourElementsElementData& element, std::string cardName, int kind, bool showCaption)
    : m_kind(kind)
{
    // When the lookup gives no factory, m_card stays empty and GetCard returns an empty holder.
    if (const Core::THolder<Core::IContainerR> factory = Anims::FourElementsCards::Get(cardName)) {
        m_card = factory->Create();
        AddChild(m_card);
    }
    // Only the address is kept, so the element record must outlive the control; GetType and
    // GetGroup read through it.
    m_element = &element;
    GetClickEvent().Add(ClickDelegate::Create(this, &CFourElementsElementControl::OnClicked));

    // "FET_Air" is shown with the text "Minigames.FourElementsAir".
    const std::vector<std::wstring> pieces = SplitWString(element.name, L"_", -1);
    // A name without an underscore gives an empty word, and the text id is then the bare
    // "Minigames.FourElements".
    const std::wstring word = pieces.size() > 1 ? pieces[1] : std::wstring();
    const std::wstring textId = Core::Format(L"Minigames.FourElements{0}", word);

    m_nameLabel = Core::CLabel::Create(Core::GetFont("Fonts/Calibri_25.bin"), L"UpsidedownHouse", 0,
        sf::Color(255, 255, 255, 0), Core::CLabel::AlignCenter, Core::CLabel::AlignTop, 160.0f, false, true);
    m_nameLabel->SetScale(0.6f, 0.6f);
    m_nameLabel->SetColor(sf::Color(72, 31, 12, 255));
    AddChild(m_nameLabel);
    m_nameLabel->SetPosition(0.0f, 50.0f);

    m_captionLabel = Core::CLabel::Create(Core::GetFont("Fonts/Tahoma_23.bin"), L"UpsidedownHouse", 0,
        sf::Color(255, 255, 255, 0), Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, 273.0f, false, false);
    AddChild(m_captionLabel);
    m_captionLabel->SetPosition(0.0f, 30.0f);

    m_nameLabel->SetTextById(textId);
    m_captionLabel->SetTextById(textId);

    m_glow = CreateGlow(kind, element.value);
    m_contour = CreateContour(kind);
    if (m_glow) {
        AddChild(m_glow);
        m_glow->SetDepth(GetDepth() + 10);
        m_glow->SetOpacity(0.0f);
    }
    if (m_contour)
        AddChild(m_contour);

    // Both labels carry the same text, and this choice hides one of them. The contour starts
    // transparent either way and no method here raises it again; that is done through GetContour.
    if (showCaption) {
        m_nameLabel->SetVisible(false);
        if (m_contour)
            m_contour->SetOpacity(0.0f);
        // With the caption, the card of a made element shrinks to three quarters; a base element
        // keeps its full size.
        if (kind != kBase && m_card)
            m_card->SetScale(0.75f, 0.75f);
    } else {
        m_captionLabel->SetVisible(false);
        if (m_contour)
            m_contour->SetOpacity(0.0f);
    }
}

CFourElementsElementControl::~CFourElementsElementControl()
{
    // The queued pulses and fades call back into this control.
    ClearActions();
}

void CFourElementsElementControl::OnClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // The flag changes before the fade is queued, so a click handler that runs after this one
    // already sees the new state in IsSelected.
    m_selected = !m_selected;
    if (m_selected)
        Select();
    else
        Deselect();
}

void CFourElementsElementControl::FadeGlow(float to)
{
    if (!m_glow)
        return;
    AddAction(Core::CFlyAction::CreateFade(
        m_glow, kGlowFadeTime, Core::DoLineStrategy<float>::Create(m_glow->GetOpacity(), to), false));
}

// Changes the glow alone; m_selected is left to OnClicked and Unselect.
void CFourElementsElementControl::Select() { FadeGlow(1.0f); }

void CFourElementsElementControl::Deselect() { FadeGlow(0.0f); }

void CFourElementsElementControl::Unselect()
{
    m_selected = false;
    Deselect();
}

void CFourElementsElementControl::StartHighlight()
{
    // A repeated call during a highlight is ignored, or it would empty the queue and restart the
    // pulse halfway.
    if (m_highlighted)
        return;
    m_highlighted = true;
    Pulse();
}

// Queues one round, up and back, with a call to itself as the last step. ClearHighlight only drops
// the flag, so a running round still ends at scale 1 before the next call stops here.
void CFourElementsElementControl::Pulse()
{
    if (!m_highlighted)
        return;
    ClearActions();
    const Core::Vector2 big(kPulseScale, kPulseScale);
    const Core::Vector2 normal(1.0f, 1.0f);
    // The first half starts from the present scale, whatever it is. The second is created now,
    // before the first has run, so its start has to be given as the fixed 1.05.
    AddAction(Core::CFlyAction::CreateScale(Core::THolder<Core::CComponent>(this), kPulseHalfTime,
                  Core::DoLineStrategy<Core::Vector2>::Create(GetScale(), big), false))
        ->Then(Core::CFlyAction::CreateScale(Core::THolder<Core::CComponent>(this), kPulseHalfTime,
            Core::DoLineStrategy<Core::Vector2>::Create(big, normal), false))
        ->Then(Core::Execute(Core::CMethodDelegate0<CFourElementsElementControl, void>::Create(
            this, &CFourElementsElementControl::Pulse)));
}
