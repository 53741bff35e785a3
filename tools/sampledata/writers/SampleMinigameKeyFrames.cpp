#include "tools/sampledata/writers/SampleMinigameKeyFrames.h"

#include <string>
#include <utility>

namespace SampleData {

namespace {

    // A child's pose as its class's Build leaves it: position, scale (a sprite's drawn size), rotation
    // and opacity.
    struct Pose {
        float x = 0, y = 0, sx = 1, sy = 1, rotation = 0, opacity = 1;
    };

    // A key at a fraction of the animation: the pose grown by a factor, moved up by a rise, at an opacity.
    Core::CKeyFrameRecord At(float time, const Pose& pose, float grow, float opacity, float rise = 0.0f)
    {
        Core::CKeyFrameRecord key;
        key.time = time;
        key.opacity = opacity;
        key.rotation = pose.rotation;
        key.x = pose.x;
        key.y = pose.y - rise;
        key.scaleX = pose.sx * grow;
        key.scaleY = pose.sy * grow;
        return key;
    }

    void AddTrack(Core::CKeyFrameAnimation& animation, const std::wstring& child,
        std::vector<Core::CKeyFrameRecord> keys)
    {
        Core::CKeyFrameTrack track;
        track.name = child;
        track.keys = std::move(keys);
        animation.tracks.emplace(child, std::move(track));
    }

    Core::CKeyFrameAnimation Named(std::wstring name)
    {
        Core::CKeyFrameAnimation animation;
        animation.name = std::move(name);
        return animation;
    }

    // A puzzle menu shell (the state clips that nothing plays yet, press and release of 0.1 s): the closed
    // shell and its icon swell on entering and pressing, and dim when disabled. The open shell and the
    // picture are left to the button's own fades.
    Core::CKeyFrameAnimation MinigameButton(int type, const Pose& icon)
    {
        Core::CKeyFrameAnimation animation = Named(L"Minigame" + std::to_wstring(type) + L"Btn");
        const Pose shell { 0, 0, 276, 252 };
        for (const auto& [child, pose] : { std::pair { L"ShellC", shell }, std::pair { L"Icon", icon } }) {
            AddTrack(animation, child,
                { At(0.0f, pose, 1.0f, pose.opacity), At(0.2f, pose, 1.04f, pose.opacity),
                    At(0.3f, pose, 0.97f, pose.opacity), At(0.5f, pose, 1.04f, pose.opacity),
                    At(0.8f, pose, 1.0f, pose.opacity), At(1.0f, pose, 1.0f, pose.opacity * 0.5f) });
        }
        return animation;
    }

    // A level button of the ring: the pearl and its number swell while hovered and shrink while pressed;
    // disabled, the grey pearl and the lock show over it.
    Core::CKeyFrameAnimation LevelButton(int level)
    {
        Core::CKeyFrameAnimation animation = Named(L"MinigameLevel" + std::to_wstring(level) + L"Btn");
        const Pose pearl = level == 1 ? Pose { 4.25f, 1.75f, 52, 52 } : Pose { 4, 2, 52, 52 };
        const Pose text { 0, 0, 1, 1, level == 16 ? 1.570796f : 0.0f };
        for (const auto& [child, pose] : { std::pair { L"Pearl", pearl }, std::pair { L"Text", text } }) {
            AddTrack(animation, child,
                { At(0.0f, pose, 1.0f, 1.0f), At(0.2f, pose, 1.12f, 1.0f), At(0.4f, pose, 0.94f, 1.0f),
                    At(0.6f, pose, 1.12f, 1.0f), At(0.8f, pose, 1.0f, 1.0f), At(1.0f, pose, 1.0f, 1.0f) });
        }
        const Pose grey { 4, 2, 52, 52 };
        const Pose lock { 0, 0, 32, 42 };
        for (const auto& [child, pose] :
            { std::pair { L"tempComponent3", grey }, std::pair { L"Lock", lock } }) {
            AddTrack(animation, child,
                { At(0.0f, pose, 1.0f, 0.0f), At(0.8f, pose, 1.0f, 0.0f), At(1.0f, pose, 1.0f, 1.0f) });
        }
        return animation;
    }

    // Fades in while it grows from its built size to full size, holds, and fades out rising.
    Core::CKeyFrameAnimation PopUp(std::wstring name, const std::wstring& child, const Pose& pose, float full)
    {
        Core::CKeyFrameAnimation animation = Named(std::move(name));
        const float grow = full / pose.sx;
        AddTrack(animation, child,
            { At(0.0f, pose, 1.0f, 0.0f), At(0.3f, pose, grow, 1.0f), At(0.7f, pose, grow, 1.0f),
                At(1.0f, pose, grow, 0.0f, 20.0f) });
        return animation;
    }

