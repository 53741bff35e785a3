// Screen changes and their effects: what a transition does to its screens and when, and how each effect
// plays a screen out and in.

#include "TransitionTestHelpers.h"
#include "core3/Device.h"
#include "core3/GameSound.h"
#include "core3/Scene.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/Transitions.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace TransitionTest;
using Core::CActionWorker;

// Builds transitions directly or through the shared worker, steps them by hand and checks the
// order of the screens' log lines against opacity, scale and stack membership. A transition
// disables its screens, plays the old one out, hides it and removes it if asked, then plays the
// new one in and enables and shows it. An effect reports the end of each half by an event, which
// can take one more worker pass than the animation itself. Tests that use a local worker are
// independent of the shared queue; the others rely on the fixture to clear it.
class TransitionActionTest : public TransitionFixture { };

TEST_F(TransitionActionTest, InstantEffectCompletesTheWholeChangeWhileTheActionIsBuilt)
{
    const THolder<CScreenBase> a = Open(L"A");
    const THolder<CScreenBase> b = Open(L"B");

    // Both halves of this effect end as soon as they are played, so the whole chain of finished
    // events runs inside Create, before any worker knows the action.
    const THolder<CTransitionAction> action
        = CTransitionAction::Create(a, b, CNothingEffect::Create(), true, false);

    // The target is disabled twice, once when the change is requested and again when its own half
    // begins; it is enabled before it is told that it is shown.
    EXPECT_EQ(TakeLog(),
        (Lines {
            "A disabled", "B disabled", "A hidden", "A removed", "B disabled", "B enabled", "B shown" }));
    EXPECT_TRUE(action->IsFinished());
    EXPECT_FALSE(OnStack(a));
    EXPECT_TRUE(OnStack(b));
    EXPECT_TRUE(b->IsEnabled());

    // Queued finished, it is ended (and lets go of its screens) in the worker's next pass.
    CActionWorker worker;
    worker.QueueAction(action);
    worker.UpdateActions(0.02f);
    EXPECT_TRUE(worker.GetActions().empty());
    // The test still holds the action, so it can see that ending it emptied its references even
    // though the object lives on.
    EXPECT_FALSE(action->GetToScreen());
    EXPECT_FALSE(action->GetEffect());
}

