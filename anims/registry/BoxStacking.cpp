/*
 * Makes a box's eyes glance about: a timer counts down frame by frame, and when it runs out one
 * random offset is added to both eyes. Each jump starts from the rest positions that SetKind
 * stored, not from the current ones, so the offsets do not add up. SetKind therefore has to run
 * while the eyes still stand as built.
 */
#include "anims/registry/BoxStacking.h"

#include <cmath>
#include <cstdlib>

void CBoxStacking::SetKind(int kind)
{
    m_kind = kind;
    if (const Core::THolder<Core::CComponent> eye = GetEye1())
        m_eye1Rest = eye->GetPosition();
    if (const Core::THolder<Core::CComponent> eye = GetEye2())
        m_eye2Rest = eye->GetPosition();
    switch (kind) {
    case 0:
        m_eyeRange = 2;
        break;
    case 1:
    case 2:
    case 3:
        m_eyeRange = 5;
        break;
    case 4:
        m_eyeRange = 4;
        break;
    default:
        break;
    }
}

void CBoxStacking::SetOverOpacity(float opacity)
{
    if (const Core::THolder<Core::CComponent> over = GetOverState())
        over->SetOpacity(opacity);
}

void CBoxStacking::UpdateEyes(float dt)
{
    m_eyeTimer -= dt;
    if (m_eyeTimer <= 0.0f)
        MoveEyes();
}

void CBoxStacking::MoveEyes()
{
    PickEyePositions();
    if (const Core::THolder<Core::CComponent> eye = GetEye1())
        eye->SetPosition(m_eye1);
    if (const Core::THolder<Core::CComponent> eye = GetEye2())
        eye->SetPosition(m_eye2);
}

void CBoxStacking::PickEyePositions()
{
    const bool inside = (std::rand() & 1) != 0;
    const Core::Vector2 offset = RandomEyeOffset(m_eyeRange, inside);
    m_eye1 = Core::Vector2(m_eye1Rest.x + offset.x, m_eye1Rest.y + offset.y);
    m_eye2 = Core::Vector2(m_eye2Rest.x + offset.x, m_eye2Rest.y + offset.y);
    m_eyeTimer = static_cast<float>(std::rand() % 700) / 100.0f + 4.0f;
}

Core::Vector2 CBoxStacking::RandomEyeOffset(int range, bool inside)
{
    const int square = range * range;
    // A range of 0 leaves the eyes where they are.
    if (square <= 0)
        return Core::Vector2(0.0f, 0.0f);
    // The remainder is below square, so the root under h stays positive: for range 5, x is at most
    // the root of 24, about 4.9, and h is about 1.
    float x = std::sqrt(static_cast<float>(std::rand() % square));
    if ((std::rand() & 2) == 0)
        x = -x;
    const float sign = (std::rand() & 2) != 0 ? 1.0f : -1.0f;
    const float h = std::sqrt(static_cast<float>(square) - x * x);
    // Stays 0 inside the circle when h is below 1, where the whole-number modulo would divide by
    // zero.
    float y = 0.0f;
    if (!inside)
        y = h * sign;
    else if (h >= 1.0f)
        y = static_cast<float>(std::rand() % static_cast<int>(h)) * sign;
    return Core::Vector2(x, y);
}
