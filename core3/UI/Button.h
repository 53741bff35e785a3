#pragma once
// The engine's push button: plays its state clips as the pointer enters, leaves, presses and releases
// it, raises its click 0.1 s after the release, can be pressed from the keyboard through hot keys and
// carries an integer tag. Generated button classes override the state clips with segments of their
// own animation. The sound names are data for whoever plays interface sounds; the button plays none.

#include "core3/UI/ControlBase.h"

#include <SFML/Window/Keyboard.hpp>
#include <set>
#include <string>

namespace Core::UI {

class CButton : public CControlBase {
public:
    static constexpr float kClickDelay = 0.1f;

    CButton();
    // Leaves the input manager's key event if it is still subscribed.
    ~CButton() override;

    void OnAttached() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(const Vector2& position, sf::Mouse::Button button) override;
    // Release look, the control's mouse up (mouse-up event, OnClick), then the click is due in 0.1 s.
    void OnMouseUp(const Vector2& position, sf::Mouse::Button button) override;
    // Nothing: Update raises the click event once the delay has run out.
    void OnClick(const Vector2& position, sf::Mouse::Button button) override;
    void SetEnabled(bool enabled) override;
    // The control's update, then the pending click's countdown, which runs even while disabled.
    void Update(const float& dt) override;
    // The closed event, then the hot-key handler leaves the key event; the keys are kept.
    void OnClosed() override;

    virtual void AddHotKey(sf::Keyboard::Key key);
    virtual void RemoveHotKey(sf::Keyboard::Key key);
    virtual void ClearHotKeys();
    virtual void PlayPressClip();
    virtual void PlayReleaseClip();
    virtual void SetTag(int tag);
    virtual int GetTag();

    // Presses and releases the button at (0, 0) with the left button when the key is one of its hot
    // keys and the button is enabled, wherever the pointer is.
    void OnHotKey(sf::Keyboard::Key key);

    void SetHoverSound(std::string name) { m_hoverSound = std::move(name); }
    void SetPressSound(std::string name) { m_pressSound = std::move(name); }
    void ClearSounds();
    const std::string& GetHoverSound() const { return m_hoverSound; }
    const std::string& GetPressSound() const { return m_pressSound; }
    const std::set<sf::Keyboard::Key>& GetHotKeys() const { return m_hotKeys; }
    // Seconds until the pending click; 0 when none is pending.
    float GetClickDelay() const { return m_clickDelay; }

private:
    void SubscribeHotKeys();
    void UnsubscribeHotKeys();

    std::set<sf::Keyboard::Key> m_hotKeys;
    float m_clickDelay = 0.0f;
    Vector2 m_clickPosition;
    sf::Mouse::Button m_clickButton = sf::Mouse::Left;
    int m_tag = 0;
    std::string m_hoverSound = "btnOver";
    std::string m_pressSound = "btnDown";
    bool m_hotKeysSubscribed = false;
};

} // namespace Core::UI
