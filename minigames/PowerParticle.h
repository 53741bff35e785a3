#pragma once
// The base of the Power minigame's particles (wind puffs, lights, bubbles): a container that the
// minigame moves and fades; the particles' motion belongs to the minigame.

#include "core3/Container.h"

class CPowerParticle : public Core::CContainer {
public:
    CPowerParticle() = default;
    ~CPowerParticle() override = default;
};
