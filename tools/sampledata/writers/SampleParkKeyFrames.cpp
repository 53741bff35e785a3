#include "tools/sampledata/writers/SampleParkKeyFrames.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/park/ArcadeZoneCashWindow.h"
#include "anims/park/ArcadeZoneIconButton.h"
#include "anims/park/NewHOSceneUnlocked.h"
#include "anims/park/ObstacleTutorialArrow.h"
#include "anims/park/ParkPuzzleUnlockPopup.h"
#include "anims/park/PuzzleSignButton.h"
#include "anims/park/TheoDialogBubble.h"
#include "anims/park/UnlockLockBigAnim.h"
#include "anims/park/UnlockWithKey.h"
#include "anims/park/UpgradeArrow.h"
#include "anims/park/folders/MapAnimations.h"
#include "anims/park/folders/MovingTrain.h"
#include "core3/Container.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <utility>

namespace SampleData {

namespace {

    using Maker = std::function<Core::THolder<Core::CContainer>()>;

    template <class T> Maker Make()
    {
        return [] { return Core::THolder<Core::CContainer>(T::New()); };
    }

    // The animated scenes: every map animation and train that has an animator of its own, and the park
    // scenes with clips. The map's bubbles have no animation, and the effects move by their emitters.
    std::vector<std::pair<std::wstring, Maker>> AnimatedScenes()
    {
        std::vector<std::pair<std::wstring, Maker>> scenes;
        const auto fromFolder = [&](const auto& map, const char* key) {
            const auto found = map.find(key);
            if (found != map.end()) {
                const Core::THolder<Core::IContainerR> factory = found->second;
                scenes.emplace_back(std::wstring(key, key + std::char_traits<char>::length(key)),
                    [factory] { return factory->Create(); });
            }
        };
        for (const char* key : { "Amphitheatre1", "Amphitheatre2", "Amphitheatre3", "CarnivalGameTents1",
                 "CarnivalGameTents2", "CarnivalGameTents1Lamps", "CarnivalGameTents1Lamps2",
                 "CarnivalGameTents2Lamps1", "CarnivalGameTents2Lamps2", "CarnivalGameTents3Lamps",
                 "CarnivalGameTents3Lamps2", "Carousel1", "Carousel2", "Carousel3", "FunHouse1", "FunHouse2",
                 "FunHouse3", "KiddieCoaster1", "KiddieCoaster2", "KiddieCoaster3", "KiddieCoaster1Lamps",
                 "MagicShow1", "MagicShow2", "MagicShow3", "MagicShow1Hand", "MagicShow2Hand",
                 "MagicShow2LampAnim", "MagicShow3Wand", "Rollercoaster1", "Rollercoaster2", "Rollercoaster3",
                 "RollerCoaster1Lamp1", "Rollercoaster2Lamps", "Rollercoaster3Lamps", "GoldRunnerAnimation",
                 "SlotMachine", "SlowPackMan", "SouvenirShop1", "SouvenirShop2", "SouvenirShop3",
                 "TowerClockArrowAnim", "TeaCupRide1", "TeaCupRide2", "TeaCupRide3", "TicketBooth1",
                 "TicketBooth2", "TicketBooth3", "RingTheBellAnim" })
            fromFolder(Anims::MapAnimations::GetMap(), key);
        for (const char* key : { "MovingTrain_1_right", "MovingTrain_2_right", "MovingTrain_3_right",
                 "MovingTrain_4_right", "RedTrainWheel" })
            fromFolder(Anims::MovingTrain::GetMap(), key);
        scenes.emplace_back(L"UpgradeArrow", Make<Anims::CUpgradeArrow>());
        scenes.emplace_back(L"ObstacleTutorialArrow", Make<Anims::CObstacleTutorialArrow>());
        scenes.emplace_back(L"ParkPuzzleUnlockPopup", Make<Anims::CParkPuzzleUnlockPopup>());
        scenes.emplace_back(L"NewHOSceneUnlocked", Make<Anims::CNewHOSceneUnlocked>());
        scenes.emplace_back(L"UnlockWithKey", Make<Anims::CUnlockWithKey>());
        scenes.emplace_back(L"UnlockLockBigAnim", Make<Anims::CUnlockLockBigAnim>());
        scenes.emplace_back(L"PuzzleSignButton", Make<Anims::CPuzzleSignButton>());
        scenes.emplace_back(L"ArcadeZoneIconButton", Make<Anims::CArcadeZoneIconButton>());
        scenes.emplace_back(L"ArcadeZoneCashWindow", Make<Anims::CArcadeZoneCashWindow>());
        scenes.emplace_back(L"TheoDialogBubble", Make<Anims::CTheoDialogBubble>());
        return scenes;
    }

    struct Pose {
        float x, y, sx, sy, rotation, opacity;
    };

    Core::CKeyFrameRecord Key(float time, const Pose& pose)
    {
        Core::CKeyFrameRecord key;
        key.time = time;
        key.opacity = pose.opacity;
        key.x = pose.x;
        key.y = pose.y;
        key.scaleX = pose.sx;
        key.scaleY = pose.sy;
        key.rotation = pose.rotation;
        return key;
    }

