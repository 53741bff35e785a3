// The scene unlock pop-up over a host screen, its key button pressed through the input manager.

#include "ispy/screens/UnlockHoScreen.h"

#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/checkBox.h"
#include "anims/park/UnlockLockBigAnim.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/ispy/IspyTestHelpers.h"
#include "tests/screens/OpenerScreen.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Core::THolder;

// The minigame host: it closes the pop-up when the padlock has opened.
class CHostScreen : public ScreenTest::OpenerScreen {
public:
    void OnUnlocked(int value)
    {
        // Every raise is stored, not only the last, so the tests can check both the value and how
        // often the event came.
        unlocked.push_back(value);
        // The close is only queued here. It moves on when Step() updates the transition worker, so
        // the pop-up is still listed right after this call.
        GetTransitionWorker().QueueTransition(THolder<Core::UI::CScreenBase>(popup), GetSelfScreen(),
            CRubberEffect::Create(true, false, 0.2f, true), true, false);
    }
    // Filled in by SetUp() once the host exists, since the pop-up is created over it; OnUnlocked()
    // needs it set.
    THolder<CUnlockHoScreen> popup;
    std::vector<int> unlocked;
};

class UnlockHoScreenTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        IspyTest::LoadAnimations({ L"UnlockLockBigAnim" });
        host = Core::UI::CScreenBase::Create(Core::MakeFactory<CHostScreen>()).Cast<CHostScreen>();
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests use host and
        // popup without checking them again.
        ASSERT_TRUE(host);
        host->popup = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CUnlockHoScreen>(), host)
                          .Cast<CUnlockHoScreen>();
        ASSERT_TRUE(host->popup);
        host->popup->GetUnlockedEvent().Add(
            Core::CMethodDelegate1<CHostScreen, void, int>::Create(host.Get(), &CHostScreen::OnUnlocked));
        host->popup->GetClosedEvent().Add(Core::CMethodDelegate1<Core::UI::CScreenBase, void,
            THolder<Core::UI::CControlBase>>::Create(host.Get(), &Core::UI::CScreenBase::OnChildScreenClosed));
        host->popup->SetUnlockedPlacesText(3);
    }
    void TearDown() override
    {
        // A test may end with actions still queued, and a queued close refers to both screens, so
        // the queue is emptied before the host is released.
        GetTransitionWorker().ClearActions();
        host = {};
        UiFixture::TearDown();
        IspyTest::ClearAnimations();
    }
    // Advances the UI and the transition worker by the same dt; a frame without the worker update
    // would leave queued transitions behind.
    void Step(float dt = 0.02f)
    {
        Frame({}, dt);
        GetTransitionWorker().UpdateActions(dt);
    }
    void Run(float seconds)
    {
        // Time passes in whole steps: Run(0.12f) makes 6, Run(0.05f) makes 3. The small margin
        // keeps float rounding in t from adding one more.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            Step();
    }
    // Presses at the place of the control's local origin instead of calling the control, so a
    // disabled button is tested through real input. About 0.14 s of worker time passes after the
    // press.
    void ClickOn(const THolder<Core::CComponent>& control)
    {
        const Core::Vector2 at = control->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
        MoveTo(at.x, at.y);
        Step();
        Click();
        GetTransitionWorker().UpdateActions(0.02f);
        Run(0.12f); // a button raises its click after a short delay
    }
    // Looks in the list of open screens, because host->popup keeps the object alive after it has
    // closed.
    bool IsOpen(const THolder<Core::UI::CScreenBase>& screen) const
    {
        for (const auto& open : Screens().GetScreens())
            if (open == screen)
                return true;
        return false;
    }

    THolder<CHostScreen> host;
};

TEST_F(UnlockHoScreenTest, OnlyTheKeyButtonIsOfferedAndThePadlockWaits)
{
    const THolder<CUnlockHoScreen> popup = host->popup;
    EXPECT_FLOAT_EQ(popup->GetPosition().x, 840);
    EXPECT_FLOAT_EQ(popup->GetYesButton()->GetPosition().x, 0) << "the one button is centred";
    EXPECT_TRUE(popup->GetYesButton()->IsEnabled());
    EXPECT_FALSE(popup->GetNoButton()->IsEnabled());
    EXPECT_FLOAT_EQ(popup->GetNoButton()->GetOpacity(), 0);
    EXPECT_FALSE(popup->GetDontShowCheckBox()->IsEnabled());
    EXPECT_FLOAT_EQ(popup->GetDontShowCheckBox()->GetOpacity(), 0);
    EXPECT_FALSE(popup->GetDontShowLabel()->IsVisible());
    EXPECT_EQ(popup->GetText()->GetText(), L"Minigames.unlockedplaces3") << "the id, as no text table is loaded";
    ASSERT_TRUE(popup->GetPadlock());
    EXPECT_FLOAT_EQ(popup->GetPadlock()->GetPosition().y, 50);
    Run(3.0f);
    ASSERT_TRUE(popup->GetPadlock()->GetAnimator());
    EXPECT_FALSE(popup->GetPadlock()->GetAnimator()->IsPlaying()) << "the padlock stays closed";
    EXPECT_TRUE(host->unlocked.empty());

    // A press on the No button's place reaches nothing.
    ClickOn(popup->GetNoButton());
    // Longer than the 2.1 s the event waits, so a press that was wrongly accepted would show up
    // here.
    Run(3.0f);
    EXPECT_TRUE(host->unlocked.empty());
    EXPECT_EQ(popup->m_result, Core::UI::DialogResult::None);
}

TEST_F(UnlockHoScreenTest, TheKeyOpensThePadlockAndTheHostClosesThePopUp)
{
    const THolder<CUnlockHoScreen> popup = host->popup;
    ClickOn(popup->GetYesButton());
    EXPECT_EQ(popup->m_result, Core::UI::DialogResult::Yes);
    EXPECT_TRUE(popup->GetPadlock()->GetAnimator()->IsPlaying()) << "the key turns";
    EXPECT_TRUE(IsOpen(popup)) << "the pop-up does not close itself";

    // A second press while the padlock opens changes nothing: the event comes once.
    ClickOn(popup->GetYesButton());
    // Worker time since the first press: 0.14 s, then 0.16 s for the second ClickOn(), then 1.7 s,
    // about 2.0 s in all. The next 0.3 s passes the 2.1 s mark.
    Run(1.7f);
    EXPECT_TRUE(host->unlocked.empty()) << "the event waits 2.1 s";
    Run(0.3f);
    EXPECT_EQ(host->unlocked, (std::vector<int> { 0 }));
    Run(1.0f);
    EXPECT_FALSE(IsOpen(popup)) << "the host closed it";
    // By now over 3 s have passed since the second press, enough for an event of its own to have
    // arrived.
    EXPECT_EQ(host->unlocked.size(), 1u);
    EXPECT_EQ(host->results, (std::vector<Core::UI::DialogResult> { Core::UI::DialogResult::Yes }));
}

} // namespace
