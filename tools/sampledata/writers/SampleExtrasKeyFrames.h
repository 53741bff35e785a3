#pragma once
// The key frames of the extras scenes that move by themselves or when played: the intro's skip button,
// the tutorial journal's page-turn buttons and the tutorial scroll that shows and hides, the outro's
// click prompt and black flash, the wallpaper thumbnails and the two confirmations of the bonus screen.
// Each animation is named like its class, and each track starts at the pose the class's table gives
// that child.

#include "core3/KeyFrameStore.h"

#include <vector>

namespace SampleData {

std::vector<Core::CKeyFrameAnimation> SampleExtrasKeyFrames();

} // namespace SampleData
