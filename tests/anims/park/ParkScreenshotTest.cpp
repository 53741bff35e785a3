// The park's scenes drawn from the sample data folder into the device's window (needs an X display): a
// ride's map animation after two clips of its animation differs between them, an upgrade icon and a
// scene-entrance pop-up show their pictures. Also checks that the sample store animates every park scene
// that has an animation, starting from the pose its Build gives each child.

#include "anims/images/ImageCatalogue.h"
#include "anims/park/CastleUpgradeListButton.h"
#include "anims/park/GypsyWagon.h"
#include "anims/park/HOscenePopUpUI.h"
#include "anims/park/folders/MapAnimations.h"
#include "anims/park/folders/MovingTrain.h"
#include "anims/park/folders/UpgradeIcons.h"
#include "core3/Animator.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tools/sampledata/writers/SampleParkKeyFrames.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using Core::THolder;

namespace {

using namespace DeviceShot;

class ParkScreenshotTest : public SceneFixture {
protected:
    static void SetUpTestSuite() { OpenOnSampleData("Park scenes"); }
    static void TearDownTestSuite() { CloseSampleData(); }

    static THolder<Core::CContainer> Place(
        Core::UI::CScreenBase& screen, THolder<Core::CContainer> scene, float x, float y)
    {
        scene->SetPosition(x, y);
        screen.AddChild(THolder<Core::CComponent>(scene));
        return scene;
    }

    // Plays start..end of the scene's own animation once and draws the frame in which it ends.
    static Frame PlayClip(Core::CContainer& scene, float start, float end)
    {
        const THolder<Core::CAnimator> animator = scene.GetAnimator();
        EXPECT_TRUE(animator) << "the sample store has no animation for the scene";
        if (!animator)
            return Step(0.0f);
        animator->SetStartTime(start);
        animator->SetEndTime(end);
        animator->SetLoopCount(0);
        animator->SetReversed(false);
        animator->Play();
        Frame f = Step(end - start);
        EXPECT_FALSE(animator->IsPlaying()) << "the clip did not end";
        return f;
    }
};

TEST_F(ParkScreenshotTest, ARideIconAndScenePopUpShowAndTheRideMovesBetweenClips)
{
    const THolder<Core::UI::CScreenBase> screen = Open();
    ASSERT_TRUE(screen);
    // The carousel's lights (level 1), the carousel's upgrade icon of level 2, a scene entrance.
    const THolder<Core::CContainer> ride
        = Place(*screen, Anims::MapAnimations::GetMap().at("Carousel1")->Create(), -450, 50);
    const THolder<Core::CContainer> icon
        = Place(*screen, Anims::UpgradeIcons::GetMap().at("Carousel_2")->Create(), 400, -300);
    const THolder<Core::CContainer> card
        = Place(*screen, THolder<Core::CContainer>(Anims::CGypsyWagon::New()), 400, 200);
    // The park shows the pop-up's title and lights it as the pointer comes near.
    const THolder<Anims::CHOscenePopUpUI> ui = dynamic_cast<Anims::CGypsyWagon&>(*card).GetPopUpUI();
    ASSERT_TRUE(ui);
    ui->GetSceneName()->SetTextById(L"SCENES.GypsyWagon");
    ui->GetSceneName()->SetOpacity(1.0f);

    // Two clips of the ride's one-second animation: its first and its second tenth.
    const Frame first = PlayClip(*ride, 0.0f, 0.1f);
    const Frame second = PlayClip(*ride, 0.1f, 0.2f);

    const Area rideArea = Area::Centred(-450, 50, 540, 520);
    const int moved = ChangedPixels(first, second, rideArea);
    EXPECT_GT(moved, 5000) << "the ride looks the same after both clips";
    const auto [rideCovered, rideColours] = Coverage(first, rideArea, 2);
    EXPECT_GT(rideCovered, 0.3);
    EXPECT_GE(rideColours, 3u);

    const auto [iconCovered, iconColours] = Coverage(second, Area::Centred(400, -300, 140, 140), 2);
    EXPECT_GT(iconCovered, 0.95) << "the upgrade icon is not drawn";
    EXPECT_GE(iconColours, 3u) << "an icon is a picture with its name, not a flat square";

    const auto [cardCovered, cardColours] = Coverage(second, Area::Centred(400, 200, 170, 106), 2);
    EXPECT_GT(cardCovered, 0.95) << "the scene entrance is not drawn";
    EXPECT_GE(cardColours, 5u) << "picture, frame, icons and title";
    // Nothing but the ride moved between the two clips.
    EXPECT_EQ(ChangedPixels(first, second, Area::Centred(400, -50, 400, 700)), 0);
}

// The castle's list entry takes the pointer over its invisible hit box, not over its picture.
TEST_F(ParkScreenshotTest, TheUpgradeEntryIsHoveredOverItsHitBoxNotOverItsPicture)
{
    const THolder<Core::UI::CScreenBase> screen = Open();
    ASSERT_TRUE(screen);
    const THolder<Anims::CCastleUpgradeListButton> entry = Anims::CCastleUpgradeListButton::New();
    entry->SetPosition(0.0f, 0.0f);
    screen->AddChild(THolder<Core::CComponent>(entry));
    screen->AddChildControl(THolder<Core::UI::CControlBase>(entry));
    Step(0.05f);
    EXPECT_FALSE(entry->IsHovered());
    // Beside the 136 x 146 picture but inside the 160 x 130 hit box centred at (0, -8).
    PointAtCentred(76.0f, -8.0f);
    Step(0.05f);
    EXPECT_TRUE(entry->IsHovered());
    // On the picture's lower edge, below the hit box.
    PointAtCentred(0.0f, 66.0f);
    Step(0.05f);
    EXPECT_FALSE(entry->IsHovered());
}

} // namespace

