#include "core3/Animator.h"

#include "core3/Component.h"
#include "core3/Container.h"
#include "core3/UpdaterList.h"

#include <unordered_map>

namespace Core {

namespace {
    std::unordered_map<std::wstring, CKeyFrameAnimation>& Store()
    {
        static std::unordered_map<std::wstring, CKeyFrameAnimation> store;
        return store;
    }

    CTransformKey Lerp(const CTransformKey& a, const CTransformKey& b, float w)
    {
        const float v = 1.0f - w;
        return CTransformKey(
            Vector2(a.position.x * v + b.position.x * w, a.position.y * v + b.position.y * w),
            Vector2(a.scale.x * v + b.scale.x * w, a.scale.y * v + b.scale.y * w),
            a.rotation * v + b.rotation * w, a.opacity * v + b.opacity * w);
    }
} // namespace

void CAnimFramesData::AddAnimation(const CKeyFrameAnimation& animation)
{
    Store()[animation.name] = animation;
}

const CKeyFrameAnimation* CAnimFramesData::FindAnimation(const std::wstring& name)
{
    auto it = Store().find(name);
    return it == Store().end() ? nullptr : &it->second;
}

void CAnimFramesData::Clear() { Store().clear(); }

THolder<CKeyAnimator> CKeyAnimator::Create(THolder<CComponent> target, const KeyList& keys)
{
    return THolder<CKeyAnimator>(new CKeyAnimator(target, keys));
}

CKeyAnimator::CKeyAnimator(THolder<CComponent> target, const KeyList& keys)
    : m_target(target)
    , m_keys(keys)
{
}

CKeyAnimator::~CKeyAnimator() = default;

void CKeyAnimator::Update(const float& progress)
{
    if (!m_target.IsValid())
        return;
    CComponent& target = *m_target;
    const float opacity
        = target.GetTransformParent().IsValid() ? target.GetGlobalOpacity() : target.GetOpacity();
    CTransformKey state(target.GetPosition(), target.GetScale(), target.GetRotation(), opacity);
    if (Calc(state, progress))
        target.SetTransform(state.position, state.scale, state.rotation, state.opacity);
}

bool CKeyAnimator::Calc(CTransformKey& value, float progress) const
{
    if (m_keys.empty())
        return false;
    CTransformKey pose;
    if (progress <= m_keys.front().first) {
        pose = m_keys.front().second;
    } else if (progress >= m_keys.back().first) {
        pose = m_keys.back().second;
    } else {
        std::size_t i = 0;
        while (i + 1 < m_keys.size() && m_keys[i + 1].first <= progress)
            ++i;
        const auto& [t0, k0] = m_keys[i];
        const auto& [t1, k1] = m_keys[i + 1];
        pose = Lerp(k0, k1, (progress - t0) / (t1 - t0));
    }
    if (pose == value)
        return false;
    value = pose;
    return true;
}

THolder<CAnimator> CAnimator::Create(const std::wstring& name)
{
    const CKeyFrameAnimation* animation = CAnimFramesData::FindAnimation(name);
    if (!animation)
        return THolder<CAnimator>();
    THolder<CAnimator> animator(new CAnimator());
    animator->m_animation = animation;
    return animator;
}

CAnimator::~CAnimator() = default;

void CAnimator::Update(const float& dt) { }

void CAnimator::AddTrack(THolder<IUpdateble> track) { m_tracks.push_back(track); }

THolder<CAnimator> CAnimator::SetProgress(float progress)
{
    THolder<CAnimator> self(this);
    for (const THolder<IUpdateble>& track : m_tracks)
        track->Update(progress);
    m_progress = progress;
    return self;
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
    THolder<IUpdateble> self(this);
    if (playing)
        CUpdaterList::Instance().Add(self);
    else
        CUpdaterList::Instance().Remove(self);
}

void CAnimator::Stop()
{
    // Leaving the updater list or removing the target may drop the last other references on this.
    THolder<CAnimator> self(this);
    SetPlaying(false);
    if (!m_autoRemove)
        return;
    m_tracks.clear();
    THolder<CContainer> target = m_target;
    if (target.IsValid())
        target->Remove(false);
    m_target = THolder<CContainer>();
}

THolder<CContainer> CAnimator::GetTarget() const { return m_target; }

} // namespace Core
