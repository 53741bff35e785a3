// Direct3DCreate9, the adapter object, and our own calls beside the interface.

#include "platform/d3d9/D3D9Ext.h"
#include "platform/d3d9/D3D9Internal.h"
#include "platform/window/NativeWindow.h"

#include <atomic>

namespace d3d9gl {

namespace {

    // The built-in largest texture side: within what Mesa's and every current OpenGL driver offer.
    constexpr unsigned defaultMaxTextureSize = 8192;
    // Atomic, so setMaxTextureSize can change it on one thread while GetDeviceCaps reads it on
    // another.
    std::atomic<unsigned> maxTextureSize { defaultMaxTextureSize };

    // Holds no data of its own: the answers come from constants, the desktop mode and the texture
    // limit above. CreateDevice is the one method here that builds another object.
    class Direct3D9Impl final : public Counted<IDirect3D9> {
    public:
        HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) override
        {
            // Adapter 0 is the only one accepted. On failure *mode is left untouched.
            if (!mode || adapter != D3DADAPTER_DEFAULT)
                return D3DERR_INVALIDCALL;
            const platform::DisplayMode desktop = platform::NativeWindow::getDesktopMode();
            mode->Width = desktop.width;
            mode->Height = desktop.height;
            // A fixed rate: it is not taken from the desktop mode, so timing code must not treat
            // it as measured.
            mode->RefreshRate = 60;
            mode->Format = desktop.bitsPerPixel == 32 ? D3DFMT_X8R8G8B8 : D3DFMT_UNKNOWN;
            return D3D_OK;
        }

        HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps) override
        {
            if (!caps || adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL)
                return D3DERR_INVALIDCALL;
            *caps = {};
            caps->DeviceType = D3DDEVTYPE_HAL;
            caps->AdapterOrdinal = D3DADAPTER_DEFAULT;
            caps->DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
            // Read at the time of the call, so caps filled earlier keep the old limit after
            // setMaxTextureSize.
            caps->MaxTextureWidth = caps->MaxTextureHeight = maxTextureSize.load();
            caps->VertexShaderVersion = d3dVertexShaderVersion(3, 0);
            // Same layout as d3dVertexShaderVersion with the pixel shader prefix 0xFFFF: 0x300 is
            // major 3, minor 0.
            caps->PixelShaderVersion = 0xFFFF0000u | 0x300;
            return D3D_OK;
        }

        // No multisampling is offered.
        HRESULT CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type, D3DFORMAT format, BOOL windowed,
            D3DMULTISAMPLE_TYPE samples, DWORD* qualityLevels) override
        {
            if (adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL)
                return D3DERR_INVALIDCALL;
            // Written before the verdict is returned, so a refused sample type also sets the
            // count, to 0. The format and windowed arguments play no part.
            if (qualityLevels)
                *qualityLevels = samples == D3DMULTISAMPLE_NONE ? 1 : 0;
            return samples == D3DMULTISAMPLE_NONE ? D3D_OK : D3DERR_NOTAVAILABLE;
        }

        HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD flags,
            D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) override
        {
            if (!device)
                return D3DERR_INVALIDCALL;
            *device = nullptr;
            if (!parameters || adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL
                || parameters->MultiSampleType != D3DMULTISAMPLE_NONE)
                return D3DERR_INVALIDCALL;
            // The device window wins over the focus window, which serves only when hDeviceWindow
            // is null.
            platform::NativeWindow* window
                = d3d9ext::nativeWindow(parameters->hDeviceWindow ? parameters->hDeviceWindow : focusWindow);
            // The order matters: a null window is never dereferenced, and a closed one is never
            // activated. Activation must succeed before the device is built on the window.
            if (!window || !window->isOpen() || !window->setActive(true))
                return D3DERR_INVALIDCALL;
            // A constructor cannot return an HRESULT, so valid() is asked afterwards. A failed
            // device is dropped through Release, and *device keeps the null set above.
            auto* created = new DeviceImpl(window, *parameters);
            if (!created->valid()) {
                created->Release();
                return D3DERR_NOTAVAILABLE;
            }
            *device = created;
            return D3D_OK;
        }
    };

    // The cast is unchecked: device must be null or come from CreateDevice above. Null stays null,
    // so callers test for it before using the result.
    DeviceImpl* implementation(IDirect3DDevice9* device) { return static_cast<DeviceImpl*>(device); }

} // namespace

} // namespace d3d9gl

IDirect3D9* Direct3DCreate9(UINT sdkVersion)
{
    if (sdkVersion != D3D_SDK_VERSION)
        return nullptr;
    return new d3d9gl::Direct3D9Impl();
}

namespace d3d9ext {

// The handle is the window pointer itself, with no table in between, so it is good only while the
// window exists. nativeWindow reverses the cast, and null maps to null.
HWND windowHandle(platform::NativeWindow* window) { return reinterpret_cast<HWND>(window); }

platform::NativeWindow* nativeWindow(HWND handle)
{
    return reinterpret_cast<platform::NativeWindow*>(handle);
}

bool readBackBuffer(
    IDirect3DDevice9* device, std::vector<std::uint8_t>& rgba, unsigned& width, unsigned& height)
{
    // With a null device the right side is not evaluated: the result is false and the outputs keep
    // their values.
    return device && d3d9gl::implementation(device)->readBackBuffer(rgba, width, height);
}

void injectDeviceLost(IDirect3DDevice9* device)
{
    if (device)
        d3d9gl::implementation(device)->injectLost();
}

unsigned drawCallCount(IDirect3DDevice9* device)
{
    return device ? d3d9gl::implementation(device)->drawCalls() : 0;
}

unsigned glDrawCallCount(IDirect3DDevice9* device)
{
    return device ? d3d9gl::implementation(device)->glDrawCalls() : 0;
}

void clearDrawCallCount(IDirect3DDevice9* device)
{
    if (device)
        d3d9gl::implementation(device)->clearDrawCalls();
}

void setMaxTextureSize(unsigned size)
{
    // Zero restores the built-in 8192; any other size is taken as given, without a range check.
    d3d9gl::maxTextureSize = size ? size : d3d9gl::defaultMaxTextureSize;
}

} // namespace d3d9ext
