/*
 * Decides which story dialogue the park screen plays and when. Init queues a poll that waits until
 * no popup is open, the opening pan is over and the obstacles have settled; one story check then
 * picks a dialogue from the scenes won and the profile. Later dialogues come from board events,
 * either through RequestDialogue, which retries while another dialogue runs, or straight through
 * PlayStoryDialogue. When the panel closes, DialogueEnded goes to the board, and OnEvent starts
 * what follows that dialogue. Update drives the strategy's waits and the idle hint.
 */
#include "story/map/DialogsStrategy.h"

#include "anims/menus/ControlPlace.h"
#include "anims/menus/Place.h"
#include "anims/park/ObstacleTutorialArrow.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/story/QuestCompleted.h"
#include "anims/story/QuestCompletedName.h"
#include "anims/story/QuestList.h"
#include "anims/story/QuestReward.h"
#include "anims/story/MapDialog.h"
#include "app/Application.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "app/profiles/StatisticsCells.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "ispy/GameProgress.h"
#include "ispy/strategies/QuestsStrategy.h"
#include "park/ObstacleQueries.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkBoardValueData.h"
#include "park/camera/ParkSceneStates.h"
#include "park/screen/ParkScreen.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "screens/NewPlayerScreen.h"
#include "screens/story/OutroScreen.h"
#include "story/dialogue/DialogContainer.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogLineParsing.h"
#include "story/quests/QuestsData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <sstream>
#include <utility>

namespace {

using Core::THolder;
using Core::Vector2;

// Times are in seconds. The first story check comes later when the obstacle being cleared has just
// reached its target.
constexpr float kFirstPoll = 0.5f;
constexpr float kFirstPollAfterClearing = 3.0f;
constexpr float kPollInterval = 0.5f;
// Used both for retrying a request that cannot start yet and for the short wait between a click on
// Play and "StoryDialogue 5".
constexpr float kRetryInterval = 0.1f;
constexpr float kIdleHintDelay = 10.0f;
constexpr float kIntroPanFactor = 5.0f;
constexpr float kQuestBannerDelay = 1.0f;
// CheckFinalDialogue compares the upgrade count with this for equality, so the two must change
// together if castle upgrades are added.
constexpr int kLastCastleUpgrade = 15;
const Vector2 kOpeningSpot(2103, 1185);
const Vector2 kOpeningPanTarget(4274, 2458);
// Where the map scrolls before a pending "StoryDialogue 13".
const Vector2 kPendingThirteenSpot(993, 939);

// Ties an unlocked area to the dialogue that presents it and to the map point the camera scrolls
// to before it starts.
struct AreaDialogue {
    int area;
    const char* dialogue;
    Vector2 camera;
};
// An area without a row here has no dialogue and is passed over when a new area popup closes. A
// camera point of (0, 0) would mean no scrolling to RequestDialogue.
const std::array<AreaDialogue, 5> kAreaDialogues { {
    { 4, "StoryDialogue 12", Vector2(2103, 1185) },
    { 6, "StoryDialogue 15", Vector2(1570, 2520) },
    { 7, "StoryDialogue 14", Vector2(3700, 560) },
    { 9, "StoryDialogue 16", Vector2(330, 1740) },
    { 10, "StoryDialogue 13", Vector2(993, 939) },
} };

using Delegate0 = Core::CMethodDelegate0<CDialogsStrategy, void>;
using DialogDelegate = Core::CMethodDelegate1<CDialogsStrategy, void, AD::Dialog>;
using ShownDelegate = Core::CMethodDelegate1<CDialogsStrategy, void, bool>;
using LineActionDelegate = Core::CMethodDelegate2<CDialogsStrategy, void, AD::DialogAction, THolder<CCharacter>>;
using ClosedDelegate = Core::CMethodDelegate1<CDialogsStrategy, void, THolder<Core::UI::CControlBase>>;
using RequestDelegate = Core::CMethodDelegate2<CDialogsStrategy, void, std::string, Vector2>;
using PlayDelegate = Core::CMethodDelegate2<CDialogsStrategy, void, std::string, bool>;
using ClickDelegate = Core::CMethodDelegate3<CDialogsStrategy, void, THolder<Core::UI::CControlBase>,
    const Vector2&, sf::Mouse::Button>;

// Fetched anew on each call, so the code follows a change of the current profile instead of
// holding on to an old one.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// This count selects the branch in RunStoryCheck and also gates the Play button's dialogue and the
// idle hint.
int ScenesWon() { return ParkScenes::GetStoryStage(Profile()); }

bool FinalDialogueStarted() { return Profile().flag38; }
void SetFinalDialogueStarted() { Profile().flag38 = true; }

// A story dialogue that a loaded profile keeps for the park; the park plays it and clears it.
std::string& PendingStoryDialogue() { return Profile().text30; }

// A negative index means that no obstacle is being cleared; 0 is a real obstacle, so the test has
// to be >= 0.
bool CurrentObstacleReachedTarget()
{
    const int obstacle = Profile().obstacleBeingCleared;
    return obstacle >= 0 && IsObstacleCleared(obstacle);
}

THolder<Core::CActionBase> Wait(float seconds) { return Core::CWaitAction::Create(seconds); }

// The banner's parts fade and move in 0.55 s.
THolder<Core::CActionBase> BannerFade(const THolder<Core::CComponent>& part, float from, float to, bool ease)
{
    return Core::CFlyAction::CreateFade(part, 0.55f, Core::DoLineStrategy<float>::Create(from, to), ease);
}
THolder<Core::CActionBase> BannerMove(const THolder<Core::CComponent>& part, Vector2 to)
{
    // The start point is read when the action is made, not when it begins to run. A part must
    // therefore stand at its starting position before this is called, even if the move is chained
    // behind another action.
    return Core::CFlyAction::CreateMove(part, 0.55f, Core::DoLineStrategy<Vector2>::Create(part->GetPosition(), to), true);
}

// The save's layout has no member of its own for the glove quest's presentation (its one flag of the
// park's dialogues is the final dialogue's): it is kept as the named number "GloveQuestPresented".
void SetGloveQuestPresented()
{
    // The map creates the entry if it is missing, so calling this again only writes the same name
    // and value once more.
    NamedNumber& number = Profile().namedNumbers["GloveQuestPresented"];
    number.name = "GloveQuestPresented";
    number.value = 1;
}

} // namespace