    // A glint or light that dims and comes back over the animation, for ever where the class loops.
    Core::CKeyFrameAnimation Pulse(std::wstring name, const std::wstring& child, const Pose& pose, float low)
    {
        Core::CKeyFrameAnimation animation = Named(std::move(name));
        AddTrack(animation, child,
            { At(0.0f, pose, 1.0f, pose.opacity), At(0.5f, pose, 1.0f, low),
                At(1.0f, pose, 1.0f, pose.opacity) });
        return animation;
    }

} // namespace

const std::vector<ButtonAnimation>& SampleMinigameButtonAnimations()
{
    static const std::vector<ButtonAnimation> buttons = {
        { L"MinigameSkipButton", L"MouseOverSprite", 0, 0, 142, 56, L"NormalSprite", 0, 0, 142, 56,
            L"tempComponent3", 0, 6, 162, 84 },
        { L"MinigameResetButton", L"MouseOverSprite", 0, 0, 142, 56, L"NormalSprite", 0, 0, 142, 56,
            L"tempComponent3", 0, 6, 162, 84 },
        { L"TwoMatchButton", L"MouseOverSprite", 0, 0, 138, 42, L"tempComponent3", 1, 0, 136, 42,
            L"tempComponent2", 5, 6, 166, 72 },
    };
    return buttons;
}

std::vector<Core::CKeyFrameAnimation> SampleMinigameAnimations()
{
    std::vector<Core::CKeyFrameAnimation> animations;
    for (const ButtonAnimation& button : SampleMinigameButtonAnimations())
        animations.push_back(ButtonStateAnimation(button));

    // The icons of the shells, as each button's Build places them (1 and 14 carry placeholders).
    const Pose icons[20] = { { 0, 0, 110, 110 }, { 0, 6, 110, 120 }, { 0, 4, 130, 120 }, { 0, 4, 140, 132 },
        { 0, 6, 136, 124 }, { 0, 6, 152, 136 }, { 0, 6, 142, 132 }, { 0, 6, 176, 136 }, { 0, 6, 126, 124 },
        { 0, 4, 128, 152 }, { -1, 6, 126, 124 }, { 0, 0, 116, 132 }, { 0, 3, 174, 138 }, { 0, 0, 120, 118 },
        { 19, 6, 64, 64 }, { 0, 4, 150, 152 }, { 0, 4, 78, 118 }, { 0, 4, 190, 82 }, { 0, 5, 132, 130 },
        { 0, 8, 142, 130 } };
    for (int type = 0; type < 20; ++type)
        animations.push_back(MinigameButton(type, icons[type]));
    for (int level = 1; level <= 16; ++level)
        animations.push_back(LevelButton(level));

    // Pieces whose animation plays from their Build.
    const Pose glints[5] = { { -21, -5, 40, 40 }, { -9, -7, 40, 40 }, { -8, -13, 40, 40 },
        { 10, -19, 40, 40 }, { -11, -16, 40, 40 } };
    for (int stone = 0; stone < 5; ++stone)
        animations.push_back(
            Pulse(L"TrainStone" + std::to_wstring(stone), L"tempComponent2", glints[stone], 0.2f));
    animations.push_back(Pulse(L"WireLight", L"tempComponent0", { 0, 0, 1070, 1050 }, 0.6f));
    animations.push_back(Pulse(L"PowerLightAnim", L"tempComponent0", { 0, 0, 72, 72, 0, 0 }, 1.0f));
    {
        Core::CKeyFrameAnimation reward = Named(L"PuzzlePopupAnimReward");
        const Pose icon { 0, 2, 22, 27, 0, 0 };
        const Pose count { 31, 2, 1, 1, 0, 0 };
        for (const auto& [child, pose] :
            { std::pair { L"tempComponent0", icon }, std::pair { L"Text", count } }) {
            AddTrack(reward, child,
                { At(0.0f, pose, 1.0f, 0.0f), At(0.2f, pose, 1.0f, 1.0f, 10.0f),
                    At(0.8f, pose, 1.0f, 1.0f, 30.0f), At(1.0f, pose, 1.0f, 0.0f, 40.0f) });
        }
        animations.push_back(std::move(reward));
    }
    animations.push_back(PopUp(L"VirodarazPopupText", L"Text", { 0, 0, 0.3f, 0.3f, 0, 0 }, 1.0f));
    animations.push_back(PopUp(L"TwoMatchPopup", L"Text", { 0, 100, 0.5f, 0.5f, 0, 0 }, 1.0f));
    {
        Core::CKeyFrameAnimation tick = Named(L"TriviaMarkerCorrect");
        const Pose mark { 0, 0, 34, 32 };
        AddTrack(tick, L"tempComponent0",
            { At(0.0f, mark, 1.0f, 1.0f), At(0.3f, mark, 1.3f, 1.0f), At(1.0f, mark, 1.0f, 1.0f) });
        animations.push_back(std::move(tick));
    }
    return animations;
}

} // namespace SampleData
