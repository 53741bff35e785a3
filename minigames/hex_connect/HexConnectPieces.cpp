/*
 * Holds the parts of the hexagon board: a piece with its sticks and light, a cell that places the
 * piece it is given, and the conversion from grid to position. A piece has a short and a long
 * stick on each side, and their opacity is the only record of whether that side is joined. The
 * board's check sets it through ShowConnected and ShowUnconnected, and UpdateLight then reads it
 * back, so it has to run after them.
 */
#include "minigames/hex_connect/HexConnectPieces.h"

#include "anims/minigames/hex_connect/HexPipe.h"
#include "anims/minigames/hex_connect/HexSlot.h"
#include "anims/minigames/hex_connect/HexStick0.h"
#include "anims/minigames/hex_connect/HexStickLong0.h"
#include "anims/minigames1/folders/HexConnectSticks.h"
#include "anims/minigames1/folders/HexConnectSticksLong.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Sprite.h"

#include <string>

namespace {

constexpr int kSides = 6;
constexpr float kSideAngle = 1.0471976f; // 60 degrees
// Side 1 thus points right at 90 degrees and side 4 left at 270, which the side tables of
// CHexConnectCore count on.
constexpr float kFirstSideAngle = 0.5235988f; // 30 degrees: side 0 points to the upper right
const sf::Color kFixedColour(140, 140, 140, 255);

// An empty factory gives an empty holder. The piece uses the result untested, so every stick kind
// in a level needs a short and a long scene under its name.
Core::THolder<Core::CContainer> CreateFrom(const Core::THolder<Core::IContainerR>& factory)
{
    return factory ? factory->Create() : Core::THolder<Core::CContainer>();
}

} // namespace

Core::THolder<Core::CContainer> CreateHexStick(const std::string& name)
{
    return CreateFrom(Anims::HexConnectSticks::Get(name));
}

Core::THolder<Core::CContainer> CreateHexStickLong(const std::string& name)
{
    return CreateFrom(Anims::HexConnectSticksLong::Get(name));
}

// ---- the piece ----

CHexConnectPipe::CHexConnectPipe(const AD::HexConnectLineData& piece)
{
    m_scene = Anims::CHexPipe::New();
    m_light = m_scene->GetLight();
    if (m_light)
        m_light->SetOpacity(0.0f);
    for (int side = 0; side < kSides; ++side) {
        // An empty list means six bare sides; any other list must have six entries.
        const int stick = piece.cells.empty() ? -1 : piece.cells[static_cast<std::size_t>(side)];
        m_sticks.push_back(stick);
        Core::THolder<Core::CContainer> shortStick;
        Core::THolder<Core::CContainer> longStick;
        if (stick <= -1) {
            // A side without a stick: placeholders that never show.
            shortStick = Anims::CHexStick0::New();
            longStick = Anims::CHexStickLong0::New();
            // Bare sides get entries too, so the stick lists line up by side and can be indexed
            // without a test.
            for (const Core::THolder<Core::CContainer>& placeholder : { shortStick, longStick }) {
                placeholder->SetDepth(1);
                placeholder->SetVisible(false);
            }
        } else {
            shortStick = CreateHexStick("HexStick" + std::to_string(stick));
            longStick = CreateHexStickLong("HexStickLong" + std::to_string(stick));
        }
        for (const Core::THolder<Core::CContainer>& scene : { shortStick, longStick }) {
            // Both lengths share one angle; side 2 turns 2 * 60 + 30 = 150 degrees.
            scene->SetRotation(static_cast<float>(side) * kSideAngle + kFirstSideAngle);
            m_scene->AddChild(scene);
        }
        m_shortSticks.push_back(shortStick);
        m_longSticks.push_back(longStick);
    }
}

CHexConnectPipe::~CHexConnectPipe() = default;

Core::Vector2 CHexConnectPipe::GetPosition() const { return m_scene->GetPosition(); }

void CHexConnectPipe::SetPosition(const Core::Vector2& position) { m_scene->SetPosition(position); }