// Whether the opening pan is due is decided once, here, from the mark of "StoryDialogue 1". The
// body reads the screen through the member, since the parameter has been moved from by then.
CDialogsStrategy::CDialogsStrategy(THolder<CParkScreen> parkScreen)
    : m_introPending(!WasDialogueShown("StoryDialogue 1"))
    , m_parkScreen(std::move(parkScreen))
{
    if (const THolder<Core::UI::CControlBase> ui = Ui())
        m_savedUiEnabled = ui->IsEnabled();
}

CDialogsStrategy::~CDialogsStrategy() = default;

// Returns an empty holder when there is no park screen, as after OnRejected, so callers test the
// result before using it.
THolder<Core::UI::CControlBase> CDialogsStrategy::Ui() const
{
    return m_parkScreen ? THolder<Core::UI::CControlBase>(m_parkScreen->GetParkScreenUI()) : THolder<Core::UI::CControlBase>();
}

// Reached through the interface, so it is empty whenever the park screen or its interface is.
THolder<Core::UI::CControlBase> CDialogsStrategy::PlayButton() const
{
    const THolder<Anims::CParkScreenUI> ui = m_parkScreen ? m_parkScreen->GetParkScreenUI() : THolder<Anims::CParkScreenUI>();
    return ui ? THolder<Core::UI::CControlBase>(ui->GetPlayButton()) : THolder<Core::UI::CControlBase>();
}

// The board gets a pointer to this call's own copy, which is gone once Send returns, so a receiver
// has to copy what it wants to keep. Without a board the event is dropped.
void CDialogsStrategy::Send(int id, CParkBoardValueData data)
{
    if (GetBoard())
        GetBoard()->SendEvent(id, &data);
}

bool CDialogsStrategy::Init()
{
    const float delay = CurrentObstacleReachedTarget() ? kFirstPollAfterClearing : kFirstPoll;
    // Queued actions run one after another, so the poll starts only when the wait is over.
    QueueAction(Wait(delay));
    QueueAction(Core::Execute(Delegate0::Create(this, &CDialogsStrategy::PollStoryCheck)));
    if (const THolder<Core::UI::CControlBase> play = PlayButton())
        play->GetClickEvent().Add(ClickDelegate::Create(this, &CDialogsStrategy::OnPlayButtonClick));
    return true;
}

// OnEvent has a case for each id listed here; a new case there needs its id added to this list
// too.
std::list<int> CDialogsStrategy::GetEvents()
{
    return { ParkEvents::StartDialogue, ParkEvents::Trigger, ParkEvents::DialogueEnded, ParkEvents::Story59,
        ParkEvents::PopupClosed, ParkEvents::CameraAtRest, ParkEvents::Obstacles64 };
}

