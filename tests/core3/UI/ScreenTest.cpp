// Screens on the screen stack, dialogs opened over them and closed with a result.

#include "UiTestHelpers.h"
#include "core3/Device.h"
#include "core3/StandardActions.h"
#include "core3/UI/Button.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/DialogScreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace UiTest;
using Core::UI::CButton;
using Core::UI::CControlBase;
using Core::UI::CScreenBase;
using Core::UI::DialogResult;
using Lines = std::vector<std::string>;

THolder<Core::IContainerR> TestScreens() { return new Core::ContainerRImplement<CTestScreen>(); }

// A dialog with a yes and a no button that stores the answer and removes itself.
class CAskDialog : public Core::UI::CDialogScreen<DialogResult> {
public:
    CAskDialog()
    {
        // Opening this dialog over another screen is expected to replace the 5: the shared-scene
        // test below reads a depth of 10000 from it.
        SetName(L"ask");
        SetDepth(5);
        yes = AddControl<CButton>(*this, L"yes", 800, 500, 100, 40);
        no = AddControl<CButton>(*this, L"no", 1000, 500, 100, 40);
        using D = Core::CMethodDelegate3<CAskDialog, void, THolder<CControlBase>, const Vector2&,
            sf::Mouse::Button>;
        // Both buttons share one handler, which tells them apart by the control passed to it.
        yes->GetClickEvent().Add(D::Create(this, &CAskDialog::OnAnswer));
        no->GetClickEvent().Add(D::Create(this, &CAskDialog::OnAnswer));
    }

    void OnAnswer(THolder<CControlBase> button, const Vector2&, sf::Mouse::Button)
    {
        // The event passes the button as a CControlBase holder, so yes is converted to the same
        // type before the comparison. A button other than yes counts as No. The result has to be
        // stored before Remove, because the closed event is raised during that call and its
        // listener reads m_result.
        m_result = button == THolder<CControlBase>(yes) ? DialogResult::Yes : DialogResult::No;
        Remove(false);
    }

    THolder<CButton> yes;
    THolder<CButton> no;
};

class ScreenTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // CTestScreen writes its log lines through this static pointer, so it has to be set before
        // a test opens its first screen.
        CTestScreen::s_passes = &passes;
    }
    void TearDown() override
    {
        // The pointer is static and outlives the fixture, while passes is a member of it. Left
        // set, it would point into a destroyed object once the test ends.
        CTestScreen::s_passes = nullptr;
        UiFixture::TearDown();
    }

    static THolder<CScreenBase> Open(const std::wstring& name)
    {
        // The name is captured by value because s_build is static and outlives this call, while
        // the parameter is only a reference. Each call replaces the build step, which runs on the
        // screen created on the next line.
        CTestScreen::s_build = [name](CTestScreen& s) { s.SetName(name); };
        return CScreenBase::Create(TestScreens());
    }

    static bool DeviceHas(const THolder<Core::CScene>& scene)
    {
        const auto& scenes = Core::CDevice::Instance().GetScenes();
        return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
    }

    Lines passes;
};

// B was opened last, so it stands at the front of the list and runs first. The log would differ if
// the frame ran the input of both screens before the update of either: "B input", "A input" and so
// on.
TEST_F(ScreenTest, NewestScreenFirstAndEachScreensInputBeforeItsUpdate)
{
    THolder<CScreenBase> a = Open(L"A");
    THolder<CScreenBase> b = Open(L"B");
    ASSERT_EQ(Screens().GetScreens().size(), 2u);
    EXPECT_EQ(Screens().GetScreens().front(), b);
    Frame();
    EXPECT_EQ(passes, (Lines { "B input", "B update", "A input", "A update" }));
}

