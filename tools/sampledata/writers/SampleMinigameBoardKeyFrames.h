#pragma once
// The sample key-frame store's animations of the minigame boards and the scenes built with them: the
// board card's crack, repair and break, the gold pop-up, the castle characters' glow, the moving stones,
// the speed-up hint, and the state clips of the deal-new button, the Trivia button and the market window.

#include "core3/KeyFrameStore.h"

#include <vector>

namespace SampleData {

// Each track starts at the pose that the class's Build gives the child it animates.
std::vector<Core::CKeyFrameAnimation> SampleMinigameBoardAnimations();

} // namespace SampleData
