// The engine device: window geometry, the frame, render to texture and the loaders' completion events.

#include "RenderWindowFixture.h"
#include "core3/DeviceGeometry.h"
#include "core3/Event.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"

#include <chrono>
#include <thread>

using namespace Core;
using namespace RenderTest;

namespace {

// Compares each side on its own, so a failure names the one that is off; the tolerance absorbs
// float rounding in computed fractions such as 0.05 and 0.9.
void ExpectRect(const sf::FloatRect& r, float left, float top, float width, float height)
{
    EXPECT_NEAR(r.left, left, 1e-4);
    EXPECT_NEAR(r.top, top, 1e-4);
    EXPECT_NEAR(r.width, width, 1e-4);
    EXPECT_NEAR(r.height, height, 1e-4);
}

// Tints a white texture, so the sprite shows the given colour. The position is the sprite's centre
// and the scale its full size: x = 75 with w = 150 covers 0 to 150.
THolder<CSprite> SolidSprite(sf::Color colour, float x, float y, float w, float h, int depth = 0)
{
    THolder<CSprite> sprite = CSprite::Create(CTextureResource::Create("white.png", Bounds(), 1), colour, 0);
    sprite->SetPosition(x, y);
    sprite->SetScale(w, h);
    sprite->SetDepth(depth);
    return sprite;
}

// Bound to completion events by its address, so it has to outlive the loading it counts.
struct Counter {
    int fired = 0;
    void OnFired() { ++fired; }
};

} // namespace

TEST(DeviceGeometryTest, WindowedOnAWideDesktop)
{
    const WindowedChoice c = WindowedGeometry(GameSettings(), sf::VideoMode(1920, 1080, 32));
    EXPECT_EQ(c.mode, sf::VideoMode(1280, 800, 32));
    EXPECT_EQ(c.geometry.logicalSize, sf::Vector2f(1680, 1050));
    // Logical units per window pixel: 1680 / 1280 and 1050 / 800 both give 1.3125, so the picture
    // fills the window without bars.
    EXPECT_FLOAT_EQ(c.geometry.scale, 1.3125f);
    EXPECT_NEAR(c.geometry.view.getSize().x, 1680, 1e-3);
    EXPECT_NEAR(c.geometry.view.getSize().y, 1050, 1e-3);
    EXPECT_EQ(c.geometry.view.getCenter(), sf::Vector2f(840, 525));
    ExpectRect(c.geometry.view.getViewport(), 0, 0, 1, 1);
}

TEST(DeviceGeometryTest, WindowedBelowTheWideModeTakesTheNarrowLayout)
{
    // A desktop of 1279 x 1080 is below the 1280 x 800 wide mode.
    const WindowedChoice c = WindowedGeometry(GameSettings(), sf::VideoMode(1279, 1080, 32));
    // The narrow window of 1024 x 768 is enlarged to a height of 800: 1024 * 800 / 768 = 1066.67,
    // cut to 1066 for the mode. The unrounded width keeps the 4:3 ratio of the 1400 x 1050 logical
    // size.
    EXPECT_EQ(c.mode, sf::VideoMode(1066, 800, 32));
    EXPECT_EQ(c.geometry.logicalSize, sf::Vector2f(1400, 1050));
    EXPECT_NEAR(c.size.x, 1024.0f * 800.0f / 768.0f, 1e-3) << "the view uses the unrounded size";
}