TEST_F(ScreenTest, ScreenRemovedInItsOwnInputStillUpdatesAndTheNextIsStillVisited)
{
    THolder<CScreenBase> a = Open(L"A");
    CTestScreen::s_build = [](CTestScreen& s) {
        s.SetName(L"B");
        AddControl<CButton>(s, L"close", 100, 100, 50, 50);
    };
    THolder<CScreenBase> b = CScreenBase::Create(TestScreens());
    // Close B from its button's mouse up, which runs inside B's input.
    struct Closer {
        THolder<CScreenBase> screen;
        void On(THolder<CControlBase>, const Vector2&, sf::Mouse::Button) { screen->Remove(false); }
    } closer { b };
    // The mouse up event is used rather than the click event, which comes 0.1 s after the release
    // and so would not close B inside the input pass of this frame.
    b->GetChildControls().front()->GetMouseUpEvent().Add(Core::CMethodDelegate3<Closer, void,
        THolder<CControlBase>, const Vector2&, sf::Mouse::Button>::Create(&closer, &Closer::On));
    MoveTo(100, 100);
    Frame();
    // Drops the lines of the frame that only brought the pointer onto the button, so the log below
    // covers the click alone.
    passes.clear();
    Click();
    // B leaves the list in the middle of the pass, yet its own update still runs, and the shorter
    // list must not make the pass skip A. B is missing from the log only in the following frame.
    EXPECT_EQ(passes, (Lines { "B input", "B update", "A input", "A update" }));
    EXPECT_EQ(Screens().GetScreens().size(), 1u);
    passes.clear();
    Frame();
    EXPECT_EQ(passes, (Lines { "A input", "A update" }));
    closer.screen = THolder<CScreenBase>();
}

TEST_F(ScreenTest, ScreenOpenedDuringThePassWaitsForTheNextFrame)
{
    THolder<CScreenBase> a = Open(L"A");
    struct Opener {
        THolder<CScreenBase> opened;
        void On(THolder<CControlBase>, const float&)
        {
            // The update event is raised in every frame, so without this test a further C would be
            // opened each time.
            if (!opened)
                opened = Open(L"C");
        }
    } opener;
    a->GetUpdateEvent().Add(Core::CMethodDelegate2<Opener, void, THolder<CControlBase>, const float&>::Create(
        &opener, &Opener::On));
    Frame();
    EXPECT_EQ(passes, (Lines { "A input", "A update" }));
    passes.clear();
    Frame();
    // C is now the newest screen and therefore comes before A, the screen that opened it.
    EXPECT_EQ(passes, (Lines { "C input", "C update", "A input", "A update" }));
}

TEST_F(ScreenTest, TopLevelScreensOwnTheSceneAndDialogsShareIt)
{
    THolder<CScreenBase> a = Open(L"A");
    // Kept in a holder of its own, because a->GetScene() is empty after a is removed and the
    // device's list must still be searched for this scene.
    const THolder<Core::CScene> scene = a->GetScene();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(DeviceHas(scene));

    THolder<CScreenBase> dialog = CScreenBase::CreateOver(new Core::ContainerRImplement<CAskDialog>(), a);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetScene(), scene);
    EXPECT_EQ(dialog->GetParentScreen(), a);
    EXPECT_EQ(dialog->GetDepth(), 10000) << "above the shared scene's content, whatever the class set";

    // The dialog goes first, while its parent is still open. That shows the two effects apart:
    // closing the dialog clears only its link to the parent, and closing the parent takes the
    // scene off the device.
    dialog->Remove(false);
    EXPECT_TRUE(DeviceHas(scene)) << "removing a dialog leaves the shared scene";
    EXPECT_FALSE(dialog->GetParentScreen());
    a->Remove(false);
    EXPECT_FALSE(DeviceHas(scene));
    EXPECT_FALSE(a->GetScene());
    EXPECT_TRUE(Screens().GetScreens().empty());
}