void CHexConnectPipe::ShowConnected(int side)
{
    m_shortSticks[static_cast<std::size_t>(side)]->SetOpacity(0.0f);
    m_longSticks[static_cast<std::size_t>(side)]->SetOpacity(1.0f);
}

void CHexConnectPipe::ShowUnconnected(int side)
{
    m_shortSticks[static_cast<std::size_t>(side)]->SetOpacity(1.0f);
    m_longSticks[static_cast<std::size_t>(side)]->SetOpacity(0.0f);
}

bool CHexConnectPipe::IsShownConnected(int side) const
{
    return m_longSticks[static_cast<std::size_t>(side)]->GetOpacity() > 0.95f;
}

void CHexConnectPipe::SetFixedLook()
{
    const Core::THolder<Core::CComponent> body = m_scene->GetBody();
    // The tint needs a sprite; a body of another type only gets the half opacity.
    if (const Core::THolder<Core::CSprite> sprite = body.Cast<Core::CSprite>())
        sprite->SetColor(kFixedColour);
    if (body)
        body->SetOpacity(0.5f);
}

void CHexConnectPipe::UpdateLight()
{
    if (!m_light)
        return;
    bool hasSticks = false;
    for (const int stick : m_sticks)
        hasSticks = hasSticks || stick >= 0;
    // CheckCell counts a piece with six bare sides as joined, but it stays dark.
    if (!hasSticks) {
        m_light->SetOpacity(0.0f);
        return;
    }
    // One short stick still showing keeps the light out. A side of -1 does not, since CheckCell
    // always shows it as joined.
    bool unjoined = false;
    for (const Core::THolder<Core::CContainer>& stick : m_shortSticks)
        unjoined = unjoined || stick->GetOpacity() > 0.95f;
    m_light->SetOpacity(unjoined ? 0.0f : 1.0f);
}

// Without a light the answer is 0, so the piece never counts as newly lit.
float CHexConnectPipe::GetLightOpacity() const { return m_light ? m_light->GetOpacity() : 0.0f; }

// ---- the cell ----

CHexConnectSlot::CHexConnectSlot(int kind)
    : m_sprite(Anims::CHexSlot::New())
    , m_kind(kind)
{
    if (kind == -1)
        m_sprite->SetVisible(false);
}

CHexConnectSlot::~CHexConnectSlot() = default;

void CHexConnectSlot::SetPipe(Core::THolder<CHexConnectPipe> pipe)
{
    // Replaces the old piece without moving it or telling another cell, so the caller must keep
    // each piece in one cell. An empty holder clears the cell.
    m_pipe = std::move(pipe);
    if (m_pipe)
        m_pipe->SetPosition(m_sprite->GetPosition());
}

Core::Vector2 CHexConnectSlot::GetPosition() const { return m_sprite->GetPosition(); }

// Moves the cell alone; a piece already in it stays where it is.
void CHexConnectSlot::SetPosition(const Core::Vector2& position) { m_sprite->SetPosition(position); }

void CHexConnectSlot::SetKind(int kind)
{
    m_kind = kind;
    // Changes visibility only, so the zero opacity that CreateGrid gives a cell of kind 1 is a
    // separate setting.
    m_sprite->SetVisible(kind != -1);
}

// ---- the geometry ----

CHexManager::CHexManager(float size, int swapAxes)
    : m_size(size)
    , m_swapAxes(swapAxes)
{
}

Core::Vector2 CHexManager::HexToPixel(int row, int column) const
{
    // Each column step adds half a size sideways, which staggers the cells: (2, 3) at size 137
    // gives x = (2 + 1.5) * 137 = 479.5.
    const float x = (static_cast<float>(row) + 0.5f * static_cast<float>(column)) * m_size;
    const float y = static_cast<float>(column) * m_size * g_hexRowFactor;
    return m_swapAxes != 0 ? Core::Vector2(y, x) : Core::Vector2(x, y);
}
