/*
 * Gathers the looks of one upgrade and decides which of them are on the map. Adding a look places
 * it according to the profile; SetLevel then switches between looks, for a preview through
 * ShowLevel as well as for a purchase through ApplyLevel, and RestoreLevel returns from a preview
 * to the stored state. An ordinary upgrade shows the look of a single level, while a castle part
 * keeps the looks of its applied levels visible together. Only ApplyLevel writes to the profile,
 * and its order of steps matters because events, price and trophies depend on what is already
 * stored. Update must run regularly for the delayed removal of the hover name to happen.
 */
#include "park/upgrades/ParkUpgradeObjectControl.h"

#include "anims/park/UpgradeNameAnim.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "park/upgrades/ParkUpgradeSignButton.h"

#include <algorithm>

namespace {

constexpr int kStatUpgradesBought = 36;
constexpr int kStatUpgradesApplied = 37;
constexpr int kEventUpgradeBought = 19;
constexpr int kEventCastleApplied = 21;
constexpr int kEventAttractionComplete = 23;
constexpr int kMarkerDepth = 7000;
constexpr float kMarkerDelay = 0.1f;
constexpr int kFirstCastlePart = 30;
constexpr std::size_t kCastleSignEntry = 3;
// Five castle parts with three levels each make 15.
constexpr int kCastleComplete = 15;
// This indexes the short lists, so it is a different list from the applied levels, which are
// number 5 among the string lists.
constexpr int kUnlockList = 5;

using ControlCall = Core::CMethodDelegate0<CParkUpgradeObjectControl, void>;

bool Granted(std::size_t entry)
{
    // An entry beyond the end of the list counts as not granted.
    const std::vector<int16_t>& granted = ParkUpgrades::Profile().shortLists[kUnlockList];
    return entry < granted.size() && granted[entry] > 0;
}

} // namespace

CParkUpgradeObjectControl::Holder CParkUpgradeObjectControl::Create() { return Holder(new CParkUpgradeObjectControl()); }

CParkUpgradeObjectControl::CParkUpgradeObjectControl() = default;

CParkUpgradeObjectControl::~CParkUpgradeObjectControl()
{
    // A waiting action may still hold a call to RemoveMarker on this control, so the actions are
    // dropped before anything else is torn down.
    ClearActions();
    if (m_sign)
        m_sign->Remove(false);
    m_sign = {};
    if (m_marker)
        m_marker->Remove(false);
    m_marker = {};
    m_objects.clear();
}

void CParkUpgradeObjectControl::AddUpgradeObject(Core::THolder<CParkUpgradeObject> object)
{
    if (!object)
        return;
    m_objects.push_back(object);
    const int state = object->GetUpgradeState();
    const AD::ParkUpgradeData data = object->GetData();
    bool hide = true;
    // A negative state shows the level 0 look only. A castle part with a positive state shows each
    // applied level, and in the remaining cases the look whose level equals the state is shown.
    // With state 2, an ordinary upgrade hides looks 0, 1 and 3.
    if (state < 0) {
        hide = object->GetLevel() != 0;
    } else if (state >= 1 && data.flag) {
        // IsLevelApplied builds its key from m_data.name, so the definition must be stored before
        // the check; for the first look m_data is not filled yet.
        m_data = data;
        if (IsLevelApplied(object->GetLevel())) {
            hide = false;
            m_level = object->GetLevel();
            m_levelChanged.Invoke(Self());
            HideLevelObject(m_level);
        }
    } else if (object->GetLevel() == state) {
        hide = false;
        m_level = state;
        m_levelChanged.Invoke(Self());
    }
    object->SetDetached(hide);
    m_data = data;
}

void CParkUpgradeObjectControl::AttachLevelObject(int level, Core::THolder<CParkObject> object)
{
    if (level < 0 || level > 3)
        return;
    // The object is kept for its level so that it can be hidden once the level shows and brought
    // back after a preview. Add at least one upgrade object first, because the applied check needs
    // the name in m_data.
    m_levelObjects[static_cast<std::size_t>(level)] = object;
    if (object && IsLevelApplied(level))
        object->SetVisible(false);
}

void CParkUpgradeObjectControl::HideLevelObject(int level)
{
    if (level >= 0 && level <= 3 && m_levelObjects[static_cast<std::size_t>(level)])
        m_levelObjects[static_cast<std::size_t>(level)]->SetVisible(false);
}

void CParkUpgradeObjectControl::ShowLevel(int level) { SetLevel(level); }