// Sets the park's state before the first story check: Play is off, the interface is hidden if
// "StoryDialogue 2" is still to come, and the opening camera move starts for a player who has not
// seen "StoryDialogue 1".
void CDialogsStrategy::OnAllStarted()
{
    // Play is turned on again when the story check finds nothing to play, when a dialogue closes,
    // or when a requested dialogue cannot start.
    if (const THolder<Core::UI::CControlBase> play = PlayButton())
        play->SetEnabled(false);
    // The interface waits for the second dialogue, which shows it.
    if (!WasDialogueShown("StoryDialogue 2")) {
        if (const THolder<Core::UI::CControlBase> ui = Ui()) {
            ui->SetOpacity(0.0f);
            ui->SetVisible(false);
            ui->SetEnabled(false);
        }
    }
    if (m_introPending) {
        // The map takes no input from here until the opening pan has come to rest. The camera
        // jumps to the first spot, stands there for half a second and then pans.
        GetBoard()->AddBlockFlag(ParkEvents::BlockMapInput);
        Send(ParkEvents::JumpTo, CParkBoardValueData(kOpeningSpot));
        const THolder<Core::CActionBase> wait = Wait(0.5f);
        wait->Then(Core::Execute(Delegate0::Create(this, &CDialogsStrategy::StartIntroPan)));
        AddAction(wait);
    }
    // The outro marked the profile (flag 14): cleared first, so the message shows once per outro.
    if (CProfileManager::Instance().HasProfileFlag(14)) {
        CProfileManager::Instance().SetProfileFlag(14, false);
        if (m_parkScreen)
            m_parkScreen->ShowAfterOutroPopup();
    }
}

// The pan's speed factor travels in realValue beside the target point.
void CDialogsStrategy::StartIntroPan()
{
    CParkBoardValueData data(kOpeningPanTarget);
    data.realValue = kIntroPanFactor;
    Send(ParkEvents::ScrollTo, data);
    // From here on a CameraAtRest event means the end of the pan. One that arrives earlier, such
    // as after the jump to the opening spot, is ignored by OnEvent.
    m_introPanStarted = true;
}

// Turns board events into story steps. The events that release the first story check only set or
// clear flags, which PollStoryCheck reads at its next turn.
void CDialogsStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    switch (id) {
    case ParkEvents::Obstacles64:
        // PollStoryCheck does not run the story check before this has arrived.
        m_obstaclesSettled = true;
        break;
    case ParkEvents::CameraAtRest:
        if (m_introPending && m_introPanStarted) {
            m_introPending = false;
            GetBoard()->RemoveBlockFlag(ParkEvents::BlockMapInput);
        }
        break;
    case ParkEvents::Trigger:
    case ParkEvents::StartDialogue:
        // Activity restarts the idle count, but a negative timer means the hint is off and it
        // stays off.
        if (m_idleTimer >= 0.0f)
            m_idleTimer = 0.0f;
        // Trigger shares this case only for the idle count; it requests no dialogue. The zero
        // position asks for no scrolling.
        if (id == ParkEvents::StartDialogue)
            RequestDialogue(data->text, Vector2(0, 0));
        break;
    case ParkEvents::PopupClosed: {
        // For this popup intValue is an index into the map's obstacles, or 1000 for a fixed pair
        // of areas. Other popups and negative values start nothing.
        if (data->text != "newAreaPopup" || data->intValue < 0)
            break;
        std::vector<int32_t> areas;
        if (data->intValue == 1000) {
            // Area 5 has no row in kAreaDialogues, so this pair leads to "StoryDialogue 14" of
            // area 7, unless it was shown before.
            areas = { 5, 7 };
        } else if (static_cast<std::size_t>(data->intValue) < g_gameDatabase.parkMap.obstacles.size()) {
            areas = g_gameDatabase.parkMap.obstacles[static_cast<std::size_t>(data->intValue)].unlockEntries;
        }
        // Sorting makes the lowest area with an unplayed dialogue win, and only that one is
        // queued. For entries 10 and 4 the first choice is "StoryDialogue 12" of area 4; if that
        // was shown, "StoryDialogue 13" of area 10 is taken.
        std::sort(areas.begin(), areas.end());
        for (const int32_t area : areas) {
            const auto it = std::find_if(kAreaDialogues.begin(), kAreaDialogues.end(),
                [area](const AreaDialogue& entry) { return entry.area == area; });
            if (it == kAreaDialogues.end() || WasDialogueShown(it->dialogue))
                continue;
            QueueAreaDialogue(it->dialogue, it->camera);
            break;
        }
        break;
    }
    case ParkEvents::Story59:
        // The profile's flag keeps the final dialogue from starting a second time when this event
        // comes again.
        if (!FinalDialogueStarted())
            CheckFinalDialogue();
        break;
    case ParkEvents::DialogueEnded:
        if (data->text == "StoryDialogue 6") {
            // The banner and "StoryDialogue 6b" follow a second later: the map takes no click till then.
            // The dialogue has just put the arcade zone's button on the map and jumped to it, so a click
            // still meant for the dialogue would open the arcade window, and the next dialogue would run
            // behind it.
            GetBoard()->AddBlockFlag(ParkEvents::BlockMapInput);
            const THolder<Core::CActionBase> wait = Wait(kQuestBannerDelay);
            wait->Then(Core::Execute(Delegate0::Create(this, &CDialogsStrategy::ShowQuestCompletedBanner)));
            AddAction(wait);
        } else if (data->text == "StoryDialogue 11") {
            GetTransitionWorker().QueueTransitionToNew(THolder<Core::UI::CScreenBase>(m_parkScreen),
                Core::MakeFactory<COutroScreen>(), CFadeEffect::Create(), true);
        } else if (data->text == "StoryDialogue 2") {
            // Undoes the hiding done in OnAllStarted. The opacity is put to 0 before the interface
            // becomes visible, so it fades in over half a second instead of appearing at full
            // strength.
            if (const THolder<Core::UI::CControlBase> ui = Ui()) {
                ui->SetOpacity(0.0f);
                ui->SetVisible(true);
                ui->SetEnabled(true);
                AddAction(Core::CFlyAction::CreateFade(THolder<Core::CComponent>(ui), 0.5f,
                    Core::DoLineStrategy<float>::Create(ui->GetOpacity(), 1.0f), false));
            }
        }
        break;
    default:
        break;
    }
}

