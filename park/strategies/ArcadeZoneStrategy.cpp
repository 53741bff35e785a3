/*
 * Puts the arcade's icon button on the park map and turns board events into its clips and the
 * opening of the arcade window. Init places the button when the profile already has the unlock;
 * otherwise the end of the introducing dialogue or a cleared obstacle does so later. Events then
 * find the arcade by object kind, and OpenWindow passes the request on to the park screen. The
 * overview events switch m_blocked, which holds back hover and click on the map. The delayed
 * opening runs through the action queue, so it depends on Update being called.
 */
#include "park/strategies/ArcadeZoneStrategy.h"

#include "anims/park/ArcadeZoneIconButton.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/UI/ControlBase.h"
#include "park/board/ParkBoard.h"
#include "park/waypoints/WaypointRecords.h"
#include "park/screen/ParkScreen.h"

namespace {

constexpr int kArcadeKind = 13;
const std::wstring kPlacePrefix = L"place_ArcadeZonePopup";
constexpr int kButtonDepth = 7000;
const std::string kIntroducingDialogue = "StoryDialogue 6";
// A profile flag number; that it equals kArcadeKind is a coincidence, and the two can change
// separately.
constexpr short kIntroducedFlag = 13;

} // namespace

CArcadeZoneStrategy::CArcadeZoneStrategy(Core::THolder<CParkScreen> screen)
    : m_screen(std::move(screen))
{
}

CArcadeZoneStrategy::~CArcadeZoneStrategy()
{
    m_iconButton = {};
    m_screen = {};
}

Core::THolder<Anims::CArcadeZoneIconButton> CArcadeZoneStrategy::GetIconButton() const { return m_iconButton; }

std::list<int> CArcadeZoneStrategy::GetEvents()
{
    return { ParkEvents::ObjectClick, ParkEvents::ObjectEnter, ParkEvents::ObjectLeave, ParkEvents::CameraMouseMove,
        ParkEvents::DialogueEnded, ParkEvents::LeaveOverview, ParkEvents::EnterOverview, ParkEvents::ObstacleCleared,
        ParkEvents::ArcadeButtonClicked };
}

// Open once its unlock entry (short list 5, element 2) is granted; a missing or short list is locked.
bool CArcadeZoneStrategy::IsUnlocked()
{
    const auto& lists = CProfileManager::Instance().GetCurrentProfile().shortLists;
    const auto it = lists.find(5);
    // The size test must come before the index: a list of two entries has no element 2 and counts
    // as locked. The value has to be exactly 1.
    return it != lists.end() && it->second.size() > 2 && it->second[2] == 1;
}

bool CArcadeZoneStrategy::Init()
{
    if (IsUnlocked())
        PlaceIconButton();
    return true;
}

// Does not check for an existing button, so callers test m_iconButton first; a second call would
// add another button and lose the handle to the first. Without a scene or a matching place it
// leaves m_iconButton empty.
void CArcadeZoneStrategy::PlaceIconButton()
{
    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (!scene)
        return;
    Core::THolder<CParkObject> place;
    for (const Core::THolder<CParkObject>& object : scene->GetObjects()) {
        if (Waypoints::WideFromData(object->GetObjectName()).rfind(kPlacePrefix, 0) == 0) {
            place = object;
            break;
        }
    }
    if (!place)
        return;
    // The place and the button both get the arcade kind, so IsArcadeObject accepts an event on
    // either of them.
    place->SetType(kArcadeKind);
    m_iconButton = Anims::CArcadeZoneIconButton::New();
    m_iconButton->SetDepth(kButtonDepth);
    m_iconButton->SetPosition(place->GetPosition());
    m_iconButton->SetType(kArcadeKind);
    scene->AddChild(m_iconButton);
    scene->AppendObject(m_iconButton);
}

bool CArcadeZoneStrategy::IsArcadeObject(Core::THolder<CParkObject> object)
{
    return object && object->GetType() == kArcadeKind;
}

void CArcadeZoneStrategy::OpenWindow()
{
    if (m_screen)
        m_screen->ShowArcadeZoneWindow();
}

void CArcadeZoneStrategy::Update(const float& dt) { UpdateActions(dt); }

void CArcadeZoneStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    switch (id) {
    case ParkEvents::LeaveOverview:
        m_blocked = false;
        break;
    case ParkEvents::EnterOverview:
        m_blocked = true;
        break;
    case ParkEvents::DialogueEnded:
        if (data && data->text == kIntroducingDialogue) {
            if (!m_iconButton) {
                CProfileManager::Instance().SetProfileFlag(kIntroducedFlag, true);
                PlaceIconButton();
            }
            // Tested again because PlaceIconButton may have found no place; then there is nothing
            // to scroll to, though the flag is already set.
            if (m_iconButton) {
                CParkBoardValueData scroll(m_iconButton->GetPosition());
                GetBoard()->SendEvent(ParkEvents::JumpTo, &scroll);
            }
        }
        break;
    case ParkEvents::ObjectEnter:
        if (!m_blocked && data && IsArcadeObject(data->object) && m_iconButton)
            m_iconButton->PlayClip0();
        break;
    case ParkEvents::ObjectLeave:
        if (!m_blocked && data && IsArcadeObject(data->object) && m_iconButton)
            m_iconButton->PlayClip3();
        break;
    case ParkEvents::ObjectClick:
        if (!m_blocked && data && IsArcadeObject(data->object)) {
            if (m_iconButton)
                m_iconButton->PlayClip1();
            OpenWindow();
            // One event for each tutorial number. The delayed opening below sends neither.
            CParkBoardValueData first(117);
            GetBoard()->SendEvent(ParkEvents::CloseTutorial, &first);
            CParkBoardValueData second(119);
            GetBoard()->SendEvent(ParkEvents::CloseTutorial, &second);
        }
        break;
    case ParkEvents::ObstacleCleared:
        // An obstacle may have brought the unlock. The second test keeps later clearings from
        // placing another button.
        if (IsUnlocked() && !m_iconButton)
            PlaceIconButton();
        break;
    case ParkEvents::ArcadeButtonClicked:
        if (m_iconButton) {
            // The wait is one second, and m_blocked is not consulted here, unlike for clicks on
            // the map.
            Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(1.0f);
            wait->Then(Core::Execute(
                Core::CMethodDelegate0<CArcadeZoneStrategy, void>::Create(this, &CArcadeZoneStrategy::OpenWindow)));
            QueueAction(wait);
        }
        break;
    default:
        break;
    }
}