// A screen that opens a dialog over itself, stays disabled while the dialog is open, and collects
// the result of each dialog when it closes.
class COpenerScreen : public CTestScreen {
public:
    void Ask()
    {
        dialog = CScreenBase::CreateOver(new Core::ContainerRImplement<CAskDialog>(), GetSelfScreen());
        // The delegate is bound to the method of CScreenBase. The method is virtual, so the
        // override below is what runs.
        dialog->GetClosedEvent().Add(Core::CMethodDelegate1<CScreenBase, void, THolder<CControlBase>>::Create(
            this, &CScreenBase::OnChildScreenClosed));
        SetEnabled(false);
    }
    void OnChildScreenClosed(THolder<CControlBase> closed) override
    {
        // The event delivers a plain control, which is converted to the dialog type to reach
        // m_result. If the conversion gives an empty holder, -1 is recorded in place of an answer,
        // so the test sees the wrong type instead of reading through an empty holder.
        THolder<Core::UI::CDialogScreen<DialogResult>> d = closed;
        answers.push_back(d ? d->m_result : DialogResult(-1));
        SetEnabled(true);
    }
    THolder<CScreenBase> dialog;
    std::vector<DialogResult> answers;
};

TEST_F(ScreenTest, DialogAnsweredByAClickReportsItsResultToTheOpener)
{
    CTestScreen::s_build = [](CTestScreen& s) { s.SetName(L"opener"); };
    THolder<COpenerScreen> opener = CScreenBase::Create(new Core::ContainerRImplement<COpenerScreen>());
    ASSERT_TRUE(opener);
    opener->Ask();
    EXPECT_FALSE(opener->IsEnabled());

    MoveTo(800, 500);
    Frame();
    Click();
    EXPECT_TRUE(opener->answers.empty()) << "the click comes 0.1 s after the release";
    // These 0.1 s let the delayed click through. It runs OnAnswer, which stores Yes and removes
    // the dialog; the closed event then adds the answer and enables the opener again, all within
    // this frame.
    Frame({}, 0.1f);
    ASSERT_EQ(opener->answers.size(), 1u);
    EXPECT_EQ(opener->answers[0], DialogResult::Yes);
    EXPECT_TRUE(opener->IsEnabled());
    EXPECT_EQ(Screens().GetScreens().size(), 1u);

    opener->Ask();
    // No button was pressed on this second dialog, so its result is still None. The answer is
    // there as soon as Remove returns, without another frame.
    opener->dialog->Remove(false);
    ASSERT_EQ(opener->answers.size(), 2u);
    EXPECT_EQ(opener->answers[1], DialogResult::None) << "closed without an answer";
    opener->dialog = THolder<CScreenBase>();
}

TEST_F(ScreenTest, DisabledScreenRunsNeitherItsControlsNorItsActionsButStaysOpen)
{
    THolder<CScreenBase> a = Open(L"A");
    bool ran = false;
    a->QueueAction(Core::CWaitAction::Create(0.01f));
    // The action writes through a pointer to the local variable, and it is queued behind the wait,
    // so ran stays false until the wait has passed.
    a->QueueAction(Core::CSetValueAction<bool>::Create(&ran, true));
    a->SetEnabled(false);
    Frame();
    Frame();
    EXPECT_FALSE(ran);
    EXPECT_EQ(Screens().GetScreens().size(), 1u);
    // The queued actions are kept while the screen is disabled, and they go on from here.
    a->SetEnabled(true);
    Frame();
    Frame();
    EXPECT_TRUE(ran);
}

