#include "core3/Animator.h"

#include "core3/Container.h"
#include "core3/KeyFrameStore.h"
#include "core3/UpdaterList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Core {

THolder<CAnimator> CAnimator::Create(const std::wstring& name)
{
    const CKeyFrameAnimation* animation = CAnimFramesData::Instance().FindAnimation(name);
    if (!animation)
        return THolder<CAnimator>();
    THolder<CAnimator> animator(new CAnimator());
    animator->m_animation = animation;
    return animator;
}

CAnimator::CAnimator() = default;

CAnimator::~CAnimator() = default;

void CAnimator::Update(const float& dt)
{
    // A finished handler or the final stop may drop every other reference on this.
    THolder<CAnimator> self(this);
    m_time += dt * m_speed;
    if (m_time >= m_endTime || m_time < m_startTime) {
        m_time = m_speed < 0.0f ? m_startTime : m_endTime;
        OnFinished.Invoke(self);
        if (m_loopCount != 0) {
            if (m_loopCount > 0)
                --m_loopCount;
            Play();
        } else {
            Stop();
        }
    }
    float t = 0.0f;
    if (m_duration > 0.0f) {
        t = m_time / m_duration;
        m_progress = t;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    // By index: a track never changes the list, but the list must not be walked by iterator if one did.
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        THolder<IUpdateble> track = m_tracks[i];
        track->Update(t);
    }
}

void CAnimator::SetReversed(bool reversed)
{
    m_reversed = reversed;
    m_speed = std::fabs(m_speed) * (reversed ? -1.0f : 1.0f);
}

THolder<CAnimator> CAnimator::SetAutoRemove(bool autoRemove)
{
    m_autoRemove = autoRemove;
    return THolder<CAnimator>(this);
}

void CAnimator::SetPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    THolder<CAnimator> self(this);
    if (playing) {
        if (m_duration > 0.0f)
            CUpdaterList::Instance().Add(THolder<IUpdateble>(self));
    } else {
        // Left whatever the duration is now: it may have been set to 0 while the animator played.
        CUpdaterList::Instance().Remove(THolder<IUpdateble>(self));
    }
}

THolder<CAnimator> CAnimator::Play()
{
    THolder<CAnimator> self(this);
    SetPlaying(true);
    m_time = m_speed < 0.0f ? m_endTime : m_startTime;
    return self;
}

void CAnimator::Stop()
{
    // Leaving the updater list or removing the target may drop the last other references on this.
    THolder<CAnimator> self(this);
    SetPlaying(false);
    if (m_autoRemove)
        Reset();
}

void CAnimator::Reset()
{
    THolder<CAnimator> self(this);
    OnFinished.Clear();
    SetPlaying(false);
    // Detached first: releasing a track may release the last holder of a child.
    std::vector<THolder<IUpdateble>> tracks;
    tracks.swap(m_tracks);
    tracks.clear();
    if (m_target.IsValid() && m_autoRemove) {
        THolder<CContainer> target = m_target;
        target->Remove(false);
        m_target = THolder<CContainer>();
    }
}

void CAnimator::AddTrack(THolder<IUpdateble> track)
{
    if (track.IsValid())
        m_tracks.push_back(std::move(track));
}

THolder<CAnimator> CAnimator::SetProgress(float progress)
{
    THolder<CAnimator> self(this);
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        THolder<IUpdateble> track = m_tracks[i];
        track->Update(progress);
    }
    m_progress = progress;
    return self;
}

THolder<CContainer> CAnimator::GetTarget() const { return m_target; }

} // namespace Core
