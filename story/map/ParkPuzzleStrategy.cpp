/*
 * Sorts the quest places of the park map by the player's progress, plays the repair of completed
 * quests and answers clicks on the places. Init marks the places and puts them into an open or a
 * pending list, and OnAllStarted then starts on the pending one. A repair is a chain of timed
 * actions, from RepairNextPlace through OnPadlockStep to OnUnlockStep, which drops the place from
 * the list and starts the next one or the closing pause. The event Puzzles63 tells the board that
 * no repair is left. Clicks come as separate press and release events linked by m_pressedPlace.
 */
#include "story/map/ParkPuzzleStrategy.h"

#include "anims/park/ObstacleTutorialArrow.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkPuzzleUnlockPopup.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/park/ParkTrophyButton.h"
#include "anims/park/PuzzleSignButton.h"
#include "anims/park/UnlockWithKey.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkBoardValueData.h"
#include "park/board/ParkMapScene.h"
#include "park/screen/ParkScreen.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/quests/QuestsData.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

using Core::THolder;
using Core::Vector2;
using PlaceHolder = CParkPuzzleStrategy::PlaceHolder;

// The five story quests, by quest puzzle index; the quest number of the props is the index plus one.
constexpr std::array<const char*, 5> kQuestKeys
    = { "windowshopping", "savedbythebell", "fallingflat", "bumpintheroad", "gloveatfirstsight" };

const std::string kPlacePrefix = "place_Quest";
// The prefix has 11 characters and two more are skipped before the number, so "place_Quest_03"
// would leave "3".
constexpr std::size_t kNumberAt = 13;
const std::wstring kSignName = L"btn";
const std::string kThirdDialogue = "StoryDialogue 3";
const std::string kSecondDialogue = "StoryDialogue 2";

// List numbers within the profile's shortLists: the first list is indexed by unlock entry from 0,
// the second by quest index from 0. Changing either number would detach the code from progress
// already stored.
constexpr int kGrantedUnlocksList = 5;
constexpr int kRepairedPlacesList = 7;
// A quest index, so it counts from 0: 3 is the fourth key, "bumpintheroad", and its props are
// named "Q4_...".
constexpr int kNewAreaQuest = 3;
constexpr int kNewAreaPopupMode = 1000;
constexpr int kAchievementNewArea = 20;
constexpr int kAchievementSceneReward = 22;
constexpr int kArrowDepth = 100;
constexpr float kStepWait = 1.0f;
constexpr float kFade = 0.5f;
constexpr float kLastPause = 1.5f;

using PlaceCall = Core::CMethodDelegate1<CParkPuzzleStrategy, void, PlaceHolder>;
using EndCall = Core::CMethodDelegate0<CParkPuzzleStrategy, void>;
using ClickCall = Core::CMethodDelegate3<CParkPuzzleStrategy, void, THolder<Core::UI::CControlBase>,
    const Vector2&, sf::Mouse::Button>;

PlayerProfile& PuzzleProfile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The completed-scene count: hidden-object scenes won.
int PuzzleScenesWon() { return CQuestsData::CompletedSceneCount(PuzzleProfile()); }

// An index outside the list reads as 0, so a profile whose list is still short counts as nothing
// granted and nothing repaired. The list number itself is not checked and must exist.
int16_t ShortAt(int list, int index)
{
    const std::vector<int16_t>& values = PuzzleProfile().shortLists[list];
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        return 0;
    return values[static_cast<std::size_t>(index)];
}

void SetShortAt(int list, int index, int16_t value)
{
    if (index < 0)
        return;
    std::vector<int16_t>& values = PuzzleProfile().shortLists[list];
    // Grows the list just far enough and fills the gap with zeros: index 3 in a list of one value
    // makes it four long, with slots 1 and 2 reading as not set.
    if (static_cast<std::size_t>(index) >= values.size())
        values.resize(static_cast<std::size_t>(index) + 1, 0);
    values[static_cast<std::size_t>(index)] = value;
}

// Whether any unlock entry of the quest's row of the unlock table is granted.
bool IsAnyUnlockGranted(int index)
{
    const auto& rows = g_gameDatabase.parkMap.puzzlePlaces;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return false;
    // The table counts unlock entries from 1 while the profile list counts from 0, so entry 7
    // reads slot 6. An entry of 0 gives index -1, which ShortAt reads as 0.
    for (const int32_t entry : rows[static_cast<std::size_t>(index)])
        if (ShortAt(kGrantedUnlocksList, entry - 1) > 0)
            return true;
    return false;
}