TEST(DeviceGeometryTest, FullScreenTable)
{
    // With letterbox on, the axis that needs more units per pixel sets the scale. For 1920 x 1080
    // that is the height: 1050 / 1080 = 0.9722, so 1680 units take 1728 pixels, 0.9 of the width,
    // with 0.05 left on each side. For 1280 x 1024 it is the width: 1400 / 1280 = 1.09375, so 1050
    // units take 960 of 1024 rows, which is 0.9375.
    const struct {
        unsigned width, height;
        bool letterbox;
        float logicalWidth, scale;
        // Left, top, width and height of the viewport, as fractions of the screen.
        float port[4];
    } cases[] = {
        { 1920, 1080, true, 1680, 0.9722222f, { 0.05f, 0, 0.9f, 1 } },
        { 1920, 1080, false, 1680, 0.9722222f, { 0, 0, 1, 1 } },
        { 1280, 1024, true, 1400, 1.09375f, { 0, 0.03125f, 1, 0.9375f } },
        { 1680, 1050, true, 1680, 1.0f, { 0, 0, 1, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const DeviceGeometry g = FullscreenGeometry(GameSettings(), sf::VideoMode(c.width, c.height, 32),
            sf::Vector2f(float(c.width), float(c.height)), c.letterbox);
        EXPECT_EQ(g.logicalSize.x, c.logicalWidth);
        EXPECT_NEAR(g.scale, c.scale, 1e-5);
        EXPECT_NEAR(g.view.getSize().x, c.logicalWidth, 1e-2);
        EXPECT_NEAR(g.view.getSize().y, 1050, 1e-2);
        // The centre stays that of the 1680 x 1050 area even in the narrow layout, whose 1400
        // units therefore run from x = 140 to 1540.
        EXPECT_EQ(g.view.getCenter(), sf::Vector2f(840, 525));
        ExpectRect(g.view.getViewport(), c.port[0], c.port[1], c.port[2], c.port[3]);
    }
}

class DeviceTest : public DeviceWindowSuite { };

TEST_F(DeviceTest, WindowedStartOnAWideDesktopAndModeSwitches)
{
    // The test display is 1920 x 1080.
    ASSERT_TRUE(Device().IsDesktopLarger());
    EXPECT_FALSE(Device().IsFullscreen());
    EXPECT_EQ(Window()->getSize(), sf::Vector2u(1280, 800));
    EXPECT_FLOAT_EQ(Device().GetScale(), 1.3125f);
    EXPECT_TRUE(Device().IsAspectMismatch()) << "wide layout";
    ASSERT_TRUE(Device().GetDeviceScene());

    Device().RecreateWindow();
    EXPECT_TRUE(Device().IsFullscreen());
    EXPECT_EQ(Window()->getSize(), sf::Vector2u(1920, 1080));
    // On the 1920 pixel wide screen, 0.05 is a bar of 96 pixels on each side.
    ExpectRect(Window()->getView().getViewport(), 0.05f, 0, 0.9f, 1);
    // The change reaches the view of the open window at once, without the window being made again.
    Device().SetLetterbox(false);
    ExpectRect(Window()->getView().getViewport(), 0, 0, 1, 1);
    Device().SetLetterbox(true);
    ExpectRect(Window()->getView().getViewport(), 0.05f, 0, 0.9f, 1);
    Device().RecreateWindow(); // already full screen: nothing
    EXPECT_TRUE(Device().IsFullscreen());

    Device().SwitchToWindowed();
    EXPECT_FALSE(Device().IsFullscreen());
    EXPECT_EQ(Window()->getSize(), sf::Vector2u(1280, 800));
    EXPECT_NEAR(Window()->getView().getSize().x, 1680, 1e-2);
    Device().SetLetterbox(false);
    // The window has the same 1.6 ratio as the logical size, so the letterbox setting makes no
    // difference here.
    ExpectRect(Window()->getView().getViewport(), 0, 0, 1, 1);
    // Leaves the letterbox on, as the full-screen check at the start of this test needs it.
    Device().SetLetterbox(true);
}

TEST_F(DeviceTest, FrameDrawsEnabledScenesInOrderThenTheDeviceScene)
{
    THolder<CScene> first = CScene::Create(), second = CScene::Create(), disabled = CScene::Create();
    // Around y = 100, red covers x from 50 to 150, green 100 to 200, blue 275 to 325 and yellow
    // 165 to 185. The pixels read below thus fall on red alone (60), red under green (140), green
    // under yellow (175) and blue alone (300).
    THolder<CSprite> red = SolidSprite(sf::Color::Red, 100, 100, 100, 100);
    THolder<CSprite> green = SolidSprite(sf::Color::Green, 150, 100, 100, 100);
    THolder<CSprite> blue = SolidSprite(sf::Color::Blue, 300, 100, 50, 50);
    THolder<CSprite> yellow = SolidSprite(sf::Color::Yellow, 175, 100, 20, 20);
    red->SetScene(first);
    green->SetScene(second);
    blue->SetScene(disabled);
    yellow->SetScene(Device().GetDeviceScene());
    disabled->SetEnabled(false);
    Device().AddScene(first);
    Device().AddScene(second);
    Device().AddScene(first); // listed once
    Device().AddScene(disabled);
    // A disabled scene still counts as listed. Adding first again must not move it behind second
    // either, or the pixel at 140 would be red.
    EXPECT_EQ(Device().GetScenes().size(), 3u);

    Device().SetView(PixelView());
    // A dark grey that no sprite uses, so a pixel left undrawn can be told from plain black.
    Device().SetClearColor(sf::Color(10, 10, 10));
    Window()->activate();
    Device().ApplyView(*Window());
    Device().DrawFrame(*Window());
    Window()->display();
    const BackBuffer pixels = ReadBackBuffer();
    EXPECT_TRUE(Near(pixels.At(60, 100), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(140, 100), sf::Color::Green)) << "the later scene draws over the earlier";
    EXPECT_TRUE(Near(pixels.At(175, 100), sf::Color::Yellow)) << "the device scene is drawn last";
    EXPECT_TRUE(Near(pixels.At(300, 100), sf::Color(10, 10, 10))) << "a disabled scene is not drawn";
    EXPECT_TRUE(Near(pixels.At(600, 600), sf::Color(10, 10, 10)));

    Device().RemoveScene(first);
    Device().RemoveScene(second);
    Device().RemoveScene(disabled);
    EXPECT_TRUE(Device().GetScenes().empty());
    // This sprite sits on the device's own scene, which is not cleared here, so it has to be taken
    // off by itself or it would be drawn in later frames.
    yellow->Remove(false);
    first->Clear();
    second->Clear();
    disabled->Clear();
    Device().SetClearColor(sf::Color::Black);
}

TEST_F(DeviceTest, RenderToTextureCapturesASceneOnAPowerOfTwoSheet)
{
    THolder<CScene> scene = CScene::Create();
    // Together the two sprites cover 0 to 300 by 0 to 200, which is the rectangle the capture must
    // report.
    THolder<CSprite> left = SolidSprite(sf::Color::Red, 75, 100, 150, 200);
    THolder<CSprite> right = SolidSprite(sf::Color::Green, 225, 100, 150, 200);
    left->SetScene(scene);
    right->SetScene(scene);
    THolder<CTextureResource> captured = Device().RenderToTexture(scene, "captured", 1);
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->GetRect(), Bounds(0, 300, 0, 200));
    THolder<CSheet> sheet = captured->GetSheet();
    EXPECT_EQ(sheet->GetKind(), CSheet::KindRenderTarget);
    // 512 and 256 are the smallest powers of two that hold 300 and 200; the resource's rectangle
    // marks the part of the sheet that is used.
    EXPECT_EQ(sheet->GetWidth(), 512u);
    EXPECT_EQ(sheet->GetHeight(), 256u);
    EXPECT_EQ(Device().FindSheet("captured"), sheet);

    // Drawn back 1:1 into the window.
    THolder<CScene> show = CScene::Create();
    THolder<CSprite> sprite = CSprite::Create(captured, sf::Color::White, 0);
    // Centred on (150, 100) at its captured size, the sprite covers window pixels 0 to 300 by 0 to
    // 200, so 40 falls in the red half and 260 in the green one.
    sprite->SetPosition(150, 100);
    sprite->SetScale(300, 200);
    sprite->SetScene(show);
    Window()->activate();
    // The scene is drawn straight to the window and not through the device's DrawFrame, so the
    // view is set on the window itself.
    Window()->setView(PixelView());
    Window()->clear(sf::Color::Black);
    show->Draw(*Window());
    Window()->display();
    const BackBuffer pixels = ReadBackBuffer();
    EXPECT_TRUE(Near(pixels.At(40, 100), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(260, 100), sf::Color::Green));
    scene->Clear();
    show->Clear();

    THolder<CTextureResource> tiny = Device().RenderToTexture(CScene::Create(), "", 0);
    EXPECT_EQ(tiny->GetRect(), Bounds(0, 2, 0, 2)) << "an empty scene gives 2 x 2";
    EXPECT_EQ(tiny->GetSheet()->GetWidth(), 2u);
}

TEST_F(DeviceTest, QueuedSheetsCompleteThroughUpdate)
{
    WritePng("queued.png", Picture::Filled(2, 2, sf::Color::White));
    // The loader is given the address of this variable, so it must live until loading ends. It is
    // read through std::atomic_ref below because it may be written while the loop runs.
    float progress = 0.0f;
    // Only queued.png is written by this test; the other name checks that a file that is not there
    // does not keep the pass from completing.
    std::list<std::string> names = { "queued.png", "queued-missing.png" };
    Counter counter;
    std::list<std::string> none;
    Device().QueueSheetLoad(none, nullptr);
    EXPECT_FALSE(Device().IsLoading()) << "no names, nothing to load";
    CEvent0* completed = Device().QueueSheetLoad(names, &progress);
    ASSERT_NE(completed, nullptr);
    EXPECT_TRUE(Device().IsLoading()) << "loading from the moment the names are queued";
    // The handler is added before the first call of Update, through which the test expects
    // completion to arrive.
    completed->Add(
        THolder<IDelegate0<void>>(new CMethodDelegate0<Counter, void>(&counter, &Counter::OnFired)));
    std::list<std::string> more = { "queued-more.png" };
    Device().QueueSheetLoad(more, &progress);
    EXPECT_EQ(names.size(), 2u) << "the caller's list is left as it was";

    // The deadline turns a load that never finishes into failed expectations instead of a hang;
    // steady_clock is not affected by changes to the system time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The second queue may join the first pass or form a pass of its own, so the
    // completion event fires once or twice.
    while ((counter.fired == 0 || !Device().FindSheet("queued-more.png") ||
            std::atomic_ref<float>(progress).load() != 1.0f) &&
           std::chrono::steady_clock::now() < end) {
        // Update has to be called over and over for completion to be seen; the short sleep leaves
        // the loader time to work between calls.
        Device().Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(counter.fired, 1);
    EXPECT_LE(counter.fired, 2);
    // Once every pass is through and its event has fired, nothing loads.
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop above can end while a second pass has yet to report, so the end of loading gets a
    // wait of its own.
    while (Device().IsLoading() && std::chrono::steady_clock::now() < settled) {
        Device().Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(Device().IsLoading());
    EXPECT_TRUE(Device().FindSheet("queued-more.png"));
    EXPECT_TRUE(Device().FindSheet("queued.png")->HasTexture()) << "the first listed sheet gets its texture";
    EXPECT_EQ(std::atomic_ref<float>(progress).load(), 1.0f);

    THolder<CSheet> preloaded = Device().FindSheet("queued.png");
    // Unloading gives the preload something to do, and the holder keeps hold of the sheet so that
    // the last check looks at this same object.
    preloaded->Unload();
    Counter preloadCounter;
    std::list<std::string> preload = { "queued.png" };
    Device()
        .QueueSheetPreload(preload, nullptr)
        ->Add(THolder<IDelegate0<void>>(
            new CMethodDelegate0<Counter, void>(&preloadCounter, &Counter::OnFired)));
    EXPECT_TRUE(Device().IsLoading()) << "a preload counts as loading";
    const auto end2 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (preloadCounter.fired == 0 && std::chrono::steady_clock::now() < end2) {
        Device().Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Just one preload was queued, so unlike the two loads above it must fire exactly once.
    EXPECT_EQ(preloadCounter.fired, 1);
    EXPECT_TRUE(preloaded->IsLoaded());
}

TEST_F(DeviceTest, IconOfTheWrongSizeIsRefusedAndLogged)
{
    WritePng("effects/Icon.png", Picture::Filled(32, 32, sf::Color::Red));
    // The capture has to exist before the icon is set, or the message would be missed.
    LogCapture log;
    Device().SetWindowIcon(*Window());
    // Looks only for the path, so the message can be reworded as long as it names the file.
    EXPECT_NE(log.Text().find("effects/Icon.png"), std::string::npos);
    // Replaces the refused 32 x 32 picture, so that later tests do not find it in the folder.
    WritePng("effects/Icon.png", Picture::Filled(64, 64, sf::Color::Red));
}
