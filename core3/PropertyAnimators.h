#pragma once
// Single-channel animators: each drives one property of one node from one motion strategy. Like the
// key animators they take a progress from 0 to 1 in Update, so they fit an animator's track list
// (CAnimator::AddTrack). Update reads the property, lets the strategy compute the value for the
// progress and writes it back only when the strategy produced one.

#include "core3/Bounds.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "core3/Strategies.h"
#include "core3/TransformParent.h"

namespace Core {

template <class TStrategyHolder> class CAnimatorBase;

// The strategy and the animated node, both held.
template <class T> class CAnimatorBase<THolder<DoBaseStrategy<T>>> : public IUpdateble {
public:
    CAnimatorBase(THolder<DoBaseStrategy<T>> strategy, THolder<CTransformParent> target)
        : m_strategy(strategy)
        , m_target(target)
    {
    }

protected:
    // Runs the strategy on value; false when there is nothing to write.
    bool Calc(T& value, const float& t) { return m_strategy.IsValid() && m_strategy->Calc(value, t); }

    THolder<DoBaseStrategy<T>> m_strategy;
    THolder<CTransformParent> m_target;
};

class CPosAnimator : public CAnimatorBase<THolder<DoBaseStrategy<Vector2>>> {
public:
    static THolder<CPosAnimator> Create(
        THolder<DoBaseStrategy<Vector2>> strategy, THolder<CTransformParent> target);
    using CAnimatorBase::CAnimatorBase;
    void Update(const float& t) override;
};

class CScaleAnimator : public CAnimatorBase<THolder<DoBaseStrategy<Vector2>>> {
public:
    static THolder<CScaleAnimator> Create(
        THolder<DoBaseStrategy<Vector2>> strategy, THolder<CTransformParent> target);
    using CAnimatorBase::CAnimatorBase;
    void Update(const float& t) override;
};

class CRotationAnimator : public CAnimatorBase<THolder<DoBaseStrategy<float>>> {
public:
    static THolder<CRotationAnimator> Create(
        THolder<DoBaseStrategy<float>> strategy, THolder<CTransformParent> target);
    using CAnimatorBase::CAnimatorBase;
    void Update(const float& t) override;
};

// Reads the opacity as seen on screen (the world opacity under a transform parent), writes the node's
// own opacity.
class CAlphaAnimator : public CAnimatorBase<THolder<DoBaseStrategy<float>>> {
public:
    static THolder<CAlphaAnimator> Create(
        THolder<DoBaseStrategy<float>> strategy, THolder<CTransformParent> target);
    using CAnimatorBase::CAnimatorBase;
    void Update(const float& t) override;
};

// Drives a node's local rectangle. No node type has a local rectangle yet: it reads as four zeros and a
// computed rectangle goes nowhere.
class CRectAnimator : public CAnimatorBase<THolder<DoBaseStrategy<Bounds>>> {
public:
    static THolder<CRectAnimator> Create(
        THolder<DoBaseStrategy<Bounds>> strategy, THolder<CTransformParent> target);
    using CAnimatorBase::CAnimatorBase;
    void Update(const float& t) override;
};

} // namespace Core
