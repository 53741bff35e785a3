/*
 * Reads a component's pose, lets the key strategy replace it for the given progress, and writes it
 * back when the strategy reports a change.
 */
#include "core3/KeyAnimator.h"

#include "core3/Component.h"

namespace Core {

THolder<CKeyAnimator> CKeyAnimator::Create(THolder<CComponent> target, const KeyList& keys)
{
    return THolder<CKeyAnimator>(new CKeyAnimator(target, keys));
}

CKeyAnimator::CKeyAnimator(THolder<CComponent> target, const KeyList& keys)
    : m_target(target)
{
    m_strategy.SetKeys(keys);
}

CKeyAnimator::~CKeyAnimator() = default;

void CKeyAnimator::Update(const float& progress)
{
    if (!m_target.IsValid())
        return;
    CComponent& target = *m_target;
    const float opacity
        = target.GetTransformParent().IsValid() ? target.GetGlobalOpacity() : target.GetOpacity();
    // The current pose must go in: at the final key the strategy compares against it and returns
    // false when they match, which spares a needless SetTransform.
    CTransformKey state(target.GetPosition(), target.GetScale(), target.GetRotation(), opacity);
    if (m_strategy.Calc(state, progress))
        target.SetTransform(state.position, state.scale, state.rotation, state.opacity);
}

} // namespace Core
