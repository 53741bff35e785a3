/*
 * Poses a vertex mesh from a list of timed frames. Setup has to come first because it sets the
 * column and row counts; SetImage or SetTexture then builds a mesh of that size and passes it to
 * ReplaceMesh, which keeps the held mesh and the child entry the same object. After that, Update
 * moves the clock, picks two neighbouring frames and writes the blended positions into the mesh.
 */
#include "core3/DeformGrid.h"

#include "core3/DistortionMesh.h"
#include "core3/TextureResource.h"

#include <algorithm>
#include <cmath>

namespace {
// The frame's point at (column, row); null when the frame's grid lacks it.
const Core::Vector2* PointOf(const Core::CDeformFrame& frame, int column, int row)
{
    // A negative index becomes a huge std::size_t in the cast, so this comparison rejects it too.
    if (std::size_t(column) >= frame.grid.size())
        return nullptr;
    const std::vector<Core::Vector2>& points = frame.grid[std::size_t(column)];
    return std::size_t(row) < points.size() ? &points[std::size_t(row)] : nullptr;
}
} // namespace

Core::THolder<CDeformGrid> CDeformGrid::Create()
{
    Core::THolder<CDeformGrid> grid(new CDeformGrid());
    grid->Init();
    return grid;
}

CDeformGrid::CDeformGrid() = default;

CDeformGrid::~CDeformGrid() = default;

Core::THolder<SfmlDistortionMesh> CDeformGrid::GetMesh() const { return m_mesh; }

void CDeformGrid::Setup(int depth, Core::THolder<Core::CTextureResource> image,
    const std::vector<Core::CDeformFrame>* frames, float duration)
{
    SetDepth(depth);
    m_time = 0.0f;
    m_frames = frames;
    m_duration = duration;
    m_columns = 0;
    m_rows = 0;
    if (frames && !frames->empty()) {
        m_columns = frames->front().columns;
        m_rows = frames->front().rows;
    }
    // Comes last because SetImage returns early while the counts are still 0.
    if (image)
        SetImage(image);
}

void CDeformGrid::SetImage(Core::THolder<Core::CTextureResource> image)
{
    if (m_columns <= 0 || m_rows <= 0 || !image)
        return;
    Core::THolder<SfmlDistortionMesh> mesh = SfmlDistortionMesh::Create(m_columns, m_rows);
    Core::THolder<Core::CSheet> sheet = image->GetSheet();
    mesh->SetSheet(sheet);
    m_texture = mesh->GetTexture();
    ReplaceMesh(mesh);
}

void CDeformGrid::SetTexture(const sf::Texture* texture)
{
    if (m_columns <= 0 || m_rows <= 0)
        return;
    Core::THolder<SfmlDistortionMesh> mesh = SfmlDistortionMesh::Create(m_columns, m_rows);
    m_texture = texture;
    mesh->SetTexture(texture);
    ReplaceMesh(mesh);
}

void CDeformGrid::ReplaceMesh(Core::THolder<SfmlDistortionMesh> mesh)
{
    // A replaced mesh leaves the child list too, so only the new one is drawn.
    if (m_mesh)
        RemoveChild(m_mesh);
    m_mesh = mesh;
    AddChild(mesh);
}

float CDeformGrid::GetProgress() const { return m_duration != 0.0f ? m_time / m_duration : 0.0f; }

void CDeformGrid::Update(const float& dt)
{
    if (!m_mesh || !m_frames || m_frames->empty())
        return;
    if (m_time >= m_duration)
        m_time = 0.0f;
    m_time += dt;
    float p = m_duration > 0.0f ? m_time / m_duration : 0.0f;
    // The step that passes the end shows the start of the loop: with duration 2 and time 2.1 the
    // quotient is 1.05, so p becomes 0. The next Update then restarts the clock, dropping the
    // extra 0.1.
    if (p > 1.0f || std::isnan(p))
        p = 0.0f;

    const std::vector<Core::CDeformFrame>& frames = *m_frames;
    const int n = int(frames.size());
    int d = n;
    // With frame times 0, 0.5 and 1 and p = 0.75, k stops at 2 and d is 1, so frames 1 and 2 are
    // blended with w = 0.5. At or before the first time d is -1, past the last it is n; the clamps
    // below then pick one frame twice and w stays 0.
    for (int k = 0; k < n; ++k) {
        if (p <= frames[std::size_t(k)].time) {
            d = k - 1;
            break;
        }
    }
    const Core::CDeformFrame& a = frames[std::size_t(std::clamp(d, 0, n - 1))];
    const Core::CDeformFrame& b = frames[std::size_t(std::clamp(d + 1, 0, n - 1))];
    float w = 0.0f;
    if (b.time != a.time)
        w = (p - a.time) / (b.time - a.time);

    // The mesh's own size bounds the walk: the counts come from data and the mesh caps its size.
    const int columns = std::min(m_columns, m_mesh->GetColumns());
    const int rows = std::min(m_rows, m_mesh->GetRows());
    const sf::Color white(255, 255, 255, 255);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const Core::Vector2* pa = PointOf(a, c, r);
            const Core::Vector2* pb = PointOf(b, c, r);
            // A point missing from either frame leaves the vertex position as it was.
            if (pa && pb) {
                m_mesh->SetVertexPosition(c, r, (1.0f - w) * pa->x + w * pb->x,
                    (1.0f - w) * pa->y + w * pb->y, SfmlDistortionMesh::Absolute);
            }
            m_mesh->SetVertexColor(c, r, white);
        }
    }
}
