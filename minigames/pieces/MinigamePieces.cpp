// The minigame piece bases: the destructors of the pieces that add only accessors, and the particles'
// movement.

#include "minigames/pieces/PowerParticle.h"
#include "minigames/pieces/TrainPipeAnim.h"
#include "minigames/pieces/WirePointAnim.h"

#include <cmath>
#include <numbers>

CTrainPipeAnim::~CTrainPipeAnim() = default;
CWirePointAnim::~CWirePointAnim() = default;

bool CPowerParticle::MoveStraight(float dt)
{
    // Progress starts equal to the cell length, so a new particle reports a cell on its first
    // step. With the default speed and length of 70, the next one follows about a second later.
    m_progress += dt * (m_speed + m_extraSpeed);
    m_position.x += static_cast<float>(m_dx) * m_speed * dt;
    m_position.y += static_cast<float>(m_dy) * (m_speed + m_extraSpeed) * dt;
    SetPosition(m_position);
    if (m_progress < m_cellLength)
        return false;
    // Distance beyond the cell is not carried over: 71 restarts from 0, not 1.
    m_progress = 0.0f;
    m_cellX += m_dx;
    m_cellY += m_dy;
    ++m_steps;
    return true;
}

bool CPowerParticle::MoveWavy(float dt)
{
    constexpr float kPi = std::numbers::pi_v<float>;
    // The phase grows by pi per second, so one full wobble takes two seconds before it wraps to 0.
    m_phase += dt * kPi;
    if (m_phase > 2.0f * kPi)
        m_phase = 0.0f;
    m_position.x += static_cast<float>(m_dx) * m_speed * dt + dt * std::sin(m_phase) * 30.0f;
    m_position.y += static_cast<float>(m_dy) * (m_speed + m_extraSpeed) * dt;
    m_progress += dt * (m_speed + m_extraSpeed);
    SetPosition(m_position);
    if (m_progress < m_cellLength)
        return false;
    m_progress = 0.0f;
    m_cellX += m_dx;
    m_cellY += m_dy;
    return true;
}
