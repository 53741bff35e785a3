/*
 * Turns the database's decoration entries into spots on the park map and changes them as the
 * player decorates. Init builds the spots from the current profile; after that, board events reach
 * OnEvent, which handles hover, design mode and clicks. A click opens the decoration panel and
 * hooks its three events to OnDecorChosen, OnDecorPreview and OnDecorRemoved. These go through
 * ApplyDecoration, which swaps the picture and, when asked to save, writes the spot's record in
 * the profile. The design mode flag is shared: it decides whether Update blinks the spots and
 * whether empty ones react to the pointer.
 */
#include "park/decor/DecorationStrategy.h"

#include "anims/park/DecorNameDebug.h"
#include "anims/park/folders/Benches.h"
#include "anims/park/folders/Bushes.h"
#include "anims/park/folders/Figures.h"
#include "anims/park/folders/Flowers.h"
#include "anims/park/folders/Lampposts.h"
#include "anims/park/folders/Tables.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/StringUtils.h"
#include "core3/Strategies.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkBoardValueData.h"
#include "park/board/ParkMapScene.h"
#include "park/decor/ParkDecorObject.h"
#include "park/decor/ParkDecorPanel.h"
#include "park/screen/ParkScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

using SpotHolder = CDecorationStrategy::SpotHolder;

// Statistics and the achievement event counted for decorations.
constexpr int kStatDecorationsBought = 39;
constexpr int kStatDecorationsBought2 = 40;
constexpr int kStatDecorationsOwned = 41;
constexpr int kEventDecorationBought = 18;
constexpr int kSpotDepth = 6000;
constexpr int kUnderLayerDepthOffset = -6;
constexpr int kVisualDepth = 5;
constexpr int kNameLabelDepth = 7000;
constexpr float kDesignFadeTime = 0.5f;
constexpr float kHalfWidth = 840.0f;
constexpr float kHalfHeight = 525.0f;
const char* const kMarkerEffect = "Map_bulbulator_2";
const char* const kBoughtSound = "UP_decorbought";

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Joins all digits of the name, wherever they stand, into one number: "bench10" gives 10, "a1b2"
// gives 12, and a name without digits gives 0. The cast to unsigned char is needed because isdigit
// is undefined for negative char values.
long long NameNumber(const std::string& name)
{
    long long number = 0;
    for (const char c : name)
        if (std::isdigit(static_cast<unsigned char>(c)))
            number = number * 10 + (c - '0');
    return number;
}

// The decoration list's name as a text; a name that is no valid UTF-8 shows its bytes one by one.
std::wstring NameText(const std::string& name)
{
    try {
        return Utf8ToWString(name);
    } catch (const std::exception&) {
        return std::wstring(name.begin(), name.end());
    }
}

// The global transform is updated before the opacity is read, so callers don't get a value from
// before the latest change.
float WorldOpacity(const Core::THolder<CParkDecorObject>& spot)
{
    spot->UpdateGlobalTransform();
    return spot->GetGlobalOpacity();
}

// The sign of v; 1 for 0 (a spot right on the view centre gets the panel on its left and above).
float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

using EventDelegate = Core::CMethodDelegate4<CDecorationStrategy, void, SpotHolder, int, std::string, bool>;

} // namespace

namespace ParkDecor {

// Names with the same number, or with no digits at all, count as equal, so this order alone does
// not settle a full sequence; SortedClassNames sorts alphabetically first for that reason.
bool CompareDecorNames(const std::string& a, const std::string& b) { return NameNumber(a) < NameNumber(b); }

const ClassMap& ClassTable(int type)
{
    // Static because the function returns a reference, which must outlive the call.
    static const ClassMap empty;
    switch (type) {
    case Benches:
        return Anims::Benches::GetMap();
    case Lampposts:
        return Anims::Lampposts::GetMap();
    case Bushes:
        return Anims::Bushes::GetMap();
    case Figures:
        return Anims::Figures::GetMap();
    case Flowers:
        return Anims::Flowers::GetMap();
    case Tables:
        return Anims::Tables::GetMap();
    default:
        return empty;
    }
}

std::vector<std::string> SortedClassNames(int type)
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : ClassTable(type))
        names.push_back(name);
    // Alphabetical first, so that names of the same number keep one order whatever the map's order.
    std::sort(names.begin(), names.end());
    // This sort has to be the stable one, or names of equal number could lose their alphabetical
    // order. With "bench10" and "bench2" the first sort puts "bench10" in front and this one turns
    // them round. The first name of the result is also what ApplyDecoration uses for an empty
    // class name.
    std::stable_sort(names.begin(), names.end(), CompareDecorNames);
    return names;
}

