#pragma once

// The one Direct3D 9 device of the process and the state the drawing classes share: the window's device,
// the dynamic vertex buffer and quad index buffer the batcher fills, the render-target textures to
// re-create after a reset, and the frame (open between beginFrame and endFrame).

#include "platform/d3d9/d3d9.h"

namespace sf {
inline namespace md3 {
    class Window;
}

namespace priv {

    // A render texture's device texture, re-created in place after a device reset.
    struct RenderTargetEntry {
        unsigned width = 0;
        unsigned height = 0;
        IDirect3DTexture9** textureSlot = nullptr;
        RenderTargetEntry* next = nullptr;
    };

    // What differs between the two programs.
    struct DeviceOptions {
        // Every flush sets a view transform moving by half a unit (the screensaver); the game uses the
        // identity.
        bool viewHalfPixelOffset = true;
        // The game asks for two samples per pixel when the adapter offers them.
        bool multisample = false;
    };

    constexpr unsigned vertexStride = 24;
    constexpr unsigned vertexBufferVertices = 400;
    constexpr unsigned indexBufferQuads = 100;
    constexpr DWORD vertexFormat = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1; // 0x142

    struct DeviceState {
        IDirect3D9* direct3D = nullptr;
        IDirect3DDevice9* device = nullptr;
        D3DPRESENT_PARAMETERS presentParameters {};
        IDirect3DSurface9* backBuffer = nullptr;
        IDirect3DVertexBuffer9* vertexBuffer = nullptr;
        IDirect3DIndexBuffer9* indexBuffer = nullptr;
        unsigned char* lockedVertices = nullptr; // non-null exactly while a frame is open
        unsigned batchPrimitiveCount = 0;
        int batchVerticesPerPrimitive = 4;
        D3DMATRIX viewMatrix {};
        D3DMATRIX projectionMatrix {};
        RenderTargetEntry* renderTargets = nullptr; // newest first
        RenderTargetEntry* currentTarget = nullptr; // null: the back buffer
        Window* fullscreenWindow = nullptr;
        DeviceOptions options;
    };

    DeviceState& deviceState();
    void setDeviceOptions(const DeviceOptions& options);

    void restoreDeviceObjects();
    void resetDevice();
    void releaseDevice();
    void beginFrame(RenderTargetEntry* target);
    void endFrame();
    void flushBatch(bool final);

} // namespace priv
} // namespace sf
