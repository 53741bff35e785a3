#pragma once
// Two components change places: each moves along the straight line between their two start positions
// towards the other's start, in 0.3 s. With swapBack they meet each other's start halfway through a
// longer run (0.45 s) and come back to their own, as a swap that does not take. The positions are
// written as absolute values every frame, so anything else moving the two meanwhile is overruled.

#include "core3/Action.h"
#include "core3/Component.h"
#include "core3/MathTypes.h"

class CCellSwapAction : public Core::CActionBase {
public:
    static constexpr float kDuration = 0.3f;

    // Reads both start positions now. The last flag is kept for the callers' sake and not read.
    static Core::THolder<CCellSwapAction> Create(
        Core::THolder<Core::CComponent> first, Core::THolder<Core::CComponent> second, bool swapBack, bool flag);

    CCellSwapAction(Core::THolder<Core::CComponent> first, Core::THolder<Core::CComponent> second, bool swapBack);
    ~CCellSwapAction() override;

    void Start() override { }
    void End() override { }
    void Update(const float& dt) override;

    float GetDuration() const { return m_duration; }

private:
    bool m_swapBack = false;
    float m_elapsed = 0.0f;
    float m_duration = kDuration;
    Core::THolder<Core::CComponent> m_first;
    Core::Vector2 m_firstStart;
    Core::THolder<Core::CComponent> m_second;
    Core::Vector2 m_secondStart;
    Core::Vector2 m_offset;
};
