/*
 * Builds black and white pictures from a thumbnail's rectangle and hands them to a particle
 * emitter. HintMask and FrameMask differ only in the test they give to Mask, which walks the
 * pixels; Apply passes the result on. Size is used by both Mask and Apply, so the dimensions sent
 * always fit the byte count. When the texture, emitter or a usable size is lacking, the emitter
 * keeps its picture.
 */
#include "park/camera/EntranceOutlines.h"

#include "core3/Emitter.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "platform/magic/Magic.h"
#include "sfgfx/Texture.h"

#include <cmath>

namespace EntranceOutlines {

namespace {

    // The particle library takes no emission picture larger than this on either side.
    constexpr float kMaxSide = 2048.0f;

    bool Size(const Core::Bounds& rect, int& width, int& height)
    {
        const float w = std::fabs(rect.right - rect.left), h = std::fabs(rect.bottom - rect.top);
        // Checked before the conversion to int, and written as a negated "less than" so that NaN
        // is refused too. A side of 2048.9 passes and is cut to 2048; 2049 does not.
        if (!(w < kMaxSide + 1.0f) || !(h < kMaxSide + 1.0f))
            return false;
        width = int(w);
        height = int(h);
        return width > 0 && height > 0;
    }

    template <class TWhite>
    std::vector<unsigned char> Mask(const Core::Bounds& rect, const TWhite& white)
    {
        int width = 0, height = 0;
        if (!Size(rect, width, height))
            return {};
        std::vector<unsigned char> bytes(std::size_t(width) * std::size_t(height) * 3, 0);
        // Starts one pixel in and stops one short: for a rectangle from 10 to 20, y runs from 11
        // to 18, which fills rows 1 to 8 and leaves rows 0 and 9 black.
        for (float y = rect.top + 1.0f; y < rect.bottom - 1.0f; y += 1.0f) {
            for (float x = rect.left + 1.0f; x < rect.right - 1.0f; x += 1.0f) {
                const int mx = int(x - rect.left), my = int(y - rect.top);
                if (mx < 0 || my < 0 || mx >= width || my >= height || !white(x, y))
                    continue;
                // Rows follow each other without padding: in a picture 10 wide, column 3 of row 2
                // starts at byte (2 * 10 + 3) * 3 = 69.
                unsigned char* pixel = &bytes[(std::size_t(my) * std::size_t(width) + std::size_t(mx)) * 3];
                pixel[0] = pixel[1] = pixel[2] = 255;
            }
        }
        return bytes;
    }

    void Apply(Core::CEmitter& emitter, const Core::Bounds& rect, const std::vector<unsigned char>& mask)
    {
        int width = 0, height = 0;
        if (!emitter.HasEmitter() || mask.empty() || !Size(rect, width, height))
            return;
        Magic_ChangeImage(emitter.GetEmitterId(), -1, width, height, mask.data(), 3);
    }

} // namespace

std::vector<unsigned char> HintMask(const sf::Image& sheet, const Core::Bounds& rect)
{
    const sf::Vector2u size = sheet.getSize();
    return Mask(rect, [&](float x, float y) {
        // Must come before getPixel, which needs coordinates inside the image.
        if (x < 0.0f || y < 0.0f || x >= float(size.x) || y >= float(size.y))
            return false;
        return sheet.getPixel(unsigned(x), unsigned(y)).a == 255;
    });
}

std::vector<unsigned char> FrameMask(const Core::Bounds& rect)
{
    return Mask(rect, [&](float x, float y) {
        // For a rectangle from 0 to 10, Mask visits 1 to 8, and of these 1, 2, 7 and 8 are white.
        // The black outer line thus takes up the first of the three pixels.
        return y < rect.top + 3.0f || y > rect.bottom - 4.0f || x < rect.left + 3.0f || x > rect.right - 4.0f;
    });
}

void ApplyHintMask(Core::CEmitter& emitter, const Core::CSprite& thumbnail)
{
    const Core::THolder<Core::CTextureResource> texture = thumbnail.GetTexture();
    const Core::THolder<Core::CSheet> sheet = texture ? texture->GetSheet() : Core::THolder<Core::CSheet>();
    sf::Texture* sheetTexture = sheet ? sheet->GetTexture() : nullptr;
    if (!sheetTexture)
        return;
    // Copies the whole sheet back from the graphics card, because the rectangle is in sheet
    // pixels. This is slow, so keep it out of per-frame code.
    const sf::Image picture = sheetTexture->copyToImage();
    Apply(emitter, texture->GetRect(), HintMask(picture, texture->GetRect()));
}

void ApplyFrameMask(Core::CEmitter& emitter, const Core::CSprite& thumbnail)
{
    const Core::THolder<Core::CTextureResource> texture = thumbnail.GetTexture();
    // The rectangle alone is enough here; no sheet picture is read.
    if (!texture)
        return;
    Apply(emitter, texture->GetRect(), FrameMask(texture->GetRect()));
}

void ApplyParticleScale(Core::CEmitter& emitter)
{
    constexpr double kParticleScale = 1.05;
    if (emitter.HasEmitter())
        Magic_SetScale(emitter.GetEmitterId(), kParticleScale);
}

} // namespace EntranceOutlines
