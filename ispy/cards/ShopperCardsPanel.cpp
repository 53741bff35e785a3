/*
 * Keeps a row of four card slots filled from a queue of waiting cards. Update advances the
 * actions, gives a queued card to an empty slot and packs the occupied slots to the left; FillSlot
 * does both the filling and the packing. A find enters through TickOffItem, and a completed card
 * then passes through a timed chain of flash, fade and removal. Only the last step empties the
 * slot, so the slot counts as occupied until then and Update can refill it afterwards. The
 * cool-down and the idle flags of the slots keep fills and moves from overlapping wrongly.
 */
#include "ispy/cards/ShopperCardsPanel.h"

#include "anims/menus/Place.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "ispy/GameProgress.h"
#include "ispy/ShopperCardBaseAnim.h"
#include "ispy/board/ISpyGameObject.h"

#include <algorithm>
#include <utility>

// ---- DoExpStrategy ----

Core::THolder<Core::DoBaseStrategy<Core::Vector2>> DoExpStrategy<Core::Vector2>::Create(
    const Core::Vector2& from, const Core::Vector2& to)
{
    return Core::THolder<Core::DoBaseStrategy<Core::Vector2>>(new DoExpStrategy(from, to));
}

bool DoExpStrategy<Core::Vector2>::Calc(Core::Vector2& out, const float& t)
{
    // Both halves meet at d = 0.5. For t = 0.25, e is 0.5 and d is 0.03125; for t = 0.75, f is 0.5
    // and d is 0.96875. t is expected in 0..1 and is not clamped.
    const float e = 2.0f * t;
    float d;
    if (t < 0.5f) {
        d = e * e * e * e / 2.0f;
    } else {
        const float f = 2.0f - 2.0f * t;
        d = (1.0f - f * f * f * f) / 2.0f + 0.5f;
    }
    out = Core::Vector2(m_from.x + (m_to.x - m_from.x) * d, m_from.y + (m_to.y - m_from.y) * d);
    return true;
}

// ---- CShopperCardSlot ----

CShopperCardSlot::CShopperCardSlot(const Core::Vector2& position, int depth)
{
    SetPosition(position);
    SetDepth(depth);
}

CShopperCardSlot::~CShopperCardSlot() = default;

void CShopperCardSlot::AddCard(Core::THolder<CShopperCard> card)
{
    const Core::THolder<CShopperCardBaseAnim> visual = card->GetVisual();
    // A card without a view is still stored below, so it occupies the slot all the same.
    if (visual) {
        AddChild(visual);
        AddChildControl(visual);
    }
    m_cards.push_back(std::move(card));
}

void CShopperCardSlot::RemoveCard(Core::THolder<CShopperCard> card)
{
    if (!card)
        return;
    // The view is detached even when the card is not in this slot's list. Once the list is empty,
    // Update sees the slot as free.
    if (const Core::THolder<CShopperCardBaseAnim> visual = card->GetVisual())
        visual->Remove(false);
    const auto found = std::find(m_cards.begin(), m_cards.end(), card);
    if (found != m_cards.end())
        m_cards.erase(found);
}

// ---- CShopperCardsPanel ----

namespace {

using CardCall = Core::CMethodDelegate1<CShopperCardsPanel, void, Core::THolder<CShopperCard>>;
using SlotCardCall = Core::CMethodDelegate1<CShopperCardSlot, void, Core::THolder<CShopperCard>>;

Core::THolder<Core::CSprite> PlateOf(const Core::THolder<CShopperCard>& card)
{
    const Core::THolder<CShopperCardBaseAnim> visual = card->GetVisual();
    return visual ? visual->GetMetal() : Core::THolder<Core::CSprite>();
}

Core::THolder<Core::CActionBase> PlateFlash(const Core::THolder<Core::CSprite>& plate, float from, float to)
{
    // The three line strategies share one range, so the values they drive rise or fall together
    // over 0.2 seconds.
    return Core::CChangeColorAction<Core::THolder<Core::CSprite>>::Create(plate, 0.2f,
        Core::THolder<Core::DoBaseStrategy<float>>(), Core::DoLineStrategy<float>::Create(from, to),
        Core::DoLineStrategy<float>::Create(from, to), Core::DoLineStrategy<float>::Create(from, to), false);
}

} // namespace

