// The confirmation, exit, message, netbook and pause dialogs over a plain screen, with the screen stack
// and the transition worker stepped as the application steps them.

#include "anims/menus/ButtonBase1.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/checkBox.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "screens/ConfirmScreen.h"
#include "screens/IngameMenuScreen.h"
#include "screens/MessageScreen.h"
#include "screens/NetbookModeScreen.h"
#include "screens/PauseScreen.h"
#include "tests/screens/OpenerScreen.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Core::THolder;
using Core::UI::CControlBase;
using Core::UI::CScreenBase;
using Core::UI::DialogResult;
using ScreenTest::OpenerScreen;

using ClosedDelegate = Core::CMethodDelegate1<CScreenBase, void, THolder<CControlBase>>;

// Each test starts with an opener at depth 50 and a default profile. Dialogs opened through Open()
// report their closing to that opener, so opener->results holds the answers in the order they
// arrive.
class DialogScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The screen manager, transition worker and profile manager are singletons that outlive a
        // test, so the state is cleared here as well as in TearDown.
        Reset();
        opener = CScreenBase::Create(Core::MakeFactory<OpenerScreen>()).Cast<OpenerScreen>();
        ASSERT_TRUE(opener);
        // The depths expected of the dialogs build on this value: 15050 for the confirmation and
        // 10050 for the message. Changing it means changing those numbers too.
        opener->SetDepth(50);
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
    }
    template <class T> THolder<T> Open()
    {
        const THolder<T> dialog = CScreenBase::CreateOver(Core::MakeFactory<T>(), opener).template Cast<T>();
        // Without this subscription opener->results would not receive the dialog's answer. If the
        // cast gave null, the null holder goes back to the caller, which should assert on it
        // before use.
        if (dialog)
            dialog->GetClosedEvent().Add(
                ClosedDelegate::Create(opener.Get(), &CScreenBase::OnChildScreenClosed));
        return dialog;
    }
    // One second of frames: the screen stack, then the transition worker.
    static void RunFrames()
    {
        for (int i = 0; i < 60; ++i) {
            Core::UI::CScreenManager::Instance().Update(1.0f / 60);
            GetTransitionWorker().UpdateActions(1.0f / 60);
        }
    }
    static bool IsOpen(const THolder<CScreenBase>& screen)
    {
        // Compares object identity, because a test's own holder stays non-null after the screen
        // has left the stack.
        for (const THolder<CScreenBase>& open : Core::UI::CScreenManager::Instance().GetScreens())
            if (open.Get() == screen.Get())
                return true;
        return false;
    }

    THolder<OpenerScreen> opener;
};

TEST_F(DialogScreens, ConfirmationStoresTheAnswerAndClosesAboveItsOpener)
{
    for (const bool yes : { true, false }) {
        // Both passes share one opener, so the Yes of the first would otherwise still be in the
        // list compared after the second.
        opener->results.clear();
        const THolder<CConfirmScreen> confirm = Open<CConfirmScreen>();
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->GetDepth(), 15050);
        EXPECT_FALSE(confirm->GetDontShowCheckBox()->IsVisible());
        EXPECT_FLOAT_EQ(confirm->GetYesButton()->GetPosition().y, 100);
        EXPECT_EQ(confirm->m_result, DialogResult::None);
        // Invoking the click event directly skips the input manager and hit testing; only the
        // button's handlers are exercised.
        if (yes)
            confirm->GetYesButton()->GetClickEvent().Invoke(
                confirm->GetYesButton(), { 0, 0 }, sf::Mouse::Left);
        else
            confirm->GetNoButton()->GetClickEvent().Invoke(confirm->GetNoButton(), { 0, 0 }, sf::Mouse::Left);
        // The answer is stored during the click itself, while the closed event waits for the
        // transition. Both checks must therefore come before RunFrames().
        EXPECT_EQ(confirm->m_result, yes ? DialogResult::Yes : DialogResult::No);
        EXPECT_TRUE(opener->results.empty()) << "the closed event comes with the transition's end";
        RunFrames();
        EXPECT_FALSE(IsOpen(confirm));
        EXPECT_TRUE(IsOpen(opener));
        // Comparing the whole vector also catches a closed event delivered twice.
        EXPECT_EQ(
            opener->results, (std::vector<DialogResult> { yes ? DialogResult::Yes : DialogResult::No }));
    }
}

