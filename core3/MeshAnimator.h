#pragma once
// Plays a mesh animation of the key-frame store on a vertex array (a distortion mesh's vertices): the
// positions and opacities of the vertices are blended between the two stored frames around the
// current time. The clock is that of CTimedAnimator.

#include "core3/TimedAnimator.h"

#include <string>

namespace sf {
class Vertex;
}

namespace Core {

struct CMeshAnimationData;

class CMeshAnimator : public CTimedAnimator {
public:
    // Empty when the store has no mesh animation of that name.
    static THolder<CMeshAnimator> Create(const std::wstring& name);
    static THolder<CMeshAnimator> CreateFromData(const CMeshAnimationData* animation);

    // The vertex array the poses are written to, not owned; it must outlive the animator's
    // registration. At most count vertices are written.
    void SetTarget(sf::Vertex* vertices, int count);
    void SetLoop(bool loop) { SetLoopFlag(loop); }
    // time = duration x progress, then a step of 0, which writes the pose at once.
    void SetProgress(float progress);
    // The vertex count of the animation's first frame; 0 without an animation or frames.
    int GetVertexCount() const;

    const CMeshAnimationData* GetAnimation() const { return m_animation; }

protected:
    // Writes the pose for the current time when a vertex array is set.
    void Step() override;

private:
    explicit CMeshAnimator(const CMeshAnimationData* animation);

    const CMeshAnimationData* m_animation = nullptr; // owned by the store
    sf::Vertex* m_vertices = nullptr;
    int m_vertexCount = 0;
};

} // namespace Core