CShopperCardsPanel::CShopperCardsPanel(Core::THolder<Anims::CPlace> place)
{
    if (place)
        m_entryPosition = place->GetPosition();
    const int depth = place ? place->GetDepth() : 0;
    // The first slot lies 185 left of the entry position and the fourth 740 left of it. The entry
    // position itself is not a resting place; refilled slots start from it.
    float x = m_entryPosition.x;
    for (int i = 0; i < 4; ++i) {
        x -= 185.0f;
        const Core::THolder<CShopperCardSlot> slot(new CShopperCardSlot(Core::Vector2(x, m_entryPosition.y), depth));
        AddChild(slot);
        AddChildControl(slot);
        slot->idle = true;
        slot->SetName(Core::Format(L"{0} slot", i));
        m_slots.push_back(slot);
        m_slotPositions.push_back(slot->GetPosition());
    }
    // The slots were made from right to left. Reversing them gives the same left-to-right order as
    // the sorted positions, which FillSlot relies on when it pairs the two lists.
    std::reverse(m_slots.begin(), m_slots.end());
    std::sort(m_slotPositions.begin(), m_slotPositions.end(),
        [](const Core::Vector2& a, const Core::Vector2& b) { return a.x < b.x; });
}

// The actions hold pointers to this panel and to the slots' idle flags, so they are dropped before
// the members are destroyed.
CShopperCardsPanel::~CShopperCardsPanel() { ClearActions(); }

void CShopperCardsPanel::AddCard(Core::THolder<CShopperCard> card)
{
    m_queue.push_back(std::move(card));
    ++m_cardsAdded;
}

std::vector<Core::THolder<CISpyGameObject>> CShopperCardsPanel::Update(float dt)
{
    const float step = dt;
    UpdateActions(step);
    std::vector<Core::THolder<CISpyGameObject>> result;
    bool filled = false;
    // A copy: filling sorts the slot list.
    const std::vector<Core::THolder<CShopperCardSlot>> slots = m_slots;
    for (const Core::THolder<CShopperCardSlot>& slot : slots) {
        if (slot->GetCards().empty()) {
            // Placing a card raises the cool-down, so at most one slot receives cards in an update
            // and a later empty slot cannot overwrite result. The test needs exactly 0, which the
            // end of this method restores.
            if (m_coolDown == 0.0f) {
                result = FillSlot(slot);
                filled = true;
            }
        } else {
            const std::vector<Core::THolder<CShopperCard>> cards = slot->GetCards();
            for (const Core::THolder<CShopperCard>& card : cards)
                card->Update(dt);
        }
    }
    // Without a slot, FillSlot only packs the row. This picks up slots that were still moving when
    // the last fill set the targets.
    if (!filled)
        FillSlot(Core::THolder<CShopperCardSlot>());
    m_moveDuration = 0.35f;
    // The value may drop below zero here and is set back to 0 one update later. With 0.35 left and
    // steps of 0.1 it goes to about 0.25, 0.15, 0.05 and -0.05, then to 0, and the next update may
    // fill.
    if (m_coolDown > 0.0f)
        m_coolDown -= dt;
    else
        m_coolDown = 0.0f;
    return result;
}

