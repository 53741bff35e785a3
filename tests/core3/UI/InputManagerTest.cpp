// The input manager fed with window events as the window delivers them, through a stand-in window.

#include "UiTestHelpers.h"
#include "core3/Animator.h"
#include "core3/Container.h"
#include "core3/UpdaterList.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using namespace UiTest;
using Core::CInputManager;

// Records what the input manager's events deliver.
struct Listener {
    // Each list keeps the order of arrival, so a test can check order and number of reports as
    // well as their values.
    std::vector<sf::Keyboard::Key> keys;
    std::vector<wchar_t> chars;
    std::vector<std::tuple<int, int, int>> wheels;

    void OnKey(sf::Keyboard::Key k) { keys.push_back(k); }
    void OnChar(wchar_t c) { chars.push_back(c); }
    void OnWheel(int d, int x, int y) { wheels.emplace_back(d, x, y); }

    // The delegates hold a plain pointer to this listener, so it must stay in place and be
    // unsubscribed before it is destroyed.
    void Subscribe(CInputManager& input)
    {
        input.GetKeyDownDelegates().Add(
            Core::CMethodDelegate1<Listener, void, sf::Keyboard::Key>::Create(this, &Listener::OnKey));
        input.GetCharDelegates().Add(
            Core::CMethodDelegate1<Listener, void, wchar_t>::Create(this, &Listener::OnChar));
        input.GetMouseWheelDelegates().Add(
            Core::CMethodDelegate3<Listener, void, int, int, int>::Create(this, &Listener::OnWheel));
    }
    // Creates new delegates for the same listener and methods. Removal therefore relies on
    // delegates comparing equal by object and method, not on keeping the handles from Subscribe.
    void Unsubscribe(CInputManager& input)
    {
        input.GetKeyDownDelegates().Remove(
            Core::CMethodDelegate1<Listener, void, sf::Keyboard::Key>::Create(this, &Listener::OnKey));
        input.GetCharDelegates().Remove(
            Core::CMethodDelegate1<Listener, void, wchar_t>::Create(this, &Listener::OnChar));
        input.GetMouseWheelDelegates().Remove(
            Core::CMethodDelegate3<Listener, void, int, int, int>::Create(this, &Listener::OnWheel));
    }
};

// Connects a recording listener to the input manager for the length of one test. Tests feed events
// straight into HandleEvent and call BeginFrame themselves, so they decide where one frame ends
// and the next starts.
class InputManagerTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        listener.Subscribe(Input());
    }
    void TearDown() override
    {
        // Done while the base fixture is still set up, since it needs the input manager.
        listener.Unsubscribe(Input());
        UiFixture::TearDown();
    }

    struct Flags {
        bool lp, lr, rp, rr;
        // Lets one EXPECT_EQ compare the four flags together, so a flag that changes by mistake is
        // caught too.
        friend bool operator==(const Flags&, const Flags&) = default;
    };
    // The order is left pressed, left released, right pressed, right released; the expected values
    // in the tests are written in it.
    static Flags ReadFlags()
    {
        return { Input().WasLeftPressed(), Input().WasLeftReleased(), Input().WasRightPressed(),
            Input().WasRightReleased() };
    }

    Listener listener;
};

// Flags are set as events arrive and add up within a frame: a release does not clear the press
// before it, so a quick click shows both. Only BeginFrame clears them.
TEST_F(InputManagerTest, ButtonFlagsLastUntilTheNextFrame)
{
    Input().BeginFrame();
    Input().HandleEvent(Press(sf::Mouse::Left));
    Input().HandleEvent(Release(sf::Mouse::Left));
    EXPECT_EQ(ReadFlags(), (Flags { true, true, false, false }));

    Input().HandleEvent(Press(sf::Mouse::Right));
    EXPECT_EQ(ReadFlags(), (Flags { true, true, true, false }));
    Input().HandleEvent(Release(sf::Mouse::Right));
    EXPECT_EQ(ReadFlags(), (Flags { true, true, true, true }));

    Input().BeginFrame();
    EXPECT_EQ(ReadFlags(), (Flags { false, false, false, false }));

    // The remaining buttons have no flags and must not be taken for left or right.
    for (sf::Mouse::Button other : { sf::Mouse::Middle, sf::Mouse::XButton1, sf::Mouse::XButton2 }) {
        Input().HandleEvent(Press(other));
        Input().HandleEvent(Release(other));
    }
    EXPECT_EQ(ReadFlags(), (Flags { false, false, false, false }));
}

