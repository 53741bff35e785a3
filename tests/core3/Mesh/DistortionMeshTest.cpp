// The distortion mesh's grid, vertex access in its three position modes, and the deform grid's
// blending of authored frames (no texture, so no display is needed).

#include "core3/DistortionMesh.h"

#include "core3/DeformGrid.h"
#include "core3/TextureResource.h"

#include <gtest/gtest.h>

using namespace Core;

namespace {

// A 2 x 2 mesh spanning a 100 x 50 texture rectangle.
THolder<SfmlDistortionMesh> Mesh100x50()
{
    // Two columns and two rows make a single cell, so the four grid points are the corners of the
    // rectangle: (0, 0), (100, 0), (0, 50) and (100, 50).
    THolder<SfmlDistortionMesh> mesh = SfmlDistortionMesh::Create(2, 2);
    mesh->SetTextureRect(0.0f, 0.0f, 100.0f, 50.0f);
    return mesh;
}

sf::Vector2f PositionOf(SfmlDistortionMesh& mesh, int column, int row)
{
    // Start values that no test expects: if the read fails and leaves them alone, the caller's
    // comparison fails as well as the null check here, which does not stop the test.
    float x = -999, y = -999;
    EXPECT_NE(mesh.GetVertexPosition(column, row, x, y, SfmlDistortionMesh::Absolute), nullptr);
    return sf::Vector2f(x, y);
}

} // namespace

TEST(DistortionMeshTest, NewMeshIsWhiteAtTheOriginUntilATextureRectangleSpreadsIt)
{
    THolder<SfmlDistortionMesh> mesh = SfmlDistortionMesh::Create(3, 2);
    ASSERT_EQ(mesh->GetVertexCount(), 6);
    EXPECT_EQ(mesh->GetTexture(), nullptr);
    // Until a rectangle is set the grid has no extent, so even the last vertex lies at the origin.
    EXPECT_EQ(PositionOf(*mesh, 2, 1), sf::Vector2f(0, 0));
    EXPECT_EQ(mesh->GetVertexColor(2, 1), sf::Color(255, 255, 255, 255));
    EXPECT_FALSE(mesh->Clone());

    mesh->SetVertexColor(1, 1, sf::Color(10, 20, 30, 40));
    mesh->SetTextureRect(8.0f, 4.0f, 100.0f, 50.0f);
    // Three columns leave two cells across the width, 100 / 2 = 50, while two rows leave one cell,
    // 50 / 1 = 50.
    EXPECT_FLOAT_EQ(mesh->GetCellWidth(), 50.0f);
    EXPECT_FLOAT_EQ(mesh->GetCellHeight(), 50.0f);
    // The reference is kept through ResetGrid below, so the last two checks rely on the reset
    // writing into the same vertex array instead of allocating a new one.
    const sf::Vertex& v = mesh->GetVertices()[1 + 1 * 3]; // index = column + row x columns
    EXPECT_EQ(v.position, sf::Vector2f(50, 50));
    // Only the texture coordinates include the rectangle's corner: (8, 4) + (50, 50) = (58, 54).
    // The position starts from 0 whatever part of the texture is used.
    EXPECT_EQ(v.texCoords, sf::Vector2f(58, 54));
    EXPECT_EQ(v.color, sf::Color(10, 20, 30, 40)); // colours are kept

    // Moves the vertex to (53, 53), so that the reset has both a displacement and a colour to
    // undo.
    mesh->SetVertexPosition(1, 1, 3, 3, SfmlDistortionMesh::OffsetFromGrid);
    mesh->ResetGrid(sf::Color(1, 2, 3, 4));
    EXPECT_EQ(v.position, sf::Vector2f(50, 50));
    EXPECT_EQ(v.color, sf::Color(1, 2, 3, 4));
}

