#pragma once
// Minimal stand-in of the base of the Power minigame's particles, to be completed with that minigame:
// a plain container for now, without the particle's motion values.

#include "core3/Container.h"

class CPowerParticle : public Core::CContainer {
public:
    CPowerParticle() = default;
    ~CPowerParticle() override = default;
};
