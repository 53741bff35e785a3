// The debug overlay in the device's window: the labels it builds, what they show for a profile, the
// frame-rate interval, and the overlay drawn in the device's own scene.

#include "app/debug/DebugOverlay.h"

#include "app/ApplicationParts.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/BitmapFont.h"
#include "core3/BitmapFontFile.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Scene.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/platform/d3d9/GlDriverPin.h"
#include "tests/support/TestDisplay.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

// From Xlib, whose header's macros clash with the test framework's names.
struct _XDisplay;
extern "C" int XCloseDisplay(_XDisplay* display);

namespace {

using Core::THolder;

Core::CDeviceSettings Settings()
{
    Core::CDeviceSettings s;
    s.title = "Debug overlay test";
    s.designSize = { 1680, 1050 };
    s.narrowWindowSize = { 1024, 768 };
    s.wideLogicalSize = { 1680, 1050 };
    s.narrowLogicalSize = { 1400, 1050 };
    return s;
}

// Both overlay fonts: every printable ASCII character is the same 16 x 16 white square.
void WriteFonts()
{
    std::filesystem::create_directories("Fonts");
    std::vector<uint8_t> white(16 * 16 * 4, 255);
    Core::BitmapFontRecord font;
    for (int c = 32; c < 127; ++c) {
        Core::BitmapGlyphRecord glyph;
        glyph.character = c;
        glyph.right = 16;
        glyph.bottom = 16;
        font.glyphs.push_back(glyph);
    }
    for (const char* name : { "Fonts/Tahoma_25", "Fonts/Tahoma_16" }) {
        ASSERT_TRUE(stbi_write_png((std::string(name) + "_0.png").c_str(), 16, 16, 4, white.data(), 16 * 4));
        THolder<Core::CDataOutputStream> out = Core::CDataOutputStream::Create();
        ASSERT_TRUE(out->Open(Utf8ToWString(std::string(name) + ".bin")));
        Core::WriteBitmapFont(*out, font);
        out->Close();
    }
}

// An overlay over a profile manager of its own, in a fresh working folder with the device's window
// open. Fonts are written only by the tests that want them.
class DebugOverlay : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-overlay-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        s_root = pattern;
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(s_root);
        if (!std::getenv("DISPLAY"))
            return;
        testsupport::pinGlDriver();
        // An X server refuses connections for a moment after its last client left: wait for it, and
        // hold a connection for the whole suite so that it does not happen in between.
        s_display = testsupport::OpenTestDisplay();
        Core::CDevice::Instance().Init(Settings(), false);
    }
    static void TearDownTestSuite()
    {
        Core::ClearFontCache();
        Core::CDevice::Instance().Shutdown();
        Core::CDevice::Instance().SetView(sf::View());
        std::filesystem::current_path(s_previous);
        std::filesystem::remove_all(s_root);
        if (s_display)
            XCloseDisplay(s_display);
        s_display = nullptr;
    }

    DebugOverlay()
        : manager(collection, database)
    {
        manager.SetSaveFolder(s_root.wstring() + L"/");
    }

    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (Xvfb)";
        ASSERT_NE(Core::CDevice::Instance().GetWindow(), nullptr);
        CDebugInfo::ResetFrameCounter();
    }
    void TearDown() override
    {
        if (overlay)
            overlay->Detach();
    }

    // A built overlay placed for a desktop 1920 pixels wide, visible unless told otherwise.
    THolder<CDebugInfo> Build(float opacity = 1.0f)
    {
        overlay = CDebugInfo::Create();
        overlay->SetScreenWidth(1920);
        overlay->SetProfileManager(&manager);
        overlay->Init();
        overlay->SetOpacity(opacity);
        return overlay;
    }

    void Step(float dt)
    {
        float time = dt;
        overlay->Update(time);
    }

    PlayerProfile& Profile() { return manager.GetCurrentProfile(); }

    GameDatabase database;
    ProfileCollection collection;
    CProfileManager manager;
    THolder<CDebugInfo> overlay;

    inline static std::filesystem::path s_root;
    inline static std::filesystem::path s_previous;
    inline static _XDisplay* s_display = nullptr;
};

