// The dangle action's swing and dragging objects with the mouse, driven through the input manager.

#include "core3/DangleMove.h"

#include "../UI/UiTestHelpers.h"
#include "core3/Container.h"
#include "core3/GameSound.h"
#include "core3/SoundActions.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::Vector2;

// ---------------------------------------------------------------------------------------------------------
// CDangleMoveAction

int UpdatesUntilFinished(float damping, int limit)
{
    THolder<Core::CContainer> target = Core::CContainer::Create();
    THolder<Core::CActionBase> action = CDangleMoveAction::Create(target, 1.0f, 0.5f, 1, damping);
    // Counts updates from 1, so the result is the number of calls it took to finish. A swing still
    // running after limit updates gives -1.
    for (int n = 1; n <= limit; ++n) {
        action->Update(0.02f);
        if (action->IsFinished())
            return n;
    }
    return -1;
}

TEST(DangleMoveTest, DampedSwingEndsOnceTheEnergyFallsToOneMinusTheDamping)
{
    // The energy starts at 1 and is multiplied by the damping once per update, whatever the time
    // step. After 21 updates it is about 0.109, after 22 about 0.098, the first value not above 1
    // - 0.9 = 0.1.
    EXPECT_EQ(UpdatesUntilFinished(0.9f, 100), 22) << "0.9^21 > 0.1 >= 0.9^22";
    // With a damping of 1 the energy stays at 1 and never falls to the threshold of 0, so the
    // limit is what ends the loop.
    EXPECT_EQ(UpdatesUntilFinished(1.0f, 10000), -1) << "no damping: the owner removes it";
}

TEST(DangleMoveTest, AngleIsTheSineOfTheQuarterPeriodTimesAmplitudeAndSmoothedEnergy)
{
    THolder<Core::CContainer> target = Core::CContainer::Create();
    THolder<Core::CActionBase> held = CDangleMoveAction::Create(target, 2.0f, 0.25f, 3, 1.0f);
    // The cast reaches GetSmoothedEnergy, which the test needs beyond the base interface; held
    // keeps the object alive behind the reference.
    auto& action = static_cast<CDangleMoveAction&>(*held);

    // One update of a whole period: the sine is 1, the smoothed energy its first step 2 x 0.005.
    action.Update(0.25f);
    EXPECT_NEAR(action.GetSmoothedEnergy(), 0.01f, 1e-7f);
    EXPECT_NEAR(target->GetRotation(), 3.0f * 0.01f, 1e-6f);

    // The swing eases in towards the energy and turns back after two periods.
    float smoothed = 0.01f;
    for (int i = 0; i < 99; ++i) {
        // A zero time step leaves the sine's phase alone but still advances the smoothing, which
        // moves 0.5% of the way to the energy on each update rather than per second.
        action.Update(0.0f);
        smoothed = smoothed * 0.995f + 2.0f * 0.005f;
    }
    EXPECT_NEAR(action.GetSmoothedEnergy(), smoothed, 1e-5f);
    action.Update(0.25f); // time = 2 periods: the sine is 0
    EXPECT_NEAR(target->GetRotation(), 0.0f, 1e-5f);
    action.Update(0.25f); // 3 periods: the far side
    // The sine is -1 here. After 102 updates the smoothed energy is about 0.8, so the angle is
    // near -3 x 0.8 = -2.4, well past the bound.
    EXPECT_LT(target->GetRotation(), -0.5f);
}

// ---------------------------------------------------------------------------------------------------------
// CDragable

// The stand-in window with a left button the test holds down and lets go.
class CButtonWindow : public UiTest::CFakeWindow {
public:
    bool IsMouseButtonDown(sf::Mouse::Button button) override
    {
        // Other buttons read as up, so only the left one can start a drag here.
        return button == sf::Mouse::Left && leftDown;
    }
    bool leftDown = false;
};

