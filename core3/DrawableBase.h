#pragma once
// Base of every drawable leaf: a unit quad from (-0.5, -0.5) to (0.5, 0.5) scaled by the node's scale
// (its size in pixels) and centred on its position. It keeps its membership in its scene's draw list
// in step with its scene holder, visibility flag and depth.

#include "core3/Component.h"
#include "core3/RenderTargetFwd.h"

namespace Core {

class CDrawableBase : public CComponent {
public:
    CDrawableBase();
    ~CDrawableBase() override;

    // Edges included; a drawable whose world transform cannot be inverted is never hit. Neither the
    // visible flag nor scene membership is consulted.
    bool HitTest(const Vector2& point) override;
    // Leaves the parent container and the scene; the visible flag stays cleared afterwards.
    void Remove(bool unload) override;
    Bounds GetBounds() override;
    // Widens r by the axis-aligned box around the quad's four world corners.
    void ExpandBounds(Bounds& r) override;
    void SetScene(THolder<CScene> scene) override;
    void SetVisible(bool visible) override;
    void SetDepth(int depth) override;
    // Draws through the render target from the global transform, global opacity and blend mode.
    virtual void Draw(sf::RenderTarget& target) = 0;

    void SetBlendMode(int blendMode) { m_blendMode = blendMode; }
    int GetBlendMode() const { return m_blendMode; }

private:
    // A holder on this while the object is owned; scene and container lists may hold the last
    // other references during a change of membership.
    THolder<CDrawableBase> KeepAlive();

    int m_blendMode = 0;
};

} // namespace Core