// Text that cannot be converted gives an empty string, so a bad key cannot throw out of Init, a
// click or a repair step.
std::wstring Widen(const std::string& text)
{
    try {
        return Utf8ToWString(text);
    } catch (...) {
        return {};
    }
}

THolder<Core::CActionBase> Fade(const THolder<Core::CComponent>& target, float from, float to)
{
    return Core::CFlyAction::CreateFade(target, kFade, Core::DoLineStrategy<float>::Create(from, to), false);
}

// The result is empty for a null place and for a place without a sign, which Init leaves bare
// while no unlock is granted, so callers test it before use.
THolder<Anims::CPuzzleSignButton> SignOf(const PlaceHolder& place)
{
    if (!place)
        return {};
    return place->FindChild(kSignName).Cast<Anims::CPuzzleSignButton>();
}

} // namespace

CParkPuzzleStrategy::CParkPuzzleStrategy(THolder<CParkScreen> parkScreen)
    : m_parkScreen(std::move(parkScreen))
{
}

CParkPuzzleStrategy::~CParkPuzzleStrategy()
{
    // Waiting actions hold delegates bound to this object, so they are dropped before its members
    // go away.
    ClearActions();
    if (m_playButton)
        m_playButton->GetClickEvent().Remove(
            ClickCall::Create(this, &CParkPuzzleStrategy::OnPlayButtonClick));
}

std::list<int> CParkPuzzleStrategy::GetEvents()
{
    return { ParkEvents::CameraMouseDown, ParkEvents::CameraMouseUp, ParkEvents::DialogueEnded,
        ParkEvents::ObjectEnter, ParkEvents::ObjectLeave, ParkEvents::LeaveOverview,
        ParkEvents::EnterOverview, ParkEvents::Dialogues35 };
}

// Turns the name into a zero-based index: a number of 3 gives 2. A null place, a name of 13
// characters or fewer and a number out of range all give -1, which the key lookup and the profile
// lists treat as no quest.
int CParkPuzzleStrategy::GetQuestIndex(const PlaceHolder& place)
{
    if (!place)
        return -1;
    const std::string& name = place->GetObjectName();
    const std::string digits = name.size() > kNumberAt ? name.substr(kNumberAt) : std::string();
    // Leading-number reading: blanks, a sign and digits; anything else ends it, no digits read as 0.
    errno = 0;
    const long number = std::strtol(digits.c_str(), nullptr, 10);
    // The lower bound leaves room for the subtraction below: INT_MIN itself would overflow when 1
    // is taken from it. The ERANGE test covers numbers that do not even fit a long.
    if (errno == ERANGE || number > INT_MAX || number < INT_MIN + 1)
        return -1;
    return static_cast<int>(number) - 1;
}

std::string CParkPuzzleStrategy::GetQuestKey(const PlaceHolder& place)
{
    const int index = GetQuestIndex(place);
    if (index < 0 || static_cast<std::size_t>(index) >= kQuestKeys.size())
        return {};
    return kQuestKeys[static_cast<std::size_t>(index)];
}

THolder<Anims::CObstacleTutorialArrow> CParkPuzzleStrategy::GetTutorialArrow() const
{
    return m_tutorialArrow;
}

CParkPuzzleStrategy::PlaceHolder CParkPuzzleStrategy::FindOpenPlace(int index) const
{
    // Searches just the places Init found open, so a completed quest's place is not returned. The
    // result is empty when no scene had been won as the map started.
    for (const PlaceHolder& place : m_openPlaces)
        if (GetQuestIndex(place) == index)
            return place;
    return {};
}

CParkPuzzleStrategy::PlaceHolder CParkPuzzleStrategy::Prop(
    const PlaceHolder& place, const wchar_t* pattern) const
{
    const THolder<CParkMapScene> scene = GetBoard() ? GetBoard()->GetScene() : THolder<CParkMapScene>();
    if (!scene || !place)
        return {};
    // Prop names count from 1, so the place with index 2 and the pattern "Q{0}_blocker" look for
    // "Q3_blocker". The result may be empty, and callers treat each prop as optional.
    const std::wstring name = Core::Format(std::wstring(pattern), GetQuestIndex(place) + 1);
    return scene->FindObject(Core::WideToUtf8(name));
}

