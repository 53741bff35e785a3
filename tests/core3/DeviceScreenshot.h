// Screenshot tests of the game's own device window (needs an X display and the sample data folder,
// MD3_GAME_DIR): the design area (1680 x 1050) fills a 1280 x 800 window; each step is one pass of the
// game loop, then the frame is drawn and read back as RGBA.
#pragma once

#include "anims/images/ImageCatalogue.h"
#include "core3/BitmapFont.h"
#include "core3/DataStream.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/UpdaterList.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/platform/d3d9/GlDriverPin.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace DeviceShot {

inline const std::filesystem::path kGameFolder = MD3_GAME_DIR;
inline const sf::Color kClear(0, 0, 0);
constexpr float kPixelsPerUnit = 1280.0f / 1680.0f;

inline Core::CDeviceSettings Settings(const std::string& title)
{
    Core::CDeviceSettings s;
    s.title = title;
    s.designSize = { 1680, 1050 };
    s.narrowWindowSize = { 1024, 768 };
    s.wideLogicalSize = { 1680, 1050 };
    s.narrowLogicalSize = { 1400, 1050 };
    return s;
}

struct Frame {
    std::vector<std::uint8_t> rgba;
    unsigned width = 0, height = 0;

    const std::uint8_t* At(int x, int y) const
    {
        return &rgba[(std::size_t(y) * width + std::size_t(x)) * 4];
    }
};

// A rectangle of the window, in window pixels.
struct Area {
    int left, top, right, bottom;

    // From a rectangle of the design area.
    static Area Design(float left, float top, float right, float bottom)
    {
        return { int(left * kPixelsPerUnit), int(top * kPixelsPerUnit), int(right * kPixelsPerUnit),
            int(bottom * kPixelsPerUnit) };
    }
    // From a design rectangle given by its centre, relative to the design area's centre, and its size.
    static Area Centred(float x, float y, float w, float h)
    {
        return Design(840.0f + x - w / 2, 525.0f + y - h / 2, 840.0f + x + w / 2, 525.0f + y + h / 2);
    }
    int Size() const { return (right - left) * (bottom - top); }
};

// Pixels of the area that differ clearly between two frames.
inline int ChangedPixels(const Frame& a, const Frame& b, const Area& r)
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

// Rows of the area in which more than half the pixels differ clearly between two frames.
inline int ChangedRows(const Frame& a, const Frame& b, const Area& r)
{
    int rows = 0;
    for (int y = r.top; y < r.bottom; ++y)
        rows += 2 * ChangedPixels(a, b, { r.left, y, r.right, y + 1 }) > r.right - r.left ? 1 : 0;
    return rows;
}

// Pixels of the area drawn over (not the clear colour).
inline int DrawnPixels(const Frame& f, const Area& r)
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

// Share of the area drawn over and the number of colours in it, sampling every step-th pixel.
inline std::pair<double, std::size_t> Coverage(const Frame& f, const Area& r, int step)
{
    std::set<std::uint32_t> colours;
    std::size_t covered = 0, samples = 0;
    for (int y = r.top; y < r.bottom; y += step)
        for (int x = r.left; x < r.right; x += step) {
            const std::uint8_t* p = &f.rgba[(std::size_t(y) * f.width + std::size_t(x)) * 4];
            ++samples;
            if (p[0] != kClear.r || p[1] != kClear.g || p[2] != kClear.b)
                ++covered;
            colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    return { samples ? double(covered) / double(samples) : 0.0, colours.size() };
}

// Not blank: a share of the window is drawn over, in many colours.
inline void ExpectDrawn(const Frame& f, double minCovered)
{
    ASSERT_EQ(f.width, 1280u);
    const auto [covered, colours] = Coverage(f, Area { 0, 0, int(f.width), int(f.height) }, 4);
    EXPECT_GE(covered, minCovered);
    EXPECT_GE(colours, 20u) << "a scene of pictures and text has more than a few colours";
}

// The sample data's key-frame store, and an empty one as before a suite.
inline void LoadSampleStore()
{
    Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    if (stream->Open((kGameFolder / "AnimFramesData.bin").wstring()))
        Core::CAnimFramesData::Instance().Load(stream);
}

inline void EmptyStore()
{
    Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    Core::SaveAnimFramesData(*out, {}, {}, {});
    Core::CAnimFramesData::Instance().Load(Core::CMemoryInputStream::Create(out->Bytes()));
}

// Keeps a frame as an opaque PNG file in a folder, made when missing.
inline void SavePng(const Frame& frame, const std::filesystem::path& folder, const std::string& name)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    RenderTest::Picture picture;
    picture.width = frame.width;
    picture.height = frame.height;
    picture.rgba = frame.rgba;
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
    RenderTest::WritePng((folder / name).string(), picture);
}

// The device's window with a pointer of the test's own: the input manager samples and moves it as it does
// the system pointer, but moving it warps nothing, so tests that run beside these on the same display keep
// their pointer.
class OwnPointerWindow : public Core::IInputWindow {
public:
    sf::Vector2i GetPointerPixel() override { return m_pixel; }
    void SetPointerPixel(sf::Vector2i pixel) override { m_pixel = pixel; }
    sf::Vector2u GetClientSize() override { return Core::DeviceInputWindow().GetClientSize(); }
    Core::Vector2 PixelToWorld(sf::Vector2i pixel) override
    {
        return Core::DeviceInputWindow().PixelToWorld(pixel);
    }
    void SetSystemPointerVisible(bool visible) override
    {
        Core::DeviceInputWindow().SetSystemPointerVisible(visible);
    }
    bool IsKeyDown(sf::Keyboard::Key) override { return false; }
    bool IsFullscreen() override { return false; }
    void SetFullscreenMode() override { }
    void SetWindowedMode() override { }
    Core::THolder<Core::CScene> GetCursorScene() override
    {
        return Core::DeviceInputWindow().GetCursorScene();
    }

private:
    sf::Vector2i m_pixel;
};

