#include "core3/UI/InputManager.h"

#include "core3/Animator.h"
#include "core3/Container.h"
#include "core3/Scene.h"
#include "core3/UI/InputWindow.h"
#include "core3/UpdaterList.h"

#include <cmath>
#include <cstdint>

namespace Core {

namespace {
    constexpr int kCursorDepth = 1000000;

    // The cursor's key-frame animator, when the cursor is a container that has one.
    THolder<CAnimator> CursorAnimator(const THolder<CComponent>& cursor)
    {
        THolder<CContainer> container = cursor;
        return container ? container->GetAnimator() : THolder<CAnimator>();
    }
} // namespace

CInputManager& CInputManager::Instance()
{
    // The per-frame list is touched first so that it outlives this object: the destructor removes the
    // cursor, whose animator may still be listed.
    CUpdaterList::Instance();
    static CInputManager manager;
    return manager;
}

CInputManager::CInputManager()
    : m_window(&DeviceInputWindow())
{
}

CInputManager::~CInputManager()
{
    if (m_cursor) {
        THolder<CComponent> cursor = m_cursor;
        m_cursor = THolder<CComponent>();
        cursor->Remove(false);
    }
}

void CInputManager::Init() { }

void CInputManager::BeginFrame()
{
    m_leftPressed = false;
    m_leftReleased = false;
    m_rightPressed = false;
    m_rightReleased = false;
    UpdateMousePosition();
}

bool CInputManager::IsMouseButtonDown(sf::Mouse::Button button) const
{
    if ((button == sf::Mouse::Left && m_leftPressed) || (button == sf::Mouse::Right && m_rightPressed))
        return true;
    return m_window->IsMouseButtonDown(button);
}

void CInputManager::HandleEvent(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::TextEntered: {
        // Texts hold characters of the 16-bit range; a character beyond it is not cut down to an
        // unrelated one but dropped.
        const std::uint32_t code = event.text.unicode;
        if (code != 0 && code <= 0xFFFF)
            m_char.Invoke(static_cast<wchar_t>(code));
        break;
    }
    case sf::Event::KeyPressed:
        if (event.key.code == sf::Keyboard::Enter && event.key.alt) {
            if (m_window->IsFullscreen())
                m_window->SetWindowedMode();
            else
                m_window->SetFullscreenMode();
        }
        m_keyDown.Invoke(event.key.code);
        break;
    case sf::Event::MouseLeft:
        m_mouseInside = false;
        break;
    case sf::Event::MouseEntered:
        m_mouseInside = true;
        break;
    case sf::Event::MouseButtonPressed:
        if (event.mouseButton.button == sf::Mouse::Left)
            m_leftPressed = true;
        else if (event.mouseButton.button == sf::Mouse::Right)
            m_rightPressed = true;
        break;
    case sf::Event::MouseButtonReleased:
        if (event.mouseButton.button == sf::Mouse::Left)
            m_leftReleased = true;
        else if (event.mouseButton.button == sf::Mouse::Right)
            m_rightReleased = true;
        break;
    case sf::Event::MouseWheelScrolled:
        OnWheelScrolled(event.mouseWheelScroll);
        break;
    default:
        break;
    }
}

void CInputManager::OnWheelScrolled(const sf::Event::MouseWheelScrollEvent& wheel)
{
    // The window reports each notch of the ordinary wheel once, as a vertical scroll of one unit;
    // finer-grained wheels report fractions, which are gathered into whole notches. The horizontal
    // wheel is not the mouse wheel the controls listen to.
    if (wheel.wheel != sf::Mouse::VerticalWheel || !std::isfinite(wheel.delta))
        return;
    m_wheelRest += wheel.delta;
    const float notches = std::trunc(m_wheelRest);
    if (notches == 0.0f)
        return;
    m_wheelRest -= notches;
    // A single event never carries more than a few notches; the bound only keeps the cast defined.
    const float bounded = std::fmax(-1000.0f, std::fmin(1000.0f, notches));
    OnMouseWheel(static_cast<int>(bounded));
}

void CInputManager::UpdateMousePosition()
{
    m_mousePosition = m_window->PixelToWorld(m_window->GetPointerPixel());
    if (m_cursor) {
        m_cursor->SetPosition(m_mousePosition);
        m_cursor->SetVisible(m_mouseInside);
    }
    m_window->SetSystemPointerVisible(!m_cursor);
}

void CInputManager::SetCursor(THolder<CComponent> cursor)
{
    if (m_cursor) {
        THolder<CComponent> old = m_cursor;
        if (THolder<CAnimator> animator = CursorAnimator(old))
            CUpdaterList::Instance().Remove(THolder<IUpdateble>(animator));
        old->Remove(false);
        m_cursor = THolder<CComponent>();
    }
    m_cursor = cursor;
    if (m_cursor) {
        m_cursor->SetDepth(kCursorDepth);
        m_cursor->SetScene(m_window->GetCursorScene());
        if (THolder<CAnimator> animator = CursorAnimator(m_cursor)) {
            // A playing animator is listed already; one entry, so the cursor plays at its own speed.
            CUpdaterList::Instance().Remove(THolder<IUpdateble>(animator));
            CUpdaterList::Instance().Add(THolder<IUpdateble>(animator));
        }
    }
    UpdateMousePosition();
}

void CInputManager::OnMouseWheel(int delta)
{
    // Truncated towards zero, like the conversion of the position's floats.
    m_wheel.Invoke(delta, static_cast<int>(m_mousePosition.x), static_cast<int>(m_mousePosition.y));
}

bool CInputManager::IsKeyPressed(sf::Keyboard::Key key) { return m_window->IsKeyDown(key); }

void CInputManager::SetMousePosition(const Vector2& pixel)
{
    m_window->SetPointerPixel(sf::Vector2i(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

bool CInputManager::IsMouseOutsideWindow()
{
    const sf::Vector2i p = m_window->GetPointerPixel();
    const sf::Vector2u size = m_window->GetClientSize();
    return p.x < 0 || p.y < 0 || p.x > static_cast<int>(size.x) || p.y > static_cast<int>(size.y);
}

void CInputManager::SetWindow(IInputWindow* window) { m_window = window ? window : &DeviceInputWindow(); }

} // namespace Core
