#include "tools/sampledata/writers/SampleKeyFrames.h"

#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "tools/sampledata/writers/SampleControlKeyFrames.h"
#include "tools/sampledata/writers/SampleHiddenObjectKeyFrames.h"
#include "tools/sampledata/writers/SampleMinigameBoardKeyFrames.h"
#include "tools/sampledata/writers/SampleMinigameKeyFrames.h"
#include "tools/sampledata/writers/SampleStoryKeyFrames.h"

#include <bit>
#include <utility>
#include <vector>

namespace SampleData {

namespace {

    Core::CKeyFrameRecord Key(float time, float opacity, float x, float y, float scale)
    {
        Core::CKeyFrameRecord key;
        key.time = time;
        key.opacity = opacity;
        key.x = x;
        key.y = y;
        key.scaleX = scale;
        key.scaleY = scale;
        return key;
    }

    // A child named "Label" fades in while it slides up 20 pixels and grows to full size.
    Core::CKeyFrameAnimation MakeKeyFrameAnimation()
    {
        Core::CKeyFrameTrack track;
        track.name = L"Label";
        track.keys = { Key(0.0f, 0.0f, 0.0f, 20.0f, 0.8f), Key(0.5f, 0.8f, 0.0f, 5.0f, 0.95f),
            Key(1.0f, 1.0f, 0.0f, 0.0f, 1.0f) };
        Core::CKeyFrameAnimation animation;
        animation.name = kSampleKeyFrameAnimation;
        animation.tracks.emplace(track.name, std::move(track));
        return animation;
    }

    // Four frames of sample values: a running number and the bits of 0.1f; the engine keeps the fields as
    // stored.
    Core::CFrameAnimationData MakeFrameAnimation()
    {
        Core::CFrameAnimationData animation;
        animation.name = kSampleFrameAnimation;
        for (uint32_t i = 0; i < 4; ++i) {
            Core::CFrameRecord frame;
            frame.fields[0] = i;
            frame.fields[1] = std::bit_cast<uint32_t>(0.1f);
            animation.frames.push_back(frame);
        }
        return animation;
    }

    // A quad of two triangles whose right edge fades out and back in.
    Core::CMeshAnimationData MakeMeshAnimation()
    {
        Core::CMeshAnimationData mesh;
        mesh.name = kSampleMeshAnimation;
        const float times[] = { 0.0f, 0.5f, 1.0f };
        const float rightOpacity[] = { 255.0f, 0.0f, 255.0f };
        for (int i = 0; i < 3; ++i) {
            Core::CMeshFrame frame;
            frame.time = times[i];
            const auto vertex = [](float opacity, float x, float y) {
                Core::CMeshVertexRecord v;
                v.opacity = opacity;
                v.x = x;
                v.y = y;
                return v;
            };
            frame.vertices = { vertex(255.0f, 0.0f, 0.0f), vertex(rightOpacity[i], 64.0f, 0.0f),
                vertex(rightOpacity[i], 64.0f, 64.0f), vertex(255.0f, 0.0f, 64.0f) };
            mesh.frames.push_back(std::move(frame));
        }
        mesh.triangles = { Core::CMeshTriangle { { 0, 1, 2 } }, Core::CMeshTriangle { { 0, 2, 3 } } };
        return mesh;
    }

    // A sprite's resting pose: position and drawn size (its scale), as the button's Build places it.
    struct Pose {
        float x, y, w, h;
    };

    Core::CKeyFrameRecord PoseKey(float time, const Pose& pose, float grow, float opacity)
    {
        Core::CKeyFrameRecord key = Key(time, opacity, pose.x, pose.y, 1.0f);
        key.scaleX = pose.w * grow;
        key.scaleY = pose.h * grow;
        return key;
    }