TEST(DistortionMeshTest, PositionModesAreOffsetsFromTheGridPointTheOriginOrTheCentre)
{
    THolder<SfmlDistortionMesh> mesh = Mesh100x50();
    EXPECT_EQ(PositionOf(*mesh, 1, 1), sf::Vector2f(100, 50));

    // The grid point of column 1, row 0 is (100, 0), so an offset of (10, 0) gives (110, 0). The
    // base is the undisturbed grid point, not the vertex's current position.
    mesh->SetVertexPosition(1, 0, 10, 0, SfmlDistortionMesh::OffsetFromGrid);
    EXPECT_EQ(PositionOf(*mesh, 1, 0), sf::Vector2f(110, 0));
    // A zero offset lands on the centre itself, (100 / 2, 50 / 2) = (50, 25), and discards the
    // earlier displacement.
    mesh->SetVertexPosition(1, 0, 0, 0, SfmlDistortionMesh::OffsetFromCentre);
    EXPECT_EQ(PositionOf(*mesh, 1, 0), sf::Vector2f(50, 25));
    mesh->SetVertexPosition(1, 0, 7, 8, SfmlDistortionMesh::Absolute);
    EXPECT_EQ(PositionOf(*mesh, 1, 0), sf::Vector2f(7, 8));

    // Reading back in each mode subtracts the same base, each axis from its own.
    float x = 0, y = 0;
    // The vertex is at (7, 8) and its grid point at (100, 0): 7 - 100 = -93 and 8 - 0 = 8.
    mesh->GetVertexPosition(1, 0, x, y, SfmlDistortionMesh::OffsetFromGrid);
    EXPECT_EQ(sf::Vector2f(x, y), sf::Vector2f(-93, 8));
    // Against the centre (50, 25): 7 - 50 = -43 and 8 - 25 = -17. Width and height differ, so
    // swapped axes would show here.
    mesh->GetVertexPosition(1, 0, x, y, SfmlDistortionMesh::OffsetFromCentre);
    EXPECT_EQ(sf::Vector2f(x, y), sf::Vector2f(-43, -17));

    // The far corner comes out as 0.5 on both axes, not 1, which fits a unit space measured from
    // the centre: (100 - 50) / 100 and (50 - 25) / 50.
    const Vector2 unit = mesh->ToUnit(Vector2(100, 50));
    EXPECT_FLOAT_EQ(unit.x, 0.5f);
    EXPECT_FLOAT_EQ(unit.y, 0.5f);
}

TEST(DistortionMeshTest, OutOfRangeVerticesAreIgnored)
{
    THolder<SfmlDistortionMesh> mesh = Mesh100x50();
    // Column and row need separate checks. With index = column + row x 2, the pair (2, 0) gives
    // index 2, which is a real vertex (column 0, row 1), so testing the index alone would let it
    // through. The others give 4, -1 and -2, all outside the array.
    const struct {
        int column, row;
    } outside[] = { { 2, 0 }, { 0, 2 }, { -1, 0 }, { 0, -1 } };
    for (const auto& at : outside) {
        SCOPED_TRACE(testing::Message() << at.column << ", " << at.row);
        mesh->SetVertexPosition(at.column, at.row, 1, 1, SfmlDistortionMesh::Absolute);
        mesh->SetVertexColor(at.column, at.row, sf::Color::Red);
        // Values unlike the 1, 1 just written: a refused read must return null and leave both
        // outputs as they were.
        float x = 5, y = 6;
        EXPECT_EQ(mesh->GetVertexPosition(at.column, at.row, x, y, SfmlDistortionMesh::Absolute), nullptr);
        EXPECT_EQ(sf::Vector2f(x, y), sf::Vector2f(5, 6));
        // Outside the grid the colour reads as opaque black, which differs both from the red just
        // passed in and from the white of an untouched vertex.
        EXPECT_EQ(mesh->GetVertexColor(at.column, at.row), sf::Color(0, 0, 0, 255));
    }
    // Looks for red that was written to a neighbouring vertex, as a wrapped index would do.
    for (int k = 0; k < mesh->GetVertexCount(); ++k)
        EXPECT_EQ(mesh->GetVertices()[k].color, sf::Color::White);
}

