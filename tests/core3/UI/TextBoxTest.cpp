// Text boxes on a screen, typed into through the input manager's window events.

#include "core3/UI/TextBox.h"

#include "../FontTestHelpers.h"
#include "UiTestHelpers.h"
#include "core3/BitmapFont.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace UiTest;
using Core::CLabel;
using Core::UI::CScreenBase;
using Core::UI::CTextBox;

// Glyph widths: a 10, b 12, c 14, x 8, every digit 8, '$' '#' 7, '-' 5, '^' 4, space 6, 'é' 10, 'Ж' 13,
// the Arabic-Indic digit one 8, and a (bogus) glyph on the surrogate unit U+D83D. No 'q'.
Core::BitmapFontRecord BoxFont()
{
    Core::BitmapFontRecord font;
    // The glyphs are laid side by side, each starting where the last one ended: a at 0, b at 10, c
    // at 22.
    int left = 0;
    const auto add = [&](wchar_t c, int width) {
        font.glyphs.push_back(FontTest::Glyph(c, left, 0, width, 20));
        left += width;
    };
    add(L'a', 10);
    add(L'b', 12);
    add(L'c', 14);
    add(L'x', 8);
    for (wchar_t d = L'0'; d <= L'9'; ++d)
        add(d, 8);
    add(L'$', 7);
    add(L'#', 7);
    add(L'-', 5);
    add(L'^', 4);
    add(L' ', 6);
    add(L'\u00E9', 10);
    add(L'\u0416', 13);
    add(L'\u0661', 8);
    add(wchar_t(0xD83D), 9);
    return font;
}

// A generated-style text box: the label "Text Label" and, when asked for, the caret "Edit" (a 2 x 20
// bar) at (300, 210), the text's reference point.
class CTestTextBox : public CTextBox {
public:
    // The constructor reads these settings, so a test has to change them before it calls Open.
    // They are static and outlast the test, which is why TearDown puts the defaults back.
    inline static THolder<Core::CFontBase> s_font;
    inline static bool s_withCaret = true;
    inline static int s_alignment = CLabel::AlignCenter;
    inline static float s_homeX = 300.0f;

    CTestTextBox()
    {
        label = CLabel::Create(s_font, L"", 0, sf::Color::White, s_alignment, 0, 0.0f, false, false);
        label->SetName(L"Text Label");
        label->SetPosition(300, 210);
        AddChild(label);
        if (s_withCaret) {
            caret = Core::CContainer::Create();
            caret->SetName(L"Edit");
            // The caret has its own x instead of the label's, so that a test can start it at a
            // fraction of a pixel.
            caret->SetPosition(s_homeX, 210);
            caret->AddChild(CPad::Create(0, 0, 2, 20));
            AddChild(caret);
        }
    }

    THolder<CLabel> GetLabel() override { return label; }
    THolder<Core::CContainer> GetCaret() override { return caret; }

    THolder<CLabel> label;
    THolder<Core::CContainer> caret;
};

class TextBoxTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Loaded before a box is opened, because the constructor hands the font to its label.
        CTestTextBox::s_font = fonts.Load("Fonts/Box.bin", BoxFont());
        // Stops here if the font did not load. Characters without a glyph are refused, so the
        // typing tests would otherwise fail for a reason that is hard to see.
        ASSERT_TRUE(CTestTextBox::s_font->HasGlyph(L'a'));
    }

    void TearDown() override
    {
        boxes.clear();
        screen = THolder<CScreenBase>();
        UiFixture::TearDown();
        CTestTextBox::s_font = THolder<Core::CFontBase>();
        CTestTextBox::s_withCaret = true;
        CTestTextBox::s_alignment = CLabel::AlignCenter;
        CTestTextBox::s_homeX = 300.0f;
    }

    // A screen holding `count` text boxes; box i covers 200..400 x (190 + 100 i)..(230 + 100 i). The
    // pointer rests on the first one.
    void Open(int count = 1)
    {
        CTestScreen::s_build = [this, count](CTestScreen& s) {
            s.SetName(L"screen");
            for (int i = 0; i < count; ++i)
                boxes.push_back(AddControl<CTestTextBox>(s, L"box", 300, 210 + 100.0f * i, 200, 40));
        };
        screen = CScreenBase::Create(new Core::ContainerRImplement<CTestScreen>());
        // The list is filled while the screen is being built, so the first box is available only
        // now. Open does not empty the list: a test that opens a second screen has to clear it
        // first, or box would still be the old one.
        box = boxes.front();
        // A box without SetKeepFocus loses the focus when the pointer is away from it, so the
        // pointer is put on the first box before a test types.
        MoveTo(300, 210);
        Frame();
    }

    void Type(const std::wstring& text)
    {
        // Each character gets a frame of its own, so typing three characters also runs three
        // updates of the box.
        for (const wchar_t c : text)
            Frame({ Text(sf::Uint32(c)) });
    }
    void Press(sf::Keyboard::Key key) { Frame({ Key(key) }); }

    // Counts the box's text-changed events.
    struct Counter {
        void On(THolder<CControlBase>) { ++count; }
        int count = 0;
    };
    void Count(CTextBox& b, Counter& counter)
    {
        // The delegate keeps the address of the counter. The counter must outlive the box's
        // events, or they must be cleared before it goes out of scope.
        b.GetTextChangedEvent().Add(
            Core::CMethodDelegate1<Counter, void, THolder<CControlBase>>::Create(&counter, &Counter::On));
    }

    FontTest::FontFolder fonts;
    THolder<CScreenBase> screen;
    std::vector<THolder<CTestTextBox>> boxes;
    THolder<CTestTextBox> box;
};