TEST_F(TransitionActionTest, FadeToScreenKeepsItTransparentUntilItsInHalfAndRemoveFalseKeepsTheOldScreen)
{
    const THolder<CScreenBase> a = Open(L"A");
    const THolder<CScreenBase> b = Open(L"B");
    CActionWorker worker;
    // The last two arguments keep the old screen on the stack and make the target transparent from
    // the start, so it does not show through before its turn.
    worker.QueueAction(CTransitionAction::Create(a, b, CAlphaEffect::Create(true, false), false, true));

    EXPECT_EQ(TakeLog(), (Lines { "A disabled", "B disabled" }));
    EXPECT_FLOAT_EQ(b->GetOpacity(), 0.0f);

    worker.UpdateActions(0.25f);
    EXPECT_NEAR(a->GetOpacity(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(b->GetOpacity(), 0.0f) << "still transparent while the old screen plays out";

    // The in half is instant, so B is enabled when the out half ends: 0.25 s remain, which is five
    // steps, and a sixth raises the event, giving 0.3 s.
    const float took = RunUntil(worker, 0.05f, 2.0f, [&] { return b->IsEnabled(); });
    EXPECT_NEAR(took, 0.3f, 0.06f);
    EXPECT_FLOAT_EQ(b->GetOpacity(), 1.0f);
    // With removal switched off the old screen gets neither a hidden nor a removed call, and it
    // stays disabled after the change.
    EXPECT_EQ(TakeLog(), (Lines { "B disabled", "B enabled", "B shown" }));
    EXPECT_TRUE(OnStack(a)) << "not asked to remove the old screen";
    EXPECT_FALSE(a->IsEnabled());
}

TEST_F(TransitionActionTest, NewScreenIsCreatedOnlyAfterTheOldOneWasHiddenAndRemoved)
{
    const THolder<CScreenBase> a = Open(L"A");
    CActionWorker worker;
    // The factory's name was set after A had been opened; opening another screen before the out
    // half ends would take the name N away from the new one.
    worker.QueueAction(CTransitionAction::CreateToNew(
        a, Factory(L"N"), THolder<CScreenBase>(), CAlphaEffect::Create(true, true), true));
    EXPECT_FALSE(Find(L"N")) << "made only once the old screen has played out";

    RunUntil(worker, 0.05f, 2.0f, [&] { return Find(L"N").IsValid(); });
    const THolder<CScreenBase> n = Find(L"N");
    ASSERT_TRUE(n);
    // A new screen is enabled when it is initialised; the transition disables it at once.
    EXPECT_EQ(TakeLog(), (Lines { "A disabled", "A hidden", "A removed", "N enabled", "N disabled" }));
    EXPECT_FALSE(n->IsEnabled());
    worker.UpdateActions(0.05f);
    // 0.05 s of 0.5 s gives 0.1, so the pass that created the screen used up none of its fade.
    EXPECT_NEAR(n->GetOpacity(), 0.1f, 1e-5f) << "its in half follows the end of the out half";

    RunUntil(worker, 0.05f, 2.0f, [&] { return worker.GetActions().empty(); });
    EXPECT_EQ(TakeLog(), (Lines { "N enabled", "N shown" }));
    EXPECT_FLOAT_EQ(n->GetOpacity(), 1.0f);
}

TEST_F(TransitionActionTest, NewScreenOverAParentSharesItsScene)
{
    const THolder<CScreenBase> parent = Open(L"P");
    // The instant effect finishes within this call, so the dialog can be looked up and is already
    // enabled without a worker pass.
    GetTransitionWorker().QueueShowNew(Factory(L"D"), parent, CNothingEffect::Create());
    const THolder<CScreenBase> dialog = Find(L"D");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetParentScreen(), parent);
    EXPECT_EQ(dialog->GetScene(), parent->GetScene());
    EXPECT_TRUE(dialog->IsEnabled());
}

TEST_F(TransitionActionTest, AlphaEffectWithAnInstantOutHalfFadesTheNewScreenInOverHalfASecond)
{
    const THolder<CScreenBase> a = Open(L"A");
    CActionWorker worker;
    worker.QueueAction(CTransitionAction::CreateToNew(
        a, Factory(L"N"), THolder<CScreenBase>(), CAlphaEffect::Create(false, true), true));
    // The out half is instant: the old screen is gone and the new one exists on return.
    EXPECT_FALSE(OnStack(a));
    const THolder<CScreenBase> n = Find(L"N");
    ASSERT_TRUE(n);
    EXPECT_EQ(TakeLog(), (Lines { "A disabled", "A hidden", "A removed", "N enabled", "N disabled" }));

    worker.UpdateActions(0.1f);
    EXPECT_NEAR(n->GetOpacity(), 0.2f, 1e-5f);
    worker.UpdateActions(0.3f);
    // The steps add up to 0.4 s of the half second, hence 0.8.
    EXPECT_NEAR(n->GetOpacity(), 0.8f, 1e-5f);
    EXPECT_FALSE(n->IsEnabled()) << "disabled for the whole transition";
    worker.UpdateActions(0.1f); // the fade ends
    worker.UpdateActions(0.02f); // the raise runs
    EXPECT_TRUE(n->IsEnabled());
    EXPECT_EQ(TakeLog(), (Lines { "N enabled", "N shown" }));
}

TEST_F(TransitionActionTest, AlphaOutHalfStartsFromTheOpacityAsDrawn)
{
    const THolder<CScreenBase> holder = Open(L"H");
    holder->SetOpacity(0.5f);
    // Built directly and added as a child, this screen never enters the stack; what matters is
    // only that its opacity is multiplied by its holder's.
    THolder<CLogScreen> inner(new CLogScreen());
    inner->SetOpacity(0.8f);
    holder->AddChild(inner);
    CActionWorker worker;
    worker.QueueAction(CTransitionAction::Create(
        inner, THolder<CScreenBase>(), CAlphaEffect::Create(true, false), false, false));
    worker.UpdateActions(0.25f);
    // A fade that started from the screen's own 0.8 would stand at 0.4 here.
    EXPECT_NEAR(inner->GetOpacity(), 0.2f, 1e-5f) << "from 0.4 (0.8 of 0.5) half way to 0";
}

TEST_F(TransitionActionTest, EnableEarlyLetsTheNewScreenTakeInputWhileItPlaysIn)
{
    // This request leaves the new screen enabled while it fades in; the log shows it by the
    // absence of a disabled line.
    GetTransitionWorker().QueueTransitionToNew(0, THolder<CScreenBase>(), Factory(L"N"),
        THolder<CScreenBase>(), CAlphaEffect::Create(false, true), false);
    const THolder<CScreenBase> n = Find(L"N");
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->IsEnabled());
    GetTransitionWorker().UpdateActions(0.1f);
    EXPECT_TRUE(n->IsEnabled());
    EXPECT_LT(n->GetOpacity(), 0.5f);
    EXPECT_EQ(TakeLog(), (Lines { "N enabled", "N enabled" })) << "initialised, then enabled early";
    RunUntil(GetTransitionWorker(), 0.05f, 2.0f, [] { return GetTransitionWorker().GetActions().empty(); });
    // The end of the transition enables the screen once more although it is enabled already, so
    // SetEnabled must accept a repeated value.
    EXPECT_EQ(TakeLog(), (Lines { "N enabled", "N shown" }));
}

