// The Direct3D 9 device on OpenGL (fixed-function pipeline of a compatibility context).
//
// Direct3D 9 puts pixel centres at integer screen coordinates, OpenGL half a pixel further: the projection
// is shifted by half a pixel so that pixels come out where Direct3D 9 puts them.
//
// The back buffer is the window's own back buffer whenever it has the window's size: frames are drawn
// straight into it (OpenGL's rows go bottom up there, Direct3D's top down) and Present only swaps. Only
// where the sizes differ (or the window lacks the alpha channel an A8R8G8B8 back buffer needs) does it
// become an offscreen framebuffer that Present stretches to the window. Render-target textures keep
// Direct3D's row 0 in OpenGL's row 0, so that a texture coordinate v = 0 reads their top row: there the
// projection is flipped vertically.
//
// Present keeps the back buffer's content, as Direct3D 9's copying swap effect does, so it can be read back
// after Present: Mesa's window-system layers swap by copying and leave the back buffer as it was.

#include "platform/d3d9/D3D9Internal.h"
#include "platform/window/DisplayConnection.h"
#include "platform/window/NativeWindow.h"

#include <SFML/Window/Context.hpp>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace d3d9gl {

namespace {

    // Size of the atlas of small textures. Mesa's software rasteriser keeps textures row by row: a width
    // off the powers of two keeps the rows of one small texture out of each other's cache sets.
    constexpr unsigned atlasWidth = 2112;
    constexpr unsigned atlasHeight = 2048;

    D3DMATRIX identity()
    {
        D3DMATRIX m {};
        m._11 = m._22 = m._33 = m._44 = 1.f;
        return m;
    }

    GLenum blendFactor(DWORD blend)
    {
        switch (blend) {
        case D3DBLEND_ZERO:
            return GL_ZERO;
        case D3DBLEND_ONE:
            return GL_ONE;
        case D3DBLEND_SRCCOLOR:
            return GL_SRC_COLOR;
        case D3DBLEND_INVSRCCOLOR:
            return GL_ONE_MINUS_SRC_COLOR;
        case D3DBLEND_SRCALPHA:
            return GL_SRC_ALPHA;
        case D3DBLEND_INVSRCALPHA:
            return GL_ONE_MINUS_SRC_ALPHA;
        case D3DBLEND_DESTALPHA:
            return GL_DST_ALPHA;
        case D3DBLEND_INVDESTALPHA:
            return GL_ONE_MINUS_DST_ALPHA;
        case D3DBLEND_DESTCOLOR:
            return GL_DST_COLOR;
        case D3DBLEND_INVDESTCOLOR:
            return GL_ONE_MINUS_DST_COLOR;
        default:
            return GL_ONE;
        }
    }

    GLenum compareFunction(DWORD function)
    {
        switch (function) {
        case D3DCMP_NEVER:
            return GL_NEVER;
        case D3DCMP_LESS:
            return GL_LESS;
        case D3DCMP_EQUAL:
            return GL_EQUAL;
        case D3DCMP_LESSEQUAL:
            return GL_LEQUAL;
        case D3DCMP_GREATER:
            return GL_GREATER;
        case D3DCMP_NOTEQUAL:
            return GL_NOTEQUAL;
        case D3DCMP_GREATEREQUAL:
            return GL_GEQUAL;
        default:
            return GL_ALWAYS;
        }
    }

    GLenum combineSource(DWORD argument)
    {
        switch (argument & 0xF) {
        case D3DTA_TEXTURE:
            return GL_TEXTURE;
        case D3DTA_CURRENT: // stage 0: the diffuse colour
        case D3DTA_DIFFUSE:
        default:
            return GL_PRIMARY_COLOR;
        }
    }

    // Sets one half (colour or alpha) of the stage-0 combiner from a Direct3D texture operation.
    void setCombiner(bool alpha, DWORD op, DWORD arg1, DWORD arg2)
    {
        const GLenum combine = alpha ? GL_COMBINE_ALPHA : GL_COMBINE_RGB;
        const GLenum source0 = alpha ? GL_SRC0_ALPHA : GL_SRC0_RGB;
        const GLenum source1 = alpha ? GL_SRC1_ALPHA : GL_SRC1_RGB;
        const GLenum operand0 = alpha ? GL_OPERAND0_ALPHA : GL_OPERAND0_RGB;
        const GLenum operand1 = alpha ? GL_OPERAND1_ALPHA : GL_OPERAND1_RGB;
        const GLint operand = alpha ? GL_SRC_ALPHA : GL_SRC_COLOR;
        GLint mode = GL_MODULATE;
        GLenum first = combineSource(arg1), second = combineSource(arg2);
        switch (op) {
        case D3DTOP_ADD:
            mode = GL_ADD;
            break;
        case D3DTOP_SELECTARG1:
            mode = GL_REPLACE;
            break;
        case D3DTOP_SELECTARG2:
            mode = GL_REPLACE;
            first = second;
            break;
        case D3DTOP_DISABLE: // the stage passes the diffuse colour on
            mode = GL_REPLACE;
            first = GL_PRIMARY_COLOR;
            break;
        case D3DTOP_MODULATE:
        default:
            break;
        }
        glTexEnvi(GL_TEXTURE_ENV, combine, mode);
        glTexEnvi(GL_TEXTURE_ENV, source0, static_cast<GLint>(first));
        glTexEnvi(GL_TEXTURE_ENV, source1, static_cast<GLint>(second));
        glTexEnvi(GL_TEXTURE_ENV, operand0, operand);
        glTexEnvi(GL_TEXTURE_ENV, operand1, operand);
    }

    GLenum primitiveMode(D3DPRIMITIVETYPE type)
    {
        switch (type) {
        case D3DPT_POINTLIST:
            return GL_POINTS;
        case D3DPT_LINELIST:
            return GL_LINES;
        case D3DPT_LINESTRIP:
            return GL_LINE_STRIP;
        case D3DPT_TRIANGLESTRIP:
            return GL_TRIANGLE_STRIP;
        case D3DPT_TRIANGLEFAN:
            return GL_TRIANGLE_FAN;
        case D3DPT_TRIANGLELIST:
        default:
            return GL_TRIANGLES;
        }
    }

