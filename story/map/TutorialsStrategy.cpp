/*
 * Turns park-board events, button clicks and story progress into requests to show or hide
 * tutorials on a single overlay. Init collects the event ids, hooks up the buttons and creates the
 * overlay; OnRejected undoes those hookups and then lets go of the overlay and the park screen.
 * Tutorials that belong to a place on the map pass through RequestTutorial, which gives the
 * overlay a scroll target and duration first. Tutorial 110 goes ahead of 26, 111 and 28, which
 * wait in pending flags until it is hidden. While the tutorial pages are open, the overlay is
 * suspended and the board carries a block flag.
 */
#include "story/map/TutorialsStrategy.h"

#include "anims/menus/MoreInfoButton.h"
#include "anims/park/NewDesignButtonButton.h"
#include "anims/park/ParkQuestButton.h"
#include "anims/park/ParkScreenUI.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkBoardValueData.h"
#include "park/board/ParkMapScene.h"
#include "park/ParkUpgradePanel.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "park/screen/ParkScreen.h"
#include "park/camera/ParkSceneStates.h"
#include "story/TutorialScreen.h"
#include "story/quests/QuestsData.h"

#include <cmath>

namespace {

using Core::THolder;
using Self = CTutorialsStrategy;
using ClickDelegate = Core::CMethodDelegate3<Self, void, THolder<Core::UI::CControlBase>, const Core::Vector2&,
    sf::Mouse::Button>;
using ControlDelegate = Core::CMethodDelegate1<Self, void, THolder<Core::UI::CControlBase>>;
using ShownDelegate = Core::CMethodDelegate1<Self, void, int>;
using ScrollDelegate = Core::CMethodDelegate2<Self, void, float, Core::Vector2>;
using Call0 = Core::CMethodDelegate0<Self, void>;

// Negative on purpose: IsQuestReminderDue treats a counter below zero as not due, so this value
// ends the reminder for good.
constexpr int kQuestReminderOff = -666;
// Total drag path, in the units of the event positions, after which tutorial 1 has done its work.
constexpr float kDragToHide = 720.0f;

// Looked up afresh on each call, so a change of the current profile is seen at once.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
bool WasShown(int id) { return CTutorShow::WasShown(id); }

float Distance(const Core::Vector2& a, const Core::Vector2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

CTutorialsStrategy::CTutorialsStrategy(THolder<CParkScreen> parkScreen)
    : m_parkScreen(std::move(parkScreen))
{
}

CTutorialsStrategy::~CTutorialsStrategy() = default;

// Extends the base strategy's event list instead of replacing it. GetEvents hands out m_events, so
// an id handled in OnEvent belongs in the list here as well.
bool CTutorialsStrategy::Init()
{
    m_events = CParkBoardStrategyBase::GetEvents();
    for (const int id : { 25, 32, 39, 49, 41, 43, 42, 40, 46, 47, 48, 51, 50, 9, 3, 52, 21, 19 })
        m_events.push_back(id);
    // The park screen, its interface and its buttons may each be missing; the matching hookup is
    // then skipped and the rest of Init still runs.
    const THolder<Anims::CParkScreenUI> ui = m_parkScreen ? m_parkScreen->GetParkScreenUI() : THolder<Anims::CParkScreenUI>();
    if (ui && ui->GetParkDesignBtn())
        ui->GetParkDesignBtn()->GetClickEvent().Add(ClickDelegate::Create(this, &Self::OnDesignButtonClick));
    if (const auto button = QuestButton())
        button->GetClickEvent().Add(ClickDelegate::Create(this, &Self::OnQuestButtonClick));
    m_overlay = CTutorShow::Create();
    // OnOpenAllClick takes the same interface depth and adds 15000, so the tutorial pages keep a
    // greater depth than the overlay: with an interface at 0 the two are 1500 and 15000.
    m_overlay->SetBaseDepth((ui ? ui->GetDepth() : 0) + 1500);
    CParkBoard* board = GetBoard();
    m_overlay->Init(THolder<Core::CContainer>(ui), THolder<Core::UI::CControlBase>(m_parkScreen),
        board ? THolder<Core::CContainer>(board->GetScene()) : THolder<Core::CContainer>(), {});
    if (const THolder<Anims::CtutorialScrollAnim> scroll = m_overlay->GetScroll()) {
        if (const auto openAll = scroll->GetOpenAll())
            openAll->GetClickEvent().Add(ClickDelegate::Create(this, &Self::OnOpenAllClick));
    }
    m_overlay->GetShownEvent().Add(ShownDelegate::Create(this, &Self::OnTutorialShown));
    m_overlay->GetScrollRequestEvent().Add(ScrollDelegate::Create(this, &Self::OnScrollRequest));
    return true;
}

void CTutorialsStrategy::Update(const float& dt)
{
    CParkBoardStrategyBase::Update(dt);
    UpdateActions(dt);
    if (!m_overlay)
        return;
    // The overlay's actions advance in each frame, but its own Update pauses while the board
    // blocks map input. Actions already started on it therefore still finish during a block.
    m_overlay->UpdateActions(dt);
    if (!GetBoard() || !GetBoard()->HasBlockFlags(ParkEvents::BlockMapInput))
        m_overlay->Update(dt);
}

// The counterpart of Init. The delegates point at this object, so each one added has to be removed
// here, rebuilt from the same object and method. The holders are emptied last because QuestButton
// and the scroll lookup still need them.
void CTutorialsStrategy::OnRejected()
{
    ClearActions();
    if (m_tutorialScreen) {
        m_tutorialScreen->GetClosedEvent().Remove(ControlDelegate::Create(this, &Self::OnTutorialScreenClosed));
        m_tutorialScreen = {};
    }
    if (m_parkScreen) {
        if (const THolder<Anims::CParkScreenUI> ui = m_parkScreen->GetParkScreenUI(); ui && ui->GetParkDesignBtn())
            ui->GetParkDesignBtn()->GetClickEvent().Remove(ClickDelegate::Create(this, &Self::OnDesignButtonClick));
        if (const auto button = QuestButton())
            button->GetClickEvent().Remove(ClickDelegate::Create(this, &Self::OnQuestButtonClick));
    }
    if (m_overlay) {
        m_overlay->GetShownEvent().Remove(ShownDelegate::Create(this, &Self::OnTutorialShown));
        m_overlay->GetScrollRequestEvent().Remove(ScrollDelegate::Create(this, &Self::OnScrollRequest));
        if (const THolder<Anims::CtutorialScrollAnim> scroll = m_overlay->GetScroll()) {
            if (const auto openAll = scroll->GetOpenAll())
                openAll->GetClickEvent().Remove(ClickDelegate::Create(this, &Self::OnOpenAllClick));
        }
    }
    m_overlay = {};
    m_parkScreen = {};
}

bool CTutorialsStrategy::IsOverTutorial(const Core::Vector2& p) const { return m_overlay && m_overlay->HitsOverlay(p); }

bool CTutorialsStrategy::InMapMode() const { return m_overlay && m_overlay->IsMapMode(); }

void CTutorialsStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    // Events without data are dropped here, even those such as 47 and 48 that read nothing from
    // it, so a sender has to pass a data object with them too.
    if (!m_overlay || !data)
        return;
    switch (id) {
    case 48:
        m_overlay->SetSuspended(true);
        break;
    case 47:
        m_overlay->SetSuspended(false);
        break;
    case 3:
    case 51:
        OnMapClick(data->position);
        break;
    case 25:
        // The text is tested before the number, so this request works whatever intValue holds. The
        // series starts after a one-second wait on the board's action queue.
        if (data->text == "StartTutorials_uus") {
            CParkBoard* board = GetBoard();
            if (board)
                board->QueueAction(Core::CWaitAction::Create(1.0f))
                    ->Then(Core::Execute(Call0::Create(this, &Self::StartTutorials)));
        } else if (data->intValue == 119119) {
            // The value 119119 shows nothing: it prepares tutorial 120, setting either its own
            // position or the place to scroll to. It must be tested before the general branch
            // below, which would take it for a tutorial id.
            if (data->boolValue)
                m_overlay->SetTutorialPosition(120, data->position.x, data->position.y);
            else
                m_overlay->SetScrollTarget(120, data->position);
        } else if (data->intValue == 121) {
            RequestTutorial(121, data->position.x, data->position.y, data->boolValue, data->realValue, false);
        } else if (data->intValue == 119 || data->intValue == 120) {
            RequestTutorial(data->intValue, data->position.x, data->position.y, data->boolValue, data->realValue, true);
        } else if (data->intValue >= 0) {
            // Other ids go straight to the overlay, without the shown check and the scrolling of
            // RequestTutorial. Negative ids are ignored.
            m_overlay->ShowTutorial(data->intValue, data->position.x, data->position.y, data->boolValue, data->realValue);
        }
        break;
    case 40:
        // Hiding by event goes through AfterHide, so that the tutorials waiting behind 110 are
        // still released.
        if (m_overlay->HideTutorial(data->intValue, false))
            AfterHide(data->intValue);
        break;
    case 41:
        if (m_overlay->IsCurrent(1))
            m_dragStart = data->position;
        break;
    case 49:
        if (m_overlay->IsCurrent(1)) {
            // Adds up the path travelled, not the distance from where the drag began, and the sum
            // carries over from one drag to the next. Drags of 300, 300 and 150 make 750, so
            // tutorial 1 goes during the third one.
            m_dragDistance += Distance(m_dragStart, data->position);
            m_dragStart = data->position;
            if (m_dragDistance >= kDragToHide && Hide(1))
                m_tutorialUp = false;
        }
        break;
    case 46:
        if (Hide(27))
            m_tutorialUp = false;
        break;
    case 32:
        if (data->text == "StoryDialogue 4")
            RequestTutorial(1, 0, 0, false, 0, false);
        else if (data->text == "StoryDialogue 6b")
            RequestTutorial(117, 0, 0, false, 0, true);
        else if (data->text == "StoryDialogue 12")
            RequestTutorial(118, 1800, 1240, false, 0, false);
        else
            StartTutorials();
        break;
    case 50:
        if (InMapMode())
            m_overlay->UpdatePointer(data->position);
        break;
    case 9:
        // A point far off the map, so that the pointer lies over nothing.
        if (InMapMode())
            m_overlay->UpdatePointer(Core::Vector2(-30000.0f, -30000.0f));
        break;
    case 43:
        if (InMapMode()) {
            // Once tutorial 37 has been shown, the map tutorial is merely faded and event 42
            // brings it back. Before that it is really hidden, with the follow-up work of
            // AfterHide.
            if (WasShown(37))
                m_overlay->FadeOut();
            else
                HideCurrentTutorial(false);
        }
        break;
    case 42:
        if (InMapMode())
            m_overlay->FadeIn();
        break;
    case 19:
        // Releases the tutorials that AfterHide held back when 110 was hidden by something other
        // than a map click.
        if (m_deferred)
            RunPendingTutorials();
        break;
    default:
        break;
    }
}

// Returns true for a tutorial already shown, so the result does not mean that something appeared.
// With scrollFirst, and tutorials switched on in the profile, x, y and delay are not used: the
// overlay gets zeros for them, and the place comes from the scroll target.
bool CTutorialsStrategy::RequestTutorial(int id, float x, float y, bool urgent, float delay, bool scrollFirst)
{
    if (WasShown(id))
        return true;
    if (!scrollFirst || !Profile().showTutorials)
        return m_overlay->ShowTutorial(id, x, y, urgent, delay);
    Core::Vector2 target;
    if (id == 20)
        target = Core::Vector2(3380.0f, 2500.0f);
    else if (id == 110)
        target = Core::Vector2(4000.0f, 2100.0f);
    else if (id == 117 || id == 119)
        target = Core::Vector2(2200.0f, 2390.0f);
    // A zero target means that the id has no place listed here. For tutorial 120 this leaves a
    // scroll target set earlier through event value 119119 untouched.
    if (target.x != 0.0f || target.y != 0.0f)
        m_overlay->SetScrollTarget(id, target);
    Core::Vector2 at;
    if (GetBoard() && GetBoard()->GetScene())
        at = GetBoard()->GetScene()->GetPosition();
    // The scene's position is the negative of the map point, hence the minus signs. Longer ways
    // take longer: from a scene at (0, 0) to (2200, 2390) is about 3248 units, which gives 0.3 +
    // 0.32, or roughly 0.62 seconds.
    m_overlay->SetScrollDuration(id, 0.3f + 0.0001f * Distance(at, Core::Vector2(-target.x, -target.y)));
    return m_overlay->ShowTutorial(id, 0, 0, urgent, 0);
}

void CTutorialsStrategy::OnScrollRequest(float, Core::Vector2 target)
{
    CParkBoard* board = GetBoard();
    if (!board)
        return;
    const Core::Vector2 v = board->GetViewPosition();
    // No scrolling when the target is already well within view: 540 units of slack across and 225
    // up and down. For the target (2200, 2390) the view may stand between -860 and 220 in x and
    // between 590 and 1040 in y.
    if (std::fabs(v.x - (target.x - 2520.0f)) <= 840.0f - 300.0f && std::fabs(v.y - (target.y - 1575.0f)) <= 525.0f - 300.0f)
        return;
    CParkBoardValueData payload(target);
    board->SendEvent(ParkEvents::ScrollTo, &payload);
}

// Hangs on the overlay's own event, so the board learns the step whichever way the tutorial was
// requested.
void CTutorialsStrategy::OnTutorialShown(int id)
{
    if (GetBoard())
        GetBoard()->SetTutorialStep(id);
}

void CTutorialsStrategy::StartTutorials()
{
    PlayerProfile& profile = Profile();
    int& reminder = CQuestsData::ReminderCounter(profile);
    const int won = ParkScenes::GetStoryStage(profile);
    if (won == 3) {
        // A counter already at 3 or more starts again at stage 3, so the reminder does not fall
        // due at stage 4 on old counts alone.
        if (!WasShown(28) && reminder >= 3)
            reminder = 0;
    } else if (won == 4) {
        if (WasShown(110)) {
            RequestTutorial(26, 0, 0, false, 0, false);
            RequestQuestReminder();
        } else {
            // The followers are noted before 110 is requested, because AfterHide looks at these
            // flags to decide whether anything waits behind it. IsQuestReminderDue uses up the
            // reminder, so from here on m_pending28 is the only record of it.
            m_tutorialUp = true;
            m_pending111 = true;
            m_pending26 = !WasShown(26);
            m_pending28 = IsQuestReminderDue();
            RequestTutorial(110, 0, 0, false, 0, true);
        }
    }
}

// Not a plain query: a true result also switches the counter off, so a second call returns false.
// A caller that gets true must show tutorial 28 or remember it.
bool CTutorialsStrategy::IsQuestReminderDue()
{
    int& reminder = CQuestsData::ReminderCounter(Profile());
    if (reminder < 0 || WasShown(28) || reminder < 3)
        return false;
    reminder = kQuestReminderOff;
    return true;
}

void CTutorialsStrategy::RequestQuestReminder()
{
    if (IsQuestReminderDue())
        RequestTutorial(28, 0, 0, false, 0, false);
}

// Asks for the waiting tutorials in the order 26, 111, 28. Each flag is cleared before its
// request, so a second run asks for nothing again.
void CTutorialsStrategy::RunPendingTutorials()
{
    m_tutorialUp = false;
    m_deferred = false;
    if (m_pending26) {
        m_pending26 = false;
        RequestTutorial(26, 0, 0, false, 0, false);
    }
    if (m_pending111) {
        m_pending111 = false;
        RequestTutorial(111, 0, 0, false, 0, false);
    }
    if (m_pending28) {
        m_pending28 = false;
        RequestTutorial(28, 0, 0, false, 0, false);
    }
}

// Only 110 has followers. They are not requested at once but marked as deferred, and event 19
// releases them.
void CTutorialsStrategy::AfterHide(int id)
{
    m_tutorialUp = false;
    if (id == 110 && (m_pending26 || m_pending28 || m_pending111))
        m_deferred = true;
}

// Leaves out AfterHide, which suits tutorials without followers. Hiding 110 this way would leave
// m_deferred false and its followers waiting.
bool CTutorialsStrategy::Hide(int id) { return m_overlay && m_overlay->HideTutorial(id, false); }

bool CTutorialsStrategy::HideCurrentTutorial(bool clickToClose)
{
    if (!m_overlay)
        return false;
    // The id is read before hiding, since AfterHide needs to know which tutorial went.
    const int id = m_overlay->GetCurrentId();
    if (!m_overlay->HideTutorial(id, clickToClose))
        return false;
    AfterHide(id);
    return true;
}

void CTutorialsStrategy::OnMapClick(const Core::Vector2& position)
{
    if (!m_overlay->IsClickBlocked(position))
        return;
    // The click that takes the quest board's tutorial away does not reach the board: it rests for half
    // a second.
    if (m_overlay->IsCurrent(27) && m_parkScreen) {
        if (const THolder<CParkQuestPanelParent> panel = m_parkScreen->GetQuestPanel()) {
            panel->SetEnabled(false);
            // Queued on the park screen and bound to it, not to this strategy, so the ClearActions
            // in OnRejected does not take away the step that enables the panel again.
            m_parkScreen->QueueAction(Core::CWaitAction::Create(0.5f))
                ->Then(Core::Execute(Core::CMethodDelegate0<CParkScreen, void>::Create(
                    m_parkScreen.Get(), &CParkScreen::EnableQuestPanel)));
        }
    }
    // The upgrade panel beneath the scroll has seen the press as one outside it: its release closes
    // nothing either.
    if (m_parkScreen) {
        if (const THolder<CParkUpgradePanel> panel = m_parkScreen->GetUpgradePanel())
            panel->IgnoreClickOutside();
    }
    // Must come before the hiding below: with the pending flags already cleared, AfterHide(110)
    // does not defer the same tutorials a second time.
    if (m_overlay->IsCurrent(110))
        RunPendingTutorials();
    Core::PlaySound("Puzz_card", false, 0.0f);
    HideCurrentTutorial(true);
}

void CTutorialsStrategy::OnDesignButtonClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (!m_overlay)
        return;
    // Until tutorial 20 counts as shown, a click on the design button asks for it; after that, a
    // click takes it away. Tutorial 111 goes in both cases.
    if (WasShown(20)) {
        if (Hide(20))
            m_tutorialUp = false;
    } else {
        RequestTutorial(20, 0, 0, true, 0, true);
    }
    if (Hide(111))
        m_tutorialUp = false;
}