// Runs two draggables, far enough apart that their pads do not overlap, against a fake mouse. Each
// test feeds pointer and button states through Frame, or calls the drag methods directly, then
// checks positions, the shared dragged object and the events collected since the last Take. The
// dragged object and the game sound outlive a single test, so SetUp and TearDown clear what an
// earlier one may have left.
class DragableTest : public UiTest::UiFixture {
protected:
    // Selects OpenAL Soft's null output so that no sound hardware is needed. The final 0 keeps a
    // value already set in the environment.
    static void SetUpTestSuite() { ::setenv("ALSOFT_DRIVERS", "null", 0); }

    void SetUp() override
    {
        UiFixture::SetUp();
        Input().SetWindow(&mouse);
        // The sound instance is shared between tests, and a leftover action would make
        // SoundStarted report a sound this test did not play.
        Core::CGameSound::Instance().ClearActions();
        a = MakeDragable(500.0f, 400.0f);
        b = MakeDragable(1000.0f, 400.0f);
    }

    void TearDown() override
    {
        // A drag still running would block the next test's drags, since only one object can be
        // dragged at a time. Disabling it lets go without an end event.
        if (CDragable::GetDraggedObject())
            CDragable::GetDraggedObject()->SetDragEnabled(false);
        Core::CGameSound::Instance().ClearActions();
        // Parents and children hold each other: the trees are taken apart.
        a->Remove(false);
        b->Remove(false);
        UiFixture::TearDown();
    }

    // A draggable with a 100 x 100 hit pad centred on its position, logging its drag events.
    THolder<CDragable> MakeDragable(float x, float y)
    {
        THolder<CDragable> d(new CDragable());
        d->AddChild(UiTest::CPad::Create(0.0f, 0.0f, 100.0f, 100.0f));
        d->SetPosition(x, y);
        using D = Core::CMethodDelegate1<DragableTest, void, THolder<CDragable>>;
        // Both draggables report to the same two handlers, which tell them apart by comparing
        // holders in Name.
        d->m_dragStartEvent.Add(D::Create(this, &DragableTest::OnStart));
        d->m_dragEndEvent.Add(D::Create(this, &DragableTest::OnEnd));
        return d;
    }

    // One frame: the pointer moves to the world point with the button in the given state; the objects
    // follow.
    void Frame(float x, float y, bool down)
    {
        // The window reports pixels, so world coordinates are divided back. The int conversion
        // drops fractions, so a point between pixels would not arrive exactly.
        mouse.pointer = sf::Vector2i(
            int(x / UiTest::CFakeWindow::kWorldPerPixel), int(y / UiTest::CFakeWindow::kWorldPerPixel));
        // Button and pointer are set before BeginFrame, and the objects update after it, so that
        // both act on this frame's input.
        mouse.leftDown = down;
        Input().BeginFrame();
        a->UpdateDrag();
        b->UpdateDrag();
    }

    // Returns the events and leaves the list empty, so each check sees only what happened since
    // the previous one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    static bool SoundStarted(const std::string& name)
    {
        // Actions of other kinds fail the cast and are skipped; a playing sound is recognised by
        // its instance key.
        for (const auto& action : Core::CGameSound::Instance().GetActions())
            if (auto* play = dynamic_cast<Core::CActionsPlaySound*>(action.Get()))
                if (play->GetInstanceKey() == name)
                    return true;
        return false;
    }

    void OnStart(THolder<CDragable> d) { events.push_back(Name(d) + " start"); }
    void OnEnd(THolder<CDragable> d) { events.push_back(Name(d) + " end"); }
    std::string Name(const THolder<CDragable>& d) const { return d == a ? "A" : d == b ? "B" : "?"; }

    CButtonWindow mouse;
    THolder<CDragable> a;
    THolder<CDragable> b;
    std::vector<std::string> events;
};

