// The hidden-object screen drawn from the sample data folder into the device's window (needs an X
// display): its interface panel shows the goal-card panel and the hint and menu buttons, and an
// interactive prop added as the interactive-item strategy adds it moves where its clips move it, one
// picture per clip. Also checks that the sample store's hidden-object animations rest where the classes'
// Build puts the children they animate.

#include "anims/hidden_object/HoHintButton.h"
#include "anims/hidden_object/HoMenuButton.h"
#include "anims/hidden_object/HoMenuLongButton.h"
#include "anims/hidden_object/ISpyScreen.h"
#include "anims/hidden_object/SeekAndSprintButton.h"
#include "anims/hidden_object/folders/SceneAnimations.h"
#include "anims/hidden_object/pinwheel_anim.h"
#include "core3/Animator.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "ispy/InteractiveAnimContainer.h"
#include "ispy/InteractiveBaseAnim.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tools/sampledata/writers/SampleHiddenObjectKeyFrames.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using Core::THolder;

namespace {

using namespace DeviceShot;

class HiddenObjectScreenshotTest : public Fixture {
protected:
    static void SetUpTestSuite() { OpenOnSampleData("Hidden-object scenes"); }
    static void TearDownTestSuite() { CloseSampleData(); }
};

TEST_F(HiddenObjectScreenshotTest, ThePanelShowsAndAnInteractivePropMovesWhereItsClipsMoveIt)
{
    const THolder<Anims::CISpyScreen> screen
        = Core::UI::CScreenBase::Create(Core::MakeFactory<Anims::CISpyScreen>()).Cast<Anims::CISpyScreen>();
    ASSERT_TRUE(screen);
    screen->SetPosition(840.0f, 525.0f);
    const Frame panel = Run(0.2f);
    ASSERT_EQ(panel.width, 1280u);
    // The goal-card panel (784 x 178 at the lower edge), the hint button and the menu button.
    const Area goalCards = Area::Design(840 - 380, 880, 840 + 380, 1040);
    EXPECT_GT(DrawnPixels(panel, goalCards), goalCards.Size() * 9 / 10);
    const Area hint = Area::Design(350 - 70, 914 - 35, 350 + 70, 914 + 35);
    EXPECT_GT(DrawnPixels(panel, hint), hint.Size() * 9 / 10);
    const Area menu = Area::Design(350 - 70, 1003 - 25, 350 + 70, 1003 + 25);
    EXPECT_GT(DrawnPixels(panel, menu), menu.Size() / 2);
    // Nothing above the panel yet: the fader is transparent.
    const Area scene = Area::Design(100, 100, 1580, 700);
    EXPECT_EQ(DrawnPixels(panel, scene), 0);

    // The revolver as the interactive-item strategy attaches it: at the picture's centre, depth 1, its
    // animation stopped before any frame, then one clip per bullet.
    const THolder<Core::CContainer> container = Anims::SceneAnimations::Get("revolver")->Create();
    container->SetDepth(1);
    screen->AddChild(container);
    const THolder<CInteractiveBaseAnim> prop
        = dynamic_cast<CInteractiveAnimContainer&>(*container).GetAnim().Cast<CInteractiveBaseAnim>();
    ASSERT_TRUE(prop);
    ASSERT_TRUE(prop->GetAnimator()) << "the sample store has the revolver's animation";
    prop->GetAnimator()->Stop();
    const Frame still = Run(0.2f);
    // The revolver's body (176 x 98 at prop 42, 51; the prop at -361, -27 of the centre) and its
    // surroundings, where the clips swing it.
    const Area revolver = Area::Design(840 - 361 - 120, 525 - 27 - 100, 840 - 361 + 200, 525 - 27 + 160);
    EXPECT_GT(DrawnPixels(still, revolver), revolver.Size() / 4);

    prop->PlayClip0();
    const Frame firstBullet = Run(0.9f);
    prop->PlayClip1();
    const Frame secondBullet = Run(0.9f);
    EXPECT_FALSE(prop->GetAnimator()->IsPlaying()) << "each clip stops at its end";
    EXPECT_GT(ChangedPixels(still, firstBullet, revolver), 500) << "the first clip moved nothing";
    EXPECT_GT(ChangedPixels(firstBullet, secondBullet, revolver), 500) << "the second clip moved nothing";
    // The clips move only the prop. (The pointer is left alone: window tests share the display's.)
    EXPECT_EQ(ChangedPixels(firstBullet, secondBullet, Area::Design(1100, 100, 1580, 700)), 0);
    container->Remove(false);
}

// The sample store's hidden-object animations start from the pose each class's Build gives the
// children they move, so that a prop or a button at rest looks as built.
TEST(SampleHiddenObjectAnimationsTest, RestPosesAreTheBuildPoses)
{
    LoadSampleStore();
    struct Rest {
        std::wstring animation;
        THolder<Core::CContainer> object;
        std::vector<std::wstring> tracks;
    };
    std::vector<Rest> rests;
    for (const SampleData::PropMotion& prop : SampleData::SampleHiddenObjectProps()) {
        const std::string key(prop.animation, prop.animation + std::wstring(prop.animation).size());
        THolder<Core::CContainer> object;
        if (const THolder<Core::IContainerR> factory = Anims::SceneAnimations::Get(key))
            object = factory->Create();
        else if (key == "pinwheel_anim")
            object = Anims::Cpinwheel_anim::New();
        rests.push_back({ prop.animation, object, { prop.child } });
    }
    for (const SampleData::HiddenObjectButton& button : SampleData::SampleHiddenObjectButtons()) {
        const std::map<std::wstring, std::function<THolder<Core::CContainer>()>> make = {
            { L"HoHintButton", [] { return THolder<Core::CContainer>(Anims::CHoHintButton::New()); } },
            { L"HoMenuButton", [] { return THolder<Core::CContainer>(Anims::CHoMenuButton::New()); } },
            { L"HoMenuLongButton",
                [] { return THolder<Core::CContainer>(Anims::CHoMenuLongButton::New()); } },
            { L"SeekAndSprintButton",
                [] { return THolder<Core::CContainer>(Anims::CSeekAndSprintButton::New()); } },
        };
        ASSERT_TRUE(make.contains(button.animation));
        rests.push_back({ button.animation, make.at(button.animation)(), { button.glow, button.frame } });
    }
    for (const Rest& rest : rests) {
        SCOPED_TRACE(std::string(rest.animation.begin(), rest.animation.end()));
        ASSERT_TRUE(rest.object) << "no class for the animation";
        const Core::CKeyFrameAnimation* animation
            = Core::CAnimFramesData::Instance().FindAnimation(rest.animation);
        ASSERT_NE(animation, nullptr);
        ASSERT_TRUE(rest.object->GetAnimator()) << "the class does not bind its animation";
        for (const std::wstring& track : rest.tracks) {
            const THolder<Core::CComponent> child = rest.object->FindChild(track);
            ASSERT_TRUE(child) << "no child for the track";
            const Core::CKeyFrameRecord& key = animation->tracks.at(track).keys.front();
            EXPECT_FLOAT_EQ(child->GetPosition().x, key.x);
            EXPECT_FLOAT_EQ(child->GetPosition().y, key.y);
            EXPECT_FLOAT_EQ(child->GetScale().x, key.scaleX);
            EXPECT_FLOAT_EQ(child->GetScale().y, key.scaleY);
            EXPECT_FLOAT_EQ(child->GetRotation(), key.rotation);
            EXPECT_FLOAT_EQ(child->GetOpacity(), key.opacity);
        }
        rest.object->Remove(false);
    }
    EmptyStore();
}

} // namespace
