// Surfaces and textures of the OpenGL-backed Direct3D 9 device.

#include "platform/d3d9/D3D9Internal.h"

// Must come before the OpenGL headers: glext.h declares prototypes such as glGenFramebuffers only
// when it is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cstring>

namespace d3d9gl {

// DXT5 stores blocks of 4x4 texels in 16 bytes each, so a partial block counts as a whole one:
// width 5 gives (5 + 3) / 4 = 2 blocks, 32 bytes. Other formats take 4 bytes a pixel, 20 bytes for
// the same width.
UINT rowPitch(D3DFORMAT format, UINT width)
{
    return format == D3DFMT_DXT5 ? (width + 3) / 4 * 16 : width * 4;
}

UINT rowCount(D3DFORMAT format, UINT height) { return format == D3DFMT_DXT5 ? (height + 3) / 4 : height; }

DeviceChild::DeviceChild(DeviceImpl& device, D3DPOOL pool)
    : m_device(device)
    , m_pool(pool)
{
    // This binding keeps the device alive while the resource exists, even after the application's
    // last reference to the device has gone.
    m_device.bind();
    m_device.addChild(this);
}

DeviceChild::~DeviceChild()
{
    // Leaves the device's list before unbinding, because unbind() may delete the device.
    m_device.removeChild(this);
    m_device.unbind();
}

// Surfaces.

SurfaceImpl::SurfaceImpl(DeviceImpl& device, Kind kind, UINT width, UINT height, D3DFORMAT format,
    D3DPOOL pool, TextureImpl* owner)
    : DeviceChild(device, pool)
    , m_kind(kind)
    , m_width(width)
    , m_height(height)
    , m_format(format)
    , m_owner(owner)
{
    // A texture's level holds no pixels of its own and forwards to the texture, so it must keep
    // the texture alive even when the application has released it.
    if (m_owner)
        m_owner->bind();
    if (kind == Kind::SystemMemory)
        m_memory.assign(static_cast<std::size_t>(rowPitch(format, width)) * rowCount(format, height), 0);
}

SurfaceImpl::~SurfaceImpl()
{
    if (m_kind == Kind::BackBuffer) {
        device().makeCurrent();
        // Framebuffer objects belong to one context and are not shared, so the name means nothing
        // once the window's context is gone. Textures are shared between SFML's contexts and can
        // be deleted from either.
        if (backFramebuffer && device().hasWindow())
            glDeleteFramebuffers(1, &backFramebuffer);
        if (backTexture)
            glDeleteTextures(1, &backTexture);
    }
    // May delete the texture, whose destructor still uses the device. That works because this
    // surface's own binding on the device is dropped later, in ~DeviceChild.
    if (m_owner)
        m_owner->unbind();
}

HRESULT SurfaceImpl::GetDesc(D3DSURFACE_DESC* desc)
{
    if (!desc)
        return D3DERR_INVALIDCALL;
    if (m_owner)
        return m_owner->GetLevelDesc(0, desc);
    *desc = {};
    desc->Format = m_format;
    desc->Type = D3DRTYPE_SURFACE;
    desc->Usage = m_kind == Kind::BackBuffer ? D3DUSAGE_RENDERTARGET : 0;
    desc->Pool = pool();
    desc->Width = m_width;
    desc->Height = m_height;
    return D3D_OK;
}

HRESULT SurfaceImpl::LockRect(D3DLOCKED_RECT* locked, const void* rect, DWORD flags)
{
    if (m_owner)
        return m_owner->LockRect(0, locked, rect, flags);
    // Only whole-surface locks of system memory are accepted, one at a time; the flags have no
    // effect here.
    if (!locked || rect || m_kind != Kind::SystemMemory || m_locked)
        return D3DERR_INVALIDCALL;
    m_locked = true;
    locked->Pitch = static_cast<INT>(rowPitch(m_format, m_width));
    locked->pBits = m_memory.data();
    return D3D_OK;
}

HRESULT SurfaceImpl::UnlockRect()
{
    if (m_owner)
        return m_owner->UnlockRect(0);
    if (!m_locked)
        return D3DERR_INVALIDCALL;
    m_locked = false;
    return D3D_OK;
}

bool SurfaceImpl::renderable() const
{
    return m_kind == Kind::BackBuffer || (m_owner && m_owner->isRenderTarget() && m_owner->framebuffer());
}

// The result 0 is ambiguous: it is the window for a back buffer there, but also what a
// system-memory surface or a plain texture's level returns. Only renderable() tells them apart.
unsigned SurfaceImpl::framebuffer() const
{
    if (m_kind == Kind::BackBuffer)
        return inWindow ? 0 : backFramebuffer;
    if (m_owner && m_owner->isRenderTarget())
        return m_owner->framebuffer();
    return 0;
}

// Textures. Rows are kept top row first, so that OpenGL's texture row 0 is Direct3D's row 0 (v = 0);
// render targets are drawn upside down for the same reason (see the device).

TextureImpl::TextureImpl(
    DeviceImpl& device, UINT width, UINT height, DWORD usage, D3DFORMAT format, D3DPOOL pool)
    : DeviceChild(device, pool)
    , m_width(width)
    , m_height(height)
    , m_usage(usage)
    , m_format(format)
{
    device.makeCurrent();
    // Empties errors left by earlier calls, so that the check after the upload reports this
    // texture's failure alone.
    while (glGetError() != GL_NO_ERROR) { }
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Only level 0 exists. With OpenGL's default mipmapping filter and level range, the texture
    // would otherwise count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (format == D3DFMT_DXT5) {
        m_memory.assign(static_cast<std::size_t>(rowPitch(format, width)) * rowCount(format, height), 0);
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
            static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0,
            static_cast<GLsizei>(m_memory.size()), m_memory.data());
    } else {
        // A render target gets no system copy: its storage starts with undefined pixels, and
        // LockRect refuses it because m_memory is empty.
        if (!isRenderTarget())
            m_memory.assign(static_cast<std::size_t>(width) * height * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0,
            GL_BGRA, GL_UNSIGNED_BYTE, m_memory.empty() ? nullptr : m_memory.data());
    }
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &m_texture);
        m_texture = 0;
        // With m_texture at 0, valid() returns false and the destructor has nothing to delete.
        return;
    }
    if (isRenderTarget()) {
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glDeleteFramebuffers(1, &m_framebuffer);
            m_framebuffer = 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

TextureImpl::~TextureImpl()
{
    // Queued draws that read this texture must reach OpenGL while its name still exists.
    device().textureChanging(*this);
    device().makeCurrent();
    if (m_framebuffer && device().hasWindow())
        glDeleteFramebuffers(1, &m_framebuffer);
    if (m_texture)
        glDeleteTextures(1, &m_texture);
}

HRESULT TextureImpl::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc)
{
    if (!desc || level != 0)
        return D3DERR_INVALIDCALL;
    *desc = {};
    desc->Format = m_format;
    desc->Type = D3DRTYPE_SURFACE;
    desc->Usage = m_usage;
    desc->Pool = pool();
    desc->Width = m_width;
    desc->Height = m_height;
    return D3D_OK;
}

