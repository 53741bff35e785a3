/*
 * Keeps a table that pairs map objects with cloned pictures and hangs a clone on the screen edge
 * while its object is out of view. Show and remove events change the table; Update does the
 * placing, asking FindZone beyond which edge an object lies and moving its icon into that zone's
 * control, or taking it off when the object is near the view. Hover picks the icon under the
 * pointer and Click acts on that pick, so a click with no hover before it does nothing.
 * RefreshIcons has the last word on whether the hungry icon shows.
 */
#include "park/strategies/IconNotifierStrategy.h"

#include "anims/park/ParkScreenUI.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/FlyActions.h"
#include "core3/Strategies.h"
#include "core3/Format.h"
#include "core3/StringUtils.h"
#include "core3/UI/ControlBase.h"
#include "park/board/ParkBoard.h"
#include "park/waypoints/WaypointRecords.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "park/screen/ParkScreen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRestOpacity = 0.5f;
constexpr float kFadeTime = 0.2f;
// Looked up in the profile's shownTutorials; the hungry icon stays hidden until this id is there.
constexpr int kHungryTutorial = 22;
constexpr int kHairTutorialStep = 24;
constexpr float kPi = 3.1415927f;

// Start value for fades: an icon that hangs in a zone reports its global opacity, a detached one
// its own.
float CurrentOpacity(Core::CComponent& c) { return c.GetParent() ? c.GetGlobalOpacity() : c.GetOpacity(); }

// Keeps the sign of the unclamped value, a zero counting as positive.
float ClampToHalf(float value, float half) { return value < 0 ? -std::min(-value, half) : std::min(value, half); }

} // namespace

CIconNotifierStrategy::CIconNotifierStrategy(Core::THolder<CParkScreen> screen)
    : m_screen(std::move(screen))
{
}

CIconNotifierStrategy::~CIconNotifierStrategy() = default;

std::list<int> CIconNotifierStrategy::GetEvents()
{
    // Adds to the base class's subscriptions instead of replacing them.
    std::list<int> events = CParkBoardStrategyBase::GetEvents();
    for (int id : { ParkEvents::ShowNotification, ParkEvents::RemoveNotification, ParkEvents::InterfaceMouseDown,
             ParkEvents::InterfaceMouseMove, ParkEvents::CameraMouseMove })
        events.push_back(id);
    return events;
}

bool CIconNotifierStrategy::Init()
{
    // The same 5040 by 3150 map that GetZoneRect writes out as its outer limits; the two have to
    // change together.
    m_map.left = 0;
    m_map.right = 5040;
    m_map.top = 0;
    m_map.bottom = 3150;
    return true;
}

Core::Vector2 CIconNotifierStrategy::GetViewCentre() const
{
    // The view position is an offset from the middle of the map: at (0, 0) the centre is (2520,
    // 1575), half of 5040 by 3150.
    const Core::Vector2 view = GetBoard()->GetViewPosition();
    return Core::Vector2(view.x + 2520, view.y + 1575);
}

Core::Bounds CIconNotifierStrategy::GetZoneRect(int zone) const
{
    // The view is 1680 by 1050, so its top left corner (l, t) is the centre minus (840, 525). For
    // a centre of (2520, 1575) that is (1680, 1050): zone 0 ends at y 980, zone 2 starts at y
    // 2100, and between them zone 1 ends at x 1400 and zone 3 starts at x 3640. The margins of 280
    // at the sides and 70 at the top let an object go a little off screen before its icon appears.
    const Core::Vector2 r = GetViewCentre();
    const float l = r.x - 840;
    const float t = r.y - 525;
    Core::Bounds b;
    switch (zone) {
    case 0:
        // With the view at the map's upper edge, t - 70 falls below 0 and the rectangle turns
        // inside out, so no point matches it.
        b.left = 0, b.right = 5040, b.top = 0, b.bottom = t - 70;
        break;
    case 1:
        b.left = 0, b.right = l - 280, b.top = t - 70, b.bottom = t + 1050;
        break;
    case 2:
        b.left = 0, b.right = 5040, b.top = t + 1050, b.bottom = 3150;
        break;
    case 3:
        b.left = l + 1960, b.right = 5040, b.top = t - 70, b.bottom = t + 1050;
        break;
    default:
        break;
    }
    return b;
}

