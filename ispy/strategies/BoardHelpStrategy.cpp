/*
 * Connects the board's events to the tutorial display, CTutorShow, which holds the current and
 * queued tutorials. OnEvent turns board events into calls that show, hide or suspend tutorials,
 * and the display's shown event comes back through OnTutorialShown to set the board's help step.
 * Update runs the display and an idle timer that brings up a tutorial when nothing has been found
 * for a while. The strategy also starts a sprint round, with or without a countdown, and opens the
 * full tutorial pages over the paused board. Init must come before the events, and Shutdown undoes
 * its subscriptions.
 */
#include "ispy/strategies/BoardHelpStrategy.h"

#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/hidden_object/ReadySteadyGo.h"
#include "anims/menus/MoreInfoButton.h"
#include "anims/menus/tutorialArrowAnim.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/strategies/StrategyEvents.h"
#include "ispy/strategies/StrategyHelpers.h"
#include "story/TutorShow.h"
#include "story/TutorialScreen.h"

#include <algorithm>

namespace ISpy {

namespace {

    using Self = CBoardHelpStrategy;
    using ClickDelegate = Core::CMethodDelegate3<Self, void, Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
        sf::Mouse::Button>;
    using ControlDelegate = Core::CMethodDelegate1<Self, void, Core::THolder<Core::UI::CControlBase>>;
    using ShownDelegate = Core::CMethodDelegate1<Self, void, int>;

    // Tutorial ids passed to CTutorShow; ids 3, 4 and 6 are written as plain numbers further down.
    constexpr int kIdleTutorial = 5;
    constexpr int kFishTutorial = 18;
    constexpr int kSprintTutorial = 38;
    constexpr int kQuestTutorial = 11;
    constexpr int kQuestReminderTutorial = 35;
    constexpr int kQuestReminderScenes = 7;
    // Both depths are offsets from the game screen's depth, and the pages get the larger one.
    constexpr int kPagesDepth = 15000;
    constexpr int kCountdownDepth = 7000;

