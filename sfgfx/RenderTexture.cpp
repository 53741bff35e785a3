/*
 * Owns a texture the device can render into and keeps it registered in the shared device state.
 * create makes the device texture and links an entry for it into the list of render targets;
 * activate and display then open and close a frame on that entry. The entry points back at the
 * texture pointer inside this object, so dropEntry has to unlink it before the object goes away.
 */
#include "sfgfx/RenderTexture.h"

#include "sfgfx/Device.h"

namespace sf {
inline namespace md3 {

    RenderTexture::RenderTexture() = default;

    RenderTexture::~RenderTexture()
    {
        dropEntry();
        if (m_texture.m_texture) {
            m_texture.m_texture->Release();
            m_texture.m_texture = nullptr;
        }
    }

    void RenderTexture::dropEntry()
    {
        if (!m_entry)
            return;
        priv::DeviceState& s = priv::deviceState();
        // Walking the links rather than the entries lets the first entry be removed in the same
        // way as a later one.
        for (priv::RenderTargetEntry** link = &s.renderTargets; *link; link = &(*link)->next) {
            if (*link == m_entry) {
                *link = m_entry->next;
                break;
            }
        }
        if (s.currentTarget == m_entry) {
            // The device still renders into this texture: send it back to the back buffer first.
            if (s.device && s.backBuffer)
                s.device->SetRenderTarget(0, s.backBuffer);
            s.currentTarget = nullptr;
        }
        // The slot is this object's own texture pointer, so clearing it here keeps the destructors
        // from releasing the texture twice.
        if (*m_entry->textureSlot) {
            (*m_entry->textureSlot)->Release();
            *m_entry->textureSlot = nullptr;
        }
        delete m_entry;
        m_entry = nullptr;
    }

    bool RenderTexture::create(unsigned width, unsigned height, bool)
    {
        if (m_texture.m_smooth)
            m_texture.setSmooth(false);
        // A refused size returns before anything is dropped, leaving the current entry and texture
        // in place. Success also means that a device exists, which the creation below relies on.
        if (!m_texture.prepareSize(width, height))
            return false;
        // Created once; a second creation replaces the first.
        dropEntry();
        auto* entry = new priv::RenderTargetEntry();
        if (m_texture.m_texture) {
            m_texture.m_texture->Release();
            m_texture.m_texture = nullptr;
        }
        priv::DeviceState& s = priv::deviceState();
        // Direct3D wants render targets in the default pool, whose resources must be released
        // before a device reset. The entry's slot is what makes this texture reachable for that.
        if (FAILED(s.device->CreateTexture(m_texture.m_actualSize.x, m_texture.m_actualSize.y, 1,
                D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &m_texture.m_texture, nullptr))) {
            // The entry is not linked yet, so deleting it is enough. m_entry stays null, and
            // activate and display then do nothing.
            m_texture.m_texture = nullptr;
            delete entry;
            return false;
        }
        m_texture.m_renderTarget = true;
        entry->textureSlot = &m_texture.m_texture;
        D3DSURFACE_DESC desc {};
        m_texture.m_texture->GetLevelDesc(0, &desc);
        entry->width = desc.Width;
        entry->height = desc.Height;
        entry->next = s.renderTargets;
        s.renderTargets = entry;
        m_entry = entry;
        m_texture.m_cacheId = texturedetail::nextCacheId();
        // The views take the requested size, not the power-of-two one: 300x200 stays 300x200
        // although the device texture is 512x256.
        initialize();
        return true;
    }

    void RenderTexture::setSmooth(bool smooth) { m_texture.setSmooth(smooth); }

    const Texture& RenderTexture::getTexture() const { return m_texture; }

    Vector2u RenderTexture::getSize() const { return m_texture.getSize(); }

    void RenderTexture::activate()
    {
        // A null entry would mean the window's back buffer, as RenderWindow::activate uses it, so
        // drawing would land there instead.
        if (!m_entry)
            return;
        forgetDeviceState();
        priv::beginFrame(m_entry);
    }

    void RenderTexture::display()
    {
        if (m_entry)
            priv::endFrame();
    }

} // namespace md3
} // namespace sf