namespace {
    // The lookup uses a lower-case copy of the name, so "Bench3" finds the key "bench3". The
    // pointer returned leads into the game database and is null when the class has no lock.
    const AD::TrophyData* FindTrophyLock(const std::string& className)
    {
        std::string key = className;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        const auto found = g_gameDatabase.trophies.find(key);
        return found == g_gameDatabase.trophies.end() ? nullptr : &found->second;
    }
} // namespace

bool IsLockedByTrophy(const std::string& className)
{
    const AD::TrophyData* lock = FindTrophyLock(className);
    if (!lock)
        return false;
    const auto step = std::find_if(g_gameDatabase.trophySteps.begin(), g_gameDatabase.trophySteps.end(),
        [&](const AD::TrophyStepData& s) { return s.stat == lock->value; });
    // A lock whose statistic has no trophy step has no threshold to compare with, so the class
    // counts as open.
    if (step == g_gameDatabase.trophySteps.end())
        return false;
    const std::vector<int32_t>& counters = Profile().statisticCounters;
    // A statistic number that is negative or beyond the player's counters reads as 0, as if
    // nothing had been counted yet.
    const int32_t counter
        = lock->value >= 0 && std::size_t(lock->value) < counters.size() ? counters[std::size_t(lock->value)] : 0;
    // Reaching the threshold is enough: with a threshold of 10 the class is locked at 9 and open
    // at 10.
    return counter < step->threshold;
}

std::wstring GetTrophyTextKey(const std::string& className)
{
    // The key depends on the lock entry alone, not on the player's counter, so it is also returned
    // after the trophy has been earned.
    const AD::TrophyData* lock = FindTrophyLock(className);
    return lock ? L"Trophy.Trophy_" + std::to_wstring(lock->value) : std::wstring();
}

} // namespace ParkDecor

CDecorationStrategy::CDecorationStrategy(Core::THolder<CParkScreen> parkScreen)
    : m_parkScreen(std::move(parkScreen))
{
}

CDecorationStrategy::~CDecorationStrategy() = default;

std::list<int> CDecorationStrategy::GetEvents()
{
    // Each id listed here has its case in OnEvent; keep the two in step when adding one.
    return { ParkEvents::DesignMode, ParkEvents::ObjectClick, ParkEvents::ObjectEnter, ParkEvents::ObjectLeave,
        ParkEvents::NetbookModeChanged, ParkEvents::LeaveOverview, ParkEvents::EnterOverview };
}

bool CDecorationStrategy::Init()
{
    for (const auto& [key, entry] : g_gameDatabase.decorations) {
        // The index operator inserts a fresh record for an entry the profile does not know yet, so
        // a spot has a record from its first start on.
        DecorationEntry& state = Profile().decorations.owned[entry.name];
        const SpotHolder spot = CreateSpot(entry, state);
        // The saved state may have been made anew above: read it again through the spot.
        const DecorationEntry current = spot->GetSpotState();
        // Nothing is saved here, since the values come from the profile itself. The result is an
        // empty holder when the record names no group or a group the entry does not accept.
        const Core::THolder<Core::CComponent> visual
            = ApplyDecoration(spot, current.decoration, current.type, current.flipped, false);
        if (current.hasDecoration) {
            // The spot's constructor turned pulsing off for a decorated spot. It is turned on
            // again here because Update blinks just the pulsing spots in design mode.
            spot->SetPulsing(true);
            spot->SetSelected(false);
        } else {
            // An empty spot is both transparent and invisible. Update makes it visible once design
            // mode runs, and the opacity of 0 keeps OnClick from accepting it outside that mode.
            spot->SetOpacity(0.0f);
            spot->SetVisible(false);
            spot->SetSelected(false);
            spot->SetPulsing(true);
            AddSpotMarker(spot);
        }
        m_visuals.push_back(visual);
        m_spots.push_back(spot);
    }
    return true;
}

