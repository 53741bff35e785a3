/*
 * Gives the minigame one abstract view of the card: a derived class must supply each part through
 * its getter, and this base stores none of them.
 */
#pragma once
// Base of the generated Wire minigame prize card.

#include "core3/Container.h"

class CWireCard : public Core::CContainer {
public:
    CWireCard() = default;
    ~CWireCard() override;

    virtual Core::THolder<Core::CComponent> GetGem() = 0;
    virtual Core::THolder<Core::CComponent> GetGold() = 0;
    virtual Core::THolder<Core::CComponent> GetItem() = 0;
    virtual Core::THolder<Core::CComponent> GetItemText() = 0;
    virtual Core::THolder<Core::CComponent> GetText1() = 0;
    virtual Core::THolder<Core::CComponent> GetText2() = 0;
};