std::vector<Core::THolder<CISpyGameObject>> CShopperCardsPanel::FillSlot(Core::THolder<CShopperCardSlot> slot)
{
    std::vector<Core::THolder<CISpyGameObject>> result;
    bool placed = false;
    if (slot) {
        if (!m_queue.empty()) {
            // A holder of its own, because PlaceCardInSlot erases the card from the queue.
            const Core::THolder<CShopperCard> first = m_queue.front();
            result.insert(result.end(), first->GetItems().begin(), first->GetItems().end());
            PlaceCardInSlot(first, slot);
            placed = true;
            if (first->GetRole() == SCR_Word && !m_queue.empty()) {
                // The partner may stand anywhere in the queue and overtakes the cards before it:
                // from word A, riddle B, word C, the slot gets A and C while B moves to the front.
                if (const Core::THolder<CShopperCard> second = FindQueuedCardByRole(SCR_Word)) {
                    PlaceCardInSlot(second, slot);
                    result.insert(result.end(), second->GetItems().begin(), second->GetItems().end());
                }
            }
        }
        // The jump to the entry makes this slot the rightmost for the sort below. It happens with
        // an empty queue too.
        slot->SetPosition(m_entryPosition);
    }
    std::stable_sort(m_slots.begin(), m_slots.end(),
        [](const Core::THolder<CShopperCardSlot>& a, const Core::THolder<CShopperCardSlot>& b) {
            return a->GetPosition().x < b->GetPosition().x;
        });
    std::stable_sort(m_slotPositions.begin(), m_slotPositions.end(),
        [](const Core::Vector2& a, const Core::Vector2& b) { return a.x < b.x; });
    // Counts only occupied slots, so gaps close. If the leftmost slot was refilled, the other
    // three each take the position to their left and the refilled one takes the last.
    size_t k = 0;
    for (const Core::THolder<CShopperCardSlot>& each : m_slots) {
        if (each->GetCards().empty())
            continue;
        const Core::Vector2 target = m_slotPositions[std::min(k, m_slotPositions.size() - 1)];
        ++k;
        const Core::Vector2 position = each->GetPosition();
        // A slot in flight is left alone until its move sets idle again; a second move would
        // otherwise compete with the first.
        if (each->idle && (position.x != target.x || position.y != target.y)) {
            each->idle = false;
            AddAction(Core::CFlyAction::CreateMove(
                each, m_moveDuration, DoExpStrategy<Core::Vector2>::Create(position, target), false))
                ->Then(Core::CSetValueAction<bool>::Create(&each->idle, true));
        }
    }
    if (placed) {
        // The queue shrinks only by placing, so this is true while fewer than four cards have been
        // placed. With 10 added, three placed leave 7 and 6 < 7 holds; after the fourth, 6 < 6
        // fails. The opening fills thus follow each other after 0.1925 seconds instead of 0.35.
        const bool early = m_cardsAdded - 4 < static_cast<int>(m_queue.size());
        m_coolDown = early ? m_moveDuration * 0.55f : m_moveDuration;
    }
    return result;
}

void CShopperCardsPanel::PlaceCardInSlot(Core::THolder<CShopperCard> card, Core::THolder<CShopperCardSlot> slot)
{
    const Core::THolder<CShopperCardBaseAnim> visual = card->GetVisual();
    if (visual)
        visual->SetOpacity(1.0f);
    card->Activate();
    Core::Vector2 offset(0.0f, 0.0f);
    // Only the first card of a slot raises m_fillings, so the two word cards of a slot share one
    // order number and differ by lower. They sit 34 above and 34 below the slot's centre.
    if (card->GetRole() != SCR_Word) {
        ++m_fillings;
    } else if (slot->GetCards().empty()) {
        offset = Core::Vector2(0.0f, -34.0f);
        ++m_fillings;
        card->lower = 0;
    } else {
        offset = Core::Vector2(0.0f, 34.0f);
        card->lower = 1;
    }
    card->order = m_fillings;
    if (visual)
        visual->SetPosition(offset);
    slot->AddCard(card);
    const auto queued = std::find(m_queue.begin(), m_queue.end(), card);
    if (queued != m_queue.end())
        m_queue.erase(queued);
}

Core::THolder<CShopperCard> CShopperCardsPanel::FindQueuedCardByRole(int role)
{
    for (const Core::THolder<CShopperCard>& card : m_queue)
        if (card->GetRole() == role)
            return card;
    return Core::THolder<CShopperCard>();
}

Core::THolder<CShopperCard> CShopperCardsPanel::FindCardAt(const Core::Vector2& point)
{
    for (const Core::THolder<CShopperCardSlot>& slot : m_slots)
        for (const Core::THolder<CShopperCard>& card : slot->GetCards())
            if (const Core::THolder<CShopperCardBaseAnim> visual = card->GetVisual())
                if (visual->HitTest(point))
                    return card;
    return Core::THolder<CShopperCard>();
}

bool CShopperCardsPanel::AreAllSlotsEmpty() const
{
    // Cards still waiting in the queue are not considered, and a retiring card counts until it is
    // removed.
    return std::all_of(m_slots.begin(), m_slots.end(),
        [](const Core::THolder<CShopperCardSlot>& slot) { return slot->GetCards().empty(); });
}

void CShopperCardsPanel::HideHighlights()
{
    for (const Core::THolder<CShopperCardSlot>& slot : m_slots)
        for (const Core::THolder<CShopperCard>& card : slot->GetCards())
            if (const Core::THolder<Core::CSprite> plate = PlateOf(card))
                plate->SetOpacity(0.0f);
}

