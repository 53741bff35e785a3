#include "tools/sampledata/writers/SampleHiddenObjectKeyFrames.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace SampleData {

namespace {

    // A key at a fraction of the animation's duration.
    Core::CKeyFrameRecord Key(
        float time, float opacity, float x, float y, float w, float h, float rotation = 0.0f)
    {
        Core::CKeyFrameRecord key;
        key.time = time;
        key.opacity = opacity;
        key.x = x;
        key.y = y;
        key.scaleX = w;
        key.scaleY = h;
        key.rotation = rotation;
        return key;
    }

    void AddTrack(
        Core::CKeyFrameAnimation& animation, const wchar_t* name, std::vector<Core::CKeyFrameRecord> keys)
    {
        Core::CKeyFrameTrack track;
        track.name = name;
        track.keys = std::move(keys);
        animation.tracks.emplace(track.name, std::move(track));
    }

    // From its resting pose the child swings and tips to one side at the end of the first clip, to the
    // other at the end of the second, and so on; the last clip brings it back a little turned. Each
    // clip's end pose differs from its start pose by about a fifth of the child's size.
    Core::CKeyFrameAnimation PropAnimation(const PropMotion& prop)
    {
        const float duration = prop.bounds.back();
        const float dx = std::max(12.0f, std::abs(prop.w) * 0.2f);
        const float dy = std::max(8.0f, std::abs(prop.h) * 0.15f);
        std::vector<Core::CKeyFrameRecord> keys;
        for (std::size_t i = 0; i < prop.bounds.size(); ++i) {
            const float t = prop.bounds[i] / duration;
            if (i == 0) {
                keys.push_back(Key(t, 1.0f, prop.x, prop.y, prop.w, prop.h, prop.rotation));
                continue;
            }
            // Halfway through the range the child rises, so a clip moves it even where two ends match.
            const float mid = (prop.bounds[i - 1] + prop.bounds[i]) / 2.0f / duration;
            const float side = (i % 2 == 1) ? 1.0f : -1.0f;
            keys.push_back(
                Key(mid, 1.0f, prop.x + side * dx * 0.5f, prop.y - dy, prop.w, prop.h, prop.rotation));
            const bool last = i + 1 == prop.bounds.size();
            const float x = last ? prop.x + dx * 0.5f : prop.x + side * dx;
            keys.push_back(Key(t, 1.0f, x, prop.y + dy * 0.5f, prop.w, prop.h, prop.rotation + side * 0.2f));
        }
        Core::CKeyFrameAnimation animation;
        animation.name = prop.animation;
        AddTrack(animation, prop.child, std::move(keys));
        return animation;
    }

    // Hover (0.0-0.2) lights the glow and lets it show through the frame; pressing (0.2-0.4) shrinks the
    // glow, releasing (0.4-0.6) restores it, leaving (0.6-0.8) puts it out; disabled (0.8-1.0) dims the
    // frame.
    Core::CKeyFrameAnimation ButtonAnimation(const HiddenObjectButton& b)
    {
        Core::CKeyFrameAnimation animation;
        animation.name = b.animation;
        const auto glow = [&](float t, float opacity, float grow) {
            return Key(t, opacity, b.glowX, b.glowY, b.glowW * grow, b.glowH * grow);
        };
        AddTrack(animation, b.glow,
            { glow(0.0f, 0.0f, 1.0f), glow(0.2f, 1.0f, 1.0f), glow(0.4f, 1.0f, 0.94f), glow(0.6f, 1.0f, 1.0f),
                glow(0.8f, 0.0f, 1.0f), glow(1.0f, 0.0f, 1.0f) });
        const auto frame = [&](float t, float opacity, float grow) {
            return Key(t, opacity, b.frameX, b.frameY, b.frameW * grow, b.frameH * grow);
        };
        AddTrack(animation, b.frame,
            { frame(0.0f, 1.0f, 1.0f), frame(0.2f, 0.55f, 1.04f), frame(0.4f, 0.55f, 0.96f),
                frame(0.6f, 0.55f, 1.04f), frame(0.8f, 1.0f, 1.0f), frame(1.0f, 0.5f, 1.0f) });
        return animation;
    }

