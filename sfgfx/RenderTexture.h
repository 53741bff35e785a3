#pragma once

// A render target drawing into a texture. Its device texture is re-created (blank) after a device reset.

#include "sfgfx/RenderTarget.h"
#include "sfgfx/Texture.h"

namespace sf {
namespace priv {
    struct RenderTargetEntry;
}

inline namespace md3 {

    class RenderTexture : public RenderTarget {
    public:
        RenderTexture();
        ~RenderTexture() override;

        // depthBuffer is not used: no depth buffer exists.
        bool create(unsigned width, unsigned height, bool depthBuffer = false);
        void setSmooth(bool smooth);
        const Texture& getTexture() const;

        Vector2u getSize() const override;
        void activate() override;
        void display() override;

    private:
        void dropEntry();
        Texture m_texture;
        priv::RenderTargetEntry* m_entry = nullptr;
    };

} // namespace md3
} // namespace sf