    // The state clips of a generated button over one second: the hover glow fades in (enter, 0.0-0.2) while
    // the frame over it grows a little and lets it show through; pressing (0.2-0.4) shrinks both below
    // their size, releasing (0.4-0.6) brings back the hover look, leaving (0.6-0.8) the rest pose; disabled
    // (0.8-1.0) dims the fill and the frame. Every track starts at the Build's pose.
    Core::CKeyFrameAnimation ButtonStates(const ButtonAnimation& button)
    {
        Core::CKeyFrameTrack glow;
        glow.name = button.glow;
        const Pose g { button.glowX, button.glowY, button.glowW, button.glowH };
        glow.keys
            = { PoseKey(0.0f, g, 1.0f, 0.0f), PoseKey(0.2f, g, 1.0f, 1.0f), PoseKey(0.4f, g, 0.94f, 1.0f),
                  PoseKey(0.6f, g, 1.0f, 1.0f), PoseKey(0.8f, g, 1.0f, 0.0f), PoseKey(1.0f, g, 1.0f, 0.0f) };
        Core::CKeyFrameTrack fill;
        fill.name = button.fill;
        const Pose f { button.fillX, button.fillY, button.fillW, button.fillH };
        fill.keys = { PoseKey(0.0f, f, 1.0f, 1.0f), PoseKey(0.4f, f, 0.94f, 1.0f),
            PoseKey(0.6f, f, 1.0f, 1.0f), PoseKey(0.8f, f, 1.0f, 1.0f), PoseKey(1.0f, f, 1.0f, 0.4f) };
        Core::CKeyFrameAnimation animation;
        animation.name = button.animation;
        if (button.top) {
            Core::CKeyFrameTrack top;
            top.name = button.top;
            const Pose t { button.topX, button.topY, button.topW, button.topH };
            top.keys = { PoseKey(0.0f, t, 1.0f, 1.0f), PoseKey(0.2f, t, 1.04f, 0.55f),
                PoseKey(0.4f, t, 0.96f, 0.55f), PoseKey(0.6f, t, 1.04f, 0.55f), PoseKey(0.8f, t, 1.0f, 1.0f),
                PoseKey(1.0f, t, 1.0f, 0.5f) };
            animation.tracks.emplace(top.name, std::move(top));
        }
        animation.tracks.emplace(glow.name, std::move(glow));
        animation.tracks.emplace(fill.name, std::move(fill));
        return animation;
    }

} // namespace

Core::CKeyFrameAnimation ButtonStateAnimation(const ButtonAnimation& button) { return ButtonStates(button); }

const std::vector<ButtonAnimation>& SampleButtonAnimations()
{
    // The glow is each button's additive copy of its fill, hidden until hovered.
    static const std::vector<ButtonAnimation> buttons = {
        { L"ButtonBase1", L"MouseOverSprite", 0, 0, 186, 42, L"NormalSprite", 0, 0, 186, 42,
            L"tempComponent1", 1, 7, 216, 72 },
        { L"RedButton", L"MouseOverSprite", 0, 0, 186, 42, L"NormalSprite", 0, 0, 186, 42, L"tempComponent1",
            1, 7, 216, 72 },
        { L"BlueButton", L"tempComponent1", -1, -1, 186, 44, L"tempComponent2", 0, 0, 186, 44,
            L"tempComponent0", 1, 7, 216, 72 },
        { L"OkButton", L"MouseOverSprite", 0, 0, 138, 42, L"tempComponent3", 1, 0, 136, 42, L"tempComponent2",
            5, 6, 166, 72 },
        { L"DeleteButton", L"MouseOverSprite", 0, 0, 138, 42, L"NormalSprite", 0, 0, 138, 42,
            L"tempComponent3", 5, 6, 166, 72 },
        { L"OrangeButton", L"MouseOverSprite", -1, 1, 194, 44, L"tempComponent2", -1, -1, 180, 42,
            L"tempComponent1", 1, 7, 216, 72 },
        { L"AutofillButton", L"MouseOverSprite", -1, 1, 194, 44, L"tempComponent3", -1, -1, 180, 42,
            L"tempComponent1", 1, 7, 216, 72 },
        { L"ViewFiles", L"tempComponent3", 0, 0, 186, 42, L"tempComponent2", 0, 0, 186, 42, L"tempComponent1",
            1, 7, 216, 72 },
        { L"CloseHelpButton", L"tempComponent3", 0, 0, 62, 62, L"tempComponent0", 0, 0, 62, 62,
            L"tempComponent1", 0, 0, 80, 80 },
        // The close button's "MouseOverSprite" is its frame, drawn over the fill.
        { L"BonusCloseButton", L"tempComponent2", 0, 0, 62, 62, L"NormalSprite", 0, 0, 62, 62,
            L"MouseOverSprite", 0, 0, 80, 80 },
        { L"BonusGoalsButton", L"tempComponent2", 0, 0, 186, 44, L"tempComponent1", -1, 0, 186, 44,
            L"tempComponent3", 1, 7, 216, 72 },
        { L"FunhavenBtn", L"BtnOver", -2, -1, 444, 90, L"Back", -2, -1, 444, 90, L"Border", 1, 2, 466, 102 },
        { L"MenuButton1", L"HitBox", 0, 0, 200, 58, L"Back", 0, 0, 200, 58, L"Top", 0, 10, 224, 84 },
        { L"MenuButtonHO", L"HitBox", 0, 0, 200, 58, L"Back", 0, 0, 200, 58, L"Top", 0, 10, 224, 84 },
        { L"MenuButtonMoreGames", L"HitBox", 0, 0, 200, 58, L"Back", 0, 0, 200, 58, L"Top", 0, 10, 224, 84 },
        // The dialogues' skip button: a red bar under the caption, its glow hidden until hovered.
        { L"SkipDialogButton", L"tempComponent4", 0, 0, 186, 42, L"tempComponent3", -1, -1, 184, 36,
            L"tempComponent1", 1, 7, 216, 72 },
    };
    return buttons;
}

bool WriteSampleKeyFrames(
    const std::filesystem::path& folder, const std::vector<Core::CKeyFrameAnimation>& more)
{
    Core::THolder<Core::CDataOutputStream> stream = Core::CDataOutputStream::Create();
    if (!stream->Open((folder / "AnimFramesData.bin").wstring()))
        return false;
    std::vector<Core::CKeyFrameAnimation> keyFrames = { MakeKeyFrameAnimation() };
    for (const ButtonAnimation& button : SampleButtonAnimations())
        keyFrames.push_back(ButtonStates(button));
    for (Core::CKeyFrameAnimation& animation : SampleControlKeyFrames())
        keyFrames.push_back(std::move(animation));
    for (Core::CKeyFrameAnimation& animation : SampleHiddenObjectKeyFrames())
        keyFrames.push_back(std::move(animation));
    for (Core::CKeyFrameAnimation& animation : SampleMinigameAnimations())
        keyFrames.push_back(std::move(animation));
    for (Core::CKeyFrameAnimation& animation : SampleStoryKeyFrames())
        keyFrames.push_back(std::move(animation));
    for (Core::CKeyFrameAnimation& animation : SampleMinigameBoardAnimations())
        keyFrames.push_back(std::move(animation));
    keyFrames.insert(keyFrames.end(), more.begin(), more.end());
    Core::SaveAnimFramesData(*stream, keyFrames, { MakeFrameAnimation() }, { MakeMeshAnimation() });
    stream->Close();
    return true;
}

} // namespace SampleData