    // An entry counts as active in state 2; a profile without quest entries gives false.
    bool IsQuestActive(const PlayerProfile& profile)
    {
        return std::any_of(profile.questEntries.begin(), profile.questEntries.end(),
            [](const QuestEntry& quest) { return quest.state == 2; });
    }

} // namespace

CBoardHelpStrategy::CBoardHelpStrategy(Core::THolder<CGameScreen> gameScreen, Core::THolder<Core::UI::CScreenBase> screen)
    : m_gameScreen(std::move(gameScreen))
    , m_screen(std::move(screen))
{
}

CBoardHelpStrategy::~CBoardHelpStrategy() = default;

// Subscribes with the catch-all id, so the switch in OnEvent does the filtering and a new case
// needs no change here.
std::list<int> CBoardHelpStrategy::GetEventIds() { return { BE_AnyEvent }; }

bool CBoardHelpStrategy::Init()
{
    m_show = CTutorShow::Create();
    CISpyBoard& board = *GetBoard();
    m_show->Init(m_gameScreen, m_screen, Core::THolder<Core::CContainer>(), board.GetScene());
    const bool mirrored = IsShownMirrored(board);
    m_show->SetMirrored(mirrored);
    if (const Core::THolder<Anims::CtutorialScrollAnim> scroll = m_show->GetScroll()) {
        // A mirrored board flips the scroll horizontally with a scale of -1; the vertical scale
        // stays 1.
        scroll->SetScale(mirrored ? -1.0f : 1.0f, 1.0f);
        if (const auto openAll = scroll->GetOpenAll())
            openAll->GetClickEvent().Add(ClickDelegate::Create(this, &Self::OnOpenAllClicked));
    }
    m_show->GetShownEvent().Add(ShownDelegate::Create(this, &Self::OnTutorialShown));
    return true;
}

void CBoardHelpStrategy::Shutdown()
{
    if (m_pages) {
        // Unsubscribed, and the member cleared, before the pages are removed, so that closing them
        // cannot run OnTutorialScreenClosed in the middle of the teardown. The local holder keeps
        // the screen alive for the Remove call.
        m_pages->GetClosedEvent().Remove(ControlDelegate::Create(this, &Self::OnTutorialScreenClosed));
        const Core::THolder<CTutorialScreen> pages = m_pages;
        m_pages = Core::THolder<CTutorialScreen>();
        pages->Remove(false);
    }
    if (m_show) {
        // Delegates are removed by building an equal one from the same object and method, so these
        // must match the ones added in Init.
        m_show->GetShownEvent().Remove(ShownDelegate::Create(this, &Self::OnTutorialShown));
        if (const Core::THolder<Anims::CtutorialScrollAnim> scroll = m_show->GetScroll()) {
            if (const auto openAll = scroll->GetOpenAll())
                openAll->GetClickEvent().Remove(ClickDelegate::Create(this, &Self::OnOpenAllClicked));
        }
    }
    m_gameScreen = Core::THolder<CGameScreen>();
    m_screen = Core::THolder<Core::UI::CScreenBase>();
    // Released last, because the unsubscribing above still needs it. Callbacks that run after this
    // point find m_show empty and return.
    m_show = Core::THolder<CTutorShow>();
}

Core::THolder<Core::CActionBase> CBoardHelpStrategy::Later(void (CBoardHelpStrategy::*operation)())
{
    // The holder captured by the call keeps the strategy alive until the delayed action has run,
    // even if its owner lets go of it earlier. Operations passed here must therefore cope with a
    // strategy that has been shut down.
    const Core::THolder<CBoardHelpStrategy> self(this);
    return Core::Execute(MakeCall([self, operation]() { (self.Get()->*operation)(); }));
}

void CBoardHelpStrategy::SendValue(int eventId, float value, const std::string& name)
{
    CBoardValueData payload(value);
    payload.name = name;
    if (GetBoard())
        GetBoard()->SendEvent(eventId, payload);
}

void CBoardHelpStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    switch (eventId) {
    // Carrying an item just suspends the display, while an opened menu also makes the visible
    // tutorial transparent. The matching end events below undo the same steps.
    case BE_CarryStarted:
    case BE_MenuOpened:
        if (m_show)
            m_show->SetSuspended(true);
        if (eventId == BE_MenuOpened)
            PutTutorialUnderMenu();
        break;
    case BE_CarryEnded:
    case BE_MenuClosed:
        if (m_show)
            m_show->SetSuspended(false);
        if (eventId == BE_MenuClosed)
            BringTutorialBack();
        break;
    case BE_HelpClick:
    case BE_TutorialObjectClicked:
        OnClickAt(data.position);
        break;
    case BE_Tutorial:
        if (data.name == "StartTutorials" || data.name == "StartTutorialsNow") {
            if (m_screen) {
                // The plain request waits 1.8 s, the "Now" form 0.5 s.
                const float wait = data.name == "StartTutorials" ? 1.8f : 0.5f;
                m_screen->AddAction(Core::CWaitAction::Create(wait))->Then(Later(&Self::StartTutorials));
            }
        } else if (data.name == "CloseAll") {
            if (m_show) {
                // The current tutorial is hidden through the strategy first, so that the board
                // hears of it and its help step is cleared, before the display closes the rest.
                HideCurrentTutorial(0);
                m_show->CloseAll();
            }
        } else if (m_show) {
            // The sign of the value selects the operation: 12 shows tutorial 12 at the given
            // position, while -12 sets the place of tutorial 12 without showing it.
            if (data.value >= 0.0f)
                m_show->ShowTutorial(static_cast<int>(data.value), data.position, 0, 0.0f);
            else
                m_show->SetPlace(-static_cast<int>(data.value), data.position.x, data.position.y);
        }
        break;
    case StrategyEvent::FishHit:
        HideTutorial(kFishTutorial, 0);
        break;
    case BE_HintPressed:
        HideTutorial(kIdleTutorial, 0);
        // Outside clutter scenes the hint leads on to tutorial 6. The idle tutorial is marked as
        // shown because the player has now used the hint, which keeps later closings from
        // restarting the idle timer.
        if (!GetBoard()->IsClutterScene()) {
            ShowTutorial(6, Core::Vector2(), 1, 0.0f);
            if (m_show)
                m_show->MarkShown(kIdleTutorial);
        }
        break;
    case BE_CardPicked:
        HideTutorial(6, 0);
        break;
    case BE_ItemFound:
        // A find restarts the idle count from zero, also when it stood at the stopped value of -1.
        m_idle = 0.0f;
        break;
    case StrategyEvent::SpecialItemClicked:
        HideTutorial(kQuestTutorial, 0);
        HideTutorial(kQuestReminderTutorial, 0);
        // Clicking the special item also restarts the count of scenes towards the quest reminder.
        QuestReminderCounter(CProfileManager::Instance().GetCurrentProfile()) = 0;
        break;
    case BE_CloseTutorial:
        HideTutorial(static_cast<int>(data.value), 0);
        break;
    case StrategyEvent::FishRequest:
        // While the display is missing or suspended, the request gets no reply.
        if (!m_show || m_show->IsSuspended())
            break;
        // A "start" request with nothing shown or queued is answered with "start". If a tutorial
        // is current or queued, the reply is "sometutorials" whatever the request's name. Another
        // request on an idle display shows the fish tutorial itself.
        if (data.name == "start" && m_show->GetCurrentId() < 0 && m_show->GetQueuedCount() == 0) {
            SendValue(BE_HelpStep, float(kFishTutorial), "start");
        } else if (m_show->GetCurrentId() >= 0 || m_show->GetQueuedCount() > 0) {
            SendValue(BE_HelpStep, float(kFishTutorial), "sometutorials");
        } else {
            // Moves the point 30 units towards the centre line before scaling, then adds 30 on
            // narrow windows. For x = 100, a scale of 1 gives 70, while a scale of 0.8 gives 0.8 *
            // 70 + 30 = 86.
            const float x = data.position.x > 0.0f ? data.position.x - 30.0f : data.position.x + 30.0f;
            const Core::Vector2 s = WindowScale();
            float sx = s.x * x;
            if (s.x < 0.9f)
                sx += 30.0f;
            ShowTutorial(kFishTutorial, Core::Vector2(sx, s.y * data.position.y), 0, 0.5f);
        }
        break;
    case StrategyEvent::SceneStarted:
        if (m_screen)
            m_screen->AddAction(Core::CWaitAction::Create(1.2f))->Then(Later(&Self::StartTutorials));
        // The sprint start event is sent at once if the display reports tutorial 38 as shown;
        // otherwise the countdown runs and StartSprint sends it at the end.
        if (CProfileManager::Instance().IsSeekAndSprintMode()) {
            if (m_show && m_show->IsTutorialShown(kSprintTutorial)) {
                CBoardValueData payload;
                GetBoard()->SendEvent(BE_SprintStart, payload);
            } else {
                PlaySprintCountdown();
            }
        }
        break;
    default:
        break;
    }
}