// The id is kept as pending so that PollStoryCheck holds back the story check until the request
// has started or been dropped.
void CDialogsStrategy::QueueAreaDialogue(const std::string& id, const Vector2& position)
{
    m_pendingDialogue = id;
    if (!m_pendingDialogue.empty())
        RequestDialogue(id, position);
}

// Starts a dialogue as soon as nothing stands in its way. While another dialogue runs or a popup
// is open, it calls itself again every 0.1 s with the same arguments, so requests wait without a
// queue of their own.
void CDialogsStrategy::RequestDialogue(std::string id, Vector2 position)
{
    if (!WasDialogueShown(id)) {
        // Play is already off while the request is still waiting, so the player cannot leave for a
        // scene between the request and the dialogue.
        if (const THolder<Core::UI::CControlBase> play = PlayButton())
            play->SetEnabled(false);
    }
    if (m_dialogueRunning || (m_parkScreen && m_parkScreen->IsPopupOpen())) {
        const THolder<Core::CActionBase> wait = Wait(kRetryInterval);
        wait->Then(Core::CExecuteAction2<std::string, Vector2>::Create(
            RequestDelegate::Create(this, &CDialogsStrategy::RequestDialogue), id, position));
        AddAction(wait);
        return;
    }
    // A dialogue that cannot start (played already, or not in the store) leaves nothing running, so that
    // later requests and the idle hint are not held up for the rest of the visit.
    if (WasDialogueShown(id) || !FindDialog(ToUpperString(id))) {
        m_pendingDialogue.clear();
        if (const THolder<Core::UI::CControlBase> play = PlayButton())
            play->SetEnabled(true);
        return;
    }
    // Set before the scrolling wait, not when the panel appears; otherwise a second request could
    // start its own dialogue during that half second.
    m_dialogueRunning = true;
    m_pendingDialogue.clear();
    // The point (0, 0) stands for no camera move, and the dialogue starts in this same call.
    if (position.x == 0 && position.y == 0) {
        PlayStoryDialogue(id, true);
        return;
    }
    Send(ParkEvents::ScrollTo, CParkBoardValueData(position));
    const THolder<Core::CActionBase> wait = Wait(0.5f);
    wait->Then(Core::CExecuteAction2<std::string, bool>::Create(
        PlayDelegate::Create(this, &CDialogsStrategy::PlayStoryDialogue), id, true));
    AddAction(wait);
}

