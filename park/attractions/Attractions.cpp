/*
 * Connects the attractions to their animators through the global updater list. The clock and the
 * pirate ship register one animator in the constructor, which idles until Init supplies its parts;
 * the ferris wheel creates its animators in Init, one per cabin. The destructors take them off the
 * list again.
 */
#include "park/attractions/ParkClock.h"
#include "park/attractions/ParkFerrisWheel.h"
#include "park/attractions/ParkPirateShip.h"

#include "core3/UpdaterList.h"

CParkFerrisWheel::~CParkFerrisWheel()
{
    // Otherwise the global list would go on stepping animators for a wheel that is gone.
    for (const Core::THolder<CFerrisWheelCabinAnimator>& animator : m_animators)
        Core::CUpdaterList::Instance().Remove(animator);
    m_animators.clear();
}

void CParkFerrisWheel::Init()
{
    Core::CContainer::Init();
    // To be run once, as another pass would give every cabin a second animator.
    for (std::size_t i = 0; i < GetCabins().size(); ++i) {
        const Core::THolder<Core::CComponent> cabin = GetCabins()[i];
        const Core::THolder<CFerrisWheelCabinAnimator> animator(new CFerrisWheelCabinAnimator());
        Core::CUpdaterList::Instance().Add(animator);
        animator->SetCabin(cabin);
        m_animators.push_back(animator);
    }
}

CParkClock::CParkClock()
    : m_animator(new CParkClockAnimator())
{
    Core::CUpdaterList::Instance().Add(m_animator);
}

CParkClock::~CParkClock()
{
    Core::CUpdaterList::Instance().Remove(m_animator);
    m_animator = {};
}

void CParkClock::Init()
{
    Core::CContainer::Init();
    // An arrow that is not a container casts to an empty holder, and the animator then moves
    // neither arrow.
    m_animator->SetArrows(GetHourArrow().Cast<Core::CContainer>(), GetMinuteArrow().Cast<Core::CContainer>());
}

CParkPirateShip::CParkPirateShip()
    : m_animator(new CParkPirateShipAnimator())
{
    Core::CUpdaterList::Instance().Add(m_animator);
}

CParkPirateShip::~CParkPirateShip()
{
    Core::CUpdaterList::Instance().Remove(m_animator);
    m_animator = {};
}

void CParkPirateShip::Init()
{
    Core::CContainer::Init();
    m_animator->SetShip(GetShip().Cast<Core::CComponent>());
}
