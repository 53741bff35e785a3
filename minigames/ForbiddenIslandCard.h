#pragma once
// One island card of the Vizezuzev Edavir board: its picture kind (0 to 11), its cell, whether it is
// cracked (flooded) or broken (sunk), and the treasure chest it may carry with the particle effect that
// marks it. The three clip operations do nothing here; the generated card (Anims::CForbiddenCardAnim)
// plays its crack, repair and break segments and answers GetPlace. The set-up and the operations the
// game calls live with the minigame (minigames/vizezuzev_edavir/ForbiddenIslandCard.cpp).

#include "core3/Container.h"

#include <utility>

class CForbiddenIslandCard : public Core::CContainer {
public:
    CForbiddenIslandCard() = default;
    // The chest's effect leaves the board with the card (keeping its loaded resources).
    ~CForbiddenIslandCard() override
    {
        if (m_effect)
            m_effect->Remove(false);
        m_effect = Core::THolder<Core::CComponent>();
        m_chest = Core::THolder<Core::CContainer>();
        m_face = Core::THolder<Core::CComponent>();
    }

    virtual void PlayCrack() { }
    virtual void PlayRepair() { }
    virtual void PlayBreak() { }
    // The anchor on which the card puts its face and its chest.
    virtual Core::THolder<Core::CComponent> GetPlace() = 0;

    // Fills a new card: the face of the kind (none outside 0 to 11), and for a chest index of 0 or more
    // a closed chest with its effect; a cracked card plays its crack at once.
    void Setup(int column, int row, int type, bool cracked, int chestIndex);
    // Hit by a turn card: a sound; a sound card cracks, a cracked one breaks and sinks.
    void Crack();
    // Closes the crack again.
    void Repair();
    // The chest leaves the card; the chest index becomes 0.
    void TakeChest();
    // Takes the chest's effect off; nothing without one.
    void RemoveEmitter();

    // (column, row)
    std::pair<int, int> GetCell() const { return { m_column, m_row }; }
    int GetType() const { return m_type; }
    bool IsCracked() const { return m_cracked; }
    bool IsBroken() const { return m_broken; }
    // -1 without a chest; 0 for a chest that counts for nothing or was taken; 1 or more a treasure.
    int GetChestIndex() const { return m_chestIndex; }
    Core::THolder<Core::CContainer> GetChest() const { return m_chest; }
    Core::THolder<Core::CComponent> GetEmitter() const { return m_effect; }

protected:
    Core::THolder<Core::CComponent> m_face;
    Core::THolder<Core::CComponent> m_effect;
    int m_column = 0;
    int m_row = 0;

private:
    int m_type = -1;
    bool m_cracked = false;
    bool m_broken = false;
    Core::THolder<Core::CContainer> m_chest;
    int m_chestIndex = -1;
};
