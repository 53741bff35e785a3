// The menu scenes drawn from the sample data folder into the device's window (needs an X display): the
// main menu, a message box and the loading scene show pictures and text, and moving the pointer onto a
// button plays its hover clip, which changes the button's pixels. Also checks that the sample store's
// button animations rest where the buttons' Build puts their children.

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/AutofillButton.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/CloseHelpButton.h"
#include "anims/menus/DeleteButton.h"
#include "anims/menus/FunhavenBtn.h"
#include "anims/menus/LoadingScreen.h"
#include "anims/menus/MainMenuScreen.h"
#include "anims/menus/MenuButton1.h"
#include "anims/menus/MenuButtonHO.h"
#include "anims/menus/MenuButtonMoreGames.h"
#include "anims/menus/MessageScreen.h"
#include "anims/menus/OkButton.h"
#include "anims/menus/OrangeButton.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/ViewFiles.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusGoalsButton.h"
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
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/platform/d3d9/GlDriverPin.h"
#include "tools/sampledata/writers/SampleKeyFrames.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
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
    s.title = "Menu scenes";
    s.designSize = { 1680, 1050 };
    s.narrowWindowSize = { 1024, 768 };
    s.wideLogicalSize = { 1680, 1050 };
    s.narrowLogicalSize = { 1400, 1050 };
    return s;
}

// An empty store, as before the suite.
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

// Pixels of a window rectangle (in window pixels) that differ between two frames.
int ChangedPixels(const Frame& a, const Frame& b, int left, int top, int right, int bottom)
{
    int changed = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::size_t i = (std::size_t(y) * a.width + std::size_t(x)) * 4;
            if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1])
                    + std::abs(a.rgba[i + 2] - b.rgba[i + 2])
                > 24)
                ++changed;
        }
    return changed;
}

class MenuScreenshotTest : public ::testing::Test {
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

    template <class T> static THolder<T> Open()
    {
        const THolder<Core::UI::CScreenBase> screen
            = Core::UI::CScreenBase::Create(THolder<Core::IContainerR>(new Core::ContainerRImplement<T>()));
        screen->SetPosition(840.0f, 525.0f);
        return THolder<T>(dynamic_cast<T*>(screen.Get()));
    }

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

    // The pointer to a design position.
    static void PointAt(float x, float y)
    {
        Core::CInputManager::Instance().SetMousePosition(
            Core::Vector2(std::floor(x * kPixelsPerUnit) + 0.5f, std::floor(y * kPixelsPerUnit) + 0.5f));
    }

    // Not blank: most of the window is drawn over, in many colours.
    static void ExpectDrawn(const Frame& f, double minCovered)
    {
        ASSERT_EQ(f.width, 1280u);
        std::set<std::uint32_t> colours;
        std::size_t covered = 0, samples = 0;
        for (unsigned y = 0; y < f.height; y += 4)
            for (unsigned x = 0; x < f.width; x += 4) {
                const std::uint8_t* p = &f.rgba[(std::size_t(y) * f.width + x) * 4];
                ++samples;
                if (p[0] != kClear.r || p[1] != kClear.g || p[2] != kClear.b)
                    ++covered;
                colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
            }
        EXPECT_GE(double(covered) / double(samples), minCovered);
        EXPECT_GE(colours.size(), 20u) << "a scene of pictures and text has more than a few colours";
    }

    inline static std::filesystem::path s_previous;
};

TEST_F(MenuScreenshotTest, TheMainMenuDrawsItsScene)
{
    PointAt(5, 5);
    const THolder<Anims::CMainMenuScreen> menu = Open<Anims::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const Frame f = Step();
    ExpectDrawn(f, 0.9);
}

TEST_F(MenuScreenshotTest, TheLoadingSceneDrawsItsLogoBarAndTip)
{
    PointAt(5, 5);
    const THolder<Anims::CLoadingScreen> loading = Open<Anims::CLoadingScreen>();
    ASSERT_TRUE(loading);
    const Frame f = Step();
    ExpectDrawn(f, 0.1);
    // The loading bar lies around the centre, 30 units below it.
    const Frame blank = [&] {
        Frame b = f;
        std::fill(b.rgba.begin(), b.rgba.end(), 0);
        return b;
    }();
    EXPECT_GT(ChangedPixels(blank, f, 480, 380, 800, 460), 1000) << "no loading bar";
}