TEST(DistortionMeshTest, SidesAreBroughtIntoTheUsableRange)
{
    // Each side is limited on its own: at least 2, since fewer points would leave no cell between
    // them, and at most kMaxSide. In the last case the row count 3 stays although the columns are
    // cut.
    const struct {
        int columns, rows, expectColumns, expectRows;
    } cases[] = { { 1, 1, 2, 2 }, { 0, -5, 2, 2 }, { 100000, 3, SfmlDistortionMesh::kMaxSide, 3 } };
    for (const auto& c : cases) {
        THolder<SfmlDistortionMesh> mesh = SfmlDistortionMesh::Create(c.columns, c.rows);
        EXPECT_EQ(mesh->GetColumns(), c.expectColumns);
        EXPECT_EQ(mesh->GetRows(), c.expectRows);
        EXPECT_EQ(mesh->GetVertexCount(), c.expectColumns * c.expectRows);
    }
}

namespace {

// Frames at 0, 0.5 and 1 of a 2 x 2 grid; every point of frame k is at (k x 10, k x 20) plus its
// column and row.
std::vector<CDeformFrame> ThreeDeformFrames()
{
    std::vector<CDeformFrame> frames;
    const float times[] = { 0.0f, 0.5f, 1.0f };
    for (int k = 0; k < 3; ++k) {
        CDeformFrame frame;
        frame.time = times[k];
        frame.columns = 2;
        frame.rows = 2;
        for (int c = 0; c < 2; ++c) {
            // The outer vector holds columns and the inner one rows, so a point is
            // grid[column][row]. In frame 1 the point at column 1, row 0 is (10 + 1, 20 + 0) =
            // (11, 20).
            frame.grid.emplace_back();
            for (int r = 0; r < 2; ++r)
                frame.grid.back().push_back(Vector2(float(k * 10 + c), float(k * 20 + r)));
        }
        frames.push_back(frame);
    }
    return frames;
}

THolder<CDeformGrid> GridOver(const std::vector<CDeformFrame>* frames, float duration)
{
    // Setup has to come first: SetTexture makes the mesh and needs the size that Setup took from
    // the frames. The callers keep the frame vector in a local declared before the grid.
    THolder<CDeformGrid> grid = CDeformGrid::Create();
    grid->Setup(5, THolder<CTextureResource>(), frames, duration);
    grid->SetTexture(nullptr);
    return grid;
}

} // namespace

TEST(DeformGridTest, SetupTakesTheSizeFromTheFirstFrameAndMakesTheMeshItsChild)
{
    const std::vector<CDeformFrame> frames = ThreeDeformFrames();
    THolder<CDeformGrid> grid = GridOver(&frames, 4.25f);
    EXPECT_EQ(grid->GetDepth(), 5);
    EXPECT_EQ(grid->GetColumns(), 2);
    EXPECT_EQ(grid->GetRows(), 2);
    THolder<SfmlDistortionMesh> mesh = grid->GetMesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(grid->GetChildren().size(), 1u);
    EXPECT_EQ(grid->GetChildren().front().Get(), mesh.Get());
    EXPECT_EQ(mesh->GetDepth(), 5);

    // A second mesh replaces the first in the child list too.
    grid->SetTexture(nullptr);
    ASSERT_EQ(grid->GetChildren().size(), 1u);
    EXPECT_EQ(grid->GetChildren().front().Get(), grid->GetMesh().Get());
    // The local holder keeps the replaced mesh alive, so it can still be asked for its parent.
    EXPECT_FALSE(mesh->GetParent());
    grid->Remove(false);
}