SpotHolder CDecorationStrategy::CreateSpot(const AD::DecorData& entry, const DecorationEntry& state)
{
    // A state made just now has no kind yet: the spot then keys its state by the entry's name, as every
    // saved state is keyed.
    const SpotHolder spot(new CParkDecorObject(state.kind.empty() ? entry.name : state.kind));
    spot->SetType(CParkDecorObject::kObjectType);
    spot->SetObjectName(entry.name);
    // This container stays on the spot for good, and ApplyDecoration exchanges the decoration
    // inside it. The hover and selection glows are added to the spot itself, so an exchange does
    // not touch them.
    const Core::THolder<Core::CContainer> visual = Core::CContainer::Create();
    visual->SetName(L"object");
    spot->AddChild(visual);
    spot->SetVisual(visual);
    spot->SetPosition(entry.position);
    // The default depth is the entry's layer plus 6000. If the entry names a layer found in the
    // board's depth table, that layer's depth minus 6 is the base instead: layer 2 over a depth of
    // 500 gives 496, while an unknown name leaves 6002.
    int depth = entry.layer + kSpotDepth;
    if (!entry.underLayer.empty()) {
        const auto& depths = GetBoard()->GetDepthTable();
        const auto found = depths.find(entry.underLayer);
        if (found != depths.end())
            depth = entry.layer + found->second + kUnderLayerDepthOffset;
    }
    spot->SetDepth(depth);
    // Areas count from 1 and spot indices from 0. An area of 0 becomes -1, which IsLocked treats
    // as locked.
    spot->SetSpotIndex(entry.area - 1);
    if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene()) {
        scene->AddChild(spot);
        scene->AppendObject(spot);
    }
    return spot;
}

// The checks on spot, group and class, and the creation of the new picture, all come before the
// old picture is removed. A refused call therefore leaves the spot's picture and its record as
// they were.
Core::THolder<Core::CComponent> CDecorationStrategy::ApplyDecoration(
    SpotHolder spot, const std::string& className, int type, bool flipped, bool save)
{
    if (!spot || type == ParkDecor::None)
        return {};
    const auto entry = g_gameDatabase.decorations.find(spot->GetObjectName());
    if (entry == g_gameDatabase.decorations.end())
        return {};
    const AD::DecorData& decor = entry->second;
    if (std::find(decor.available.begin(), decor.available.end(), type) == decor.available.end())
        return {};
    const ParkDecor::ClassMap& classes = ParkDecor::ClassTable(type);
    std::string name = className;
    if (name.empty()) {
        const std::vector<std::string> names = ParkDecor::SortedClassNames(type);
        if (!names.empty())
            name = names.front();
    }
    const auto factory = classes.find(name);
    if (factory == classes.end() || !factory->second)
        return {};
    const Core::THolder<Core::CComponent> visual(factory->second->Create());
    if (!visual)
        return {};
    // A negative x scale mirrors the picture about its own origin. CreateGlowSprite relies on this
    // when it places a glow on a flipped spot.
    visual->SetScale(flipped ? -1.0f : 1.0f, 1.0f);
    visual->SetDepth(kVisualDepth);

    const Core::THolder<Core::CContainer> picture = spot->GetObjectChild();
    if (picture) {
        // The list is copied because RemoveChild changes the container's children while the loop
        // runs.
        const std::list<Core::THolder<Core::CComponent>> children = picture->GetChildren();
        for (const Core::THolder<Core::CComponent>& child : children) {
            picture->RemoveChild(child);
            child->Remove(false);
        }
    }
    // The record takes the resolved name, so an empty class name is stored as the class really
    // shown. This changes the profile in memory; calling SaveSettings is left to the caller.
    if (save) {
        DecorationEntry& state = Profile().decorations.owned[spot->GetObjectName()];
        // The object name is also the key of this record, so on the next start CreateSpot gives
        // the spot a name that leads back to the same record.
        state.kind = spot->GetObjectName();
        state.decoration = name;
        state.type = type;
        state.flipped = flipped;
        state.hasDecoration = true;
    }
    if (CParkScreen::GetDecorationNamesShown()) {
        const Core::THolder<Anims::CDecorNameDebug> label = Anims::CDecorNameDebug::New();
        // The label's depth and the spot's add up to 7000 whatever the spot's layer: a spot at
        // 6002 gets a label at 998.
        label->SetDepth(kNameLabelDepth - spot->GetDepth());
        if (const Core::THolder<Core::CLabel> text = label->GetText())
            text->SetText(NameText(decor.name));
        spot->AddChild(label);
    }
    if (picture)
        picture->AddChild(visual);
    return visual;
}

