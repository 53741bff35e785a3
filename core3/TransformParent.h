#pragma once
// A counted 2D placement (position, rotation, scale, opacity) with an optional transform parent.
// The world ("global") transform and opacity are computed lazily when read and cached; version
// counters tell a node when one of its ancestors changed since the last computation.

#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <cstdint>

namespace Core {

class CContainer;

class CTransformParent : public CRefCount {
public:
    CTransformParent();
    CTransformParent(const CTransformParent&) = delete;
    CTransformParent& operator=(const CTransformParent&) = delete;
    ~CTransformParent() override;

    void SetTransformParent(THolder<CTransformParent> parent);
    THolder<CTransformParent> GetTransformParent() const;

    // The position is the translation of the local transform (cells 6 and 7).
    void SetPosition(const Vector2& position);
    void SetPosition(float x, float y);
    void SetX(float x);
    void SetY(float y);
    Vector2 GetPosition() const;

    void SetRotation(float radians);
    float GetRotation() const { return m_rotation; }

    void SetScale(const Vector2& scale);
    void SetScale(float sx, float sy);
    const Vector2& GetScale() const { return m_scale; }

    void SetOpacity(float opacity);
    float GetOpacity() const { return m_opacity; }

    // Sets all six at once; the matrix cells are rebuilt at the next read.
    void SetTransform(float x, float y, float sx, float sy, float rotation, float opacity);
    void SetTransform(const Vector2& position, const Vector2& scale, float rotation, float opacity);

    // Copies opacity, the local cells, rotation and scale of the source, then invalidates.
    void CopyTransform(THolder<CTransformParent> source);

    // Marks this node's own world values stale and tells its descendants it changed.
    void Invalidate();
    void RebuildLocalTransform();
    void UpdateLocalTransform();
    bool IsGlobalTransformStale();
    void UpdateGlobalTransform();
    const Matrix3& GetGlobalTransform();
    const float& GetGlobalOpacity();

    Vector2 LocalToGlobal(Vector2 point);
    // A node whose world transform cannot be inverted (scaled to 0 on an axis) returns the point
    // unchanged: callers only pass points over visible, non-degenerate nodes.
    Vector2 GlobalToLocal(Vector2 point);

    // Splits an affine transform into position, rotation and scale. Only the position cells of the
    // local transform are written; callers store the same matrix in the local transform themselves.
    void SetFromMatrix(const Matrix3& m);
    // Re-expresses the node in the space of other's transform parent.
    void ApplyGlobalTransformOf(THolder<CTransformParent> other);
    // Re-expresses a world-placed node relative to other; nothing happens when other's world
    // transform cannot be inverted.
    void RemoveGlobalTransformOf(THolder<CTransformParent> other);

private:
    friend class CContainer; // cuts the transform-parent link without the version bookkeeping

    uint32_t StampOf() const { return m_version + m_parentStamp; }

    float m_rotation = 0.0f;
    Vector2 m_scale { 1.0f, 1.0f };
    THolder<CTransformParent> m_transformParent;
    Matrix3 m_local;
    Matrix3 m_global;
    float m_opacity = 1.0f;
    float m_globalOpacity = 1.0f;
    uint32_t m_version = 0;
    uint32_t m_parentStamp = 0;
    bool m_localDirty = true;
};

} // namespace Core
