#pragma once
// Plain coloured rectangles for screens that have no pictures of their own yet.

#include "core3/RefCount.h"

#include <SFML/Graphics/Color.hpp>

namespace Core {
class CSprite;
}

// A sprite of one colour, width x height design pixels, centred on (x, y) in its parent's coordinates.
Core::THolder<Core::CSprite> CreatePlainSprite(sf::Color colour, float x, float y, float width, float height);