void CShopperCardsPanel::HighlightCardAt(const Core::Vector2& point)
{
    // Clearing first leaves at most one plate lit, and none when the point is on no card.
    HideHighlights();
    if (const Core::THolder<CShopperCard> card = FindCardAt(point))
        if (const Core::THolder<Core::CSprite> plate = PlateOf(card))
            plate->SetOpacity(0.21f);
}

Core::Vector2 CShopperCardsPanel::GetCardSlotPosition(Core::THolder<CShopperCard> card)
{
    // Gives the slot's momentary position, which changes during a move, without the card's own
    // offset. A card that is not in a slot gives (0, 0).
    for (const Core::THolder<CShopperCardSlot>& slot : m_slots)
        for (const Core::THolder<CShopperCard>& each : slot->GetCards())
            if (each == card)
                return slot->GetPosition();
    return Core::Vector2(0.0f, 0.0f);
}

bool CShopperCardsPanel::TickOffItem(
    Core::THolder<CISpyGameObject> item, std::wstring& caption, ShopperTickOff& record)
{
    const std::vector<Core::THolder<CShopperCardSlot>> slots = m_slots;
    for (const Core::THolder<CShopperCardSlot>& slot : slots) {
        const std::vector<Core::THolder<CShopperCard>> cards = slot->GetCards();
        for (const Core::THolder<CShopperCard>& card : cards) {
            // A tick that does not complete the card still fills caption and record, but the
            // search goes on and the result can be false. The lower card of the third filling gets
            // cardCode 31.
            if (!card->TickOff(item))
                continue;
            caption = card->GetCaption();
            record.cardCode = card->lower + card->order * 10;
            record.role = card->GetRole();
            if (card->IsCompleted()) {
                // The second part of the object name is the price key: "a_b_c" looks up "b". A
                // name without that part, or a price below 1, gives 0.
                const std::vector<std::string> parts = SplitString(item->GetObjectName(), "_", -1);
                const int price = parts.size() > 1 ? CGameProgress::Instance().GetItemPrice(parts[1]) : 0;
                record.price = price < 1 ? 0.0f : static_cast<float>(price);
                record.speedBonus = 0.0f;
                RetireCard(slot, card);
                return true;
            }
        }
    }
    return false;
}

void CShopperCardsPanel::RetireCard(Core::THolder<CShopperCardSlot> slot, Core::THolder<CShopperCard> card)
{
    const Core::THolder<Core::CSprite> plate = PlateOf(card);
    Core::THolder<Core::CActionBase> chain;
    if (plate) {
        plate->SetOpacity(1.0f);
        plate->SetBlendMode(4);
        plate->SetColor(sf::Color(0, 0, 0, 0));
        chain = AddAction(PlateFlash(plate, 0.0f, 100.0f));
        chain = chain->Then(PlateFlash(plate, 100.0f, 0.0f));
    } else {
        // Gives the chain a head when there is no plate, so the steps below can be attached the
        // same way.
        chain = AddAction(Core::CNullAction::Create());
    }
    // The wait equals the fade time of FadeOutCard, so the view is detached only after it has
    // faded. With a plate the slot becomes free about 0.75 seconds after the find.
    chain->Then(Core::CExecuteAction1<Core::THolder<CShopperCard>>::Create(
                    CardCall::Create(this, &CShopperCardsPanel::FadeOutCard), card))
        ->Then(Core::CWaitAction::Create(0.35f))
        ->Then(Core::CExecuteAction1<Core::THolder<CShopperCard>>::Create(
            SlotCardCall::Create(slot.Get(), &CShopperCardSlot::RemoveCard), card));
}

void CShopperCardsPanel::FadeOutCard(Core::THolder<CShopperCard> card)
{
    const Core::THolder<CShopperCardBaseAnim> visual = card->GetVisual();
    if (!visual)
        return;
    visual->SetDepth(visual->GetDepth() - 1);
    // The fade starts from the opacity the view is shown with, which includes its parents' when it
    // has one, so that it does not jump.
    const float from = visual->GetTransformParent() ? visual->GetGlobalOpacity() : visual->GetOpacity();
    AddAction(Core::CFlyAction::CreateFade(visual, 0.35f, Core::DoLineStrategy<float>::Create(from, 0.0f), true));
}
