#pragma once

// The OpenGL objects behind the Direct3D 9 interfaces. Private to the d3d9 folder.

#include "platform/d3d9/d3d9.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class NativeWindow;
}
namespace sf {
class Context;
}

namespace d3d9gl {

class DeviceImpl;

// Reference counting: the application's references (AddRef/Release) and the device's own bindings
// (render target, texture stage, streams) keep an object alive; it goes when both reach zero.
template <class Interface> class Counted : public Interface {
public:
    DWORD AddRef() override { return ++m_refs; }
    DWORD Release() override
    {
        if (m_refs == 0)
            return 0;
        const DWORD left = --m_refs;
        if (left == 0 && m_binds == 0)
            delete this;
        return left;
    }
    void bind() { ++m_binds; }
    void unbind()
    {
        if (--m_binds == 0 && m_refs == 0)
            delete this;
    }
    DWORD refs() const { return m_refs; }

protected:
    Counted() = default;
    DWORD m_refs = 1;
    DWORD m_binds = 0;
};

// Registers a resource with its device for its whole life (the device outlives its resources).
class DeviceChild {
public:
    explicit DeviceChild(DeviceImpl& device, D3DPOOL pool);
    virtual ~DeviceChild();
    DeviceImpl& device() const { return m_device; }
    D3DPOOL pool() const { return m_pool; }
    virtual DWORD applicationRefs() const = 0;

private:
    DeviceImpl& m_device;
    D3DPOOL m_pool;
};

class TextureImpl;

// A surface: the back buffer, level 0 of a texture, or plain system memory.
class SurfaceImpl final : public Counted<IDirect3DSurface9>, public DeviceChild {
public:
    enum class Kind { BackBuffer, TextureLevel, SystemMemory };
    SurfaceImpl(DeviceImpl& device, Kind kind, UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
        TextureImpl* owner);
    ~SurfaceImpl() override;

    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const void* rect, DWORD flags) override;
    HRESULT UnlockRect() override;
    DWORD applicationRefs() const override { return refs(); }

    Kind kind() const { return m_kind; }
    UINT width() const { return m_width; }
    UINT height() const { return m_height; }
    D3DFORMAT format() const { return m_format; }
    // Whether the surface can be a render target: the back buffer or a render-target texture's level.
    bool renderable() const;
    // The OpenGL framebuffer to draw into: 0 is the window's own (the back buffer while it lives there).
    unsigned framebuffer() const;
    // Rows in OpenGL's order, bottom row first: the window's framebuffer. Every other target keeps
    // Direct3D's row 0 in OpenGL's row 0.
    bool bottomUp() const { return m_kind == Kind::BackBuffer && inWindow; }
    std::vector<std::uint8_t>& memory() { return m_memory; }

    // Back buffer only. It lives in the window's own back buffer while inWindow holds; otherwise in an
    // offscreen framebuffer and colour texture, made when first needed, that Present copies to the window.
    bool inWindow = false;
    unsigned backFramebuffer = 0;
    unsigned backTexture = 0;

private:
    Kind m_kind;
    UINT m_width, m_height;
    D3DFORMAT m_format;
    TextureImpl* m_owner;
    std::vector<std::uint8_t> m_memory;
    bool m_locked = false;
};

class TextureImpl final : public Counted<IDirect3DTexture9>, public DeviceChild {
public:
    TextureImpl(DeviceImpl& device, UINT width, UINT height, DWORD usage, D3DFORMAT format, D3DPOOL pool);
    ~TextureImpl() override;
    // False when OpenGL could not make the texture.
    bool valid() const { return m_texture != 0 && (!isRenderTarget() || m_framebuffer != 0); }

    DWORD GetLevelCount() override { return 1; }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) override;
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const void* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;
    DWORD applicationRefs() const override { return refs(); }

    bool isRenderTarget() const { return (m_usage & D3DUSAGE_RENDERTARGET) != 0; }
    bool locked() const { return m_locked; }
    const std::vector<std::uint8_t>& memory() const { return m_memory; }
    unsigned glTexture() const { return m_texture; }
    unsigned framebuffer() const { return m_framebuffer; }
    UINT width() const { return m_width; }
    UINT height() const { return m_height; }
    D3DFORMAT format() const { return m_format; }

