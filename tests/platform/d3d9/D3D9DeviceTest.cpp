// The Direct3D 9 stand-in on its own: lost-device states, reset rules, render-target read-back.

#include "platform/d3d9/D3D9Ext.h"
#include "platform/d3d9/d3d9.h"
#include "platform/window/NativeWindow.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Runs a Direct3D 9 device against a real window and checks return codes and pixels. The suite
// shares one window, while SetUp creates a fresh IDirect3D9 and device for a test and TearDown
// releases them. parametersFor supplies the presentation settings for both device creation and
// Reset. Since the device keeps references to what is bound to it, tests that bind their own
// target or vertex buffer unbind it before releasing it. Pixels are checked by copying a target
// into a system-memory surface or through d3d9ext::readBackBuffer.
class D3D9DeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without a display the window stays null, and the assertion in SetUp then fails the test
        // with a message before a device is created.
        if (!std::getenv("DISPLAY"))
            return;
        testsupport::pinGlDriver();
        window = new platform::NativeWindow(64, 48, "d3d9 test", 4);
    }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(window, nullptr) << "no X display";
        direct3D = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(direct3D, nullptr);
        parameters = parametersFor(64, 48);
        ASSERT_EQ(direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, parameters.hDeviceWindow,
                      D3DCREATE_HARDWARE_VERTEXPROCESSING, &parameters, &device),
            D3D_OK);
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion in SetUp has failed, so either pointer may still be
        // null here.
        if (device)
            device->Release();
        if (direct3D)
            direct3D->Release();
    }

    static D3DPRESENT_PARAMETERS parametersFor(UINT width, UINT height)
    {
        // Zeroed fields matter too: they mean no multisampling and no automatic depth buffer,
        // which is why the Clear calls here name just the colour target.
        D3DPRESENT_PARAMETERS p {};
        p.BackBufferWidth = width;
        p.BackBufferHeight = height;
        p.BackBufferFormat = D3DFMT_X8R8G8B8;
        p.BackBufferCount = 1;
        p.SwapEffect = D3DSWAPEFFECT_COPY;
        p.hDeviceWindow = d3d9ext::windowHandle(window);
        p.Windowed = TRUE;
        p.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
        return p;
    }

    static platform::NativeWindow* window;
    IDirect3D9* direct3D = nullptr;
    IDirect3DDevice9* device = nullptr;
    D3DPRESENT_PARAMETERS parameters {};
};

platform::NativeWindow* D3D9DeviceTest::window = nullptr;

// The loss goes through two states. The device reports lost until a Present has failed with that
// code; from then on it reports that it can be reset, and asking twice shows that the query itself
// changes nothing. Reset brings it back to D3D_OK.
TEST_F(D3D9DeviceTest, LostDeviceReportsLostThenNotResetUntilReset)
{
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    d3d9ext::injectDeviceLost(device);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device->Reset(&parameters), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
}

TEST_F(D3D9DeviceTest, ResetRefusedWhileDefaultPoolObjectsOrBackBufferReferencesLive)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(
        device->CreateVertexBuffer(96, D3DUSAGE_DYNAMIC, 0x142, D3DPOOL_DEFAULT, &buffer, nullptr), D3D_OK);
    // One obstacle is tested at a time: the buffer is released before the back buffer is fetched,
    // so the second refusal can come from that reference alone.
    EXPECT_EQ(device->Reset(&parameters), D3DERR_INVALIDCALL);
    buffer->Release();

    IDirect3DSurface9* backBuffer = nullptr;
    // GetRenderTarget adds a reference to the surface it returns, and this reference is what
    // blocks the next Reset.
    ASSERT_EQ(device->GetRenderTarget(0, &backBuffer), D3D_OK);
    EXPECT_EQ(device->Reset(&parameters), D3DERR_INVALIDCALL);
    backBuffer->Release();

    // Managed textures survive a reset.
    IDirect3DTexture9* managed = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &managed, nullptr), D3D_OK);
    // Success here also shows that the two releases above removed what was blocking.
    EXPECT_EQ(device->Reset(&parameters), D3D_OK);
    managed->Release();
}