    // Vertices (or indices) a draw of primitiveCount primitives reads; 0 for an unknown type.
    UINT elementCount(D3DPRIMITIVETYPE type, UINT primitiveCount)
    {
        if (primitiveCount == 0)
            return 0;
        switch (type) {
        case D3DPT_POINTLIST:
            return primitiveCount;
        case D3DPT_LINELIST:
            return primitiveCount * 2;
        case D3DPT_LINESTRIP:
            return primitiveCount + 1;
        case D3DPT_TRIANGLELIST:
            return primitiveCount * 3;
        case D3DPT_TRIANGLESTRIP:
        case D3DPT_TRIANGLEFAN:
            return primitiveCount + 2;
        default:
            return 0;
        }
    }

    // Byte offsets inside a vertex of the flexible vertex format; false for formats we do not draw.
    bool vertexLayout(DWORD fvf, UINT& size, int& diffuse, int& texCoord)
    {
        if ((fvf & 0xE) != D3DFVF_XYZ || (fvf & ~DWORD(0xF4E)) != 0)
            return false;
        size = 12;
        if (fvf & 0x10) // normal: skipped, lighting is not offered
            size += 12;
        diffuse = -1;
        if (fvf & D3DFVF_DIFFUSE) {
            diffuse = static_cast<int>(size);
            size += 4;
        }
        if (fvf & 0x80) // specular colour: ignored
            size += 4;
        const DWORD sets = (fvf >> 8) & 0xF;
        texCoord = sets > 0 ? static_cast<int>(size) : -1;
        size += 8 * sets;
        return sets <= 1;
    }

} // namespace