// Builds a new panel, connects it and starts the dialogue, with the map blocked and the interface
// disabled until OnDialogClosed. An id that was shown before is turned away at once, which lets
// RunStoryCheck call this without testing for that itself.
void CDialogsStrategy::PlayStoryDialogue(std::string id, bool)
{
    if (WasDialogueShown(id))
        return;
    // Has to be read before the interface is disabled at the end of this method, because
    // OnDialogClosed puts this value back.
    if (const THolder<Core::UI::CControlBase> ui = Ui())
        m_savedUiEnabled = ui->IsEnabled();
    id = ToUpperString(id);
    // A closed panel stays in the member until the next dialogue, so whatever is left of the
    // previous one is taken away before it is replaced.
    if (m_dialogPanel)
        m_dialogPanel->Remove(false);
    m_dialogPanel = THolder<CDialogContainer>(Anims::CMapDialog::New());
    // The handlers are connected before StartDialog, so an event raised by the very first line is
    // not missed.
    m_dialogPanel->GetFigureShownEvent().Add(ShownDelegate::Create(this, &CDialogsStrategy::OnFigureShown));
    m_dialogPanel->GetDialogClosedEvent().Add(DialogDelegate::Create(this, &CDialogsStrategy::OnDialogClosed));
    m_dialogPanel->lineActionEvent.Add(LineActionDelegate::Create(this, &CDialogsStrategy::OnLineAction));
    if (const THolder<Core::CComponent> skip = m_dialogPanel->GetSkipDialogButton())
        skip->SetVisible(true);
    if (!FindDialog(id))
        return;
    Core::Log("Story:\tdialogue starts: " + id);
    m_dialogueRunning = true;
    // Listeners hear of the dialogue before its first line is started.
    Send(ParkEvents::DialogueStarts, CParkBoardValueData(id));
    GetBoard()->AddBlockFlag(ParkEvents::BlockMapInput);
    m_dialogPanel->StartDialog(id);
    const THolder<Core::UI::CControlBase> ui = Ui();
    // The panel's depth is tied to the interface's: an interface at depth 5 puts the panel at -15,
    // and without an interface it is -20.
    m_dialogPanel->SetDepth((ui ? ui->GetDepth() : 0) - 20);
    m_parkScreen->AddChild(THolder<Core::CComponent>(m_dialogPanel));
    m_parkScreen->AddChildControl(THolder<Core::UI::CControlBase>(m_dialogPanel));
    if (ui)
        ui->SetEnabled(false);
}

// Ends a dialogue: gives back the interface and the map, announces the end on the board and takes
// the panel away.
void CDialogsStrategy::OnDialogClosed(AD::Dialog dialog)
{
    Core::Log("Story:\tdialogue closed: " + ToUpperString(dialog.id));
    // Cleared before DialogueEnded is sent, so that a listener may start the next dialogue and set
    // the flag again.
    m_dialogueRunning = false;
    // Restored before the end is announced. After "StoryDialogue 2" the saved state can be
    // disabled, and OnEvent's enabling of the interface has to have the last word.
    if (const THolder<Core::UI::CControlBase> ui = Ui())
        ui->SetEnabled(m_savedUiEnabled);
    Send(ParkEvents::DialogueEnded, CParkBoardValueData(dialog.id));
    if (const THolder<Core::UI::CControlBase> play = PlayButton())
        play->SetEnabled(true);
    GetBoard()->RemoveBlockFlag(ParkEvents::BlockMapInput);
    if (m_dialogPanel) {
        // This runs from the panel's own closed event, so the removal is left to an action a
        // moment later instead of being done inside the call.
        const THolder<Core::CActionBase> wait = Wait(0.001f);
        wait->Then(Core::CRemoveComponentAction::Create(THolder<Core::CComponent>(m_dialogPanel),
            THolder<Core::CContainer>(m_parkScreen), true));
        AddAction(wait);
    }
    if (Profile().fpsCheckAllowed)
        Application::Instance().SetFpsChecking(!Profile().netbookMode);
    // Sent once per strategy, here or in RunStoryCheck, whichever comes first without a dialogue
    // running. The flag is tested again because the end message above may have led to a new
    // dialogue.
    if (!m_storyIdleSent && !m_dialogueRunning) {
        Send(ParkEvents::Dialogues35, CParkBoardValueData());
        m_storyIdleSent = true;
    }
}

// Only a change is passed on to the board; repeated reports of the same state are dropped. The
// event carries the dialogue's id beside the new state.
void CDialogsStrategy::OnFigureShown(bool shown)
{
    if (shown == m_figureShown)
        return;
    m_figureShown = shown;
    CParkBoardValueData data(shown);
    data.text = m_dialogPanel ? m_dialogPanel->GetDialogId() : std::string();
    Send(ParkEvents::MapDialogue, data);
}

// Handles a line that asks for something other than text. Only a name entry for a player without a
// name stops the dialogue; the panel is then disabled until OnNameEntryClosed moves it on.
void CDialogsStrategy::OnLineAction(AD::DialogAction action, THolder<CCharacter>)
{
    if (!m_dialogPanel)
        return;
    // The park has nothing to show for the wish list and the off-screen bubble: the dialogue goes on
    // past such a line at once (a disabled panel would stand still for good).
    // A player who has a name keeps it and the progress that goes with it: the name entry would make a new
    // player of whatever is typed.
    if (static_cast<AD::DialogActionType>(action.type) != AD::DialogActionType::EnterName
        || !Profile().name.empty()) {
        m_dialogPanel->ShowPage();
        return;
    }
    m_dialogPanel->SetEnabled(false);
    CreateNameEntryScreen();
    if (!m_nameEntryScreen) {
        // Without an entry screen no closed event would come to wake the panel, so it is enabled
        // and moved on here.
        m_dialogPanel->SetEnabled(true);
        m_dialogPanel->ShowPage();
        return;
    }
    m_nameEntryScreen->GetClosedEvent().Add(ClosedDelegate::Create(this, &CDialogsStrategy::OnNameEntryClosed));
    GetTransitionWorker().QueueTransition(THolder<Core::UI::CScreenBase>(m_parkScreen),
        THolder<Core::UI::CScreenBase>(m_nameEntryScreen), CRubberEffect::Create(false, true, 0.2f, true), false,
        false);
}