TEST_F(D3D9DeviceTest, MultisamplingIsNotOffered)
{
    EXPECT_EQ(direct3D->CheckDeviceMultiSampleType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, FALSE,
                  D3DMULTISAMPLE_2_SAMPLES, nullptr),
        D3DERR_NOTAVAILABLE);
    // Creation must agree with the query above: the same sample type is refused, and the output
    // pointer stays null, so there is nothing to release.
    D3DPRESENT_PARAMETERS p = parametersFor(16, 16);
    p.MultiSampleType = D3DMULTISAMPLE_2_SAMPLES;
    IDirect3DDevice9* other = nullptr;
    EXPECT_EQ(direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, p.hDeviceWindow, 0, &p, &other),
        D3DERR_INVALIDCALL);
    EXPECT_EQ(other, nullptr);
}

TEST_F(D3D9DeviceTest, RenderTargetClearReadsBackThroughASystemMemorySurface)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(
                  8, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture, nullptr),
        D3D_OK);
    D3DLOCKED_RECT locked {};
    EXPECT_EQ(
        texture->LockRect(0, &locked, nullptr, 0), D3DERR_INVALIDCALL); // render targets are not lockable
    IDirect3DSurface9* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    ASSERT_EQ(device->SetRenderTarget(0, level), D3D_OK);
    D3DVIEWPORT9 viewport {};
    device->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 8u); // the viewport follows the new target
    // The rectangle covers columns 4 to 7, the right half. The first Clear paints everything
    // opaque blue, the second paints this half red with alpha 128, so the two halves tell whether
    // the rectangle was respected.
    const D3DRECT right { 4, 0, 8, 4 };
    device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(255, 0, 0, 255), 1.f, 0);
    device->Clear(1, &right, D3DCLEAR_TARGET, D3DCOLOR_ARGB(128, 255, 0, 0), 1.f, 0);

    IDirect3DSurface9* copy = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(8, 4, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &copy, nullptr),
        D3D_OK);
    // The target cannot be locked itself, so its pixels are copied into a system-memory surface of
    // the same size and format.
    ASSERT_EQ(device->GetRenderTargetData(level, copy), D3D_OK);
    ASSERT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    const auto* bits = static_cast<const std::uint8_t*>(locked.pBits);
    EXPECT_EQ(bits[0], 255); // blue, green, red, alpha in memory
    EXPECT_EQ(bits[3], 255);
    // Row 3, column 5 lies in the right half. Rows are stepped by Pitch, since a row may take more
    // than its 8 * 4 bytes of pixels.
    const std::uint8_t* rightPixel = bits + 3 * locked.Pitch + 5 * 4;
    EXPECT_EQ(rightPixel[2], 255);
    EXPECT_EQ(rightPixel[3], 128);
    copy->UnlockRect();

    IDirect3DSurface9* backBuffer = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    // Binding the back buffer again makes the device let go of the texture's surface before the
    // releases below.
    device->SetRenderTarget(0, backBuffer);
    backBuffer->Release();
    copy->Release();
    level->Release();
    texture->Release();
}

TEST_F(D3D9DeviceTest, DrawsOutsideTheBuffersAreRefused)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    // Room for exactly three vertices of 24 bytes. One triangle from vertex 0 fits; starting at
    // vertex 1 would read vertex 3, and two triangles would need six vertices.
    ASSERT_EQ(device->CreateVertexBuffer(24 * 3, 0, 0x142, D3DPOOL_DEFAULT, &buffer, nullptr), D3D_OK);
    device->SetFVF(0x142);
    device->SetStreamSource(0, buffer, 0, 24);
    device->BeginScene();
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 1, 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3DERR_INVALIDCALL);
    device->EndScene();
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL); // outside a scene
    // Unbinds the buffer first, so that the device holds no reference when the test releases its
    // own.
    device->SetStreamSource(0, nullptr, 0, 24);
    buffer->Release();
}