CParkPuzzleStrategy::PlaceHolder CParkPuzzleStrategy::GetBlocker(const PlaceHolder& place) const
{
    return Prop(place, L"Q{0}_blocker");
}

CParkPuzzleStrategy::PlaceHolder CParkPuzzleStrategy::GetBroken(const PlaceHolder& place) const
{
    return Prop(place, L"Q{0}_broken");
}

CParkPuzzleStrategy::PlaceHolder CParkPuzzleStrategy::GetFixed(const PlaceHolder& place) const
{
    return Prop(place, L"Q{0}_fixed");
}

bool CParkPuzzleStrategy::IsQuestPlace(const PlaceHolder& object)
{
    return object && object->GetType() == kQuestPlaceKind;
}

bool CParkPuzzleStrategy::Init()
{
    const THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (scene) {
        // A copy: the loop only reads the list, but the props it hides are map objects too.
        const std::list<PlaceHolder> objects = scene->GetObjects();
        for (const PlaceHolder& object : objects) {
            if (!object->GetObjectName().starts_with(kPlacePrefix))
                continue;
            // The kind is set here in code, and IsQuestPlace depends on it: without this line
            // presses, releases and hovering would pass the place by.
            object->SetType(kQuestPlaceKind);
            const int index = GetQuestIndex(object);
            const bool granted = IsAnyUnlockGranted(index);
            const PlaceHolder fixed = GetFixed(object);
            if (CQuestsData::Instance().IsQuestCompletedByKey(Widen(GetQuestKey(object)))) {
                // The quest is done and its repair was already played, so the map goes straight to
                // the end state: the blocker and the broken prop are hidden and the fixed prop
                // stays as it is.
                if (ShortAt(kRepairedPlacesList, index) != 0) {
                    if (const PlaceHolder blocker = GetBlocker(object))
                        blocker->SetVisible(false);
                    if (const PlaceHolder broken = GetBroken(object))
                        broken->SetVisible(false);
                } else {
                    // The quest is done but its repair has not been played. The fixed prop is
                    // hidden so that OnUnlockStep can fade it in, while the blocker and the broken
                    // prop stay in view until then.
                    m_pendingPlaces.push_back(object);
                    if (fixed)
                        fixed->SetVisible(false);
                }
                continue;
            }
            // An unfinished quest counts as open once at least one scene is won, but it gets its
            // sign only when an unlock of its row is granted. So an open place may have no sign.
            if (PuzzleScenesWon() > 0) {
                if (granted) {
                    const THolder<Anims::CPuzzleSignButton> sign = Anims::CPuzzleSignButton::New();
                    sign->SetName(kSignName);
                    object->AddChild(sign);
                }
                m_openPlaces.push_back(object);
            }
            if (fixed)
                fixed->SetVisible(false);
        }
    }
    if (m_parkScreen)
        if (const THolder<Anims::CParkScreenUI> ui = m_parkScreen->GetParkScreenUI())
            if (const THolder<Anims::CParkPlayButton> play = ui->GetPlayButton()) {
                // The holder is kept so that OnRejected or the destructor can take the handler off
                // the same button again.
                m_playButton = play;
                play->GetClickEvent().Add(ClickCall::Create(this, &CParkPuzzleStrategy::OnPlayButtonClick));
            }
    return true;
}

void CParkPuzzleStrategy::OnRejected()
{
    if (m_playButton)
        m_playButton->GetClickEvent().Remove(
            ClickCall::Create(this, &CParkPuzzleStrategy::OnPlayButtonClick));
    // Clearing the holder keeps the destructor from removing the handler a second time.
    m_playButton = {};
}

void CParkPuzzleStrategy::Update(const float& dt)
{
    CParkBoardStrategyBase::Update(dt);
    // Advances the waits and fades queued with AddAction; without this call a repair would stop at
    // its first wait with map input still blocked.
    UpdateActions(dt);
}

// The event carries the address of this call's own copy of the data, so a receiver must not keep
// the pointer after SendEvent returns.
void CParkPuzzleStrategy::Send(int id, CParkBoardValueData data) { GetBoard()->SendEvent(id, &data); }