TEST_F(TextBoxTest, TypedCharactersAreInsertedAtTheCaretAndShownByTheLabel)
{
    Open();
    Counter changes;
    Count(*box, changes);
    EXPECT_TRUE(box->IsFocused()) << "a box is focused when attached";

    Type(L"ab");
    EXPECT_EQ(box->GetText(), L"ab");
    EXPECT_EQ(box->GetCaretIndex(), 2);
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(box->label->GetText(), L"ab");

    // The caret goes from 2 to 1, between a and b. The c is inserted there, giving "acb", and the
    // caret moves behind it, to 2 again.
    Press(sf::Keyboard::Left);
    Type(L"c");
    EXPECT_EQ(box->GetText(), L"acb");
    EXPECT_EQ(box->GetCaretIndex(), 2);
    Press(sf::Keyboard::Home);
    Type(L"x");
    EXPECT_EQ(box->GetText(), L"xacb");
    EXPECT_EQ(box->GetLength(), 4);
    EXPECT_EQ(box->label->GetText(), L"xacb");
    EXPECT_TRUE(box->label->GetIgnoreColorCodes()) << "the label shows '^' as a character";
}

TEST_F(TextBoxTest, EditingKeysMoveTheCaretAndDeleteOnlyWithinTheText)
{
    struct Case {
        const char* name;
        int caretBefore; // from Home, this many Rights
        sf::Keyboard::Key key;
        std::wstring text;
        int caret;
    };
    const std::vector<Case> cases = {
        { "BackSpace in the middle", 2, sf::Keyboard::BackSpace, L"acx", 1 },
        { "Delete in the middle", 2, sf::Keyboard::Delete, L"abx", 2 },
        { "BackSpace at the start", 0, sf::Keyboard::BackSpace, L"abcx", 0 },
        { "Delete at the end", 4, sf::Keyboard::Delete, L"abcx", 4 },
        { "BackSpace at the end", 4, sf::Keyboard::BackSpace, L"abc", 3 },
        { "Left at the start", 0, sf::Keyboard::Left, L"abcx", 0 },
        { "Right at the end", 4, sf::Keyboard::Right, L"abcx", 4 },
        { "End", 1, sf::Keyboard::End, L"abcx", 4 },
        { "Home", 3, sf::Keyboard::Home, L"abcx", 0 },
        { "Return is ignored", 2, sf::Keyboard::Enter, L"abcx", 2 },
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from the full text. SetText leaves the caret at the end, so Home
        // and a number of Rights bring it to the wanted place. With 2 it stands between b and c:
        // BackSpace then removes b and Delete removes c.
        box->SetText(L"abcx");
        Press(sf::Keyboard::Home);
        for (int i = 0; i < c.caretBefore; ++i)
            Press(sf::Keyboard::Right);
        // Created after the text and caret are prepared, so it counts only what the tested key
        // does.
        Counter changes;
        Count(*box, changes);
        Press(c.key);
        EXPECT_EQ(box->GetText(), c.text);
        EXPECT_EQ(box->GetCaretIndex(), c.caret);
        EXPECT_EQ(changes.count, c.text == L"abcx" ? 0 : 1) << "a change raises exactly one event";
        // The counter ends with this pass of the loop, but the box lives on. Its event must not
        // keep a delegate to it.
        box->GetTextChangedEvent().Clear();
    }
}