TEST_F(TransitionActionTest, TransitionOutWithoutATargetFinishesWithItsOutHalf)
{
    const THolder<CScreenBase> a = Open(L"A");
    GetTransitionWorker().QueueTransitionOut(a, CAlphaEffect::Create(true, true), true);
    const float took = RunUntil(
        GetTransitionWorker(), 0.05f, 2.0f, [] { return GetTransitionWorker().GetActions().empty(); });
    // Ten steps play the half second, and the passes that raise the event and drop the action add
    // up to two more, about 0.6 s. The margin allows two steps either way, and a played in half
    // would overrun it.
    EXPECT_NEAR(took, 0.6f, 0.11f);
    EXPECT_EQ(TakeLog(), (Lines { "A disabled", "A hidden", "A removed" }));
}

// Requests the builders never see in the game still end, so nothing queued behind them waits for good.
TEST_F(TransitionActionTest, RequestsWithNothingToChangeOrNoEffectDoNotBlockTheQueue)
{
    const THolder<CTransitionAction> empty = CTransitionAction::Create(
        THolder<CScreenBase>(), THolder<CScreenBase>(), CNothingEffect::Create(), false, false);
    EXPECT_TRUE(empty->IsFinished());

    const THolder<CScreenBase> a = Open(L"A");
    const THolder<CScreenBase> b = Open(L"B");
    // A missing effect is treated like an instant one: the change is carried out during Create and
    // the target ends up enabled.
    const THolder<CTransitionAction> noEffect
        = CTransitionAction::Create(a, b, THolder<CTransitionEffect>(), true, false);
    EXPECT_TRUE(noEffect->IsFinished());
    EXPECT_TRUE(b->IsEnabled());
}

TEST_F(TransitionActionTest, EndingARunningTransitionStopsItsEffect)
{
    const THolder<CScreenBase> a = Open(L"A");
    // Held here because the action lets go of its effect when it is ended, and the checks below
    // need it afterwards.
    const THolder<CTransitionEffect> effect = CAlphaEffect::Create(true, true);
    GetTransitionWorker().QueueTransitionOut(a, effect, true);
    GetTransitionWorker().UpdateActions(0.1f);
    GetTransitionWorker().ClearActions();
    EXPECT_TRUE(effect->GetActions().empty());
    const float opacity = a->GetOpacity();
    // The effect is updated by hand, past the end of its half second; a fade still inside it would
    // move the opacity.
    effect->Update(1.0f);
    EXPECT_FLOAT_EQ(a->GetOpacity(), opacity);
    // Ending early does not complete the change: A is not hidden, removed or enabled again,
    // although removal was requested.
    EXPECT_EQ(TakeLog(), (Lines { "A disabled" }));
}

// ---------------------------------------------------------------------------------------------------------
// The rubber effect, stepped in milliseconds.