DeviceImpl::DeviceImpl(platform::NativeWindow* window, const D3DPRESENT_PARAMETERS& parameters)
    : m_window(window)
    , m_parameters(parameters)
{
    makeCurrent();
    const unsigned char white[4] = { 255, 255, 255, 255 };
    glGenTextures(1, &m_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (createBackBuffer(m_parameters.BackBufferWidth, m_parameters.BackBufferHeight))
        setDefaultStates();
}

DeviceImpl::~DeviceImpl() { m_ownContext.reset(); }

void DeviceImpl::makeCurrent()
{
    m_appliedValid = false;
    makeCurrentKeepingState();
}

void DeviceImpl::makeCurrentKeepingState()
{
    if (m_window) {
        m_window->setActive(true);
        return;
    }
    if (!m_ownContext) {
        m_ownContext = std::make_unique<sf::Context>();
        platform::KeepGlDriverLoaded();
    } else
        m_ownContext->setActive(true);
}

void DeviceImpl::removeChild(DeviceChild* child)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

DWORD DeviceImpl::Release()
{
    if (m_refs == 0)
        return 0;
    if (--m_refs > 0)
        return m_refs;
    // The application is done with the device: drop what the device itself holds while the window's
    // context is still there. Resources the application still holds keep the object alive.
    bind();
    flushDraws();
    dropBindings();
    makeCurrent();
    if (m_whiteTexture)
        glDeleteTextures(1, &m_whiteTexture);
    m_whiteTexture = 0;
    if (m_atlasTexture)
        glDeleteTextures(1, &m_atlasTexture);
    m_atlasTexture = 0;
    ++m_atlasGeneration;
    m_window = nullptr;
    unbind();
    return 0;
}

void DeviceImpl::dropBindings()
{
    SetTexture(0, nullptr);
    SetStreamSource(0, nullptr, 0, 0);
    SetIndices(nullptr);
    if (m_renderTarget) {
        m_renderTarget->unbind();
        m_renderTarget = nullptr;
    }
    if (m_backBuffer) {
        m_backBuffer->unbind();
        m_backBuffer = nullptr;
    }
}

bool DeviceImpl::createBackBuffer(UINT width, UINT height)
{
    if (m_window && (width == 0 || height == 0)) {
        const sf::Vector2u size = m_window->getSize();
        width = width ? width : size.x;
        height = height ? height : size.y;
    }
    if (width == 0 || height == 0)
        return false;
    makeCurrent();
    const D3DFORMAT format
        = m_parameters.BackBufferFormat == D3DFMT_A8R8G8B8 ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    auto* surface = new SurfaceImpl(
        *this, SurfaceImpl::Kind::BackBuffer, width, height, format, D3DPOOL_DEFAULT, nullptr);
    surface->bind();
    surface->Release();
    SurfaceImpl* previous = m_backBuffer;
    m_backBuffer = surface;
    if (m_window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetIntegerv(GL_ALPHA_BITS, &m_windowAlphaBits);
    }
    surface->inWindow = backBufferFitsWindow();
    if (!surface->inWindow && !createOffscreenBackBuffer()) {
        m_backBuffer = previous;
        surface->unbind();
        return false;
    }
    // A new back buffer starts black, wherever it lives.
    glBindFramebuffer(GL_FRAMEBUFFER, surface->framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_parameters.BackBufferWidth = width;
    m_parameters.BackBufferHeight = height;
    return true;
}

// The window's own back buffer serves when it has the back buffer's size, and the alpha channel that an
// A8R8G8B8 back buffer keeps.
bool DeviceImpl::backBufferFitsWindow() const
{
    if (!m_window || !m_backBuffer)
        return false;
    const sf::Vector2u size = m_window->getSize();
    return size.x == m_backBuffer->width() && size.y == m_backBuffer->height()
        && (m_backBuffer->format() != D3DFMT_A8R8G8B8 || m_windowAlphaBits >= 8);
}

// The back buffer's offscreen framebuffer, cleared to black; made once per back buffer.
bool DeviceImpl::createOffscreenBackBuffer()
{
    SurfaceImpl& surface = *m_backBuffer;
    if (surface.backFramebuffer)
        return true;
    makeCurrent();
    while (glGetError() != GL_NO_ERROR) { }
    glGenTextures(1, &surface.backTexture);
    glBindTexture(GL_TEXTURE_2D, surface.backTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(surface.width()),
        static_cast<GLsizei>(surface.height()), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.backTexture, 0);
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &surface.backTexture);
        surface.backTexture = 0;
        return false;
    }
    surface.backFramebuffer = framebuffer;
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

// Between frames: the back buffer moves into the window when the window has come to its size, and out of
// it when the window no longer has. What it held stays where it was.
void DeviceImpl::placeBackBuffer()
{
    if (!m_backBuffer)
        return;
    const bool fits = backBufferFitsWindow();
    if (fits == m_backBuffer->inWindow || (!fits && !createOffscreenBackBuffer()))
        return;
    m_backBuffer->inWindow = fits;
}

// The state of a freshly created or reset Direct3D 9 device.
void DeviceImpl::setDefaultStates()
{
    m_renderStates.fill(0);
    m_renderStates[D3DRS_ZENABLE] = m_parameters.EnableAutoDepthStencil ? D3DZB_TRUE : D3DZB_FALSE;
    m_renderStates[D3DRS_ZWRITEENABLE] = TRUE;
    m_renderStates[D3DRS_ALPHATESTENABLE] = FALSE;
    m_renderStates[D3DRS_SRCBLEND] = D3DBLEND_ONE;
    m_renderStates[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
    m_renderStates[D3DRS_CULLMODE] = D3DCULL_CCW;
    m_renderStates[D3DRS_ALPHAREF] = 0;
    m_renderStates[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
    m_renderStates[D3DRS_ALPHABLENDENABLE] = FALSE;
    m_renderStates[D3DRS_LIGHTING] = TRUE;
    m_stageStates.fill(0);
    m_stageStates[D3DTSS_COLOROP] = D3DTOP_MODULATE;
    m_stageStates[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
    m_stageStates[D3DTSS_COLORARG2] = D3DTA_CURRENT;
    m_stageStates[D3DTSS_ALPHAOP] = D3DTOP_SELECTARG1;
    m_stageStates[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
    m_stageStates[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
    m_stageStates[D3DTSS_TEXTURETRANSFORMFLAGS] = D3DTTFF_DISABLE;
    m_samplerStates.fill(0);
    m_samplerStates[D3DSAMP_ADDRESSU] = D3DTADDRESS_WRAP;
    m_samplerStates[D3DSAMP_ADDRESSV] = D3DTADDRESS_WRAP;
    m_samplerStates[D3DSAMP_MAGFILTER] = D3DTEXF_POINT;
    m_samplerStates[D3DSAMP_MINFILTER] = D3DTEXF_POINT;
    m_samplerStates[D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
    m_world = m_view = m_projection = m_textureMatrix = identity();
    m_fvf = 0;
    setRenderTargetSurface(m_backBuffer);
}

void DeviceImpl::setRenderTargetSurface(SurfaceImpl* surface)
{
    flushDraws(); // the queue draws into the target it came for
    m_appliedValid = false;
    if (surface)
        surface->bind();
    if (m_renderTarget)
        m_renderTarget->unbind();
    m_renderTarget = surface;
    // Direct3D 9 sets the viewport to the whole new target.
    m_viewport = { 0, 0, surface ? surface->width() : 0, surface ? surface->height() : 0, 0.f, 1.f };
}

HRESULT DeviceImpl::TestCooperativeLevel()
{
    switch (m_cooperative) {
    case Cooperative::Lost:
        m_cooperative = Cooperative::NotReset;
        return D3DERR_DEVICELOST;
    case Cooperative::NotReset:
        return D3DERR_DEVICENOTRESET;
    case Cooperative::Ok:
    default:
        return D3D_OK;
    }
}

HRESULT DeviceImpl::GetDeviceCaps(D3DCAPS9* caps)
{
    IDirect3D9* direct3D = Direct3DCreate9(D3D_SDK_VERSION);
    const HRESULT result = direct3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, caps);
    direct3D->Release();
    return result;
}

HRESULT DeviceImpl::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    if (!parameters || m_cooperative == Cooperative::Lost)
        return m_cooperative == Cooperative::Lost ? D3DERR_DEVICELOST : D3DERR_INVALIDCALL;
    // As in Direct3D 9: every default-pool resource and every reference to the back buffer must be gone.
    for (DeviceChild* child : m_children)
        if (child->pool() == D3DPOOL_DEFAULT && child->applicationRefs() > 0)
            return D3DERR_INVALIDCALL;
    if (parameters->MultiSampleType != D3DMULTISAMPLE_NONE)
        return D3DERR_INVALIDCALL;
    if (m_inScene)
        m_inScene = false;
    flushDraws();
    m_parameters = *parameters;
    dropBindings();
    if (!createBackBuffer(parameters->BackBufferWidth, parameters->BackBufferHeight))
        return D3DERR_INVALIDCALL;
    parameters->BackBufferWidth = m_parameters.BackBufferWidth;
    parameters->BackBufferHeight = m_parameters.BackBufferHeight;
    setDefaultStates();
    m_cooperative = Cooperative::Ok;
    return D3D_OK;
}

HRESULT DeviceImpl::Present(
    const void* sourceRect, const void* destRect, HWND overrideWindow, const void* dirty)
{
    if (sourceRect || destRect || overrideWindow || dirty)
        return D3DERR_INVALIDCALL;
    if (m_cooperative != Cooperative::Ok)
        return D3DERR_DEVICELOST;
    if (!m_window || !m_backBuffer || m_inScene)
        return D3DERR_INVALIDCALL;
    flushDraws();
    m_atlasRestartedThisFrame = false;
    makeCurrent();
    if (!m_backBuffer->inWindow) {
        const sf::Vector2u size = m_window->getSize();
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_backBuffer->backFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const GLint width = static_cast<GLint>(m_backBuffer->width()),
                    height = static_cast<GLint>(m_backBuffer->height());
        const bool same = size.x == m_backBuffer->width() && size.y == m_backBuffer->height();
        glBlitFramebuffer(0, 0, width, height, 0, static_cast<GLint>(size.y), static_cast<GLint>(size.x), 0,
            GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    m_window->display();
    placeBackBuffer();
    return D3D_OK;
}

HRESULT DeviceImpl::GetBackBuffer(
    UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** surface)
{
    if (!surface || swapChain != 0 || index != 0 || type != D3DBACKBUFFER_TYPE_MONO || !m_backBuffer)
        return D3DERR_INVALIDCALL;
    m_backBuffer->AddRef();
    *surface = m_backBuffer;
    return D3D_OK;
}

HRESULT DeviceImpl::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
    D3DPOOL pool, IDirect3DTexture9** texture, void* sharedHandle)
{
    if (!texture || sharedHandle || width == 0 || height == 0 || levels > 1)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    D3DCAPS9 caps {};
    GetDeviceCaps(&caps);
    if (width > caps.MaxTextureWidth || height > caps.MaxTextureHeight)
        return D3DERR_INVALIDCALL;
    if (format != D3DFMT_A8R8G8B8 && format != D3DFMT_X8R8G8B8 && format != D3DFMT_DXT5)
        return D3DERR_INVALIDCALL;
    const bool renderTarget = (usage & D3DUSAGE_RENDERTARGET) != 0;
    if (renderTarget && (pool != D3DPOOL_DEFAULT || format == D3DFMT_DXT5))
        return D3DERR_INVALIDCALL;
    if (pool != D3DPOOL_DEFAULT && pool != D3DPOOL_MANAGED)
        return D3DERR_INVALIDCALL;
    auto* created = new TextureImpl(*this, width, height, usage, format, pool);
    if (!created->valid()) {
        created->Release();
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    *texture = created;
    return D3D_OK;
}

HRESULT DeviceImpl::CreateVertexBuffer(
    UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** buffer, void* sharedHandle)
{
    if (!buffer || sharedHandle || length == 0 || pool == D3DPOOL_SYSTEMMEM + 1)
        return D3DERR_INVALIDCALL;
    *buffer = new VertexBufferImpl(*this, length, pool);
    return D3D_OK;
}

HRESULT DeviceImpl::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
    IDirect3DIndexBuffer9** buffer, void* sharedHandle)
{
    if (!buffer || sharedHandle || length == 0 || format != D3DFMT_INDEX16)
        return D3DERR_INVALIDCALL;
    *buffer = new IndexBufferImpl(*this, length, pool);
    return D3D_OK;
}

HRESULT DeviceImpl::CreateOffscreenPlainSurface(
    UINT width, UINT height, D3DFORMAT format, D3DPOOL pool, IDirect3DSurface9** surface, void* sharedHandle)
{
    if (!surface || sharedHandle || width == 0 || height == 0 || pool != D3DPOOL_SYSTEMMEM
        || (format != D3DFMT_A8R8G8B8 && format != D3DFMT_X8R8G8B8))
        return D3DERR_INVALIDCALL;
    *surface = new SurfaceImpl(*this, SurfaceImpl::Kind::SystemMemory, width, height, format, pool, nullptr);
    return D3D_OK;
}

HRESULT DeviceImpl::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    auto* target = static_cast<SurfaceImpl*>(surface);
    if (index != 0 || !target || !target->renderable())
        return D3DERR_INVALIDCALL;
    setRenderTargetSurface(target);
    return D3D_OK;
}

HRESULT DeviceImpl::GetRenderTarget(DWORD index, IDirect3DSurface9** surface)
{
    if (!surface || index != 0 || !m_renderTarget)
        return D3DERR_INVALIDCALL;
    m_renderTarget->AddRef();
    *surface = m_renderTarget;
    return D3D_OK;
}

HRESULT DeviceImpl::GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* destination)
{
    auto* source = static_cast<SurfaceImpl*>(renderTarget);
    auto* target = static_cast<SurfaceImpl*>(destination);
    if (!source || !target || !source->renderable() || target->kind() != SurfaceImpl::Kind::SystemMemory
        || source->width() != target->width() || source->height() != target->height())
        return D3DERR_INVALIDCALL;
    if (m_cooperative != Cooperative::Ok)
        return D3DERR_DEVICELOST;
    readTarget(*source, GL_BGRA, target->memory().data());
    return D3D_OK;
}

void DeviceImpl::readTarget(SurfaceImpl& source, unsigned format, std::uint8_t* out)
{
    flushDraws();
    makeCurrent();
    const GLsizei width = static_cast<GLsizei>(source.width()),
                  height = static_cast<GLsizei>(source.height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer());
    if (source.framebuffer() == 0)
        glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, width, height, format, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (source.bottomUp()) {
        const std::size_t pitch = static_cast<std::size_t>(width) * 4;
        std::vector<std::uint8_t> row(pitch);
        for (GLsizei top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
            std::uint8_t* a = out + pitch * static_cast<std::size_t>(top);
            std::uint8_t* b = out + pitch * static_cast<std::size_t>(bottom);
            std::memcpy(row.data(), a, pitch);
            std::memcpy(a, b, pitch);
            std::memcpy(b, row.data(), pitch);
        }
    }
}

HRESULT DeviceImpl::BeginScene()
{
    if (m_inScene)
        return D3DERR_INVALIDCALL;
    m_inScene = true;
    return D3D_OK;
}

HRESULT DeviceImpl::EndScene()
{
    if (!m_inScene)
        return D3DERR_INVALIDCALL;
    flushDraws();
    m_inScene = false;
    return D3D_OK;
}

HRESULT DeviceImpl::Clear(
    DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil)
{
    if ((count > 0) != (rects != nullptr) || !m_renderTarget)
        return D3DERR_INVALIDCALL;
    if (!(flags & D3DCLEAR_TARGET) || m_cooperative != Cooperative::Ok)
        return D3D_OK;
    flushDraws();
    makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, m_renderTarget->framebuffer());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(((color >> 16) & 0xFF) / 255.f, ((color >> 8) & 0xFF) / 255.f, (color & 0xFF) / 255.f,
        ((color >> 24) & 0xFF) / 255.f);
    glEnable(GL_SCISSOR_TEST);
    // Direct3D clears the viewport, or the given rectangles inside it.
    const LONG left = static_cast<LONG>(m_viewport.X), top = static_cast<LONG>(m_viewport.Y);
    const LONG right = left + static_cast<LONG>(m_viewport.Width),
               bottom = top + static_cast<LONG>(m_viewport.Height);
    const D3DRECT whole { left, top, right, bottom };
    for (DWORD i = 0; i < std::max<DWORD>(count, 1); ++i) {
        const D3DRECT& r = count ? rects[i] : whole;
        const LONG x1 = std::max(r.x1, left), y1 = std::max(r.y1, top);
        const LONG x2 = std::min(r.x2, right), y2 = std::min(r.y2, bottom);
        if (x2 <= x1 || y2 <= y1)
            continue;
        const LONG glY = m_renderTarget->bottomUp() ? static_cast<LONG>(m_renderTarget->height()) - y2 : y1;
        glScissor(x1, glY, x2 - x1, y2 - y1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return D3D_OK;
}

HRESULT DeviceImpl::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    if (!matrix)
        return D3DERR_INVALIDCALL;
    switch (state) {
    case D3DTS_WORLD:
        m_world = *matrix;
        return D3D_OK;
    case D3DTS_VIEW:
        m_view = *matrix;
        return D3D_OK;
    case D3DTS_PROJECTION:
        m_projection = *matrix;
        return D3D_OK;
    case D3DTS_TEXTURE0:
        m_textureMatrix = *matrix;
        return D3D_OK;
    default:
        return D3DERR_INVALIDCALL;
    }
}

HRESULT DeviceImpl::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix)
{
    if (!matrix)
        return D3DERR_INVALIDCALL;
    switch (state) {
    case D3DTS_WORLD:
        *matrix = m_world;
        return D3D_OK;
    case D3DTS_VIEW:
        *matrix = m_view;
        return D3D_OK;
    case D3DTS_PROJECTION:
        *matrix = m_projection;
        return D3D_OK;
    case D3DTS_TEXTURE0:
        *matrix = m_textureMatrix;
        return D3D_OK;
    default:
        return D3DERR_INVALIDCALL;
    }
}

HRESULT DeviceImpl::SetViewport(const D3DVIEWPORT9* viewport)
{
    // Direct3D 9 refuses a viewport that leaves the render target.
    if (!viewport || !m_renderTarget || viewport->Width == 0 || viewport->Height == 0
        || std::uint64_t(viewport->X) + viewport->Width > m_renderTarget->width()
        || std::uint64_t(viewport->Y) + viewport->Height > m_renderTarget->height())
        return D3DERR_INVALIDCALL;
    m_viewport = *viewport;
    return D3D_OK;
}

HRESULT DeviceImpl::GetViewport(D3DVIEWPORT9* viewport)
{
    if (!viewport)
        return D3DERR_INVALIDCALL;
    *viewport = m_viewport;
    return D3D_OK;
}

HRESULT DeviceImpl::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    if (state >= m_renderStates.size())
        return D3DERR_INVALIDCALL;
    m_renderStates[state] = value;
    return D3D_OK;
}

HRESULT DeviceImpl::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value)
{
    if (!value || state >= m_renderStates.size())
        return D3DERR_INVALIDCALL;
    *value = m_renderStates[state];
    return D3D_OK;
}

// Only texture stage 0 is offered.
HRESULT DeviceImpl::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture)
{
    if (stage != 0)
        return D3DERR_INVALIDCALL;
    auto* next = static_cast<TextureImpl*>(static_cast<IDirect3DTexture9*>(texture));
    if (next)
        next->bind();
    if (m_texture)
        m_texture->unbind();
    m_texture = next;
    return D3D_OK;
}