// Two sources are combined: a press seen in this frame, or the window's current state. The first
// keeps a click shorter than a frame from being missed.
TEST_F(InputManagerTest, AButtonReadsAsDownWhileHeldOrForTheFrameItWasPressedIn)
{
    window.trackButtons = true;
    // Pressed and released within one frame: down for that frame only.
    Input().BeginFrame();
    Input().HandleEvent(Press(sf::Mouse::Right));
    Input().HandleEvent(Release(sf::Mouse::Right));
    EXPECT_TRUE(Input().IsMouseButtonDown(sf::Mouse::Right));
    EXPECT_FALSE(Input().IsMouseButtonDown(sf::Mouse::Left));
    Input().BeginFrame();
    EXPECT_FALSE(Input().IsMouseButtonDown(sf::Mouse::Right));

    // Held across frames: the window's state.
    window.buttonsDown = { sf::Mouse::Left };
    Input().BeginFrame();
    // No press event was sent for this button, so the answer can only come from the window.
    EXPECT_TRUE(Input().IsMouseButtonDown(sf::Mouse::Left));
    window.buttonsDown.clear();
    // No new frame has begun; the window's state is asked at the time of the call and not kept
    // from the start of the frame.
    EXPECT_FALSE(Input().IsMouseButtonDown(sf::Mouse::Left));
}

// The key combination toggles: the first one goes to full screen, the second back to a window.
// Listeners receive the key in both cases.
TEST_F(InputManagerTest, AltReturnSwitchesTheWindowAndStillReportsTheKey)
{
    Input().HandleEvent(Key(sf::Keyboard::Enter, true));
    EXPECT_TRUE(window.fullscreen);
    Input().HandleEvent(Key(sf::Keyboard::Enter, true));
    EXPECT_FALSE(window.fullscreen);
    EXPECT_EQ(window.switches, (std::vector<std::string> { "fullscreen", "windowed" }));

    // Enter without Alt and Alt with another key each lack one half of the combination.
    Input().HandleEvent(Key(sf::Keyboard::Enter));
    Input().HandleEvent(Key(sf::Keyboard::A, true));
    EXPECT_EQ(window.switches.size(), 2u) << "only Alt+Return switches";
    EXPECT_EQ(listener.keys,
        (std::vector<sf::Keyboard::Key> {
            sf::Keyboard::Enter, sf::Keyboard::Enter, sf::Keyboard::Enter, sf::Keyboard::A }));
}

TEST_F(InputManagerTest, TypedCharactersOfTheSixteenBitRangeAreReported)
{
    // Cutting to 16 bits would turn 0x10041 into 0x41, the letter A, and 0x1F600 into 0xF600.
    // 0xFFFF is the largest code still reported, and 0x10000 the first one dropped.
    for (sf::Uint32 code : { sf::Uint32('a'), sf::Uint32(0xE9), sf::Uint32(0), sf::Uint32(0x1F600),
             sf::Uint32(0x10041), sf::Uint32(0xFFFF), sf::Uint32(0x10000) })
        Input().HandleEvent(Text(code));
    // 0 is no character; characters beyond 16 bits are dropped rather than cut to other characters.
    EXPECT_EQ(listener.chars, (std::vector<wchar_t> { L'a', wchar_t(0xE9), wchar_t(0xFFFF) }));
}

