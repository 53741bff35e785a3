#pragma once
// The key-frame animator: plays one animation of the key-frame store on a container. Each track of the
// animation drives one direct child of the container, named like the track, through a key animator
// (KeyAnimator.h). One clock (time, speed, time range, loop count) serves all tracks; the global updater
// list steps the animator while it plays.

#include "core3/Event.h"
#include "core3/RefCount.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Core {

class CContainer;
struct CKeyFrameAnimation;

class CAnimator : public IUpdateble {
public:
    // A new animator over the store's animation of that name; empty when the store has none.
    static THolder<CAnimator> Create(const std::wstring& name);

    // An animator without a store animation; tracks are added with AddTrack.
    CAnimator();
    ~CAnimator() override;

    // Raised with the animator at every end of the time range: at each wrap of a looping animator and
    // at the final stop.
    CEvent1<THolder<CAnimator>> OnFinished;

    // One frame step while playing: advances the time by dt x speed; at an end of the range raises
    // OnFinished and then plays the next loop or stops; then poses every track at time / duration,
    // clamped to 0..1.
    void Update(const float& dt) override;

    // Plain setters, in seconds of the animation's time line. The duration turns time into progress;
    // start and end bound the played range. Set the duration before starting: an animator started with
    // duration 0 is marked playing but never stepped.
    void SetDuration(float duration) { m_duration = duration; }
    void SetStartTime(float time) { m_startTime = time; }
    void SetEndTime(float time) { m_endTime = time; }
    void SetTime(float time) { m_time = time; }
    void SetSpeed(float speed) { m_speed = speed; }
    // Further plays after the current one; a negative count repeats for ever.
    void SetLoopCount(int count) { m_loopCount = count; }
    // Keeps the speed's magnitude and makes it negative when reversed.
    void SetReversed(bool reversed);
    // With auto-remove, the final stop also resets the animator and removes its container.
    THolder<CAnimator> SetAutoRemove(bool autoRemove);

    // Enters the updater list (when the duration is above 0) or leaves it when the flag changes.
    void SetPlaying(bool playing);
    // Starts playing and rewinds: to the end time for a negative speed, else to the start time.
    THolder<CAnimator> Play();
    // Stops playing; with auto-remove also Reset.
    void Stop();
    // Drops the event handlers and the tracks and stops; with auto-remove also removes the container
    // (Remove(false)) and lets it go.
    void Reset();

    void AddTrack(THolder<IUpdateble> track);
    // Poses every track at the progress, in list order, and stores it. The time is left as it is and
    // the progress is not clamped.
    THolder<CAnimator> SetProgress(float progress);
    float GetProgress() const { return m_progress; }

    bool IsPlaying() const { return m_playing; }
    bool IsReversed() const { return m_reversed; }
    bool IsAutoRemove() const { return m_autoRemove; }
    float GetTime() const { return m_time; }
    float GetSpeed() const { return m_speed; }
    float GetDuration() const { return m_duration; }
    float GetStartTime() const { return m_startTime; }
    float GetEndTime() const { return m_endTime; }
    int GetLoopCount() const { return m_loopCount; }
    THolder<CContainer> GetTarget() const;
    // The store's record (the store owns it); null for an animator made without one.
    const CKeyFrameAnimation* GetAnimation() const { return m_animation; }
    std::size_t GetTrackCount() const { return m_tracks.size(); }

private:
    friend class CContainer; // binds and unbinds itself as the target

    THolder<CContainer> m_target;
    bool m_autoRemove = false;
    std::vector<THolder<IUpdateble>> m_tracks;
    bool m_reversed = false;
    float m_speed = 1.0f;
    bool m_playing = false;
    float m_startTime = 0.0f;
    float m_endTime = 0.0f;
    float m_duration = 0.0f;
    float m_time = 0.0f;
    int m_loopCount = 0;
    float m_progress = 0.0f;
    const CKeyFrameAnimation* m_animation = nullptr;
};

} // namespace Core
