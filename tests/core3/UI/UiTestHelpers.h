#pragma once
// Driving the UI as a player would, without a window: a stand-in game window that reports a pointer
// the test moves, a frame driver that feeds window events through the input manager into the screen
// stack, a plain hit pad (a unit square like a sprite) and an event log for controls.

#include "core3/Bounds.h"
#include "core3/Component.h"
#include "core3/Delegate.h"
#include "core3/Scene.h"
#include "core3/UI/ControlBase.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "sfgfx/Event.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace UiTest {

using Core::THolder;
using Core::Vector2;
using Core::UI::CControlBase;

// The game window: the client area is 840 x 525 pixels showing the 1680 x 1050 design area, so one
// pixel is two world units.
class CFakeWindow : public Core::IInputWindow {
public:
    static constexpr float kWorldPerPixel = 2.0f;

    sf::Vector2i GetPointerPixel() override { return pointer; }
    void SetPointerPixel(sf::Vector2i pixel) override { pointer = pixel; }
    sf::Vector2u GetClientSize() override { return clientSize; }
    Vector2 PixelToWorld(sf::Vector2i pixel) override
    {
        return Vector2(float(pixel.x) * kWorldPerPixel, float(pixel.y) * kWorldPerPixel);
    }
    void SetSystemPointerVisible(bool visible) override { systemPointerVisible = visible; }
    bool IsKeyDown(sf::Keyboard::Key key) override { return keysDown.contains(key); }
    // Held buttons are reported only when a test asks for it (trackButtons): until then every button
    // reads as up, as before.
    bool IsMouseButtonDown(sf::Mouse::Button button) override { return trackButtons && buttonsDown.contains(button); }
    bool IsFullscreen() override { return fullscreen; }
    void SetFullscreenMode() override
    {
        fullscreen = true;
        switches.push_back("fullscreen");
    }
    void SetWindowedMode() override
    {
        fullscreen = false;
        switches.push_back("windowed");
    }
    THolder<Core::CScene> GetCursorScene() override { return cursorScene; }

    sf::Vector2i pointer;
    sf::Vector2u clientSize { 840, 525 };
    bool systemPointerVisible = true;
    std::set<sf::Keyboard::Key> keysDown;
    // The buttons pressed and not yet released by the events that Frame delivered.
    std::set<sf::Mouse::Button> buttonsDown;
    bool trackButtons = false;
    bool fullscreen = false;
    std::vector<std::string> switches;
    THolder<Core::CScene> cursorScene = Core::CScene::Create();
};

// Window events as the window delivers them.
inline sf::Event ButtonEvent(sf::Event::EventType type, sf::Mouse::Button button)
{
    sf::Event e;
    e.type = type;
    e.mouseButton = { button, 0, 0 };
    return e;
}
inline sf::Event Press(sf::Mouse::Button b = sf::Mouse::Left)
{
    return ButtonEvent(sf::Event::MouseButtonPressed, b);
}
inline sf::Event Release(sf::Mouse::Button b = sf::Mouse::Left)
{
    return ButtonEvent(sf::Event::MouseButtonReleased, b);
}
inline sf::Event Key(sf::Keyboard::Key code, bool alt = false)
{
    sf::Event e;
    e.type = sf::Event::KeyPressed;
    e.key = { code, alt, false, false, false };
    return e;
}
inline sf::Event Text(sf::Uint32 unicode)
{
    sf::Event e;
    e.type = sf::Event::TextEntered;
    e.text = { unicode };
    return e;
}
inline sf::Event Wheel(float delta, sf::Mouse::Wheel wheel = sf::Mouse::VerticalWheel, int x = 0, int y = 0)
{
    sf::Event e;
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll = { wheel, delta, x, y };
    return e;
}
inline sf::Event Plain(sf::Event::EventType type)
{
    sf::Event e;
    e.type = type;
    return e;
}

