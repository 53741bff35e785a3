#pragma once
// The base of the Power minigame's particles (wind puffs, lights, bubbles): a container that keeps its
// own copy of its position, moves it every frame and counts the board cells it enters. The minigame
// tests a particle only when it enters a new cell (the step functions' result).

#include "core3/Container.h"
#include "core3/MathTypes.h"

class CPowerParticle : public Core::CContainer {
public:
    CPowerParticle() = default;
    ~CPowerParticle() override = default;

    // Wind and light: along (dx, dy); true when the particle has travelled one cell since the last change
    // of cell (cell += (dx, dy), steps + 1).
    bool MoveStraight(float dt);
    // Bubbles: like MoveStraight with a sideways wobble of sin(phase) x 30 pixels per second; steps are
    // not counted.
    bool MoveWavy(float dt);
    // Takes the picture's present position as the particle's own.
    void ReadPosition() { m_position = GetPosition(); }

    float m_progress = 70.0f;
    float m_cellLength = 70.0f;
    int m_dx = 0;
    int m_dy = 0;
    float m_speed = 70.0f;
    int m_cellX = 0;
    int m_cellY = 0;
    Core::Vector2 m_position;
    float m_phase = 0.0f;
    float m_extraSpeed = 0.0f;
    int m_steps = 0;
};
