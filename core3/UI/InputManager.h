#pragma once
// The one global input object: folds the game window's events into the engine's input state. It keeps
// the mouse position in world coordinates (the design resolution, whatever the window size), per-frame
// flags for presses and releases of the left and right buttons, whether the pointer is inside the
// window, the key, text and wheel events, and the optional custom cursor that follows the pointer.
// Alt+Return switches between full screen and a window.
//
// The host calls BeginFrame once per frame, then HandleEvent for each window event except closing and
// focus changes, then runs the frame's update, during which controls read the state. Main thread only.

#include "core3/Component.h"
#include "core3/Event.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "sfgfx/Event.h"
#include "sfgfx/Mouse.h"

#include <SFML/Window/Keyboard.hpp>

namespace Core {

class CComponent;
class IInputWindow;

class CInputManager {
public:
    using KeyEvent = CEvent1<sf::Keyboard::Key>;
    using CharEvent = CEvent1<wchar_t>;
    // delta, world mouse x, world mouse y
    using WheelEvent = CEvent3<int, int, int>;

    static CInputManager& Instance();

    CInputManager();
    CInputManager(const CInputManager&) = delete;
    CInputManager& operator=(const CInputManager&) = delete;
    // Removes the installed cursor from its scene.
    ~CInputManager();

    void Init();
    // Clears the four button flags, then samples the pointer.
    void BeginFrame();
    void HandleEvent(const sf::Event& event);
    // Samples the pointer, moves the custom cursor to it and shows or hides the system pointer.
    void UpdateMousePosition();
    // Replaces the custom cursor; an empty holder restores the system pointer.
    void SetCursor(THolder<CComponent> cursor);
    THolder<CComponent> GetCursor() const { return m_cursor; }
    // Raises the wheel event with the delta and the world mouse position truncated to integers.
    void OnMouseWheel(int delta);

    KeyEvent& GetKeyDownDelegates() { return m_keyDown; }
    CharEvent& GetCharDelegates() { return m_char; }
    WheelEvent& GetMouseWheelDelegates() { return m_wheel; }

    bool WasLeftPressed() const { return m_leftPressed; }
    bool WasRightPressed() const { return m_rightPressed; }
    bool WasLeftReleased() const { return m_leftReleased; }
    bool WasRightReleased() const { return m_rightReleased; }
    bool IsMouseInside() const { return m_mouseInside; }
    // Whether the button is held now, or was pressed since the frame began: a click shorter than a frame
    // (a busy machine draws a few frames a second) still reads as down for the frame it came in, so a
    // board that watches the button's state once a frame does not lose it.
    bool IsMouseButtonDown(sf::Mouse::Button button) const;
    // Whether the key is held down right now.
    bool IsKeyPressed(sf::Keyboard::Key key);
    // Moves the system pointer to that pixel of the window's client area (not world coordinates);
    // both coordinates are truncated towards zero.
    void SetMousePosition(const Vector2& pixel);
    // A pointer exactly on the right or bottom edge counts as inside.
    bool IsMouseOutsideWindow();

    // The window the input comes from; null restores the device's window.
    void SetWindow(IInputWindow* window);
    IInputWindow& GetWindow() const { return *m_window; }

    // The last sampled pointer in world coordinates; read directly by screens and game code.
    Vector2 m_mousePosition;

private:
    void OnWheelScrolled(const sf::Event::MouseWheelScrollEvent& wheel);

    IInputWindow* m_window;
    THolder<CComponent> m_cursor;
    KeyEvent m_keyDown;
    CharEvent m_char;
    WheelEvent m_wheel;
    // The part of the wheel movement not yet reported as whole notches.
    float m_wheelRest = 0.0f;
    bool m_mouseInside = true;
    bool m_leftPressed = false;
    bool m_leftReleased = false;
    bool m_rightPressed = false;
    bool m_rightReleased = false;
};

} // namespace Core