void CDialogsStrategy::CreateNameEntryScreen()
{
    m_nameEntryScreen = CNewPlayerScreen::Create(THolder<Core::UI::CScreenBase>(m_parkScreen));
}

void CDialogsStrategy::OnNameEntryClosed(THolder<Core::UI::CControlBase>)
{
    // Let go first, so that the closed screen is released even if the dialogue panel is already
    // gone.
    m_nameEntryScreen = {};
    if (!m_dialogPanel)
        return;
    m_dialogPanel->SetEnabled(true);
    // On past the name entry's line.
    m_dialogPanel->ShowPage();
}

// Repeats itself every half second until all its conditions hold, then runs the story check and
// queues no further poll, so the check runs once per started poll.
void CDialogsStrategy::PollStoryCheck()
{
    const bool popupOpen = m_parkScreen && m_parkScreen->IsPopupOpen();
    if (!popupOpen && !m_introPending && m_obstaclesSettled && m_pendingDialogue.empty()) {
        RunStoryCheck();
        return;
    }
    QueueAction(Wait(kPollInterval));
    QueueAction(Core::Execute(Delegate0::Create(this, &CDialogsStrategy::PollStoryCheck)));
}

// Picks at most one dialogue for this visit. The branches are tried in order, so a dialogue
// pending in the profile is looked at only when none of the earlier ones applies; until then it
// stays in the profile for a later visit. If nothing starts, the board is told that the story is
// idle.
void CDialogsStrategy::RunStoryCheck()
{
    const int won = ScenesWon();
    CProfileManager::Instance().SetProfileFlag(0, false);
    bool startIdle = true;
    if (won == 0 && !WasDialogueShown("StoryDialogue 1")) {
        // The mark is set after the call, because PlayStoryDialogue turns away an id that is
        // already marked.
        PlayStoryDialogue("StoryDialogue 1", true);
        MarkDialogueShown("StoryDialogue 1");
    } else if (won == 0 && Profile().obstacleBeingCleared == 0 && !WasDialogueShown("StoryDialogue 2")) {
        PlayStoryDialogue("StoryDialogue 2", true);
    } else if (won == 2) {
        // No test for an earlier showing is needed here or for three scenes: on a repeated visit
        // the call returns without starting anything, the running flag stays false and the idle
        // messages below go out.
        PlayStoryDialogue("StoryDialogue 4", true);
    } else if (won == 3) {
        PlayStoryDialogue("StoryDialogue 6", true);
    } else if (won >= 10 && !WasDialogueShown("StoryDialogue 7")) {
        if (m_dialogueRunning)
            startIdle = false;
        else if (Profile().obstacleBeingCleared < 0 || !CurrentObstacleReachedTarget())
            PlayStoryDialogue("StoryDialogue 7", true);
    } else if (!PendingStoryDialogue().empty()) {
        if (m_dialogueRunning) {
            startIdle = false;
        } else {
            // Copied because the profile's text is cleared below. It is cleared whether or not the
            // dialogue could start, so a pending dialogue gets one attempt.
            const std::string pending = PendingStoryDialogue();
            if (pending == "StoryDialogue 13")
                Send(ParkEvents::ScrollTo, CParkBoardValueData(kPendingThirteenSpot));
            PlayStoryDialogue(pending, true);
            PendingStoryDialogue().clear();
        }
    }
    if (startIdle && !m_dialogueRunning) {
        // This text matches none of the ids OnEvent looks for, so listeners learn that no dialogue
        // is running and no follow-up is started.
        Send(ParkEvents::DialogueEnded, CParkBoardValueData(std::string("ignor")));
        Send(ParkEvents::Dialogues35, CParkBoardValueData());
        m_storyIdleSent = true;
        if (const THolder<Core::UI::CControlBase> play = PlayButton())
            play->SetEnabled(true);
    }
    // The idle count starts only for players with two to five scenes won.
    if (won >= 2 && won <= 5)
        m_idleTimer = 0.0f;
}

