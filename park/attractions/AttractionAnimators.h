#pragma once
// The code-driven motions of the park map's attractions, stepped once per frame by the global updater
// list: a ferris-wheel cabin and the pirate ship swing between +5 and -5 degrees with an ease-in-out,
// and a tower clock's arrows show the local time of day through their key-frame animations.

#include "core3/Component.h"
#include "core3/Container.h"
#include "core3/RefCount.h"

// One cabin's swing: a sweep lasts 5 units of its own time, which runs at twice the frame time. It starts
// at a random whole unit (0 to 4), so the cabins of a wheel swing out of step.
class CFerrisWheelCabinAnimator : public Core::IUpdateble {
public:
    CFerrisWheelCabinAnimator();

    void Update(const float& dt) override;
    void SetCabin(Core::THolder<Core::CComponent> cabin);

    float GetElapsed() const { return m_elapsed; }
    bool IsBackward() const { return m_backward; }

private:
    Core::THolder<Core::CComponent> m_cabin;
    bool m_backward = false;
    float m_elapsed = 0;
    float m_sweepTime = 5.0f;
};

// The ship's swing: the cabin's law at the frame time's pace, from +5 degrees at the start.
class CParkPirateShipAnimator : public Core::IUpdateble {
public:
    void Update(const float& dt) override;
    void SetShip(Core::THolder<Core::CComponent> ship);

    float GetElapsed() const { return m_elapsed; }
    bool IsBackward() const { return m_backward; }

private:
    Core::THolder<Core::CComponent> m_ship;
    bool m_backward = false;
    float m_elapsed = 0;
    float m_sweepTime = 5.0f;
};

// The clock: minute arrow at minutes / 60, hour arrow at (hour of 12) / 12 of their animations; dt is not
// used. Does nothing until both arrows are given.
class CParkClockAnimator : public Core::IUpdateble {
public:
    void Update(const float& dt) override;
    void SetArrows(Core::THolder<Core::CContainer> hourArrow, Core::THolder<Core::CContainer> minuteArrow);
    // The two progresses for a local time of day.
    static float MinuteProgress(int minutes);
    static float HourProgress(int hours);

private:
    Core::THolder<Core::CContainer> m_minuteArrow;
    Core::THolder<Core::CContainer> m_hourArrow;
};

namespace Attractions {

// The swing's angle in radians for a sweep position x (0..1), forward or backward.
float SwingAngle(float x, bool backward);

} // namespace Attractions
