/*
 * Runs the obstacles of the park map, from hovering and the popup to clearing and its effects.
 * Init sorts the map's objects into obstacles and their glows, and OnEvent then hands the board's
 * events to the handlers. The state of a clearing lives in the profile: a progress number for each
 * obstacle, and obstacleBeingCleared, which is negative while none is under way. A finished
 * clearing goes from OnClearingCheck through a two-second wait to OnObstacleCleared, so Update
 * must keep running the actions; map input stays blocked until then.
 */
#include "park/obstacles/ObstaclesStrategy.h"

#include "anims/park/ObstacleTutorialArrow.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "ispy/GameProgress.h"
#include "park/ObstacleQueries.h"
#include "park/board/ParkBoard.h"
#include "park/obstacles/ParkObstaclePopupWindow.h"
#include "park/screen/ParkScreen.h"
#include "story/StoryQueries.h"

#include <cstdlib>

namespace {

const std::string kObstaclePrefix = "Obstacle";
const std::string kGlowSuffix = "_glow";
// The prefix fills positions 0 to 7 and the number is read from position 10, so the two characters
// between them are skipped.
constexpr std::size_t kNumberAt = 10;
constexpr int kKindObstacle = 10;
constexpr int kKindPopup = 11;
constexpr int kPopupDepth = 7000;
// Written over an obstacle's progress count once it is done, so count and marker share one slot.
// It has to fit in int16_t.
constexpr int kCleared = 1000;
constexpr int kProgressList = 6;
constexpr int kEventObstacleCleared = 20;
constexpr int kEventLastObstacleCleared = 24;
constexpr int kLastObstacle = 10;
constexpr int kStatObstaclesCleared = 35;
constexpr int kBigSprite = 128;
constexpr int kEffectDepth = 7000;
// Equal to kCleared but unrelated to it: this one is compared with an event's intValue, not with
// progress.
constexpr int kAutomaticMode = 1000;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The map-tutorial step and the obstacle hint of the current player.
int& MapTutorialStep() { return Profile().value72; }
int& ObstacleHint() { return Profile().value76; }

// Gives null for an index outside the list, including the -1 that stands for no obstacle, so
// callers can pass obstacleBeingCleared unchecked but must test the result.
const AD::ObstacleData* Definition(int obstacle)
{
    const auto& obstacles = g_gameDatabase.parkMap.obstacles;
    if (obstacle < 0 || static_cast<std::size_t>(obstacle) >= obstacles.size())
        return nullptr;
    return &obstacles[static_cast<std::size_t>(obstacle)];
}

// The profile's list may be shorter than the list of obstacles; an entry that is not there yet
// reads as 0, which means not started.
int Progress(int obstacle)
{
    const std::vector<int16_t>& progress = Profile().shortLists[kProgressList];
    if (obstacle < 0 || static_cast<std::size_t>(obstacle) >= progress.size())
        return 0;
    return progress[static_cast<std::size_t>(obstacle)];
}

void SetProgress(int obstacle, int value)
{
    std::vector<int16_t>& progress = Profile().shortLists[kProgressList];
    if (obstacle < 0)
        return;
    // Grows the list on demand: writing obstacle 10 into a list of 4 makes it 11 long, with 4 to 9
    // set to 0.
    if (static_cast<std::size_t>(obstacle) >= progress.size())
        progress.resize(static_cast<std::size_t>(obstacle) + 1, 0);
    progress[static_cast<std::size_t>(obstacle)] = static_cast<int16_t>(value);
}

Core::Vector2 Offset(int obstacle)
{
    const AD::ObstacleData* data = Definition(obstacle);
    return data ? Core::Vector2(static_cast<float>(data->markerPosition.first), static_cast<float>(data->markerPosition.second))
                : Core::Vector2(0.0f, 0.0f);
}

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CComponent>& target, float duration, float from, float to)
{
    return Core::CFlyAction::CreateFade(target, duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

using CharCall = Core::CMethodDelegate1<CObstaclesStrategy, void, wchar_t>;
using ClickCall = Core::CMethodDelegate3<CObstaclesStrategy, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using ClearedCall = Core::CMethodDelegate1<CObstaclesStrategy, void, int>;

} // namespace

// The dialogue's state is sampled once, here. If it was still to come, OnAllStarted leaves the
// first obstacle alone and the arrow appears when the dialogue ends.
CObstaclesStrategy::CObstaclesStrategy(Core::THolder<CParkScreen> screen)
    : m_screen(std::move(screen))
    , m_firstDialoguePending(!WasDialogueShown("StoryDialogue 1"))
{
}

CObstaclesStrategy::~CObstaclesStrategy()
{
    // Pending actions go first, because the wait started in OnClearingCheck calls back into this
    // object.
    ClearActions();
    if (m_charHandler)
        Core::CInputManager::Instance().GetCharDelegates().Remove(m_charHandler);
    // Only a popup that has no parent is removed here; one that was added to the scene is left to
    // it.
    if (m_popup && !m_popup->GetParent())
        m_popup->Remove(false);
}

std::list<int> CObstaclesStrategy::GetEvents()
{
    std::list<int> ids = CParkBoardStrategyBase::GetEvents();
    ids.insert(ids.end(), { ParkEvents::ObjectClick, ParkEvents::ObjectEnter, ParkEvents::ObjectLeave,
        ParkEvents::CameraMouseMove, ParkEvents::DialogueEnded, ParkEvents::Dialogues35, ParkEvents::LeaveOverview,
        ParkEvents::EnterOverview, ParkEvents::LockMayHaveOpened, ParkEvents::Puzzles63,
        ParkEvents::WalkerReachedObstacle });
    return ids;
}

// Names count from 1, the code from 0: digits "03" give 2. Reading stops at the first character
// that is not a digit, so a glow named with "3_glow" also gives 2 and matches its obstacle. A name
// that is too short or has no digits gives -1.
int CObstaclesStrategy::ParseObstacleIndex(const std::string& name)
{
    if (name.size() <= kNumberAt)
        return -1;
    const char* digits = name.c_str() + kNumberAt;
    char* end = nullptr;
    const long number = std::strtol(digits, &end, 10);
    if (end == digits)
        return -1;
    return static_cast<int>(number) - 1;
}

bool CObstaclesStrategy::Init()
{
    // Kept in a member, because OnRejected and the destructor need the same delegate to take it
    // off again.
    m_charHandler = CharCall::Create(this, &CObstaclesStrategy::OnTypedCharacter);
    Core::CInputManager::Instance().GetCharDelegates().Add(m_charHandler);
    if (m_screen)
        if (const Core::THolder<Anims::CParkScreenUI> ui = m_screen->GetParkScreenUI())
            if (const Core::THolder<Anims::CParkPlayButton> play = ui->GetPlayButton()) {
                m_playButton = play;
                play->GetClickEvent().Add(ClickCall::Create(this, &CObstaclesStrategy::OnPlayButtonClick));
            }
    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (!scene)
        return true;
    // Cleared objects are collected here and removed after the loop, so the scene's list does not
    // change while it is being walked.
    std::list<Core::THolder<CParkObject>> removals;
    for (const Core::THolder<CParkObject>& object : scene->GetObjects()) {
        const std::string& name = object->GetObjectName();
        if (!name.starts_with(kObstaclePrefix))
            continue;
        // Tested before the glow suffix, so the glow of a cleared obstacle is removed along with
        // it. That keeps the two lists in step.
        if (Progress(ParseObstacleIndex(name)) == kCleared) {
            removals.push_back(object);
        } else if (name.ends_with(kGlowSuffix)) {
            // A glow belongs to the obstacle at the same position in m_obstacles. This relies on
            // the scene listing glows and obstacles in the same relative order.
            m_glows.push_back(object);
            object->SetVisible(false);
        } else {
            // OnHover and OnClick recognise an obstacle by this type, not by its name.
            object->SetType(kKindObstacle);
            m_obstacles.push_back(object);
        }
    }
    for (const Core::THolder<CParkObject>& object : removals) {
        scene->RemoveChild(object);
        scene->RemoveObject(object);
        object->Remove(false);
    }
    return true;
}

// Takes back the hooks set in Init. The members are emptied too, so the destructor does not remove
// the typing handler a second time.
void CObstaclesStrategy::OnRejected()
{
    if (m_charHandler)
        Core::CInputManager::Instance().GetCharDelegates().Remove(m_charHandler);
    m_charHandler = {};
    if (m_playButton)
        m_playButton->GetClickEvent().Remove(ClickCall::Create(this, &CObstaclesStrategy::OnPlayButtonClick));
    m_playButton = {};
}

void CObstaclesStrategy::Update(const float& dt)
{
    CParkBoardStrategyBase::Update(dt);
    UpdateActions(dt);
    if (m_popup && m_popup->IsVisible())
        m_popup->Update(dt);
}

Core::THolder<CParkObstaclePopupWindow> CObstaclesStrategy::GetPopup() const { return m_popup; }

Core::THolder<Anims::CObstacleTutorialArrow> CObstaclesStrategy::GetTutorialArrow() const { return m_arrow; }

Core::THolder<CParkObject> CObstaclesStrategy::FindObstacleObject(int obstacle) const
{
    for (const Core::THolder<CParkObject>& object : m_obstacles)
        if (ParseObstacleIndex(object->GetObjectName()) == obstacle)
            return object;
    return {};
}

// The board gets the address of this call's own copy, so a handler must not keep the pointer after
// SendEvent returns.
void CObstaclesStrategy::Send(int id, CParkBoardValueData data) { GetBoard()->SendEvent(id, &data); }

void CObstaclesStrategy::Send(int id) { Send(id, CParkBoardValueData()); }

// The caller picks the event, JumpTo or ScrollTo. An obstacle without an object, such as one Init
// removed as cleared, sends nothing.
void CObstaclesStrategy::ScrollTo(int obstacle, int event)
{
    if (const Core::THolder<CParkObject> object = FindObstacleObject(obstacle))
        Send(event, CParkBoardValueData(object->GetPosition()));
}

// Chooses where the map opens. With a clearing under way it goes to that obstacle; otherwise to
// obstacle 0 until it is cleared, then to obstacle 2 until that is cleared, and after that the
// view is left as it is.
void CObstaclesStrategy::OnAllStarted()
{
    const int busy = Profile().obstacleBeingCleared;
    if (busy < 0) {
        if (m_firstDialoguePending)
            return;
        if (!IsObstacleCleared(0)) {
            ScrollTo(0, ParkEvents::JumpTo);
            if (WasDialogueShown("StoryDialogue 1"))
                ShowTutorialArrow();
            return;
        }
        if (IsObstacleCleared(2))
            return;
        ScrollTo(2, ParkEvents::JumpTo);
        return;
    }
    const AD::ObstacleData* data = Definition(busy);
    // A clearing still short of its target sends the walker back to work. The flag true marks it
    // as resumed, which leaves the tutorial arrow alone.
    if (data && Progress(busy) < data->target)
        SendProgressEvent(true);
    ScrollTo(busy, ParkEvents::JumpTo);
}

void CObstaclesStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    CParkBoardStrategyBase::OnEvent(id, data);
    switch (id) {
    case ParkEvents::CameraMouseMove:
        // Between EnterOverview and LeaveOverview the obstacles ignore movement, hovering and
        // clicks.
        if (!m_suppressed && m_popup) {
            if (m_popup->HitTest(data->position))
                m_popup->OnPointerMove(data->position);
            else
                m_popup->EndHover();
        }
        break;
    case ParkEvents::ObjectEnter:
        if (!m_suppressed)
            OnHover(data->object);
        break;
    case ParkEvents::ObjectClick:
        if (!m_suppressed)
            OnClick(data->object, data->position);
        break;
    case ParkEvents::DialogueEnded:
        if (data->text == "StoryDialogue 1")
            ShowTutorialArrow();
        else if (data->text == "StoryDialogue 5")
            ScrollTo(1, ParkEvents::ScrollTo);
        break;
    case ParkEvents::LeaveOverview:
        m_suppressed = false;
        break;
    case ParkEvents::EnterOverview:
        m_suppressed = true;
        // The popup is discarded here rather than hidden; the next hover makes a new one and adds
        // it to the scene again.
        if (m_popup) {
            if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene())
                scene->RemoveObject(m_popup);
            m_popup->Remove(false);
            m_popup = {};
        }
        break;
    case ParkEvents::LockMayHaveOpened:
        OnAutomaticClearing(*data);
        break;
    case ParkEvents::Puzzles63:
        OnClearingCheck();
        break;
    case ParkEvents::WalkerReachedObstacle:
        if (Profile().obstacleBeingCleared >= 0)
            ScrollTo(Profile().obstacleBeingCleared, ParkEvents::ScrollTo);
        break;
    default:
        break;
    }
}

