#pragma once
// The hidden-object scenes' key-frame animations in the sample store: the state clips of the scene's
// buttons (hint, menu, sprint row), the prop animations that the interactive items play one clip per
// placed item, and the short animations of the panels' pieces (floating text, bonus text, countdown,
// shopper-card shine, row lock).

#include "core3/KeyFrameStore.h"

#include <vector>

namespace SampleData {

// One prop child that a prop animation moves: the pose its Build gives it, and the clip boundaries of
// the prop (seconds, from 0 to the animation's duration). Every clip range ends at another pose of the
// child, so that every clip visibly moves it.
struct PropMotion {
    const wchar_t* animation;
    std::vector<float> bounds;
    const wchar_t* child;
    float x, y, w, h, rotation;
};

// The props whose animations the sample store holds.
const std::vector<PropMotion>& SampleHiddenObjectProps();

// The buttons' state clips: the child whose hover glow shows (resting at opacity 0), the fill and the
// frame drawn over both, each with the pose its Build gives it.
struct HiddenObjectButton {
    const wchar_t* animation;
    const wchar_t* glow;
    float glowX, glowY, glowW, glowH;
    const wchar_t* frame;
    float frameX, frameY, frameW, frameH;
};
const std::vector<HiddenObjectButton>& SampleHiddenObjectButtons();

std::vector<Core::CKeyFrameAnimation> SampleHiddenObjectKeyFrames();

} // namespace SampleData
