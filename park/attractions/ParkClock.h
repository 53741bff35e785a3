#pragma once
// Base of the park's tower clocks: its generated subclass hands out the two arrows, which an animator
// stepped by the global updater list sets to the local time of day.

#include "core3/Container.h"
#include "park/attractions/AttractionAnimators.h"

class CParkClock : public Core::CContainer {
public:
    // Registers the animator (without arrows until Init).
    CParkClock();
    ~CParkClock() override;

    void Init() override;
    virtual Core::THolder<Core::CComponent> GetMinuteArrow() { return {}; }
    virtual Core::THolder<Core::CComponent> GetHourArrow() { return {}; }

    Core::THolder<CParkClockAnimator> GetClockAnimator() const { return m_animator; }

private:
    Core::THolder<CParkClockAnimator> m_animator;
};