    // A label or picture that comes in over the first part of the animation and goes again at its end.
    Core::CKeyFrameAnimation ComeAndGo(const wchar_t* name, const wchar_t* child, float x, float y, float w,
        float h, float restOpacity, float rise)
    {
        Core::CKeyFrameAnimation animation;
        animation.name = name;
        AddTrack(animation, child,
            { Key(0.0f, restOpacity, x, y, w, h),
                Key(0.3f, 1.0f, x, y - rise * 0.5f, std::max(w, 1.0f), std::max(h, 1.0f)),
                Key(0.8f, 1.0f, x, y - rise, std::max(w, 1.0f), std::max(h, 1.0f)),
                Key(1.0f, 0.0f, x, y - rise, std::max(w, 1.0f), std::max(h, 1.0f)) });
        return animation;
    }

    // A floating text: it rises at one pace from start to end, so that texts started at one place a
    // moment apart (a found item's name, then the kudos it earns 0.6 s later) keep the distance between
    // them all the way up. It stays clear over the first 28% of the way (about 0.7 s of 2.5 s), while the
    // found item's picture fades out under it, then comes in at once and goes again quickly at the end:
    // a text half clear reads grey on the scene, so it is seen at full strength nearly all the time it shows.
    Core::CKeyFrameAnimation RiseAndFade(const wchar_t* name, const wchar_t* child, float rise)
    {
        Core::CKeyFrameAnimation animation;
        animation.name = name;
        const auto at = [&](float t, float opacity) { return Key(t, opacity, 0, -rise * t, 1, 1); };
        AddTrack(animation, child,
            { at(0.0f, 0.0f), at(0.28f, 0.0f), at(0.3f, 1.0f), at(0.97f, 1.0f), at(1.0f, 0.0f) });
        return animation;
    }

} // namespace

const std::vector<PropMotion>& SampleHiddenObjectProps()
{
    // The child each prop moves: a picture shown from the start, at its Build pose.
    static const std::vector<PropMotion> props = {
        { L"Bathysphere_file_cabinet_anim", { 0.0f, 1.0f }, L"tempComponent2", 56, 49, 112, 136, 0 },
        { L"BumperCarHouse_gumball_anim", { 0.0f, 1.2f }, L"tempComponent2", -12, -49, 144, 226, 0 },
        { L"Carousel_camera_anim", { 0.0f, 1.0f }, L"tempComponent0", 0, 0, 242, 530, 0 },
        { L"CraneVending_nuts_anim", { 0.0f, 1.28f, 2.64f, 4.0f }, L"tempComponent0", 0, 0, 78, 200, 0 },
        { L"FortuneTeller_mailbox", { 0.0f, 1.0f }, L"tempComponent0", 14, -80.99999f, 112, 84, 0 },
        { L"FunHouse_clock_anim", { 0.0f, 1.0f }, L"tempComponent0", -89, 40, 100, 60, 0 },
        { L"FunHouse_dresser_anim", { 0.0f, 0.5f }, L"tempComponent0", 0, 0, 88, 34, 0 },
        { L"GypsyWagon_violin_anim", { 0.0f, 2.0f }, L"tempComponent0", -6, 1, 132, 28, 0 },
        { L"MagicShow_cauldron_anim", { 0.0f, 2.0f }, L"tempComponent0", 0, 0, 190, 150, 0 },
        { L"MagicShow_top_hat_anim", { 0.0f, 1.0f }, L"tempComponent2", 4, -144, 66, 116, 0 },
        { L"MineCartRide_scroll_anim", { 0.0f, 2.0f }, L"tempComponent0", -1, 0, 292, 248, 0 },
        { L"PirateShipRide_canon_anim", { 0.0f, 1.0f }, L"tempComponent0", 0, 0, 214, 166, 0 },
        { L"Playgroung_rag_anim", { 0.0f, 2.0f }, L"tempComponent1", -7, -84, 160, 78, 0 },
        { L"UpsidedownHouse_washboard_anim", { 0.0f, 1.0f }, L"tempComponent1", 23, -86, 92, 112, 0 },
        { L"UpsidedownHouse_pinwheel_anim", { 0.0f, 2.0f }, L"tempComponent0", 1, -22, 90, 90, 6.283185f },
        { L"SuvenirShop_gun_anim", { 0.0f, 0.7f, 1.4f, 2.1f, 2.8f, 3.5f, 5.0f }, L"tempComponent10", 42, 51,
            176, 98, 0 },
        { L"TicketBooth_tea_anim", { 0.0f, 1.0f }, L"tempComponent0", 6, -21, 138, 116, 0 },
        { L"TeaCupRide_knife_block", { 0.0f, 0.42f, 0.93f, 1.5f }, L"knife_12", 25, -54, 82, 114, 0 },
        { L"SkeeBall_pigbank", { 0.0f, 0.64f, 1.32f, 2.0f }, L"tempComponent0", 0, 0, 148, 144, 0 },
        { L"SkeeBall_dogfood_anim", { 0.0f, 1.5f }, L"tempComponent2", 0, 0, 132, 102, 0 },
        { L"ShootingGallery_letter_anim", { 0.0f, 1.0f }, L"tempComponent0", 0, 0, 140, 170, 0 },
        { L"pinwheel_anim", { 0.0f, 1.0f }, L"tempComponent1", -55, -1, 200, 108, 0 },
    };
    return props;
}