void CParkPuzzleStrategy::OnAllStarted()
{
    // With exactly one scene won and the third dialogue not yet shown, the map opens at the first
    // quest place and an arrow marks it. The arrow is a child of the place, so its position is an
    // offset from it.
    if (PuzzleScenesWon() == 1 && !WasDialogueShown(kThirdDialogue)) {
        if (const PlaceHolder place = FindOpenPlace(0)) {
            Send(ParkEvents::JumpTo, CParkBoardValueData(place->GetPosition()));
            m_tutorialArrow = Anims::CObstacleTutorialArrow::New();
            m_tutorialArrow->SetDepth(kArrowDepth);
            m_tutorialArrow->SetPosition(-100.0f, -100.0f);
            place->AddChild(m_tutorialArrow);
        }
    }
    // Called even when nothing is pending, because Puzzles63 is sent from there in that case too.
    RepairNextPlace();
}

void CParkPuzzleStrategy::RepairNextPlace()
{
    // An empty list reports the end at once, without the closing pause. One pending place takes
    // about 3.5 seconds instead: two steps of 1 second and the last pause of 1.5.
    if (m_pendingPlaces.empty()) {
        Send(ParkEvents::Puzzles63, CParkBoardValueData());
        return;
    }
    // Each call sets the flag once and the matching OnUnlockStep clears it once, so the two have
    // to stay paired. The place also stays at the front of the list until that step.
    GetBoard()->AddBlockFlag(ParkEvents::BlockMapInput);
    const PlaceHolder place = m_pendingPlaces.front();
    const int index = GetQuestIndex(place);
    // Recorded as the repair starts: a repair cut short by leaving the map still counts.
    SetShortAt(kRepairedPlacesList, index, 1);
    if (index == kNewAreaQuest) {
        // The new-area pop-up this repair brings names what its grants open, not what an earlier grant
        // left in the lists.
        PuzzleProfile().unlockSummary1.clear();
        PuzzleProfile().unlockSummary2.clear();
        GrantUnlock(6);
        GrantUnlock(4);
        CStatTrophyManager::Instance().OnStatEvent(kAchievementNewArea);
    }
    // This quest was completed, so Init gave the place no sign; the sign is added now because
    // OnPadlockStep plays the padlock on it.
    const THolder<Anims::CPuzzleSignButton> sign = Anims::CPuzzleSignButton::New();
    sign->SetName(kSignName);
    place->AddChild(sign);
    Send(ParkEvents::ScrollTo, CParkBoardValueData(place->GetPosition()));
    // Gives the map a second to scroll to the place before the padlock starts to move.
    AddAction(Core::CWaitAction::Create(kStepWait))
        ->Then(Core::CExecuteAction1<PlaceHolder>::Create(
            PlaceCall::Create(this, &CParkPuzzleStrategy::OnPadlockStep), place));
}

void CParkPuzzleStrategy::OnPadlockStep(PlaceHolder place)
{
    // A missing sign, lock or animator costs just the animation; the sounds and the next step
    // follow regardless, so the chain still reaches the point where input is released.
    if (const THolder<Anims::CPuzzleSignButton> sign = SignOf(place))
        if (const THolder<Anims::CUnlockWithKey> padlock = sign->GetLock())
            if (const THolder<Core::CAnimator> animator = padlock->GetAnimator())
                animator->Play();
    Core::PlaySound("II_padlock", false, 0.0f);
    // The delay equals the wait below, so the sound falls together with the start of OnUnlockStep.
    Core::PlaySoundDelayed(kStepWait, "upgrade_unlocked", false, 0.0f);
    AddAction(Core::CWaitAction::Create(kStepWait))
        ->Then(Core::CExecuteAction1<PlaceHolder>::Create(
            PlaceCall::Create(this, &CParkPuzzleStrategy::OnUnlockStep), place));
}