    // A child blinks: every tenth of the animation it swaps between its built opacity and its opposite
    // (shown children dim, hidden ones light up), so every piece of the timeline that a clip plays moves.
    std::vector<Core::CKeyFrameRecord> Blink(const Pose& rest)
    {
        Pose swapped = rest;
        swapped.opacity = rest.opacity > 0.5f ? 0.2f : 1.0f;
        std::vector<Core::CKeyFrameRecord> keys;
        for (int k = 0; k <= 10; ++k)
            keys.push_back(Key(static_cast<float>(k) / 10.0f, k % 2 == 0 ? rest : swapped));
        return keys;
    }

    // The clock hand turns once around over the arrow's animation, so that a progress poses it.
    std::vector<Core::CKeyFrameRecord> Turn(const Pose& rest)
    {
        std::vector<Core::CKeyFrameRecord> keys;
        for (int k = 0; k <= 4; ++k) {
            Pose pose = rest;
            pose.rotation = rest.rotation + static_cast<float>(k) * std::numbers::pi_v<float> / 2.0f;
            keys.push_back(Key(static_cast<float>(k) / 4.0f, pose));
        }
        return keys;
    }

    // The dialogue bubble grows to full size and shows by the end of its first clip (0.48 s) and shrinks
    // back by the end of its second.
    std::vector<Core::CKeyFrameRecord> Grow(const Pose& rest, float fullX, float fullY)
    {
        Pose shown = rest;
        shown.sx = fullX;
        shown.sy = fullY;
        shown.opacity = 1.0f;
        return { Key(0.0f, rest), Key(0.48f, shown), Key(1.0f, rest) };
    }

    Core::CKeyFrameAnimation Animate(const std::wstring& name, Core::CContainer& scene)
    {
        Core::CKeyFrameAnimation animation;
        animation.name = name;
        std::set<std::wstring> seen;
        for (const Core::THolder<Core::CComponent>& child : scene.GetChildren()) {
            const std::wstring& childName = child->GetName();
            if (childName.empty() || !seen.insert(childName).second)
                continue; // a track binds to the first child of its name
            const Core::Vector2 position = child->GetPosition();
            const Core::Vector2 scale = child->GetScale();
            const Pose rest { position.x, position.y, scale.x, scale.y, child->GetRotation(),
                child->GetOpacity() };
            Core::CKeyFrameTrack track;
            track.name = childName;
            if (name == L"TowerClockArrowAnim")
                track.keys = Turn(rest);
            else if (name == L"TheoDialogBubble")
                track.keys = childName == L"Text" ? Grow(rest, 1.0f, 1.0f) : Grow(rest, 382.0f, 226.0f);
            else
                track.keys = Blink(rest);
            animation.tracks.emplace(track.name, std::move(track));
        }
        return animation;
    }

    // The decoration panel plays its own animation by the opening of its item row (0 closed, 1 open): the
    // row, built behind the group row with only its caption strip showing above it, rises to stand whole
    // above the group row, so that its decorations are seen and pointed at apart from the groups.
    constexpr float kItemRowRise = 150.0f;

    Core::CKeyFrameAnimation DecorationMenuOpening()
    {
        Core::CKeyFrameAnimation animation;
        animation.name = L"DecorationMenu";
        Core::CKeyFrameTrack track;
        track.name = L"DecorationMenuTop";
        track.keys = { Key(0.0f, { 0, 0, 1, 1, 0, 1 }), Key(1.0f, { 0, -kItemRowRise, 1, 1, 0, 1 }) };
        animation.tracks.emplace(track.name, std::move(track));
        return animation;
    }

    // A decoration group's button marks the group open in the row by its gold frame: lit while the group
    // is open (the button disabled, its disabled clip 0.82-1.0), half lit while the pointer is over it
    // (enter 0-0.2, pressed 0.2-0.4, released 0.4-0.6) and unlit once it leaves (0.6-0.8) and at rest, so
    // that a group scrolled into the row beside an open one does not look chosen. The frame alone is
    // animated: the label and the icon keep the opacity the panel gives them.
    Core::CKeyFrameAnimation DecorGroupButtonStates()
    {
        Core::CKeyFrameAnimation animation;
        animation.name = L"DecorGroupSelectButton";
        Core::CKeyFrameTrack track;
        track.name = L"Frame";
        const auto frame = [](float opacity) { return Pose { 0, 0, 122, 110, 0, opacity }; };
        track.keys = { Key(0.0f, frame(0.0f)), Key(0.2f, frame(0.5f)), Key(0.6f, frame(0.5f)), Key(0.8f, frame(0.0f)),
            Key(0.82f, frame(0.0f)), Key(1.0f, frame(1.0f)) };
        animation.tracks.emplace(track.name, std::move(track));
        return animation;
    }

} // namespace

std::vector<std::wstring> SampleParkAnimationNames()
{
    std::vector<std::wstring> names;
    for (const auto& [name, make] : AnimatedScenes())
        names.push_back(name);
    return names;
}

std::vector<Core::CKeyFrameAnimation> SampleParkKeyFrames()
{
    InitImageCatalogue();
    std::vector<Core::CKeyFrameAnimation> animations;
    for (const auto& [name, make] : AnimatedScenes()) {
        const Core::THolder<Core::CContainer> scene = make();
        animations.push_back(Animate(name, *scene));
        scene->Remove(false); // children link to their parent
    }
    animations.push_back(DecorationMenuOpening());
    animations.push_back(DecorGroupButtonStates());
    return animations;
}

} // namespace SampleData