// Installs the stand-in window for the test and leaves the global UI state empty afterwards.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Input().SetWindow(&window);
        Input().HandleEvent(Plain(sf::Event::MouseEntered));
        Input().BeginFrame();
    }

    void TearDown() override
    {
        Screens().CloseAllScreens();
        Input().SetCursor(THolder<Core::CComponent>());
        Input().SetWindow(nullptr);
        EXPECT_TRUE(Input().GetKeyDownDelegates().IsEmpty()) << "a handler was left on the key event";
        Input().GetKeyDownDelegates().Clear();
        Input().GetCharDelegates().Clear();
        Input().GetMouseWheelDelegates().Clear();
    }

    static Core::CInputManager& Input() { return Core::CInputManager::Instance(); }
    static Core::UI::CScreenManager& Screens() { return Core::UI::CScreenManager::Instance(); }

    // The pointer moves to a world position (whole pixels of the stand-in window).
    void MoveTo(float worldX, float worldY)
    {
        window.pointer = sf::Vector2i(
            int(worldX / CFakeWindow::kWorldPerPixel), int(worldY / CFakeWindow::kWorldPerPixel));
    }

    // One frame of the game loop: the input frame starts, the window's events are handled, the screen
    // stack runs.
    void Frame(std::initializer_list<sf::Event> events = {}, float dt = 0.02f)
    {
        Input().BeginFrame();
        for (const sf::Event& e : events) {
            if (e.type == sf::Event::MouseButtonPressed)
                window.buttonsDown.insert(e.mouseButton.button);
            else if (e.type == sf::Event::MouseButtonReleased)
                window.buttonsDown.erase(e.mouseButton.button);
            Input().HandleEvent(e);
        }
        Screens().Update(dt);
    }

    // A left click where the pointer is, press and release in one frame.
    void Click(sf::Mouse::Button b = sf::Mouse::Left, float dt = 0.02f)
    {
        Frame({ Press(b), Release(b) }, dt);
    }

    CFakeWindow window;
};

// A plain hit area: a unit square centred on its origin, sized by its scale, like a sprite.
class CPad : public Core::CComponent {
public:
    static THolder<CPad> Create(float x, float y, float width, float height)
    {
        THolder<CPad> pad(new CPad());
        pad->SetPosition(x, y);
        pad->SetScale(width, height);
        return pad;
    }

    bool HitTest(const Vector2& point) override
    {
        const Vector2 local = GlobalToLocal(point);
        return local.x >= -0.5f && local.x <= 0.5f && local.y >= -0.5f && local.y <= 0.5f;
    }
    Core::Bounds GetBounds() override
    {
        const Vector2 p = GetPosition();
        const Vector2& s = GetScale();
        return Core::Bounds(p.x - s.x / 2, p.x + s.x / 2, p.y - s.y / 2, p.y + s.y / 2);
    }
    void ExpandBounds(Core::Bounds& r) override
    {
        const Core::Bounds b = GetBounds();
        r.Expand(b.left, b.top);
        r.Expand(b.right, b.bottom);
    }
    THolder<Core::CComponent> Clone() override
    {
        return Create(GetPosition().x, GetPosition().y, GetScale().x, GetScale().y);
    }
};

// A control of class T named name, with a pad of the given world rectangle (its parents untransformed)
// as its hit area, added to parent's scene tree.
template <class T>
THolder<T> AddControl(Core::CContainer& parent, const std::wstring& name, float x, float y, float w, float h)
{
    THolder<T> control(new T());
    control->SetName(name);
    control->AddChild(CPad::Create(x, y, w, h));
    parent.AddChild(control);
    return control;
}

// Records the events of controls as short lines: "<name> <event>[ <button> <x>,<y>]".
class CEventLog {
public:
    void Watch(CControlBase& c)
    {
        using D1 = Core::CMethodDelegate1<CEventLog, void, THolder<CControlBase>>;
        using D3 = Core::CMethodDelegate3<CEventLog, void, THolder<CControlBase>, const Vector2&,
            sf::Mouse::Button>;
        c.GetMouseEnterEvent().Add(D1::Create(this, &CEventLog::Enter));
        c.GetMouseLeaveEvent().Add(D1::Create(this, &CEventLog::Leave));
        c.GetClosedEvent().Add(D1::Create(this, &CEventLog::Closed));
        c.GetMouseDownEvent().Add(D3::Create(this, &CEventLog::Down));
        c.GetMouseDownOutsideEvent().Add(D3::Create(this, &CEventLog::DownOutside));
        c.GetMouseUpEvent().Add(D3::Create(this, &CEventLog::Up));
        c.GetMouseUpOutsideEvent().Add(D3::Create(this, &CEventLog::UpOutside));
        c.GetClickEvent().Add(D3::Create(this, &CEventLog::Click));
        c.GetClickOutsideEvent().Add(D3::Create(this, &CEventLog::ClickOutside));
    }