private:
    void upload();
    UINT m_width, m_height;
    DWORD m_usage;
    D3DFORMAT m_format;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
    std::vector<std::uint8_t> m_memory; // managed copy: A8R8G8B8 rows or DXT5 block rows
    bool m_locked = false;
    DWORD m_lockFlags = 0;

public:
    // Where the device's atlas holds a copy (see DeviceImpl): the top-left texel of the copy, valid while
    // atlasGeneration is the atlas's.
    unsigned atlasX = 0, atlasY = 0;
    unsigned atlasGeneration = 0;
};

// Vertex and index buffers live in system memory; drawing reads them from there.
template <class Interface> class BufferImpl final : public Counted<Interface>, public DeviceChild {
public:
    BufferImpl(DeviceImpl& device, UINT length, D3DPOOL pool)
        : DeviceChild(device, pool)
        , m_data(length)
    {
    }
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) override
    {
        if (!data || m_locked || offset > m_data.size() || size > m_data.size() - offset)
            return D3DERR_INVALIDCALL;
        m_locked = true;
        *data = m_data.data() + offset;
        return D3D_OK;
    }
    HRESULT Unlock() override
    {
        if (!m_locked)
            return D3DERR_INVALIDCALL;
        m_locked = false;
        return D3D_OK;
    }
    DWORD applicationRefs() const override { return this->refs(); }
    bool locked() const { return m_locked; }
    const std::vector<std::uint8_t>& data() const { return m_data; }

private:
    std::vector<std::uint8_t> m_data;
    bool m_locked = false;
};

using VertexBufferImpl = BufferImpl<IDirect3DVertexBuffer9>;
using IndexBufferImpl = BufferImpl<IDirect3DIndexBuffer9>;

class DeviceImpl final : public Counted<IDirect3DDevice9> {
public:
    DeviceImpl(platform::NativeWindow* window, const D3DPRESENT_PARAMETERS& parameters);
    ~DeviceImpl() override;
    bool valid() const { return m_backBuffer != nullptr; }

    DWORD Release() override;
    HRESULT TestCooperativeLevel() override;
    HRESULT GetDeviceCaps(D3DCAPS9* caps) override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT Present(
        const void* sourceRect, const void* destRect, HWND overrideWindow, const void* dirty) override;
    HRESULT GetBackBuffer(
        UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** surface) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DTexture9** texture, void* sharedHandle) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
        IDirect3DVertexBuffer9** buffer, void* sharedHandle) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
        IDirect3DIndexBuffer9** buffer, void* sharedHandle) override;
    HRESULT CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
        IDirect3DSurface9** surface, void* sharedHandle) override;
    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface) override;
    HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** surface) override;
    HRESULT GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* destination) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(
        DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT SetViewport(const D3DVIEWPORT9* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT9* viewport) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override;
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
    HRESULT SetFVF(DWORD fvf) override;
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertexIndex, UINT minVertexIndex,
        UINT numVertices, UINT startIndex, UINT primitiveCount) override;
    HRESULT DrawPrimitiveUP(
        D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride) override;

    // Makes an OpenGL context current: the window's, or one of our own once the window is gone. The caller
    // may change OpenGL state: the next draw sets all of its own again.
    void makeCurrent();
    // Draws what is queued (see drawVertices). Everything that reads or changes what queued draws read
    // or write calls it first.
    void flushDraws();
    // A texture's pixels changed or it goes: queued draws that read it are drawn first, and its atlas
    // copy follows.
    void textureChanging(TextureImpl& texture);
    void textureChanged(TextureImpl& texture);
    bool hasWindow() const { return m_window != nullptr; }
    void addChild(DeviceChild* child) { m_children.push_back(child); }
    void removeChild(DeviceChild* child);

    // Extensions (D3D9Ext.h).
    bool readBackBuffer(std::vector<std::uint8_t>& rgba, unsigned& width, unsigned& height);
    void injectLost() { m_cooperative = Cooperative::Lost; }
    unsigned drawCalls() const { return m_drawCalls; }
    unsigned glDrawCalls() const { return m_glDrawCalls; }
    void clearDrawCalls() { m_drawCalls = m_glDrawCalls = 0; }

