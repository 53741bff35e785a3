#pragma once
// Base of the park's pirate ship rides: its generated subclass hands out the ship, which an animator
// stepped by the global updater list swings to and fro.

#include "core3/Container.h"
#include "park/attractions/AttractionAnimators.h"

class CParkPirateShip : public Core::CContainer {
public:
    // Registers the animator (without a ship until Init).
    CParkPirateShip();
    ~CParkPirateShip() override;

    void Init() override;
    virtual Core::THolder<Core::CContainer> GetShip() { return {}; }

    Core::THolder<CParkPirateShipAnimator> GetShipAnimator() const { return m_animator; }

private:
    Core::THolder<CParkPirateShipAnimator> m_animator;
};