TEST_F(DragableTest, PressMoveAndReleaseDropsTheObjectWhereTheMouseLeftIt)
{
    // The frame with the button up comes first so that the next one is a fresh press over A's
    // centre.
    Frame(500, 400, false);
    Frame(500, 400, true);
    EXPECT_EQ(Take(), (std::vector<std::string> { "A start" }));
    EXPECT_EQ(CDragable::GetDraggedObject(), a.Get());
    // With sound disabled no action can be expected, so the check passes without one.
    EXPECT_TRUE(Core::CGameSound::Instance().IsDisabled() || SoundStarted("StartDragDef"));

    Frame(520, 410, true);
    Frame(540, 420, true);
    EXPECT_FLOAT_EQ(a->GetPosition().x, 540.0f);
    EXPECT_FLOAT_EQ(a->GetPosition().y, 420.0f);
    EXPECT_TRUE(Take().empty());

    // The release is about 45 units from the press, far beyond the five-pixel limit, so it counts
    // as a drop and not as a pick-up.
    Frame(540, 420, false);
    EXPECT_EQ(Take(), (std::vector<std::string> { "A end" }));
    EXPECT_EQ(CDragable::GetDraggedObject(), nullptr);
    EXPECT_TRUE(Core::CGameSound::Instance().IsDisabled() || SoundStarted("EndDragDef"));

    Frame(700, 600, false);
    EXPECT_FLOAT_EQ(a->GetPosition().x, 540.0f) << "dropped";
    EXPECT_FLOAT_EQ(b->GetPosition().x, 1000.0f);
}

TEST_F(DragableTest, ClickWithinFivePixelsPicksTheObjectUpUntilTheNextClick)
{
    Frame(500, 400, false);
    Frame(500, 400, true);
    Frame(504, 400, false); // moved 4 pixels: a pick-up, not a drop
    EXPECT_EQ(Take(), (std::vector<std::string> { "A start" }));
    EXPECT_EQ(CDragable::GetDraggedObject(), a.Get());

    Frame(604, 450, false);
    Frame(610, 460, false);
    EXPECT_FLOAT_EQ(a->GetPosition().x, 610.0f) << "attached to the mouse with the button up";
    EXPECT_FLOAT_EQ(a->GetPosition().y, 460.0f);

    // The second press changes nothing by itself; the object is put down when that press is
    // released, even though the mouse has not moved in between.
    Frame(610, 460, true);
    EXPECT_TRUE(Take().empty());
    Frame(610, 460, false);
    EXPECT_EQ(Take(), (std::vector<std::string> { "A end" }));
    EXPECT_EQ(CDragable::GetDraggedObject(), nullptr);
    Frame(800, 460, false);
    EXPECT_FLOAT_EQ(a->GetPosition().x, 610.0f);
}

TEST_F(DragableTest, OnlyOneObjectIsDraggedAtATime)
{
    b->StartDrag(1000, 400);
    // Discards B's start event, so that the following checks would show one from A.
    Take();
    a->StartDrag(500, 400);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(CDragable::GetDraggedObject(), b.Get());
    a->EndDrag();
    EXPECT_TRUE(Take().empty()) << "only the dragged object ends a drag";
    EXPECT_EQ(CDragable::GetDraggedObject(), b.Get());

    // A pressed while B is dragged stays where it is.
    Frame(500, 400, false);
    // The press lands on A's pad, but B still holds the drag, so A must not follow the pointer to
    // 560. TearDown releases B.
    Frame(500, 400, true);
    Frame(560, 400, true);
    EXPECT_FLOAT_EQ(a->GetPosition().x, 500.0f);
}

TEST_F(DragableTest, DisablingOrDestroyingTheDraggedObjectLetsGoWithoutTheEndEvent)
{
    Frame(500, 400, false);
    Frame(500, 400, true);
    Take();
    a->SetDragEnabled(false);
    EXPECT_EQ(CDragable::GetDraggedObject(), nullptr);
    // The button is still held while the pointer moves 60 units on, so A would follow if disabling
    // had merely paused the drag.
    Frame(560, 400, true);
    Frame(560, 400, false);
    EXPECT_FLOAT_EQ(a->GetPosition().x, 500.0f) << "stops following";
    EXPECT_TRUE(Take().empty());

    b->StartDrag(0, 0);
    b->Remove(false);
    // Removing B from its tree and then emptying the holder destroys it in mid-drag. The shared
    // pointer to the dragged object has to be cleared then, or it would point at freed memory.
    b = THolder<CDragable>();
    EXPECT_EQ(CDragable::GetDraggedObject(), nullptr);
    // TearDown calls Remove through b, so the holder must not stay empty.
    b = MakeDragable(1000.0f, 400.0f);
}

} // namespace