int CIconNotifierStrategy::FindZone(float x, float y) const
{
    // The rectangles share their borders and the lower number wins: with the view centred on the
    // map, (1000, 980) lies in zones 0 and 1 and gives 0. A point outside the map matches none and
    // gives -1 too.
    for (int zone = 0; zone < 4; ++zone) {
        const Core::Bounds b = GetZoneRect(zone);
        if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom)
            return zone;
    }
    return -1;
}

Core::THolder<Core::UI::CControlBase> CIconNotifierStrategy::GetZoneControl(int zone) const
{
    if (!m_screen)
        return {};
    const Core::THolder<Anims::CParkScreenUI> ui = m_screen->GetParkScreenUI();
    if (!ui)
        return {};
    const auto& controls = ui->GetControlMap();
    // An empty holder comes back when the screen, its interface or the named control is missing,
    // or when the control is of another type; Update then skips the icon.
    const auto it = controls.find(Core::Format(std::string("IconZone{0}"), zone));
    return it == controls.end() ? Core::THolder<Core::UI::CControlBase>()
                                : it->second.Cast<Core::UI::CControlBase>();
}

Core::THolder<CParkObject> CIconNotifierStrategy::FindObjectOfIcon(const Core::THolder<Core::CContainer>& icon) const
{
    for (const Entry& entry : m_icons) {
        if (entry.second == icon)
            return entry.first;
    }
    return {};
}

// Gives the object an icon, replacing the one it has, so an object appears in the table once. The
// name is kept on the icon because RefreshIcons and Update recognise special notifications by it.
void CIconNotifierStrategy::AddNotification(Core::THolder<CParkObject> object, const std::string& name)
{
    if (!object)
        return;
    const Core::THolder<Core::CContainer> picture = object->GetObjectChild();
    if (!picture)
        return; // an object without a picture cannot get an icon
    // The zone gets a clone, so the object keeps its own picture on the map.
    const Core::THolder<Core::CContainer> icon = picture->Clone().Cast<Core::CContainer>();
    if (!icon)
        return;
    icon->SetName(Waypoints::WideFromData(name));
    icon->SetPosition(0, 0);
    icon->SetOpacity(kRestOpacity);
    auto it = std::find_if(m_icons.begin(), m_icons.end(), [&](const Entry& e) { return e.first == object; });
    if (it != m_icons.end()) {
        // The object's earlier icon leaves its zone.
        it->second->Remove(false);
        it->second = icon;
    } else {
        m_icons.emplace_back(object, icon);
    }
    RefreshIcons();
    if (name == "harvestIcon") {
        const Core::Vector2 p = object->GetPosition();
        // Tells the listeners whether the harvest object can be seen on the map or is represented
        // by an edge icon at this moment.
        CParkBoardValueData where(std::string(FindZone(p.x, p.y) == -1 ? "Map" : "Ui"));
        GetBoard()->SendEvent(ParkEvents::Trigger, &where);
    }
}

void CIconNotifierStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    if (!data)
        return;
    switch (id) {
    case ParkEvents::ShowNotification:
        AddNotification(data->object, data->text);
        break;
    case ParkEvents::RemoveNotification: {
        auto it = std::find_if(m_icons.begin(), m_icons.end(), [&](const Entry& e) { return e.first == data->object; });
        if (it != m_icons.end()) {
            it->second->Remove(false);
            m_icons.erase(it);
        }
        // Removing a harvest icon can bring the hungry one back, so visibility is worked out again
        // after the erase.
        RefreshIcons();
        ClearActions();
        // The hover is dropped whichever object lost its icon, so m_hovered cannot keep pointing
        // at an icon that left the table. The next move over an icon picks it again.
        m_hovered = {};
        break;
    }
    case ParkEvents::InterfaceMouseDown:
        Click(data->position);
        break;
    case ParkEvents::InterfaceMouseMove:
        Hover(data->position);
        break;
    // The pointer is now moving over the map, so an icon still marked as hovered dims again.
    case ParkEvents::CameraMouseMove:
        if (m_hovered)
            FadeBack();
        break;
    default:
        break;
    }
}

