// A radio group of four check boxes on a screen, chosen by clicks and by key.

#include "core3/UI/RadioGroup.h"

#include "ControlsTestHelpers.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/CheckBox.h"

#include <gtest/gtest.h>

namespace {

using namespace UiTest;
using Core::UI::CCheckBox;
using Core::UI::CRadioGroup;
using Core::UI::CScreenBase;
using Lines = std::vector<std::string>;

// The order matters: key i belongs to boxes[i], which Checked() prints as the digit i + 1.
const char* const kKeys[] = { "CustomCursor1", "CustomCursor2", "CustomCursor3", "CustomCursorBonus" };

// A generated-style cursor chooser: four 40 x 40 check boxes in a row at x = 100, 200, 300, 400, y 100;
// the list names a fifth box under an existing key, which the group must ignore.
class CCursorGroup : public CRadioGroup {
public:
    CCursorGroup()
    {
        for (int i = 0; i < 4; ++i) {
            boxes[i] = AddControl<CCheckBox>(
                *this, L"box" + std::to_wstring(i + 1), 100.0f + 100 * i, 100, 40, 40);
            options.emplace_back(kKeys[i], boxes[i]);
        }
        // This box is never added as a child, so only the option list holds it.
        options.emplace_back(kKeys[0], THolder<CCheckBox>(new CCheckBox()));
    }
    OptionList& GetOptionList() override { return options; }

    THolder<CCheckBox> boxes[4];
    OptionList options;
};

class RadioGroupTest : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        CTestScreen::s_build = [this](CTestScreen& s) {
            group = THolder<CCursorGroup>(new CCursorGroup());
            group->Init();
            s.AddChild(group);
        };
        screen = CScreenBase::Create(new Core::ContainerRImplement<CTestScreen>());
        // The key is read during the event, so a recorded line proves that the group already had
        // its new selection by then.
        rec.Listen(group->GetSelectionChangedEvent(), "selected", [this] { return group->GetSelectedKey(); });
    }

    void TearDown() override
    {
        group = THolder<CCursorGroup>();
        screen = THolder<CScreenBase>();
        ControlsFixture::TearDown();
    }

    // "1..4" for the checked boxes, "-" for the unchecked ones.
    std::string Checked()
    {
        // Each box has its own place in the string, so two boxes checked at once would show as two
        // digits, and comparing the whole string also tests that the choice is exclusive.
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += group->boxes[i]->IsChecked() ? char('1' + i) : '-';
        return s;
    }

    // Counts from 1, like the digits of Checked(): ClickBox(2) presses at x = 200, which is
    // boxes[1].
    void ClickBox(int i)
    {
        MoveTo(100.0f + 100 * (i - 1), 100);
        Step();
        Step({ Press(), Release() });
        Step({}, 0.1f);
    }

    THolder<CScreenBase> screen;
    THolder<CCursorGroup> group;
    CRecorder rec;
};

TEST_F(RadioGroupTest, AfterAttachNothingIsChosen)
{
    EXPECT_EQ(group->GetSelectedKey(), "");
    EXPECT_FALSE(group->GetSelectedOption());
    EXPECT_EQ(Checked(), "----");
    EXPECT_EQ(group->GetOptionCount(), 4u);
    EXPECT_EQ(group->GetOption(kKeys[0]), group->boxes[0]) << "a repeated key keeps its first box";
}

TEST_F(RadioGroupTest, SelectMovesTheCheckAndAKeyOfNoOptionClearsIt)
{
    group->Select("CustomCursor2");
    EXPECT_EQ(Checked(), "-2--");
    group->Select("CustomCursor3");
    EXPECT_EQ(Checked(), "--3-");
    EXPECT_EQ(group->GetSelectedOption(), group->boxes[2]);
    // Selecting the current key from code raises the event again, whereas clicking the chosen box
    // raises none.
    group->Select("CustomCursor3");
    EXPECT_EQ(Checked(), "--3-");
    EXPECT_EQ(
        rec.Take(), (Lines { "selected CustomCursor2", "selected CustomCursor3", "selected CustomCursor3" }));
    // Clearing the choice through an unknown key is silent: the key becomes empty and all boxes
    // are unchecked, but listeners are not told.
    group->Select("none");
    EXPECT_EQ(Checked(), "----");
    EXPECT_EQ(group->GetSelectedKey(), "");
    EXPECT_TRUE(rec.Take().empty());
}

TEST_F(RadioGroupTest, ClicksChooseOneAndTheChosenOneStaysChecked)
{
    ClickBox(2);
    EXPECT_EQ(Checked(), "-2--");
    ClickBox(4);
    EXPECT_EQ(Checked(), "---4");
    EXPECT_EQ(rec.Take(), (Lines { "selected CustomCursor2", "selected CustomCursorBonus" }));
    // A lone check box would be unchecked by a second click; inside the group it has to stay
    // checked, or nothing would be chosen.
    ClickBox(4);
    EXPECT_EQ(Checked(), "---4");
    EXPECT_TRUE(rec.Take().empty()) << "clicking the chosen one changes nothing";
    // Checking a box from code chooses it too.
    group->boxes[0]->SetChecked(true);
    EXPECT_EQ(Checked(), "1---");
    EXPECT_EQ(rec.Take(), Lines { "selected CustomCursor1" });
}

TEST_F(RadioGroupTest, DisablingTheGroupDisablesItsBoxesAndEnablingKeepsTheChoice)
{
    group->Select("CustomCursor2");
    rec.Take();
    // The group passes its enabled state on to its boxes in both directions, and neither switch
    // touches the choice or raises a selection event.
    group->SetEnabled(false);
    for (const auto& box : group->boxes)
        EXPECT_FALSE(box->IsEnabled());
    ClickBox(3);
    EXPECT_EQ(Checked(), "-2--") << "a disabled group takes no clicks";
    group->SetEnabled(true);
    for (const auto& box : group->boxes)
        EXPECT_TRUE(box->IsEnabled());
    EXPECT_EQ(Checked(), "-2--");
    EXPECT_TRUE(rec.Take().empty());
}

TEST_F(RadioGroupTest, AskingForAKeyOfNoOptionAddsNone)
{
    // A lookup must not create an entry, as operator[] on a std::map would; the count after both
    // calls proves that it does not.
    EXPECT_FALSE(group->GetOption("none"));
    EXPECT_FALSE(group->GetOption(""));
    EXPECT_EQ(group->GetOptionCount(), 4u);
}

} // namespace