// The sample store animates every park scene with an animation of its own, from the pose its Build gives.
TEST(SampleParkAnimationsTest, EveryAnimatedSceneMovesFromItsBuiltPose)
{
    LoadSampleStore();
    InitImageCatalogue();
    const auto& rides = Anims::MapAnimations::GetMap();
    for (const std::wstring& name : SampleData::SampleParkAnimationNames()) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const Core::CKeyFrameAnimation* animation = Core::CAnimFramesData::Instance().FindAnimation(name);
        ASSERT_NE(animation, nullptr);
        ASSERT_FALSE(animation->tracks.empty());
        bool moves = false;
        for (const auto& [track, frames] : animation->tracks) {
            ASSERT_GE(frames.keys.size(), 2u);
            for (const Core::CKeyFrameRecord& key : frames.keys)
                moves = moves || key.opacity != frames.keys.front().opacity
                    || key.rotation != frames.keys.front().rotation
                    || key.scaleX != frames.keys.front().scaleX;
        }
        EXPECT_TRUE(moves);
        // The rides rest where their tables put their children.
        const std::string key(name.begin(), name.end());
        if (!rides.contains(key))
            continue;
        const THolder<Core::CContainer> ride = rides.at(key)->Create();
        ASSERT_TRUE(ride->GetAnimator());
        for (const auto& [track, frames] : animation->tracks) {
            const THolder<Core::CComponent> child = ride->FindChild(track);
            ASSERT_TRUE(child);
            const Core::CKeyFrameRecord& rest = frames.keys.front();
            EXPECT_FLOAT_EQ(rest.time, 0.0f);
            EXPECT_FLOAT_EQ(child->GetPosition().x, rest.x);
            EXPECT_FLOAT_EQ(child->GetPosition().y, rest.y);
            EXPECT_FLOAT_EQ(child->GetScale().x, rest.scaleX);
            EXPECT_FLOAT_EQ(child->GetOpacity(), rest.opacity);
        }
        ride->Remove(false);
    }
    EmptyStore();
}
