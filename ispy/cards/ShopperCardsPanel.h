#pragma once
// The row of shopper cards at the bottom of a hidden-object scene: four slots that show one card (or two
// word cards), the queue of cards waiting for a slot, the conveyor that brings a refilled slot in from
// the right and packs the others to the left, and the retiring of completed cards. The row runs its
// movements and effects on its own action worker. Main thread only.

#include "anims/menus/ShopperCardsPanelAnim.h"
#include "core3/Action.h"
#include "core3/Strategies.h"
#include "ispy/cards/ShopperCard.h"

#include <list>
#include <string>
#include <vector>

namespace Anims {
class CPlace;
}

// Quartic ease in and out between two points.
template <class T> class DoExpStrategy;

template <> class DoExpStrategy<Core::Vector2> : public Core::DoBaseStrategy<Core::Vector2> {
public:
    static Core::THolder<Core::DoBaseStrategy<Core::Vector2>> Create(
        const Core::Vector2& from, const Core::Vector2& to);

    DoExpStrategy(const Core::Vector2& from, const Core::Vector2& to)
        : m_from(from)
        , m_to(to)
    {
    }
    bool Calc(Core::Vector2& out, const float& t) override;

private:
    Core::Vector2 m_from;
    Core::Vector2 m_to;
};

class CShopperCardSlot : public Core::UI::CControlBase {
public:
    CShopperCardSlot(const Core::Vector2& position, int depth);
    ~CShopperCardSlot() override;

    // The card's view becomes a child and a child control of the slot.
    void AddCard(Core::THolder<CShopperCard> card);
    // The card's view leaves the slot; the card is forgotten.
    void RemoveCard(Core::THolder<CShopperCard> card);

    std::vector<Core::THolder<CShopperCard>>& GetCards() { return m_cards; }

    bool idle = true;

private:
    std::vector<Core::THolder<CShopperCard>> m_cards;
};

// What a tick-off reports about the card it ticked.
struct ShopperTickOff {
    float price = 0.0f;
    float speedBonus = 0.0f;
    int cardCode = 0; // lower + order x 10 of the card
    int role = SCR_NoCard;
};

class CShopperCardsPanel : public Anims::CShopperCardsPanelAnim, public Core::CActionWorker {
public:
    // Four slots 185 apart to the left of the place, at the place's depth.
    explicit CShopperCardsPanel(Core::THolder<Anims::CPlace> place);
    ~CShopperCardsPanel() override;

    // Appends the card to the queue.
    void AddCard(Core::THolder<CShopperCard> card);
    // Runs the row's actions, fills an empty slot when the cool-down allows and updates the shown cards.
    // Returns the items that became findable in this update. (The control tree's own per-frame update,
    // Update(const float&), stays the base's and is reached through the base class.)
    std::vector<Core::THolder<CISpyGameObject>> Update(float dt);

    Core::THolder<CShopperCard> FindCardAt(const Core::Vector2& point);
    bool AreAllSlotsEmpty() const;
    void HideHighlights();
    void HighlightCardAt(const Core::Vector2& point);
    Core::Vector2 GetCardSlotPosition(Core::THolder<CShopperCard> card);
    // Ticks the item off the first shown card that holds it; true when that completed the card, which
    // then retires. caption and record describe the ticked card.
    bool TickOffItem(Core::THolder<CISpyGameObject> item, std::wstring& caption, ShopperTickOff& record);

    const std::list<Core::THolder<CShopperCard>>& GetQueue() const { return m_queue; }
    const std::vector<Core::THolder<CShopperCardSlot>>& GetSlots() const { return m_slots; }
    const std::vector<Core::Vector2>& GetSlotPositions() const { return m_slotPositions; }
    Core::Vector2 GetEntryPosition() const { return m_entryPosition; }
    float GetCoolDown() const { return m_coolDown; }
    int GetFillings() const { return m_fillings; }

private:
    // Places the first queued card (and, for a word card, a second waiting word card) in the slot, which
    // jumps to the entry position; then sorts the row and starts the moves that pack it.
    std::vector<Core::THolder<CISpyGameObject>> FillSlot(Core::THolder<CShopperCardSlot> slot);
    void PlaceCardInSlot(Core::THolder<CShopperCard> card, Core::THolder<CShopperCardSlot> slot);
    Core::THolder<CShopperCard> FindQueuedCardByRole(int role);
    void RetireCard(Core::THolder<CShopperCardSlot> slot, Core::THolder<CShopperCard> card);
    void FadeOutCard(Core::THolder<CShopperCard> card);

    std::list<Core::THolder<CShopperCard>> m_queue;
    std::vector<Core::THolder<CShopperCardSlot>> m_slots;
    std::vector<Core::Vector2> m_slotPositions;
    Core::Vector2 m_entryPosition;
    int m_cardsAdded = 0;
    int m_fillings = 0;
    float m_coolDown = 0.0f;
    float m_moveDuration = 0.35f;
};
