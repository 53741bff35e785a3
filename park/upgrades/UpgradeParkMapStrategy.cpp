/*
 * Connects map objects to upgrade controls and turns board events into hovers, panels, sign fades
 * and castle story steps. Init builds the lookups used later: object name to upgrade object, then
 * upgrade name to control. A click stores a pending focus and asks the map to scroll; the panel
 * opens on the next CameraAtRest event. Overview mode suppresses pointer handling until it is
 * left. An applied castle part comes back as a control event, which raises the castle count and
 * queues delayed steps on this object's action worker, so those steps depend on Update being
 * called.
 */
#include "park/upgrades/UpgradeParkMapStrategy.h"

#include "anims/park/UnlockWithKey.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "app/profiles/ProfileRewards.h"
#include "bonus/StatTrophyManager.h"
#include "core3/FlyActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "park/board/ParkBoard.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "park/screen/ParkScreen.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "park/upgrades/ParkUpgradeSignButton.h"
#include "story/quests/QuestsData.h"

#include <exception>

namespace {

// Joins a sign object to its upgrade: CreateUpgradeSign puts it before the upgrade name and
// FindControlForSign strips it again.
const std::string kSignPrefix = "UpgradeSign_";
constexpr int kKindAttraction = 1;
constexpr int kKindSign = 2;
constexpr int kKindSpecialAttraction = 3;
constexpr int kSpecialAttractionId = 16;
constexpr int kSignDepth = 7001;
constexpr float kSignFade = 0.3f;
constexpr int kCastleComplete = 15;
// Applying a level of this part neither raises the castle count nor starts a story step.
constexpr int kUncountedCastlePart = 35;
constexpr int kAreaCastlePart = 31;
// Index into both the profile's granted list and the database's unlock table, so the two have to
// keep the same order.
constexpr std::size_t kCastleAreaEntry = 9;
constexpr int kUnlockList = 5;
constexpr int kStatCastleComplete = 38;
constexpr int kQuestTrigger = 27;

// Text that cannot be converted becomes an empty string. In Init such an object matches no
// upgrade, because upgrades with empty names are skipped there.
std::wstring Wide(const std::string& text)
{
    try {
        return Utf8ToWString(text);
    } catch (const std::exception&) {
        return std::wstring();
    }
}

Core::THolder<Core::CActionBase> FadeTo(const Core::THolder<CParkObject>& object, float to)
{
    object->UpdateGlobalTransform();
    return Core::CFlyAction::CreateFade(
        object, kSignFade, Core::DoLineStrategy<float>::Create(object->GetOpacity(), to), false);
}

using Strategy = CUpgradeParkMapStrategy;
using ControlCall = Core::CMethodDelegate1<Strategy, void, Strategy::ControlHolder>;
using NameCall = Core::CMethodDelegate1<Strategy, void, std::string>;
using SignCall = Core::CMethodDelegate1<Strategy, void, Core::THolder<CParkUpgradeSignButton>>;
using FadeCall = Core::CMethodDelegate2<Strategy, void, Core::THolder<CParkObject>, bool>;
using StepCall = Core::CMethodDelegate0<Strategy, void>;
using ScreenCall = Core::CMethodDelegate0<CParkScreen, void>;

} // namespace

CUpgradeParkMapStrategy::CUpgradeParkMapStrategy(Core::THolder<CParkScreen> screen)
    : m_screen(std::move(screen))
{
}

// Queued actions carry delegates bound to this strategy, so both workers are emptied before the
// controls are released.
CUpgradeParkMapStrategy::~CUpgradeParkMapStrategy()
{
    ClearActions();
    m_toggleWorker.ClearActions();
    m_pending.Reset();
    m_controls.clear();
    m_controlOrder.clear();
    m_castleControls.clear();
}

