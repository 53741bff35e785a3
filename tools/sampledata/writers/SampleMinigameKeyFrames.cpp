#include "tools/sampledata/writers/SampleMinigameKeyFrames.h"

#include "tools/sampledata/writers/KeyFramePoses.h"

#include <string>
#include <utility>

namespace SampleData {

namespace {

    using KeyPoses::AddTrack;
    using KeyPoses::At;
    using KeyPoses::Named;
    using KeyPoses::Pose;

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

    // The button of a won level: the white pearl with its tick (the yes mark) in place of the grey pearl and
    // the lock that the button builds with, the two swelling while hovered and shrinking while pressed;
    // disabled, it looks locked as a level button does, the tick gone.
    Core::CKeyFrameAnimation SolvedLevelButton()
    {
        Core::CKeyFrameAnimation animation = Named(L"MinigameSolvedBtn");
        for (const auto& [child, pose] : { std::pair { L"Pearl", Pose { 3.75f, 2.25f, 52, 52 } },
                 std::pair { L"YsNoAnim", Pose { -2, -3, 1, 1 } } }) {
            const float disabled = child == std::wstring(L"Pearl") ? 1.0f : 0.0f;
            AddTrack(animation, child,
                { At(0.0f, pose, 1.0f, 1.0f), At(0.2f, pose, 1.12f, 1.0f), At(0.4f, pose, 0.94f, 1.0f),
                    At(0.6f, pose, 1.12f, 1.0f), At(0.8f, pose, 1.0f, 1.0f), At(1.0f, pose, 1.0f, disabled) });
        }
        for (const auto& [child, pose] : { std::pair { L"tempComponent2", Pose { 4, 2, 52, 52 } },
                 std::pair { L"Lock", Pose { 0, 0, 32, 42 } } }) {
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
        { L"ForbiddenIslandBtn", L"tempComponent0", 8, -2, 170, 60, L"tempComponent3", 7, -1, 172, 62,
            L"tempComponent2", 0, 0, 214, 80 },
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
    animations.push_back(SolvedLevelButton());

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
    // The message grows to three quarters: over a new scene's entrance on the park map it stays inside the
    // entrance's picture, its ground.
    animations.push_back(PopUp(L"KeyBoardMessage", L"Text", { 0, 0, 0.1f, 0.1f, 0, 0 }, 0.75f));
    animations.push_back(PopUp(L"Mach3TextAnim", L"Text", { 0, 0, 1, 1, 0, 0 }, 1.0f));
    animations.push_back(PopUp(L"CardBonusAnim", L"Text", { 0, 0, 0.5f, 0.5f, 0, 0 }, 1.0f));
    animations.push_back(PopUp(L"FE_NoResultAnim", L"tempComponent0", { 0, 0, 0.5f, 0.5f, 0, 0 }, 1.0f));
    animations.push_back(PopUp(L"FE_AlreadyMade", L"tempComponent0", { 0, 0, 0.5f, 0.5f, 0, 0 }, 1.0f));
    animations.push_back(Pulse(L"KBS10", L"tempComponent2", { 24, -14, 32, 48 }, 0.1f));
    animations.push_back(Pulse(L"KBS11", L"tempComponent2", { 20, -7, 30, 38 }, 0.1f));
    animations.push_back(Pulse(L"ForbiddenArrowSide", L"tempComponent0", { 0, 0, 44, 72 }, 0.4f));
    animations.push_back(Pulse(L"Mach3OutAnim", L"tempComponent0", { -2, 0, 26, 26 }, 0.0f));
    // The jellyfish sway: the body swells a little and the second eye image blinks.
    const Pose bodies { 0, 0, 100, 100 };
    for (int kind = 0; kind < 4; ++kind) {
        Core::CKeyFrameAnimation jelly = Named(L"Jellyfish" + std::to_wstring(kind));
        AddTrack(jelly, L"tempComponent0",
            { At(0.0f, bodies, 1.0f, 1.0f), At(0.5f, bodies, 1.05f, 1.0f), At(1.0f, bodies, 1.0f, 1.0f) });
        animations.push_back(std::move(jelly));
    }
    // The Mystery Castle items light their glow while the rule that names them is hovered.
    for (int item = 8; item <= 13; ++item)
        animations.push_back(
            Pulse(L"MysteryItem" + std::to_wstring(item), L"tempComponent1", { 0, 0, 192, 158, 0, 0 }, 1.0f));
    {
        // The "new" tag shows (0-0.2) and hides (0.2-0.4).
        Core::CKeyFrameAnimation tag = Named(L"labelNew");
        for (const auto& [child, pose] : { std::pair { L"tempComponent0", Pose { 0, 0, 50, 32, 0, 0 } },
                 std::pair { L"tempComponent1", Pose { 0, 0, 1, 1, 0, 0 } } }) {
            AddTrack(tag, child,
                { At(0.0f, pose, 1.0f, 0.0f), At(0.2f, pose, 1.0f, 1.0f), At(0.4f, pose, 1.0f, 0.0f),
                    At(1.0f, pose, 1.0f, 0.0f) });
        }
        animations.push_back(std::move(tag));
    }
    {
        // The combination flash grows from nothing and fades.
        Core::CKeyFrameAnimation flash = Named(L"CombineLightEffect");
        for (const wchar_t* child : { L"tempComponent0", L"tempComponent1" }) {
            Core::CKeyFrameRecord start = At(0.0f, { 0, 0, 0, 0 }, 1.0f, 0.5f);
            Core::CKeyFrameRecord grown = At(0.4f, { 0, 0, 400, 300 }, 1.0f, 1.0f);
            Core::CKeyFrameRecord gone = At(1.0f, { 0, 0, 480, 360 }, 1.0f, 0.0f);
            AddTrack(flash, child, { start, grown, gone });
        }
        animations.push_back(std::move(flash));
    }
    {
        // The counter shows one (0-0.3), zero (0.3-0.6) or two (0.6-0.9) moves left.
        Core::CKeyFrameAnimation counter = Named(L"ForbiddenCounter");
        const Pose zero { 0, 0, 70, 86, 0, 0 };
        const Pose one { 0, 50, 10, 26, 0, 0 };
        const Pose two { 0, 0, 70, 86 };
        const Pose oneShown { 0, 0, 70, 86 };
        AddTrack(counter, L"z",
            { At(0.0f, zero, 1.0f, 0.0f), At(0.3f, zero, 1.0f, 0.0f), At(0.6f, zero, 1.0f, 1.0f),
                At(0.9f, zero, 1.0f, 0.0f) });
        Core::CKeyFrameRecord oneAt0 = At(0.0f, one, 1.0f, 0.0f);
        Core::CKeyFrameRecord oneAt03 = At(0.3f, oneShown, 1.0f, 1.0f);
        Core::CKeyFrameRecord oneAt06 = At(0.6f, one, 1.0f, 0.0f);
        AddTrack(counter, L"o", { oneAt0, oneAt03, oneAt06 });
        AddTrack(counter, L"t",
            { At(0.0f, two, 1.0f, 1.0f), At(0.3f, two, 1.0f, 0.0f), At(0.6f, two, 1.0f, 0.0f),
                At(0.9f, two, 1.0f, 1.0f) });
        animations.push_back(std::move(counter));
    }
    {
        // The sign over the player's piece: caption, arrow and plate fade in, hold and fade out.
        Core::CKeyFrameAnimation sign = Named(L"ForbiddenArrow");
        for (const auto& [child, pose] : { std::pair { L"tempComponent0", Pose { 202, 0, 1, 1, 0, 0 } },
                 std::pair { L"tempComponent1", Pose { 40, -1, 76, 84, -1.570796f, 0 } },
                 std::pair { L"tempComponent2", Pose { 202, 0, 286, 100, 0, 0 } } }) {
            AddTrack(sign, child,
                { At(0.0f, pose, 1.0f, 0.0f), At(0.2f, pose, 1.0f, 1.0f), At(0.8f, pose, 1.0f, 1.0f),
                    At(1.0f, pose, 1.0f, 0.0f) });
        }
        animations.push_back(std::move(sign));
    }
    {
        // The gold pick-up: "+1" and the coin fade in while rising, then fade out.
        Core::CKeyFrameAnimation gold = Named(L"GoldGainAnim");
        for (const auto& [child, pose] : { std::pair { L"tempComponent0", Pose { -20, 0, 1, 1, 0, 0 } },
                 std::pair { L"tempComponent1", Pose { 19, 1, 54, 44, 0, 0 } } }) {
            AddTrack(gold, child,
                { At(0.0f, pose, 1.0f, 0.0f), At(0.3f, pose, 1.0f, 1.0f, 20.0f),
                    At(1.0f, pose, 1.0f, 0.0f, 60.0f) });
        }
        animations.push_back(std::move(gold));
    }
    {
        // The gem pick-up: "+1" and the gem fade in while rising, then fade out.
        Core::CKeyFrameAnimation gem = Named(L"GemGainAnim");
        for (const auto& [child, pose] : { std::pair { L"tempComponent0", Pose { -20, 0, 1, 1, 0, 0 } },
                 std::pair { L"tempComponent1", Pose { 19, 1, 30, 30, 0, 0 } } }) {
            AddTrack(gem, child,
                { At(0.0f, pose, 1.0f, 0.0f), At(0.3f, pose, 1.0f, 1.0f, 20.0f),
                    At(1.0f, pose, 1.0f, 0.0f, 60.0f) });
        }
        animations.push_back(std::move(gem));
    }
    {
        // The badge face's text pulses (the clip plays 0.1-1.0).
        Core::CKeyFrameAnimation badge = Named(L"multXxBack");
        const Pose text { 0, 1, 1, 1 };
        AddTrack(badge, L"Text",
            { At(0.0f, text, 1.0f, 1.0f), At(0.5f, text, 1.3f, 1.0f), At(1.0f, text, 1.0f, 1.0f) });
        animations.push_back(std::move(badge));
    }
    {
        // The Box Stacking progress fill: its share of the animation is the bar's value.
        Core::CKeyFrameAnimation fill = Named(L"BoxStackingBarProgress");
        const Pose empty { -176, -3, 0, 32 };
        Core::CKeyFrameRecord full = At(1.0f, { 0, -3, 352, 32 }, 1.0f, 1.0f);
        AddTrack(fill, L"Progress", { At(0.0f, empty, 1.0f, 1.0f), full });
        animations.push_back(std::move(fill));
    }
    {
        // The Wire machine hands out its prize card: the card drops out of the slot to its full height,
        // below the cup over the slot (so that its caption at the top reads), holds, and stays out at
        // the end.
        Core::CKeyFrameAnimation machine = Named(L"WireCardMachine");
        const Pose card { 680, -366, 1, 0.5f };
        const Pose out { 680, -150, 1, 1 };
        AddTrack(machine, L"Card",
            { At(0.0f, card, 1.0f, 1.0f), At(1.0f, out, 1.0f, 1.0f), At(2.0f, out, 1.0f, 1.0f) });
        animations.push_back(std::move(machine));
    }
    {
        // The multiplier badge pops (its clip plays 0.1-1.0).
        Core::CKeyFrameAnimation badge = Named(L"multXx");
        const Pose plate { 0, 0, 1, 1 };
        AddTrack(badge, L"multXxBack",
            { At(0.0f, plate, 1.0f, 1.0f), At(0.4f, plate, 1.4f, 1.0f), At(1.0f, plate, 1.0f, 1.0f) });
        animations.push_back(std::move(badge));
    }
    {
        // The Power propeller turns its top once a second; the powered wire's glow pulses.
        Core::CKeyFrameAnimation propeller = Named(L"PowerItem1");
        Pose top { -1, -66, 1, 1 };
        Core::CKeyFrameRecord turned = At(1.0f, top, 1.0f, 1.0f);
        turned.rotation = 6.283185f;
        AddTrack(propeller, L"PropellerItemTop", { At(0.0f, top, 1.0f, 1.0f), turned });
        animations.push_back(std::move(propeller));
    }
    animations.push_back(Pulse(L"PowerItem11", L"Glow", { 34.625f, -0.625f, 0.95f, 1 }, 0.3f));
    {
        // The Power board's arrow swings out and back; the board's lamp lights take turns.
        Core::CKeyFrameAnimation arrow = Named(L"PowerArrow");
        const Pose rest { 0, -1, 1, 1, -1.570796f };
        Pose swung = rest;
        swung.rotation = 0.0f;
        AddTrack(arrow, L"PowerArrow0",
            { At(0.0f, rest, 1.0f, 1.0f), At(0.5f, swung, 1.0f, 1.0f), At(1.0f, rest, 1.0f, 1.0f) });
        animations.push_back(std::move(arrow));
        Core::CKeyFrameAnimation board = Named(L"powerpuzzleBack");
        const Pose green { 582, 86, 150, 150 };
        const Pose orange { 584, 156, 150, 150, 0, 0 };
        AddTrack(board, L"tempComponent6",
            { At(0.0f, green, 1.0f, 1.0f), At(0.5f, green, 1.0f, 0.0f), At(1.0f, green, 1.0f, 1.0f) });
        AddTrack(board, L"tempComponent7",
            { At(0.0f, orange, 1.0f, 0.0f), At(0.5f, orange, 1.0f, 1.0f), At(1.0f, orange, 1.0f, 0.0f) });
        animations.push_back(std::move(board));
    }
    return animations;
}

} // namespace SampleData
