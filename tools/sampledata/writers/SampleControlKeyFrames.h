#pragma once
// The key frames of the engine's value controls as the generated scenes build them: the sliders' tracks
// (the thumb's way from the minimum to the maximum).

#include "core3/KeyFrameStore.h"

#include <vector>

namespace SampleData {

std::vector<Core::CKeyFrameAnimation> SampleControlKeyFrames();

} // namespace SampleData
