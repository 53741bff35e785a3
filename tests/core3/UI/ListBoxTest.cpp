// List boxes on a screen: rows showing a window of the items, scrolled by the wheel and the scroll bar,
// selected by pressing a row.

#include "core3/UI/ListBox.h"

#include "ControlsTestHelpers.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/ListBoxItem.h"

#include <gtest/gtest.h>

namespace {

using namespace UiTest;
using Core::CLabel;
using Core::UI::CListBox;
using Core::UI::CListBoxItem;
using Core::UI::CScreenBase;
using Core::UI::CSlider;
using Lines = std::vector<std::string>;

// Set only between a ListBoxTest's SetUp and TearDown; while it is null the rows record nothing.
Lines* g_looks = nullptr;

// A generated-style row: a label and its shadow over a 200 x 38 pad, with recorded looks.
class CRow : public CListBoxItem {
public:
    CRow()
    {
        label = CLabel::CreateDefault();
        AddChild(label);
        shadow = CLabel::CreateDefault();
        AddChild(shadow);
    }
    THolder<Core::CComponent> GetLabel() override { return label; }
    THolder<Core::CComponent> GetSecondLabel() override { return shadow; }
    void PlayStateClip1() override { Look("hoverIn"); }
    void PlayStateClip2() override { Look("hoverOut"); }
    void OnSelected() override { Look("selected"); }
    void OnDeselected() override { Look("normal"); }

    THolder<CLabel> label;
    THolder<CLabel> shadow;

private:
    // Copies the wide name character by character, which is enough for plain ASCII names such as
    // "row0".
    void Look(const char* what)
    {
        if (g_looks)
            g_looks->push_back(std::string(GetName().begin(), GetName().end()) + " " + what);
    }
};

// A vertical scroll bar: its thumb runs from (330, 100) to (330, 420) over a track pad.
class CScrollBar : public CSlider {
public:
    CScrollBar()
    {
        // The pad covers y 80 to 440, so the 20 pixel thumb stays on the track at both ends of its
        // run.
        AddChild(CPad::Create(330, 260, 20, 360));
        thumb = AddControl<CControlBase>(*this, L"thumb", 0, 0, 20, 20);
        // The thumb's run is 320 pixels long, and the drag test computes its pointer positions
        // from that: a fraction f of the range lies at y = 100 + 320 f.
        SetAnimator(LineAnimation(thumb, Vector2(330, 100), Vector2(330, 420)));
    }
    THolder<CControlBase> GetThumb() override { return thumb; }
    THolder<CControlBase> thumb;
};

// A generated-style list box at the origin: rows "row0".. centred at (200, 100 + 40 i), a scroll bar on
// their right.
class CTestListBox : public CListBox {
public:
    // The constructor reads these two, so a test has to change them before Open(); TearDown puts
    // the defaults back.
    inline static int s_rows = 8;
    inline static bool s_withBar = true;

    CTestListBox()
    {
        for (int i = 0; i < s_rows; ++i)
            rows.push_back(
                AddControl<CRow>(*this, L"row" + std::to_wstring(i), 200, 100 + 40.0f * i, 200, 38));
        if (s_withBar) {
            bar = THolder<CScrollBar>(new CScrollBar());
            bar->Init();
            AddChild(bar);
        }
    }
    RowList& GetRows() override { return rows; }
    THolder<CSlider> GetScrollBar() override { return bar; }