const std::vector<HiddenObjectButton>& SampleHiddenObjectButtons()
{
    static const std::vector<HiddenObjectButton> buttons = {
        { L"HoHintButton", L"Over", 1, -6, 140, 58, L"RectFrame", 0, 0, 161, 84 },
        { L"HoMenuButton", L"MouseOverSprite", 0, -5, 108, 50, L"NormalSprite", 0, 0, 128, 84 },
        { L"HoMenuLongButton", L"MouseOverSprite", 0, 0, 148, 56, L"NormalSprite", 0, 0, 161, 84 },
        { L"SeekAndSprintButton", L"tempComponent0", -1, -1, 276, 56, L"tempComponent1", 0, 0, 288, 76 },
    };
    return buttons;
}

std::vector<Core::CKeyFrameAnimation> SampleHiddenObjectKeyFrames()
{
    std::vector<Core::CKeyFrameAnimation> animations;
    for (const HiddenObjectButton& button : SampleHiddenObjectButtons())
        animations.push_back(ButtonAnimation(button));
    for (const PropMotion& prop : SampleHiddenObjectProps())
        animations.push_back(PropAnimation(prop));
    // Panel pieces: the floating text rises and fades, the bonus text grows from nothing, the countdown
    // digit grows and fades, the card's shine flashes, the row's padlock drops away.
    animations.push_back(RiseAndFade(L"ItemNameAnim", L"Label", 100));
    animations.push_back(ComeAndGo(L"EndLevelBonusAnim", L"Text", 0, 0, 0, 0, 1.0f, 20));
    animations.push_back(ComeAndGo(L"ReadySteadyGo", L"Text1", 0, 0, 0.25f, 0.25f, 1.0f, 0));
    for (const wchar_t* card :
        { L"ShoperCardAnim1", L"ShoperCardAnim2", L"ShoperCardAnim3", L"ShoperCardAnim4" }) {
        const bool small = std::wstring(card) == L"ShoperCardAnim1";
        Core::CKeyFrameAnimation animation;
        animation.name = card;
        const float y = small ? 2.0f : 5.0f, h = small ? 52.0f : 150.0f;
        AddTrack(animation, L"Metal",
            { Key(0.0f, 0.0f, 0, y, 190, h), Key(0.12f, 0.8f, 0, y, 190, h), Key(0.24f, 0.0f, 0, y, 190, h),
                Key(0.39f / 1.5f, 0.0f, 0, y, 190, h), Key(0.52f / 1.5f, 0.8f, 0, y, 190, h),
                Key(0.78f / 1.5f, 0.0f, 0, y, 190, h), Key(1.0f, 0.0f, 0, y, 190, h) });
        animations.push_back(std::move(animation));
    }
    {
        Core::CKeyFrameAnimation animation;
        animation.name = L"LockFall";
        AddTrack(animation, L"Lock",
            { Key(0.0f, 1.0f, 1, 13, 0.8f, 0.8f), Key(0.3f, 1.0f, 1, 5, 0.8f, 0.8f),
                Key(1.0f, 0.0f, 1, 60, 0.8f, 0.8f, 0.6f) });
        AddTrack(animation, L"tempComponent0",
            { Key(0.0f, 1.0f, 0, -1, 276, 56), Key(1.0f, 0.0f, 0, -1, 276, 56) });
        animations.push_back(std::move(animation));
    }
    {
        // The seek-and-sprint progress screen: caption and items found come in and go again.
        Core::CKeyFrameAnimation animation;
        animation.name = L"SprintStatScreen";
        AddTrack(animation, L"tempComponent0", { Key(0.0f, 1.0f, 0, 0, 1680, 1050), Key(1.0f, 1.0f, 0, 0, 1680, 1050) });
        AddTrack(animation, L"tempComponent1",
            { Key(0.0f, 0.0f, 0, -30, 1, 1), Key(0.2f, 1.0f, 0, -30, 1, 1), Key(0.85f, 1.0f, 0, -30, 1, 1),
                Key(1.0f, 0.0f, 0, -30, 1, 1) });
        AddTrack(animation, L"Text",
            { Key(0.0f, 0.0f, 0, 30, 1, 1), Key(0.3f, 1.0f, 0, 30, 1, 1), Key(0.85f, 1.0f, 0, 30, 1, 1),
                Key(1.0f, 0.0f, 0, 30, 1, 1) });
        animations.push_back(std::move(animation));
    }
    {
        // The scene-complete caption springs from its built size to its full size, twice the font's (a
        // caption read at a glance across the scene), in a third of a second and stays so for the rest of
        // its four seconds; its pale copy grows with it from its middle, a little larger than the caption
        // as it was built, springs a little further out as the caption settles and is gone by the time the
        // caption stands at its full size, leaving no echo of its letters beside their own.
        Core::CKeyFrameAnimation animation;
        animation.name = L"WinAnim";
        AddTrack(animation, L"Text1",
            { Key(0.0f, 1.0f, 0, 0, 0.25f, 0.25f), Key(0.06f, 1.0f, 0, 0, 2.3f, 2.3f),
                Key(0.09f, 1.0f, 0, 0, 2.0f, 2.0f), Key(1.0f, 1.0f, 0, 0, 2.0f, 2.0f) });
        AddTrack(animation, L"Text2",
            { Key(0.0f, 0.2f, 0, 0, 0.3f, 0.3f), Key(0.06f, 0.4f, 0, 0, 2.4f, 2.4f),
                Key(0.085f, 0.0f, 0, 0, 2.8f, 2.8f), Key(1.0f, 0.0f, 0, 0, 2.8f, 2.8f) });
        animations.push_back(std::move(animation));
    }
    {
        // A light ray's pulse.
        Core::CKeyFrameAnimation animation;
        animation.name = L"LightEffect";
        AddTrack(animation, L"tempComponent0",
            { Key(0.0f, 0.3f, 0, 0, 1, 1), Key(0.5f, 1.0f, 0, 0, 1, 1), Key(1.0f, 0.3f, 0, 0, 1, 1) });
        animations.push_back(std::move(animation));
    }
    return animations;
}

} // namespace SampleData
