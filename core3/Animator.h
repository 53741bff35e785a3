#pragma once
// Key-frame animation as the scene tree uses it: the key-frame store's animation records, the
// animator that a container binds to its named children, and the per-child key animator.
//
// MINIMAL STAND-IN, to be completed with the animation subsystem: the store is an in-memory registry
// that code (and tests) fill by hand instead of the loader of "AnimFramesData.bin"; the animator has
// no clock, no finished event and no time range yet, and the key animator's strategy is a plain linear
// interpolation between the keys around the progress. The names below are the ones the animation
// subsystem keeps, so it completes these classes in place.

#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <cstddef>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace Core {

class CComponent;
class CContainer;

// One stored key: eleven floats. Field 0 opacity, 1 time, 2-5 reserved, 6 rotation, 7 x, 8 scale x,
// 9 y, 10 scale y.
struct CKeyFrameRecord {
    float fields[11] = {};
};

// The keys of one child, named like the child it moves.
struct CKeyFrameTrack {
    std::wstring name;
    std::vector<CKeyFrameRecord> keys;
};

struct CKeyFrameAnimation {
    std::wstring name;
    std::vector<CKeyFrameTrack> tracks; // in binding order
};

// The key-frame store (minimal stand-in: filled by hand, not yet from "AnimFramesData.bin").
class CAnimFramesData {
public:
    // Adds the animation under its name, replacing one of the same name.
    static void AddAnimation(const CKeyFrameAnimation& animation);
    // Null when the store has no animation of that name (exact, case-sensitive).
    static const CKeyFrameAnimation* FindAnimation(const std::wstring& name);
    static void Clear();
};

// One pose of a child.
struct CTransformKey {
    Vector2 position;
    Vector2 scale;
    float rotation = 0.0f;
    float opacity = 0.0f;

    CTransformKey() = default;
    CTransformKey(const Vector2& position_, const Vector2& scale_, float rotation_, float opacity_)
        : position(position_)
        , scale(scale_)
        , rotation(rotation_)
        , opacity(opacity_)
    {
    }

    friend bool operator==(const CTransformKey&, const CTransformKey&) = default;
};

// Moves one component through a list of (time, pose) keys as the progress runs from 0 to 1.
class CKeyAnimator : public IUpdateble {
public:
    using KeyList = std::vector<std::pair<float, CTransformKey>>;

    static THolder<CKeyAnimator> Create(THolder<CComponent> target, const KeyList& keys);

    CKeyAnimator(THolder<CComponent> target, const KeyList& keys);
    ~CKeyAnimator() override;

    // progress from 0 to 1: poses the target between the keys around it (minimal stand-in strategy).
    void Update(const float& progress) override;

private:
    bool Calc(CTransformKey& value, float progress) const;

    THolder<CComponent> m_target;
    KeyList m_keys;
};

class CAnimator : public IUpdateble {
public:
    // Empty holder when the store has no animation of that name.
    static THolder<CAnimator> Create(const std::wstring& name);

    CAnimator() = default;
    ~CAnimator() override;

    // Minimal stand-in: the animator's clock is not built yet, so a frame step does nothing.
    void Update(const float& dt) override;

    void AddTrack(THolder<IUpdateble> track);
    // Updates every track with the progress, in list order, and stores it.
    THolder<CAnimator> SetProgress(float progress);
    float GetProgress() const { return m_progress; }
    THolder<CAnimator> SetAutoRemove(bool autoRemove);
    // Minimal stand-in: enters or leaves the updater list when the flag changes.
    void SetPlaying(bool playing);
    bool IsPlaying() const { return m_playing; }
    // Stops playing (leaving the updater list); with auto-remove also drops the tracks and removes
    // the target container.
    void Stop();

    THolder<CContainer> GetTarget() const;
    const CKeyFrameAnimation* GetAnimation() const { return m_animation; }
    std::size_t GetTrackCount() const { return m_tracks.size(); }

private:
    friend class CContainer; // binds and unbinds itself as the target

    THolder<CContainer> m_target;
    bool m_autoRemove = false;
    std::list<THolder<IUpdateble>> m_tracks;
    bool m_playing = false;
    float m_progress = 0.0f;
    const CKeyFrameAnimation* m_animation = nullptr; // owned by the store
};

} // namespace Core