HRESULT DeviceImpl::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    if (stage != 0 || type >= m_stageStates.size())
        return D3DERR_INVALIDCALL;
    m_stageStates[type] = value;
    return D3D_OK;
}

HRESULT DeviceImpl::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value)
{
    if (sampler != 0 || type >= m_samplerStates.size())
        return D3DERR_INVALIDCALL;
    m_samplerStates[type] = value;
    return D3D_OK;
}

HRESULT DeviceImpl::SetVertexShader(IDirect3DVertexShader9* shader)
{
    return shader ? D3DERR_INVALIDCALL : D3D_OK;
}

HRESULT DeviceImpl::SetFVF(DWORD fvf)
{
    m_fvf = fvf;
    return D3D_OK;
}

HRESULT DeviceImpl::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride)
{
    if (stream != 0)
        return D3DERR_INVALIDCALL;
    auto* next = static_cast<VertexBufferImpl*>(buffer);
    if (next)
        next->bind();
    if (m_stream)
        m_stream->unbind();
    m_stream = next;
    m_streamOffset = offset;
    m_streamStride = stride;
    return D3D_OK;
}

HRESULT DeviceImpl::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    auto* next = static_cast<IndexBufferImpl*>(buffer);
    if (next)
        next->bind();
    if (m_indices)
        m_indices->unbind();
    m_indices = next;
    return D3D_OK;
}

