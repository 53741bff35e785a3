/*
 * Manages the Direct3D 9 objects shared by the drawing code, all kept in the one state that
 * deviceState returns. beginFrame checks the device, resets it when needed, selects the render
 * target, opens the scene and locks the vertex buffer; endFrame flushes the batch, closes the
 * scene and presents the back buffer. resetDevice lets go of the default-pool resources before the
 * reset and then calls restoreDeviceObjects to create them again. releaseDevice takes everything
 * down, with the device last.
 */
#include "sfgfx/Device.h"

#include <cstdint>
#include <cstring>

namespace sf {
namespace priv {

    namespace {
        // Takes the pointer by reference and clears it, so a second release of the same slot does
        // nothing.
        template <class T> void release(T*& object)
        {
            if (object)
                object->Release();
            object = nullptr;
        }
    } // namespace

    // The state is built on first use, so code that runs during static initialisation can call
    // this too.
    DeviceState& deviceState()
    {
        static DeviceState state;
        return state;
    }

    void setDeviceOptions(const DeviceOptions& options) { deviceState().options = options; }

    // Overwrites the stored pointers without releasing them, so the old objects must be gone
    // before the call. The first failure ends it, and the steps after that are skipped.
    void restoreDeviceObjects()
    {
        DeviceState& s = deviceState();
        IDirect3DDevice9* device = s.device;
        if (!device)
            return;
        // Relies on target 0 being the back buffer, as it is after device creation or a reset. The
        // call adds a reference, which resetDevice and releaseDevice give back.
        if (FAILED(device->GetRenderTarget(0, &s.backBuffer)))
            return;
        // The new texture is written through the slot into the owner's own pointer, so the render
        // texture needs no notice. Its earlier picture is lost.
        for (RenderTargetEntry* entry = s.renderTargets; entry; entry = entry->next) {
            if (FAILED(device->CreateTexture(entry->width, entry->height, 1, D3DUSAGE_RENDERTARGET,
                    D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, entry->textureSlot, nullptr)))
                return;
        }

        // Room for 400 vertices of 24 bytes, 9600 bytes in all. The dynamic usage is what permits
        // the discarding lock in beginFrame.
        if (FAILED(device->CreateVertexBuffer(vertexBufferVertices * vertexStride,
                D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC, vertexFormat, D3DPOOL_DEFAULT, &s.vertexBuffer,
                nullptr)))
            return;
        device->SetVertexShader(nullptr);
        device->SetFVF(vertexFormat);
        device->SetStreamSource(0, s.vertexBuffer, 0, vertexStride);

        if (FAILED(device->CreateIndexBuffer(indexBufferQuads * 6 * sizeof(std::uint16_t), D3DUSAGE_WRITEONLY,
                D3DFMT_INDEX16, D3DPOOL_DEFAULT, &s.indexBuffer, nullptr)))
            return;
        void* data = nullptr;
        if (FAILED(s.indexBuffer->Lock(0, 0, &data, 0)))
            return;
        auto* indices = static_cast<std::uint16_t*>(data);
        // Two triangles per quad share a diagonal: quad 2 has base 8 and gets 8, 9, 10, 10, 11, 8.
        // The 100 quads use indices up to 399, which matches the 400 vertices and fits 16 bits.
        for (unsigned quad = 0; quad < indexBufferQuads; ++quad) {
            const auto base = static_cast<std::uint16_t>(quad * 4);
            const std::uint16_t six[6] = { base, std::uint16_t(base + 1), std::uint16_t(base + 2),
                std::uint16_t(base + 2), std::uint16_t(base + 3), base };
            std::memcpy(indices + quad * 6, six, sizeof six);
        }
        s.indexBuffer->Unlock();
        device->SetIndices(s.indexBuffer);

        // A reset puts render, texture stage and sampler states back to their defaults, so they
        // are set again here. Culling is off so that mirrored shapes, whose winding is reversed,
        // still appear.
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_LIGHTING, FALSE);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
        // With the greater-or-equal test, a reference of 1 drops just the pixels whose alpha is 0.
        device->SetRenderState(D3DRS_ALPHAREF, 1);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        // Colour and alpha are the texture's value multiplied by the vertex colour, so a vertex
        // colour can tint or fade a picture.
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
        device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_POINT);
        device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
        device->SetTransform(D3DTS_VIEW, &s.viewMatrix);
        device->SetTransform(D3DTS_PROJECTION, &s.projectionMatrix);

