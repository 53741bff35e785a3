/*
 * Creates Direct3D textures, fills them from RGBA pixels or DXT5 blocks, reads them back and binds
 * them for drawing. Creation goes through prepareSize, which records both the requested size and
 * the power-of-two size, and the loading methods end in create followed by update. A successful
 * change of content takes a new cache id, by which RenderTarget notices that it must flush and
 * bind again. bind scales texel coordinates by the power-of-two size, so callers need not know
 * about it.
 */
#include "sfgfx/Texture.h"

#include "sfgfx/Device.h"
#include "sfgfx/Dxt5.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/System/Lock.hpp>
#include <SFML/System/Mutex.hpp>
#include <algorithm>
#include <cstring>
#include <ostream>
#include <vector>

namespace sf {
inline namespace md3 {

    namespace texturedetail {
        // The lock keeps ids unique when textures are made on several threads. Counting starts at
        // 1 because RenderTarget uses 0 for drawing without a texture.
        Uint64 nextCacheId()
        {
            static Mutex mutex;
            static Uint64 next = 1;
            Lock lock(mutex);
            return next++;
        }
    } // namespace texturedetail

    namespace {
        // Gives the smallest power of two that is not below size: 300 becomes 512, and 256 stays
        // 256.
        unsigned powerOfTwo(unsigned size)
        {
            unsigned actual = 1;
            while (actual < size)
                actual *= 2;
            return actual;
        }

        // Takes the pointer by reference and clears it, so a second call on the same pointer does
        // nothing.
        template <class T> void release(T*& object)
        {
            if (object)
                object->Release();
            object = nullptr;
        }
    } // namespace

    Texture::Texture()
        : m_cacheId(texturedetail::nextCacheId())
    {
    }

    Texture::~Texture() { release(m_texture); }

    bool Texture::prepareSize(unsigned width, unsigned height)
    {
        // Also catches an area that loadFromImage has clipped down to nothing.
        if (width == 0 || height == 0) {
            err() << "Failed to create texture, invalid size (" << width << "x" << height << ")" << std::endl;
            return false;
        }
        priv::DeviceState& s = priv::deviceState();
        if (!s.device || !s.direct3D)
            return false;
        const unsigned actualWidth = powerOfTwo(width), actualHeight = powerOfTwo(height);
        D3DCAPS9 caps {};
        s.direct3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps);
        const unsigned max = caps.MaxTextureWidth;
        if (actualWidth > max || actualHeight > max) {
            err() << "Failed to create texture, its internal size is too high "
                  << "(" << actualWidth << "x" << actualHeight << ", "
                  << "maximum is " << max << "x" << max << ")" << std::endl;
            return false;
        }
        // Stored only after every check has passed, so a refused size leaves the old values
        // standing.
        m_size = { width, height };
        m_actualSize = { actualWidth, actualHeight };
        return true;
    }

    bool Texture::create(unsigned width, unsigned height)
    {
        if (!prepareSize(width, height))
            return false;
        if (!m_texture
            && FAILED(priv::deviceState().device->CreateTexture(m_actualSize.x, m_actualSize.y, 1, 0,
                D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &m_texture, nullptr))) {
            m_texture = nullptr;
            return false;
        }
        m_renderTarget = false;
        m_cacheId = texturedetail::nextCacheId();
        return true;
    }

    bool Texture::loadFromImage(const Image& image, const IntRect& area)
    {
        const Vector2u imageSize = image.getSize();
        IntRect rect = area;
        if (rect.width <= 0 || rect.height <= 0)
            rect = IntRect(0, 0, static_cast<int>(imageSize.x), static_cast<int>(imageSize.y));
        // An area is clipped to the image.
        const int left = std::clamp(rect.left, 0, static_cast<int>(imageSize.x));
        // For a 100x80 image, the area (90, 70, 20, 20) is cut to 10x10. An area starting at x 120
        // has both edges moved to 100, so its width is 0 and create refuses it.
        const int top = std::clamp(rect.top, 0, static_cast<int>(imageSize.y));
        const int right = std::clamp(rect.left + rect.width, left, static_cast<int>(imageSize.x));
        const int bottom = std::clamp(rect.top + rect.height, top, static_cast<int>(imageSize.y));
        const unsigned width = static_cast<unsigned>(right - left),
                       height = static_cast<unsigned>(bottom - top);
        if (!create(width, height))
            return false;
        // After clipping, a full-sized area can only start at (0, 0), so the image's own pixels
        // can be used without a copy.
        if (width == imageSize.x && height == imageSize.y) {
            update(image.getPixelsPtr(), width, height, 0, 0);
            return true;
        }
        // update expects rows packed tightly at width times 4 bytes, while the image's rows are as
        // long as the whole image, so a part has to be copied out row by row.
        std::vector<Uint8> pixels(std::size_t(width) * height * 4);
        for (unsigned row = 0; row < height; ++row)
            std::memcpy(&pixels[std::size_t(row) * width * 4],
                image.getPixelsPtr() + (std::size_t(top + row) * imageSize.x + left) * 4,
                std::size_t(width) * 4);
        update(pixels.data(), width, height, 0, 0);
        return true;
    }

