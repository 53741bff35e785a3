#pragma once
// The base of the Vizezuzev Edavir board cards: a container that holds the card's face and the effect
// of its chest, and the card's column and row. The three clip operations do nothing here; the generated
// card plays its crack, repair and break segments. Stand-in in part: the set-up, cracking, repair,
// flooding and chest handling of a card come with the Vizezuzev Edavir minigame.

#include "core3/Container.h"

class CForbiddenIslandCard : public Core::CContainer {
public:
    CForbiddenIslandCard() = default;
    // The chest's effect leaves the board with the card (keeping its loaded resources).
    ~CForbiddenIslandCard() override
    {
        if (m_effect)
            m_effect->Remove(false);
        m_effect = Core::THolder<Core::CComponent>();
        m_face = Core::THolder<Core::CComponent>();
    }

    virtual void PlayCrack() { }
    virtual void PlayRepair() { }
    virtual void PlayBreak() { }
    // The anchor on which the card puts its face.
    virtual Core::THolder<Core::CComponent> GetPlace() = 0;

protected:
    Core::THolder<Core::CComponent> m_face;
    Core::THolder<Core::CComponent> m_effect;
    int m_column = 0;
    int m_row = 0;
};
