#pragma once
// The emission pictures of the scene entrances' particle outlines, made from the thumbnail's rectangle
// on its sheet (left, top, right, bottom in sheet pixels): w x h pixels of 3 bytes (R, G, B), white or
// black, where w and h are the rectangle's width and height truncated. The outermost row and column on
// every side stay black.

#include "core3/Bounds.h"

#include <SFML/Graphics/Image.hpp>
#include <vector>

namespace Core {
class CEmitter;
class CSprite;
}

namespace EntranceOutlines {

// White where the sheet pixel is fully opaque. Pixels outside the sheet picture stay black.
std::vector<unsigned char> HintMask(const sf::Image& sheet, const Core::Bounds& rect);
// White on a three-pixel frame along the rectangle's inside.
std::vector<unsigned char> FrameMask(const Core::Bounds& rect);

// Makes the mask the emitter's emission picture (the hint mask needs the thumbnail's sheet picture;
// without it nothing changes).
void ApplyHintMask(Core::CEmitter& emitter, const Core::CSprite& thumbnail);
void ApplyFrameMask(Core::CEmitter& emitter, const Core::CSprite& thumbnail);
// The outlines' particles are drawn a little larger than the effect makes them (1.05).
void ApplyParticleScale(Core::CEmitter& emitter);

} // namespace EntranceOutlines