TEST_F(DialogScreens, DontShowOptionMovesTextAndButtons)
{
    const THolder<CConfirmScreen> confirm = Open<CConfirmScreen>();
    confirm->ShowDontShowOption(true);
    EXPECT_TRUE(confirm->GetDontShowCheckBox()->IsVisible());
    EXPECT_TRUE(confirm->GetDontShowCheckBox()->IsEnabled());
    // Showing the option moves the buttons from y 100, as checked in the test above, to 110.
    EXPECT_FLOAT_EQ(confirm->GetText()->GetPosition().y, -25);
    EXPECT_FLOAT_EQ(confirm->GetNoButton()->GetPosition().y, 110);
}

TEST_F(DialogScreens, ExitConfirmationYesClosesEverything)
{
    const THolder<CConfirmExitScreen> exit = Open<CConfirmExitScreen>();
    ASSERT_TRUE(exit);
    exit->OnYes(exit->GetYesButton(), { 0, 0 }, sf::Mouse::Left);
    EXPECT_EQ(exit->m_result, DialogResult::Yes);
    // No frames are run first: Yes must empty the whole stack, opener included, within the call.
    EXPECT_TRUE(Core::UI::CScreenManager::Instance().GetScreens().empty());
}

TEST_F(DialogScreens, ExitConfirmationNoResumesAndItsBoxSwitchesTheQuestionOff)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.confirmExit = true;
    const THolder<CConfirmExitScreen> exit = Open<CConfirmExitScreen>();
    const THolder<Anims::CcheckBox> box = exit->GetDontShowCheckBox();
    EXPECT_TRUE(box->IsVisible());
    EXPECT_FALSE(box->IsChecked());

    // The box holds the inverse of confirmExit: checking it turns the option off, and unchecking
    // turns it on again.
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_TRUE(profile.confirmExit) << "checking and unchecking leaves the option as it was";
    box->SetChecked(true);
    EXPECT_FALSE(profile.confirmExit);

    // Unlike the plain confirmation, this No closes the dialog and reports to the opener without
    // any frames being run.
    exit->OnNo(exit->GetNoButton(), { 0, 0 }, sf::Mouse::Left);
    EXPECT_FALSE(IsOpen(exit));
    EXPECT_TRUE(IsOpen(opener));
    EXPECT_EQ(opener->results, (std::vector<DialogResult> { DialogResult::No }));
}

TEST_F(DialogScreens, MessageLiesAboveItsParentAndItsButtonAnswersTwo)
{
    const THolder<CMessageScreen> message = Open<CMessageScreen>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetDepth(), 10050);
    message->GetOkButton()->GetClickEvent().Invoke(message->GetOkButton(), { 0, 0 }, sf::Mouse::Left);
    RunFrames();
    EXPECT_FALSE(IsOpen(message));
    EXPECT_EQ(opener->results, (std::vector<DialogResult> { DialogResult::Yes }));
}

TEST_F(DialogScreens, NetbookNoticeAnswersTwoOnAnyClick)
{
    const THolder<CNetbookModeScreen> notice = Open<CNetbookModeScreen>();
    ASSERT_TRUE(notice);
    // The right button is used to show that the notice does not insist on a left click.
    notice->OnClick({ 0, 0 }, sf::Mouse::Right);
    EXPECT_FALSE(IsOpen(notice));
    EXPECT_EQ(opener->results, (std::vector<DialogResult> { DialogResult::Yes }));
}

TEST_F(DialogScreens, PauseOverlayFadesFromItsCurrentOpacityThenCloses)
{
    // Created on its own rather than through Open(), so no closed event is wired to the opener.
    const THolder<CPauseScreen> pause
        = CScreenBase::Create(Core::MakeFactory<CPauseScreen>()).Cast<CPauseScreen>();
    ASSERT_TRUE(pause);
    pause->SetOpacity(0.5f);
    pause->HideAnimated();
    Core::UI::CScreenManager::Instance().Update(0.1f);
    // Half of the starting 0.5 is gone after 0.1 s. A fade that first jumped back to 1 would still
    // be well above the accepted 0.20 to 0.30.
    EXPECT_NEAR(pause->GetOpacity(), 0.25f, 0.05f);
    EXPECT_TRUE(IsOpen(pause));
    // At that pace the remaining 0.25 needs about another 0.1 s, so three more updates leave a
    // margin. The screen manager alone drives this fade; the transition worker is not stepped.
    for (int i = 0; i < 3; ++i)
        Core::UI::CScreenManager::Instance().Update(0.1f);
    EXPECT_FALSE(IsOpen(pause));
}

} // namespace
