/*
 * Moves a node's position, scale, rotation or opacity one step per Update call by passing the
 * current value by reference through the base class's Calc. Two handles are tested on the way, the
 * node here and the strategy in Calc, so an animator with either one empty does nothing. The
 * rectangle variant runs its strategy without touching the node.
 */
#include "core3/PropertyAnimators.h"

namespace Core {

THolder<CPosAnimator> CPosAnimator::Create(
    THolder<DoBaseStrategy<Vector2>> strategy, THolder<CTransformParent> target)
{
    return THolder<CPosAnimator>(new CPosAnimator(strategy, target));
}

void CPosAnimator::Update(const float& t)
{
    if (!m_target.IsValid())
        return;
    // The strategy receives the present position in value, so it can build on it as well as
    // replace it.
    Vector2 value = m_target->GetPosition();
    if (Calc(value, t))
        m_target->SetPosition(value);
}

THolder<CScaleAnimator> CScaleAnimator::Create(
    THolder<DoBaseStrategy<Vector2>> strategy, THolder<CTransformParent> target)
{
    return THolder<CScaleAnimator>(new CScaleAnimator(strategy, target));
}

void CScaleAnimator::Update(const float& t)
{
    if (!m_target.IsValid())
        return;
    Vector2 value = m_target->GetScale();
    if (Calc(value, t))
        m_target->SetScale(value);
}

THolder<CRotationAnimator> CRotationAnimator::Create(
    THolder<DoBaseStrategy<float>> strategy, THolder<CTransformParent> target)
{
    return THolder<CRotationAnimator>(new CRotationAnimator(strategy, target));
}

void CRotationAnimator::Update(const float& t)
{
    if (!m_target.IsValid())
        return;
    float value = m_target->GetRotation();
    if (Calc(value, t))
        m_target->SetRotation(value);
}

THolder<CAlphaAnimator> CAlphaAnimator::Create(
    THolder<DoBaseStrategy<float>> strategy, THolder<CTransformParent> target)
{
    return THolder<CAlphaAnimator>(new CAlphaAnimator(strategy, target));
}

void CAlphaAnimator::Update(const float& t)
{
    if (!m_target.IsValid())
        return;
    // The choice is made again on every Update, so attaching the node to a parent or detaching it
    // takes effect at the next call.
    float value
        = m_target->GetTransformParent().IsValid() ? m_target->GetGlobalOpacity() : m_target->GetOpacity();
    if (Calc(value, t))
        m_target->SetOpacity(value);
}

THolder<CRectAnimator> CRectAnimator::Create(
    THolder<DoBaseStrategy<Bounds>> strategy, THolder<CTransformParent> target)
{
    return THolder<CRectAnimator>(new CRectAnimator(strategy, target));
}

void CRectAnimator::Update(const float& t)
{
    if (!m_target.IsValid())
        return;
    // The local rectangle of every node is four zeros and its setter keeps nothing, so the strategy's
    // result has nowhere to go.
    Bounds value;
    // The return value is dropped because no write depends on it.
    Calc(value, t);
}

} // namespace Core