void CParkUpgradeObjectControl::SetLevel(int level)
{
    // Asking for the current level does nothing and sends no event. ApplyLevel meets this case
    // when the level being bought is already previewed.
    if (level == m_level)
        return;
    m_level = level;
    const Holder self = Self();
    // A copy: a handler may add or drop objects.
    const std::vector<Core::THolder<CParkUpgradeObject>> objects = m_objects;
    for (const Core::THolder<CParkUpgradeObject>& object : objects) {
        bool hide = object->GetLevel() != m_level;
        // Applied castle levels stay on the map whatever level is asked for: with 1 and 2 applied,
        // previewing 3 shows all three.
        if (m_data.flag && IsLevelApplied(object->GetLevel()))
            hide = false;
        // The event is sent once for each look that stays visible, so one change of level can
        // reach the handlers several times.
        if (!hide)
            m_levelChanged.Invoke(self);
        object->SetDetached(hide);
        HideLevelObject(m_level);
    }
}

void CParkUpgradeObjectControl::RestoreLevel()
{
    // This must happen before SetLevel, while m_level still names the previewed level. An applied
    // level keeps its level object hidden.
    if (!IsLevelApplied(m_level) && m_level >= 0 && m_level <= 3 && m_levelObjects[static_cast<std::size_t>(m_level)])
        m_levelObjects[static_cast<std::size_t>(m_level)]->SetVisible(true);
    const int state = GetUpgradeState();
    // Negative codes and 0 both lead back to the first look.
    SetLevel(state > 0 ? state : 0);
}

void CParkUpgradeObjectControl::ApplyLevel(int level)
{
    const Holder self = Self();
    const std::wstring name = m_data.name;
    std::vector<std::wstring>& applied = ParkUpgrades::AppliedLevels();
    const std::wstring key = ParkUpgrades::LevelKey(name, level);
    // The key is stored before SetLevel and the castle event, so both already find the level
    // applied. The check keeps the list free of duplicates when a level is applied again.
    if (!ParkUpgrades::IsApplied(key))
        applied.push_back(key);
    // The old state is needed in the loop below, and SetState overwrites it near the end.
    const int before = GetUpgradeState();
    SetLevel(level);
    CStatTrophyManager& trophies = CStatTrophyManager::Instance();
    if (m_data.flag) {
        // Handlers run before the coins are spent and before the state is written, so they see the
        // new key together with the old state and balance.
        m_castleApplied.Invoke(self);
        trophies.OnStatEvent(kEventCastleApplied);
    } else {
        trophies.IncrementStat(kStatUpgradesBought);
        trophies.IncrementStat(kStatUpgradesApplied);
        trophies.OnStatEvent(kEventUpgradeBought);
        bool complete = true;
        for (int i = 1; i <= 3; ++i) {
            const std::wstring each = ParkUpgrades::LevelKey(name, i);
            if (ParkUpgrades::IsApplied(each))
                continue;
            // The level held until now counts as applied even if the list lacks it, and is added
            // here. With level 1 held, only 3 listed and 2 being bought, the loop adds 1 and the
            // attraction is complete.
            if (i == before)
                ParkUpgrades::AppliedLevels().push_back(each);
            else
                complete = false;
        }
        if (complete)
            trophies.OnStatEvent(kEventAttractionComplete);
    }
    // One counter serves all objects of this level, so their effects are numbered in a single
    // series.
    int counter = 0;
    for (const Core::THolder<CParkUpgradeObject>& object : GetUpgradeObjectsOfLevel(level))
        object->PlayUpgradeEffects(counter);
    // The price while the profile still holds the old state; never more than the player has.
    const int price = ParkUpgrades::GetPrice(m_data.id, level);
    CProfileManager::Instance().SpendCoins(price);
    m_coinsEvent.Invoke(-price);
    ParkUpgrades::SetState(m_data.id, level);
    Core::PlaySound("UP_applied", false, 0.0f);
    // An ordinary upgrade loses its sign with the purchase, while a castle part keeps its own.
    if (m_sign && !m_data.flag) {
        m_sign->Remove(false);
        m_sign = {};
    }
    // This comes after SetState, so handlers find the purchase fully stored. The event carries the
    // name of the next upgrade and is skipped when the definition names none.
    if (m_data.flag && !m_data.objectName.empty() && IsLevelApplied(1) && IsLevelApplied(2) && IsLevelApplied(3))
        m_upgradeUnlocked.Invoke(m_data.objectName);
}