class RubberEffectTest : public TransitionFixture {
protected:
    // OpenAL Soft reads this when it opens its device, so it is set before the first test. The
    // final 0 keeps a driver that is already chosen in the environment.
    static void SetUpTestSuite() { ::setenv("ALSOFT_DRIVERS", "null", 0); }

    void SetUp() override
    {
        TransitionFixture::SetUp();
        // The sound object is shared by the whole program, and a popup sound left by an earlier
        // test would make PopupStarted true.
        Core::CGameSound::Instance().ClearActions();
    }
    void TearDown() override
    {
        Core::CGameSound::Instance().ClearActions();
        TransitionFixture::TearDown();
    }

    static bool PopupStarted()
    {
        // The list holds other kinds of action too, so the cast picks out sound plays before the
        // key is compared.
        for (const auto& action : Core::CGameSound::Instance().GetActions())
            if (auto* play = dynamic_cast<Core::CActionsPlaySound*>(action.Get()))
                if (play->GetInstanceKey() == "popup")
                    return true;
        return false;
    }

    // One millisecond, so the tolerances of 0.003 s below allow about three steps of error in the
    // measured moments.
    static constexpr float kStep = 0.001f;
};

TEST_F(RubberEffectTest, InHalfGrowsPastFullSizeAndSettlesWithThePopupSound)
{
    const THolder<CTransitionEffect> effect = CRubberEffect::Create(false, true, 0.2f, true);
    // The effect is played without a transition action, so this event is the only sign that the in
    // half has ended.
    bool inFinished = false;
    struct CFlag : Core::CRefCount {
        bool* flag;
        void Set() { *flag = true; }
    };
    THolder<CFlag> flag(new CFlag());
    flag->flag = &inFinished;
    effect->GetInFinishedEvent().Add(Core::CMethodDelegate0<CFlag, void>::Create(flag.Get(), &CFlag::Set));

    const THolder<CScreenBase> d = Open(L"D");
    effect->PlayIn(d);
    // Where sound is disabled no play action can be expected, so the check then passes by itself.
    EXPECT_TRUE(Core::CGameSound::Instance().IsDisabled() || PopupStarted());
    // The screen is transparent before the first update, so it is not seen at full opacity for a
    // frame.
    EXPECT_FLOAT_EQ(d->GetOpacity(), 0.0f);

    float opaqueAt = -1.0f, peakAt = -1.0f, t = 0.0f;
    float peak = 0.0f;
    while (!inFinished && t < 1.0f) {
        effect->Update(kStep);
        t += kStep;
        if (opaqueAt < 0.0f && d->GetOpacity() >= 1.0f)
            opaqueAt = t;
        // Strictly greater, so peakAt keeps the first moment at which the largest scale was
        // reached.
        if (d->GetScale().x > peak) {
            peak = d->GetScale().x;
            peakAt = t;
        }
    }
    EXPECT_NEAR(opaqueAt, 0.1f, 0.003f);
    EXPECT_FLOAT_EQ(peak, 1.05f);
    // The screen is opaque at half of the 0.2 s, largest at about two thirds (0.133 s), and then
    // settles back to 1.
    EXPECT_NEAR(peakAt, 0.134f, 0.003f);
    EXPECT_NEAR(t, 0.2f, 0.004f) << "the in-finished event comes with the end of the settling";
    EXPECT_FLOAT_EQ(d->GetScale().x, 1.0f);
    EXPECT_FLOAT_EQ(d->GetScale().y, 1.0f);
}

TEST_F(RubberEffectTest, OutHalfSwellsShrinksAndFadesInItsSecondHalf)
{
    const THolder<CScreenBase> a = Open(L"A");
    CActionWorker worker;
    worker.QueueAction(CTransitionAction::Create(
        a, THolder<CScreenBase>(), CRubberEffect::Create(true, false, 0.2f, false), true, false));
    EXPECT_FALSE(PopupStarted()) << "no sound unless asked for";

    float peakAt = -1.0f, fadeStart = -1.0f, t = 0.0f, peak = 0.0f, smallest = 2.0f;
    // Removal from the stack marks the end of the out half; the test's own holder keeps the screen
    // alive for the checks after the loop.
    while (OnStack(a) && t < 1.0f) {
        worker.UpdateActions(kStep);
        t += kStep;
        if (a->GetScale().x > peak) {
            peak = a->GetScale().x;
            peakAt = t;
        }
        smallest = std::min(smallest, a->GetScale().x);
        if (fadeStart < 0.0f && a->GetOpacity() < 1.0f)
            fadeStart = t;
    }
    // The swelling takes about the first third of 0.2 s, after which the scale drops to 0.5 while
    // the fade fills the second half.
    EXPECT_NEAR(peakAt, 0.066f, 0.003f);
    EXPECT_NEAR(fadeStart, 0.1f, 0.003f);
    EXPECT_FLOAT_EQ(smallest, 0.5f);
    EXPECT_FLOAT_EQ(a->GetOpacity(), 0.0f);
    EXPECT_NEAR(t, 0.2f, 0.004f) << "removed with the out-finished event";
}