    RowList rows;
    THolder<CScrollBar> bar;
};

class ListBoxTest : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        g_looks = &looks;
    }

    void TearDown() override
    {
        // The fixture's own holders are let go before the base fixture tears down, and the looks
        // are unhooked only after that, so a row that still changes its look meanwhile writes into
        // a live vector.
        list = THolder<CTestListBox>();
        screen = THolder<CScreenBase>();
        ControlsFixture::TearDown();
        g_looks = nullptr;
        CTestListBox::s_rows = 8;
        CTestListBox::s_withBar = true;
    }

    void Open(std::initializer_list<const wchar_t*> items = {})
    {
        // Creating the screen runs this builder, so it must be set first; list is filled by it and
        // can be used as soon as Create returns.
        CTestScreen::s_build = [this](CTestScreen& s) {
            s.SetName(L"screen");
            list = THolder<CTestListBox>(new CTestListBox());
            list->Init();
            s.AddChild(list);
        };
        screen = CScreenBase::Create(new Core::ContainerRImplement<CTestScreen>());
        for (const wchar_t* item : items)
            list->AddItem(item);
        // Listening starts after the items are added, and the looks are cleared last, so a test
        // sees only what it causes itself. Each callback reads the list while the event is being
        // raised, so a line such as "selection 5" also proves that the state was updated before
        // the event.
        rec.Listen(list->GetSelectionChangedEvent(), "selection",
            [this] { return Num(float(list->GetSelectedIndex())); });
        rec.Listen(
            list->GetScrolledEvent(), "scrolled", [this] { return Num(float(list->GetScrollOffset())); });
        rec.Listen(
            list->GetItemsChangedEvent(), "items", [this] { return Num(float(list->GetItemCount())); });
        looks.clear();
    }

    void OpenTwelve()
    {
        Open({ L"i0", L"i1", L"i2", L"i3", L"i4", L"i5", L"i6", L"i7", L"i8", L"i9", L"i10", L"i11" });
    }

    CRow& Row(int i) { return static_cast<CRow&>(*list->rows[std::size_t(i)]); }

    // The texts the rows show; "-" for a hidden row.
    std::string Shown()
    {
        // A row counts as shown only when it is both enabled and fully opaque; a row that keeps an
        // old text but fails either condition still prints "-".
        std::string s;
        for (const auto& row : list->rows) {
            const std::wstring text = row->GetText();
            s += (s.empty() ? "" : " ")
                + (row->IsEnabled() && row->GetOpacity() == 1.0f ? std::string(text.begin(), text.end())
                                                                 : "-");
        }
        return s;
    }

    // The wheel acts on what lies under the pointer, so the pointer moves first. The default y =
    // 200 falls in the gap between row 2 (161 to 199) and row 3 (201 to 239), so scrolling must
    // not depend on hitting a row.
    void Wheel(float delta, float x = 200, float y = 200)
    {
        MoveTo(x, y);
        Step({ UiTest::Wheel(delta) });
    }

    void ClickRow(int i, sf::Mouse::Button b = sf::Mouse::Left)
    {
        MoveTo(200, 100 + 40.0f * i);
        // One step with the pointer over the row comes before the press, so the row is hovered
        // first; the hover test expects "hoverIn" ahead of "selected".
        Step();
        Step({ Press(b), Release(b) });
    }

    THolder<CScreenBase> screen;
    THolder<CTestListBox> list;
    CRecorder rec;
    Lines looks;
};

TEST_F(ListBoxTest, FewItemsLeaveRowsHiddenTheBarAwayAndTheWheelStill)
{
    Open({ L"A", L"B", L"C" });
    EXPECT_EQ(Shown(), "A B C - - - - -");
    EXPECT_EQ(Row(2).shadow->GetText(), L"C") << "the second label shows the text too";
    EXPECT_FALSE(list->bar->IsEnabled());
    EXPECT_FALSE(list->bar->IsVisible());
    // Three items fit into eight rows, so there is nothing to scroll: the offset stays 0 and no
    // event is raised.
    Wheel(-1);
    EXPECT_EQ(list->GetScrollOffset(), 0);
    // A hidden row takes no press.
    ClickRow(5);
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(list->GetSelectedIndex(), -1);
}

TEST_F(ListBoxTest, TheWheelScrollsOneItemPerNotchWithinTheListsBounds)
{
    OpenTwelve();
    EXPECT_TRUE(list->bar->IsVisible());
    Lines barValues;
    // Twelve items in eight rows leave four hidden, so offsets run from 0 to 4 and each item is
    // worth 100 / 4 = 25 on the bar. The fifth turn cannot move the list, but it still raises
    // "scrolled 4".
    for (int i = 0; i < 5; ++i) {
        Wheel(-3); // a long turn is still one item
        barValues.push_back(Num(list->bar->GetValue()));
    }
    EXPECT_EQ(rec.Take(), (Lines { "scrolled 1", "scrolled 2", "scrolled 3", "scrolled 4", "scrolled 4" }));
    EXPECT_EQ(barValues, (Lines { "25", "50", "75", "100", "100" }));
    EXPECT_EQ(Shown(), "i4 i5 i6 i7 i8 i9 i10 i11");
    Wheel(1);
    EXPECT_EQ(rec.Take(), Lines { "scrolled 3" });
    EXPECT_EQ(Shown(), "i3 i4 i5 i6 i7 i8 i9 i10");
    Wheel(1, 1000, 900); // outside the list box
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(list->GetScrollOffset(), 3);
}