void CDecorationStrategy::AddSpotMarker(SpotHolder spot)
{
    const std::string effect = CProfileManager::Instance().GetDeviceVariant(kMarkerEffect);
    if (effect.empty() || Profile().netbookMode || !spot)
        return;
    const Core::THolder<Core::CEmitter> emitter = Core::CEmitter::Create(effect);
    if (!emitter)
        return;
    emitter->SetLoopMode(true);
    emitter->SetVisible(true);
    emitter->SetDepth(spot->GetDepth());
    emitter->SetPosition(spot->GetPosition());
    // The emitter joins the scene and not the spot, because an empty spot is hidden and
    // transparent while its marker has to show. The spot keeps a holder so that RemoveMarker can
    // find the emitter later.
    if (const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene())
        scene->AddChild(emitter);
    spot->SetMarker(emitter);
}

// Does nothing for a spot without a marker, so callers need not check first.
void CDecorationStrategy::RemoveMarker(const SpotHolder& spot)
{
    const Core::THolder<Core::CComponent> marker = spot->GetMarker();
    if (!marker)
        return;
    marker->Remove(false);
    spot->SetMarker({});
}

// The lock is read from the profile at each call, so a spot unlocked during play becomes usable
// without being created again.
bool CDecorationStrategy::IsUsable(const SpotHolder& spot) const
{
    return spot && spot->GetType() == CParkDecorObject::kObjectType && !spot->IsLocked();
}

SpotHolder CDecorationStrategy::FindSpot(const std::string& name) const
{
    for (const SpotHolder& spot : m_spots)
        if (spot->GetObjectName() == name)
            return spot;
    return {};
}

void CDecorationStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    switch (id) {
    case ParkEvents::DesignMode:
        SetDesignMode(data->boolValue);
        break;
    case ParkEvents::ObjectClick:
        OnClick(*data);
        break;
    case ParkEvents::ObjectEnter:
    case ParkEvents::ObjectLeave: {
        // Between EnterOverview and LeaveOverview both the enter and the leave event are ignored,
        // so glows are neither lit nor put out in that time.
        if (m_hoverSuspended)
            break;
        // An object of another class casts to an empty holder, which IsUsable turns down.
        const SpotHolder spot = data->object.Cast<CParkDecorObject>();
        if (!IsUsable(spot) || WorldOpacity(spot) < 0.0f)
            break;
        // Outside design mode an empty spot is transparent, so a glow would appear over nothing.
        if (!spot->GetSpotState().hasDecoration && !m_designMode)
            break;
        if (id == ParkEvents::ObjectEnter)
            spot->ShowHoverGlow();
        else
            spot->HideHoverGlow();
        break;
    }
    case ParkEvents::NetbookModeChanged:
        // Acts when the mode has just been switched on. Switching it off adds no markers here;
        // they come from Init and OnDecorRemoved.
        if (Profile().netbookMode)
            for (const SpotHolder& spot : m_spots)
                RemoveMarker(spot);
        break;
    case ParkEvents::EnterOverview:
        m_hoverSuspended = true;
        break;
    case ParkEvents::LeaveOverview:
        m_hoverSuspended = false;
        break;
    default:
        break;
    }
}