TEST_F(RubberEffectTest, HalvesThatDoNotPlayEndAtOnceAndLeaveTheScreenAlone)
{
    const THolder<CScreenBase> a = Open(L"A");
    a->SetScale(1.0f, 1.0f);
    const THolder<CTransitionAction> action = CTransitionAction::Create(
        a, THolder<CScreenBase>(), CRubberEffect::Create(false, false, 0.2f, true), true, false);
    EXPECT_TRUE(action->IsFinished());
    // The sound was asked for here, yet it belongs to the in half and stays silent when that half
    // does not play.
    EXPECT_FALSE(PopupStarted());
    EXPECT_FLOAT_EQ(a->GetOpacity(), 1.0f);
}

// ---------------------------------------------------------------------------------------------------------
// The fade effect's overlay (drawn pixels are checked by the render tests).

TEST_F(TransitionActionTest, FadeOverlayDarkensTheOldScreenThenClearsOverTheNewOneInItsScene)
{
    const THolder<CScreenBase> a = Open(L"A");
    // The two screens stand at different places, so the overlay's position tells which one it
    // covers.
    a->SetPosition(840.0f, 525.0f);
    const THolder<CScreenBase> b = Open(L"B");
    b->SetPosition(100.0f, 50.0f);
    const THolder<CTransitionEffect> effect = CFadeEffect::Create();
    // The test keeps its own holder so that the overlay can still be examined once the effect has
    // given it up.
    const THolder<Core::CSprite> overlay = static_cast<CFadeEffect&>(*effect).GetOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetDepth(), 1000000);
    EXPECT_FLOAT_EQ(overlay->GetScale().x, 3360.0f);
    EXPECT_EQ(overlay->GetTexture()->GetSheet(), Core::CDevice::Instance().GetSheet("BlackFadeEffect"));

    CActionWorker worker;
    worker.QueueAction(CTransitionAction::Create(a, b, effect, true, false));
    // The overlay joins the old screen's scene while the action is built, before any pass has run.
    EXPECT_EQ(overlay->GetScene(), a->GetScene());
    EXPECT_FLOAT_EQ(overlay->GetPosition().x, 840.0f);

    worker.UpdateActions(0.25f);
    EXPECT_NEAR(overlay->GetOpacity(), 0.5f, 1e-5f);
    EXPECT_TRUE(OnStack(a)) << "the old screen stays visible under the darkening overlay";

    worker.UpdateActions(0.25f);
    // The short pass costs the in half nothing: the next 0.25 s still bring the overlay to exactly
    // 0.5.
    worker.UpdateActions(0.01f); // the raise: the old screen goes, the overlay moves over the new one
    EXPECT_FALSE(OnStack(a));
    EXPECT_EQ(overlay->GetScene(), b->GetScene());
    EXPECT_FLOAT_EQ(overlay->GetPosition().x, 100.0f);
    EXPECT_FALSE(b->IsEnabled());
    worker.UpdateActions(0.25f);
    EXPECT_NEAR(overlay->GetOpacity(), 0.5f, 1e-5f);

    RunUntil(worker, 0.05f, 2.0f, [&] { return worker.GetActions().empty(); });
    EXPECT_TRUE(b->IsEnabled());
    EXPECT_FALSE(overlay->GetScene()) << "the stopped effect took its overlay away";
    EXPECT_FALSE(static_cast<CFadeEffect&>(*effect).GetOverlay());
}

} // namespace