TEST_F(D3D9DeviceTest, BackBufferOfAnotherSizeThanTheWindowIsPresentedAndReadBack)
{
    // The window's own back buffer serves only at the window's size; at another size the back buffer
    // lives offscreen and Present stretches it. Read-back works after Present either way.
    struct Case {
        UINT width, height;
        D3DCOLOR colour;
    };
    for (const Case c :
        { Case { 32, 24, D3DCOLOR_ARGB(255, 255, 0, 0) }, Case { 64, 48, D3DCOLOR_ARGB(255, 0, 0, 255) } }) {
        D3DPRESENT_PARAMETERS p = parametersFor(c.width, c.height);
        ASSERT_EQ(device->Reset(&p), D3D_OK);
        EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, c.colour, 1.f, 0), D3D_OK);
        EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        std::vector<std::uint8_t> rgba;
        unsigned width = 0, height = 0;
        ASSERT_TRUE(d3d9ext::readBackBuffer(device, rgba, width, height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        // The last pixel, bottom right: for 32 x 24 it starts at byte (23 * 32 + 31) * 4 = 3068 of
        // 3072. The bytes are in red, green, blue, alpha order, while D3DCOLOR keeps red in bits
        // 16 to 23 and blue in the lowest eight.
        const std::uint8_t* corner = &rgba[(std::size_t(height - 1) * width + width - 1) * 4];
        EXPECT_EQ(corner[0], (c.colour >> 16) & 0xFF) << c.width;
        EXPECT_EQ(corner[2], c.colour & 0xFF) << c.width;
    }
}

TEST_F(D3D9DeviceTest, CullingFollowsTheWindingOnScreenInTheBackBufferAndInARenderTarget)
{
    // Pixel coordinates to clip space; one triangle clockwise on screen, y down.
    D3DMATRIX projection {};
    // Maps x from 0..64 to -1..1 and y from 0..48 to 1..-1, so the point (4, 4) lands at about
    // (-0.875, 0.833). Direct3D multiplies row vectors, which puts the shift into the fourth row.
    projection._11 = 2.f / 64.f;
    projection._22 = -2.f / 48.f;
    projection._33 = projection._44 = 1.f;
    projection._41 = -1.f;
    projection._42 = 1.f;
    // The layout has to match D3DFVF_XYZ | D3DFVF_DIFFUSE: three floats, then the colour.
    struct Vertex {
        float x, y, z;
        DWORD colour;
    };
    const Vertex clockwise[3] = { { 4.f, 4.f, 0.f, 0xFFFFFFFFu }, { 40.f, 4.f, 0.f, 0xFFFFFFFFu },
        { 4.f, 40.f, 0.f, 0xFFFFFFFFu } };

    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(
                  64, 48, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture, nullptr),
        D3D_OK);
    IDirect3DSurface9* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    IDirect3DSurface9* backBuffer = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    IDirect3DSurface9* copy = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(64, 48, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &copy, nullptr),
        D3D_OK);

    // Whether the pixel inside the triangle is lit, drawn into the target with the cull mode.
    const auto lit = [&](IDirect3DSurface9* target, DWORD cull) {
        device->SetRenderTarget(0, target);
        device->SetTransform(D3DTS_PROJECTION, &projection);
        device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
        // With lighting off the white vertex colour reaches the pixel unchanged.
        device->SetRenderState(D3DRS_LIGHTING, FALSE);
        device->SetRenderState(D3DRS_CULLMODE, cull);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(255, 0, 0, 0), 1.f, 0);
        device->BeginScene();
        EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, clockwise, sizeof(Vertex)), D3D_OK);
        device->EndScene();
        EXPECT_EQ(device->GetRenderTargetData(target, copy), D3D_OK);
        D3DLOCKED_RECT locked {};
        EXPECT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        // Pixel (10, 10) is well inside: the slanted edge runs along x + y = 44. Alpha is not
        // compared, because the back buffer format has none.
        const std::uint8_t* pixel
            = static_cast<const std::uint8_t*>(locked.pBits) + 10 * locked.Pitch + 10 * 4;
        const bool result = pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
        copy->UnlockRect();
        return result;
    };
    // If one kind of target were drawn upside down, the winding would reverse there and the CCW
    // and CW results would swap, so both kinds are checked.
    for (IDirect3DSurface9* target : { backBuffer, level }) {
        const char* name = target == backBuffer ? "back buffer" : "render target";
        EXPECT_TRUE(lit(target, D3DCULL_NONE)) << name;
        EXPECT_TRUE(lit(target, D3DCULL_CCW)) << name;
        EXPECT_FALSE(lit(target, D3DCULL_CW)) << name;
    }

    device->SetRenderTarget(0, backBuffer);
    copy->Release();
    backBuffer->Release();
    level->Release();
    texture->Release();
}

} // namespace
