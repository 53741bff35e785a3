/*
 * Keeps the item texts, the scroll offset and the selected index, and projects them onto a fixed
 * set of row controls. Changes to the items pass through OnItemsChanged, which redraws the rows
 * unless updates are suspended. Wheel, scroll bar and row presses arrive as events and end in a
 * new offset or selection. The offset and the bar's value are two forms of one position, converted
 * by BarValueFromOffset and OffsetFromBar. Rows must be taken before the bar, since both
 * conversions count the items that do not fit.
 */
#include "core3/UI/ListBox.h"

#include "core3/Delegate.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ListBoxItem.h"
#include "core3/UI/Slider.h"

#include <algorithm>
#include <iterator>

namespace Core::UI {

namespace {
    using WheelDelegate = CMethodDelegate3<CListBox, void, int, int, int>;
    using RowDelegate
        = CMethodDelegate3<CListBox, void, THolder<CControlBase>, const Vector2&, sf::Mouse::Button>;
    using BarDelegate = CMethodDelegate1<CListBox, void, THolder<CControlBase>>;
}

CListBox::CListBox()
{
    CInputManager::Instance().GetMouseWheelDelegates().Add(
        WheelDelegate::Create(this, &CListBox::OnMouseWheel));
}

CListBox::~CListBox()
{
    CInputManager::Instance().GetMouseWheelDelegates().Remove(
        WheelDelegate::Create(this, &CListBox::OnMouseWheel));
    // The rows and the bar may outlive the list box in other hands.
    UnsubscribeParts();
}

void CListBox::UnsubscribeParts()
{
    // Works on the parts stored at the last attach, not on GetRows, because the destructor also
    // comes here and the subclass that supplies the rows is already gone by then. On a first
    // attach both members are empty and nothing happens.
    for (const THolder<CListBoxItem>& row : m_rows) {
        if (row)
            row->GetMouseDownEvent().Remove(RowDelegate::Create(this, &CListBox::OnRowPressed));
    }
    if (m_scrollBar)
        m_scrollBar->GetValueChangedEvent().Remove(BarDelegate::Create(this, &CListBox::OnScrollBarMoved));
}

void CListBox::OnAttached()
{
    // Holds a reference to the list box until the method returns, so that a handler dropping the
    // last outside holder cannot destroy it midway. The other methods that raise events do the
    // same.
    const THolder<CControlBase> self = KeepAlive();
    CControlBase::OnAttached();
    // Attached again (moved to another parent control): the old parts' handlers go first.
    UnsubscribeParts();
    BuildRows();
    // Follows BuildRows because the bar's starting value depends on the number of rows.
    SetScrollBar(GetScrollBar());
    ShowRows(m_scrollOffset);
}

void CListBox::BuildRows()
{
    m_rows = GetRows();
    for (const THolder<CListBoxItem>& row : m_rows) {
        if (row)
            row->GetMouseDownEvent().Add(RowDelegate::Create(this, &CListBox::OnRowPressed));
    }
}

void CListBox::SetScrollBar(THolder<CSlider> scrollBar)
{
    m_scrollBar = scrollBar;
    if (!m_scrollBar)
        return;
    // Set before the handler is added, so that placing the bar does not come back as a scroll by
    // the player.
    m_scrollBar->SetValue(BarValueFromOffset());
    m_scrollBar->GetValueChangedEvent().Add(BarDelegate::Create(this, &CListBox::OnScrollBarMoved));
}

void CListBox::Refresh()
{
    if (m_scrollBar) {
        // The bar shows only when some items do not fit.
        m_scrollBar->SetEnabled(m_rows.size() < m_items.size());
        // Visibility also matters to OffsetFromBar, which reads a hidden bar as offset 0.
        m_scrollBar->SetVisible(m_scrollBar->IsEnabled());
    }
    ShowRows(m_scrollOffset);
    UpdateRowSelection();
}

void CListBox::ShowRows(int first)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const THolder<CListBoxItem> row = m_rows[i];
        if (!row)
            continue;
        // With offset 3, row 2 shows item 5; if there are only 5 items, that row is switched off
        // instead.
        const std::size_t k = std::size_t(first) + i;
        if (k < m_items.size()) {
            row->SetText(m_items[k]);
            row->SetOpacity(1.0f);
            row->SetEnabled(true);
        } else {
            // Hidden and deaf.
            row->SetEnabled(false);
            row->SetOpacity(0.0f);
        }
    }
}