std::list<int> CUpgradeParkMapStrategy::GetEvents()
{
    std::list<int> ids = CParkBoardStrategyBase::GetEvents();
    // These are the ids handled by the switch in OnEvent; a new case there needs its id here as
    // well, unless the base already lists it.
    ids.insert(ids.end(), { ParkEvents::ObjectClick, ParkEvents::ObjectEnter, ParkEvents::ObjectLeave,
        ParkEvents::CameraAtRest, ParkEvents::NetbookModeChanged, ParkEvents::CameraMouseMove,
        ParkEvents::LeaveOverview, ParkEvents::EnterOverview, ParkEvents::ObstacleCleared,
        ParkEvents::LockMayHaveOpened, ParkEvents::DesignMode });
    return ids;
}

bool CUpgradeParkMapStrategy::Init()
{
    ParkUpgrades::Profile().shortLists[1];
    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (!scene)
        return true;
    const std::list<Core::THolder<CParkObject>> objects = scene->GetObjects();
    for (const Core::THolder<CParkObject>& object : objects) {
        const std::string& name = object->GetObjectName();
        // Recorded for every map object, before the filter below drops those that belong to no
        // upgrade.
        GetBoard()->Depth(name) = object->GetDepth();
        const std::wstring wide = Wide(name);
        bool belongs = false;
        for (const AD::ParkUpgradeData& data : g_gameDatabase.parkUpgrades) {
            if (data.name.empty())
                continue;
            // The prefix only decides whether the object takes part. Which control it joins is
            // settled by the upgrade name of the wrapper created below.
            if (wide.starts_with(data.name) || wide.starts_with(L"place_" + data.name)) {
                belongs = true;
                break;
            }
        }
        if (!belongs)
            continue;
        object->SetType(kKindAttraction);
        const Core::THolder<CParkUpgradeObject> upgrade = CParkUpgradeObject::Create(object);
        const std::string upgradeName = upgrade->GetUpgradeName();
        ControlHolder control = GetControl(upgradeName);
        const AD::ParkUpgradeData data = upgrade->GetData();
        // The first object of an upgrade creates the control and its later objects join it. The
        // handlers are attached before AddUpgradeObject, so an event raised during that call is
        // already heard.
        if (!control) {
            control = CParkUpgradeObjectControl::Create();
            control->GetLevelChangedEvent().Add(ControlCall::Create(this, &Strategy::OnLevelChanged));
            control->GetCastleAppliedEvent().Add(ControlCall::Create(this, &Strategy::OnCastleUpgradeApplied));
            control->GetUpgradeUnlockedEvent().Clear();
            control->GetUpgradeUnlockedEvent().Add(NameCall::Create(this, &Strategy::OnUpgradeUnlocked));
            m_controls[upgradeName] = control;
            m_controlOrder.push_back(control);
            if (data.flag)
                m_castleControls[data.id] = control;
        }
        m_upgradeObjects[name] = upgrade;
        control->AddUpgradeObject(upgrade);
        // Replaces the attraction type set above. OnHover and OnClick treat both types alike, so a
        // test for attractions has to name both.
        if (data.id == kSpecialAttractionId)
            object->SetType(kKindSpecialAttraction);
        if (!data.extra.empty()) {
            // For example, an extra name "Gate" on a level 2 object looks for the map object
            // "Gate_2"; when the map has none, nothing is attached.
            const std::string levelName = data.extra + "_" + std::to_string(upgrade->GetLevel());
            if (const Core::THolder<CParkObject> levelObject = scene->FindObject(levelName))
                control->AttachLevelObject(upgrade->GetLevel(), levelObject);
        }
    }
    // Signs wait until all objects have joined their controls, because a sign's point is derived
    // from the positions of the control's objects.
    if (CParkScreen::GetSetUp() == CParkScreen::SetUp::Game) {
        for (const ControlHolder& control : m_controlOrder) {
            control->UpdateAvailability();
            if (control->WantsSign())
                CreateUpgradeSign(control);
        }
    }
    return true;
}