void CObstaclesStrategy::HidePopup()
{
    if (m_popup)
        m_popup->SetVisible(false);
}

void CObstaclesStrategy::OnHover(const Core::THolder<CParkObject>& object)
{
    if (!object)
        return;
    const int kind = object->GetType();
    // The popup counts as a hover target too, so moving from an obstacle onto it does not reach
    // the hiding code below. That holds even when its name gives no obstacle number, since the
    // early return leaves everything as it is.
    if (kind == kKindObstacle || kind == kKindPopup) {
        const int obstacle = ParseObstacleIndex(object->GetObjectName());
        if (obstacle < 0 || !CanClearObstacle(obstacle))
            return;
        SetGlowVisible(object, true);
        m_hovered = object;
        if (!m_popup) {
            m_popup = CParkObstaclePopupWindow::Create();
            m_popup->SetType(kKindPopup);
            m_popup->SetDepth(kPopupDepth);
        }
        const Core::Vector2 offset = Offset(obstacle);
        const Core::Vector2 at = object->GetPosition();
        // The marker position is an offset from the obstacle: an object at (300, 200) with a
        // marker of (40, -60) puts the popup at (340, 140).
        m_popup->SetPosition(at.x + offset.x, at.y + offset.y);
        m_popup->SetVisible(true);
        m_popup->SetObstacle(obstacle);
        // The one popup is moved from obstacle to obstacle, so it joins the scene's children and
        // object list only when it has no parent; otherwise it would be added twice.
        if (!m_popup->GetParent()) {
            if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene()) {
                scene->AddChild(m_popup);
                m_popup->SetDepth(kPopupDepth);
                scene->AppendObject(m_popup);
            }
        }
        if (m_arrow)
            m_arrow->SetVisible(false);
        return;
    }
    // Entering anything that is neither an obstacle nor the popup ends the hover: popup and glow
    // go off and the arrow comes back.
    HidePopup();
    if (m_hovered) {
        SetGlowVisible(m_hovered, false);
        m_hovered = {};
    }
    if (m_arrow)
        m_arrow->SetVisible(true);
}