TEST(DeformGridTest, UpdateBlendsTheFramesAroundTheProgressAndLoops)
{
    const std::vector<CDeformFrame> frames = ThreeDeformFrames();
    // 4.25 and the time steps used below are exact in binary, so the sums meet the frame times
    // without rounding: 1.0625 / 4.25 = 0.25 and 1.0625 + 3.1875 = 4.25.
    THolder<CDeformGrid> grid = GridOver(&frames, 4.25f);
    THolder<SfmlDistortionMesh> mesh = grid->GetMesh();
    // Gives the next update a colour to overwrite; it writes white along with the position.
    mesh->SetVertexColor(1, 1, sf::Color::Red);

    grid->Update(0.0f);
    EXPECT_EQ(PositionOf(*mesh, 1, 1), sf::Vector2f(1, 1)); // frame 0
    EXPECT_EQ(mesh->GetVertexColor(1, 1), sf::Color::White);

    grid->Update(1.0625f); // p = 0.25: halfway between frames 0 and 1
    EXPECT_FLOAT_EQ(grid->GetProgress(), 0.25f);
    // Column 1, row 0 is (1, 0) in frame 0 and (11, 20) in frame 1, and the middle of those is (6,
    // 10).
    EXPECT_EQ(PositionOf(*mesh, 1, 0), sf::Vector2f(6, 10));
    EXPECT_EQ(PositionOf(*mesh, 0, 1), sf::Vector2f(5, 11));

    grid->Update(3.1875f); // p = 1: the last frame
    EXPECT_EQ(PositionOf(*mesh, 1, 1), sf::Vector2f(21, 41));
    // The step that reaches the duration still shows the last frame. The return to 0 happens in
    // the next call, even with a step of zero.
    grid->Update(0.0f); // time reached the duration: back to 0
    EXPECT_EQ(grid->GetTime(), 0.0f);
    EXPECT_EQ(PositionOf(*mesh, 1, 1), sf::Vector2f(1, 1));
    grid->Remove(false);
}

TEST(DeformGridTest, HoldsTheFirstFrameBeforeItsTimeAndTheLastAfterItsTime)
{
    std::vector<CDeformFrame> frames = ThreeDeformFrames();
    frames[0].time = 0.2f;
    frames[2].time = 0.8f;
    THolder<CDeformGrid> grid = GridOver(&frames, 1.0f);
    THolder<SfmlDistortionMesh> mesh = grid->GetMesh();
    // Progress 0.1 lies before the first frame's time of 0.2, so that frame is shown as it is,
    // with no extrapolation backwards.
    grid->Update(0.1f);
    EXPECT_EQ(PositionOf(*mesh, 0, 0), sf::Vector2f(0, 0));
    grid->Update(0.8f); // p = 0.9
    EXPECT_EQ(PositionOf(*mesh, 0, 0), sf::Vector2f(20, 40));
    grid->Remove(false);
}

TEST(DeformGridTest, MissingFramesOrPointsLeaveTheMeshAlone)
{
    // Without frames there is no size and so no mesh; Update does nothing.
    THolder<CDeformGrid> empty = GridOver(nullptr, 1.0f);
    EXPECT_FALSE(empty->GetMesh());
    empty->Update(0.5f);
    EXPECT_EQ(empty->GetTime(), 0.0f);

    // A later frame whose grid is short moves only the vertices it has.
    std::vector<CDeformFrame> frames = ThreeDeformFrames();
    // Drops the point at column 1, row 1 from the middle frame only. The mesh is still 2 x 2
    // because its size comes from the first frame.
    frames[1].grid[1].pop_back();
    THolder<CDeformGrid> grid = GridOver(&frames, 1.0f);
    THolder<SfmlDistortionMesh> mesh = grid->GetMesh();
    mesh->SetVertexPosition(1, 1, 77, 77, SfmlDistortionMesh::Absolute);
    // Progress 0.5 is exactly the middle frame: column 1, row 0 takes its point (11, 20), while
    // column 1, row 1 has none there and keeps the 77, 77 set above.
    grid->Update(0.5f);
    EXPECT_EQ(PositionOf(*mesh, 1, 0), sf::Vector2f(11, 20));
    EXPECT_EQ(PositionOf(*mesh, 1, 1), sf::Vector2f(77, 77));

    // Setup again without frames keeps the old mesh, but Update no longer reads frames.
    grid->Setup(0, THolder<CTextureResource>(), nullptr, 1.0f);
    grid->Update(0.5f);
    EXPECT_EQ(PositionOf(*mesh, 1, 0), sf::Vector2f(11, 20));
    grid->Remove(false);
}