TEST_F(DebugOverlay, InitBuildsTheFiveLabelsEvenWithoutFonts)
{
    Build();
    struct Expected {
        THolder<Core::CLabel> label;
        std::wstring text;
        sf::Color colour;
        int alignment;
        float x, y;
    };
    const sf::Color white(255, 255, 255, 255);
    const Expected expected[] = {
        { overlay->GetFpsLabel(), L"FPS: ", sf::Color(255, 0, 0, 255), Core::CLabel::AlignLeft, 1520, -120 },
        { overlay->GetCheatModeLabel(), L"CHEATMODE", white, Core::CLabel::AlignCenter, 840, -120 },
        { overlay->GetVersionLabel(), Core::CVersion::Instance().GetVersionText(), white,
            Core::CLabel::AlignRight, 1710, 1130 },
        { overlay->GetProgressLabel(), L"", white, Core::CLabel::AlignLeft, -190, 1080 },
        { overlay->GetStatsLabel(), L"", white, Core::CLabel::AlignLeft, 200, 1030 },
    };
    ASSERT_EQ(overlay->GetChildren().size(), std::size(expected));
    auto child = overlay->GetChildren().begin();
    for (const Expected& e : expected) {
        ASSERT_TRUE(e.label);
        EXPECT_EQ(child->Get(), e.label.Get()) << "children in creation order";
        ++child;
        EXPECT_EQ(e.label->GetText(), e.text);
        EXPECT_EQ(e.label->GetColor(), e.colour);
        EXPECT_EQ(e.label->GetHorizontalAlignment(), e.alignment);
        EXPECT_EQ(e.label->GetVerticalAlignment(), Core::CLabel::AlignTop);
        EXPECT_EQ(e.label->GetPosition().x, e.x);
        EXPECT_EQ(e.label->GetPosition().y, e.y);
        EXPECT_FLOAT_EQ(e.label->GetOpacity(), 0.8f);
    }
    EXPECT_NE(overlay->GetVersionLabel()->GetText(), L"Version: ");
    EXPECT_EQ(overlay->GetStatsLabel()->GetFont(), Core::GetFont("Fonts/Tahoma_16.bin"));
    EXPECT_EQ(overlay->GetFpsLabel()->GetFont(), Core::GetFont("Fonts/Tahoma_25.bin"));
    EXPECT_EQ(overlay->GetCharacterIds().size(), 15u);
}

TEST_F(DebugOverlay, FrameRateIsTheFrameCountOfEachFullSecond)
{
    Build();
    Step(1.5f);
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: 1");
    for (int frame = 0; frame < 3; ++frame)
        Step(0.25f);
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: 1");
    Step(0.25f);
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: 4");
    // The accumulator starts again at 0, not at what exceeded the second.
    Step(0.9f);
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: 4");
}

TEST_F(DebugOverlay, WhileHiddenNothingIsCountedOrRefreshed)
{
    Build(0.0f);
    Profile().lastWrongClick = 3;
    Step(2.0f);
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: ");
    EXPECT_EQ(overlay->GetProgressLabel()->GetText(), L"");

    // Shown: the interval continues the one a hide interrupted.
    overlay->SetOpacity(1.0f);
    Step(0.6f);
    overlay->SetOpacity(0.0f);
    Step(0.6f);
    overlay->SetOpacity(1.0f);
    Step(0.6f);
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: 2");

    // A parent with opacity 0 hides it too.
    const THolder<Core::CContainer> parent = Core::CContainer::Create();
    parent->AddChild(overlay);
    parent->SetOpacity(0.0f);
    Step(5.0f);
    EXPECT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: 2");
}

