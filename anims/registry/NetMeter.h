#pragma once
// Base of the generated net meter of the Corner Block minigame: a bar whose "Net" child sinks as the
// net is used up, and a "Light" band that shows the part just used. The owner sets the value, the
// maximum and the step (pixels per unit). The action worker part goes first when it is destroyed,
// ending its running actions. SetValue and AnimateTo live with the minigame
// (minigames/corner_block/NetMeter.cpp).

#include "core3/Action.h"
#include "core3/Container.h"

#include <vector>

class CNetMeter : public Core::CContainer, public Core::CActionWorker {
public:
    CNetMeter() = default;
    ~CNetMeter() override;

    virtual Core::THolder<Core::CComponent> GetNet() = 0;
    virtual Core::THolder<Core::CComponent> GetLight() = 0;

    // Shows the value at once (not clamped).
    void SetValue(int value);
    // The animation to the value clamped to 0 ... maximum, not started: a wait as long as the bar
    // moves, the fade of the "Light" band (the wait's follow-up) and the move of the bar.
    std::vector<Core::THolder<Core::CActionBase>> AnimateTo(int value);

    int GetValue() const { return m_value; }
    int GetMaximum() const { return m_maximum; }
    float GetStep() const { return m_step; }
    void SetMaximum(int maximum) { m_maximum = maximum; }
    void SetStep(float step) { m_step = step; }
    void SetStoredValue(int value) { m_value = value; }

private:
    int m_value = 0;
    int m_maximum = 0;
    float m_step = 0.0f;
};