void CBoardHelpStrategy::PutTutorialUnderMenu()
{
    // A filled m_underMenu means the tutorial is already hidden. Saving again would store the zero
    // opacities and leave the tutorial invisible after the menu closes.
    if (!m_show || m_show->GetCurrentId() < 0 || m_underMenu)
        return;
    const Core::THolder<Anims::CtutorialScrollAnim> scroll = m_show->GetScroll();
    const Core::THolder<Anims::CtutorialArrowAnim> arrow = m_show->GetArrow();
    // At once: the board stands still while the menu is open, and so would a fade.
    m_underMenu = std::pair { scroll ? scroll->GetOpacity() : 0.0f, arrow ? arrow->GetOpacity() : 0.0f };
    if (scroll)
        scroll->SetOpacity(0.0f);
    if (arrow)
        arrow->SetOpacity(0.0f);
}

void CBoardHelpStrategy::BringTutorialBack()
{
    if (!m_underMenu)
        return;
    const auto [scroll, arrow] = *m_underMenu;
    // Emptied before the display is checked, so that the next opened menu can save fresh values in
    // either case.
    m_underMenu.reset();
    if (!m_show)
        return;
    if (const Core::THolder<Anims::CtutorialScrollAnim> shown = m_show->GetScroll())
        shown->SetOpacity(scroll);
    if (const Core::THolder<Anims::CtutorialArrowAnim> shown = m_show->GetArrow())
        shown->SetOpacity(arrow);
}

void CBoardHelpStrategy::Update(float dt)
{
    // An input pause stops the display's actions and the idle count together, so paused time does
    // not count as idling.
    if (!m_show || GetBoard()->IsPaused(BP_Input))
        return;
    m_show->UpdateActions(dt);
    m_show->Update(dt);
    // The count advances just while nothing is shown and the display is not suspended; a negative
    // m_idle means that it is stopped.
    if (m_show->GetCurrentId() < 0 && m_idle >= 0.0f && !m_show->IsSuspended()) {
        m_idle += dt;
        if (m_idle >= kIdleSeconds) {
            // Stopped before showing, as otherwise the limit would still be exceeded in the next
            // update and the tutorial requested again.
            m_idle = -1.0f;
            ShowTutorial(kIdleTutorial, Core::Vector2(), 0, 0.0f);
        }
    }
}

