/*
 * Builds a one-colour rectangle from a small image made in memory, so no picture file is needed.
 */
#include "screens/PlainSprite.h"

#include "core3/Bounds.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"

#include <SFML/Graphics/Image.hpp>

namespace {
// The size does not show, as each pixel is the same white.
constexpr unsigned kSheetSize = 4;
}

Core::THolder<Core::CSprite> CreatePlainSprite(sf::Color colour, float x, float y, float width, float height)
{
    // One small white sheet per sprite: the sprite's colour tints it.
    Core::THolder<Core::CSheet> sheet(new Core::CSheet());
    auto* white = new sf::Image();
    white->create(kSheetSize, kSheetSize, sf::Color::White);
    // The image is handed to the sheet; nothing here deletes it.
    sheet->SetImage(white);
    // The bounds cover the whole sheet.
    const Core::THolder<Core::CTextureResource> texture = Core::CTextureResource::CreateOnSheet(
        sheet, Core::Bounds(0.0f, float(kSheetSize), 0.0f, float(kSheetSize)), 0);
    const Core::THolder<Core::CSprite> sprite = Core::CSprite::Create(texture, colour, 0);
    sprite->SetPosition(x, y);
    sprite->SetScale(width, height);
    return sprite;
}