void CDecorationStrategy::OnClick(CParkBoardValueData& data)
{
    if (!data.object || data.object->GetType() != CParkDecorObject::kObjectType)
        return;
    m_clickedSpot = data.object.Cast<CParkDecorObject>();
    const SpotHolder spot = m_clickedSpot;
    // The opacity limit shuts out empty spots outside design mode, which stand at 0. In design
    // mode the blink never falls below 0.3, so they can be clicked.
    if (IsUsable(spot) && WorldOpacity(spot) > 0.1f && spot->HitTest(data.position) && m_parkScreen) {
        const Core::THolder<CParkDecorPanel> before = m_parkScreen->GetDecorationPanel();
        m_parkScreen->ShowDecorPanel(spot);
        const Core::THolder<CParkDecorPanel> panel = m_parkScreen->GetDecorationPanel();
        // A panel that was open already (the map's input is blocked while one is) keeps its place and
        // handlers.
        if (panel && panel != before) {
            // From here on the spot's place is measured from the view centre and limited to half
            // of a 1680 by 1050 screen, so a spot outside the view is treated as lying on its
            // edge.
            const Core::Vector2 g = spot->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
            const Core::Vector2 v = GetBoard()->GetViewPosition();
            const Core::Vector2 d(
                std::clamp(g.x - v.x, -kHalfWidth, kHalfWidth), std::clamp(g.y - v.y, -kHalfHeight, kHalfHeight));
            float w = 0.0f;
            float h = 0.0f;
            if (const Core::THolder<Core::CSprite> back = panel->GetBackPanel()) {
                const Core::Bounds bounds = back->GetBounds();
                w = std::fabs(bounds.right - bounds.left);
                h = std::fabs(bounds.bottom - bounds.top);
            }
            // The panel is shifted from the spot towards the view centre. For an offset of (200,
            // -100) and a back panel of 400 by 300, x is 840 + 200 - 280 = 760 and y is 525 - 100
            // + 300 = 725. Without a back panel both sizes are 0 and the panel sits at the spot.
            panel->SetPosition(kHalfWidth + d.x - 0.7f * w * Sign(d.x), kHalfHeight + d.y - h * Sign(d.y));
            panel->DecorChosenEvent.Add(EventDelegate::Create(this, &CDecorationStrategy::OnDecorChosen));
            panel->DecorPreviewEvent.Add(EventDelegate::Create(this, &CDecorationStrategy::OnDecorPreview));
            panel->DecorRemovedEvent.Add(EventDelegate::Create(this, &CDecorationStrategy::OnDecorRemoved));
        }
    }
    m_clickedSpot = {};
}

void CDecorationStrategy::SetDesignMode(bool on)
{
    m_designMode = on;
    if (on) {
        // Restarting the clock makes the blink begin at its lowest opacity, 0.3.
        m_pulseTime = 0.0f;
        for (const SpotHolder& spot : m_spots)
            if (IsUsable(spot))
                spot->SetSelected(true);
        return;
    }
    for (const SpotHolder& spot : m_spots) {
        if (!IsUsable(spot))
            continue;
        // Leaving the mode fades a spot from its present opacity, so a blink caught at 0.45 runs
        // smoothly to 1 if decorated or to 0 if empty. The flag was cleared above, so Update no
        // longer overwrites the opacity during the fade.
        const float to = spot->GetSpotState().hasDecoration ? 1.0f : 0.0f;
        AddAction(Core::CFlyAction::CreateFade(
            spot, kDesignFadeTime, Core::DoLineStrategy<float>::Create(WorldOpacity(spot), to), false));
        spot->SetSelected(false);
    }
}

