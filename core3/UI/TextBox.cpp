/*
 * Edits one line of text from input events and keeps the label and the caret part in step with it.
 * Typed characters arrive in OnCharacter and editing keys in OnKey, both of which do nothing
 * without the focus; SetText bypasses the focus but uses the same CanHold test. A change goes to
 * m_text first, then RefreshLabel shows and raises it, and the caret is placed last. The font
 * taken from the label in OnAttached serves both to accept characters and to measure the caret's
 * place.
 */
#include "core3/UI/TextBox.h"

#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/UI/InputManager.h"

#include <algorithm>
#include <cmath>

namespace Core::UI {

namespace {
    using CharDelegate = CMethodDelegate1<CTextBox, void, wchar_t>;
    using KeyDelegate = CMethodDelegate1<CTextBox, void, sf::Keyboard::Key>;

    bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
    bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
    // Halves of UTF-16 pairs are not characters: a text holds whole code points only.
    bool IsSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; }
}

CTextBox::CTextBox() = default;

CTextBox::~CTextBox() { Unsubscribe(); }

THolder<CContainer> CTextBox::GetCaret() { return THolder<CContainer>(); }

void CTextBox::Subscribe()
{
    // Attaching again (to another parent control) keeps a single subscription.
    Unsubscribe();
    CInputManager& input = CInputManager::Instance();
    input.GetCharDelegates().Add(CharDelegate::Create(this, &CTextBox::OnCharacter));
    input.GetKeyDownDelegates().Add(KeyDelegate::Create(this, &CTextBox::OnKey));
}

void CTextBox::Unsubscribe()
{
    CInputManager& input = CInputManager::Instance();
    input.GetCharDelegates().Remove(CharDelegate::Create(this, &CTextBox::OnCharacter));
    input.GetKeyDownDelegates().Remove(KeyDelegate::Create(this, &CTextBox::OnKey));
}

void CTextBox::OnAttached()
{
    CControlBase::OnAttached();
    Subscribe();

    // The caret's place at the first attach is the text's reference point.
    if (!m_caret) {
        m_caret = GetCaret();
        if (m_caret) {
            // Read once only: PlaceCaret moves the caret part, so reading it at a later attach
            // would take a shifted place for the home.
            m_caretHome = m_caret->GetPosition();
            m_caretPosition = m_caretHome;
        }
    }
    m_label = GetLabel();
    if (m_label) {
        m_font = m_label->GetFont();
        m_alignment = m_label->GetHorizontalAlignment();
        m_label->SetPlainText(true);
    }
    if (!m_caret)
        m_caretEnabled = false;
    // Comes after the font is taken, because gaining the focus moves the caret to the start and
    // PlaceCaret measures with the font.
    SetFocused(true);
    RefreshLabel();
}

void CTextBox::OnClosed()
{
    CControlBase::OnClosed();
    Unsubscribe();
}

void CTextBox::OnUpdate(const float& dt)
{
    CControlBase::OnUpdate(dt);
    if (IsVisible() && !m_keepFocus && !m_hovered && m_focused)
        SetFocused(false);
}

void CTextBox::OnClick(const Vector2& position, sf::Mouse::Button button)
{
    CControlBase::OnClick(position, button);
    SetFocused(true);
}

void CTextBox::OnTextChanged() { m_textChanged.Invoke(ThisControl()); }

void CTextBox::FireSecondEvent() { m_secondEvent.Invoke(ThisControl()); }

void CTextBox::SetFocused(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    if (focused)
        MoveCaret(sf::Keyboard::Home);
    SetCaretVisible(focused);
}

void CTextBox::SetCaretVisible(bool visible)
{
    if (!m_caretEnabled || !m_caret)
        return;
    if (visible) {
        m_caret->SetPosition(m_caretPosition);
        m_caret->SetVisible(true);
    } else {
        m_caret->SetVisible(false);
    }
}

void CTextBox::SetCaretEnabled(bool enabled)
{
    if (enabled == m_caretEnabled)
        return;
    m_caretEnabled = enabled;
    if (!enabled && m_caret)
        m_caret->SetVisible(false);
}

void CTextBox::ClearText()
{
    m_text.clear();
    // The caret may not point past the end of the text.
    m_caretIndex = 0;
}

bool CTextBox::MaskAccepts(const std::wstring& mask, wchar_t c)
{
    if (mask.empty() || mask.find(L'*') != std::wstring::npos)
        return true;
    // The order of the tests matters. With "#-" a digit passes here and '-' passes as a listed
    // character; with "#$" digits pass here and letters below; with "$-" the letter test decides
    // alone and '-' is refused.
    if (mask.find(L'#') != std::wstring::npos && IsAsciiDigit(c))
        return true;
    if (mask.find(L'$') != std::wstring::npos)
        return IsAsciiLetter(c);
    return mask.find(c) != std::wstring::npos;
}