// A suite on the device window: the sample data folder current, its texts, key frames and picture
// catalogue loaded, and the window open for the whole suite. Its fonts are read afresh from the folder
// and left behind at the end: the font cache lasts the process, and a font looked up in a folder without
// it stays an empty font.
class Fixture : public ::testing::Test {
protected:
    static void OpenOnSampleData(const std::string& title)
    {
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(kGameFolder);
        Core::ClearFontCache();
        Core::LoadTextTable("");
        LoadSampleStore();
        InitImageCatalogue();
        if (!std::getenv("DISPLAY"))
            return;
        testsupport::pinGlDriver();
        void* probe = RenderTest::OpenDisplayWhenReady();
        Core::CDevice::Instance().Init(Settings(title), false);
        RenderTest::CloseDisplay(probe);
    }

    static void CloseSampleData()
    {
        Core::ClearFontCache();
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

    // Steps of 0.05 s for the given time; the last frame.
    static Frame Run(float seconds)
    {
        Frame f = Step();
        for (float t = 0.05f; t < seconds; t += 0.05f)
            f = Step();
        return f;
    }

    // The pointer to a position of the design area, at the centre of the window pixel it falls in.
    static void PointAtDesign(float x, float y)
    {
        Core::CInputManager::Instance().SetMousePosition(
            Core::Vector2(std::floor(x * kPixelsPerUnit) + 0.5f, std::floor(y * kPixelsPerUnit) + 0.5f));
    }
    // The same, relative to the design area's centre (where the test screens put their origin).
    static void PointAtCentred(float x, float y) { PointAtDesign(840.0f + x, 525.0f + y); }
    // The pointer glides to a position of the design area as a hand moves it: from where it is, at most
    // `stride` design units a pass of the game loop (a frame drawn after each), never in one jump.
    static void GlideToDesign(float x, float y, float stride = 8.0f)
    {
        const Core::Vector2 from = Core::CInputManager::Instance().m_mousePosition;
        const float dx = x - from.x, dy = y - from.y;
        const int steps = std::max(1, int(std::ceil(std::hypot(dx, dy) / stride)));
        for (int i = 1; i <= steps; ++i) {
            PointAtDesign(from.x + dx * float(i) / float(steps), from.y + dy * float(i) / float(steps));
            Step(0.02f);
        }
    }
    // A left click where the pointer is: a press and a release, each in a pass of the game loop.
    static void ClickHere()
    {
        SendLeftButton(sf::Event::MouseButtonPressed);
        SendLeftButton(sf::Event::MouseButtonReleased);
    }
    // A press or a release of the left button where the pointer is, as the window's events bring it in
    // one frame of the game loop: the input manager takes it and the screens hear of it.
    static void SendLeftButton(sf::Event::EventType type)
    {
        sf::Event event;
        event.type = type;
        event.mouseButton.button = sf::Mouse::Left;
        Core::CInputManager::Instance().BeginFrame();
        Core::CInputManager::Instance().HandleEvent(event);
        Core::UI::CScreenManager::Instance().Update(0.02f);
    }

    inline static std::filesystem::path s_previous;
};

// The screen the scene tests place their scenes on: nothing of its own.
class CEmptyScreen : public Core::UI::CScreenBase { };

// A suite that shows scenes on screens of its own, with the pointer parked in the window's corner.
class SceneFixture : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    }

    // A screen of that class on the stack, with its origin at the centre of the design area.
    template <class T = CEmptyScreen> static Core::THolder<T> Open()
    {
        const Core::THolder<Core::UI::CScreenBase> screen = Core::UI::CScreenBase::Create(
            Core::THolder<Core::IContainerR>(new Core::ContainerRImplement<T>()));
        screen->SetPosition(840.0f, 525.0f);
        return screen.Cast<T>();
    }
};

// A suite that places built objects on one screen of its own, the input manager reading a pointer that
// the test moves; each test starts with the pointer in the window's top-left corner.
class PointerScreenFixture : public Fixture {
protected:
    // The suite's SetUpTestSuite: the window under that title.
    static void OpenSuite(const std::string& title)
    {
        OpenOnSampleData(title);
        Core::CInputManager::Instance().SetWindow(&s_pointer);
    }

    static void TearDownTestSuite()
    {
        Core::CInputManager::Instance().SetWindow(nullptr);
        CloseSampleData();
    }

    void SetUp() override
    {
        Fixture::SetUp();
        if (HasFatalFailure())
            return;
        PointAtCentred(-835, -520);
        m_screen = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
        ASSERT_TRUE(m_screen);
        m_screen->SetPosition(840.0f, 525.0f);
    }

    void TearDown() override
    {
        m_screen = {};
        Core::UI::CScreenManager::Instance().CloseAllScreens();
    }

    // Puts a built object on the screen at a design position (relative to the centre); a control joins
    // the screen's controls, so that the pointer reaches it.
    template <class T> Core::THolder<T> Place(Core::THolder<T> object, float x, float y)
    {
        object->SetPosition(x, y);
        m_screen->AddChild(object);
        if (Core::THolder<Core::UI::CControlBase> control = Core::THolder<Core::CComponent>(object))
            m_screen->AddChildControl(control);
        return object;
    }

    Core::THolder<Core::UI::CScreenBase> m_screen;
    inline static OwnPointerWindow s_pointer;
};

} // namespace DeviceShot
