/*
 * Stores a value within a range and passes its fraction of that range to the fill part's animator.
 * The fill is empty until attaching or TakeFill fetches it, and until then values are only stored
 * and announced.
 */
#include "core3/UI/ProgressBar.h"

#include "core3/Animator.h"

namespace Core::UI {

CProgressBar::CProgressBar() { StoreRange(0.0f, 100.0f); }

CProgressBar::~CProgressBar() = default;

void CProgressBar::OnAttached()
{
    const THolder<CControlBase> self = KeepAlive();
    m_fill = GetFill();
    SetValue(m_value);
}

void CProgressBar::SetValue(float value)
{
    // Written so that a value that is no number is outside the range too.
    if (value == m_value || !(value >= m_minimum && value <= m_maximum))
        return;
    const THolder<CControlBase> self = KeepAlive();
    // Stored before the event, so handlers read the new value. If a handler sets another value,
    // the fill still ends at the latest one, because UpdateFill reads the member.
    m_value = value;
    OnValueChanged();
    UpdateFill();
}

float CProgressBar::GetValue() { return m_value; }

void CProgressBar::StoreRange(float minimum, float maximum)
{
    // Also refuses equal bounds, which keeps m_range above zero for the division in UpdateFill.
    if (!(minimum < maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_range = maximum - minimum;
}

void CProgressBar::SetRange(float minimum, float maximum) { StoreRange(minimum, maximum); }

float CProgressBar::GetRange() { return m_range; }

THolder<CContainer> CProgressBar::GetFill() { return THolder<CContainer>(); }

void CProgressBar::UpdateFill()
{
    if (!m_fill)
        return;
    // In a range of 50 to 150, value 75 gives 25 / 100 = 0.25.
    if (const THolder<CAnimator> animator = m_fill->GetAnimator())
        animator->SetProgress((m_value - m_minimum) / m_range);
}

void CProgressBar::OnValueChanged() { m_valueChanged.Invoke(ThisControl()); }

} // namespace Core::UI
