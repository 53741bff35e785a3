/*
 * Opens the test window and provides the steps of a drawing test: build four vertices, draw them
 * on a target, copy the back buffer and compare colours. Drawing and reading back meet only in the
 * shared device state, so a window must exist before readBack() is called. Messages written to
 * sf::err() can be captured alongside.
 */
#pragma once

// A window shared by the rendering tests of one suite, and helpers to draw quads and read pixels back.

#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/RenderWindow.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/Err.hpp>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace sfgfxtest {

struct Pixels {
    std::vector<std::uint8_t> rgba;
    unsigned width = 0, height = 0;
    sf::Color at(unsigned x, unsigned y) const
    {
        // Four bytes per pixel, row after row: (2, 1) in a 160-wide image starts at (160 + 2) * 4
        // = 648. Coordinates aren't checked against the size.
        const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
        return sf::Color(p[0], p[1], p[2], p[3]);
    }
};

inline Pixels readBack()
{
    Pixels pixels;
    d3d9ext::readBackBuffer(sf::priv::deviceState().device, pixels.rgba, pixels.width, pixels.height);
    return pixels;
}

inline std::array<sf::Vertex, 4> quad(float left, float top, float right, float bottom, sf::Color colour,
    float u0 = 0.f, float v0 = 0.f, float u1 = 0.f, float v1 = 0.f)
{
    return { sf::Vertex({ left, top }, colour, { u0, v0 }), sf::Vertex({ right, top }, colour, { u1, v0 }),
        sf::Vertex({ right, bottom }, colour, { u1, v1 }), sf::Vertex({ left, bottom }, colour, { u0, v1 }) };
}

inline void drawQuad(sf::RenderTarget& target, const std::array<sf::Vertex, 4>& vertices,
    const sf::RenderStates& states = sf::RenderStates::Default)
{
    target.draw(vertices.data(), 4, 4, states);
}

inline bool near(sf::Color actual, sf::Color expected, int tolerance = 2)
{
    // The channels are promoted to int, so a negative difference doesn't wrap. Alpha is not
    // compared.
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance
        && std::abs(actual.b - expected.b) <= tolerance;
}

inline std::string describe(sf::Color c)
{
    std::ostringstream out;
    // Without the casts the 8-bit channels would be printed as characters.
    out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    return out.str();
}

// Collects what is written to sf::err() while alive.
class ErrCapture {
public:
    ErrCapture()
        : m_previous(sf::err().rdbuf(m_buffer.rdbuf()))
    {
    }
    // The stream must get its old buffer back before m_buffer is destroyed.
    ~ErrCapture() { sf::err().rdbuf(m_previous); }
    std::string text() const { return m_buffer.str(); }

private:
    std::ostringstream m_buffer;
    std::streambuf* m_previous;
};

// Needs an X display: without one the window cannot open and the tests fail.
inline std::unique_ptr<sf::RenderWindow> openWindow(unsigned width, unsigned height)
{
    if (!std::getenv("DISPLAY"))
        return nullptr;
    // Comes before the window is constructed.
    testsupport::pinGlDriver();
    return std::make_unique<sf::RenderWindow>(sf::VideoMode(width, height), "sfgfx test", sf::Style::Close);
}

} // namespace sfgfxtest