bool CParkUpgradeObjectControl::IsLevelApplied(int level) const
{
    return ParkUpgrades::IsApplied(ParkUpgrades::LevelKey(m_data.name, level));
}

std::string CParkUpgradeObjectControl::GetUpgradeName() const
{
    // The first look speaks for the whole control, which relies on its looks all belonging to one
    // upgrade.
    return m_objects.empty() ? std::string() : m_objects.front()->GetUpgradeName();
}

int CParkUpgradeObjectControl::GetUpgradeState() const
{
    // The state is stored per upgrade, so one look is enough to reach it. Level 1 stands in when
    // no level 0 look has a picture; with neither, the answer is 0.
    Core::THolder<CParkUpgradeObject> object = FindUpgradeObject(0);
    if (!object)
        object = FindUpgradeObject(1);
    return object ? object->GetUpgradeState() : 0;
}

Core::THolder<CParkUpgradeObject> CParkUpgradeObjectControl::FindUpgradeObject(int level) const
{
    for (const Core::THolder<CParkUpgradeObject>& object : m_objects) {
        if (object->GetLevel() != level)
            continue;
        // A look whose picture is absent or has no children is passed over, and the search goes on
        // to the next one of the same level.
        const Core::THolder<Core::CContainer> picture = object->GetParkObject()->GetObjectChild();
        if (picture && !picture->GetChildren().empty())
            return object;
    }
    return {};
}

std::list<Core::THolder<CParkUpgradeObject>> CParkUpgradeObjectControl::GetUpgradeObjectsOfLevel(int level) const
{
    std::list<Core::THolder<CParkUpgradeObject>> result;
    for (const Core::THolder<CParkUpgradeObject>& object : m_objects) {
        if (object->GetLevel() != level)
            continue;
        const Core::THolder<Core::CContainer> picture = object->GetParkObject()->GetObjectChild();
        if (picture && !picture->GetChildren().empty())
            result.push_back(object);
    }
    return result;
}

// This follows the level being shown, not the stored state, so a preview of an available upgrade
// also counts.
bool CParkUpgradeObjectControl::IsBought() const { return m_level > 0 && !m_unavailable; }

bool CParkUpgradeObjectControl::IsLocked() const
{
    const int state = GetUpgradeState();
    return state == -2 || state == -3;
}

void CParkUpgradeObjectControl::UpdateAvailability()
{
    // The entries listing this upgrade are searched until some are found and then reused, so
    // m_data must be set before the first call. A repeated entry does no harm, because one granted
    // entry is enough.
    if (m_unlockEntries.empty()) {
        const std::vector<AD::SceneUnlockData>& unlocks = g_gameDatabase.parkMap.unlocks;
        for (std::size_t i = 0; i < unlocks.size(); ++i)
            for (const int32_t id : unlocks[i].upgrades)
                if (id == m_data.id)
                    m_unlockEntries.push_back(static_cast<int>(i));
    }
    // An upgrade that no entry lists stays unavailable.
    m_unavailable = true;
    for (const int entry : m_unlockEntries)
        if (Granted(static_cast<std::size_t>(entry)))
            m_unavailable = false;
}

bool CParkUpgradeObjectControl::WantsSign() const
{
    if (!m_data.flag)
        return true;
    // The castle has one sign for all its parts, carried by part 30. It is wanted once its entry
    // is granted and until the count reaches 15.
    return m_data.id == kFirstCastlePart && Granted(kCastleSignEntry)
        && ParkUpgrades::CastleUpgradeCount() < kCastleComplete;
}

void CParkUpgradeObjectControl::RebuildVisuals()
{
    for (const Core::THolder<CParkUpgradeObject>& object : m_objects)
        object->BuildVisuals(object->GetParkObject());
}

Core::Vector2 CParkUpgradeObjectControl::GetAnchor()
{
    std::map<int, Core::Vector2>& anchors = CProfileManager::Instance().GetPositionCache();
    // The first result is kept per upgrade id outside this control and later calls return it
    // unchanged, so the looks must be added and placed before the first call.
    if (const auto found = anchors.find(m_data.id); found != anchors.end())
        return found->second;
    Core::Vector2 point(0.0f, 0.0f);
    std::size_t best = 100;
    for (const Core::THolder<CParkUpgradeObject>& object : m_objects) {
        const Core::THolder<CParkObject> candidate = object->GetParkObject();
        // For an ordinary upgrade only looks on the map count, while a castle part may also be
        // anchored by a hidden one.
        if (!m_data.flag && candidate->IsDetached())
            continue;
        const std::string& name = candidate->GetObjectName();
        const std::size_t count = static_cast<std::size_t>(std::count(name.begin(), name.end(), '_'));
        // The name with the fewest underscores wins, and a tie keeps the earlier look: "wheel_1"
        // with one beats "wheel_1_a_video_clip" with four.
        if (count < best) {
            best = count;
            point = candidate->GetPosition();
        }
    }
    anchors[m_data.id] = point;
    return point;
}