private:
    enum class Cooperative { Ok, Lost, NotReset };
    bool createBackBuffer(UINT width, UINT height);
    bool backBufferFitsWindow() const;
    bool createOffscreenBackBuffer();
    void placeBackBuffer();
    // Reads a render target whole, rows top to bottom, in the OpenGL pixel format given (GL_RGBA, GL_BGRA).
    void readTarget(SurfaceImpl& source, unsigned format, std::uint8_t* out);
    void dropBindings();
    void setDefaultStates();
    void setRenderTargetSurface(SurfaceImpl* surface);
    // Everything the OpenGL state of a draw depends on, but the texture transform. Compared bytewise:
    // made with drawState() only.
    struct DrawState {
        SurfaceImpl* target;
        D3DVIEWPORT9 viewport;
        D3DMATRIX projection, view, world;
        unsigned texture; // OpenGL texture; the white one when none
        DWORD opaqueAlpha; // X8R8G8B8: alpha reads 1
        DWORD magFilter, minFilter, addressU, addressV;
        DWORD colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
        DWORD blend, sourceBlend, destinationBlend, alphaTest, alphaFunction, alphaReference, cullMode;
        DWORD unused; // fills the last eight bytes: no padding to compare
    };
    static_assert(sizeof(DrawState)
        == sizeof(void*) + sizeof(D3DVIEWPORT9) + 3 * sizeof(D3DMATRIX) + sizeof(unsigned)
            + 19 * sizeof(DWORD));
    // A queued vertex: position, D3DCOLOR, texture coordinates after the texture transform.
    struct QueuedVertex {
        float x, y, z;
        std::uint32_t colour;
        float u, v;
    };
    DrawState drawState() const;
    void applyDrawState(const DrawState& state, bool textureTransform);
    void makeCurrentKeepingState();
    bool atlasFits(const TextureImpl& texture) const;
    bool placeInAtlas(TextureImpl& texture);
    void uploadToAtlas(const TextureImpl& texture);
    HRESULT drawVertices(D3DPRIMITIVETYPE type, UINT primitiveCount, const std::uint8_t* vertices,
        UINT vertexCount, UINT stride, const std::uint16_t* indices, UINT indexCount);
    void queueTriangles(const std::uint8_t* vertices, UINT vertexCount, UINT stride, int diffuse,
        int texCoord, const std::uint16_t* indices, UINT indexCount);
    void drawNow(D3DPRIMITIVETYPE type, UINT count, const std::uint8_t* vertices, UINT stride, int diffuse,
        int texCoord, const std::uint16_t* indices, UINT indexCount);

    platform::NativeWindow* m_window;
    std::unique_ptr<sf::Context> m_ownContext;
    D3DPRESENT_PARAMETERS m_parameters;
    Cooperative m_cooperative = Cooperative::Ok;
    bool m_inScene = false;
    unsigned m_drawCalls = 0;
    unsigned m_glDrawCalls = 0;
    // Triangle lists queue up while the OpenGL state stays the same and go to OpenGL as one draw.
    std::vector<QueuedVertex> m_queuedVertices;
    std::vector<std::uint32_t> m_queuedIndices;
    DrawState m_queuedState {};
    // The state OpenGL was last given by a queued draw; stale once anything else touched OpenGL.
    DrawState m_appliedState {};
    bool m_appliedValid = false;
    // Small textures are also copied into one large texture, so that draws with different ones keep
    // the same state and queue together.
    unsigned m_atlasTexture = 0;
    unsigned m_atlasGeneration = 1;
    unsigned m_atlasShelfX = 0, m_atlasShelfY = 0, m_atlasShelfHeight = 0;
    bool m_atlasRestartedThisFrame = false;
    unsigned m_whiteTexture = 0;
    int m_windowAlphaBits = 0;
    std::vector<DeviceChild*> m_children;

    SurfaceImpl* m_backBuffer = nullptr;
    SurfaceImpl* m_renderTarget = nullptr;
    TextureImpl* m_texture = nullptr;
    VertexBufferImpl* m_stream = nullptr;
    UINT m_streamOffset = 0, m_streamStride = 0;
    IndexBufferImpl* m_indices = nullptr;
    DWORD m_fvf = 0;

    std::array<DWORD, 256> m_renderStates {};
    std::array<DWORD, 33> m_stageStates {};
    std::array<DWORD, 14> m_samplerStates {};
    D3DMATRIX m_world {}, m_view {}, m_projection {}, m_textureMatrix {};
    D3DVIEWPORT9 m_viewport {};
};

// Bytes per A8R8G8B8 row or per DXT5 block row.
UINT rowPitch(D3DFORMAT format, UINT width);
UINT rowCount(D3DFORMAT format, UINT height);

} // namespace d3d9gl
