#pragma once
// Building blocks of the sample key-frame animations: a child's resting pose, keys that grow, lift and
// fade it, and animations made of named tracks.

#include "core3/KeyFrameStore.h"

#include <string>
#include <utility>
#include <vector>

namespace SampleData::KeyPoses {

// A child's pose as its class's Build leaves it: position, scale (a sprite's drawn size), rotation and
// opacity.
struct Pose {
    float x = 0, y = 0, sx = 1, sy = 1, rotation = 0, opacity = 1;
};

// A key at a fraction of the animation: the pose grown by a factor, moved up by a rise, at an opacity.
inline Core::CKeyFrameRecord At(float time, const Pose& pose, float grow, float opacity, float rise = 0.0f)
{
    Core::CKeyFrameRecord key;
    key.time = time;
    key.opacity = opacity;
    key.rotation = pose.rotation;
    key.x = pose.x;
    key.y = pose.y - rise;
    key.scaleX = pose.sx * grow;
    key.scaleY = pose.sy * grow;
    return key;
}

inline void AddTrack(
    Core::CKeyFrameAnimation& animation, const std::wstring& child, std::vector<Core::CKeyFrameRecord> keys)
{
    Core::CKeyFrameTrack track;
    track.name = child;
    track.keys = std::move(keys);
    animation.tracks.emplace(child, std::move(track));
}

inline Core::CKeyFrameAnimation Named(std::wstring name)
{
    Core::CKeyFrameAnimation animation;
    animation.name = std::move(name);
    return animation;
}

// An animation of one track.
inline Core::CKeyFrameAnimation Animation(
    std::wstring name, const std::wstring& child, std::vector<Core::CKeyFrameRecord> keys)
{
    Core::CKeyFrameAnimation animation = Named(std::move(name));
    AddTrack(animation, child, std::move(keys));
    return animation;
}

} // namespace SampleData::KeyPoses
