/*
 * Sets the height of a meter's net for a value, either at once or through actions that the caller
 * has to run, and keeps the last value so that the next animation can work out its duration.
 */
#include "anims/registry/NetMeter.h"

#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The bar's top for an empty meter; a full one sits 410 pixels higher.
constexpr float kEmptyY = 211.0f;

} // namespace

void CNetMeter::SetValue(int value)
{
    ClearActions();
    if (const Core::THolder<Core::CComponent> net = GetNet())
        net->SetPosition(net->GetPosition().x, std::trunc(kEmptyY - m_step * static_cast<float>(value)));
    m_value = value;
}

std::vector<Core::THolder<Core::CActionBase>> CNetMeter::AnimateTo(int value)
{
    ClearActions();
    // std::clamp needs an upper bound no lower than the lower one, so a negative maximum counts as
    // 0.
    const int clamped = std::clamp(value, 0, std::max(m_maximum, 0));
    const Core::THolder<Core::CComponent> net = GetNet();
    const Core::THolder<Core::CComponent> light = GetLight();
    const Core::Vector2 from = net ? net->GetPosition() : Core::Vector2();
    const float newY = std::trunc(kEmptyY - m_step * static_cast<float>(clamped));
    const float d = std::fabs(newY - from.y);
    // The net covers 30 units a second: from 10 to 40 takes one second.
    const float duration = static_cast<float>(std::abs(clamped - m_value)) / 30.0f;
    if (light) {
        light->SetScale(light->GetScale().x, d);
        light->SetPosition(light->GetPosition().x, newY - kEmptyY - d * 0.5f);
        light->SetOpacity(1.0f);
    }
    std::vector<Core::THolder<Core::CActionBase>> actions;
    actions.push_back(Core::CWaitAction::Create(duration));
    actions.push_back(Core::CFlyAction::CreateFade(light, 1.5f, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false));
    actions.push_back(Core::CFlyAction::CreateMove(
        net, duration, Core::DoLineStrategy<Core::Vector2>::Create(from, Core::Vector2(from.x, newY)), false));
    // The target is stored before the actions have run; a call made midway takes its duration from
    // this value but its starting point from the net's real position.
    m_value = clamped;
    return actions;
}