TEST_F(ScreenTest, ShowAndHideAnimatedRaiseTheirEventsAfterTheQueuedActions)
{
    THolder<CScreenBase> a = Open(L"A");
    // The counter writes into the same list as the screen, so the order of both events is kept,
    // but they are mixed with the input and update lines. Those are filtered out before the
    // comparison.
    struct Counter {
        Lines* lines;
        void Shown(THolder<CControlBase>) { lines->push_back("shown"); }
        void Hidden(THolder<CControlBase>) { lines->push_back("hidden"); }
    } counter { &passes };
    using D = Core::CMethodDelegate1<Counter, void, THolder<CControlBase>>;
    a->GetShownEvent().Add(D::Create(&counter, &Counter::Shown));
    a->GetHiddenEvent().Add(D::Create(&counter, &Counter::Hidden));
    a->ShowAnimated();
    // Hiding is requested before a single frame has run. The events must still come one after the
    // other, "shown" first.
    a->HideAnimated();
    for (int i = 0; i < 6; ++i)
        Frame();
    Lines events;
    std::copy_if(passes.begin(), passes.end(), std::back_inserter(events),
        [](const std::string& l) { return l == "shown" || l == "hidden"; });
    EXPECT_EQ(events, (Lines { "shown", "hidden" }));
}

TEST_F(ScreenTest, LocalMousePositionIsInTheScreensOwnCoordinates)
{
    THolder<CScreenBase> a = Open(L"A");
    a->SetPosition(100, 50);
    a->SetScale(2, 2);
    MoveTo(300, 250);
    Frame();
    // The position is taken off first and the scale divided out after it: (300 - 100) / 2 = 100
    // and (250 - 50) / 2 = 100.
    EXPECT_EQ(a->GetLocalMousePosition(), Vector2(100, 100));
    a->SetScale(0, 0); // cannot be inverted: the last position stays
    MoveTo(500, 500);
    Frame();
    EXPECT_EQ(a->GetLocalMousePosition(), Vector2(100, 100));
}

TEST_F(ScreenTest, CloseAllScreensRemovesEveryScreenNewestFirst)
{
    // With no screen open the call has nothing to remove and must leave the list empty.
    Screens().CloseAllScreens();
    EXPECT_TRUE(Screens().GetScreens().empty());

    CEventLog log;
    THolder<CScreenBase> a = Open(L"A");
    THolder<CScreenBase> b = Open(L"B");
    THolder<CScreenBase> dialog = CScreenBase::CreateOver(new Core::ContainerRImplement<CAskDialog>(), b);
    for (const auto& s : { a, b, dialog })
        log.Watch(*s);
    Screens().CloseAllScreens();
    // The dialog was opened last and so closes first. Each name appears once, so closing B does
    // not report the dialog a second time.
    EXPECT_EQ(log.Take(), (Lines { "ask closed", "B closed", "A closed" }));
    EXPECT_TRUE(Screens().GetScreens().empty());
    for (const auto& s : { a, b, dialog })
        log.Unwatch(*s);
}

} // namespace

namespace {

class CCountingButton : public CButton {
public:
    void OnAttached() override
    {
        // Counts the call and then hands it on, so the button is still attached as usual.
        ++attached;
        CButton::OnAttached();
    }
    int attached = 0;
};

// A screen class with its own creator, as every generated scene class has: it arrives initialised.
class CMadeScreen : public CScreenBase {
public:
    static THolder<CMadeScreen> New()
    {
        THolder<CMadeScreen> screen(new CMadeScreen());
        screen->Init();
        return screen;
    }
    // The button is added in the constructor, so it is already a child when Init runs.
    CMadeScreen() { button = AddControl<CCountingButton>(*this, L"b", 100, 100, 50, 50); }
    THolder<CCountingButton> button;
};

} // namespace

TEST_F(ScreenTest, ScreenFromAFactoryThatInitialisesIsNotInitialisedAgain)
{
    const THolder<CScreenBase> screen
        = CScreenBase::Create(new Core::ContainerRImplement<CMadeScreen>());
    ASSERT_TRUE(screen.IsValid());
    const THolder<CMadeScreen> made = screen;
    ASSERT_TRUE(made.IsValid());
    // New has already called Init once. If Create called it again, the button would be attached
    // twice and the count would be 2.
    EXPECT_EQ(made->button->attached, 1);
    EXPECT_EQ(screen->GetChildControls().size(), 1u);
    screen->Remove(false);
}
