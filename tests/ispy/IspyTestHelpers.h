#pragma once
// Helpers of the hidden-object tests: key-frame animations of given names in the global store, so that
// generated scenes get their animators.

#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace IspyTest {

// Replaces the store's content with one-second animations of those names, each moving nothing but a
// child "tempComponent0" (a container without such a child ignores the track).
inline void LoadAnimations(std::initializer_list<std::wstring> names)
{
    std::vector<Core::CKeyFrameAnimation> animations;
    for (const std::wstring& name : names) {
        Core::CKeyFrameAnimation animation;
        animation.name = name;
        Core::CKeyFrameTrack track;
        track.name = L"tempComponent0";
        Core::CKeyFrameRecord key;
        key.scaleX = key.scaleY = key.opacity = 1.0f;
        track.keys = { key };
        animation.tracks[track.name] = track;
        animations.push_back(animation);
    }
    const Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    Core::SaveAnimFramesData(*out, animations, {}, {});
    Core::CAnimFramesData::Instance().Load(Core::CMemoryInputStream::Create(out->Bytes()));
}

// Empties the store again.
inline void ClearAnimations() { LoadAnimations({}); }

} // namespace IspyTest
