#include "core3/TimedAnimator.h"

#include "core3/UpdaterList.h"

namespace Core {

void CTimedAnimator::Update(const float& dt)
{
    // Leaving the updater list may drop the last other reference on this.
    THolder<IUpdateble> self(GetRefCount() > 0 ? this : nullptr);
    m_time += dt;
    if (m_time > m_duration) {
        if (m_loop) {
            m_time -= m_duration;
        } else {
            m_time = 0.0f;
            m_playing = false;
            // A stopped clock leaves the list: otherwise it would go on counting unseen, a later
            // SetPlaying(false) could no longer take it out and SetPlaying(true) would register it twice.
            CUpdaterList::Instance().Remove(self);
        }
    }
    Step();
}

void CTimedAnimator::SetPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    THolder<IUpdateble> self(GetRefCount() > 0 ? this : nullptr);
    if (playing) {
        if (m_duration > 0.0f && self)
            CUpdaterList::Instance().Add(self);
    } else {
        // Left whatever the duration is now: it may have changed while the animator was registered.
        CUpdaterList::Instance().Remove(self);
    }
}

} // namespace Core