void CObstaclesStrategy::OnClick(const Core::THolder<CParkObject>& object, const Core::Vector2& position)
{
    if (!object)
        return;
    // Once "StoryDialogue 5" has been shown, obstacle 1 has to be cleared before any other: a
    // click on another obstacle's popup only scrolls the map to obstacle 1.
    const bool firstPending = !IsObstacleCleared(1) && WasDialogueShown("StoryDialogue 5");
    if (object->GetType() == kKindPopup && m_popup && Core::THolder<CParkObject>(m_popup) == object
        && Profile().obstacleBeingCleared < 0 && m_popup->HitTest(position)) {
        // At tutorial step 2 the first click on the popup starts the dialogue instead of a
        // clearing.
        if (!WasDialogueShown("StoryDialogue 5") && MapTutorialStep() == 2) {
            ScrollTo(2, ParkEvents::JumpTo);
            CParkBoardValueData dialogue(std::string("StoryDialogue 5"));
            dialogue.boolValue = true;
            Send(ParkEvents::StartDialogue, dialogue);
            HidePopup();
        } else if (firstPending && m_popup->GetObstacle() != 1) {
            HidePopup();
            ScrollTo(1, ParkEvents::ScrollTo);
        } else {
            // SendProgressEvent reads obstacleBeingCleared, which is still negative at this point,
            // so StartClearing has to come first.
            m_popup->StartClearing();
            SendProgressEvent(false);
        }
        ObstacleHint() = 0;
        Send(ParkEvents::CloseTutorial, CParkBoardValueData(120));
        return;
    }
    if (object->GetType() != kKindObstacle)
        return;
    const int obstacle = ParseObstacleIndex(object->GetObjectName());
    const AD::ObstacleData* data = Definition(obstacle);
    // Clicking the obstacle itself never starts a clearing. It only brings up the dialogue, at
    // step 1, for an obstacle that needs gloves the player does not have.
    if (data && data->needsGloves && !Profile().hasGloves && !WasDialogueShown("StoryDialogue 5")
        && MapTutorialStep() == 1) {
        CParkBoardValueData dialogue(std::string("StoryDialogue 5"));
        dialogue.boolValue = true;
        Send(ParkEvents::StartDialogue, dialogue);
    }
}