void CListBox::UpdateRowSelection()
{
    // With no selection m_selected is -1, which matches no row because offsets start at 0.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i])
            m_rows[i]->SetSelected(m_scrollOffset + int(i) == m_selected);
    }
}

float CListBox::BarValueFromOffset()
{
    // With 10 items, 4 rows, offset 3 and a bar range of 100, 6 items are hidden and the value is
    // 100 * 3 / 6 = 50. When everything fits, returning early avoids a division by zero.
    const int hidden = Hidden();
    if (hidden <= 0)
        return 0.0f;
    return m_scrollBar->GetRange() * float(m_scrollOffset) / float(hidden);
}

int CListBox::OffsetFromBar() const
{
    if (!m_scrollBar || !m_scrollBar->IsVisible() || m_items.empty())
        return 0;
    // The reverse of BarValueFromOffset, rounded to the nearest item: with 6 hidden items and a
    // range of 100, value 50 gives 3, and value 45 gives 2.7, which also becomes 3. The lower
    // limit of 0 covers a negative hidden count, when there are more rows than items.
    const float t = std::max(m_scrollBar->GetValue() * float(Hidden()) / m_scrollBar->GetRange(), 0.0f);
    return int(t + 0.5f);
}

void CListBox::OnSelectionChanged() { m_selectionChanged.Invoke(ThisControl()); }

void CListBox::OnScrollBarMoved(THolder<CControlBase>)
{
    const int offset = OffsetFromBar();
    // Small bar movements that round to the same item cause no redraw and no event. This also
    // absorbs the echo when the wheel handler, having already changed the offset, sets the bar
    // itself.
    if (offset == m_scrollOffset)
        return;
    const THolder<CControlBase> self = KeepAlive();
    m_scrollOffset = offset;
    Refresh();
    m_scrolled.Invoke(ThisControl());
}

void CListBox::OnItemsChanged()
{
    // Suspension holds back only the redraw; listeners still hear of every change.
    if (!m_updatesSuspended)
        Refresh();
    m_itemsChanged.Invoke(ThisControl());
}

THolder<CSlider> CListBox::GetScrollBar() { return THolder<CSlider>(); }

int CListBox::AddItem(const std::wstring& text)
{
    const THolder<CControlBase> self = KeepAlive();
    m_items.push_back(text);
    OnItemsChanged();
    return int(m_items.size()) - 1;
}

int CListBox::InsertItem(int index, const std::wstring& text)
{
    if (index < 0 || index >= int(m_items.size()))
        return AddItem(text);
    const THolder<CControlBase> self = KeepAlive();
    m_items.insert(m_items.begin() + index, text);
    OnItemsChanged();
    // Inserting at 0 with item 1 selected moves the selection to 2, the same text as before. The
    // text must already be in the list, since SetSelectedIndex checks the new index against the
    // grown count. Listeners get a selection-changed event although the selected text is the same.
    if (m_selected >= index)
        SetSelectedIndex(m_selected + 1);
    return index;
}

void CListBox::RemoveItem(int index)
{
    if (index < 0 || index >= int(m_items.size()))
        return;
    const THolder<CControlBase> self = KeepAlive();
    m_items.erase(m_items.begin() + index);
    // Computed after the erase, so the bar's position is read against the smaller hidden count: a
    // bar at its end with 6 hidden items goes from offset 6 to 5. It also precedes the selection
    // change, which marks rows by the new offset.
    m_scrollOffset = OffsetFromBar();
    // When item 0 is both selected and removed, the index asked for is -1, which SetSelectedIndex
    // refuses, so the selection stays at 0.
    if (m_selected >= index)
        SetSelectedIndex(m_selected - 1);
    OnItemsChanged();
}

