/*
 * Draws a textured, tinted quad and tests points against it. Both use the same unit square centred
 * on the origin: Draw carries its corners through the global transform into world space, and
 * HitTest carries a world point back through the inverse. The picture comes through two shared
 * objects, a texture resource that names the rectangle and the hit mode, and the resource's sheet,
 * which owns the graphics texture. Changes to a sheet, as in Remove and MakeGrayscale, therefore
 * show in other sprites that use it.
 */
#include "core3/Sprite.h"

#include "core3/TextureResource.h"
#include "sfgfx/RenderTarget.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <algorithm>

namespace Core {

namespace {
    // Draw skips a sprite whose opacity is at or below this.
    constexpr float kMinOpacity = 1.1920929e-7f;
    // The order runs around the square and must match that of the texture coordinates in Draw, or
    // the picture would be twisted.
    const Vector2 kCorners[4]
        = { Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f) };

    // Filled by every sprite draw and copied by the batcher at once (main thread only).
    sf::Vertex g_quad[4];
} // namespace

THolder<CSprite> CSprite::Create(THolder<CTextureResource> texture, sf::Color colour, int blendMode)
{
    THolder<CSprite> sprite(new CSprite());
    sprite->m_texture = std::move(texture);
    sprite->m_colour = colour;
    sprite->SetBlendMode(blendMode);
    sprite->Init();
    return sprite;
}

THolder<CSprite> CSprite::CreateEmpty()
{
    THolder<CSprite> sprite(new CSprite());
    sprite->Init();
    return sprite;
}

CSprite::CSprite() = default;

CSprite::~CSprite() = default;

void CSprite::SetTexture(THolder<CTextureResource> texture) { m_texture = std::move(texture); }

THolder<CTextureResource> CSprite::GetTexture() const { return m_texture; }

CSprite& CSprite::SetColor(sf::Color colour)
{
    m_colour = colour;
    return *this;
}

CSprite& CSprite::SetColorPacked(std::uint32_t colour)
{
    // For example, 0x80FF0010 gives red 16, green 0, blue 255 and alpha 128.
    return SetColor(sf::Color(sf::Uint8(colour & 0xFF), sf::Uint8((colour >> 8) & 0xFF),
        sf::Uint8((colour >> 16) & 0xFF), sf::Uint8((colour >> 24) & 0xFF)));
}

void CSprite::CopyFrom(THolder<CSprite> other)
{
    if (!other)
        return;
    // The texture resource is shared with the other sprite, not duplicated.
    m_texture = other->m_texture;
    CopyTransform(other);
    m_colour = other->m_colour;
    SetBlendMode(other->GetBlendMode());
    SetVisible(other->IsVisible());
    SetDepth(other->GetDepth());
    SetName(other->GetName());
}

THolder<CComponent> CSprite::Clone()
{
    THolder<CSprite> copy = CreateEmpty();
    copy->CopyFrom(THolder<CSprite>(this));
    return copy;
}

bool CSprite::HitTest(const Vector2& point)
{
    if (!m_texture || m_texture->GetHitMode() == 0)
        return false;
    Matrix3 inverse;
    // A transform without an inverse, such as one with a scale of 0, has no area to hit.
    if (!InvertTransform(inverse, GetGlobalTransform()))
        return false;
    Vector2 local;
    TransformPoint(local, point, inverse);
    if (local.x < -0.5f || local.x > 0.5f || local.y < -0.5f || local.y > 0.5f)
        return false;
    if (m_texture->GetHitMode() == 1)
        return true;
    // Shifts the centred range to 0..1. For an unrotated sprite 200 by 100 centred at (300, 200),
    // the point (350, 200) becomes (0.25, 0) and is looked up at (0.75, 0.5).
    return m_texture->HitTestPixel(Vector2(local.x + 0.5f, local.y + 0.5f));
}