void CTutorialsStrategy::OnQuestButtonClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (!m_overlay)
        return;
    // Tutorial 27 is requested only when at least one quest is on offer. The tutorials 26, 28 and
    // 43 go with the click either way.
    if (!CQuestsData::Instance().RefreshAvailableQuests().empty())
        RequestTutorial(27, 0, 0, true, 0, false);
    for (const int id : { 26, 28, 43 })
        if (Hide(id))
            m_tutorialUp = false;
}

THolder<Core::UI::CControlBase> CTutorialsStrategy::QuestButton() const
{
    const THolder<CParkQuestPanelParent> panel = m_parkScreen ? m_parkScreen->GetQuestPanel() : THolder<CParkQuestPanelParent>();
    return panel ? THolder<Core::UI::CControlBase>(panel->GetParkQuestButton()) : THolder<Core::UI::CControlBase>();
}

void CTutorialsStrategy::OnOpenAllClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // Needs a current tutorial, whose id picks the page to open. A filled m_tutorialScreen means
    // the pages are already open, so a second click does nothing.
    if (!m_overlay || m_overlay->GetCurrentId() < 0 || m_tutorialScreen || !m_parkScreen)
        return;
    // The block flag, the suspended overlay and the hidden interface are all undone in
    // OnTutorialScreenClosed; a step added here needs its reverse there.
    if (GetBoard())
        GetBoard()->AddBlockFlag(ParkEvents::BlockTutorial);
    m_overlay->SetSuspended(true);
    const THolder<Core::UI::CScreenBase> park(m_parkScreen);
    m_tutorialScreen = CTutorialScreen::Show(park);
    m_tutorialScreen->ShowPage(m_overlay->GetCurrentId());
    const THolder<Anims::CParkScreenUI> ui = m_parkScreen->GetParkScreenUI();
    m_tutorialScreen->SetDepth((ui ? ui->GetDepth() : 0) + 15000);
    m_tutorialScreen->GetClosedEvent().Add(ControlDelegate::Create(this, &Self::OnTutorialScreenClosed));
    GetTransitionWorker().QueueTransition(
        park, THolder<Core::UI::CScreenBase>(m_tutorialScreen), CRubberEffect::Create(false, true, 0.2f, true), false, false);
    m_parkScreen->HideInterface();
}

void CTutorialsStrategy::OnTutorialScreenClosed(THolder<Core::UI::CControlBase> closed)
{
    // Ignores a close report from any control other than the pages opened here.
    if (!m_tutorialScreen || closed != THolder<Core::UI::CControlBase>(m_tutorialScreen))
        return;
    if (m_overlay)
        m_overlay->SetSuspended(false);
    m_tutorialScreen->GetClosedEvent().Remove(ControlDelegate::Create(this, &Self::OnTutorialScreenClosed));
    // Emptied after the handler is removed, which needs the holder. From here on "OpenAll" works
    // again.
    m_tutorialScreen = {};
    if (m_parkScreen)
        m_parkScreen->ShowInterface();
    if (GetBoard())
        GetBoard()->RemoveBlockFlag(ParkEvents::BlockTutorial);
}