void CBoardHelpStrategy::ShowTutorial(int id, Core::Vector2 position, int flags, float delay)
{
    if (!m_show)
        return;
    // The current tutorial's closing effects run before the new request. Unlike HideTutorial, this
    // path sends no TutorialHidden event and leaves the help step alone.
    if (m_show->GetCurrentId() >= 0)
        OnTutorialClosed(m_show->GetCurrentId());
    m_show->ShowTutorial(id, position, flags, delay);
}

void CBoardHelpStrategy::OnTutorialClosed(int id)
{
    // The board is told separately about the fish tutorial, whichever path closed it.
    if (id == kFishTutorial && GetBoard()) {
        CBoardValueData payload;
        GetBoard()->SendEvent(StrategyEvent::FishTutorialClosed, payload);
    }
    // Idle counting begins once tutorial 4 has been shown, and is no longer started here after the
    // idle tutorial itself has been.
    if (m_show && m_show->IsTutorialShown(4) && !m_show->IsTutorialShown(kIdleTutorial))
        m_idle = 0.0f;
}

void CBoardHelpStrategy::HideTutorial(int id, int result)
{
    // If the display reports that it hid nothing, the method stops here, so the board gets no
    // event for a tutorial that was not hidden.
    if (!m_show || !m_show->HideTutorial(id, result))
        return;
    GetBoard()->SetHelpStep(-1.0f);
    SendValue(StrategyEvent::TutorialHidden, static_cast<float>(id));
    OnTutorialClosed(id);
}

void CBoardHelpStrategy::HideCurrentTutorial(int result)
{
    if (!m_show)
        return;
    // Read before hiding, because the id is still needed for the event and the closing effects
    // afterwards.
    const int id = m_show->GetCurrentId();
    if (!m_show->HideCurrentTutorial(result))
        return;
    GetBoard()->SetHelpStep(-1.0f);
    SendValue(StrategyEvent::TutorialHidden, static_cast<float>(id));
    OnTutorialClosed(id);
}

void CBoardHelpStrategy::OnTutorialShown(int id)
{
    // The board learns the id twice: as an event for its listeners and as its stored help step,
    // which hiding sets back to -1.
    SendValue(BE_HelpStep, static_cast<float>(id));
    if (GetBoard())
        GetBoard()->SetHelpStep(static_cast<float>(id));
}

void CBoardHelpStrategy::OnClickAt(const Core::Vector2& position)
{
    // Clicks that the display does not report as blocked have no effect here. A blocked one
    // dismisses the current tutorial with result 1, where the event-driven hides pass 0.
    if (!m_show || !m_show->IsClickBlocked(position))
        return;
    HideCurrentTutorial(1);
    Core::PlaySound("Puzz_card", false, 0.0f);
}

void CBoardHelpStrategy::StartTutorials()
{
    if (!m_show)
        return;
    ShowTutorial(3, Core::Vector2(), 0, 0.0f);
    ShowTutorial(4, Core::Vector2(), 0, 0.0f);
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const bool questActive = IsQuestActive(profile);
    if (questActive && !m_show->IsTutorialShown(kQuestTutorial))
        ShowTutorial(kQuestTutorial, Core::Vector2(), 0, 0.0f);
    if (m_show->IsTutorialShown(4) && !m_show->IsTutorialShown(kIdleTutorial))
        m_idle = 0.0f;
    // A reference into the profile, so the reset below changes the stored counter. With an active
    // quest, 6 leaves it alone, while 7 sets it to 0 and shows the reminder.
    int& reminder = QuestReminderCounter(profile);
    if (questActive && reminder >= kQuestReminderScenes) {
        reminder = 0;
        ShowTutorial(kQuestReminderTutorial, Core::Vector2(), 0, 0.0f);
    }
}

// Announces the start with a sound and sends BE_SprintStart, the event that a scene without a
// countdown sends directly.
void CBoardHelpStrategy::StartSprint()
{
    Core::PlaySound("SS_start", false, 0.0f);
    if (GetBoard()) {
        CBoardValueData payload;
        GetBoard()->SendEvent(BE_SprintStart, payload);
    }
}

