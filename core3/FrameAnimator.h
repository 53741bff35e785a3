#pragma once
// Keeps the clock of a frame animation of the key-frame store for a target object. The frames and the
// target are held for the owner; the animator applies neither. It never loops: it stops at the end of
// its duration.

#include "core3/TimedAnimator.h"

#include <string>

namespace Core {

struct CFrameAnimationData;

class CFrameAnimator : public CTimedAnimator {
public:
    // Empty when the store has no frame animation of that name.
    static THolder<CFrameAnimator> Create(const std::wstring& name);

    void SetTarget(THolder<CRefCount> target) { m_target = target; }
    THolder<CRefCount> GetTarget() const { return m_target; }
    const CFrameAnimationData* GetAnimation() const { return m_animation; }

private:
    explicit CFrameAnimator(const CFrameAnimationData* animation);

    const CFrameAnimationData* m_animation = nullptr; // owned by the store
    THolder<CRefCount> m_target;
};

} // namespace Core