void CUpgradeParkMapStrategy::CreateUpgradeSign(const ControlHolder& control)
{
    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (!scene)
        return;
    const Core::THolder<CParkUpgradeSignButton> sign = CParkUpgradeSignButton::New();
    if (control->IsLocked()) {
        if (const auto lock = sign->GetLock())
            lock->SetOpacity(1.0f);
        if (const auto picture = sign->GetPicture())
            picture->SetOpacity(0.0f);
        // A locked sign needs the quest for its pop-up; if the quest found has no reward, the
        // pop-up never appears and the sign raises no click. Signs that are not locked get no
        // click handler, since OnClick takes them straight to the upgrade panel.
        sign->SetQuest(CProfileManager::Instance().GetQuestsData().FindQuestByUpgrade(control->GetUpgradeName()));
        sign->GetClickedEvent().Add(SignCall::Create(this, &Strategy::OnSignClicked));
    }
    const Core::THolder<CParkObject> object(new CParkObject());
    object->AddChild(sign);
    object->SetVisual(sign);
    object->SetObjectName(kSignPrefix + control->GetUpgradeName());
    object->SetPosition(control->GetSignPoint());
    object->SetType(kKindSign);
    control->SetSign(object);
    scene->AddChild(object);
    object->SetDepth(kSignDepth);
    scene->AppendObject(object);
    // Ordinary signs start hidden and transparent, and are listed so that ToggleSigns can fade
    // them in. A castle sign is not listed, so only FadeSigns changes its opacity here.
    if (!control->GetData().flag) {
        object->SetVisible(false);
        object->SetOpacity(0.0f);
        m_hiddenSigns.push_back(object);
    }
}

CUpgradeParkMapStrategy::ControlHolder CUpgradeParkMapStrategy::GetControl(const std::string& upgradeName) const
{
    const auto found = m_controls.find(upgradeName);
    return found == m_controls.end() ? ControlHolder() : found->second;
}

// Looks up in two steps, object name to upgrade object and then upgrade name to control. The
// result is empty for a null object, for one Init did not register, and after the controls were
// released.
CUpgradeParkMapStrategy::ControlHolder CUpgradeParkMapStrategy::FindControlForObject(
    const Core::THolder<CParkObject>& object) const
{
    if (!object)
        return {};
    const auto found = m_upgradeObjects.find(object->GetObjectName());
    if (found == m_upgradeObjects.end())
        return {};
    return GetControl(found->second->GetUpgradeName());
}

CUpgradeParkMapStrategy::ControlHolder CUpgradeParkMapStrategy::FindControlForSign(
    const Core::THolder<CParkObject>& sign) const
{
    if (!sign)
        return {};
    std::string name = sign->GetObjectName();
    // Removes each occurrence of the prefix, so "UpgradeSign_Wheel" is looked up as "Wheel". A
    // name without the prefix is looked up unchanged.
    for (std::size_t at = name.find(kSignPrefix); at != std::string::npos; at = name.find(kSignPrefix))
        name.erase(at, kSignPrefix.size());
    return GetControl(name);
}

// The board receives the address of this call's own copy: it is valid only until SendEvent
// returns, and changes a handler makes to it do not reach the caller.
void CUpgradeParkMapStrategy::Send(int id, CParkBoardValueData data) { GetBoard()->SendEvent(id, &data); }

void CUpgradeParkMapStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    CParkBoardStrategyBase::OnEvent(id, data);
    switch (id) {
    case ParkEvents::CameraMouseMove:
        if (!m_suppressed)
            for (const ControlHolder& control : m_controlOrder)
                control->MoveHoverMarker(data->position.x, data->position.y);
        break;
    case ParkEvents::ObjectLeave:
    case ParkEvents::ObjectEnter:
        if (!m_suppressed)
            OnHover(data->object, id == ParkEvents::ObjectEnter);
        break;
    case ParkEvents::ObjectClick:
        if (!m_suppressed)
            OnClick(data->object);
        break;
    case ParkEvents::CameraAtRest:
        // A camera stop with no pending focus is ignored. The focus is copied out and reset before
        // the panel opens, so a new focus set during that call is not wiped.
        if (m_pending.active) {
            const ControlHolder control = m_pending.control;
            const Core::THolder<CParkObject> object = m_pending.object;
            m_pending.Reset();
            OpenPendingPanel(control, object);
        }
        break;
    case ParkEvents::ObstacleCleared:
    case ParkEvents::LockMayHaveOpened:
        for (const ControlHolder& control : m_controlOrder)
            control->UpdateAvailability();
        break;
    case ParkEvents::NetbookModeChanged:
        for (const ControlHolder& control : m_controlOrder)
            control->RebuildVisuals();
        break;
    case ParkEvents::DesignMode:
        ToggleSigns(data->boolValue);
        break;
    case ParkEvents::LeaveOverview:
        m_suppressed = false;
        FadeSigns(1.0f);
        break;
    case ParkEvents::EnterOverview:
        // Without the flag the event changes nothing; LeaveOverview, in contrast, lifts the
        // suppression and fades the signs in whatever its data holds.
        if (data->boolValue) {
            m_suppressed = true;
            FadeSigns(0.0f);
        }
        break;
    default:
        break;
    }
}

