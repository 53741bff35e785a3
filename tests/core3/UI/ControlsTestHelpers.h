#pragma once
// Shared by the value and choice control tests: the pointer's held buttons as the window reports them
// in real time, a fixture that keeps them in step with the synthetic events, an animation that moves a
// part along a line, and a recorder of value and selection events.

#include "UiTestHelpers.h"
#include "core3/Animator.h"
#include "core3/PropertyAnimators.h"
#include "core3/Strategies.h"
#include "core3/UI/Slider.h"

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace UiTest {

// The buttons the player holds down right now.
inline bool g_leftHeld = false;
inline bool g_rightHeld = false;

inline bool HeldButtons(sf::Mouse::Button button)
{
    return button == sf::Mouse::Left ? g_leftHeld : button == sf::Mouse::Right ? g_rightHeld : false;
}

// Frames whose window events also move the held buttons, so a drag lasts from press to release.
class ControlsFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        g_leftHeld = g_rightHeld = false;
        Core::UI::CSlider::SetMouseButtonQuery(&HeldButtons);
    }

    void TearDown() override
    {
        UiFixture::TearDown();
        Core::UI::CSlider::SetMouseButtonQuery(nullptr);
    }

    void Step(std::initializer_list<sf::Event> events = {}, float dt = 0.02f)
    {
        for (const sf::Event& e : events) {
            if (e.type != sf::Event::MouseButtonPressed && e.type != sf::Event::MouseButtonReleased)
                continue;
            const bool down = e.type == sf::Event::MouseButtonPressed;
            (e.mouseButton.button == sf::Mouse::Left ? g_leftHeld : g_rightHeld) = down;
        }
        Frame(events, dt);
    }
};

// An animator that moves part in a line from `from` (progress 0) to `to` (progress 1).
inline THolder<Core::CAnimator> LineAnimation(THolder<Core::CComponent> part, Vector2 from, Vector2 to)
{
    THolder<Core::CAnimator> animator(new Core::CAnimator());
    animator->AddTrack(Core::CPosAnimator::Create(Core::DoLineStrategy<Vector2>::Create(from, to), part));
    return animator;
}

// A handler that runs a function; test-only, compared by identity.
class CFunctionHandler : public Core::IDelegate1<void, THolder<CControlBase>> {
public:
    explicit CFunctionHandler(std::function<void()> f)
        : m_f(std::move(f))
    {
    }
    void Invoke(THolder<CControlBase>) override { m_f(); }
    bool IsEqual(THolder<Core::IDelegate1<void, THolder<CControlBase>>> other) override
    {
        return other.Get() == this;
    }
    void* GetObject() const override { return const_cast<CFunctionHandler*>(this); }
    const void* GetMethod() const override { return nullptr; }
    int GetMethodSize() const override { return 0; }

private:
    std::function<void()> m_f;
};

// Records "<what>[ <reading>]" lines from control events; the reading is taken inside the handler.
class CRecorder {
public:
    void Listen(
        CControlBase::ControlEvent& event, std::string what, std::function<std::string()> reading = {})
    {
        event.Add(THolder<Core::IDelegate1<void, THolder<CControlBase>>>(new CFunctionHandler(
            [this, what, reading] { lines.push_back(reading ? what + " " + reading() : what); })));
    }

    // A slider's drag-state event: "drag true" / "drag false".
    void ListenDrag(Core::UI::CSlider::DragStateEvent& event)
    {
        using D2 = Core::CMethodDelegate2<CRecorder, void, THolder<CControlBase>, bool>;
        event.Add(D2::Create(this, &CRecorder::Drag));
    }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    void Drag(THolder<CControlBase>, bool dragging)
    {
        lines.push_back(dragging ? "drag true" : "drag false");
    }
};

inline std::string Num(float v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace UiTest
