/*
 * Keeps a checked flag on top of a button; a click and SetChecked both end in OnCheckedChanged,
 * which updates the check mark before the handlers run, and SetEnabled picks the disabled look
 * from the same flag.
 */
#include "core3/UI/CheckBox.h"

namespace Core::UI {

CCheckBox::CCheckBox() = default;

CCheckBox::~CCheckBox() = default;

void CCheckBox::OnAttached()
{
    CButton::OnAttached();
    SetEnabled(IsEnabled());
}

void CCheckBox::OnClick(const Vector2& position, sf::Mouse::Button button)
{
    // Flipped before the event and the button's click, so handlers of both read the new state.
    m_checked = !m_checked;
    OnCheckedChanged();
    CButton::OnClick(position, button);
}

void CCheckBox::SetEnabled(bool enabled)
{
    CControlBase::SetEnabled(enabled);
    if (enabled)
        PlayStateClip2();
    else if (m_checked)
        OnDisabledChecked();
    else
        OnDisabledUnchecked();
}

void CCheckBox::PlayStateClip1() { }

void CCheckBox::PlayStateClip2() { }

void CCheckBox::PlayStateClip3() { }

void CCheckBox::PlayStateClip4() { }

void CCheckBox::PlayStateClip5() { }

void CCheckBox::OnCheckedChanged()
{
    // Without a mark part only the event is raised.
    if (THolder<CComponent> mark = GetCheckMark())
        mark->SetVisible(m_checked);
    m_checkedChanged.Invoke(ThisControl());
}

THolder<CComponent> CCheckBox::GetCheckMark() { return THolder<CComponent>(); }

void CCheckBox::OnDisabledChecked() { }

void CCheckBox::OnDisabledUnchecked() { }

void CCheckBox::SetChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    OnCheckedChanged();
}

} // namespace Core::UI