Core::Vector2 CParkUpgradeObjectControl::GetFocusPoint()
{
    const Core::Vector2 anchor = GetAnchor();
    // With the anchor at (600, 300) and an offset of (-40, 25) the map scrolls to (560, 325).
    return Core::Vector2(anchor.x + static_cast<float>(m_data.pair1.first), anchor.y + static_cast<float>(m_data.pair1.second));
}

Core::Vector2 CParkUpgradeObjectControl::GetSignPoint()
{
    const Core::Vector2 anchor = GetAnchor();
    return Core::Vector2(anchor.x + static_cast<float>(m_data.pair3.first), anchor.y + static_cast<float>(m_data.pair3.second));
}

Core::Vector2 CParkUpgradeObjectControl::GetPosition() const
{
    // The panel position is used as it stands in the definition, without adding the anchor.
    return Core::Vector2(static_cast<float>(m_data.pair2.first), static_cast<float>(m_data.pair2.second));
}

void CParkUpgradeObjectControl::BeginHover()
{
    // The name appears only for an ordinary, available upgrade showing level 1 or higher, and an
    // existing marker is reused.
    if (!m_marker && m_level >= 1 && !m_unavailable && !m_data.flag) {
        const Core::THolder<CParkUpgradeObject> shown = FindUpgradeObject(m_level);
        if (shown) {
            const Core::THolder<CParkObject> object = shown->GetParkObject();
            m_marker = Anims::CUpgradeNameAnim::New();
            object->AddChild(m_marker);
            m_marker->SetDepth(kMarkerDepth - object->GetDepth());
            if (const Core::THolder<Core::CLabel> text = m_marker->GetText())
                text->SetText(Core::GetTextByKey(m_data.name, L"Upgrades"));
            // The marker has no position yet, so it stays transparent until MoveHoverMarker places
            // it.
            m_marker->SetOpacity(0.0f);
        }
    }
    // Coming back within the delay cancels the pending removal, so the marker stays without
    // flickering.
    if (m_marker)
        ClearActions();
}

void CParkUpgradeObjectControl::MoveHoverMarker(float x, float y)
{
    if (!m_marker)
        return;
    const Core::THolder<CParkUpgradeObject> shown = FindUpgradeObject(m_level);
    if (!shown)
        return;
    // The marker is a child of the map object, so the global point has to be converted to that
    // object's coordinates.
    m_marker->SetPosition(shown->GetParkObject()->GlobalToLocal(Core::Vector2(x, y)));
    if (m_marker->GetOpacity() == 0.0f)
        m_marker->SetOpacity(1.0f);
}

void CParkUpgradeObjectControl::EndHoverLater()
{
    if (!m_marker)
        return;
    // Clearing first restarts the 0.1 second wait, so repeated calls leave a single pending
    // removal.
    ClearActions();
    AddAction(Core::CWaitAction::Create(kMarkerDelay))
        ->Then(Core::Execute(ControlCall::Create(this, &CParkUpgradeObjectControl::RemoveMarker)));
}

void CParkUpgradeObjectControl::EndHover()
{
    ClearActions();
    RemoveMarker();
}

void CParkUpgradeObjectControl::RemoveMarker()
{
    if (!m_marker)
        return;
    // The local holder keeps the marker alive while the field is already empty, so a call arriving
    // during Remove finds no marker.
    const Core::THolder<Anims::CUpgradeNameAnim> marker = m_marker;
    m_marker = {};
    marker->Remove(false);
}

Core::THolder<Anims::CUpgradeNameAnim> CParkUpgradeObjectControl::GetHoverMarker() const { return m_marker; }

void CParkUpgradeObjectControl::Update(const float& dt)
{
    // This drives the delayed marker removal and has to run even without a sign, hence its place
    // before the return.
    UpdateActions(dt);
    if (!m_sign)
        return;
    if (const Core::THolder<CParkUpgradeSignButton> button = m_sign->GetObjectChild().Cast<CParkUpgradeSignButton>())
        button->Update(dt);
}