void CUpgradeParkMapStrategy::OnHover(const Core::THolder<CParkObject>& object, bool entered)
{
    if (!object)
        return;
    const int kind = object->GetType();
    if (kind == kKindSign) {
        const Core::THolder<CParkUpgradeSignButton> sign = object->GetObjectChild().Cast<CParkUpgradeSignButton>();
        if (!sign)
            return;
        if (entered)
            sign->OnMouseEnter();
        else
            sign->OnMouseLeave();
    } else if (kind == kKindAttraction || kind == kKindSpecialAttraction) {
        const ControlHolder control = FindControlForObject(object);
        if (!control)
            return;
        if (entered)
            control->BeginHover();
        else
            control->EndHoverLater();
    }
}

void CUpgradeParkMapStrategy::OnClick(const Core::THolder<CParkObject>& object)
{
    if (!object)
        return;
    const int kind = object->GetType();
    if (kind == kKindAttraction || kind == kKindSpecialAttraction) {
        const ControlHolder control = FindControlForObject(object);
        // Clicking a castle object does nothing here; the castle panel is reached through its
        // sign.
        if (control && !control->GetData().flag)
            FocusUpgrade(control);
        return;
    }
    if (kind != kKindSign)
        return;
    const ControlHolder control = FindControlForSign(object);
    if (!control)
        return;
    if (!control->IsLocked()) {
        // The focus is stored before the scroll request, so a CameraAtRest raised from within that
        // request would still find it.
        m_pending.Set(control, object);
        Send(ParkEvents::ScrollTo, CParkBoardValueData(control->GetFocusPoint()));
    } else if (const Core::THolder<CParkUpgradeSignButton> sign
               = object->GetObjectChild().Cast<CParkUpgradeSignButton>()) {
        // The sign passes the click on only while its pop-up is showing.
        sign->OnClick();
    }
    // Reached for locked and unlocked signs alike.
    Send(ParkEvents::Upgrades29, CParkBoardValueData(control->GetFocusPoint()));
    for (const int value : { 17, 39, 26, 28, 43 })
        Send(ParkEvents::CloseTutorial, CParkBoardValueData(value));
}

// Answers only for a bought upgrade; one not yet bought is opened through its sign. The name
// marker is removed at once, and the empty object stored with the focus means the panel is opened
// without a sign.
void CUpgradeParkMapStrategy::FocusUpgrade(const ControlHolder& control)
{
    if (!control->IsBought())
        return;
    control->EndHover();
    m_pending.Set(control, {});
    Send(ParkEvents::ScrollTo, CParkBoardValueData(control->GetFocusPoint()));
}

void CUpgradeParkMapStrategy::OpenPendingPanel(const ControlHolder& control, const Core::THolder<CParkObject>& object)
{
    if (m_screen) {
        if (!control->GetData().flag)
            m_screen->OpenUpgradePanel(control, object);
        else if (ParkUpgrades::CastleUpgradeCount() < kCastleComplete)
            m_screen->OpenCastleUpgradePanel(m_castleControls, object);
    }
    Send(ParkEvents::UpgradePanelOpens, CParkBoardValueData(control->GetUpgradeName()));
}