TEST_F(ListBoxTest, DraggingTheScrollBarRoundsItsValueToAnOffset)
{
    OpenTwelve(); // hidden = 4
    MoveTo(330, 100);
    Step();
    Step({ Press() });
    MoveTo(330, 100 + 0.6f * 320); // 60 %: 2.4 items
    Step();
    EXPECT_EQ(list->GetScrollOffset(), 2);
    MoveTo(330, 100 + 0.625f * 320); // 62.5 %: 2.5 rounds up
    Step({ Release() });
    EXPECT_EQ(rec.Take(), (Lines { "scrolled 2", "scrolled 3" }));
    EXPECT_EQ(Shown(), "i3 i4 i5 i6 i7 i8 i9 i10");
}

TEST_F(ListBoxTest, PressingARowSelectsTheItemItShows)
{
    OpenTwelve();
    // At offset 2 row i shows item i + 2, so pressing row 3 selects item 5 and pressing row 0
    // selects item 2.
    Wheel(-1);
    Wheel(-1);
    rec.Take();
    ClickRow(3);
    EXPECT_EQ(rec.Take(), Lines { "selection 5" });
    EXPECT_EQ(list->GetSelectedText(), L"i5");
    EXPECT_TRUE(Row(3).IsSelected());
    ClickRow(3);
    EXPECT_TRUE(rec.Take().empty()) << "the same item again";
    ClickRow(0, sf::Mouse::Right);
    EXPECT_EQ(rec.Take(), Lines { "selection 2" }) << "any button selects";
    // The mark follows the item when the list scrolls.
    Wheel(1);
    // Item 2 is selected and the offset is now 1, so its mark belongs on row 2 - 1 = 1 and row 0
    // must lose it.
    EXPECT_TRUE(Row(1).IsSelected());
    EXPECT_FALSE(Row(0).IsSelected());
}