void CIconNotifierStrategy::FadeBack()
{
    // Running fades go first, so that two of them do not pull at the same opacity. The new one
    // starts from the present opacity, which avoids a jump when the brightening was cut short.
    ClearActions();
    QueueAction(Core::CFlyAction::CreateFade(m_hovered, kFadeTime,
        Core::DoLineStrategy<float>::Create(CurrentOpacity(*m_hovered), kRestOpacity), false));
    m_hovered = {};
}

void CIconNotifierStrategy::Hover(const Core::Vector2& position)
{
    // FadeBack empties m_hovered, so the same move can go on to pick another icon below. While the
    // pointer stays on the hovered icon the method returns, and the fade is not restarted on each
    // move.
    if (m_hovered && !m_hovered->HitTest(position))
        FadeBack();
    if (m_hovered)
        return;
    // The loop runs to the end: where icons overlap, the last one in the table becomes the hovered
    // one.
    for (const Entry& entry : m_icons) {
        if (!entry.second->HitTest(position))
            continue;
        m_hovered = entry.second;
        ClearActions();
        QueueAction(Core::CFlyAction::CreateFade(
            m_hovered, kFadeTime, Core::DoLineStrategy<float>::Create(CurrentOpacity(*m_hovered), 1.0f), false));
    }
}

void CIconNotifierStrategy::Click(const Core::Vector2& position)
{
    if (!m_hovered)
        return;
    // The quest panel takes precedence over an icon at the same spot.
    if (m_screen) {
        if (const Core::THolder<CParkQuestPanelParent> panel = m_screen->GetQuestPanel(); panel && panel->HitTest(position))
            return;
    }
    const Core::THolder<CParkObject> object = FindObjectOfIcon(m_hovered);
    if (!object)
        return;
    CParkBoardValueData clicked;
    // Sent before the scroll, so listeners hear of the click before the view is told to move.
    GetBoard()->SendEvent(ParkEvents::EdgeIconClicked, &clicked);
    CParkBoardValueData scroll(object->GetPosition());
    GetBoard()->SendEvent(ParkEvents::ScrollTo, &scroll);
}