// Changes opacity only and leaves visibility to ToggleSigns. The fades run on the strategy's own
// worker, next to the delayed castle steps, so that worker must not be cleared to cancel a fade.
void CUpgradeParkMapStrategy::FadeSigns(float to)
{
    for (const ControlHolder& control : m_controlOrder)
        if (const Core::THolder<CParkObject> sign = control->GetSign())
            AddAction(FadeTo(sign, to));
}

void CUpgradeParkMapStrategy::ToggleSigns(bool show)
{
    // Drops unfinished fades together with their follow-up calls; otherwise the end of an earlier
    // hide could make a sign invisible after it was shown again. A separate worker makes this
    // possible without losing queued castle steps. A sign caught at opacity 0.4 then fades on from
    // 0.4.
    m_toggleWorker.ClearActions();
    for (const Core::THolder<CParkObject>& sign : m_hiddenSigns) {
        const ControlHolder control = FindControlForSign(sign);
        if (!control || !control->IsBought())
            continue;
        // Needed for hiding too, as the sign has to be visible while it fades; OnSignFadeFinished
        // turns it off at the end.
        sign->SetVisible(true);
        m_toggleWorker.AddAction(FadeTo(sign, show ? 1.0f : 0.0f))
            ->Then(Core::CExecuteAction2<Core::THolder<CParkObject>, bool>::Create(
                FadeCall::Create(this, &Strategy::OnSignFadeFinished), sign, show));
    }
}

void CUpgradeParkMapStrategy::OnSignFadeFinished(Core::THolder<CParkObject> sign, bool shown)
{
    if (sign && !shown)
        sign->SetVisible(false);
}

void CUpgradeParkMapStrategy::Update(const float& dt)
{
    CParkBoardStrategyBase::Update(dt);
    UpdateActions(dt);
    // A copy: a control's update may run handlers that change the list.
    const std::list<ControlHolder> controls = m_controlOrder;
    // The copied holders also keep each control alive until the loop ends, even if a handler
    // empties the member list.
    for (const ControlHolder& control : controls)
        control->Update(dt);
    m_toggleWorker.UpdateActions(dt);
}

// Releases the controls but keeps the upgrade objects, so later lookups by map object find no
// control and pointer events on attractions are ignored.
void CUpgradeParkMapStrategy::OnRejected()
{
    m_pending.Reset();
    m_controls.clear();
    m_controlOrder.clear();
    m_castleControls.clear();
}

// Runs for each level put on show, so listeners hear of previews and their end as well as
// purchases.
void CUpgradeParkMapStrategy::OnLevelChanged(ControlHolder control)
{
    CParkBoardValueData data(control->GetUpgradeName());
    data.intValue = control->GetLevel();
    GetBoard()->SendEvent(ParkEvents::UpgradeLevelChanged, &data);
}

void CUpgradeParkMapStrategy::OnUpgradeUnlocked(std::string upgradeName)
{
    // The name is that of the upgrade being unlocked, not of the castle part that raised the
    // event; a name without a control on this map is ignored.
    if (!GetControl(upgradeName))
        return;
    ParkUpgrades::SetState(ParkUpgrades::FindByName(Wide(upgradeName)).id, -3);
}

void CUpgradeParkMapStrategy::OnSignClicked(Core::THolder<CParkUpgradeSignButton> sign)
{
    // A quest without a title opens no panel and sends no trigger. With a title the trigger is
    // sent even when there is no screen or quest panel.
    if (!sign || sign->GetQuest().LocalizedQuestTitleTextId.empty())
        return;
    if (m_screen)
        if (const Core::THolder<CParkQuestPanelParent> panel = m_screen->GetQuestPanel())
            panel->OpenQuest(sign->GetQuest().index);
    Send(ParkEvents::Trigger, CParkBoardValueData(kQuestTrigger));
}