TEST_F(InputManagerTest, EventsThatCarryNoInputAreIgnored)
{
    // A key release is among them because only key presses are reported. Count is no event at all
    // but the number of types in the enum, standing for an unknown type.
    for (sf::Event::EventType type : { sf::Event::KeyReleased, sf::Event::MouseMoved, sf::Event::Resized,
             sf::Event::JoystickMoved, sf::Event::JoystickButtonPressed, sf::Event::Count })
        Input().HandleEvent(Plain(type));
    EXPECT_TRUE(listener.keys.empty());
    EXPECT_TRUE(listener.chars.empty());
    EXPECT_TRUE(listener.wheels.empty());
    EXPECT_EQ(ReadFlags(), (Flags { false, false, false, false }));
}

// Three reports are expected from five events: 1, then -2 as a single call with its full amount,
// then 1 from the two halves.
TEST_F(InputManagerTest, EachWheelNotchIsReportedOnceAtTheWorldMousePosition)
{
    window.pointer = sf::Vector2i(61, 40); // world (122, 80)
    Input().BeginFrame();
    // The event's own pixel position is not used.
    Input().HandleEvent(Wheel(1.0f, sf::Mouse::VerticalWheel, 5, 6));
    Input().HandleEvent(Wheel(-2.0f));
    // The horizontal wheel adds no report.
    Input().HandleEvent(Wheel(1.0f, sf::Mouse::HorizontalWheel));
    // A finer wheel: two half notches make one.
    Input().HandleEvent(Wheel(0.5f));
    // The first half is held back as there is no whole notch yet; this one completes it and gives
    // a single report of 1.
    Input().HandleEvent(Wheel(0.5f));
    using W = std::tuple<int, int, int>;
    EXPECT_EQ(listener.wheels, (std::vector<W> { W(1, 122, 80), W(-2, 122, 80), W(1, 122, 80) }));
}

TEST_F(InputManagerTest, WheelPositionIsTheWorldPositionTruncatedTowardsZero)
{
    // Truncation differs from rounding down only below zero: -3.7 gives -3 and not -4, and -0.2
    // gives 0 and not -1.
    for (auto [x, y, ex, ey] : { std::tuple(12.9f, 7.5f, 12, 7), std::tuple(-3.7f, -0.2f, -3, 0) }) {
        // Written directly, because sampling from whole pixels would not give such fractions.
        Input().m_mousePosition = Vector2(x, y);
        Input().OnMouseWheel(3);
        // Stops the test here if nothing was reported, as back() on an empty list is undefined.
        ASSERT_FALSE(listener.wheels.empty());
        EXPECT_EQ(listener.wheels.back(), std::tuple(3, ex, ey));
    }
}

// The position stays fixed between two samplings, so code that reads it within a frame sees one
// value. Pixel 100, 50 becomes world 200, 100.
TEST_F(InputManagerTest, MouseIsSampledInWorldCoordinatesAtTheStartOfTheFrame)
{
    window.pointer = sf::Vector2i(100, 50);
    EXPECT_NE(Input().m_mousePosition, Vector2(200, 100)) << "nothing is sampled before the frame";
    Input().BeginFrame();
    EXPECT_EQ(Input().m_mousePosition, Vector2(200, 100));
    // Movement events do not move it.
    sf::Event moved = Plain(sf::Event::MouseMoved);
    moved.mouseMove = { 7, 7 };
    Input().HandleEvent(moved);
    EXPECT_EQ(Input().m_mousePosition, Vector2(200, 100));
}