    bool Texture::loadFromFile(const std::string& filename)
    {
        Image image;
        return image.loadFromFile(filename) && loadFromImage(image);
    }

    void Texture::createCompressed(const void* blocks, unsigned width, unsigned height)
    {
        if (width == 0 || height == 0)
            return;
        if (!prepareSize(width, height))
            return;
        // The old device texture goes even when blocks is null; in that case only the new size
        // remains.
        release(m_texture);
        if (!blocks)
            return;
        IDirect3DDevice9* device = priv::deviceState().device;
        if (FAILED(device->CreateTexture(
                width, height, 1, 0, D3DFMT_DXT5, D3DPOOL_MANAGED, &m_texture, nullptr))) {
            m_texture = nullptr;
            return;
        }
        D3DLOCKED_RECT locked {};
        // If the lock fails, the new texture is kept without its content having been written.
        if (FAILED(m_texture->LockRect(0, &locked, nullptr, 0)))
            return;
        // A block covers 4x4 texels in 16 bytes, and partly covered blocks count in full: a width
        // of 10 needs 3 blocks, or 48 bytes. Pitch is likewise the distance between rows of blocks
        // here, and it may be larger.
        const std::size_t rowBytes = std::size_t((width + 3) / 4) * 16;
        const auto* source = static_cast<const Uint8*>(blocks);
        auto* target = static_cast<Uint8*>(locked.pBits);
        for (unsigned row = 0; row < (height + 3) / 4; ++row)
            std::memcpy(target + std::size_t(row) * static_cast<std::size_t>(locked.Pitch),
                source + row * rowBytes, rowBytes);
        m_texture->UnlockRect(0);
        m_cacheId = texturedetail::nextCacheId();
    }

    void Texture::update(const Uint8* pixels) { update(pixels, m_size.x, m_size.y, 0, 0); }

    void Texture::update(const Uint8* pixels, unsigned width, unsigned height, unsigned x, unsigned y)
    {
        if (!pixels || !m_texture)
            return;
        D3DSURFACE_DESC desc {};
        // The loop below writes four bytes per texel, which would not fit a DXT5 texture, so such
        // a texture is left unchanged.
        if (FAILED(m_texture->GetLevelDesc(0, &desc))
            || (desc.Format != D3DFMT_A8R8G8B8 && desc.Format != D3DFMT_X8R8G8B8))
            return;
        // A region outside the device texture would write past its memory.
        if (std::uint64_t(x) + width > desc.Width || std::uint64_t(y) + height > desc.Height)
            return;
        D3DLOCKED_RECT locked {};
        // Render target textures cannot be locked, so updating one ends here.
        if (FAILED(m_texture->LockRect(0, &locked, nullptr, 0)))
            return;
        auto* bits = static_cast<Uint8*>(locked.pBits);
        for (unsigned i = 0; i < height; ++i) {
            const Uint8* source = pixels + std::size_t(i) * width * 4;
            // Rows in the device texture lie Pitch bytes apart, which can be more than the width
            // times 4.
            Uint8* target
                = bits + std::size_t(y + i) * static_cast<std::size_t>(locked.Pitch) + std::size_t(x) * 4;
            for (unsigned j = 0; j < width; ++j, source += 4, target += 4) {
                // Image pixels run red, green, blue, alpha, while the device format has blue first
                // in memory, so the outer colours swap: 10, 20, 30, 255 is stored as 30, 20, 10,
                // 255.
                target[0] = source[2];
                target[1] = source[1];
                target[2] = source[0];
                target[3] = source[3];
            }
        }
        m_texture->UnlockRect(0);
        // With a new id, the next draw using this texture flushes the batch and binds it again.
        m_cacheId = texturedetail::nextCacheId();
    }