// Obstacles64 is sent on every path: at once when there is nothing to finish, otherwise by
// OnObstacleCleared after the wait. With progress 2 of a target of 3, only that event and the
// scroll happen.
void CObstaclesStrategy::OnClearingCheck()
{
    const int busy = Profile().obstacleBeingCleared;
    if (busy < 0) {
        Send(ParkEvents::Obstacles64);
        return;
    }
    const Core::THolder<CParkObject> object = FindObstacleObject(busy);
    const AD::ObstacleData* data = Definition(busy);
    if (!data || Progress(busy) < data->target) {
        Send(ParkEvents::Obstacles64);
    } else {
        // Paired with RemoveBlockFlag at the end of OnObstacleCleared; if the wait never ran out,
        // the map would stay blocked.
        GetBoard()->AddBlockFlag(ParkEvents::BlockMapInput);
        if (object)
            PlayClearEffects(object);
        // Has to precede the reset of obstacleBeingCleared below, because the event's value is
        // read from that field.
        SendFinishedEvent();
        CStatTrophyManager::Instance().OnStatEvent(kEventObstacleCleared);
        if (busy == kLastObstacle)
            CStatTrophyManager::Instance().OnStatEvent(kEventLastObstacleCleared);
        SetProgress(busy, kCleared);
        Profile().obstacleBeingCleared = -1;
        // The index is bound into the action, since the profile field is already -1 when the call
        // comes. Two seconds also leave room for the one-second fade of the picture.
        AddAction(Core::CWaitAction::Create(2.0f))
            ->Then(Core::CExecuteAction1<int>::Create(ClearedCall::Create(this, &CObstaclesStrategy::OnObstacleCleared), busy));
        // Leaves the scene's object list at once, while the picture is still fading. The local
        // holder keeps the object valid for the scroll below.
        if (object)
            if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene())
                scene->RemoveObject(object);
    }
    if (object)
        Send(ParkEvents::ScrollTo, CParkBoardValueData(object->GetPosition()));
}