void CParkPuzzleStrategy::OnUnlockStep(PlaceHolder place)
{
    const int index = GetQuestIndex(place);
    const AD::QuestData quest = CQuestsData::Instance().FindQuestByKey(Widen(GetQuestKey(place)));
    // Raises the statistic once for each scene reward of the quest, so a quest with two of them
    // counts twice.
    for (const AD::QuestReward& reward : CQuestsData::GetRewards(quest))
        if (reward.type == AD::QuestRewardType::Scene)
            CStatTrophyManager::Instance().OnStatEvent(kAchievementSceneReward);

    // The pop-up goes to the place's parent, not to the place, which fades out and is removed from
    // the map half a second later.
    if (const THolder<Core::CContainer> parent = place->GetParent()) {
        const THolder<Anims::CParkPuzzleUnlockPopup> popup = Anims::CParkPuzzleUnlockPopup::New();
        popup->SetPosition(place->GetPosition());
        popup->SetDepth(place->GetDepth());
        parent->AddChild(popup);
    }
    // The fades of the place and its props are separate actions and run side by side; only the
    // removal waits, for the end of the place's own fade.
    AddAction(Fade(place, 1.0f, 0.0f))
        ->Then(Core::CExecuteAction1<PlaceHolder>::Create(
            PlaceCall::Create(this, &CParkPuzzleStrategy::RemovePlace), place));
    if (const PlaceHolder blocker = GetBlocker(place))
        AddAction(Fade(blocker, 1.0f, 0.0f));
    if (const PlaceHolder broken = GetBroken(place))
        AddAction(Fade(broken, 1.0f, 0.0f));
    if (const PlaceHolder fixed = GetFixed(place)) {
        // Opacity goes to zero before the prop becomes visible, otherwise it could show at full
        // strength before its fade begins.
        fixed->SetOpacity(0.0f);
        fixed->SetVisible(true);
        AddAction(Fade(fixed, 0.0f, 1.0f));
    }
    if (index == kNewAreaQuest) {
        CParkBoardValueData area(kNewAreaPopupMode);
        area.boolValue = true;
        Send(ParkEvents::LockMayHaveOpened, area);
    }
    // The finished place must leave the list before RepairNextPlace runs, since that takes the
    // front again and would repeat the same repair.
    if (!m_pendingPlaces.empty())
        m_pendingPlaces.pop_front();
    GetBoard()->RemoveBlockFlag(ParkEvents::BlockMapInput);
    if (!m_pendingPlaces.empty()) {
        RepairNextPlace();
    } else {
        // The pause outlasts the half-second fades, so the end is reported when the props have
        // settled.
        AddAction(Core::CWaitAction::Create(kLastPause))
            ->Then(Core::Execute(EndCall::Create(this, &CParkPuzzleStrategy::OnAllRepaired)));
    }
}

void CParkPuzzleStrategy::RemovePlace(PlaceHolder place)
{
    // The action that calls this passes its own holder, so the place stays alive through both
    // removals.
    if (!place)
        return;
    // Off the map: no longer drawn, and no longer found by the map's hit search either.
    if (const THolder<CParkMapScene> scene = GetBoard()->GetScene())
        scene->RemoveObject(place);
    place->Remove(false);
}

void CParkPuzzleStrategy::OnAllRepaired() { Send(ParkEvents::Puzzles63, CParkBoardValueData()); }

// The entry counts from 0, in the profile list as in the unlock table. Negative entries are
// ignored, and one beyond the table is still granted but opens no scenes.
void CParkPuzzleStrategy::GrantUnlock(int entry)
{
    if (entry < 0)
        return;
    // An entry granted earlier is not granted again, yet its scenes are announced below each time.
    if (ShortAt(kGrantedUnlocksList, entry) == 0)
        GrantUnlockEntry(entry);
    const auto& unlocks = g_gameDatabase.parkMap.unlocks;
    if (static_cast<std::size_t>(entry) >= unlocks.size())
        return;
    // A copy: the receivers of event 61 may change the game database.
    const std::string scenes = unlocks[static_cast<std::size_t>(entry)].scenes;
    // The scenes are a comma-separated list, so "a,b" sends two events, one for each name.
    for (const std::string& scene : SplitString(scenes, ",", -1))
        Send(ParkEvents::SceneOpened, CParkBoardValueData(scene));
}

void CParkPuzzleStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    CParkBoardStrategyBase::OnEvent(id, data);
    switch (id) {
    case ParkEvents::LeaveOverview:
        // Quest places take no clicks while the overview is open; hovering does not look at this
        // flag.
        m_inputBlocked = false;
        break;
    case ParkEvents::EnterOverview:
        m_inputBlocked = true;
        break;
    case ParkEvents::CameraMouseDown:
        if (!m_inputBlocked)
            if (const THolder<CParkMapScene> scene = GetBoard()->GetScene()) {
                // The press merely remembers the place; OnRelease acts on it if the release finds
                // the same object.
                const PlaceHolder object = scene->FindObjectAt(data->position);
                if (IsQuestPlace(object))
                    m_pressedPlace = object;
            }
        break;
    case ParkEvents::CameraMouseUp:
        if (!m_inputBlocked)
            OnRelease(data->position);
        break;
    case ParkEvents::ObjectEnter:
        if (IsQuestPlace(data->object))
            if (const THolder<Anims::CPuzzleSignButton> sign = SignOf(data->object))
                sign->PlayHoverIn();
        break;
    case ParkEvents::ObjectLeave:
        if (IsQuestPlace(data->object))
            if (const THolder<Anims::CPuzzleSignButton> sign = SignOf(data->object))
                sign->PlayHoverOut();
        break;
    case ParkEvents::DialogueEnded:
        // The trophy arrow follows the end of the second or third dialogue and replaces a tutorial
        // arrow that is still shown.
        if (data->text == kThirdDialogue || data->text == kSecondDialogue)
            ShowTrophyArrow();
        break;
    default:
        break;
    }
}

