#pragma once
// A container that owns one distortion mesh and plays an authored deformation on it: a list of deform
// frames, each a full grid of vertex positions, blended over a looping duration. Screens put one in
// place of a sprite to make a picture sway; the owner calls Update once per frame.

#include "core3/Container.h"
#include "core3/MathTypes.h"

#include <vector>

namespace sf {
inline namespace md3 {
    class Texture;
}
} // namespace sf

namespace Core {

class CTextureResource;

// One deform frame: the frame's time as a fraction of the duration (frames ascend in time) and the
// vertex positions in texture pixels, one list per column with one point per row. The deform grid
// reads the column and row counts from the first frame only.
struct CDeformFrame {
    float time = 0.0f;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<Vector2>> grid;
};

} // namespace Core

class SfmlDistortionMesh;

class CDeformGrid : public Core::CContainer {
public:
    static Core::THolder<CDeformGrid> Create();

    CDeformGrid();
    ~CDeformGrid() override;

    // Depth, frames and duration; the time goes back to 0 and columns and rows come from the first
    // frame (0 without frames). The frames are not copied: they must outlive the grid. With an image,
    // SetImage follows.
    void Setup(int depth, Core::THolder<Core::CTextureResource> image,
        const std::vector<Core::CDeformFrame>* frames, float duration);
    // A new mesh of the grid's columns and rows over the image's sheet replaces the grid's mesh (and
    // child). Nothing without columns or rows.
    void SetImage(Core::THolder<Core::CTextureResource> image);
    // The same with a texture given directly (not owned).
    void SetTexture(const sf::Texture* texture);
    // Advances the looping time and poses the mesh: the two frames around time / duration are blended
    // linearly; before the first frame's time the first frame holds, after the last the last. Nothing
    // without a mesh.
    void Update(const float& dt);
    // time / duration; 0 for a duration of 0.
    float GetProgress() const;

    Core::THolder<SfmlDistortionMesh> GetMesh() const;
    float GetTime() const { return m_time; }
    float GetDuration() const { return m_duration; }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }

private:
    void ReplaceMesh(Core::THolder<SfmlDistortionMesh> mesh);

    float m_duration = 0.0f;
    float m_time = 0.0f;
    int m_columns = 0;
    int m_rows = 0;
    const std::vector<Core::CDeformFrame>* m_frames = nullptr;
    const sf::Texture* m_texture = nullptr;
    Core::THolder<SfmlDistortionMesh> m_mesh;
};
