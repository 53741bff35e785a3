#pragma once
// The one-line text entry: a control that takes typed characters and the editing keys (Home, End, Left,
// Right, BackSpace, Delete) from the input manager, keeps the text, shows it in a label part and places
// an optional caret part after the character at the caret index. Only a focused box takes input; a box
// is focused when attached and when clicked, and (unless it keeps its focus) loses the focus whenever
// the pointer is not over it. There is no selection, clipboard or caret timer: a blinking caret is the
// caret part's own animation.
//
// What may be entered: a character mask ("*" anything, "#" digits, "$" ASCII letters, otherwise the
// listed characters), a maximum length, a list of characters that may not be typed, and the font's
// glyphs. Typed text never holds surrogate code units: a text is a sequence of whole code points.
//
// Generated text boxes supply the label ("Text Label") and the caret ("Edit").

#include "core3/UI/ControlBase.h"

#include <SFML/Window/Keyboard.hpp>
#include <string>

namespace Core {
class CFontBase;
class CLabel;
} // namespace Core

namespace Core::UI {

class CTextBox : public CControlBase {
public:
    CTextBox();
    // Leaves the input manager's events if the box was never closed.
    ~CTextBox() override;

    // Subscribes to typed characters and keys, takes the label, font, alignment and caret parts, takes
    // the focus and shows the text.
    void OnAttached() override;
    // The control's update, then (while visible) the focus-loss test.
    void OnUpdate(const float& dt) override;
    // The click event, then the focus.
    void OnClick(const Vector2& position, sf::Mouse::Button button) override;
    // The closed event, then leaves the input manager's events.
    void OnClosed() override;

    // Raises the text-changed event.
    virtual void OnTextChanged();
    // Raises the second event; the box itself never calls it.
    virtual void FireSecondEvent();
    // Replaces the text with the characters of text that the mask and the font accept, up to the maximum
    // length (focus and excluded characters are not consulted); one text-changed event; caret to the end.
    virtual void SetText(const std::wstring& text);
    virtual const std::wstring& GetText() const { return m_text; }
    // Every text box class supplies a label.
    virtual THolder<CLabel> GetLabel() = 0;
    // The caret part; none in the base.
    virtual THolder<CContainer> GetCaret();

    void SetFocused(bool focused);
    bool IsFocused() const { return m_focused; }
    // −1: no limit. A longer text is not shortened.
    void SetMaxLength(int maxLength) { m_maxLength = maxLength; }
    int GetMaxLength() const { return m_maxLength; }
    int GetLength() const { return int(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void SetCharacterMask(const std::wstring& mask) { m_mask = mask; }
    const std::wstring& GetCharacterMask() const { return m_mask; }
    void SetExcludedCharacters(const std::wstring& excluded) { m_excluded = excluded; }
    void SetKeepFocus(bool keep) { m_keepFocus = keep; }
    bool GetKeepFocus() const { return m_keepFocus; }
    // Disabling hides the caret part.
    void SetCaretEnabled(bool enabled);
    bool IsCaretEnabled() const { return m_caretEnabled; }
    // Empties the text and puts the caret at the start; the label is not refreshed and nothing is raised.
    void ClearText();
    // While set, the next accepted character replaces the whole text; the caret and deletion keys clear
    // it. Off unless the owner sets it.
    void SetReplaceOnNextCharacter(bool replace) { m_replaceOnNext = replace; }
    bool GetReplaceOnNextCharacter() const { return m_replaceOnNext; }

    int GetCaretIndex() const { return m_caretIndex; }
    // Where the caret is shown (x from the text widths, y the caret part's position at attach).
    const Vector2& GetCaretPosition() const { return m_caretPosition; }

    ControlEvent& GetTextChangedEvent() { return m_textChanged; }
    ControlEvent& GetSecondEvent() { return m_secondEvent; }

    // Whether a mask accepts the character: an empty mask or one holding '*' accepts all; '#' accepts
    // ASCII digits; '$' accepts exactly the ASCII letters; otherwise the character must be listed.
    static bool MaskAccepts(const std::wstring& mask, wchar_t character);

private:
    void OnCharacter(wchar_t character);
    void OnKey(sf::Keyboard::Key key);
    void Subscribe();
    void Unsubscribe();
    // Whether the character may stand in the text at all: the mask and the font accept it.
    bool CanHold(wchar_t character);
    void RefreshLabel();
    void MoveCaret(sf::Keyboard::Key key);
    void DeleteChar(sf::Keyboard::Key key);
    void PlaceCaret();
    void SetCaretVisible(bool visible);

    THolder<CLabel> m_label;
    THolder<CContainer> m_caret;
    Vector2 m_caretPosition;
    Vector2 m_caretHome;
    THolder<CFontBase> m_font;
    std::wstring m_text;
    std::wstring m_mask;
    std::wstring m_excluded;
    int m_alignment = 2;
    int m_caretIndex = 0;
    int m_maxLength = -1;
    bool m_focused = false;
    bool m_caretEnabled = true;
    bool m_keepFocus = false;
    bool m_replaceOnNext = false;
    ControlEvent m_textChanged;
    ControlEvent m_secondEvent;
};

} // namespace Core::UI
