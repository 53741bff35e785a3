#include "tools/sampledata/writers/SampleExtrasKeyFrames.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace SampleData {

namespace {

    // A child's pose as its table builds it: position, scale (a sprite's drawn size) and opacity.
    struct Pose {
        float x = 0, y = 0, sx = 1, sy = 1, opacity = 1;
    };

    // A key at a time: the pose moved by (dx, dy), grown by a factor, at an opacity.
    struct Step {
        float time, dx = 0, dy = 0, grow = 1, opacity = 1;
    };

    Core::CKeyFrameTrack Track(const std::wstring& child, const Pose& pose, std::initializer_list<Step> steps)
    {
        Core::CKeyFrameTrack track;
        track.name = child;
        for (const Step& s : steps) {
            Core::CKeyFrameRecord key;
            key.time = s.time;
            key.x = pose.x + s.dx;
            key.y = pose.y + s.dy;
            key.scaleX = pose.sx * s.grow;
            key.scaleY = pose.sy * s.grow;
            key.opacity = s.opacity;
            track.keys.push_back(key);
        }
        return track;
    }

    Core::CKeyFrameAnimation Animation(std::wstring name, std::initializer_list<Core::CKeyFrameTrack> tracks)
    {
        Core::CKeyFrameAnimation animation;
        animation.name = std::move(name);
        for (const Core::CKeyFrameTrack& track : tracks)
            animation.tracks.emplace(track.name, track);
        return animation;
    }

    // The state clips of a one-second button (enter 0-0.2, press 0.2-0.4, release 0.4-0.6, leave 0.6-0.8,
    // disabled 0.8-1.0): the piece moves by (dx, dy) and grows while hovered, shrinks while pressed, and
    // dims when disabled.
    Core::CKeyFrameTrack HoverTrack(const std::wstring& child, const Pose& pose, float dx, float dy)
    {
        return Track(child, pose,
            { { 0.0f }, { 0.2f, dx, dy, 1.1f }, { 0.4f, dx, dy, 0.95f }, { 0.6f, dx, dy, 1.1f }, { 0.8f },
                { 1.0f, 0, 0, 1, 0.5f } });
    }

    // A page-turn button: its arrow leans out in the direction it turns.
    Core::CKeyFrameAnimation PageTurn(const wchar_t* name, float height, float direction)
    {
        return Animation(name, { HoverTrack(L"Arrow", { 0, 0, 40, height }, 8 * direction, 0) });
    }

    // The tutorial scroll: the first half hides it (its pieces fade out and sink a little), the second
    // shows it again.
    Core::CKeyFrameAnimation TutorialScroll()
    {
        const std::pair<const wchar_t*, Pose> pieces[] = { { L"tempComponent0", { 0, 0, 352, 198 } },
            { L"OpenAll", { -105, 70 } }, { L"Text", { 0, -2 } }, { L"tempComponent3", { 159, -79.5f, 20, 20 } },
            { L"Cross", { 158.5f, -79.5f } }, { L"ClickToClose", { 146, 78 } } };
        Core::CKeyFrameAnimation animation = Animation(L"tutorialScrollAnim", {});
        for (const auto& [child, pose] : pieces) {
            animation.tracks.emplace(child,
                Track(child, pose,
                    { { 0.0f }, { 0.5f, 0, 20, 0.9f, 0 }, { 1.0f } }));
        }
        return animation;
    }

} // namespace

std::vector<Core::CKeyFrameAnimation> SampleExtrasKeyFrames()
{
    const Pose label { 0, 0, 0.9f, 0.9f };
    const Pose message { 0, 0 };
    const Pose prompt { 349, 464 };
    const Pose glow { 0, 0, 194, 130, 0 };
    const Pose frame { 0, 0, 180, 116 };
    return {
        Animation(L"IntroSkipButton", { HoverTrack(L"Label", label, 0, 0) }),
        PageTurn(L"PrevPageButton", 68, -1),
        PageTurn(L"NextPageButton", 66, 1),
        TutorialScroll(),
        // The prompt (2 s a round; key times are fractions of that) fades in by 0.8 s, stays until 1.4 s, and
        // fades out again, for ever.
        Animation(L"OutroClickTextAnim",
            { Track(L"ClickText", prompt, { { 0.0f, 0, 0, 1, 0 }, { 0.4f }, { 0.7f }, { 1.0f, 0, 0, 1, 0 } }) }),
        // A black flash over the screen (2 s): black at 1 s, clear again at the end.
        Animation(L"OutroFlashTransit",
            { Track(L"tempComponent0", { 0, 0, 1680, 1050 },
                { { 0.0f, 0, 0, 1, 0 }, { 0.5f }, { 1.0f, 0, 0, 1, 0 } }) }),
        // A thumbnail glows and grows while hovered (of its 0.5 s: enter 0-0.2 s, press to 0.25 s, release to
        // 0.3 s, leave to 0.5 s; key times are fractions of the 0.5 s).
        Animation(L"BonusWallpaperPlace",
            { Track(L"glow", glow, { { 0.0f, 0, 0, 1, 0 }, { 0.4f }, { 0.5f, 0, 0, 0.96f }, { 0.6f }, { 1.0f, 0, 0, 1, 0 } }),
                Track(L"frame", frame, { { 0.0f }, { 0.4f, 0, 0, 1.05f }, { 0.5f, 0, 0, 0.98f }, { 0.6f, 0, 0, 1.05f }, { 1.0f } }) }),
        // The confirmations (4 s each; key times are fractions of that) rise into view in 0.5 s, stay at full
        // opacity until 3.3 s, and fade out by the end.
        Animation(L"WallpaperSet",
            { Track(L"tempComponent0", message,
                { { 0.0f, 0, 0, 1, 0 }, { 0.125f, 0, -10 }, { 0.825f, 0, -10 }, { 1.0f, 0, -20, 1, 0 } }) }),
        Animation(L"ScreenSaverSet",
            { Track(L"tempComponent0", message,
                { { 0.0f, 0, 0, 1, 0 }, { 0.125f, 0, -10 }, { 0.825f, 0, -10 }, { 1.0f, 0, -20, 1, 0 } }) }),
    };
}

} // namespace SampleData
