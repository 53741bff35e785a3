#include "tools/sampledata/writers/SampleControlKeyFrames.h"

#include "tools/sampledata/writers/KeyFramePoses.h"

#include <vector>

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

    // A check box's looks: enabled (0.0-0.2), disabled while unchecked (0.4-0.6) and disabled while
    // checked (0.8-1.0). Disabled dims the back, the tick and the frame; the tick's own visibility is the
    // checked state.
    Core::CKeyFrameAnimation CheckBoxLooks(const wchar_t* name, float size, float frameSize)
    {
        constexpr float kDim = 0.4f;
        Core::CKeyFrameAnimation animation = KeyPoses::Named(name);
        const auto looks = [](const KeyPoses::Pose& pose) {
            return std::vector<Core::CKeyFrameRecord> { KeyPoses::At(0.0f, pose, 1.0f, 1.0f),
                KeyPoses::At(0.2f, pose, 1.0f, 1.0f), KeyPoses::At(0.4f, pose, 1.0f, 1.0f),
                KeyPoses::At(0.6f, pose, 1.0f, kDim), KeyPoses::At(0.8f, pose, 1.0f, 1.0f),
                KeyPoses::At(1.0f, pose, 1.0f, kDim) };
        };
        KeyPoses::AddTrack(animation, L"Back", looks({ 0, 0, size, size }));
        KeyPoses::AddTrack(animation, L"Check", looks({ 0, 0, size, size }));
        KeyPoses::AddTrack(animation, L"tempComponent2", looks({ 0, 0, frameSize, frameSize }));
        return animation;
    }

    // A cursor check box's hover look, which a checked box keeps: the light back instead of the dark one
    // and a larger frame; hover in 0.0-0.24, press 0.24-0.5, release 0.5-0.74, hover out 0.74-1.0.
    Core::CKeyFrameAnimation CursorCheckLooks(const wchar_t* name)
    {
        const KeyPoses::Pose frame { 2, 2, 82, 82 };
        const KeyPoses::Pose light { 0, 0, 66, 66 };
        const KeyPoses::Pose dark { 0, -1, 62, 64 };
        Core::CKeyFrameAnimation animation = KeyPoses::Named(name);
        KeyPoses::AddTrack(animation, L"Frame",
            { KeyPoses::At(0.0f, frame, 1.0f, 1.0f), KeyPoses::At(0.24f, frame, 1.06f, 1.0f),
                KeyPoses::At(0.5f, frame, 0.96f, 1.0f), KeyPoses::At(0.74f, frame, 1.06f, 1.0f),
                KeyPoses::At(1.0f, frame, 1.0f, 1.0f) });
        KeyPoses::AddTrack(animation, L"LightBack",
            { KeyPoses::At(0.0f, light, 1.0f, 0.0f), KeyPoses::At(0.24f, light, 1.0f, 1.0f),
                KeyPoses::At(0.74f, light, 1.0f, 1.0f), KeyPoses::At(1.0f, light, 1.0f, 0.0f) });
        KeyPoses::AddTrack(animation, L"DarkBack",
            { KeyPoses::At(0.0f, dark, 1.0f, 1.0f), KeyPoses::At(0.24f, dark, 1.0f, 0.0f),
                KeyPoses::At(0.74f, dark, 1.0f, 0.0f), KeyPoses::At(1.0f, dark, 1.0f, 1.0f) });
        return animation;
    }

    // A list row's selection bar: it fades in when the row is selected (the first half of its 0.2 s) and
    // out when another row is (the second half).
    Core::CKeyFrameAnimation ListRowLooks()
    {
        const KeyPoses::Pose bar { 0, 0, 293, 27 };
        return KeyPoses::Animation(L"ListBoxItem", L"tempComponent1",
            { KeyPoses::At(0.0f, bar, 1.0f, 0.0f), KeyPoses::At(0.5f, bar, 1.0f, 1.0f),
                KeyPoses::At(1.0f, bar, 1.0f, 0.0f) });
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
    animations.push_back(CheckBoxLooks(L"checkBox", 38, 48));
    animations.push_back(CheckBoxLooks(L"checkBoxSmall", 30, 36));
    for (const wchar_t* name : { L"Cursor1Check", L"Cursor2Check", L"Cursor3Check", L"CursorCheckBonus" })
        animations.push_back(CursorCheckLooks(name));
    animations.push_back(ListRowLooks());
    return animations;
}

} // namespace SampleData