HRESULT DeviceImpl::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount)
{
    if (!m_stream || m_stream->locked() || m_streamStride == 0)
        return D3DERR_INVALIDCALL;
    const std::vector<std::uint8_t>& data = m_stream->data();
    const std::uint64_t start = m_streamOffset + std::uint64_t(startVertex) * m_streamStride;
    if (start > data.size())
        return D3DERR_INVALIDCALL;
    const UINT available = static_cast<UINT>((data.size() - start) / m_streamStride);
    return drawVertices(type, primitiveCount, data.data() + start, available, m_streamStride, nullptr, 0);
}

HRESULT DeviceImpl::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertexIndex, UINT minVertexIndex,
    UINT numVertices, UINT startIndex, UINT primitiveCount)
{
    if (!m_stream || !m_indices || m_stream->locked() || m_indices->locked() || m_streamStride == 0
        || baseVertexIndex < 0)
        return D3DERR_INVALIDCALL;
    const std::vector<std::uint8_t>& data = m_stream->data();
    const std::uint64_t start = m_streamOffset + std::uint64_t(baseVertexIndex) * m_streamStride;
    const UINT count = elementCount(type, primitiveCount);
    const std::vector<std::uint8_t>& indexData = m_indices->data();
    if (start > data.size() || (std::uint64_t(startIndex) + count) * 2 > indexData.size())
        return D3DERR_INVALIDCALL;
    const UINT available = static_cast<UINT>((data.size() - start) / m_streamStride);
    const auto* indices = reinterpret_cast<const std::uint16_t*>(indexData.data()) + startIndex;
    return drawVertices(type, primitiveCount, data.data() + start, available, m_streamStride, indices, count);
}

HRESULT DeviceImpl::DrawPrimitiveUP(
    D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride)
{
    if (!vertices || stride == 0)
        return D3DERR_INVALIDCALL;
    // Direct3D 9 unbinds stream 0 after a draw from user memory.
    SetStreamSource(0, nullptr, 0, 0);
    return drawVertices(type, primitiveCount, static_cast<const std::uint8_t*>(vertices),
        elementCount(type, primitiveCount), stride, nullptr, 0);
}

