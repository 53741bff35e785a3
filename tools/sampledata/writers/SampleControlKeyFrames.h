#pragma once
// The key frames of the engine's value and choice controls as the generated scenes build them: the
// sliders' tracks (the thumb's way from the minimum to the maximum) and the looks of the check boxes.

#include "core3/KeyFrameStore.h"

#include <vector>

namespace SampleData {

std::vector<Core::CKeyFrameAnimation> SampleControlKeyFrames();

} // namespace SampleData