TEST_F(ListBoxTest, RemovingItemsMovesTheSelectionWithIt)
{
    Open({ L"A", L"B", L"C" });
    list->SelectText(L"B");
    // A text that no item has leaves the selection as it was instead of clearing it.
    list->SelectText(L"nobody");
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    rec.Take();
    list->RemoveItem(1);
    EXPECT_EQ(list->GetSelectedText(), L"A") << "the one before the removed selection";
    // Item 0 is the selected one and has none before it, so the index stays 0 and now means C. As
    // the index does not change, no selection event is raised.
    list->RemoveItem(0);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(list->GetSelectedText(), L"C");
    // An index past the end removes nothing and raises no event. In the list below, the selection
    // event of the first removal comes before its items event.
    list->RemoveItem(5);
    EXPECT_EQ(rec.Take(), (Lines { "selection 0", "items 2", "items 1" }));
    EXPECT_EQ(Shown(), "C - - - - - - -");
    EXPECT_TRUE(Row(0).IsSelected());
    list->RemoveSelected();
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(ListBoxTest, ClearAndInsertKeepTheSelectionConsistent)
{
    Open({ L"A", L"B", L"C" });
    list->SetSelectedIndex(2);
    rec.Take();
    // Inserting ahead of the selected item pushes it from index 2 to 3, so C stays selected. Here
    // the items event comes first and the selection event second, the reverse of a removal.
    EXPECT_EQ(list->InsertItem(0, L"X"), 0);
    EXPECT_EQ(list->GetSelectedText(), L"C");
    EXPECT_EQ(list->InsertItem(99, L"Y"), 4) << "an index outside the items appends";
    EXPECT_EQ(rec.Take(), (Lines { "items 4", "selection 3", "items 5" }));
    EXPECT_EQ(Shown(), "X A B C Y - - -");
    EXPECT_EQ(list->IndexOf(L"Y"), 4);
    EXPECT_FALSE(list->Contains(L"Z"));
    EXPECT_EQ(list->GetItemText(9), L"");

    list->Clear();
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(rec.Take(), Lines { "items 0" }) << "no selection-changed event";
    EXPECT_EQ(Shown(), "- - - - - - - -");
}

TEST_F(ListBoxTest, SuspendedUpdatesLeaveTheRowsUntilTheNextRefresh)
{
    Open({ L"A" });
    rec.Take();
    // Suspending holds back the rows, not the events: each change below still reports its item
    // count at once.
    list->BeginUpdate();
    list->Clear();
    list->AddItem(L"P");
    list->AddItem(L"Q");
    // Passing false ends the suspension without a refresh, so row 0 goes on showing "A" although
    // that item is gone.
    list->EndUpdate(false);
    EXPECT_EQ(rec.Take(), (Lines { "items 0", "items 1", "items 2" }));
    EXPECT_EQ(Shown(), "A - - - - - - -");
    // The search goes through the items, not the rows, so the stale "A" is not found. The
    // successful replacement that follows refreshes all rows, which brings up P as well.
    EXPECT_FALSE(list->ReplaceItemText(L"A", L"B"));
    EXPECT_TRUE(list->ReplaceItemText(L"Q", L"R"));
    EXPECT_EQ(Shown(), "P R - - - - - -");
    EXPECT_TRUE(rec.Take().empty()) << "replacing a text is no change of the item list";

    list->BeginUpdate();
    list->AddItem(L"S");
    list->EndUpdate(true);
    EXPECT_EQ(Shown(), "P R S - - - - -");
}

TEST_F(ListBoxTest, ScrollToBringsAnItemUpAsFarAsTheListScrolls)
{
    OpenTwelve();
    // Offset 2 of 4 hidden items puts the bar at 50.
    list->ScrollTo(2);
    EXPECT_EQ(list->bar->GetValue(), 50.0f);
    // Item 6 cannot reach the top row, because the last page starts at item 4, so the offset stops
    // there. The four calls raise only three events and the list ends at offset 4, so -1 does not
    // scroll it back to the top.
    list->ScrollTo(6);
    list->ScrollTo(12);
    list->ScrollTo(-1);
    EXPECT_EQ(rec.Take(), (Lines { "scrolled 2", "scrolled 4", "scrolled 4" }));
    EXPECT_EQ(Shown(), "i4 i5 i6 i7 i8 i9 i10 i11");
}

TEST_F(ListBoxTest, TheWheelReachesAListUnderADialog)
{
    OpenTwelve();
    // The builder is shared by all test screens, so it must be replaced before the dialog is
    // created; the old one would build a second list box and overwrite list. The pad covers the
    // whole design area, so the list lies fully beneath it.
    CTestScreen::s_build = [](CTestScreen& s) { s.AddChild(CPad::Create(840, 525, 1680, 1050)); };
    THolder<CScreenBase> dialog
        = CScreenBase::CreateOver(new Core::ContainerRImplement<CTestScreen>(), screen);
    Wheel(-1);
    EXPECT_EQ(list->GetScrollOffset(), 1);
    dialog->Remove(false);
}

TEST_F(ListBoxTest, ARowPlaysItsHoverClipsOnlyWhileNotSelected)
{
    Open({ L"A", L"B" });
    // Entering and leaving while unselected plays both clips. The click enters again and selects,
    // after which leaving must add nothing.
    MoveTo(200, 100);
    Step();
    MoveTo(200, 400);
    Step();
    ClickRow(0);
    MoveTo(200, 400);
    Step();
    EXPECT_EQ(looks, (Lines { "row0 hoverIn", "row0 hoverOut", "row0 hoverIn", "row0 selected" }));
}

TEST_F(ListBoxTest, AListBoxLeavesTheWheelWhenItIsDestroyed)
{
    Open({ L"A" });
    EXPECT_FALSE(Input().GetMouseWheelDelegates().IsEmpty());
    // The fixture's holders keep the screen and the list alive after the removal, so both have to
    // be let go before the wheel delegates can be expected to be empty.
    screen->Remove(false);
    screen = THolder<CScreenBase>();
    list = THolder<CTestListBox>();
    EXPECT_TRUE(Input().GetMouseWheelDelegates().IsEmpty());
}

} // namespace
