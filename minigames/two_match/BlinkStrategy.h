#pragma once
// Components that blink. The chain lights its components one after the other, each fading in over
// half the period and out over the next half while the next one lights up, and starts again at the
// first: endlessly, for as long as its worker is advanced (Update).

#include "core3/Action.h"
#include "core3/Component.h"
#include "core3/RefCount.h"

#include <utility>
#include <vector>

class CBlinkStrategyBase : public Core::CRefCount, public Core::CActionWorker {
public:
    CBlinkStrategyBase() = default;
    ~CBlinkStrategyBase() override;

    virtual void Update(float dt);
    // The next blink; nothing in the base.
    virtual void Next();
    void SetTargets(std::vector<Core::THolder<Core::CComponent>> targets) { m_targets = std::move(targets); }
    const std::vector<Core::THolder<Core::CComponent>>& GetTargets() const { return m_targets; }
    float GetPeriod() const { return m_period; }

protected:
    std::vector<Core::THolder<Core::CComponent>> m_targets;
    float m_period = 1.0f;
};

class CBlinkStrategyChain : public CBlinkStrategyBase {
public:
    static Core::THolder<CBlinkStrategyChain> Create();

    // Lights the next component and arms the one after it half a period later.
    void Next() override;
    int GetIndex() const { return m_index; }

private:
    int m_index = -1;
};