// The cursor component stands in for the system pointer, which is hidden as long as one is set.
// Leaving or entering the window is only noted by the event; visibility is applied with the next
// sampling.
TEST_F(InputManagerTest, CustomCursorFollowsThePointerAndHidesOutsideTheWindow)
{
    THolder<Core::CContainer> cursor = Core::CContainer::Create();
    window.pointer = sf::Vector2i(10, 20);
    Input().SetCursor(cursor);
    EXPECT_FALSE(window.systemPointerVisible);
    EXPECT_EQ(cursor->GetDepth(), 1000000);
    EXPECT_EQ(cursor->GetScene(), window.cursorScene);
    EXPECT_EQ(cursor->GetPosition(), Vector2(20, 40)) << "shown at the pointer at once";

    window.pointer = sf::Vector2i(30, 5);
    Input().HandleEvent(Plain(sf::Event::MouseLeft));
    EXPECT_TRUE(cursor->IsVisible()) << "changes show from the next sampling";
    Input().BeginFrame();
    EXPECT_FALSE(cursor->IsVisible());
    EXPECT_FALSE(Input().IsMouseInside());
    // The position is kept up to date even while the cursor is hidden: pixel 30, 5 gives 60, 10.
    EXPECT_EQ(cursor->GetPosition(), Vector2(60, 10));
    Input().HandleEvent(Plain(sf::Event::MouseEntered));
    // Sampling alone applies the change; no new frame is needed.
    Input().UpdateMousePosition();
    EXPECT_TRUE(cursor->IsVisible());

    // An empty handle removes the custom cursor and brings the system pointer back.
    Input().SetCursor(THolder<Core::CComponent>());
    EXPECT_TRUE(window.systemPointerVisible);
    EXPECT_FALSE(cursor->GetScene()) << "the removed cursor left the scene";
}

// A cursor may arrive with a parent and a running animator. Setting it must not list the animator
// a second time, and replacing it must detach the cursor and take its animator off the updater
// list.
TEST_F(InputManagerTest, ANewCursorReplacesTheOldOneAndItsAnimatorPlaysOnce)
{
    THolder<Core::CContainer> parent = Core::CContainer::Create();
    THolder<Core::CContainer> first = Core::CContainer::Create();
    parent->AddChild(first);
    THolder<Core::CAnimator> animator(new Core::CAnimator());
    animator->SetDuration(1.0f);
    first->SetAnimator(animator);
    animator->Play(); // an animated cursor that already plays

    // Taken after Play, so the running animator is already included.
    const std::size_t before = Core::CUpdaterList::Instance().GetCount();
    Input().SetCursor(first);
    EXPECT_EQ(Core::CUpdaterList::Instance().GetCount(), before) << "listed once, not twice";

    THolder<Core::CContainer> second = Core::CContainer::Create();
    Input().SetCursor(second);
    EXPECT_FALSE(first->GetParent());
    EXPECT_FALSE(first->GetScene());
    EXPECT_EQ(Core::CUpdaterList::Instance().GetCount(), before - 1)
        << "the old cursor's animator left the list";
    EXPECT_EQ(Input().GetCursor(), THolder<Core::CComponent>(second));
    EXPECT_EQ(second->GetScene(), window.cursorScene);
}

// The limits are inclusive at both ends: x from 0 to 840 and y from 0 to 525 count as inside, one
// pixel further does not.
TEST_F(InputManagerTest, PointerOnTheRightOrBottomEdgeIsStillInside)
{
    struct Case {
        int x, y;
        bool outside;
    };
    for (const Case c : { Case { 840, 525, false }, Case { 0, 0, false }, Case { 841, 10, true },
             Case { 10, 526, true }, Case { -1, 10, true }, Case { 10, -1, true } }) {
        window.pointer = sf::Vector2i(c.x, c.y);
        EXPECT_EQ(Input().IsMouseOutsideWindow(), c.outside) << c.x << ", " << c.y;
    }
}

// The argument is in window pixels, not world units, so 10.9 becomes 10 and is not halved. The
// fraction is cut towards zero: -3.7 gives -3.
TEST_F(InputManagerTest, SetMousePositionTakesWholeWindowPixels)
{
    Input().SetMousePosition(Vector2(10.9f, -3.7f));
    EXPECT_EQ(window.pointer, sf::Vector2i(10, -3));
}

// No key event is sent, so the answer cannot come from remembered presses.
TEST_F(InputManagerTest, KeyStateComesFromTheWindow)
{
    window.keysDown = { sf::Keyboard::LShift };
    EXPECT_TRUE(Input().IsKeyPressed(sf::Keyboard::LShift));
    EXPECT_FALSE(Input().IsKeyPressed(sf::Keyboard::A));
}

} // namespace