void CParkPuzzleStrategy::OnRelease(const Vector2& position)
{
    const THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (!scene)
        return;
    const PlaceHolder object = scene->FindObjectAt(position);
    // A press that ends over another object is not a click, so dragging the map away from a place
    // opens nothing.
    if (!object || object != m_pressedPlace || !IsQuestPlace(object))
        return;
    m_pressedPlace = {};
    // A repaired place stays on the map, but its quest is done: there is nothing to open.
    if (CQuestsData::Instance().IsQuestCompletedByKey(Widen(GetQuestKey(object))))
        return;
    // Until the second dialogue has been shown, a click on a place has no effect.
    if (!WasDialogueShown(kSecondDialogue))
        return;
    if (WasDialogueShown(kThirdDialogue)) {
        // The quest screen looks its quest up by the key in upper case.
        if (m_parkScreen)
            m_parkScreen->ShowQuestScreen(ToUpperString(GetQuestKey(object)));
        return;
    }
    // While the third dialogue is unseen, a click starts it in place of the quest screen. The
    // arrow has then done its work and is dropped.
    CParkBoardValueData dialogue(kThirdDialogue);
    dialogue.boolValue = true;
    Send(ParkEvents::StartDialogue, dialogue);
    DropTutorialArrow();
}

void CParkPuzzleStrategy::DropTutorialArrow()
{
    if (!m_tutorialArrow)
        return;
    m_tutorialArrow->Remove(false);
    m_tutorialArrow = {};
}

void CParkPuzzleStrategy::ShowTrophyArrow()
{
    // Both arrows share one field, so the old one is taken off its parent before the field is
    // overwritten.
    DropTutorialArrow();
    const THolder<Anims::CParkScreenUI> ui
        = m_parkScreen ? m_parkScreen->GetParkScreenUI() : THolder<Anims::CParkScreenUI>();
    m_tutorialArrow = Anims::CObstacleTutorialArrow::New();
    m_tutorialArrow->SetDepth(kArrowDepth);
    if (!ui)
        return;
    Vector2 at(0.0f, 0.0f);
    if (const THolder<Anims::CParkTrophyButton> trophy = ui->GetTrophyButton())
        at = trophy->GetPosition();
    // Shifts the arrow by 50 from the button's own position: a button at (200, 600) puts it at
    // (200, 550).
    m_tutorialArrow->SetPosition(at.x, at.y - 50.0f);
    ui->AddChild(m_tutorialArrow);
}

void CParkPuzzleStrategy::OnPlayButtonClick(
    THolder<Core::UI::CControlBase>, const Vector2&, sf::Mouse::Button)
{
    // Reacts in two stages of the introduction only: no scene won with the second dialogue unseen,
    // or one scene won with the third unseen. At other times the click does nothing here.
    const int won = PuzzleScenesWon();
    const bool gate
        = (won == 1 && !WasDialogueShown(kThirdDialogue)) || (won == 0 && !WasDialogueShown(kSecondDialogue));
    if (!gate)
        return;
    if (m_tutorialArrow) {
        const float from = m_tutorialArrow->GetOpacity();
        const THolder<Core::CComponent> arrow(m_tutorialArrow);
        AddAction(Fade(arrow, from, 0.0f))->Then(Fade(arrow, from, 1.0f));
    }
    // With no scene won Init opens no places, so there is nothing to scroll to and just the arrow
    // reacts.
    if (won == 1)
        if (const PlaceHolder place = FindOpenPlace(0))
            Send(ParkEvents::ScrollTo, CParkBoardValueData(place->GetPosition()));
}