// The caret part's x follows the text widths by the label's alignment; its y stays where it was.
TEST_F(TextBoxTest, CaretIsPlacedAfterTheCaretCharacterByTheLabelsAlignment)
{
    struct Case {
        int alignment;
        float xAtEnd; // text "ab" (22 px wide), home x 300
        float xAfterA;
    };
    // Left: home plus the width before the caret, 300 + 22 = 322 and 300 + 10 = 310. Right: home
    // less the width behind it, 300 and 300 - 12 = 288. Centre: the text starts at 300 - 11 = 289,
    // so 311 and 299. An alignment that is none of these leaves the caret at home.
    for (const Case& c : { Case { CLabel::AlignLeft, 322, 310 }, Case { CLabel::AlignRight, 300, 288 },
             Case { CLabel::AlignCenter, 311, 299 }, Case { 7, 300, 300 } }) {
        SCOPED_TRACE(c.alignment);
        CTestTextBox::s_alignment = c.alignment;
        Open();
        ASSERT_FLOAT_EQ(CTestTextBox::s_font->GetTextWidth(L"ab"), 22.0f);
        THolder<Core::CContainer> caret = box->GetCaret();
        Type(L"ab");
        EXPECT_FLOAT_EQ(caret->GetPosition().x, c.xAtEnd);
        EXPECT_FLOAT_EQ(caret->GetPosition().y, 210.0f);
        Press(sf::Keyboard::Left);
        EXPECT_FLOAT_EQ(caret->GetPosition().x, c.xAfterA);
        EXPECT_TRUE(caret->IsVisible());
        // The next pass builds another screen with a different alignment. The old boxes must go
        // too, as Open takes the first one in the list.
        Screens().CloseAllScreens();
        boxes.clear();
    }
}

TEST_F(TextBoxTest, TheCaretPartIsPlacedOnAWholePixel)
{
    CTestTextBox::s_alignment = CLabel::AlignLeft;
    CTestTextBox::s_homeX = 300.75f;
    Open();
    Type(L"ab");
    // The text is 22 wide, so the exact position is 300.75 + 22 = 322.75. GetCaretPosition keeps
    // the fraction and only the visible part is placed at 322; rounding to the nearest pixel would
    // give 323.
    EXPECT_FLOAT_EQ(box->GetCaretPosition().x, 322.75f);
    EXPECT_FLOAT_EQ(box->GetCaret()->GetPosition().x, 322.0f) << "rounded down";
}

TEST_F(TextBoxTest, WithoutKeepFocusTheBoxLosesTheFocusWhenThePointerLeavesAndAClickRestoresIt)
{
    Open();
    THolder<Core::CContainer> caret = box->GetCaret();
    MoveTo(800, 800);
    Frame(); // the update after the pointer left
    EXPECT_FALSE(box->IsFocused());
    EXPECT_FALSE(caret->IsVisible()) << "the caret hides with the focus";
    Type(L"a");
    Press(sf::Keyboard::Home);
    EXPECT_TRUE(box->IsEmpty()) << "typing outside the box goes nowhere";

    MoveTo(300, 210);
    // Moving the pointer back is followed by a click here, and the focus is checked after both.
    Click();
    EXPECT_TRUE(box->IsFocused());
    EXPECT_TRUE(caret->IsVisible());
    Type(L"a");
    EXPECT_EQ(box->GetText(), L"a");
}

TEST_F(TextBoxTest, KeepFocusAndHiddenBoxesKeepTheFocus)
{
    Open();
    box->SetKeepFocus(true);
    MoveTo(800, 800);
    Frame();
    Type(L"ab");
    EXPECT_EQ(box->GetText(), L"ab");

    // The pointer is still away from the box, so a visible box would lose its focus in the next
    // frame. Hiding it in the same step is what keeps the focus.
    box->SetKeepFocus(false);
    box->SetVisible(false);
    Frame();
    EXPECT_TRUE(box->IsFocused()) << "the focus-loss test runs only while the box is visible";
    Type(L"c");
    EXPECT_EQ(box->GetText(), L"abc") << "a focused box takes characters even while hidden";
}

TEST_F(TextBoxTest, FocusingMovesTheCaretToTheStartAndSetTextToTheEnd)
{
    Open();
    box->SetText(L"abc");
    EXPECT_EQ(box->GetCaretIndex(), 3);
    // The focus is taken away first so that the next call is a real change. That change moves the
    // caret from 3 to 0, and the x typed afterwards lands in front of the text.
    box->SetFocused(false);
    box->SetFocused(true);
    EXPECT_EQ(box->GetCaretIndex(), 0);
    Type(L"x");
    EXPECT_EQ(box->GetText(), L"xabc");
}

