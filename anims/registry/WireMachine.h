#pragma once
// Base of the generated Wire minigame card machine.

#include "core3/Container.h"

class CWireMachine : public Core::CContainer {
public:
    CWireMachine() = default;
    ~CWireMachine() override;

    // Plays the hand-out of the prize card: the machine's whole key-frame animation.
    virtual void PlayDispense() = 0;
    virtual Core::THolder<Core::CComponent> GetCard() = 0;
    virtual Core::THolder<Core::CComponent> GetHT1() = 0;
    virtual Core::THolder<Core::CComponent> GetHT2() = 0;
    virtual Core::THolder<Core::CComponent> GetHT3() = 0;
    virtual Core::THolder<Core::CComponent> GetHT4() = 0;
    virtual Core::THolder<Core::CComponent> GetHT5() = 0;
    virtual Core::THolder<Core::CComponent> GetHT6() = 0;
    virtual Core::THolder<Core::CComponent> GetHT7() = 0;
    virtual Core::THolder<Core::CComponent> GetHT8() = 0;
};