// The final dialogue needs the castle's last upgrade and every obstacle on the map cleared. Its
// end leads to the outro through DialogueEnded.
void CDialogsStrategy::CheckFinalDialogue()
{
    if (ParkUpgrades::CastleUpgradeCount() != kLastCastleUpgrade)
        return;
    bool allCleared = true;
    for (std::size_t i = 0; i < g_gameDatabase.parkMap.obstacles.size(); ++i)
        allCleared = IsObstacleCleared(static_cast<int>(i)) && allCleared;
    if (!allCleared)
        return;
    // Set before the dialogue starts, so another Story59 event arriving while it plays does not
    // begin it again.
    SetFinalDialogueStarted();
    PlayStoryDialogue("StoryDialogue 11", true);
}

// "StoryDialogue 5" explains what Play opened, so to speak, only in its one place: two scenes won,
// "StoryDialogue 4" shown and itself not yet shown. Other clicks are left alone here.
void CDialogsStrategy::OnPlayButtonClick(THolder<Core::UI::CControlBase>, const Vector2&, sf::Mouse::Button)
{
    if (ScenesWon() == 2 && !WasDialogueShown("StoryDialogue 5") && WasDialogueShown("StoryDialogue 4")) {
        const THolder<Core::CActionBase> wait = Wait(kRetryInterval);
        wait->Then(Core::Execute(Delegate0::Create(this, &CDialogsStrategy::PlayStoryDialogue5)));
        AddAction(wait);
    }
}

void CDialogsStrategy::PlayStoryDialogue5() { PlayStoryDialogue("StoryDialogue 5", true); }

namespace {
// The story completes the glove quest itself, so it pays what the quest gives: coins, gems, puzzle tokens
// and park areas (numbers from 1, each granting its unlock entry, as a quest won in a scene does).
void PayQuestRewards(const AD::QuestData& quest)
{
    // Reward types without a branch below pay nothing.
    for (const AD::QuestReward& reward : CQuestsData::GetRewards(quest)) {
        const int type = int(reward.type);
        if (type == 1) {
            CGameProgress::Instance().AddGold(float(reward.amount), true);
        } else if (type >= 4 && type <= 8) {
            ProfileReward gems;
            // Types 4 to 8 map to gem slots 0 to 4, so a reward of type 6 adds to slot 2.
            gems.amounts[std::size_t(type - 4)] = reward.amount;
            AddRewardToProfile(gems);
        } else if (type == 11) {
            Profile().puzzleTokens += reward.amount;
        } else if (type == 10) {
            // The areas come as a comma-separated list: "3,5" grants unlock entries 2 and 4. Empty
            // pieces, as after a trailing comma, are skipped.
            for (const std::wstring& area : SplitWString(reward.name, L",", -1))
                if (!area.empty())
                    GrantUnlockEntry(static_cast<int>(std::wcstol(area.c_str(), nullptr, 10)) - 1);
        }
    }
}
} // namespace

