#include "tools/sampledata/writers/SampleMinigameBoardKeyFrames.h"

#include "tools/sampledata/writers/KeyFramePoses.h"
#include "tools/sampledata/writers/SampleKeyFrames.h"

#include <string>
#include <utility>

namespace SampleData {

namespace {

    using KeyPoses::Animation;
    using KeyPoses::At;
    using KeyPoses::Pose;

} // namespace

std::vector<Core::CKeyFrameAnimation> SampleMinigameBoardAnimations()
{
    std::vector<Core::CKeyFrameAnimation> animations;
    // The board card's cracked overlay: it shows (crack, 0-0.2), gives a jolt (break, 0.2-0.4) and goes
    // (repair, 0.6-0.8).
    const Pose cracked { 0, 0, 186, 206, 0, 0 };
    animations.push_back(Animation(L"ForbiddenCardAnim", L"tempComponent1",
        { At(0.0f, cracked, 1.0f, 0.0f), At(0.2f, cracked, 1.0f, 1.0f), At(0.3f, cracked, 0.94f, 1.0f),
            At(0.4f, cracked, 1.0f, 1.0f), At(0.6f, cracked, 1.0f, 1.0f), At(0.8f, cracked, 1.0f, 0.0f),
            At(1.0f, cracked, 1.0f, 0.0f) }));
    // The gold pop-up grows in to full size, holds, and fades out rising.
    const Pose coin { 0, 0, 0.5f, 0.5f, 0, 0 };
    animations.push_back(Animation(L"CornerPlus5gold", L"Plus5goldcont",
        { At(0.0f, coin, 1.0f, 0.0f), At(0.3f, coin, 2.0f, 1.0f), At(0.7f, coin, 2.0f, 1.0f),
            At(1.0f, coin, 2.0f, 0.0f, 30.0f) }));
    // The castle characters light their inner glow while a rule that names them is hovered.
    const Pose glows[8] = { { 0, 0, 168, 174, 0, 0 }, { 0, 0, 164, 172, 0, 0 }, { 0, 0, 164, 174, 0, 0 },
        { 0, 0, 164, 170, 0, 0 }, { 0, -10, 164, 192, 0, 0 }, { 0, 0, 164, 172, 0, 0 },
        { 0, 0, 164, 174, 0, 0 }, { 0, 0, 164, 170, 0, 0 } };
    for (int item = 0; item < 8; ++item) {
        const Pose& glow = glows[item];
        animations.push_back(Animation(L"MysteryItem" + std::to_wstring(item), L"tempComponent1",
            { At(0.0f, glow, 1.0f, 0.0f), At(0.3f, glow, 1.0f, 1.0f), At(1.0f, glow, 1.0f, 0.0f) }));
    }
    // The stones on the board bob gently.
    for (int stone = 0; stone < 5; ++stone) {
        const Pose wrapped { 0, 0, 0.9f, 0.9f };
        animations.push_back(
            Animation(L"TStone" + std::to_wstring(stone), L"TrainStone" + std::to_wstring(stone),
                { At(0.0f, wrapped, 1.0f, 1.0f), At(0.5f, wrapped, 1.0f, 1.0f, 4.0f),
                    At(1.0f, wrapped, 1.0f, 1.0f) }));
    }
    // The speed-up hint grows in over the train and fades out rising.
    const Pose hint { -90, 8, 0.5f, 0.5f, 0, 0 };
    animations.push_back(Animation(L"TrainSpeedUpAnim", L"TrainSpeedUp",
        { At(0.0f, hint, 1.0f, 0.0f), At(0.3f, hint, 2.0f, 1.0f), At(0.7f, hint, 2.0f, 1.0f),
            At(1.0f, hint, 2.0f, 0.0f, 20.0f) }));
    // The window top of the market swells while hovered.
    const Pose top { 0, 0, 244, 224 };
    animations.push_back(Animation(L"MarketPlace", L"HitBox",
        { At(0.0f, top, 1.0f, 1.0f), At(0.2f, top, 1.04f, 1.0f), At(0.6f, top, 1.04f, 1.0f),
            At(0.8f, top, 1.0f, 1.0f), At(1.0f, top, 1.0f, 1.0f) }));
    // The deal-new button's glow and the Trivia button's underline light while hovered.
    animations.push_back(ButtonStateAnimation({ L"RunesButton", L"tempComponent2", 0, 16, 244, 220,
        L"tempComponent3", -2, 14, 194, 180, nullptr, 0, 0, 0, 0 }));
    animations.push_back(ButtonStateAnimation(
        { L"TriviaButton", L"tempComponent2", -4, 0, 334, 4, L"Label", 0, 0, 1, 1, nullptr, 0, 0, 0, 0 }));
    return animations;
}

} // namespace SampleData
