#include "tools/sampledata/writers/SampleStoryKeyFrames.h"

#include "tools/sampledata/writers/KeyFramePoses.h"
#include "tools/sampledata/writers/SampleKeyFrames.h"

#include <string>
#include <utility>

namespace SampleData {

namespace {

    using KeyPoses::AddTrack;
    using KeyPoses::At;
    using KeyPoses::Named;
    using KeyPoses::Pose;

    // The notification pop-ups (5 s): "Values" appears and grows to its size while shown (0-0.5 s), rests
    // (0.5-4.5 s) and fades out (4.5-5 s). Each starts unseen, the goal's too (its contents are built
    // visible): a notice of a burst waits at its start, stopped, for its turn, and shows only then.
    Core::CKeyFrameAnimation PopUp(const std::wstring& name)
    {
        Core::CKeyFrameAnimation animation = Named(name);
        const Pose values { 0, 0, 1, 1 };
        AddTrack(animation, L"Values",
            { At(0.0f, values, 0.6f, 0.0f), At(0.1f, values, 1.0f, 1.0f), At(0.9f, values, 1.0f, 1.0f),
                At(1.0f, values, 0.9f, 0.0f) });
        return animation;
    }

} // namespace

std::vector<Core::CKeyFrameAnimation> SampleStoryKeyFrames()
{
    std::vector<Core::CKeyFrameAnimation> animations;
    // The buttons' state clips: the additive glow lights on hover, the frame lets it through.
    std::vector<ButtonAnimation> buttons = {
        { L"SkipDialogButton", L"tempComponent4", 0, 0, 186, 42, L"tempComponent3", -1, -1, 184, 36,
            L"tempComponent1", 1, 7, 216, 72 },
        { L"AcceptQuestButton", L"tempComponent2", 3, -1, 110, 46, L"tempComponent1", 3, -1, 110, 46,
            L"tempComponent3", 3, 7, 128, 70 },
        { L"QuestListButton", L"MouseOverSprite", 156.5f, 0, 313, 26, L"Text", 156.5f, 0, 1, 1, nullptr, 0, 0, 0, 0 },
        { L"BonusGoalHelpBtn", L"tempComponent1", 0, 0, 44, 46, L"Text2", 0, 0, 1, 1, nullptr, 0, 0, 0, 0 },
        { L"BonusSetWallpaper", L"tempComponent3", 0, 0, 282, 40, L"NormalSprite", 0, 0, 282, 40,
            L"MouseOverSprite", 0, 0, 308, 70 },
        { L"BonusSetScreensaver", L"tempComponent3", 0, 0, 282, 40, L"NormalSprite", 0, 0, 282, 40,
            L"MouseOverSprite", 0, 0, 308, 70 },
        { L"BonusDownloadButton", L"tempComponent3", 0, 0, 328, 40, L"NormalSprite", 0, 0, 328, 40,
            L"MouseOverSprite", 0, 0, 354, 70 },
        { L"BonusPlayStopButton", L"tempComponent3", 0, 0, 152, 62, L"NormalSprite", 0, 0, 152, 62,
            L"MouseOverSprite", 0, 0, 168, 80 },
    };
    // The tabs light their green glow; the bonus-goals tab's fills stand off the origin.
    for (const wchar_t* tab :
        { L"BonusTopWallpapers", L"BonusTopStats", L"BonusTopScreensaver", L"BonusTopMusic" })
        buttons.push_back({ tab, L"green_over", 0, 0, 186, 42, L"green_back", 0, 0, 186, 42, L"NormalSprite",
            0, 0, 214, 70 });
    buttons.push_back({ L"BonusTopBonusGoals", L"green_over", -2, -7, 186, 42, L"green_back", -2, -7, 186, 42,
        L"NormalSprite", 0, 0, 214, 70 });
    for (const ButtonAnimation& button : buttons)
        animations.push_back(ButtonStateAnimation(button));
    // A quest list entry stays disabled while it is the chosen quest: its disabled clip is the chosen look,
    // the light under the row lit and the title at full strength, not dimmed as a disabled button's fill.
    for (Core::CKeyFrameAnimation& animation : animations)
        if (animation.name == L"QuestListButton")
            for (const wchar_t* child : { L"MouseOverSprite", L"Text" })
                animation.tracks.at(child).keys.back().opacity = 1.0f;

    for (const wchar_t* popup : { L"TrophyPopUpAnim", L"AchievementPopUpAnim", L"AchievementEventPopUpAnim" })
        animations.push_back(PopUp(popup));
    {
        // The event pop-up's box, check and event text come in one after the other.
        Core::CKeyFrameAnimation event = Named(L"AchievementEventPopUp");
        AddTrack(event, L"Box",
            { At(0.0f, { -103, 25, 30, 30 }, 1.0f, 0.0f), At(0.3f, { -103, 25, 30, 30 }, 1.0f, 1.0f) });
        AddTrack(event, L"Check",
            { At(0.0f, { -101, 24, 30, 30 }, 1.0f, 0.0f), At(0.4f, { -101, 24, 30, 30 }, 1.6f, 0.0f),
                At(0.7f, { -101, 24, 30, 30 }, 1.0f, 1.0f) });
        AddTrack(event, L"EventName",
            { At(0.0f, { 20, 20, 1, 1 }, 1.0f, 0.0f), At(1.0f, { 20, 20, 1, 1 }, 1.0f, 1.0f) });
        animations.push_back(std::move(event));
    }
    {
        // Ribbon clip k (0.5 s each) brings medal k in; the medals before it stay.
        Core::CKeyFrameAnimation ribbons = Named(L"BGRibbons");
        const float xs[8] = { -25, -17, -9, 0, 9, 18, 26, 35 };
        for (int k = 0; k < 8; ++k) {
            const Pose medal { xs[k], 0, 38, 58 };
            const float start = 0.5f * float(k) / 5.0f;
            const float end = 0.5f * float(k + 1) / 5.0f;
            std::vector<Core::CKeyFrameRecord> keys;
            if (k > 0)
                keys.push_back(At(0.0f, medal, 1.0f, 0.0f));
            keys.push_back(At(start, medal, 1.6f, 0.0f));
            keys.push_back(At(end, medal, 1.0f, 1.0f));
            keys.push_back(At(1.0f, medal, 1.0f, 1.0f));
            AddTrack(ribbons, L"tempComponent" + std::to_wstring(k), std::move(keys));
        }
        animations.push_back(std::move(ribbons));
    }
    {
        Core::CKeyFrameAnimation check = Named(L"BGCheckBox");
        const Pose mark { 1, -2, 34, 32 };
        AddTrack(check, L"Check",
            { At(0.0f, mark, 0.0f, 1.0f), At(0.6f, mark, 1.3f, 1.0f), At(1.0f, mark, 1.0f, 1.0f) });
        animations.push_back(std::move(check));
    }
    {
        Core::CKeyFrameAnimation mark = Named(L"NewQuestAnim");
        const Pose glow { 0, 2, 74, 34 };
        AddTrack(mark, L"tempComponent1",
            { At(0.0f, glow, 1.0f, 1.0f), At(0.5f, glow, 1.15f, 0.4f), At(1.0f, glow, 1.0f, 1.0f) });
        animations.push_back(std::move(mark));
    }
    for (const wchar_t* name : { L"QuestCompleted", L"QuestCompletedName" }) {
        Core::CKeyFrameAnimation caption = Named(name);
        const Pose label { 0, 0, 1, 1 };
        AddTrack(caption, L"Label",
            { At(0.0f, label, 0.4f, 0.0f), At(0.4f, label, 1.15f, 1.0f), At(0.6f, label, 1.0f, 1.0f),
                At(1.0f, label, 1.0f, 1.0f) });
        animations.push_back(std::move(caption));
    }
    {
        Core::CKeyFrameAnimation reward = Named(L"QuestReward");
        AddTrack(reward, L"Label",
            { At(0.0f, { -20, 0, 1, 1 }, 1.0f, 0.0f), At(0.5f, { -20, 0, 1, 1 }, 1.0f, 1.0f) });
        animations.push_back(std::move(reward));
    }
    {
        Core::CKeyFrameAnimation row = Named(L"QuestItemAnim");
        const Pose glow { 0, 0, 0.9f, 0.8f };
        AddTrack(row, L"Glow", { At(0.0f, glow, 1.0f, 0.0f), At(1.0f, glow, 1.0f, 1.0f) });
        animations.push_back(std::move(row));
    }
    {
        Core::CKeyFrameAnimation record = Named(L"TrophyRecordAnim");
        const Pose trophy { -180, 0, 96, 116 };
        AddTrack(record, L"CompleteImage",
            { At(0.0f, trophy, 1.0f, 1.0f), At(0.5f, trophy, 1.1f, 1.0f), At(1.0f, trophy, 1.0f, 1.0f) });
        animations.push_back(std::move(record));
    }
    {
        // The test caret blinks.
        Core::CKeyFrameAnimation caret = Named(L"DialogTestCursor");
        const Pose bar { 0, 0, 1, 1 };
        AddTrack(caret, L"tempComponent0",
            { At(0.0f, bar, 1.0f, 1.0f), At(0.5f, bar, 1.0f, 1.0f), At(0.51f, bar, 1.0f, 0.0f),
                At(1.0f, bar, 1.0f, 0.0f) });
        animations.push_back(std::move(caret));
    }
    return animations;
}

} // namespace SampleData
