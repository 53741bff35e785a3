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
#include "anims/images/ImageCatalogue.h"
#include "core3/Animator.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "ispy/InteractiveAnimContainer.h"
#include "ispy/InteractiveBaseAnim.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/platform/d3d9/GlDriverPin.h"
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

const std::filesystem::path kGameFolder = MD3_GAME_DIR;
const sf::Color kClear(0, 0, 0);

// The design area (1680 x 1050) fills the 1280 x 800 window.
constexpr float kPixelsPerUnit = 1280.0f / 1680.0f;

Core::CDeviceSettings Settings()
{
    Core::CDeviceSettings s;
    s.title = "Hidden-object scenes";
    s.designSize = { 1680, 1050 };
    s.narrowWindowSize = { 1024, 768 };
    s.wideLogicalSize = { 1680, 1050 };
    s.narrowLogicalSize = { 1400, 1050 };
    return s;
}

void EmptyStore()
{
    THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    Core::SaveAnimFramesData(*out, {}, {}, {});
    Core::CAnimFramesData::Instance().Load(Core::CMemoryInputStream::Create(out->Bytes()));
}

void LoadSampleStore()
{
    THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    if (stream->Open((kGameFolder / "AnimFramesData.bin").wstring()))
        Core::CAnimFramesData::Instance().Load(stream);
}

struct Frame {
    std::vector<std::uint8_t> rgba;
    unsigned width = 0, height = 0;
};

// A rectangle of the design area, in window pixels.
struct Area {
    int left, top, right, bottom;
    static Area Design(float left, float top, float right, float bottom)
    {
        return { int(left * kPixelsPerUnit), int(top * kPixelsPerUnit), int(right * kPixelsPerUnit),
            int(bottom * kPixelsPerUnit) };
    }
    int Size() const { return (right - left) * (bottom - top); }
};

int ChangedPixels(const Frame& a, const Frame& b, const Area& r)
{
    int changed = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const std::size_t i = (std::size_t(y) * a.width + std::size_t(x)) * 4;
            if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1])
                    + std::abs(a.rgba[i + 2] - b.rgba[i + 2])
                > 24)
                ++changed;
        }
    return changed;
}

int DrawnPixels(const Frame& f, const Area& r)
{
    int drawn = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const std::uint8_t* p = &f.rgba[(std::size_t(y) * f.width + std::size_t(x)) * 4];
            if (p[0] != kClear.r || p[1] != kClear.g || p[2] != kClear.b)
                ++drawn;
        }
    return drawn;
}

class HiddenObjectScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(kGameFolder);
        Core::LoadTextTable("");
        LoadSampleStore();
        InitImageCatalogue();
        if (!std::getenv("DISPLAY"))
            return;
        testsupport::pinGlDriver();
        void* probe = RenderTest::OpenDisplayWhenReady();
        Core::CDevice::Instance().Init(Settings(), false);
        RenderTest::CloseDisplay(probe);
    }

    static void TearDownTestSuite()
    {
        Core::CDevice::Instance().Shutdown();
        Core::CDevice::Instance().SetView(sf::View());
        EmptyStore();
        std::filesystem::current_path(s_previous);
    }

    void SetUp() override
    {
        if (!Window())
            FAIL() << "the device window did not open (is DISPLAY set?)";
        Core::CDevice::Instance().SetClearColor(kClear);
    }

    void TearDown() override { Core::UI::CScreenManager::Instance().CloseAllScreens(); }

    static sf::RenderWindow* Window() { return Core::CDevice::Instance().GetWindow(); }

    // One pass of the game loop, then the frame drawn and read back.
    static Frame Step(float dt = 0.05f)
    {
        Core::CInputManager::Instance().BeginFrame();
        Core::CUpdaterList::Instance().Update(dt);
        Core::UI::CScreenManager::Instance().Update(dt);
        Window()->activate();
        Core::CDevice::Instance().ApplyView(*Window());
        Core::CDevice::Instance().DrawFrame(*Window());
        Window()->display();
        Frame f;
        d3d9ext::readBackBuffer(sf::priv::deviceState().device, f.rgba, f.width, f.height);
        return f;
    }

    static Frame Run(float seconds)
    {
        Frame f = Step();
        for (float t = 0.05f; t < seconds; t += 0.05f)
            f = Step();
        return f;
    }

    inline static std::filesystem::path s_previous;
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
