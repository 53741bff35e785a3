#pragma once
// The minigame part of the sample key-frame store: the state clips of the puzzle menu's minigame and
// level buttons, of the minigame screen's skip and reset buttons and of the Two Match button, and the
// animations of the minigame pieces that play from their Build (stones, the Wire light, the golden key
// shines, messages and pop-ups).

#include "core3/KeyFrameStore.h"
#include "tools/sampledata/writers/SampleKeyFrames.h"

#include <vector>

namespace SampleData {

// The minigame buttons whose state clips light a hover glow under a frame, as the menu buttons do.
const std::vector<ButtonAnimation>& SampleMinigameButtonAnimations();

// Every minigame animation of the sample store, the buttons above included. Each track starts at the
// pose that the class's Build gives the child it animates.
std::vector<Core::CKeyFrameAnimation> SampleMinigameAnimations();

} // namespace SampleData
