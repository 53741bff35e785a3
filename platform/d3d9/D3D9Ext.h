#pragma once

// Calls of our own beside the Direct3D 9 interface: the window handle of a platform window, reading the
// back buffer back, and hooks that let tests reach paths the OpenGL device never takes by itself.

#include "platform/d3d9/d3d9.h"

#include <cstdint>
#include <vector>

namespace platform {
class NativeWindow;
}

namespace d3d9ext {

// The HWND under which the device knows a platform window (and back).
HWND windowHandle(platform::NativeWindow* window);
platform::NativeWindow* nativeWindow(HWND handle);

// The back buffer's pixels, RGBA, rows top to bottom. False without a device or back buffer.
bool readBackBuffer(
    IDirect3DDevice9* device, std::vector<std::uint8_t>& rgba, unsigned& width, unsigned& height);

// Makes the device behave as a lost Direct3D 9 device: TestCooperativeLevel reports D3DERR_DEVICELOST once,
// then D3DERR_DEVICENOTRESET until Reset succeeds; drawing and presenting do nothing meanwhile.
void injectDeviceLost(IDirect3DDevice9* device);

// Draw calls that reached the rasteriser since the device was created or the counters were cleared.
unsigned drawCallCount(IDirect3DDevice9* device);
// The OpenGL draws they became: the device draws triangle lists that share their state together.
unsigned glDrawCallCount(IDirect3DDevice9* device);
void clearDrawCallCount(IDirect3DDevice9* device);

// The largest texture side the adapter reports; 0 restores the built-in value.
void setMaxTextureSize(unsigned size);

} // namespace d3d9ext
