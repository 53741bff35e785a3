/*
 * Passes an item's text to the row's labels and turns changes of the selected mark into calls to
 * the look hooks. The hooks are empty here, so a plain row changes its mark without changing its
 * appearance.
 */
#include "core3/UI/ListBoxItem.h"

#include "core3/Label.h"

namespace Core::UI {

CListBoxItem::CListBoxItem() = default;

CListBoxItem::~CListBoxItem() = default;

void CListBoxItem::OnAttached() { CControlBase::OnAttached(); }

void CListBoxItem::OnMouseEnter()
{
    CControlBase::OnMouseEnter();
    if (!m_selected)
        PlayStateClip1();
}

void CListBoxItem::OnMouseLeave()
{
    CControlBase::OnMouseLeave();
    if (!m_selected)
        PlayStateClip2();
}

void CListBoxItem::PlayStateClip1() { }

void CListBoxItem::PlayStateClip2() { }

void CListBoxItem::OnSelected() { }

void CListBoxItem::OnDeselected() { }

void CListBoxItem::SetText(const std::wstring& text)
{
    const THolder<CComponent> label = GetLabel();
    // The second label only accompanies the first: a row without a main label sets neither.
    if (!label)
        return;
    if (const THolder<CLabel> first = label)
        first->SetText(text);
    if (const THolder<CLabel> second = GetSecondLabel())
        second->SetText(text);
}

std::wstring CListBoxItem::GetText()
{
    if (const THolder<CLabel> label = GetLabel())
        return label->GetText();
    return std::wstring();
}

void CListBoxItem::SetSelected(bool selected)
{
    // The list box sets the mark on every row at each refresh, so repeats must not replay the
    // look.
    if (selected == m_selected)
        return;
    // Stored before the hook runs, so that OnSelected and OnDeselected already read the new state.
    m_selected = selected;
    if (selected)
        OnSelected();
    else
        OnDeselected();
}

bool CListBoxItem::IsSelected() { return m_selected; }

THolder<CComponent> CListBoxItem::GetSecondLabel() { return THolder<CComponent>(); }

} // namespace Core::UI