void CIconNotifierStrategy::Update(const float& dt)
{
    UpdateActions(dt);
    const Core::Vector2 r = GetViewCentre();
    const bool hairStep = GetBoard()->GetTutorialStep() == kHairTutorialStep;
    const std::vector<Entry> icons = m_icons; // events sent below may change the table
    for (const Entry& entry : icons) {
        const Core::THolder<CParkObject>& object = entry.first;
        const Core::THolder<Core::CContainer>& icon = entry.second;
        const Core::Vector2 p = object->GetPosition();
        const int zone = FindZone(p.x, p.y);
        const bool hair = icon->GetName() == L"NotifyHairIconAnim" && hairStep;
        if (zone == -1) {
            if (hair) {
                CParkBoardValueData pointer(std::string("ToMap"));
                GetBoard()->SendEvent(ParkEvents::HarvestPointer, &pointer);
            }
            // Taking the icon out of its parent matters as much as hiding it: when the object goes
            // out of view again, the parent differs from the zone's control and the icon is
            // attached and turned anew.
            icon->SetVisible(false);
            if (const Core::THolder<Core::CContainer> parent = icon->GetParent())
                parent->RemoveChild(icon);
            continue;
        }
        const Core::THolder<Core::UI::CControlBase> zoneControl = GetZoneControl(zone);
        if (!zoneControl)
            continue;
        // The zone control's first child gives the length along which icons may slide. Without it
        // the bounds are zero and the icon stays in the middle.
        const Core::THolder<Core::CComponent> line = zoneControl->GetChildren().empty()
            ? Core::THolder<Core::CComponent>()
            : zoneControl->GetChildren().front();
        const Core::Bounds zoneBounds = zoneControl->GetBounds();
        const Core::Bounds lineBounds = line ? line->GetBounds() : Core::Bounds();
        Core::Vector2 d(p.x - r.x, p.y - r.y);
        // The edge's direction comes from the control's shape, not from the zone number: a wide
        // control slides icons along x, a tall one along y.
        const bool horizontal = (zoneBounds.right - zoneBounds.left) >= (zoneBounds.bottom - zoneBounds.top);
        if (horizontal) {
            d.x = ClampToHalf(d.x, (lineBounds.right - lineBounds.left) / 2);
            d.y = 0;
        } else {
            d.y = ClampToHalf(d.y, (lineBounds.bottom - lineBounds.top) / 2);
            d.x = 0;
        }
        icon->SetPosition(d);
        // Attaching and turning happen only when the zone changes, while the position above
        // follows the view on every update.
        if (icon->GetParent() != Core::THolder<Core::CContainer>(zoneControl)) {
            zoneControl->AddChild(icon);
            icon->SetVisible(true);
            // Global coordinates depend on the parent, so this has to come after AddChild.
            const Core::Vector2 g = icon->LocalToGlobal(Core::Vector2(0, 0));
            float rotation = 0;
            float flip = 1;
            if (!horizontal)
                rotation = g.x <= 840 ? kPi / 2 : -kPi / 2;
            else
                flip = g.y <= 525 ? -1.0f : 1.0f;
            if (!icon->GetChildren().empty()) {
                const Core::THolder<Core::CComponent>& pointer = icon->GetChildren().front();
                pointer->SetRotation(rotation);
                const Core::Vector2 s = pointer->GetScale();
                // The absolute values drop the mirroring of an earlier zone; otherwise going from
                // the top to the top again would flip the pointer back.
                pointer->SetScale(std::fabs(s.x), std::fabs(s.y) * flip);
            }
        }
        if (hair) {
            // The tutorial pointer's target is offset from the icon's position in its zone: 300 up
            // for wide zones, 600 to the side for tall ones. An icon at (0, 200) whose pointer was
            // turned by +90 degrees gives (-600, 200).
            Core::Vector2 target(0, 0);
            if (!icon->GetChildren().empty()) {
                const Core::Vector2 at = icon->GetPosition();
                if (horizontal)
                    target = Core::Vector2(at.x, at.y - 300);
                else
                    target = icon->GetChildren().front()->GetRotation() >= 0 ? Core::Vector2(at.x - 600, at.y)
                                                                              : Core::Vector2(at.x + 600, at.y);
            }
            CParkBoardValueData pointer(std::string("ToMap"));
            pointer.position = target;
            GetBoard()->SendEvent(ParkEvents::HarvestPointer, &pointer);
        }
    }
    // Has to follow the loop, which makes freshly attached icons visible, even a hungry icon that
    // should be hidden.
    RefreshIcons();
}

void CIconNotifierStrategy::RefreshIcons()
{
    Core::THolder<Core::CContainer> harvest;
    Core::THolder<Core::CContainer> hungry;
    for (const Entry& entry : m_icons) {
        if (entry.second->GetName() == L"harvestIcon")
            harvest = entry.second;
        else if (entry.second->GetName() == L"hungryIcon")
            hungry = entry.second;
    }
    if (!hungry)
        return;
    const Core::THolder<CParkObject> object = FindObjectOfIcon(hungry);
    const auto& shown = CProfileManager::Instance().GetCurrentProfile().shownTutorials;
    // A harvest notification suppresses the hungry one, and the object on the map is shown or
    // hidden together with its icon.
    const bool visible = shown.contains(kHungryTutorial) && !harvest;
    hungry->SetVisible(visible);
    if (object)
        object->SetVisible(visible);
}

void CIconNotifierStrategy::OnRejected()
{
    m_hovered = {};
    // The icons hang in the interface's controls, not in this strategy, so they are taken out
    // before the table forgets them.
    for (const Entry& entry : m_icons)
        entry.second->Remove(false);
    m_icons.clear();
}
