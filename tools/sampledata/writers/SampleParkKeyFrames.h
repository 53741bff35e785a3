#pragma once
// The key frames of the park's animated scenes: every ride and moving piece of the map, the trains, and the
// park scenes whose clip operations play pieces of their animation. Each animation is named like its class
// and starts every track at the pose the class's Build gives that child, so that the scene rests where its
// table puts it.

#include "core3/KeyFrameStore.h"

#include <string>
#include <vector>

namespace SampleData {

// The names of the park animations written, in the order written.
std::vector<std::wstring> SampleParkAnimationNames();

// The animations themselves; builds each scene once to read its children's poses.
std::vector<Core::CKeyFrameAnimation> SampleParkKeyFrames();

} // namespace SampleData
