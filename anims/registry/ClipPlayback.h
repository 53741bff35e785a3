#pragma once
// The generated classes' clips play through this one helper.

#include "core3/Animator.h"
#include "core3/Container.h"

namespace Anims {

// Plays start..end of the object's animation, forward, loop times (0 once, -1 without end).
inline void PlayTimeRange(Core::CContainer& object, float start, float end, int loop)
{
    const Core::THolder<Core::CAnimator> animator = object.GetAnimator();
    if (!animator)
        return;
    animator->SetStartTime(start);
    animator->SetEndTime(end);
    animator->SetLoopCount(loop);
    animator->SetReversed(false);
    animator->Play();
}

} // namespace Anims