void CSprite::Remove(bool freeTexture)
{
    // The parent may hold the last reference.
    THolder<CSprite> self(GetRefCount() > 0 ? this : nullptr);
    CDrawableBase::Remove(freeTexture);
    // Has to come before m_texture is cleared below, because the sheet is reached through it.
    if (freeTexture && m_texture) {
        if (THolder<CSheet> sheet = m_texture->GetSheet())
            sheet->UnloadTexture();
    }
    m_texture = THolder<CTextureResource>();
}

void CSprite::Draw(sf::RenderTarget& target)
{
    if (!m_texture)
        return;
    // A sprite with no transform parent has just its own opacity to go by.
    const float opacity = GetTransformParent() ? GetGlobalOpacity() : GetOpacity();
    if (opacity <= kMinOpacity)
        return;
    // This holder keeps the sheet alive while the raw texture pointer taken from it is in use.
    THolder<CSheet> sheet = m_texture->GetSheet();
    if (!sheet)
        return;

    // Alpha comes from the opacity alone, and the alpha of m_colour is not used here. An opacity
    // of 0.5 gives 127; values above 1 are capped at 255 before the cast to a byte.
    const sf::Color colour(m_colour.r, m_colour.g, m_colour.b, sf::Uint8(std::min(opacity * 255.0f, 255.0f)));
    const Matrix3& m = GetGlobalTransform();
    Bounds rect = m_texture->GetRect();
    // An all-zero rectangle stands for the whole sheet.
    if (rect.left == 0.0f && rect.right == 0.0f && rect.top == 0.0f && rect.bottom == 0.0f) {
        rect.right = float(sheet->GetWidth());
        rect.bottom = float(sheet->GetHeight());
    }
    const sf::Vector2f uv[4] = { { rect.left, rect.top }, { rect.right, rect.top },
        { rect.right, rect.bottom }, { rect.left, rect.bottom } };
    const sf::Texture* texture = sheet->GetTexture();
    if (!texture)
        return; // a picture that can't be loaded shows nothing
    for (int i = 0; i < 4; ++i) {
        const Vector2& c = kCorners[i];
        // Elements 0 and 1 are the image of the x axis, 3 and 4 that of the y axis, 6 and 7 the
        // translation. With 200, 100 and (300, 200) on an unrotated sprite, the first corner lands
        // at (200, 150).
        g_quad[i].position = sf::Vector2f(m[0] * c.x + m[3] * c.y + m[6], m[1] * c.x + m[4] * c.y + m[7]);
        g_quad[i].color = colour;
        g_quad[i].texCoords = uv[i];
    }
    // The positions are already in world space, so the render state adds no transform.
    target.draw(g_quad, 4, 4, sf::RenderStates(GetBlendMode(), sf::Transform::Identity, texture, nullptr));
}

void CSprite::MakeGrayscale()
{
    if (!m_texture)
        return;
    THolder<CSheet> sheet = m_texture->GetSheet();
    if (!sheet)
        return;
    sf::Texture* texture = sheet->GetTexture();
    if (!texture)
        return;
    sf::Image image = texture->copyToImage();
    const sf::Vector2u size = image.getSize();
    // A negative size counts as 0 and a size beyond the image is cut to it, which keeps getPixel
    // and setPixel in range.
    const unsigned width = std::min(unsigned(std::max(m_texture->GetWidth(), 0)), size.x);
    const unsigned height = std::min(unsigned(std::max(m_texture->GetHeight(), 0)), size.y);
    for (unsigned x = 0; x < width; ++x) {
        for (unsigned y = 0; y < height; ++y) {
            sf::Color c = image.getPixel(x, y);
            // The weights add up to 0.99 and the cast drops the fraction, so the sum fits a byte:
            // (100, 200, 50) gives 166 and white gives 252. Alpha is kept.
            const auto grey = sf::Uint8(0.21 * c.r + 0.71 * c.g + 0.07 * c.b);
            c.r = c.g = c.b = grey;
            image.setPixel(x, y, c);
        }
    }
    texture->update(image);
}

} // namespace Core
