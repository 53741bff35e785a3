/*
 * Makes animators over entries of the key-frame store; the lookup comes first, so Create builds
 * one only around an entry that was found.
 */
#include "core3/FrameAnimator.h"

#include "core3/KeyFrameStore.h"

namespace Core {

THolder<CFrameAnimator> CFrameAnimator::Create(const std::wstring& name)
{
    const CFrameAnimationData* animation = CAnimFramesData::Instance().FindFrameAnimation(name);
    if (!animation)
        return THolder<CFrameAnimator>();
    return THolder<CFrameAnimator>(new CFrameAnimator(animation));
}

CFrameAnimator::CFrameAnimator(const CFrameAnimationData* animation)
    : m_animation(animation)
{
}

} // namespace Core