void CDecorationStrategy::Update(const float& dt)
{
    // Must stay ahead of the early return: the fades started by SetDesignMode run after design
    // mode has ended.
    UpdateActions(dt);
    if (!m_designMode)
        return;
    m_pulseTime += 2.0f * dt;
    // The opacity swings between 0.3 and 0.55. The absolute value halves the sine's period, and
    // the clock runs at double speed, so one blink takes pi/2, about 1.57, in units of dt.
    const float alpha = std::fabs(0.25f * std::sin(m_pulseTime)) + 0.3f;
    for (const SpotHolder& spot : m_spots) {
        if (!IsUsable(spot))
            continue;
        if (!spot->IsVisible())
            spot->SetVisible(true);
        // A selected spot under the pointer has pulsing switched off by ShowHoverGlow and so keeps
        // its full opacity until the pointer leaves.
        if (spot->IsPulsing()) {
            spot->SetOpacity(alpha);
            // SetSelected creates no glow while the spot has no sprite, so it is tried again here
            // until a picture is there to carry one.
            if (!spot->HasSelectionGlow())
                spot->SetSelected(true);
        }
    }
}

void CDecorationStrategy::OnRejected()
{
    // Init also stores empty holders, for spots that got no picture, hence the check.
    for (const Core::THolder<Core::CComponent>& visual : m_visuals)
        if (visual)
            visual->Remove(false);
    m_spots.clear();
}

void CDecorationStrategy::OnDecorChosen(SpotHolder spot, int type, std::string className, bool flipped)
{
    if (!spot)
        return;
    // Choosing the decoration the spot already carries (a second click of a double click) buys nothing:
    // it only records the mirroring.
    const DecorationEntry& state = spot->GetSpotState();
    // The flag is part of the test because a removed decoration leaves its class and group in the
    // record: choosing the same one again after a removal is a new purchase.
    if (state.hasDecoration && state.decoration == className && state.type == type) {
        ApplyDecoration(spot, className, type, flipped, true);
        return;
    }
    // The money never goes below zero: a decoration the player cannot pay is not placed.
    if (!CProfileManager::Instance().CanAfford(ParkDecor::kPrice))
        return;
    CStatTrophyManager& trophies = CStatTrophyManager::Instance();
    // This counter goes down again in OnDecorRemoved, while the two below are only raised here.
    trophies.AddStatValue(kStatDecorationsOwned, 1.0f);
    trophies.AddStatValue(kStatDecorationsBought2, 1.0f);
    trophies.AddStatValue(kStatDecorationsBought, 1.0f);
    trophies.OnStatEvent(kEventDecorationBought);
    Profile().decorations.placedCount += 1;
    CProfileManager::Instance().SpendCoins(ParkDecor::kPrice);
    Core::PlaySound(kBoughtSound, false, 0.0f);
    ApplyDecoration(spot, className, type, flipped, true);
    RemoveMarker(spot);
    // The purchase is saved at once: the money spent and the decoration placed survive a crash.
    CProfileManager::Instance().SaveSettings();
}

// The picture on the spot changes but the record does not, so the next start of the board shows
// the recorded decoration again.
void CDecorationStrategy::OnDecorPreview(SpotHolder spot, int type, std::string className, bool flipped)
{
    ApplyDecoration(spot, className, type, flipped, false);
}

void CDecorationStrategy::OnDecorRemoved(SpotHolder spot, int type, std::string className, bool flipped)
{
    Profile().decorations.placedCount -= 1;
    CStatTrophyManager::Instance().AddStatValue(kStatDecorationsOwned, -1.0f);
    // Saving sets hasDecoration to true, so the flag has to be cleared after this call and not
    // before. Class and group stay in the record, and the flag alone marks the spot as empty.
    ApplyDecoration(spot, className, type, flipped, true);
    if (!spot)
        return;
    spot->GetSpotState().hasDecoration = false;
    // In design mode the opacity is left to Update, which keeps the emptied spot blinking so that
    // it can be clicked again.
    if (!m_designMode)
        spot->SetOpacity(0.0f);
    AddSpotMarker(spot);
    CProfileManager::Instance().SaveSettings();
}