// Each call makes a new surface with one reference, owned by the caller; all of them share this
// texture's pixels.
HRESULT TextureImpl::GetSurfaceLevel(UINT level, IDirect3DSurface9** surface)
{
    if (!surface || level != 0)
        return D3DERR_INVALIDCALL;
    *surface = new SurfaceImpl(
        device(), SurfaceImpl::Kind::TextureLevel, m_width, m_height, m_format, pool(), this);
    return D3D_OK;
}

HRESULT TextureImpl::LockRect(UINT level, D3DLOCKED_RECT* locked, const void* rect, DWORD flags)
{
    // Only textures with a system-memory copy (the managed pool) can be locked.
    if (!locked || level != 0 || rect || m_locked || m_memory.empty() || pool() != D3DPOOL_MANAGED)
        return D3DERR_INVALIDCALL;
    m_locked = true;
    // Kept for UnlockRect, which uploads unless the lock was read-only.
    m_lockFlags = flags;
    locked->Pitch = static_cast<INT>(rowPitch(m_format, m_width));
    locked->pBits = m_memory.data();
    return D3D_OK;
}

HRESULT TextureImpl::UnlockRect(UINT level)
{
    if (level != 0 || !m_locked)
        return D3DERR_INVALIDCALL;
    m_locked = false;
    if (!(m_lockFlags & D3DLOCK_READONLY))
        upload();
    return D3D_OK;
}

void TextureImpl::upload()
{
    if (!m_texture)
        return;
    // Draws queued with the old pixels have to go out before these are overwritten;
    // textureChanged() follows once the new ones are in place.
    device().textureChanging(*this);
    device().makeCurrent();
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (m_format == D3DFMT_DXT5)
        glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(m_width),
            static_cast<GLsizei>(m_height), GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
            static_cast<GLsizei>(m_memory.size()), m_memory.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(m_width), static_cast<GLsizei>(m_height),
            GL_BGRA, GL_UNSIGNED_BYTE, m_memory.data());
    device().textureChanged(*this);
}

} // namespace d3d9gl