// Called once per applied level, so the three levels of one part add 3 to the count. The count is
// raised before the story steps are chosen, so they see the total including this level.
void CUpgradeParkMapStrategy::OnCastleUpgradeApplied(ControlHolder control)
{
    const AD::ParkUpgradeData data = control->GetData();
    if (data.id != kUncountedCastlePart) {
        std::vector<int16_t>& granted = ParkUpgrades::Profile().shortLists[kUnlockList];
        const bool areaOpen = kCastleAreaEntry < granted.size() && granted[kCastleAreaEntry] != 0;
        // Opens the area once: a non-zero entry means it is already granted. A granted list too
        // short to hold entry 9 also reads as not open, hence the second size test before
        // granting.
        if (data.id == kAreaCastlePart && control->IsLevelApplied(3) && !areaOpen
            && kCastleAreaEntry < granted.size()) {
            PlayerProfile& profile = ParkUpgrades::Profile();
            // Both summaries are emptied before the grant, so what earlier grants left there does
            // not mix with this one.
            profile.unlockSummary1.clear();
            profile.unlockSummary2.clear();
            GrantUnlockEntry(static_cast<int>(kCastleAreaEntry));
            const std::vector<AD::SceneUnlockData>& unlocks = g_gameDatabase.parkMap.unlocks;
            if (kCastleAreaEntry < unlocks.size())
                for (const std::string& scene : SplitString(unlocks[kCastleAreaEntry].scenes, ",", -1))
                    Send(ParkEvents::SceneOpened, CParkBoardValueData(scene));
            AddAction(Core::CWaitAction::Create(1.0f))
                ->Then(Core::Execute(StepCall::Create(this, &Strategy::ShowNewAreaAfterCastle)));
        }
        const int count = ++ParkUpgrades::CastleUpgradeCount();
        ParkUpgrades::Profile().statistics.values[StatCell::CastleUpgrades] = count;
        std::string dialogue;
        // Exact comparisons start each step only when the count lands on its number: going from 10
        // to 11 starts nothing, 12 starts the next dialogue. The last step opens a scene instead,
        // so it leaves the dialogue empty and skips the delayed part below.
        if (count == 5)
            dialogue = "StoryDialogue 8";
        else if (count == 10)
            dialogue = "StoryDialogue 9";
        else if (count == 12)
            dialogue = "StoryDialogue 10";
        else if (count == kCastleComplete) {
            UnlockScene(L"MysteryCastle");
            CParkBoardValueData scene(std::string("MysteryCastle"));
            scene.boolValue = true;
            GetBoard()->SendEvent(ParkEvents::SceneOpened, &scene);
            Send(ParkEvents::Story59, CParkBoardValueData(true));
            CStatTrophyManager::Instance().IncrementStat(kStatCastleComplete);
        }
        if (!dialogue.empty()) {
            // Both waits start together: the panel closes after 0.1 s and the dialogue follows at
            // 1.5 s. Without a screen only the dialogue is queued.
            if (m_screen)
                AddAction(Core::CWaitAction::Create(0.1f))
                    ->Then(Core::Execute(ScreenCall::Create(m_screen.Get(), &CParkScreen::CloseCastleUpgradePanel)));
            AddAction(Core::CWaitAction::Create(1.5f))
                ->Then(Core::CExecuteAction1<std::string>::Create(
                    Core::CMethodDelegate1<Strategy, void, std::string>::Create(this, &Strategy::PlayCastleDialogue),
                    dialogue));
        }
    }
    // Sent for every castle part, the uncounted one included.
    Send(ParkEvents::UpgradesChanged);
}

void CUpgradeParkMapStrategy::ShowNewAreaAfterCastle()
{
    // Goes out before the pop-up and also when there is no screen; OnEvent answers this id by
    // refreshing the availability of the controls.
    Send(ParkEvents::LockMayHaveOpened);
    if (!m_screen)
        return;
    m_screen->CloseCastleUpgradePanel();
    m_screen->ShowNewAreaPopup(-1);
}

void CUpgradeParkMapStrategy::PlayCastleDialogue(std::string dialogueId)
{
    CParkBoardValueData data(dialogueId);
    data.boolValue = true;
    GetBoard()->SendEvent(ParkEvents::StartDialogue, &data);
    // The panel could have been opened again in the 1.4 s since the first close, so it is closed
    // once more.
    if (m_screen)
        m_screen->CloseCastleUpgradePanel();
}