bool CTextBox::CanHold(wchar_t character)
{
    if (character == 0 || IsSurrogate(character))
        return false;
    if (!MaskAccepts(m_mask, character))
        return false;
    // Without a font nothing is accepted, so text can be typed or set only once OnAttached has
    // taken the label's font.
    return m_font && m_font->HasGlyph(character);
}

void CTextBox::OnCharacter(wchar_t character)
{
    if (!m_focused || !CanHold(character))
        return;
    // A replacement counts as starting from an empty text, so a full box still takes it: with a
    // limit of 5, the text "hello" and the flag set, typing x leaves "x".
    const int lengthBefore = m_replaceOnNext ? 0 : GetLength();
    if (m_maxLength != -1 && lengthBefore >= m_maxLength)
        return;
    if (m_excluded.find(character) != std::wstring::npos)
        return;

    const THolder<CControlBase> self = KeepAlive(); // a handler of the change may drop the box
    if (m_replaceOnNext) {
        m_replaceOnNext = false;
        m_text.assign(1, character);
        m_caretIndex = 0;
    } else {
        // The string's insert throws for an index past the end, so an index outside the text means
        // appending.
        if (m_caretIndex < 0 || m_caretIndex > GetLength())
            m_caretIndex = GetLength();
        m_text.insert(std::size_t(m_caretIndex), 1, character);
    }
    RefreshLabel();
    // Moves only while the caret is before the end, so a handler that has just emptied the text
    // leaves it at 0. Typing b at index 1 of "ac" gives "abc" and index 2.
    MoveCaret(sf::Keyboard::Right);
}

void CTextBox::OnKey(sf::Keyboard::Key key)
{
    if (!m_focused)
        return;
    switch (key) {
    case sf::Keyboard::End:
    case sf::Keyboard::Home:
    case sf::Keyboard::Left:
    case sf::Keyboard::Right:
        m_replaceOnNext = false;
        MoveCaret(key);
        break;
    case sf::Keyboard::BackSpace:
    case sf::Keyboard::Delete: {
        m_replaceOnNext = false;
        const THolder<CControlBase> self = KeepAlive();
        DeleteChar(key);
        break;
    }
    default:
        break;
    }
}

void CTextBox::MoveCaret(sf::Keyboard::Key key)
{
    switch (key) {
    case sf::Keyboard::End:
        m_caretIndex = GetLength();
        break;
    case sf::Keyboard::Home:
        m_caretIndex = 0;
        break;
    case sf::Keyboard::Left:
        if (m_caretIndex > 0)
            --m_caretIndex;
        break;
    case sf::Keyboard::Right:
        if (m_caretIndex < GetLength())
            ++m_caretIndex;
        break;
    default:
        break;
    }
    if (m_caretEnabled)
        PlaceCaret();
}

void CTextBox::DeleteChar(sf::Keyboard::Key key)
{
    // The caret index stands between characters. In "abc" at index 2, BackSpace removes b
    // (position 1) and Delete removes c (position 2). BackSpace at the start and Delete at the end
    // fall outside the text and raise nothing.
    const int i = key == sf::Keyboard::BackSpace ? m_caretIndex - 1 : m_caretIndex;
    if (i < 0 || i >= GetLength())
        return;
    m_text.erase(std::size_t(i), 1);
    RefreshLabel();
    if (key == sf::Keyboard::BackSpace)
        --m_caretIndex;
    PlaceCaret();
}

void CTextBox::SetText(const std::wstring& text)
{
    m_text.clear();
    for (const wchar_t c : text) {
        // A refused character is skipped, while a full text ends the loop: mask "#" and a limit of
        // 3 turn "1a234" into "123".
        if (!CanHold(c))
            continue;
        if (m_maxLength != -1 && GetLength() >= m_maxLength)
            break;
        m_text.push_back(c);
    }
    const THolder<CControlBase> self = KeepAlive();
    RefreshLabel();
    MoveCaret(sf::Keyboard::End);
}

void CTextBox::RefreshLabel()
{
    if (m_label)
        m_label->SetText(m_text);
    OnTextChanged();
}

void CTextBox::PlaceCaret()
{
    if (!m_caret || !m_font)
        return;
    const float full = m_font->GetTextWidth(m_text);
    const float part = m_caretIndex >= GetLength()
        ? full
        : m_font->GetTextWidth(m_text.substr(0, std::size_t(std::max(m_caretIndex, 0))));
    const float home = m_caretHome.x;
    float x = home;
    // The label's alignment decides where the text starts relative to the home. With home 100, a
    // full width of 40 and 10 before the caret, x is 110, 70 or 90 for cases 0, 1 and 2.
    switch (m_alignment) {
    case 0: // text starting at the reference point
        x = home + part;
        break;
    case 1: // text ending there
        x = home - full + part;
        break;
    case 2: // text centred on it
        x = home - full / 2.0f + part;
        break;
    default:
        break;
    }
    m_caretPosition.x = x;
    m_caret->SetX(std::floor(x));
}

} // namespace Core::UI