TEST_F(DebugOverlay, ProfileFiguresAreShownEveryFrame)
{
    Build();
    PlayerProfile& profile = Profile();
    profile.statistics.values[20] = 7;
    profile.lastWrongClick = 3;
    profile.statistics.values[5] = 15;
    profile.statistics.values[43] = 4;
    profile.musicVolume = 40;
    profile.statisticCounters.assign(53, 0);
    profile.statisticCounters[28] = 5;
    profile.statisticCounters[8] = 2;
    profile.wordLists[3] = overlay->GetCharacterIds();
    Step(0.01f);
    EXPECT_EQ(overlay->GetProgressLabel()->GetText(), L"Played levels 7\n Last wrong click 3");
    EXPECT_EQ(overlay->GetStatsLabel()->GetText(),
        L"Minig Win 5\n Opened locations 2 \n Char meet 15\n --> \n Upgrades made:4\n Music "
        L"Volume:40.000000");

    // None met: every id, the two groups set apart by one more space. A profile without statistic
    // counters shows zeros.
    profile.wordLists[3].clear();
    profile.statisticCounters.clear();
    profile.musicVolume = 12.5f;
    Step(0.01f);
    EXPECT_EQ(overlay->GetStatsLabel()->GetText(),
        L"Minig Win 0\n Opened locations 0 \n Char meet 15\n --> LEONA VINNY ABRAHAM THEODORE DARBY DEBRA "
        L"NANA "
        L"PAPS  WILLY CHESTER MYRA SAMPSON ELIZA HIGGS HUGH\n Upgrades made:4\n Music Volume:12.500000");

    profile.wordLists[3] = { L"VINNY", L"HUGH", L"PAPS" };
    Step(0.01f);
    EXPECT_NE(overlay->GetStatsLabel()->GetText().find(
                  L"--> LEONA ABRAHAM THEODORE DARBY DEBRA NANA  WILLY CHESTER MYRA SAMPSON ELIZA HIGGS\n"),
        std::wstring::npos);
}

TEST_F(DebugOverlay, TheApplicationsDefaultPartsCreateAndStepTheOverlay)
{
    IApplicationParts parts;
    const THolder<Core::CContainer> panel = parts.CreateDebugPanel();
    ASSERT_TRUE(panel);
    auto* info = dynamic_cast<CDebugInfo*>(panel.Get());
    ASSERT_NE(info, nullptr);
    info->SetProfileManager(&manager);
    panel->Init();
    parts.UpdateDebugPanel(*panel, 1.0f);
    EXPECT_EQ(info->GetFpsLabel()->GetText(), L"FPS: 1");
    // Any other panel is left alone.
    const THolder<Core::CContainer> plain = Core::CContainer::Create();
    parts.UpdateDebugPanel(*plain, 1.0f);
    info->Detach();
}

// Red pixels of the frame-rate label within (x0, y0)-(x1, y1) of the back buffer.
int RedPixels(
    const std::vector<uint8_t>& rgba, unsigned width, unsigned x0, unsigned y0, unsigned x1, unsigned y1)
{
    int count = 0;
    for (unsigned y = y0; y < y1; ++y)
        for (unsigned x = x0; x < x1 && x < width; ++x) {
            const uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
            count += (p[0] > 150 && p[1] < 60 && p[2] < 60) ? 1 : 0;
        }
    return count;
}

TEST_F(DebugOverlay, IsDrawnInTheDevicesOwnSceneOnlyWhileVisible)
{
    WriteFonts();
    Core::ClearFontCache();
    Build();
    Step(1.0f);
    ASSERT_EQ(overlay->GetFpsLabel()->GetText(), L"FPS: 1");
    overlay->SetScene(Core::CDevice::Instance().GetDeviceScene());

    // Half a window pixel per world unit, the world from (-400, -200): the frame-rate label's position
    // (1520, -120) falls on pixel (960, 40).
    sf::RenderWindow& window = *Core::CDevice::Instance().GetWindow();
    const sf::Vector2u size = window.getSize();
    Core::CDevice::Instance().SetView(
        sf::View(sf::FloatRect(-400.0f, -200.0f, 2.0f * float(size.x), 2.0f * float(size.y))));
    const auto frame = [&] {
        window.activate();
        Core::CDevice::Instance().ApplyView(window);
        Core::CDevice::Instance().DrawFrame(window);
        window.display();
        std::vector<uint8_t> rgba;
        unsigned width = 0, height = 0;
        d3d9ext::readBackBuffer(sf::priv::deviceState().device, rgba, width, height);
        EXPECT_GE(height, 200u);
        return std::make_pair(rgba, width);
    };

    const auto [shown, width] = frame();
    // "FPS: 1" is six glyphs of 8 x 8 pixels from about x 960.
    EXPECT_GT(RedPixels(shown, width, 900, 0, 1100, 120), 150);
    EXPECT_EQ(RedPixels(shown, width, 0, 0, 880, 200), 0);

    overlay->SetOpacity(0.0f);
    const auto [hidden, hiddenWidth] = frame();
    EXPECT_EQ(RedPixels(hidden, hiddenWidth, 0, 0, hiddenWidth, 200), 0);
    Core::CDevice::Instance().SetView(sf::View());
}

} // namespace
