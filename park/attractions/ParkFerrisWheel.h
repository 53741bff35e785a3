#pragma once
// Base of the park's ferris wheels: its generated subclass hands out the cabin pivots, and Init gives
// each of them a swing animator stepped by the global updater list until the wheel is destroyed.

#include "core3/Container.h"
#include "park/attractions/AttractionAnimators.h"

#include <list>
#include <vector>

class CParkFerrisWheel : public Core::CContainer {
public:
    CParkFerrisWheel() = default;
    ~CParkFerrisWheel() override;

    void Init() override;
    virtual std::vector<Core::THolder<Core::CComponent>>& GetCabins() = 0;

    const std::list<Core::THolder<CFerrisWheelCabinAnimator>>& GetCabinAnimators() const { return m_animators; }

private:
    std::list<Core::THolder<CFerrisWheelCabinAnimator>> m_animators;
};