HRESULT DeviceImpl::drawVertices(D3DPRIMITIVETYPE type, UINT primitiveCount, const std::uint8_t* vertices,
    UINT vertexCount, UINT stride, const std::uint16_t* indices, UINT indexCount)
{
    UINT size = 0;
    int diffuse = -1, texCoord = -1;
    const UINT count = elementCount(type, primitiveCount);
    if (!m_inScene || count == 0 || !vertexLayout(m_fvf, size, diffuse, texCoord) || stride < size)
        return D3DERR_INVALIDCALL;
    if (indices) {
        for (UINT i = 0; i < indexCount; ++i)
            if (indices[i] >= vertexCount)
                return D3DERR_INVALIDCALL;
    } else if (count > vertexCount) {
        return D3DERR_INVALIDCALL;
    }
    if (m_cooperative != Cooperative::Ok || !m_renderTarget)
        return D3D_OK; // a lost device draws nothing and says nothing
    if (type == D3DPT_TRIANGLELIST)
        queueTriangles(
            vertices, indices ? vertexCount : count, stride, diffuse, texCoord, indices, indexCount);
    else
        drawNow(type, count, vertices, stride, diffuse, texCoord, indices, indexCount);
    ++m_drawCalls;
    return D3D_OK;
}

// Triangle lists wait in a queue of their own vertices while the OpenGL state they need stays the same,
// and go to OpenGL as one draw when it changes or anything else needs the target (flushDraws): Mesa's
// software rasteriser pays for every change of state, and much less for the triangles. The triangles of
// the queue are drawn in the order they came, so the pixels are the same as from one draw each.
//
// A small texture in the managed pool, sampled with clamped addressing and coordinates inside it, is
// read from its copy in the atlas instead, so that draws with different small textures share one state.
// Each copy has a border of its edge texels, which makes clamping inside the atlas read what clamping
// the texture itself reads.
void DeviceImpl::queueTriangles(const std::uint8_t* vertices, UINT vertexCount, UINT stride, int diffuse,
    int texCoord, const std::uint16_t* indices, UINT indexCount)
{
    UINT used = vertexCount;
    if (indices) {
        used = 0;
        for (UINT i = 0; i < indexCount; ++i)
            used = std::max<UINT>(used, indices[i] + 1u);
    }
    // The texture transform of two coordinates (u, v, 1), as the fixed-function pipeline would apply it.
    const bool transform = (m_stageStates[D3DTSS_TEXTURETRANSFORMFLAGS] & 0xFF) != D3DTTFF_DISABLE;
    const D3DMATRIX& t = m_textureMatrix;
    const std::size_t first = m_queuedVertices.size();
    m_queuedVertices.resize(first + used);
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (UINT i = 0; i < used; ++i) {
        const std::uint8_t* in = vertices + std::size_t(i) * stride;
        QueuedVertex& out = m_queuedVertices[first + i];
        std::memcpy(&out.x, in, 3 * sizeof(float));
        out.colour = 0xFFFFFFFFu;
        if (diffuse >= 0)
            std::memcpy(&out.colour, in + diffuse, sizeof out.colour);
        float uv[2] = { 0.f, 0.f };
        if (texCoord >= 0)
            std::memcpy(uv, in + texCoord, sizeof uv);
        out.u = transform ? uv[0] * t._11 + uv[1] * t._21 + t._31 : uv[0];
        out.v = transform ? uv[0] * t._12 + uv[1] * t._22 + t._32 : uv[1];
        low = std::min({ low, out.u, out.v });
        high = std::max({ high, out.u, out.v });
    }

    DrawState state = drawState();
    TextureImpl* texture = m_texture && m_texture->glTexture() ? m_texture : nullptr;
    bool atlas = texture && atlasFits(*texture) && state.addressU == D3DTADDRESS_CLAMP
        && state.addressV == D3DTADDRESS_CLAMP;
    if (atlas) {
        // Within a quarter texel of the edges, clamping reads the border.
        const float margin = 0.25f / static_cast<float>(std::max(texture->width(), texture->height()));
        atlas = low >= -margin && high <= 1.f + margin;
    }
    if (atlas && texture->atlasGeneration != m_atlasGeneration) {
        // Placing may restart the atlas, which draws the queue: keep this draw's vertices out of it.
        std::vector<QueuedVertex> own(
            m_queuedVertices.begin() + static_cast<std::ptrdiff_t>(first), m_queuedVertices.end());
        m_queuedVertices.resize(first);
        atlas = placeInAtlas(*texture);
        m_queuedVertices.insert(m_queuedVertices.end(), own.begin(), own.end());
    }
    const std::size_t base = m_queuedVertices.size() - used;
    if (atlas) {
        const float x = static_cast<float>(texture->atlasX), y = static_cast<float>(texture->atlasY);
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        for (std::size_t i = base; i < m_queuedVertices.size(); ++i) {
            m_queuedVertices[i].u = (x + m_queuedVertices[i].u * w) / static_cast<float>(atlasWidth);
            m_queuedVertices[i].v = (y + m_queuedVertices[i].v * h) / static_cast<float>(atlasHeight);
        }
        state.texture = m_atlasTexture;
    }

    if (base > 0 && std::memcmp(&m_queuedState, &state, sizeof state) != 0) {
        // The queue waits with another state: draw it first, and start anew with this draw's vertices.
        std::vector<QueuedVertex> own(
            m_queuedVertices.begin() + static_cast<std::ptrdiff_t>(base), m_queuedVertices.end());
        m_queuedVertices.resize(base);
        flushDraws();
        m_queuedVertices = std::move(own);
    }
    const std::uint32_t offset = static_cast<std::uint32_t>(m_queuedVertices.size() - used);
    if (indices) {
        for (UINT i = 0; i < indexCount; ++i)
            m_queuedIndices.push_back(offset + indices[i]);
    } else {
        for (UINT i = 0; i < used; ++i)
            m_queuedIndices.push_back(offset + i);
    }
    m_queuedState = state;
}