void CListBox::RemoveSelected()
{
    if (m_selected >= 0 && m_selected < int(m_items.size()))
        RemoveItem(m_selected);
}

void CListBox::Clear()
{
    const THolder<CControlBase> self = KeepAlive();
    // All three members are reset before the event, so its handlers already see an empty list
    // without a selection.
    m_items.clear();
    m_scrollOffset = 0;
    m_selected = -1;
    OnItemsChanged();
}

std::wstring CListBox::GetItemText(int index) const
{
    if (index < 0 || index >= int(m_items.size()))
        return std::wstring();
    return m_items[std::size_t(index)];
}

int CListBox::IndexOf(const std::wstring& text) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), text);
    return it == m_items.end() ? -1 : int(std::distance(m_items.begin(), it));
}

bool CListBox::ReplaceItemText(const std::wstring& oldText, const std::wstring& newText)
{
    const int index = IndexOf(oldText);
    if (index < 0)
        return false;
    m_items[std::size_t(index)] = newText;
    Refresh();
    return true;
}

bool CListBox::ReplaceSelectedText(const std::wstring& newText)
{
    return ReplaceItemText(GetSelectedText(), newText);
}

void CListBox::SetSelectedIndex(int index)
{
    if (index == m_selected || index < 0 || index >= int(m_items.size()))
        return;
    const THolder<CControlBase> self = KeepAlive();
    m_selected = index;
    // The rows are marked first, so selection-changed handlers find them already showing the new
    // choice.
    UpdateRowSelection();
    OnSelectionChanged();
}

// An unknown text gives -1, which SetSelectedIndex refuses, so the old selection stays.
void CListBox::SelectText(const std::wstring& text) { SetSelectedIndex(IndexOf(text)); }

void CListBox::EndUpdate(bool refresh)
{
    // The suspension is a flag, not a count: the first EndUpdate ends it however many BeginUpdate
    // calls came before, and a call without one does not refresh.
    if (!m_updatesSuspended)
        return;
    m_updatesSuspended = false;
    if (refresh)
        Refresh();
}

void CListBox::ScrollTo(int index)
{
    const int hidden = Hidden();
    if (!m_scrollBar || hidden < 1 || index < 0 || index >= int(m_items.size()))
        return;
    const THolder<CControlBase> self = KeepAlive();
    m_scrollOffset = index;
    m_scrollBar->SetValue(m_scrollBar->GetRange() * float(index) / float(hidden));
    Refresh();
    m_scrolled.Invoke(ThisControl());
}

void CListBox::OnMouseWheel(int delta, int x, int y)
{
    const Bounds bounds = GetBounds();
    const float px = float(x);
    const float py = float(y);
    // The wheel event is shared by all its listeners, so each list box must check for itself that
    // the pointer is over it. The edges count as inside.
    if (!(bounds.left <= px && px <= bounds.right && bounds.top <= py && py <= bounds.bottom))
        return;
    const int hidden = Hidden();
    if (!m_scrollBar || hidden < 1)
        return;
    const THolder<CControlBase> self = KeepAlive();
    // Only the sign of delta counts: -3 moves one item towards the end, just as -1 does. The
    // limits keep the offset between 0 and the hidden count.
    if (delta < 0) {
        if (m_scrollOffset < hidden)
            ++m_scrollOffset;
    } else if (m_scrollOffset >= 1) {
        --m_scrollOffset;
    }
    m_scrollBar->SetValue(m_scrollBar->GetRange() * float(m_scrollOffset) / float(hidden));
    Refresh();
    m_scrolled.Invoke(ThisControl());
}

void CListBox::OnRowPressed(THolder<CControlBase> sender, const Vector2&, sf::Mouse::Button)
{
    std::size_t i = 0;
    while (i < m_rows.size() && THolder<CControlBase>(m_rows[i]) != sender)
        ++i;
    // Row 2 pressed at offset 3 selects item 5.
    SetSelectedIndex(int(i) + m_scrollOffset);
}

} // namespace Core::UI