void CBoardHelpStrategy::PlaySprintCountdown()
{
    if (!m_screen)
        return;
    Core::PlaySound("beep", false, 0.0f);
    ShowCountdownText(L"3");
    const Core::THolder<CBoardHelpStrategy> self(this);
    const auto text = [self](std::wstring value) {
        return Core::Execute(MakeCall([self, value]() { self->ShowCountdownText(value); }));
    };
    // The steps are separate actions, each delayed from the start of the countdown and not from
    // the previous step: "3" at 0 s, "2" at 1.5, "1" at 3, "Go" at 4.5 and the sprint start at 6.
    // Changing the pace means changing every delay. "Go" has no beep; the next sound is the one in
    // StartSprint.
    m_screen->AddAction(Core::CWaitAction::Create(1.5f))
        ->Then(text(L"2"))
        ->Then(Core::CActionsPlaySound::Create("beep", false, 0.0f));
    m_screen->AddAction(Core::CWaitAction::Create(3.0f))
        ->Then(text(L"1"))
        ->Then(Core::CActionsPlaySound::Create("beep", false, 0.0f));
    m_screen->AddAction(Core::CWaitAction::Create(4.5f))->Then(text(Core::GetTextByKey(L"Go", L"UI")));
    m_screen->AddAction(Core::CWaitAction::Create(6.0f))->Then(Later(&Self::StartSprint));
}

void CBoardHelpStrategy::ShowCountdownText(std::wstring text)
{
    if (!m_gameScreen)
        return;
    // Each step gets a new animated object instead of changing the last one, so its animation
    // plays from the beginning. Both labels carry the same text.
    const Core::THolder<Anims::CReadySteadyGo> countdown = Anims::CReadySteadyGo::New();
    countdown->SetPosition(0.0f, 0.0f);
    if (const Core::THolder<Core::CLabel> label = countdown->GetText1())
        label->SetText(text);
    if (const Core::THolder<Core::CLabel> label = countdown->GetText2())
        label->SetText(text);
    countdown->SetDepth(m_gameScreen->GetDepth() + kCountdownDepth);
    m_gameScreen->AddChild(countdown);
    if (const Core::THolder<Core::CAnimator> animator = countdown->GetAnimator()) {
        animator->Play();
        // Lets the object go when its animation ends, so the steps do not pile up under the game
        // screen.
        animator->SetAutoRemove(true);
    }
}

void CBoardHelpStrategy::OnOpenAllClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // Needs a current tutorial, whose page is opened, and refuses a second click while the pages
    // are still held.
    if (!m_show || m_show->GetCurrentId() < 0 || m_pages || !m_gameScreen)
        return;
    // Stops the board and disables the game panel while the pages are up; OnTutorialScreenClosed
    // takes back each of these steps.
    GetBoard()->SetPause(BP_HelpPause);
    const auto panel = m_gameScreen->GetUI();
    if (panel)
        panel->SetEnabled(false);
    m_show->SetSuspended(true);
    m_pages = CTutorialScreen::Show(m_gameScreen);
    m_pages->ShowPage(m_show->GetCurrentId());
    m_pages->SetDepth(m_gameScreen->GetDepth() + kPagesDepth);
    m_pages->GetClosedEvent().Add(ControlDelegate::Create(this, &Self::OnTutorialScreenClosed));
    GetTransitionWorker().QueueTransition(
        m_gameScreen, m_pages, CRubberEffect::Create(false, true, 0.2f, true), false, false);
    if (panel)
        panel->SetEnabled(false);
    m_gameScreen->DarkenScene();
}

void CBoardHelpStrategy::OnTutorialScreenClosed(Core::THolder<Core::UI::CControlBase>)
{
    if (GetBoard())
        GetBoard()->UnsetPause(BP_HelpPause);
    if (m_show)
        m_show->SetSuspended(false);
    if (m_gameScreen)
        m_gameScreen->ClearFader();
    if (m_pages)
        m_pages->GetClosedEvent().Remove(ControlDelegate::Create(this, &Self::OnTutorialScreenClosed));
    // Clearing the holder is what allows the pages to be opened again, since OnOpenAllClicked
    // refuses while it is set.
    m_pages = Core::THolder<CTutorialScreen>();
    if (m_gameScreen) {
        m_gameScreen->SetEnabled(true);
        if (const auto panel = m_gameScreen->GetUI())
            panel->SetEnabled(true);
    }
}

} // namespace ISpy
