/*
 * Each call of the chain's Next fades one light in and out and books the following call on the
 * object's own action worker, so one outside call starts the loop and Update keeps it running.
 */
#include "minigames/two_match/BlinkStrategy.h"

#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

CBlinkStrategyBase::~CBlinkStrategyBase()
{
    // The re-arming call holds this object's delegate.
    ClearActions();
}

void CBlinkStrategyBase::Update(float dt) { UpdateActions(dt); }

void CBlinkStrategyBase::Next() { }

Core::THolder<CBlinkStrategyChain> CBlinkStrategyChain::Create()
{
    return Core::THolder<CBlinkStrategyChain>(new CBlinkStrategyChain());
}

void CBlinkStrategyChain::Next()
{
    // With no targets nothing is re-armed, so the loop ends here and needs another call of Next
    // once targets are set.
    if (m_targets.empty())
        return;
    m_index += 1;
    if (m_index >= static_cast<int>(m_targets.size()))
        m_index = 0;
    const Core::THolder<Core::CComponent> light = m_targets[static_cast<std::size_t>(m_index)];
    const float half = m_period / 2.0f;
    QueueAction(Core::CFlyAction::CreateFade(light, half, Core::DoLineStrategy<float>::Create(light->GetGlobalOpacity(), 1.0f), false))
        ->Then(Core::CFlyAction::CreateFade(light, half, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false));
    AddAction(Core::CWaitAction::Create(half))
        ->Then(Core::Execute(Core::CMethodDelegate0<CBlinkStrategyBase, void>::Create(this, &CBlinkStrategyBase::Next)));
}
