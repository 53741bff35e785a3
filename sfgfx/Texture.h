#pragma once

// A Direct3D texture with power-of-two sides, filled from an image or DXT5 blocks; vertices address it
// in texels (its texture transform scales them).

#include <SFML/Config.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>

struct IDirect3DTexture9;

namespace sf {
class Image;

inline namespace md3 {

    class Texture {
    public:
        Texture();
        ~Texture();
        Texture(const Texture&) = delete;
        Texture& operator=(const Texture&) = delete;

        bool create(unsigned width, unsigned height);
        // An empty area means the whole image.
        bool loadFromImage(const Image& image, const IntRect& area = IntRect());
        bool loadFromFile(const std::string& filename);
        // A DXT5 texture from 16-byte blocks, rows of blocks top to bottom.
        void createCompressed(const void* blocks, unsigned width, unsigned height);
        void update(const Uint8* pixels);
        void update(const Uint8* pixels, unsigned width, unsigned height, unsigned x, unsigned y);
        void update(const Image& image);
        // The device texture's pixels at its power-of-two size.
        Image copyToImage() const;
        void setSmooth(bool smooth);
        Vector2u getSize() const;
        // Binds to texture stage 0 with the transform from texels to 0..1; null unbinds.
        static void bind(const Texture* texture);

    private:
        friend class RenderTexture;
        friend class RenderTarget;
        // Checks the size against the device and stores it; false (with a message) when unusable.
        bool prepareSize(unsigned width, unsigned height);

        Vector2u m_size;
        Vector2u m_actualSize;
        IDirect3DTexture9* m_texture = nullptr;
        bool m_smooth = false;
        Uint64 m_cacheId = 0;
        bool m_renderTarget = false;
    };

    namespace texturedetail {
        // Identity for the batcher, shared by every texture and render texture of the process.
        Uint64 nextCacheId();
    }

} // namespace md3
} // namespace sf
