/*
 * Bends a texture by drawing it through a movable grid of vertices kept in one array. Setting a
 * texture or sheet lays the grid out through SetTextureRect, which also fixes the cell sizes that
 * grid points, offsets and the centre are computed from; until then those are all zero. Callers
 * then move or colour single vertices. Draw leaves the stored vertices alone: it copies each cell
 * into a shared quad, takes the corners to unit space and then to world space, and hands the quad
 * to the target.
 */
#include "core3/DistortionMesh.h"

#include "core3/TextureResource.h"
#include "sfgfx/RenderTarget.h"
#include "sfgfx/Texture.h"

#include <algorithm>
#include <cmath>

namespace {
// Filled for every cell and copied by the batcher at once (main thread only).
sf::Vertex g_quad[4];

// The lower limit of 2 also keeps the divisors m_columns - 1 and m_rows - 1 in SetTextureRect from
// being zero.
int ClampSide(int n) { return std::clamp(n, 2, SfmlDistortionMesh::kMaxSide); }
} // namespace

Core::THolder<SfmlDistortionMesh> SfmlDistortionMesh::Create(int columns, int rows)
{
    Core::THolder<SfmlDistortionMesh> mesh(new SfmlDistortionMesh(columns, rows));
    mesh->Init();
    return mesh;
}

// The counts are clamped again for the vector because m_vertices is declared before m_rows and
// m_columns and so is initialised first; reading those members there would use unset values. A
// request for 1 x 300 gives 2 x 256, or 512 vertices.
SfmlDistortionMesh::SfmlDistortionMesh(int columns, int rows)
    : m_vertices(std::size_t(ClampSide(columns)) * std::size_t(ClampSide(rows)),
        sf::Vertex(sf::Vector2f(0.0f, 0.0f), sf::Color(255, 255, 255, 255), sf::Vector2f(0.0f, 0.0f)))
    , m_rows(ClampSide(rows))
    , m_columns(ClampSide(columns))
{
}

SfmlDistortionMesh::~SfmlDistortionMesh() = default;

Core::THolder<Core::CComponent> SfmlDistortionMesh::Clone() { return Core::THolder<Core::CComponent>(); }

void SfmlDistortionMesh::SetTexture(const sf::Texture* texture)
{
    // GetTexture prefers a held sheet, so the old one must go or it would hide the new texture.
    m_sheet = Core::THolder<Core::CSheet>();
    m_texture = texture;
    // A null texture leaves the rectangle, cell sizes and vertices as they were.
    if (texture) {
        const sf::Vector2u size = texture->getSize();
        SetTextureRect(0.0f, 0.0f, float(size.x), float(size.y));
    }
}

void SfmlDistortionMesh::SetSheet(Core::THolder<Core::CSheet> sheet)
{
    // SetTexture empties m_sheet, so the sheet is stored only after this call; the other order
    // would lose it.
    SetTexture(sheet ? sheet->GetTexture() : nullptr);
    m_sheet = sheet;
}

const sf::Texture* SfmlDistortionMesh::GetTexture() const
{
    return m_sheet ? m_sheet->GetTexture() : m_texture;
}

void SfmlDistortionMesh::SetTextureRect(float left, float top, float width, float height)
{
    m_rectLeft = left;
    m_rectTop = top;
    m_rectWidth = width;
    m_rectHeight = height;
    // Columns are vertices, so there is one cell fewer: 5 columns over a width of 100 give cells
    // of 25, with the last vertex at 100.
    m_cellWidth = width / float(m_columns - 1);
    m_cellHeight = height / float(m_rows - 1);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            sf::Vertex& v = *VertexAt(c, r);
            v.position = GridPoint(c, r);
            // Only the texture coordinates include left and top; positions start at 0. With left
            // 40 and cells of 25, column 2 has position 50 and texture coordinate 90.
            v.texCoords = sf::Vector2f(left + float(c) * m_cellWidth, top + float(r) * m_cellHeight);
        }
    }
}

void SfmlDistortionMesh::ResetGrid(sf::Color colour)
{
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            sf::Vertex& v = *VertexAt(c, r);
            v.position = GridPoint(c, r);
            v.color = colour;
        }
    }
}

void SfmlDistortionMesh::SetVertexPosition(int column, int row, float x, float y, int mode)
{
    sf::Vertex* v = VertexAt(column, row);
    if (!v)
        return;
    // Any mode other than the two tested below keeps a zero base, so x and y are taken as
    // absolute.
    sf::Vector2f base(0.0f, 0.0f);
    if (mode == OffsetFromGrid)
        base = GridPoint(column, row);
    else if (mode == OffsetFromCentre)
        base = GridCentre();
    v->position = sf::Vector2f(base.x + x, base.y + y);
}