    void Texture::update(const Image& image)
    {
        update(image.getPixelsPtr(), image.getSize().x, image.getSize().y, 0, 0);
    }

    Image Texture::copyToImage() const
    {
        Image image;
        if (!m_texture)
            return image;
        const unsigned width = m_actualSize.x, height = m_actualSize.y;
        // Starts as transparent black, which remains wherever the device texture is smaller than
        // the power-of-two size.
        std::vector<Uint8> pixels(std::size_t(width) * height * 4, 0);
        IDirect3DDevice9* device = priv::deviceState().device;

        IDirect3DSurface9* level = nullptr;
        IDirect3DSurface9* offscreen = nullptr;
        D3DSURFACE_DESC desc {};
        D3DLOCKED_RECT locked {};
        // Either surface may still be null when a step fails early, which release allows for.
        const auto cleanUp = [&] {
            release(level);
            release(offscreen);
        };
        // A render target cannot be locked directly, so its content is first copied to a surface
        // in system memory. That surface must have the same size and format as the target for
        // GetRenderTargetData to work.
        if (m_renderTarget) {
            if (!device || FAILED(m_texture->GetSurfaceLevel(0, &level))
                || FAILED(device->CreateOffscreenPlainSurface(
                    width, height, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &offscreen, nullptr))
                || FAILED(device->GetRenderTargetData(level, offscreen))
                || FAILED(offscreen->LockRect(&locked, nullptr, D3DLOCK_READONLY))) {
                cleanUp();
                return image;
            }
            // Filled in by hand, since this branch does not ask for the description and the
            // conversion below reads it.
            desc.Format = D3DFMT_A8R8G8B8;
            desc.Width = width;
            desc.Height = height;
        } else if (FAILED(m_texture->GetLevelDesc(0, &desc))
            || FAILED(m_texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY))) {
            return image;
        }

        const auto* bits = static_cast<const Uint8*>(locked.pBits);
        bool converted = true;
        if (desc.Format == D3DFMT_A8R8G8B8 || desc.Format == D3DFMT_X8R8G8B8) {
            // Limited to what both sides hold, so neither the locked memory nor the pixel buffer
            // is overrun.
            const unsigned rows = std::min(height, desc.Height), columns = std::min(width, desc.Width);
            for (unsigned y = 0; y < rows; ++y) {
                const Uint8* source = bits + std::size_t(y) * static_cast<std::size_t>(locked.Pitch);
                Uint8* target = &pixels[std::size_t(y) * width * 4];
                for (unsigned x = 0; x < columns; ++x, source += 4, target += 4) {
                    target[0] = source[2];
                    target[1] = source[1];
                    target[2] = source[0];
                    target[3] = source[3];
                }
            }
        } else if (desc.Format == D3DFMT_DXT5) {
            // Only the blocks the device texture has are read.
            priv::decodeDxt5(bits, static_cast<unsigned>(locked.Pitch), (desc.Width + 3) / 4,
                (desc.Height + 3) / 4, pixels.data(), width, height);
        } else {
            // Other formats give an empty image, but the unlocking and releasing below must still
            // happen.
            converted = false;
        }

        // Whichever object was locked above is unlocked, and this has to come before cleanUp
        // releases the surface.
        if (m_renderTarget)
            offscreen->UnlockRect();
        else
            m_texture->UnlockRect(0);
        cleanUp();
        if (converted)
            image.create(width, height, pixels.data());
        return image;
    }

    void Texture::setSmooth(bool smooth) { m_smooth = smooth; }

    Vector2u Texture::getSize() const { return m_size; }

    void Texture::bind(const Texture* texture)
    {
        IDirect3DDevice9* device = priv::deviceState().device;
        if (!device)
            return;
        // A texture without a device texture is treated like null, so drawing goes on untextured.
        if (!texture || !texture->m_texture) {
            device->SetTexture(0, nullptr);
            return;
        }
        device->SetTexture(0, texture->m_texture);
        device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        device->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        D3DMATRIX matrix {};
        // Divides by the power-of-two size, not the requested one: on a side of 512, texel 128
        // becomes 0.25. The matrix belongs to this texture's size, so it has to be set with every
        // bind.
        matrix._11 = 1.f / static_cast<float>(texture->m_actualSize.x);
        matrix._22 = 1.f / static_cast<float>(texture->m_actualSize.y);
        matrix._33 = 1.f;
        matrix._44 = 1.f;
        device->SetTransform(D3DTS_TEXTURE0, &matrix);
    }

} // namespace md3
} // namespace sf
