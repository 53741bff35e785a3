/*
 * Places points on the board through their pictures, tests them against one wire segment at a time
 * and shows the result by trading opacity between two picture parts. A wire only ties a picture to
 * its two end nodes, so it can be followed from either end.
 */
#include "minigames/wire/WirePoint.h"

#include <cmath>
#include <utility>

Core::THolder<CWirePoint> CWirePoint::Create(Core::THolder<CWirePointAnim> picture, bool movable)
{
    return Core::THolder<CWirePoint>(new CWirePoint(std::move(picture), movable));
}

CWirePoint::CWirePoint(Core::THolder<CWirePointAnim> picture, bool movable)
    : m_picture(std::move(picture))
    , m_movable(movable)
{
}

CWirePoint::~CWirePoint() = default;

Core::Vector2 CWirePoint::GetPosition() const { return m_picture ? m_picture->GetPosition() : Core::Vector2(); }

void CWirePoint::Show(bool active)
{
    if (!m_picture)
        return;
    if (const Core::THolder<Core::CComponent> on = m_picture->GetActivePart())
        on->SetOpacity(active ? 1.0f : 0.0f);
    if (const Core::THolder<Core::CComponent> off = m_picture->GetInactivePart())
        off->SetOpacity(active ? 0.0f : 1.0f);
}

void CWirePoint::SetActive() { Show(true); }
void CWirePoint::SetInactive() { Show(false); }

bool CWirePoint::TestOnSegment(const Core::Vector2& a, const Core::Vector2& b)
{
    const Core::Vector2 p = GetPosition();
    const float c = std::hypot(a.x - b.x, a.y - b.y);
    // The numerator is twice the area of the triangle a, b, p; divided by the length c it gives
    // the height of p above the line. With coinciding ends c is 0, and the distance to a avoids
    // the division.
    const float distance = c > 0.0f
        ? std::fabs((b.x - a.x) * p.y + (a.y - b.y) * p.x + (a.x * b.y - a.y * b.x)) / c
        : std::hypot(p.x - a.x, p.y - a.y);
    // With a = (0, 0) and b = (100, 0), p = (103, 0) has distance 0 but toA 103 against about
    // 100.04, so it is off the wire.
    const float toA = std::hypot(p.x - a.x, p.y - a.y);
    const float toB = std::hypot(p.x - b.x, p.y - b.y);
    // Both angles at the ends acute: the foot of the perpendicular lies between them.
    m_onWire = distance <= kOnWireDistance && toA < std::sqrt(toB * toB + c * c) && toB < std::sqrt(c * c + toA * toA);
    // A miss clears an earlier hit, so a caller trying several wires must stop at the first one
    // that holds the point.
    Show(m_onWire);
    return m_onWire;
}

Core::THolder<CWireLine> CWireLine::Create(
    Core::THolder<Core::CContainer> picture, Core::THolder<CWirePoint> first, Core::THolder<CWirePoint> second)
{
    return Core::THolder<CWireLine>(new CWireLine(std::move(picture), std::move(first), std::move(second)));
}

CWireLine::CWireLine(Core::THolder<Core::CContainer> picture, Core::THolder<CWirePoint> first, Core::THolder<CWirePoint> second)
    : m_picture(std::move(picture))
    , m_first(std::move(first))
    , m_second(std::move(second))
{
}

CWireLine::~CWireLine() = default;

Core::THolder<CWirePoint> CWireLine::GetOtherEnd(const Core::THolder<CWirePoint>& node) const
{
    if (node == m_first)
        return m_second;
    if (node == m_second)
        return m_first;
    return {};
}