const sf::Vertex* SfmlDistortionMesh::GetVertexPosition(
    int column, int row, float& x, float& y, int mode) const
{
    const sf::Vertex* v = VertexAt(column, row);
    if (!v)
        return nullptr;
    // Subtracts the same base that SetVertexPosition adds, so a value read in one mode can be
    // written back in that mode.
    sf::Vector2f base(0.0f, 0.0f);
    if (mode == OffsetFromGrid)
        base = GridPoint(column, row);
    else if (mode == OffsetFromCentre)
        base = GridCentre();
    x = v->position.x - base.x;
    y = v->position.y - base.y;
    return m_vertices.data();
}

void SfmlDistortionMesh::SetVertexColor(int column, int row, sf::Color colour)
{
    if (sf::Vertex* v = VertexAt(column, row))
        v->color = colour;
}

sf::Color SfmlDistortionMesh::GetVertexColor(int column, int row) const
{
    const sf::Vertex* v = VertexAt(column, row);
    return v ? v->color : sf::Color(0, 0, 0, 255);
}

// For a rectangle 200 wide, x = 50 becomes 0.25 - 0.5 = -0.25. The rectangle's left and top play
// no part, as positions do not contain them.
Core::Vector2 SfmlDistortionMesh::ToUnit(const Core::Vector2& position) const
{
    const float x = m_rectWidth != 0.0f ? position.x / m_rectWidth : 0.0f;
    const float y = m_rectHeight != 0.0f ? position.y / m_rectHeight : 0.0f;
    return Core::Vector2(x - 0.5f, y - 0.5f);
}

void SfmlDistortionMesh::Draw(sf::RenderTarget& target)
{
    const sf::Texture* texture = GetTexture();
    if (!texture)
        return;
    const Core::Matrix3& m = GetGlobalTransform();
    const float opacity = GetGlobalOpacity();
    // Clamped before the cast because converting an out-of-range float to an 8-bit integer is
    // undefined. An opacity of 0.5 gives 127.
    const sf::Uint8 alpha = sf::Uint8(std::clamp(opacity * 255.0f, 0.0f, 255.0f));
    // The transform is identity because the corners are already in world space when drawn.
    const sf::RenderStates states(GetBlendMode(), sf::Transform::Identity, texture, nullptr);
    for (int r = 0; r + 1 < m_rows; ++r) {
        for (int c = 0; c + 1 < m_columns; ++c) {
            // The corners go round the cell's edge: top left, top right, bottom right, bottom
            // left.
            g_quad[0] = *VertexAt(c, r);
            g_quad[1] = *VertexAt(c + 1, r);
            g_quad[2] = *VertexAt(c + 1, r + 1);
            g_quad[3] = *VertexAt(c, r + 1);
            for (sf::Vertex& v : g_quad) {
                // Replaces the vertex's own alpha, in the copy only; the colour's other channels
                // still apply.
                v.color.a = alpha;
                Core::Vector2 world;
                Core::TransformPoint(world, ToUnit(Core::Vector2(v.position.x, v.position.y)), m);
                v.position = sf::Vector2f(world.x, world.y);
            }
            target.draw(g_quad, 4, 4, states);
        }
    }
}

sf::Vertex* SfmlDistortionMesh::VertexAt(int column, int row)
{
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows)
        return nullptr;
    // With 5 columns, column 2 of row 3 is at 2 + 3 x 5 = 17.
    return &m_vertices[std::size_t(column) + std::size_t(row) * std::size_t(m_columns)];
}

const sf::Vertex* SfmlDistortionMesh::VertexAt(int column, int row) const
{
    return const_cast<SfmlDistortionMesh*>(this)->VertexAt(column, row);
}

sf::Vector2f SfmlDistortionMesh::GridPoint(int column, int row) const
{
    return sf::Vector2f(float(column) * m_cellWidth, float(row) * m_cellHeight);
}

// The centre of the undeformed grid, whatever vertices have been moved: 5 columns of 25-wide cells
// give x = 50.
sf::Vector2f SfmlDistortionMesh::GridCentre() const
{
    return sf::Vector2f(float(m_columns - 1) * m_cellWidth / 2.0f, float(m_rows - 1) * m_cellHeight / 2.0f);
}
