#pragma once
// A list of text items shown through a fixed set of row controls, from which the player picks one.
// The list box owns the texts; its generated subclass supplies the rows (list items laid out in the
// editor) and optionally a slider as scroll bar. With more items than rows the rows show a window of
// the items starting at the scroll offset, which the scroll bar and the mouse wheel move one item at a
// time. A press on a row, with any button, selects the item it shows.

#include "core3/UI/ControlBase.h"

#include <string>
#include <vector>

namespace Core::UI {

class CListBoxItem;
class CSlider;

class CListBox : public CControlBase {
public:
    using RowList = std::vector<THolder<CListBoxItem>>;

    // Listens to the input manager's wheel for the list box's whole life.
    CListBox();
    // Leaves the wheel, the scroll bar's value event and the rows' mouse-down events.
    ~CListBox() override;

    // The attached event, then takes the rows and the scroll bar and shows the items.
    void OnAttached() override;

    virtual void OnSelectionChanged();
    // Handler of the scroll bar's value-changed event: the bar's value becomes the scroll offset.
    virtual void OnScrollBarMoved(THolder<CControlBase> sender);
    // Refreshes the rows unless updates are suspended; then raises the items-changed event.
    virtual void OnItemsChanged();
    // None in the plain list box.
    virtual THolder<CSlider> GetScrollBar();
    // The subclass's rows, first row first.
    virtual RowList& GetRows() = 0;

    // Appends the text and returns its index.
    int AddItem(const std::wstring& text);
    // Before index when 0 <= index < count (a selection at or after it moves along); else appends.
    int InsertItem(int index, const std::wstring& text);
    // Nothing for an index outside the items. A selection after the removed item moves back with its
    // item; removing the selected item selects the one before it (item 0 stays selected as the next).
    void RemoveItem(int index);
    void RemoveSelected();
    // No items, no scroll offset and no selection (without a selection-changed event).
    void Clear();
    int GetItemCount() const { return int(m_items.size()); }
    // Empty for an index outside the items.
    std::wstring GetItemText(int index) const;
    // The first item equal to the text; -1 when none.
    int IndexOf(const std::wstring& text) const;
    bool Contains(const std::wstring& text) const { return IndexOf(text) >= 0; }
    // The first item equal to oldText becomes newText; false when none is. No items-changed event.
    bool ReplaceItemText(const std::wstring& oldText, const std::wstring& newText);
    bool ReplaceSelectedText(const std::wstring& newText);
    // Nothing for the current, a negative or a too large index: the selection cannot be cleared here.
    void SetSelectedIndex(int index);
    int GetSelectedIndex() const { return m_selected; }
    std::wstring GetSelectedText() const { return GetItemText(m_selected); }
    // Selects the first item with that text; nothing when there is none.
    void SelectText(const std::wstring& text);
    // Item changes stop refreshing the rows until EndUpdate.
    void BeginUpdate() { m_updatesSuspended = true; }
    void EndUpdate(bool refresh);
    int GetScrollOffset() const { return m_scrollOffset; }
    // Shows that item in the first row (as far as the list scrolls); nothing without a scroll bar, for
    // an index outside the items or when every item fits.
    void ScrollTo(int index);

    ControlEvent& GetSelectionChangedEvent() { return m_selectionChanged; }
    ControlEvent& GetScrolledEvent() { return m_scrolled; }
    ControlEvent& GetItemsChangedEvent() { return m_itemsChanged; }

    const RowList& GetRowControls() const { return m_rows; }

    // Wheel handler: one item per notch while the pointer is within the list box's bounds.
    void OnMouseWheel(int delta, int x, int y);
    // Row handler: selects the item the pressed row shows.
    void OnRowPressed(THolder<CControlBase> sender, const Vector2& position, sf::Mouse::Button button);

private:
    void BuildRows();
    void SetScrollBar(THolder<CSlider> scrollBar);
    void UnsubscribeParts();
    void Refresh();
    void ShowRows(int first);
    void UpdateRowSelection();
    float BarValueFromOffset();
    int OffsetFromBar() const;
    // Items that do not fit into the rows (negative when rows are left over).
    int Hidden() const { return int(m_items.size()) - int(m_rows.size()); }

    ControlEvent m_selectionChanged;
    ControlEvent m_scrolled;
    ControlEvent m_itemsChanged;
    std::vector<std::wstring> m_items;
    RowList m_rows;
    THolder<CSlider> m_scrollBar;
    int m_scrollOffset = 0;
    int m_selected = -1;
    bool m_updatesSuspended = false;
};

} // namespace Core::UI