// The glove quest ends with "StoryDialogue 6": its banner rises in the quest panel's place while the
// next dialogue plays, and fades away 4.25 s later.
void CDialogsStrategy::ShowQuestCompletedBanner()
{
    PlayStoryDialogue("StoryDialogue 6b", true);
    // The running dialogue holds the map now (or nothing is left to hold it for).
    if (GetBoard())
        GetBoard()->RemoveBlockFlag(ParkEvents::BlockMapInput);
    SetGloveQuestPresented();
    Core::PlaySoundDelayed(0.5f, "quest_complete", false, 0.0f);
    const THolder<Anims::CParkScreenUI> ui = m_parkScreen ? m_parkScreen->GetParkScreenUI() : THolder<Anims::CParkScreenUI>();
    const THolder<Core::CContainer> place = ui ? THolder<Core::CContainer>(ui->GetQuestPanelPlace()) : THolder<Core::CContainer>();
    CQuestsData& quests = CProfileManager::Instance().GetQuestsData();
    const AD::QuestData quest = quests.FindQuestByKey(L"gloveatfirstsight");
    // Tested before the quest is set completed below; the other way round the rewards would not be
    // paid. A quest already completed, or one without a title id, pays nothing here.
    if (!quest.LocalizedQuestTitleTextId.empty() && !quests.IsQuestCompletedByKey(L"gloveatfirstsight"))
        PayQuestRewards(quest);
    quests.SetQuestCompleted(quest.index);
    if (place && GetBoard()) {
        const THolder<Core::CContainer> banner = Core::CContainer::Create();
        place->AddChild(banner);
        const THolder<Anims::CQuestCompleted> completed = Anims::CQuestCompleted::New();
        completed->SetOpacity(0.0f);
        const THolder<Anims::CQuestCompletedName> name = Anims::CQuestCompletedName::New();
        name->GetLabel()->SetTextById(
            Core::Format(std::wstring(L"\"{0}\""), Core::GetText(quest.LocalizedQuestTitleTextId)));
        name->SetY(40.0f);
        name->SetOpacity(0.0f);
        const THolder<Anims::CQuestReward> reward = Anims::CQuestReward::New();
        reward->GetGemPlace()->AddChild(ISpy::BuildRewardLine(quest));
        reward->SetOpacity(0.0f);
        const Core::Bounds bounds = reward->GetBounds();
        const float w = std::fabs(bounds.right - bounds.left);
        // A reward line wider than 140 is moved left by half the excess: a width of 200 gives x =
        // -30, while 140 or less stays at 0. The position must be set before the moves below are
        // made, since they start from it.
        const float x = w > 140.0f ? -(w - 140.0f) / 2.0f : 0.0f;
        reward->SetPosition(x, 80.0f);
        std::ostringstream line;
        line << "width = " << w << " new posX = " << x;
        Core::Log(line.str());
        banner->AddChild(completed);
        banner->AddChild(name);
        banner->AddChild(reward);

        // The three parts enter staggered: the heading starts at 0 s, the name at 0.275 s and the
        // reward at 0.55 s when the heading has arrived. All stand by 1.1 s, and at 3.55 s the
        // whole banner begins its 0.7 s fade.
        CParkBoard& board = *GetBoard();
        board.AddAction(BannerFade(completed, 0.0f, 1.0f, true))->Then(BannerFade(reward, 0.0f, 1.0f, true));
        board.AddAction(Wait(0.275f))->Then(BannerFade(name, 0.0f, 1.0f, true));
        board.AddAction(BannerMove(completed, Vector2(0.0f, -130.0f)))->Then(BannerMove(reward, Vector2(x, -60.0f)));
        board.AddAction(Wait(0.275f))->Then(BannerMove(name, Vector2(0.0f, -95.0f)));
        // The banner leaves with Remove: its parts hold their parents, so one only taken out of the place
        // would never be freed.
        board.AddAction(Wait(3.55f))
            ->Then(Core::CFlyAction::CreateFade(THolder<Core::CComponent>(banner), 0.7f,
                Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false))
            ->Then(Core::CRemoveComponentAction::Create(THolder<Core::CComponent>(banner), place, true));
    }
    Profile().numberedFloats[kNumberCompletedQuests] += 1.0f;
    ++Profile().statistics.values[StatCell::QuestsCompleted];
    CStatTrophyManager& trophies = CStatTrophyManager::Instance();
    trophies.IncrementStat(4);
    trophies.IncrementStat(5);
    trophies.OnStatEvent(12);
    trophies.IncrementStat(6);
}

// Actions are advanced before the early return, so waits and retries go on while the idle count
// stands still. A running dialogue or an open popup pauses the count without resetting it.
void CDialogsStrategy::Update(const float& dt)
{
    UpdateActions(dt);
    m_extraWorker.UpdateActions(dt);
    if (m_dialogueRunning || m_hintArrow || m_idleTimer < 0.0f || (m_parkScreen && m_parkScreen->IsPopupOpen())
        || (ScenesWon() == 2 && Profile().obstacleBeingCleared == -1))
        return;
    m_idleTimer += dt;
    if (m_idleTimer >= kIdleHintDelay) {
        ShowIdleHint();
        // Negative switches the count off, so the hint is not shown again by later updates.
        m_idleTimer = -1.0f;
    }
}

// Points the player to the trophy button with an arrow 50 units above it. The arrow is a child of
// the interface, the button's position being taken from there, and while m_hintArrow holds it the
// idle count does not run.
void CDialogsStrategy::ShowIdleHint()
{
    const THolder<Anims::CParkScreenUI> ui = m_parkScreen ? m_parkScreen->GetParkScreenUI() : THolder<Anims::CParkScreenUI>();
    if (!ui)
        return;
    m_hintArrow = THolder<Core::CContainer>(Anims::CObstacleTutorialArrow::New());
    m_hintArrow->SetDepth(100);
    const Vector2 trophy = ui->GetTrophyButton()->GetPosition();
    m_hintArrow->SetPosition(trophy.x, trophy.y - 50.0f);
    ui->AddChild(THolder<Core::CComponent>(m_hintArrow));
}

// Lets go of what ties the strategy to the screen: the dialogue panel, the Play button's handler
// and the screen itself.
void CDialogsStrategy::OnRejected()
{
    if (m_dialogPanel) {
        m_dialogPanel->Remove(false);
        m_dialogPanel = {};
    }
    // The delegate names the same object and method as the one added in Init. This has to come
    // before the screen is released, because PlayButton finds the button through it.
    if (const THolder<Core::UI::CControlBase> play = PlayButton())
        play->GetClickEvent().Remove(ClickDelegate::Create(this, &CDialogsStrategy::OnPlayButtonClick));
    m_parkScreen = {};
}