TEST_F(TextBoxTest, TheMaximumLengthLimitsTypingAndSetTextButDoesNotShortenAText)
{
    Open();
    box->SetMaxLength(12);
    Type(L"abcabcabcabca");
    EXPECT_EQ(box->GetText(), L"abcabcabcabc") << "the thirteenth character is dropped";

    // 'q' and '%' have no glyph; they do not count towards the twelve.
    box->SetText(L"aqbqc%abcabcabcabcab");
    // Without q and % there are 17 characters, of which the first twelve are kept. Counting the
    // three dropped ones would have left only nine.
    EXPECT_EQ(box->GetText(), L"abcabcabcabc");

    box->SetMaxLength(3);
    EXPECT_EQ(box->GetText(), L"abcabcabcabc");
    Press(sf::Keyboard::End);
    // The text has 12 characters and the limit is now 3, so a further one is refused, while the
    // text itself stays as it is.
    Type(L"x");
    EXPECT_EQ(box->GetLength(), 12);
    // A negative maximum means no limit, so the thirteenth character is taken.
    box->SetMaxLength(-1);
    Type(L"x");
    EXPECT_EQ(box->GetLength(), 13);
}

TEST_F(TextBoxTest, ExcludedCharactersCannotBeTypedButSetTextKeepsThem)
{
    Open();
    box->SetExcludedCharacters(L"$");
    Type(L"a$b");
    EXPECT_EQ(box->GetText(), L"ab");
    // The exclusion is a rule for typing only, unlike the character mask in the next test, which
    // SetText applies as well.
    box->SetText(L"a$b");
    EXPECT_EQ(box->GetText(), L"a$b");
}

TEST_F(TextBoxTest, CharacterMasks)
{
    struct Case {
        std::wstring mask;
        std::wstring accepted; // of "ab09#-$x" and 'é', the Arabic-Indic one
    };
    // An empty mask, or one with a * anywhere in it, takes everything. # stands for the digits 0
    // to 9 and $ for letters, and neither covers é or the Arabic-Indic one. Without $, the
    // characters of the mask are also accepted as themselves: "#-" takes # and -, but "$#" and
    // "$-" do not.
    const std::vector<Case> cases = {
        { L"", L"ab09#-$x\u00E9\u0661" },
        { L"*", L"ab09#-$x\u00E9\u0661" },
        { L"a*", L"ab09#-$x\u00E9\u0661" },
        { L"#", L"09#" },
        { L"#-", L"09#-" },
        { L"$#", L"ab09x" },
        { L"$-", L"abx" },
        { L"ax", L"ax" },
    };
    const std::wstring all = L"ab09#-$x\u00E9\u0661";
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask.begin(), c.mask.end()));
        box->SetCharacterMask(c.mask);
        // Emptied after the mask is set, so the result of the last case does not mix with this
        // one.
        box->SetText(L"");
        Type(all);
        EXPECT_EQ(box->GetText(), c.accepted);
        box->SetText(all);
        EXPECT_EQ(box->GetText(), c.accepted) << "SetText applies the mask too";
    }
}

TEST_F(TextBoxTest, NonAsciiCharactersWithGlyphsAreTakenControlAndHalfCharactersAreNot)
{
    Open();
    Type(L"\u00E9\u0416");
    EXPECT_EQ(box->GetText(), L"\u00E9\u0416");
    // None of the four control codes may become a character of the text. Editing is done by the
    // key events, as the other tests do with BackSpace.
    Frame({ Text(0x08), Text(0x09), Text(0x0D), Text(0x7F) }); // as the window reports BackSpace, Tab...
    Type(L"q"); // no glyph
    EXPECT_EQ(box->GetText(), L"\u00E9\u0416");

    // The font claims a glyph for a lone surrogate unit, but a name holding one could not be stored
    // and read back as the same text.
    Frame({ Text(0xD83D), Text(0xDE00) });
    Frame({ Text(0x1F600) }); // beyond the 16-bit range: dropped by the input manager
    EXPECT_EQ(box->GetText(), L"\u00E9\u0416");
    // SetText filters as typing does: the half character is left out and its neighbours are
    // joined. The string is put together in parts because the surrogate has no escape of its own.
    box->SetText(std::wstring(L"a") + wchar_t(0xD83D) + L"b");
    EXPECT_EQ(box->GetText(), L"ab");
}

