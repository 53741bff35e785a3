#include "tools/sampledata/writers/SampleControlKeyFrames.h"

#include "tools/sampledata/writers/KeyFramePoses.h"

namespace SampleData {

namespace {

    // A slider measures its track on its own animation: the thumb's place at the start (the minimum) and
    // at the end (the maximum). The thumb starts where the slider's Build puts it, at one end of the line.
    Core::CKeyFrameAnimation SliderTrack(
        const wchar_t* name, const wchar_t* thumb, KeyPoses::Pose from, KeyPoses::Pose to)
    {
        return KeyPoses::Animation(
            name, thumb, { KeyPoses::At(0.0f, from, 1.0f, 1.0f), KeyPoses::At(1.0f, to, 1.0f, 1.0f) });
    }

} // namespace

std::vector<Core::CKeyFrameAnimation> SampleControlKeyFrames()
{
    std::vector<Core::CKeyFrameAnimation> animations;
    // The options' volume sliders: a 214-pixel line, the thumb at 0.8 of its size.
    animations.push_back(
        SliderTrack(L"HorizontalSlider", L"Cursor", { -107, 0, 0.8f, 0.8f }, { 107, 0, 0.8f, 0.8f }));
    // The scroll bars of the player list (a 400-pixel line) and of the quest list (160 pixels).
    animations.push_back(SliderTrack(L"VerticalSlider", L"Cursor", { 0, -190 }, { 0, 190 }));
    animations.push_back(SliderTrack(L"QuestsVerticalSlider", L"Cursor", { 0, -75 }, { 0, 75 }));
    return animations;
}

} // namespace SampleData
