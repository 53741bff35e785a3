#pragma once
// The picture drawable: a texture resource drawn as the unit quad through the sprite's world transform,
// tinted by its colour, faded by its opacity. It answers hit tests by rectangle or by pixel as its
// texture resource's hit-test mode says.

#include "core3/DrawableBase.h"

#include <SFML/Graphics/Color.hpp>
#include <cstdint>

namespace Core {

class CTextureResource;

class CSprite : public CDrawableBase {
public:
    static THolder<CSprite> Create(THolder<CTextureResource> texture, sf::Color colour, int blendMode);
    static THolder<CSprite> CreateEmpty();

    CSprite();
    ~CSprite() override;

    // Mode 0: never; mode 1: anywhere on the quad (edges included); otherwise the pixel decides.
    bool HitTest(const Vector2& point) override;
    // Leaves parent and scene; freeTexture also frees the graphics texture of the whole sheet. The
    // sprite drops its texture either way.
    void Remove(bool freeTexture) override;
    THolder<CComponent> Clone() override;
    void Draw(sf::RenderTarget& target) override;

    void SetTexture(THolder<CTextureResource> texture);
    THolder<CTextureResource> GetTexture() const;
    CSprite& SetColor(sf::Color colour);
    // Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
    CSprite& SetColorPacked(std::uint32_t colour);
    sf::Color GetColor() const { return m_colour; }
    // Texture, transform, colour, blend mode, visibility, depth and name of the other sprite.
    void CopyFrom(THolder<CSprite> other);
    // Turns the pixels of the sheet's texture under the resource's size grey.
    void MakeGrayscale();

private:
    THolder<CTextureResource> m_texture;
    sf::Color m_colour = sf::Color(255, 255, 255, 255);
};

} // namespace Core
