#pragma once
// The clock shared by the mesh and frame animators: a time that runs from 0 to a duration and then
// either wraps (looping) or stops. The global updater list steps the animator while it is registered.

#include "core3/RefCount.h"

namespace Core {

class CTimedAnimator : public IUpdateble {
public:
    // One clock step: time += dt; past the duration a looping clock subtracts the duration once, any
    // other clock goes back to 0, clears its playing flag and leaves the updater list. Then Step runs.
    void Update(const float& dt) override;

    void SetDuration(float duration) { m_duration = duration; }
    void SetTime(float time) { m_time = time; }
    // Nothing when the flag already has that value. Otherwise stores it and, when the duration is above
    // 0, enters the updater list (true) or leaves it (false). A new animator's flag is already set, so
    // it is started by MarkStopped (or SetPlaying(false)) followed by SetPlaying(true).
    void SetPlaying(bool playing);
    // Set or clear the flag only; the updater list is not touched.
    void MarkPlaying() { m_playing = true; }
    void MarkStopped() { m_playing = false; }

    float GetTime() const { return m_time; }
    float GetDuration() const { return m_duration; }
    bool IsLooping() const { return m_loop; }
    bool IsPlaying() const { return m_playing; }

protected:
    CTimedAnimator() = default;

    void SetLoopFlag(bool loop) { m_loop = loop; }
    // What the animator does with the new time; nothing in the clock itself.
    virtual void Step() { }

private:
    float m_time = 0.0f;
    float m_duration = 1.0f;
    bool m_loop = false;
    bool m_playing = true;
};

} // namespace Core
