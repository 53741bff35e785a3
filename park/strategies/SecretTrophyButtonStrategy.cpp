/*
 * Puts a button into a map object and passes that object's enter, leave and click events on to it
 * until it has been clicked once. An empty m_button means there is nothing left to do, either
 * because Init found the profile flag set or because OnButtonClicked has run. Init marks the place
 * with a type that OnEvent later checks along with the name.
 */
#include "park/strategies/SecretTrophyButtonStrategy.h"

#include "anims/park/SecretTrophyButton.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/UI/ControlBase.h"
#include "park/board/ParkBoard.h"

namespace {

const std::string kPlaceName = "place_TrophyButton";
constexpr int kKind = 7;
constexpr short kFoundFlag = 3;
constexpr int kTrophyStatistic = 43;

} // namespace

CSecretTrophyButtonStrategy::CSecretTrophyButtonStrategy() = default;
CSecretTrophyButtonStrategy::~CSecretTrophyButtonStrategy()
{
    // A button that found no place belongs to no scene: its own children would keep it alive.
    if (m_button && !m_button->GetParent())
        m_button->Remove(false);
}

Core::THolder<Anims::CSecretTrophyButton> CSecretTrophyButtonStrategy::GetButton() const { return m_button; }

std::list<int> CSecretTrophyButtonStrategy::GetEvents()
{
    return { ParkEvents::ObjectEnter, ParkEvents::ObjectLeave, ParkEvents::ObjectClick, ParkEvents::LeaveOverview,
        ParkEvents::EnterOverview };
}

bool CSecretTrophyButtonStrategy::Init()
{
    // Leaves before the button is created, so for a profile that has already found it OnEvent
    // ignores every object event.
    if (CProfileManager::Instance().HasProfileFlag(kFoundFlag))
        return true;
    m_button = Anims::CSecretTrophyButton::New();
    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    const Core::THolder<CParkObject> place = scene ? scene->FindObject(kPlaceName) : Core::THolder<CParkObject>();
    if (!place)
        return true;
    place->SetPosition(2750, 2830);
    const Core::THolder<Core::CContainer> visual = place->GetObjectChild();
    if (visual) {
        // As a child of the picture, the button is scaled to 0.55 along with it.
        visual->AddChild(m_button);
        visual->SetScale(0.55f, 0.55f);
    }
    place->SetType(kKind);
    return true;
}

void CSecretTrophyButtonStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    // The overview flag is updated before the checks below, so it stays right even when these
    // events carry no data or the button is gone.
    if (id == ParkEvents::LeaveOverview)
        m_blocked = false;
    else if (id == ParkEvents::EnterOverview)
        m_blocked = true;
    if (!m_button || !data || !data->object || m_blocked)
        return;
    const Core::THolder<CParkObject> object = data->object;
    // Object events arrive for other map objects as well; both the type set in Init and the name
    // have to match.
    if (object->GetType() != kKind || object->GetObjectName() != kPlaceName)
        return;
    if (id == ParkEvents::ObjectEnter)
        m_button->OnMouseEnter();
    else if (id == ParkEvents::ObjectLeave)
        m_button->OnMouseLeave();
    else if (id == ParkEvents::ObjectClick)
        OnButtonClicked(object);
}

void CSecretTrophyButtonStrategy::OnButtonClicked(Core::THolder<CParkObject> place)
{
    // The click is counted and the flag stored before the place goes. Emptying m_button at the end
    // makes OnEvent return early, so a further click cannot count again.
    CStatTrophyManager::Instance().IncrementStat(kTrophyStatistic);
    CProfileManager::Instance().SetProfileFlag(kFoundFlag, true);
    place->SetDetached(true);
    place->Remove(false);
    m_button = {};
}