        s.batchPrimitiveCount = 0;
        s.batchVerticesPerPrimitive = 4;
    }

    // Reset fails while default-pool resources are still alive, hence the releases before it.
    void resetDevice()
    {
        DeviceState& s = deviceState();
        if (!s.device)
            return;
        release(s.backBuffer);
        for (RenderTargetEntry* entry = s.renderTargets; entry; entry = entry->next)
            release(*entry->textureSlot);
        // The device holds its own reference to bound buffers, so they are unbound before being
        // released.
        s.device->SetIndices(nullptr);
        release(s.indexBuffer);
        if (s.lockedVertices && s.vertexBuffer)
            s.vertexBuffer->Unlock();
        s.lockedVertices = nullptr;
        s.device->SetStreamSource(0, nullptr, 0, vertexStride);
        release(s.vertexBuffer);
        s.device->Reset(&s.presentParameters);
        // A reset device renders into its back buffer again.
        s.currentTarget = nullptr;
        restoreDeviceObjects();
    }

    void releaseDevice()
    {
        DeviceState& s = deviceState();
        // The entries belong to their render textures, which delete them; the device only lets go of
        // the textures and forgets the list.
        for (RenderTargetEntry* entry = s.renderTargets; entry;) {
            // The successor is read first because the entry's link is cleared below.
            RenderTargetEntry* next = entry->next;
            release(*entry->textureSlot);
            entry->next = nullptr;
            entry = next;
        }
        s.renderTargets = nullptr;
        s.currentTarget = nullptr;
        release(s.backBuffer);
        if (s.device)
            s.device->SetIndices(nullptr);
        release(s.indexBuffer);
        if (s.lockedVertices && s.vertexBuffer)
            s.vertexBuffer->Unlock();
        s.lockedVertices = nullptr;
        if (s.device)
            s.device->SetStreamSource(0, nullptr, 0, vertexStride);
        release(s.vertexBuffer);
        release(s.device);
    }

    void beginFrame(RenderTargetEntry* target)
    {
        DeviceState& s = deviceState();
        if (!s.device)
            return;
        const HRESULT level = s.device->TestCooperativeLevel();
        // A lost device can't be reset yet; the frame is skipped, and later calls ask again until
        // a reset is possible.
        if (level == D3DERR_DEVICELOST)
            return;
        if (level == D3DERR_DEVICENOTRESET) {
            // In a window the back buffer follows the desktop format, which may have changed while
            // the device was lost.
            if (!s.fullscreenWindow) {
                D3DDISPLAYMODE mode {};
                if (!s.direct3D || FAILED(s.direct3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode))
                    || mode.Format == D3DFMT_UNKNOWN)
                    return;
                s.presentParameters.BackBufferFormat = mode.Format;
            }
            resetDevice();
        }
        // A frame is already open and goes on with its present target; changing the target takes
        // an endFrame first.
        if (s.lockedVertices)
            return;
        if (target != s.currentTarget) {
            IDirect3DSurface9* surface = s.backBuffer;
            if (target) {
                // A render texture whose texture could not be re-created has nothing to draw into.
                if (!*target->textureSlot || FAILED((*target->textureSlot)->GetSurfaceLevel(0, &surface)))
                    return;
            }
            const HRESULT result = surface ? s.device->SetRenderTarget(0, surface) : D3DERR_INVALIDCALL;
            // GetSurfaceLevel added a reference that is given back here. The back buffer's
            // reference belongs to the state and stays.
            if (target && surface)
                surface->Release();
            if (FAILED(result))
                return;
            s.device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
            // Recorded after success, so a failed switch is tried again by the next call.
            s.currentTarget = target;
        }
        s.device->BeginScene();
        void* data = nullptr;
        // Discarding hands out fresh memory, so the lock need not wait while the graphics card
        // still reads the previous vertices.
        if (s.vertexBuffer && SUCCEEDED(s.vertexBuffer->Lock(0, 0, &data, D3DLOCK_DISCARD)))
            s.lockedVertices = static_cast<unsigned char*>(data);
    }

    void endFrame()
    {
        DeviceState& s = deviceState();
        if (!s.device)
            return;
        // The last batch has to be drawn while the scene is still open.
        flushBatch(true);
        s.device->EndScene();
        if (!s.currentTarget)
            s.device->Present(nullptr, nullptr, nullptr, nullptr);
    }

} // namespace priv
} // namespace sf
