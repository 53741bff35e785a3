#pragma once
// The sample key-frame store "AnimFramesData.bin": a key-frame animation, the state clips of the
// generated buttons, one frame animation and one mesh animation, written through the store's own record
// writers.

#include "core3/KeyFrameStore.h"

#include <filesystem>
#include <vector>

namespace SampleData {

// The names of the three sample records.
inline constexpr const wchar_t* kSampleKeyFrameAnimation = L"SampleFadeIn";
inline constexpr const wchar_t* kSampleFrameAnimation = L"SampleFrames";
inline constexpr const wchar_t* kSampleMeshAnimation = L"SampleWave";

// The state-clip animation of one generated button, named like the button's animation: the tracks of its
// hover glow, its fill and the frame drawn over both, each with the pose (position, drawn size) that the
// button's Build gives that child.
struct ButtonAnimation {
    const wchar_t* animation;
    const wchar_t* glow;
    float glowX, glowY, glowW, glowH;
    const wchar_t* fill;
    float fillX, fillY, fillW, fillH;
    const wchar_t* top;
    float topX, topY, topW, topH;
};

// The buttons whose state clips the sample store animates.
const std::vector<ButtonAnimation>& SampleButtonAnimations();

// The state clips of one such button: the glow shows while hovered, the frame lets it through, the
// fill dims when disabled.
Core::CKeyFrameAnimation ButtonStateAnimation(const ButtonAnimation& button);

// Writes the sample store with the animations above and the further ones given (the park's).
bool WriteSampleKeyFrames(
    const std::filesystem::path& folder, const std::vector<Core::CKeyFrameAnimation>& more = {});

} // namespace SampleData
