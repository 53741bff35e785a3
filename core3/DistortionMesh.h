#pragma once
// A drawable that shows one texture through a regular grid of vertices whose positions can be moved
// one by one, so the picture bends like cloth or water. Every grid cell is drawn as a textured quad.
// Vertex positions are in texture pixels; drawing divides them by the texture rectangle's size and
// centres them, so an undeformed mesh covers the unit square like every drawable (the node's scale is
// its size in pixels).

#include "core3/DrawableBase.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <vector>

namespace sf {
inline namespace md3 {
    class Texture;
}
} // namespace sf

namespace Core {
class CSheet;
}

class SfmlDistortionMesh : public Core::CDrawableBase {
public:
    // How SetVertexPosition and GetVertexPosition read a position.
    enum PositionMode {
        OffsetFromGrid = 0, // relative to the vertex's own grid point
        Absolute = 1,
        OffsetFromCentre = 2, // relative to the centre of the grid
    };

    // Meshes have between 2 and kMaxSide columns and rows; other counts are brought into that range.
    static constexpr int kMaxSide = 256;

    static Core::THolder<SfmlDistortionMesh> Create(int columns, int rows);

    // Every vertex at (0, 0) with texture coordinates (0, 0), opaque white, and no texture.
    SfmlDistortionMesh(int columns, int rows);
    ~SfmlDistortionMesh() override;

    // A mesh cannot be cloned: always empty.
    Core::THolder<Core::CComponent> Clone() override;
    // Nothing is drawn without a texture.
    void Draw(sf::RenderTarget& target) override;

    // A texture that belongs to someone else; when not null the mesh spans all of it
    // (SetTextureRect(0, 0, its width, its height)).
    void SetTexture(const sf::Texture* texture);
    // The texture of the sheet, which the mesh holds: each draw asks the sheet for its texture, so a
    // texture the sheet unloads and makes again is followed. Spans the whole texture like SetTexture.
    void SetSheet(Core::THolder<Core::CSheet> sheet);
    // Stores the rectangle and puts every vertex back on its grid point: position (c x cell width,
    // r x cell height), texture coordinates (left + c x cell width, top + r x cell height). Colours stay.
    void SetTextureRect(float left, float top, float width, float height);
    // Every vertex back to its grid point, with that colour.
    void ResetGrid(sf::Color colour);

    // Out-of-range columns and rows are ignored. Texture coordinates and colour stay.
    void SetVertexPosition(int column, int row, float x, float y, int mode);
    // The position in the mode; the start of the vertex array, or null (x and y untouched) out of range.
    const sf::Vertex* GetVertexPosition(int column, int row, float& x, float& y, int mode) const;
    void SetVertexColor(int column, int row, sf::Color colour);
    // Opaque black out of range.
    sf::Color GetVertexColor(int column, int row) const;
    // (x / rectangle width - 0.5, y / rectangle height - 0.5); a zero side gives -0.5 on that axis.
    Core::Vector2 ToUnit(const Core::Vector2& position) const;

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    float GetCellWidth() const { return m_cellWidth; }
    float GetCellHeight() const { return m_cellHeight; }
    // Row by row: index = column + row x columns.
    sf::Vertex* GetVertices() { return m_vertices.data(); }
    int GetVertexCount() const { return int(m_vertices.size()); }
    // The texture drawn: the sheet's current texture when a sheet was given.
    const sf::Texture* GetTexture() const;

private:
    sf::Vertex* VertexAt(int column, int row);
    const sf::Vertex* VertexAt(int column, int row) const;
    sf::Vector2f GridPoint(int column, int row) const;
    sf::Vector2f GridCentre() const;

    std::vector<sf::Vertex> m_vertices;
    int m_rows = 2;
    int m_columns = 2;
    float m_cellWidth = 0.0f;
    float m_cellHeight = 0.0f;
    float m_rectLeft = 0.0f;
    float m_rectTop = 0.0f;
    float m_rectWidth = 0.0f;
    float m_rectHeight = 0.0f;
    const sf::Texture* m_texture = nullptr; // not owned
    Core::THolder<Core::CSheet> m_sheet;
};