void DeviceImpl::flushDraws()
{
    if (m_queuedIndices.empty()) {
        m_queuedVertices.clear();
        return;
    }
    makeCurrentKeepingState();
    if (!m_appliedValid || std::memcmp(&m_appliedState, &m_queuedState, sizeof m_queuedState) != 0) {
        applyDrawState(m_queuedState, false);
        m_appliedState = m_queuedState;
        m_appliedValid = true;
    }
    const GLsizei stride = sizeof(QueuedVertex);
    const QueuedVertex* v = m_queuedVertices.data();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, &v->x);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, &v->colour);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, stride, &v->u);
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(m_queuedIndices.size()), GL_UNSIGNED_INT, m_queuedIndices.data());
    ++m_glDrawCalls;
    m_queuedVertices.clear();
    m_queuedIndices.clear();
}

// Points, lines, strips and fans go to OpenGL at once, after the queue.
void DeviceImpl::drawNow(D3DPRIMITIVETYPE type, UINT count, const std::uint8_t* vertices, UINT stride,
    int diffuse, int texCoord, const std::uint16_t* indices, UINT indexCount)
{
    flushDraws();
    makeCurrent();
    applyDrawState(drawState(), true);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, static_cast<GLsizei>(stride), vertices);
    if (diffuse >= 0) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride), vertices + diffuse);
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4f(1.f, 1.f, 1.f, 1.f);
    }
    if (texCoord >= 0) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, static_cast<GLsizei>(stride), vertices + texCoord);
    } else {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glMultiTexCoord4f(GL_TEXTURE0, 0.f, 0.f, 0.f, 1.f);
    }
    if (indices)
        glDrawElements(primitiveMode(type), static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices);
    else
        glDrawArrays(primitiveMode(type), 0, static_cast<GLsizei>(count));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    ++m_glDrawCalls;
}

// Only plain 32-bit textures of the managed pool (their pixels are at hand) up to an eighth of the atlas
// height go into the atlas.
bool DeviceImpl::atlasFits(const TextureImpl& texture) const
{
    return texture.pool() == D3DPOOL_MANAGED && texture.format() == D3DFMT_A8R8G8B8
        && !texture.isRenderTarget() && !texture.locked() && !texture.memory().empty()
        && texture.width() <= atlasHeight / 8 && texture.height() <= atlasHeight / 8;
}