void CObstaclesStrategy::OnObstacleCleared(int obstacle)
{
    CStatTrophyManager::Instance().AddStatValue(kStatObstaclesCleared, 1.0f);
    Send(ParkEvents::Story59, CParkBoardValueData(true));
    Send(ParkEvents::RecheckUnlocking);
    Send(ParkEvents::ObstacleCleared);
    const PlayerProfile& profile = Profile();
    // The summaries are read after the events above, so anything their handlers have written by
    // then is taken into account.
    if (m_screen && (!profile.unlockSummary1.empty() || !profile.unlockSummary2.empty()))
        m_screen->ShowNewAreaPopup(obstacle);
    Send(ParkEvents::Obstacles64);
    GetBoard()->RemoveBlockFlag(ParkEvents::BlockMapInput);
}

void CObstaclesStrategy::OnAutomaticClearing(const CParkBoardValueData& data)
{
    const int cleared = CGameProgress::Instance().ClearFreeObstacles();
    if (cleared >= 0) {
        if (const Core::THolder<CParkObject> object = FindObstacleObject(cleared)) {
            PlayClearEffects(object);
            if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene())
                scene->RemoveObject(object);
        }
        // This strategy listens for the same event, so obstacles that come free one after another
        // are cleared one per round until ClearFreeObstacles returns a negative number.
        Send(ParkEvents::LockMayHaveOpened);
    }
    if (!data.boolValue)
        return;
    // An intValue of 1000 asks for the pop-up even when nothing was cleared. Otherwise the cleared
    // index is the mode: 4 shows the pop-up for obstacle 4, and -1 shows none.
    const int mode = data.intValue == kAutomaticMode ? kAutomaticMode : cleared;
    const PlayerProfile& profile = Profile();
    if (mode >= 0 && m_screen && (!profile.unlockSummary1.empty() || !profile.unlockSummary2.empty()))
        m_screen->ShowNewAreaPopup(mode);
}

