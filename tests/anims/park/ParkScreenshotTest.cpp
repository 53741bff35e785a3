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
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/platform/d3d9/GlDriverPin.h"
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

const std::filesystem::path kGameFolder = MD3_GAME_DIR;
const sf::Color kClear(0, 0, 0);

// The design area (1680 x 1050) fills the 1280 x 800 window; the screen's origin is its centre.
constexpr float kPixelsPerUnit = 1280.0f / 1680.0f;

Core::CDeviceSettings Settings()
{
    Core::CDeviceSettings s;
    s.title = "Park scenes";
    s.designSize = { 1680, 1050 };
    s.narrowWindowSize = { 1024, 768 };
    s.wideLogicalSize = { 1680, 1050 };
    s.narrowLogicalSize = { 1400, 1050 };
    return s;
}

void LoadStore(const std::filesystem::path& file)
{
    THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    if (stream->Open(file.wstring()))
        Core::CAnimFramesData::Instance().Load(stream);
}

void EmptyStore()
{
    THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    Core::SaveAnimFramesData(*out, {}, {}, {});
    Core::CAnimFramesData::Instance().Load(Core::CMemoryInputStream::Create(out->Bytes()));
}

// The screen the scenes are placed on: nothing of its own.
class CShotScreen : public Core::UI::CScreenBase { };

struct Frame {
    std::vector<std::uint8_t> rgba;
    unsigned width = 0, height = 0;
};

// A window rectangle (window pixels) of a design rectangle given by its centre (relative to the screen's
// centre) and size.
struct Area {
    int left, top, right, bottom;
};
Area AreaOf(float x, float y, float w, float h)
{
    const auto px = [](float design) { return int((design + 840.0f) * kPixelsPerUnit); };
    const auto py = [](float design) { return int((design + 525.0f) * kPixelsPerUnit); };
    return { px(x - w / 2), py(y - h / 2), px(x + w / 2), py(y + h / 2) };
}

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

// Share of the area drawn over, and the number of colours in it.
std::pair<double, std::size_t> Coverage(const Frame& f, const Area& r)
{
    std::set<std::uint32_t> colours;
    std::size_t covered = 0, samples = 0;
    for (int y = r.top; y < r.bottom; y += 2)
        for (int x = r.left; x < r.right; x += 2) {
            const std::uint8_t* p = &f.rgba[(std::size_t(y) * f.width + std::size_t(x)) * 4];
            ++samples;
            if (p[0] != kClear.r || p[1] != kClear.g || p[2] != kClear.b)
                ++covered;
            colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    return { samples ? double(covered) / double(samples) : 0.0, colours.size() };
}

class ParkScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(kGameFolder);
        Core::LoadTextTable("");
        LoadStore(kGameFolder / "AnimFramesData.bin");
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
        Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    }

    void TearDown() override { Core::UI::CScreenManager::Instance().CloseAllScreens(); }

    static sf::RenderWindow* Window() { return Core::CDevice::Instance().GetWindow(); }

    static THolder<Core::UI::CScreenBase> OpenScreen()
    {
        const THolder<Core::UI::CScreenBase> screen = Core::UI::CScreenBase::Create(
            THolder<Core::IContainerR>(new Core::ContainerRImplement<CShotScreen>()));
        screen->SetPosition(840.0f, 525.0f);
        return screen;
    }

    static THolder<Core::CContainer> Place(
        Core::UI::CScreenBase& screen, THolder<Core::CContainer> scene, float x, float y)
    {
        scene->SetPosition(x, y);
        screen.AddChild(THolder<Core::CComponent>(scene));
        return scene;
    }

    // One pass of the game loop, then the frame drawn and read back.
    static Frame Step(float dt)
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

    inline static std::filesystem::path s_previous;
};

TEST_F(ParkScreenshotTest, ARideIconAndScenePopUpShowAndTheRideMovesBetweenClips)
{
    const THolder<Core::UI::CScreenBase> screen = OpenScreen();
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

    const Area rideArea = AreaOf(-450, 50, 540, 520);
    const int moved = ChangedPixels(first, second, rideArea);
    EXPECT_GT(moved, 5000) << "the ride looks the same after both clips";
    const auto [rideCovered, rideColours] = Coverage(first, rideArea);
    EXPECT_GT(rideCovered, 0.3);
    EXPECT_GE(rideColours, 3u);

    const auto [iconCovered, iconColours] = Coverage(second, AreaOf(400, -300, 140, 140));
    EXPECT_GT(iconCovered, 0.95) << "the upgrade icon is not drawn";
    EXPECT_GE(iconColours, 3u) << "an icon is a picture with its name, not a flat square";

    const auto [cardCovered, cardColours] = Coverage(second, AreaOf(400, 200, 170, 106));
    EXPECT_GT(cardCovered, 0.95) << "the scene entrance is not drawn";
    EXPECT_GE(cardColours, 5u) << "picture, frame, icons and title";
    // Nothing but the ride moved between the two clips.
    EXPECT_EQ(ChangedPixels(first, second, AreaOf(400, -50, 400, 700)), 0);
}

// The castle's list entry takes the pointer over its invisible hit box, not over its picture.
TEST_F(ParkScreenshotTest, TheUpgradeEntryIsHoveredOverItsHitBoxNotOverItsPicture)
{
    const THolder<Core::UI::CScreenBase> screen = OpenScreen();
    ASSERT_TRUE(screen);
    const THolder<Anims::CCastleUpgradeListButton> entry = Anims::CCastleUpgradeListButton::New();
    entry->SetPosition(0.0f, 0.0f);
    screen->AddChild(THolder<Core::CComponent>(entry));
    screen->AddChildControl(THolder<Core::UI::CControlBase>(entry));
    const auto pointAt = [](float x, float y) { // design units from the screen's centre
        Core::CInputManager::Instance().SetMousePosition(
            Core::Vector2(std::floor((x + 840.0f) * kPixelsPerUnit) + 0.5f,
                std::floor((y + 525.0f) * kPixelsPerUnit) + 0.5f));
    };
    Step(0.05f);
    EXPECT_FALSE(entry->IsHovered());
    // Beside the 136 x 146 picture but inside the 160 x 130 hit box centred at (0, -8).
    pointAt(76.0f, -8.0f);
    Step(0.05f);
    EXPECT_TRUE(entry->IsHovered());
    // On the picture's lower edge, below the hit box.
    pointAt(0.0f, 66.0f);
    Step(0.05f);
    EXPECT_FALSE(entry->IsHovered());
}

} // namespace

// The sample store animates every park scene with an animation of its own, from the pose its Build gives.
TEST(SampleParkAnimationsTest, EveryAnimatedSceneMovesFromItsBuiltPose)
{
    LoadStore(kGameFolder / "AnimFramesData.bin");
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