// Finds the texture a place in the atlas (rows of shelves, filled left to right) and copies it there.
// When the atlas is full it starts afresh, once per frame; after that, textures that do not fit are
// drawn from themselves.
bool DeviceImpl::placeInAtlas(TextureImpl& texture)
{
    if (texture.atlasGeneration == m_atlasGeneration)
        return true;
    const unsigned width = texture.width() + 2, height = texture.height() + 2;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_atlasShelfX + width > atlasWidth) {
            m_atlasShelfY += m_atlasShelfHeight;
            m_atlasShelfX = 0;
            m_atlasShelfHeight = 0;
        }
        if (m_atlasShelfY + height <= atlasHeight)
            break;
        if (attempt > 0 || m_atlasRestartedThisFrame)
            return false;
        flushDraws(); // queued draws read what is about to be overwritten
        ++m_atlasGeneration;
        m_atlasShelfX = m_atlasShelfY = m_atlasShelfHeight = 0;
        m_atlasRestartedThisFrame = true;
    }
    makeCurrent();
    if (!m_atlasTexture) {
        while (glGetError() != GL_NO_ERROR) { }
        glGenTextures(1, &m_atlasTexture);
        glBindTexture(GL_TEXTURE_2D, m_atlasTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(
            GL_TEXTURE_2D, 0, GL_RGBA8, atlasWidth, atlasHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        if (glGetError() != GL_NO_ERROR) {
            glDeleteTextures(1, &m_atlasTexture);
            m_atlasTexture = 0;
            m_atlasRestartedThisFrame = true; // no atlas: nothing fits
            m_atlasShelfY = atlasHeight;
            return false;
        }
    }
    texture.atlasX = m_atlasShelfX + 1;
    texture.atlasY = m_atlasShelfY + 1;
    texture.atlasGeneration = m_atlasGeneration;
    m_atlasShelfX += width;
    m_atlasShelfHeight = std::max(m_atlasShelfHeight, height);
    uploadToAtlas(texture);
    return true;
}

// The texture's pixels and a border of its edge texels around them.
void DeviceImpl::uploadToAtlas(const TextureImpl& texture)
{
    const std::size_t width = texture.width(), height = texture.height();
    const std::size_t paddedWidth = width + 2;
    std::vector<std::uint8_t> padded(paddedWidth * (height + 2) * 4);
    const std::uint8_t* pixels = texture.memory().data();
    for (std::size_t row = 0; row < height + 2; ++row) {
        const std::size_t from = std::min(std::max<std::size_t>(row, 1), height) - 1;
        std::uint8_t* out = &padded[row * paddedWidth * 4];
        const std::uint8_t* in = pixels + from * width * 4;
        std::memcpy(out + 4, in, width * 4);
        std::memcpy(out, in, 4);
        std::memcpy(out + (width + 1) * 4, in + (width - 1) * 4, 4);
    }
    makeCurrent();
    glBindTexture(GL_TEXTURE_2D, m_atlasTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(texture.atlasX - 1),
        static_cast<GLint>(texture.atlasY - 1), static_cast<GLsizei>(paddedWidth),
        static_cast<GLsizei>(height + 2), GL_BGRA, GL_UNSIGNED_BYTE, padded.data());
}

void DeviceImpl::textureChanging(TextureImpl&) { flushDraws(); }

void DeviceImpl::textureChanged(TextureImpl& texture)
{
    if (m_atlasTexture && texture.atlasGeneration == m_atlasGeneration) {
        if (atlasFits(texture))
            uploadToAtlas(texture);
        else
            texture.atlasGeneration = 0;
    }
}

DeviceImpl::DrawState DeviceImpl::drawState() const
{
    DrawState state;
    std::memset(&state, 0, sizeof state); // compared bytewise: no stray padding
    state.target = m_renderTarget;
    state.viewport = m_viewport;
    state.projection = m_projection;
    state.view = m_view;
    state.world = m_world;
    const bool textured = m_texture && m_texture->glTexture();
    state.texture = textured ? m_texture->glTexture() : m_whiteTexture;
    state.opaqueAlpha = textured && m_texture->format() == D3DFMT_X8R8G8B8;
    state.magFilter = m_samplerStates[D3DSAMP_MAGFILTER];
    state.minFilter = m_samplerStates[D3DSAMP_MINFILTER];
    state.addressU = m_samplerStates[D3DSAMP_ADDRESSU];
    state.addressV = m_samplerStates[D3DSAMP_ADDRESSV];
    state.colorOp = m_stageStates[D3DTSS_COLOROP];
    state.colorArg1 = m_stageStates[D3DTSS_COLORARG1];
    state.colorArg2 = m_stageStates[D3DTSS_COLORARG2];
    state.alphaOp = m_stageStates[D3DTSS_ALPHAOP];
    state.alphaArg1 = m_stageStates[D3DTSS_ALPHAARG1];
    state.alphaArg2 = m_stageStates[D3DTSS_ALPHAARG2];
    state.blend = m_renderStates[D3DRS_ALPHABLENDENABLE];
    state.sourceBlend = m_renderStates[D3DRS_SRCBLEND];
    state.destinationBlend = m_renderStates[D3DRS_DESTBLEND];
    state.alphaTest = m_renderStates[D3DRS_ALPHATESTENABLE];
    state.alphaFunction = m_renderStates[D3DRS_ALPHAFUNC];
    state.alphaReference = m_renderStates[D3DRS_ALPHAREF];
    state.cullMode = m_renderStates[D3DRS_CULLMODE];
    return state;
}

// Sets the whole OpenGL state of a draw. Without textureTransform the texture matrix is the identity
// (queued vertices carry their transformed coordinates).
void DeviceImpl::applyDrawState(const DrawState& state, bool textureTransform)
{
    SurfaceImpl* const target = state.target;
    const D3DVIEWPORT9& viewport = state.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glUseProgram(0);

    const bool bottomUp = target->bottomUp();
    const GLsizei width = static_cast<GLsizei>(viewport.Width),
                  height = static_cast<GLsizei>(viewport.Height);
    const GLint x = static_cast<GLint>(viewport.X);
    const GLint y = bottomUp ? static_cast<GLint>(target->height() - viewport.Y) - height
                             : static_cast<GLint>(viewport.Y);
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glDepthRange(viewport.MinZ, viewport.MaxZ);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_DEPTH_CLAMP);
    glDisable(GL_LIGHTING); // lighting is not offered: vertices carry their colours
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Clip space: Direct3D's, flipped vertically (row 0 in OpenGL's row 0) and moved by half a pixel so
    // that OpenGL's pixel centres (at .5) fall where Direct3D 9's (at integers) are. In the window, whose
    // rows go bottom up, the upper-left clip origin flips it back: a flip of the projection alone would
    // also reverse which edge takes the pixel centres lying on it, and Direct3D gives them to the top
    // and left edges.
    glClipControl(bottomUp ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    const GLfloat shift[16] = { 1.f, 0.f, 0.f, 0.f, 0.f, -1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, //
        1.f / static_cast<float>(width), 1.f / static_cast<float>(height), 0.f, 1.f };
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(shift);
    glMultMatrixf(&state.projection.m[0][0]); // Direct3D's row vectors: the same 16 floats, read by columns
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(&state.view.m[0][0]);
    glMultMatrixf(&state.world.m[0][0]);

    // Texture stage 0. Without a texture the stage reads opaque white.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    const auto filter = [](DWORD f) { return f == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST; };
    const auto address = [](DWORD a) {
        return a == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE
            : a == D3DTADDRESS_MIRROR ? GL_MIRRORED_REPEAT
                                      : GL_REPEAT;
    };
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter(state.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter(state.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, address(state.addressU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, address(state.addressV));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, state.opaqueAlpha ? GL_ONE : GL_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    setCombiner(false, state.colorOp, state.colorArg1, state.colorArg2);
    setCombiner(true, state.alphaOp, state.alphaArg1, state.alphaArg2);

    // Texture transform: two coordinates (u, v) enter as (u, v, 1), as Direct3D does for 2D coordinates.
    glMatrixMode(GL_TEXTURE);
    if (!textureTransform || (m_stageStates[D3DTSS_TEXTURETRANSFORMFLAGS] & 0xFF) == D3DTTFF_DISABLE) {
        glLoadIdentity();
    } else {
        const D3DMATRIX& t = m_textureMatrix;
        // Without D3DTTFF_PROJECTED nothing is divided: the fourth output stays 1.
        const GLfloat texture[16] = { t._11, t._12, 0.f, 0.f, t._21, t._22, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, //
            t._31, t._32, 0.f, 1.f };
        glLoadMatrixf(texture);
    }
    glMatrixMode(GL_MODELVIEW);

    if (state.blend) {
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFunc(blendFactor(state.sourceBlend), blendFactor(state.destinationBlend));
    } else {
        glDisable(GL_BLEND);
    }
    if (state.alphaTest) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(
            compareFunction(state.alphaFunction), static_cast<float>(state.alphaReference & 0xFF) / 255.f);
    } else {
        glDisable(GL_ALPHA_TEST);
    }
    // Culling: Direct3D names the winding as seen on screen (y down), which is OpenGL's reversed here, in
    // the window too (the upper-left origin leaves OpenGL's facing as the flipped projection makes it).
    const DWORD cull = state.cullMode;
    if (cull == D3DCULL_CW || cull == D3DCULL_CCW) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(cull == D3DCULL_CCW ? GL_BACK : GL_FRONT);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

bool DeviceImpl::readBackBuffer(std::vector<std::uint8_t>& rgba, unsigned& width, unsigned& height)
{
    if (!m_backBuffer)
        return false;
    width = m_backBuffer->width();
    height = m_backBuffer->height();
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    readTarget(*m_backBuffer, GL_RGBA, rgba.data());
    if (m_backBuffer->format() == D3DFMT_X8R8G8B8) {
        // Through the raw pointer: the tests read the whole screen back often, in an unoptimised build
        // where each access of the vector is a call.
        std::uint8_t* const pixels = rgba.data();
        const std::size_t size = rgba.size();
        for (std::size_t i = 3; i < size; i += 4)
            pixels[i] = 255;
    }
    return true;
}

} // namespace d3d9gl