TEST_F(TextBoxTest, ABoxWithoutCaretPartWorksWithItsCaretDisabled)
{
    CTestTextBox::s_withCaret = false;
    Open();
    EXPECT_FALSE(box->IsCaretEnabled());
    Type(L"abc");
    // Editing works without anything to show the caret: Left moves the index from 3 to 2,
    // BackSpace removes the b, and the index ends at 1.
    Press(sf::Keyboard::Left);
    Press(sf::Keyboard::BackSpace);
    EXPECT_EQ(box->GetText(), L"ac");
    EXPECT_EQ(box->GetCaretIndex(), 1);
}

TEST_F(TextBoxTest, DisablingTheCaretHidesItAndKeepsItHidden)
{
    Open();
    THolder<Core::CContainer> caret = box->GetCaret();
    box->SetCaretEnabled(false);
    EXPECT_FALSE(caret->IsVisible());
    // Read after the caret was disabled, so that the comparison covers the typing alone.
    const float x = caret->GetPosition().x;
    Type(L"ab");
    EXPECT_EQ(caret->GetPosition().x, x) << "a disabled caret is not moved by typing";
    // Gaining the focus normally shows the caret, so the box goes through a full loss and return
    // to prove that a disabled one stays hidden.
    box->SetFocused(false);
    box->SetFocused(true);
    EXPECT_FALSE(caret->IsVisible());
}

TEST_F(TextBoxTest, TwoFocusedBoxesBothReceiveEveryCharacter)
{
    Open(2);
    // The pointer rests on the first box only. Keeping the focus lets the second one go on
    // receiving characters without it.
    for (const auto& b : boxes)
        b->SetKeepFocus(true);
    Type(L"ab");
    EXPECT_EQ(boxes[0]->GetText(), L"ab");
    EXPECT_EQ(boxes[1]->GetText(), L"ab");
}

TEST_F(TextBoxTest, ClearTextEmptiesSilentlyAndTypingGoesOnFromTheStart)
{
    Open();
    Type(L"abc");
    Counter changes;
    Count(*box, changes);
    box->ClearText();
    EXPECT_TRUE(box->IsEmpty());
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(box->label->GetText(), L"abc") << "the label is not refreshed";
    // The caret has to go back to 0 together with the text. An index of 3 left over from "abc"
    // would lie beyond the end of the empty text.
    Type(L"x");
    EXPECT_EQ(box->GetText(), L"x");
    EXPECT_EQ(box->GetCaretIndex(), 1);
}

TEST_F(TextBoxTest, AClosedBoxNoLongerListensAndReattachingListensOnce)
{
    Open(2);
    for (const auto& b : boxes)
        b->SetKeepFocus(true);
    // Moved under the other box: attached a second time.
    boxes[1]->AddChildControl(THolder<CControlBase>(box));
    Type(L"a");
    // A second subscription left from attaching twice would insert the character twice and give
    // "aa".
    EXPECT_EQ(box->GetText(), L"a") << "one subscription per box";

    // This holder is used to look at the box after it has been removed from the screen. The b
    // typed then must not reach it, while the other box, which stays open, has both characters.
    THolder<CTestTextBox> closed = box;
    closed->Remove(false);
    Type(L"b");
    EXPECT_EQ(closed->GetText(), L"a");
    EXPECT_EQ(boxes[1]->GetText(), L"ab");
}

TEST_F(TextBoxTest, ReplaceOnNextCharacterReplacesTheWholeTextOnceAndCaretKeysCancelIt)
{
    Open();
    box->SetText(L"abc");
    box->SetReplaceOnNextCharacter(true);
    // The x replaces all of "abc" and uses up the request, so the a is inserted normally behind
    // it.
    Type(L"xa");
    EXPECT_EQ(box->GetText(), L"xa");
    box->SetReplaceOnNextCharacter(true);
    // Left cancels the request and also moves the caret between x and a, where the b is inserted.
    // Had the request survived, the text would be just "b".
    Press(sf::Keyboard::Left);
    Type(L"b");
    EXPECT_EQ(box->GetText(), L"xba");
}

TEST_F(TextBoxTest, TheSecondEventIsRaisedOnlyOnRequest)
{
    Open();
    Counter second;
    box->GetSecondEvent().Add(
        Core::CMethodDelegate1<Counter, void, THolder<CControlBase>>::Create(&second, &Counter::On));
    // Typing changes the text twice, but this event is separate from the text-changed event and
    // must stay silent until FireSecondEvent is called.
    Type(L"ab");
    EXPECT_EQ(second.count, 0);
    box->FireSecondEvent();
    EXPECT_EQ(second.count, 1);
}

} // namespace
