#pragma once
// A point of the Wire board: a target marker of the level scene, or a node that wires start from
// (movable ones the player drags, fixed ones stay). Its picture shows "Active" or "Inactive"; a target
// is active while it lies on a wire.

#include "anims/registry/WirePointAnim.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

class CWirePoint : public Core::CRefCount {
public:
    // A point counts as on a wire within this distance of it.
    static constexpr float kOnWireDistance = 5.0f;

    static Core::THolder<CWirePoint> Create(Core::THolder<CWirePointAnim> picture, bool movable);

    CWirePoint(Core::THolder<CWirePointAnim> picture, bool movable);
    ~CWirePoint() override;

    Core::THolder<CWirePointAnim> GetVisual() const { return m_picture; }
    Core::Vector2 GetPosition() const;
    bool IsMovable() const { return m_movable; }
    bool IsOnWire() const { return m_onWire; }
    void SetOnWire(bool onWire) { m_onWire = onWire; }
    // "Active" shown, "Inactive" hidden; SetInactive the other way round.
    void SetActive();
    void SetInactive();
    // Whether the point lies on the wire from a to b: within 5 pixels of its line, and with the foot of
    // the perpendicular strictly between the ends. Sets the on-wire flag and the look to match.
    bool TestOnSegment(const Core::Vector2& a, const Core::Vector2& b);

private:
    void Show(bool active);

    Core::THolder<CWirePointAnim> m_picture;
    bool m_onWire = false;
    bool m_movable = false;
};

// One wire between two nodes; its picture is a bar stretched between them.
class CWireLine : public Core::CRefCount {
public:
    static Core::THolder<CWireLine> Create(
        Core::THolder<Core::CContainer> picture, Core::THolder<CWirePoint> first, Core::THolder<CWirePoint> second);

    CWireLine(Core::THolder<Core::CContainer> picture, Core::THolder<CWirePoint> first, Core::THolder<CWirePoint> second);
    ~CWireLine() override;

    Core::THolder<Core::CContainer> GetSprite() const { return m_picture; }
    Core::THolder<CWirePoint> GetFirst() const { return m_first; }
    Core::THolder<CWirePoint> GetSecond() const { return m_second; }
    // The second end for the first, the first for the second, else empty.
    Core::THolder<CWirePoint> GetOtherEnd(const Core::THolder<CWirePoint>& node) const;

private:
    Core::THolder<Core::CContainer> m_picture;
    Core::THolder<CWirePoint> m_first;
    Core::THolder<CWirePoint> m_second;
};
