/*
 * Turns pointer movement and step clicks into a number within a range and shows it with the thumb
 * and the fill. OnAttached fetches the parts and measures the track; OnMouseDown only marks the
 * drag, and the updates that follow convert the pointer's place on the track into a value.
 * Dragging and stepping both end in SetValue, which clamps, raises the change and calls
 * UpdateThumb.
 */
#include "core3/UI/Slider.h"

#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/UI/InputManager.h"

#include <algorithm>

namespace Core::UI {

namespace {
    using StepDelegate
        = CMethodDelegate3<CSlider, void, THolder<CControlBase>, const Vector2&, sf::Mouse::Button>;

    bool SystemMouseButtonDown(sf::Mouse::Button button)
    {
        // The pointer query opens its own display connection; without a window there may be none.
        return CDevice::Instance().GetWindow() && sf::Mouse::isButtonPressed(button);
    }

    CSlider::MouseButtonQuery g_mouseButtonQuery = &SystemMouseButtonDown;
}

void CSlider::SetMouseButtonQuery(MouseButtonQuery query)
{
    g_mouseButtonQuery = query ? query : &SystemMouseButtonDown;
}

bool CSlider::IsMouseButtonDown(sf::Mouse::Button button) { return g_mouseButtonQuery(button); }

CSlider::CSlider() { StoreRange(0.0f, 100.0f); }

CSlider::~CSlider() { UnsubscribeStepButtons(); }

void CSlider::SubscribeStepButtons()
{
    if (m_stepUp)
        m_stepUp->GetClickEvent().Add(StepDelegate::Create(this, &CSlider::StepUp));
    if (m_stepDown)
        m_stepDown->GetClickEvent().Add(StepDelegate::Create(this, &CSlider::StepDown));
}

void CSlider::UnsubscribeStepButtons()
{
    // Remove is given a newly made delegate, so it counts on the event matching equal handlers
    // rather than the same delegate object.
    if (m_stepUp)
        m_stepUp->GetClickEvent().Remove(StepDelegate::Create(this, &CSlider::StepUp));
    if (m_stepDown)
        m_stepDown->GetClickEvent().Remove(StepDelegate::Create(this, &CSlider::StepDown));
}

void CSlider::OnAttached()
{
    const THolder<CControlBase> self = KeepAlive();
    // Attached again (moved to another parent control): the old parts' handlers go first.
    UnsubscribeStepButtons();
    m_thumb = GetThumb();
    m_fill = GetFill();
    m_stepUp = GetStepUpButton();
    m_stepDown = GetStepDownButton();
    SubscribeStepButtons();

    // A slider without a thumb has no track to measure.
    if (!m_thumb)
        return;
    // The thumb is read at both ends of the animation, which is left at progress 0. With an end of
    // (220, 5) and a start of (20, 5) the x differ, so the track is horizontal and runs from 20 to
    // 220.
    const THolder<CAnimator> animator = GetAnimator();
    if (animator)
        animator->SetProgress(1.0f);
    const Vector2 end = m_thumb->GetPosition();
    if (animator)
        animator->SetProgress(0.0f);
    const Vector2 start = m_thumb->GetPosition();

    // Equal x means a vertical track, also when the y are equal too; a diagonal track is horizontal.
    m_vertical = start.x == end.x;
    m_trackStart = m_vertical ? start.y : start.x;
    m_trackEnd = m_vertical ? end.y : end.x;
    SetValue(m_value);
}

void CSlider::OnUpdate(const float&)
{
    if (!m_dragging)
        return;
    const THolder<CControlBase> self = KeepAlive();
    const Vector2 local = GlobalToLocal(CInputManager::Instance().m_mousePosition);
    float p = m_vertical ? local.y : local.x;
    p = std::max(std::min(p, m_trackEnd), m_trackStart);
    // A track of no length (no animation, or one that does not move the thumb) only gives the minimum.
    const float length = m_trackEnd - m_trackStart;
    // On a track from 20 to 220 a pointer at 70 gives 50 / 200 = 0.25, which in a range of 0 to
    // 100 is the value 25.
    const float fraction = length != 0.0f ? (p - m_trackStart) / length : 0.0f;
    SetValue(m_minimum + m_range * fraction);

    // Tested after the value is set, so the pointer's place in the releasing frame still counts.
    if (m_dragging && !IsMouseButtonDown(sf::Mouse::Left)) {
        if (m_thumb && !m_thumb->IsHovered())
            m_thumb->PlayStateClip2();
        // Cleared before the event, so that a handler asking IsDragging gets false.
        m_dragging = false;
        OnDragStateChanged(false);
    }
}

void CSlider::OnMouseDown(const Vector2&, sf::Mouse::Button)
{
    m_dragging = true;
    OnDragStateChanged(true);
}

void CSlider::SetEnabled(bool enabled)
{
    CControlBase::SetEnabled(enabled);
    if (m_thumb)
        m_thumb->SetEnabled(enabled);
    if (m_stepUp)
        m_stepUp->SetEnabled(enabled);
    if (m_stepDown)
        m_stepDown->SetEnabled(enabled);
}

void CSlider::SetValue(float value)
{
    if (value == m_value)
        return;
    const THolder<CControlBase> self = KeepAlive();
    value = std::max(std::min(value, m_maximum), m_minimum);
    m_value = value;
    OnValueChanged();
    // Computed from m_value, not from the argument: a handler of the change may have set another
    // value, and the thumb must follow that one. Value 25 in 0 to 100 on a track from 20 to 220
    // gives 20 + 200 * 25 / 100 = 70.
    m_thumbCoordinate = m_trackStart + (m_trackEnd - m_trackStart) * (m_value - m_minimum) / m_range;
    UpdateThumb();
}

float CSlider::GetValue() { return m_value; }

void CSlider::StoreRange(float minimum, float maximum)
{
    // The negation refuses a NaN limit too. Refusing equal limits keeps m_range from being zero
    // where SetValue and UpdateThumb divide by it.
    if (!(minimum < maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_range = maximum - minimum;
}

void CSlider::SetRange(float minimum, float maximum) { StoreRange(minimum, maximum); }

float CSlider::GetRange() { return m_range; }

void CSlider::SetStep(float percent) { m_step = percent; }

float CSlider::GetStep() { return m_step; }

bool CSlider::IsDragging() { return m_dragging; }

THolder<CControlBase> CSlider::GetThumb() { return THolder<CControlBase>(); }

THolder<CContainer> CSlider::GetFill() { return THolder<CContainer>(); }

THolder<CControlBase> CSlider::GetStepUpButton() { return THolder<CControlBase>(); }

THolder<CControlBase> CSlider::GetStepDownButton() { return THolder<CControlBase>(); }

void CSlider::UpdateThumb()
{
    if (m_thumb) {
        if (m_vertical)
            m_thumb->SetY(m_thumbCoordinate);
        else
            m_thumb->SetX(m_thumbCoordinate);
    }
    if (m_fill) {
        if (const THolder<CAnimator> animator = m_fill->GetAnimator())
            animator->SetProgress((m_value - m_minimum) / m_range);
    }
}

void CSlider::StepUp(THolder<CControlBase>, const Vector2&, sf::Mouse::Button)
{
    // The step is a share of the range: 10 percent of 50 to 250 is 20. From 240 this asks for 260,
    // which SetValue clamps to 250.
    SetValue(GetValue() + GetRange() * m_step / 100.0f);
}

void CSlider::StepDown(THolder<CControlBase>, const Vector2&, sf::Mouse::Button)
{
    SetValue(GetValue() - GetRange() * m_step / 100.0f);
}

void CSlider::OnValueChanged() { m_valueChanged.Invoke(ThisControl()); }

void CSlider::OnDragStateChanged(bool dragging) { m_dragState.Invoke(ThisControl(), dragging); }

} // namespace Core::UI
