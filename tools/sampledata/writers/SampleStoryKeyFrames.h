#pragma once
// The story and bonus scenes' key-frame animations in the sample store: the state clips of their buttons
// and tabs, the notification pop-ups' show, idle and hide, the bonus goal panel's ribbons and check, and
// the short animations of the quest pieces.

#include "core3/KeyFrameStore.h"

#include <vector>

namespace SampleData {

std::vector<Core::CKeyFrameAnimation> SampleStoryKeyFrames();

} // namespace SampleData