TEST_F(MenuScreenshotTest, AMessageBoxShowsAndHoveringItsButtonLightsTheButton)
{
    PointAt(5, 5);
    const THolder<Anims::CMessageScreen> message = Open<Anims::CMessageScreen>();
    ASSERT_TRUE(message);
    const Frame before = Step();
    ExpectDrawn(before, 0.05);
    // Window pixels of the OK button (design 840 +- 93, 630 +- 21).
    const int left = int(747 * kPixelsPerUnit), right = int(933 * kPixelsPerUnit);
    const int top = int(609 * kPixelsPerUnit), bottom = int(651 * kPixelsPerUnit);
    EXPECT_EQ(ChangedPixels(before, Step(), left, top, right, bottom), 0) << "the scene moves by itself";

    PointAt(840, 630);
    Frame hovered = Step();
    for (int i = 0; i < 6; ++i) // the enter clip lasts 0.2 s
        hovered = Step();
    EXPECT_TRUE(message->GetOkButton()->IsHovered());
    const int lit = ChangedPixels(before, hovered, left, top, right, bottom);
    EXPECT_GT(lit, (right - left) * (bottom - top) / 2) << "hovering did not light the button";
    EXPECT_EQ(ChangedPixels(before, hovered, 0, 0, 1280, top - 40), 0) << "the hover changed more";

    PointAt(5, 5);
    Frame left_ = Step();
    for (int i = 0; i < 6; ++i)
        left_ = Step();
    EXPECT_EQ(ChangedPixels(before, left_, left, top, right, bottom), 0) << "leaving did not put it out";
}

// The sample store's button animations start from the pose each button's Build gives the animated
// children, so that a button at rest looks as built.
TEST(SampleButtonAnimationsTest, RestPosesAreTheBuildPoses)
{
    LoadSampleStore();
    const std::map<std::wstring, std::function<THolder<Core::CContainer>()>> make = {
        { L"ButtonBase1", [] { return THolder<Core::CContainer>(Anims::CButtonBase1::New()); } },
        { L"RedButton", [] { return THolder<Core::CContainer>(Anims::CRedButton::New()); } },
        { L"BlueButton", [] { return THolder<Core::CContainer>(Anims::CBlueButton::New()); } },
        { L"OkButton", [] { return THolder<Core::CContainer>(Anims::COkButton::New()); } },
        { L"DeleteButton", [] { return THolder<Core::CContainer>(Anims::CDeleteButton::New()); } },
        { L"OrangeButton", [] { return THolder<Core::CContainer>(Anims::COrangeButton::New()); } },
        { L"AutofillButton", [] { return THolder<Core::CContainer>(Anims::CAutofillButton::New()); } },
        { L"ViewFiles", [] { return THolder<Core::CContainer>(Anims::CViewFiles::New()); } },
        { L"CloseHelpButton", [] { return THolder<Core::CContainer>(Anims::CCloseHelpButton::New()); } },
        { L"BonusCloseButton", [] { return THolder<Core::CContainer>(Anims::CBonusCloseButton::New()); } },
        { L"BonusGoalsButton", [] { return THolder<Core::CContainer>(Anims::CBonusGoalsButton::New()); } },
        { L"FunhavenBtn", [] { return THolder<Core::CContainer>(Anims::CFunhavenBtn::New()); } },
        { L"MenuButton1", [] { return THolder<Core::CContainer>(Anims::CMenuButton1::New()); } },
        { L"MenuButtonHO", [] { return THolder<Core::CContainer>(Anims::CMenuButtonHO::New()); } },
        { L"MenuButtonMoreGames",
            [] { return THolder<Core::CContainer>(Anims::CMenuButtonMoreGames::New()); } },
    };
    for (const SampleData::ButtonAnimation& button : SampleData::SampleButtonAnimations()) {
        const std::wstring name = button.animation;
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        ASSERT_TRUE(make.contains(name));
        const THolder<Core::CContainer> built = make.at(name)();
        const Core::CKeyFrameAnimation* animation = Core::CAnimFramesData::Instance().FindAnimation(name);
        ASSERT_NE(animation, nullptr);
        ASSERT_TRUE(built->GetAnimator()) << "the button does not bind its animation";
        for (const wchar_t* track : { button.glow, button.fill, button.top }) {
            const THolder<Core::CComponent> child = built->FindChild(track);
            ASSERT_TRUE(child) << "no child for the track";
            const Core::CKeyFrameRecord& rest = animation->tracks.at(track).keys.front();
            EXPECT_FLOAT_EQ(child->GetPosition().x, rest.x);
            EXPECT_FLOAT_EQ(child->GetPosition().y, rest.y);
            EXPECT_FLOAT_EQ(child->GetScale().x, rest.scaleX);
            EXPECT_FLOAT_EQ(child->GetScale().y, rest.scaleY);
            EXPECT_FLOAT_EQ(child->GetOpacity(), rest.opacity);
        }
        built->Remove(false);
    }
    EmptyStore();
}

} // namespace
