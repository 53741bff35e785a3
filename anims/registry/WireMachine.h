#pragma once
// Base of the generated Wire minigame card machine.

#include "anims/registry/WireCard.h"
#include "core3/Container.h"

class CWireMachine : public Core::CContainer {
public:
    CWireMachine() = default;
    ~CWireMachine() override;

    // Plays the hand-out of the prize card: the machine's key-frame animation from 0 to 2 s, once.
    virtual void PlayClip() = 0;
    // The prize card that the machine hands out.
    virtual Core::THolder<CWireCard> GetCard() = 0;
    virtual Core::THolder<Core::CComponent> GetHT1() = 0;
    virtual Core::THolder<Core::CComponent> GetHT2() = 0;
    virtual Core::THolder<Core::CComponent> GetHT3() = 0;
    virtual Core::THolder<Core::CComponent> GetHT4() = 0;
    virtual Core::THolder<Core::CComponent> GetHT5() = 0;
    virtual Core::THolder<Core::CComponent> GetHT6() = 0;
    virtual Core::THolder<Core::CComponent> GetHT7() = 0;
    virtual Core::THolder<Core::CComponent> GetHT8() = 0;
};