    // Stops watching (the outside events keep their handlers past Remove).
    void Unwatch(CControlBase& c)
    {
        using D3 = Core::CMethodDelegate3<CEventLog, void, THolder<CControlBase>, const Vector2&,
            sf::Mouse::Button>;
        c.GetMouseDownOutsideEvent().Remove(D3::Create(this, &CEventLog::DownOutside));
        c.GetMouseUpOutsideEvent().Remove(D3::Create(this, &CEventLog::UpOutside));
        c.GetClickOutsideEvent().Remove(D3::Create(this, &CEventLog::ClickOutside));
    }

    // The lines so far, emptied.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    static std::string Name(const THolder<CControlBase>& c)
    {
        const std::wstring& w = c->GetName();
        return std::string(w.begin(), w.end());
    }
    void Add(const THolder<CControlBase>& c, const char* what) { lines.push_back(Name(c) + " " + what); }
    void Add(const THolder<CControlBase>& c, const char* what, const Vector2& p, sf::Mouse::Button b)
    {
        std::ostringstream s;
        s << Name(c) << " " << what << " "
          << (b == sf::Mouse::Left           ? "L"
                     : b == sf::Mouse::Right ? "R"
                                             : "?")
          << " " << p.x << "," << p.y;
        lines.push_back(s.str());
    }
    void Enter(THolder<CControlBase> c) { Add(c, "enter"); }
    void Leave(THolder<CControlBase> c) { Add(c, "leave"); }
    void Closed(THolder<CControlBase> c) { Add(c, "closed"); }
    void Down(THolder<CControlBase> c, const Vector2& p, sf::Mouse::Button b) { Add(c, "down", p, b); }
    void DownOutside(THolder<CControlBase> c, const Vector2& p, sf::Mouse::Button b)
    {
        Add(c, "downOutside", p, b);
    }
    void Up(THolder<CControlBase> c, const Vector2& p, sf::Mouse::Button b) { Add(c, "up", p, b); }
    void UpOutside(THolder<CControlBase> c, const Vector2& p, sf::Mouse::Button b)
    {
        Add(c, "upOutside", p, b);
    }
    void Click(THolder<CControlBase> c, const Vector2& p, sf::Mouse::Button b) { Add(c, "click", p, b); }
    void ClickOutside(THolder<CControlBase> c, const Vector2& p, sf::Mouse::Button b)
    {
        Add(c, "clickOutside", p, b);
    }
};

// A screen whose content the test builds before the screen is initialised, as a generated scene class
// builds its parts in its constructor. It logs its input and update passes into a shared list.
class CTestScreen : public Core::UI::CScreenBase {
public:
    using Builder = std::function<void(CTestScreen&)>;

    // Set before Create; run by the next constructed test screen.
    inline static Builder s_build;
    inline static std::vector<std::string>* s_passes = nullptr;

    CTestScreen()
    {
        if (s_build)
            std::exchange(s_build, {})(*this);
    }

    void HandleInput(const Vector2& p) override
    {
        Pass("input");
        CScreenBase::HandleInput(p);
    }
    void Update(const float& dt) override
    {
        Pass("update");
        CScreenBase::Update(dt);
    }
    void OnChildScreenClosed(THolder<CControlBase> closed) override
    {
        closedChildren.push_back(closed);
        if (onChildClosed)
            onChildClosed(closed);
    }

    std::vector<THolder<CControlBase>> closedChildren;
    std::function<void(THolder<CControlBase>)> onChildClosed;

private:
    void Pass(const char* what)
    {
        if (s_passes)
            s_passes->push_back(std::string(GetName().begin(), GetName().end()) + " " + what);
    }
};

} // namespace UiTest