// Finds the glow by the obstacle's position in its list, so neither list may be reordered or
// shortened alone. An obstacle without a glow, or the popup, changes nothing.
void CObstaclesStrategy::SetGlowVisible(const Core::THolder<CParkObject>& obstacle, bool visible)
{
    for (std::size_t i = 0; i < m_obstacles.size(); ++i)
        if (m_obstacles[i] == obstacle) {
            if (i < m_glows.size())
                m_glows[i]->SetVisible(visible);
            return;
        }
}

void CObstaclesStrategy::ShowTutorialArrow()
{
    if (m_arrow)
        return;
    const Core::THolder<CParkObject> first = FindObstacleObject(0);
    if (!first)
        return;
    m_arrow = Anims::CObstacleTutorialArrow::New();
    // The marker offset alone is enough here, because the arrow becomes a child of the obstacle.
    m_arrow->SetPosition(Offset(0));
    first->AddChild(m_arrow);
}

void CObstaclesStrategy::PlayClearEffects(const Core::THolder<CParkObject>& obstacle)
{
    const Core::THolder<Core::CContainer> picture = obstacle->GetObjectChild();
    if (!picture)
        return;
    // A copy, because the emitters added below change the picture's own list of children.
    const std::list<Core::THolder<Core::CComponent>> children = picture->GetChildren();
    for (const Core::THolder<Core::CComponent>& child : children) {
        const Core::THolder<Core::CSprite> sprite = child.Cast<Core::CSprite>();
        if (!sprite)
            continue;
        const Core::THolder<Core::CTextureResource> texture = sprite->GetTexture();
        // Both sides must exceed 128: a 200 by 100 sprite fades without an emitter.
        if (texture && texture->GetWidth() > kBigSprite && texture->GetHeight() > kBigSprite) {
            const std::string name = CProfileManager::Instance().GetDeviceVariant("Map_upgradeEffect_1");
            if (!name.empty())
                if (const Core::THolder<Core::CEmitter> emitter = Core::CEmitter::Create(name)) {
                    emitter->SetLoopMode(false);
                    emitter->SetVisible(true);
                    // The obstacle's depth is subtracted, so the two add up to 7000: an obstacle
                    // at 1200 gets an emitter at 5800.
                    emitter->SetDepth(kEffectDepth - obstacle->GetDepth());
                    emitter->ChangeImage(sprite, 3, 100);
                    emitter->SetPosition(sprite->GetPosition());
                    picture->AddChild(emitter);
                }
        }
        AddAction(Fade(sprite, 1.0f, sprite->GetOpacity(), 0.0f));
    }
}

void CObstaclesStrategy::SendProgressEvent(bool flag)
{
    const int busy = Profile().obstacleBeingCleared;
    CParkBoardValueData data(busy);
    data.boolValue = flag;
    GetBoard()->SendEvent(ParkEvents::SendWalkerToObstacle, &data);
    // Only a newly started clearing removes the arrow. Emptying the holder also lets
    // ShowTutorialArrow make another one.
    if (!flag && busy >= 0 && m_arrow) {
        m_arrow->Remove(false);
        m_arrow = {};
    }
}

void CObstaclesStrategy::SendFinishedEvent()
{
    Send(ParkEvents::ActiveObstacleCleared, CParkBoardValueData(Profile().obstacleBeingCleared));
}

void CObstaclesStrategy::OnTypedCharacter(wchar_t character)
{
    if (character == L'L')
        CGameProgress::Instance().AdvanceObstacle();
}

void CObstaclesStrategy::OnPlayButtonClick(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (!WasDialogueShown("StoryDialogue 2")) {
        ScrollTo(0, ParkEvents::ScrollTo);
        if (m_arrow) {
            const float from = m_arrow->GetOpacity();
            AddAction(Fade(m_arrow, 0.5f, from, 1.0f))->Then(Fade(m_arrow, 0.5f, from, 0.0f));
        }
        return;
    }
    // With the second dialogue shown, the button helps only at step 2 while nothing is being
    // cleared: it leads to obstacle 2 before "StoryDialogue 5" and to obstacle 1 after it,
    // matching the order OnClick enforces.
    if (MapTutorialStep() == 2 && Profile().obstacleBeingCleared < 0)
        ScrollTo(WasDialogueShown("StoryDialogue 5") ? 1 : 2, ParkEvents::ScrollTo);
}
