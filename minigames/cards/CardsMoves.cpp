// Cards moves: picking up a hand card, carrying it by dragging or by click-and-click, dropping it on a
// pile whose top card is a neighbour rank, the multiplier badges, the return of a refused card and the
// refill of the hand.

#include "minigames/cards/CardsCore.h"

#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/cards/multXx.h"
#include "anims/minigames/cards/multXxBack.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <algorithm>
#include <cmath>

namespace {

// Mouse positions are measured from the screen corner, card positions from the centre. Subtracting
// this turns the first into the second, so a mouse at (840, 525) is card position (0, 0).
const Core::Vector2 kDesignCentre(840.0f, 525.0f);

using CardDelegate = Core::CMethodDelegate2<CCardsCore, void, Core::THolder<CCardsCard>, int>;

// Touching edges count as an overlap, because the comparisons include equality.
bool RectsIntersect(const Core::Bounds& a, const Core::Bounds& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

float Distance(const Core::THolder<CCardsCard>& a, const Core::THolder<CCardsCard>& b)
{
    const Core::Vector2 p = a->GetView()->GetPosition();
    const Core::Vector2 q = b->GetView()->GetPosition();
    return std::hypot(p.x - q.x, p.y - q.y);
}

} // namespace

// The held card is placed last, from the current mouse position, so it follows the cursor on every
// update until OnClick clears m_held.
void CCardsCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    if (const Core::THolder<Anims::CTwoMatchButton> finish = m_scene ? m_scene->GetFinish() : Core::THolder<Anims::CTwoMatchButton>()) {
        // A parented button is judged by its global opacity, so a faded parent also keeps it from
        // taking input. The transform is updated first so that this value is current.
        float opacity = finish->GetOpacity();
        if (finish->GetParent()) {
            finish->UpdateGlobalTransform();
            opacity = finish->GetGlobalOpacity();
        }
        if (opacity > 0.5f) {
            finish->HandleInput(Core::CInputManager::Instance().m_mousePosition);
            finish->Update(dt);
        }
    }
    // State 2 is set by a drop and lasts until the left button is seen up. Without it, the press
    // that put a carried card down could also pick up a card or cash in a pile.
    if (m_inputState == 2 && !Core::CInputManager::Instance().GetWindow().IsMouseButtonDown(sf::Mouse::Left))
        m_inputState = 0;
    if (m_held) {
        const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
        // Subtracting the grab offset keeps the grabbed point under the cursor. A card at (100,
        // 200) pressed at (950, 735) has offset (10, 10); with the mouse at (1000, 800) it goes to
        // (150, 265).
        m_held->GetView()->SetPosition(
            mouse.x - kDesignCentre.x - m_grabOffset.x, mouse.y - kDesignCentre.y - m_grabOffset.y);
    }
}

void CCardsCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (m_inputState == 2 || button != sf::Mouse::Left)
        return;
    // This comes before the m_inputBlocked check, so a card already being carried can still be put
    // down while input is blocked.
    if (m_clickCarry && m_held) {
        OnClick(position);
        return;
    }
    if (m_inputBlocked)
        return;
    // The position arrives relative to the centre, while the hit tests take corner-based
    // coordinates, so the centre is added back.
    const float x = position.x + kDesignCentre.x;
    const float y = position.y + kDesignCentre.y;
    if (!m_held) {
        m_clickCarry = false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(kHandSize) && i < m_hand.size(); ++i) {
            const Core::THolder<CCardsCard>& card = m_hand[i];
            // A card that already lies on a pile waits there for the refill, enabled again or not.
            if (!card || !card->IsEnabled() || OnPile(card) || !card->GetView()->HitTest(Core::Vector2(x, y)))
                continue;
            const Core::THolder<Core::CContainer> view = card->GetView();
            // The card stays in m_hand while held; the slot is remembered so that a refused card
            // knows its way home.
            m_heldSlot = static_cast<int>(i);
            m_held = card;
            m_grabOffset = Core::Vector2(x - kDesignCentre.x - view->GetPosition().x, y - kDesignCentre.y - view->GetPosition().y);
            m_inputState = 1;
            // The old depth is kept for the return of a refused card. The raise of 300 puts the
            // held card above the piles, whose cards lie at 100 plus their height.
            m_heldDepth = view->GetDepth();
            view->SetDepth(ContainerDepth() + 300);
            // A release within the next 0.25 s counts as a click, which makes OnClick carry the
            // card on instead of dropping it.
            m_pickupGrace = true;
            AddAction(Core::CWaitAction::Create(0.25f))
                ->Then(Core::Execute(Core::CMethodDelegate0<CCardsCore, void>::Create(this, &CCardsCore::EndPickupGrace)));
            return;
        }
    }
    if (!m_held) {
        const int pile = HitTestPiles(Core::Vector2(x, y));
        if (pile >= 0 && m_inputState == 0)
            CollectPile(pile);
    }
}

// Ends a carry or turns it into click-and-click. The position is ignored, because the target
// follows from where the card itself lies.
void CCardsCore::OnClick(Core::Vector2)
{
    if (!m_held)
        return;
    // Only the first quick release is taken as the start of a carry. With m_clickCarry already
    // set, the next call drops the card even if the grace time is still running.
    if (!m_clickCarry && m_pickupGrace) {
        m_clickCarry = true;
        return;
    }
    m_clickCarry = false;
    m_inputState = 2;
    const Core::THolder<CCardsCard> card = m_held;
    const Core::THolder<Core::CContainer> view = card->GetView();
    const int p = FindDropPile(card);
    // The rank has to be checked here as well, since FindDropPile returns a single overlapped pile
    // without looking at ranks.
    if (p >= 0 && !m_piles[static_cast<std::size_t>(p)].empty()
        && IsNeighbourRank(card->GetRank(), m_piles[static_cast<std::size_t>(p)].back()->GetRank())) {
        std::vector<Core::THolder<CCardsCard>>& pile = m_piles[static_cast<std::size_t>(p)];
        // The card joins the pile before its flight starts, so from now on it is the top card for
        // the next drop and OnPile finds it.
        pile.push_back(card);
        const int n = static_cast<int>(pile.size());
        const Core::Vector2 place = m_pilePlaces[static_cast<std::size_t>(p)];
        // Each card lies 3 units further down than the one before. The new card is already
        // counted, so the second card of a pile goes to place.y + 6.
        const Core::Vector2 target(place.x, place.y + 3.0f * static_cast<float>(n));
        const int depth = ContainerDepth() + n + 100;
        ShowBadge(p, n);
        PlayCardSound();
        SetCardEnabled(card, 0);
        // The card becomes enabled only after it has landed and has its pile depth. The game state
        // is checked last, with the card in place.
        QueueAction(Core::CFlyAction::CreateMove(view, 0.1f, Core::DoLineStrategy<Core::Vector2>::Create(view->GetPosition(), target), false))
            ->Then(Core::CExecuteAction2<Core::THolder<CCardsCard>, int>::Create(CardDelegate::Create(this, &CCardsCore::SetCardDepth), card, depth))
            ->Then(Core::CExecuteAction2<Core::THolder<CCardsCard>, int>::Create(CardDelegate::Create(this, &CCardsCore::SetCardEnabled), card, 1))
            ->Then(Core::Execute(Core::CMethodDelegate0<CCardsCore, void>::Create(this, &CCardsCore::UpdateGameState)));
        // RefillHand recognises a used slot by its card lying on a pile, so it depends on the
        // push_back above.
        QueueAction(Core::CWaitAction::Create(0.09f))
            ->Then(Core::Execute(Core::CMethodDelegate0<CCardsCore, void>::Create(this, &CCardsCore::RefillHand)));
    } else {
        PlayCardSound();
        card->SetEnabled(false);
        // A refused card flies back to its own slot, disabled on the way so that it can't be
        // grabbed in flight, and then gets its old depth back.
        const Core::Vector2 home = m_handPlaces[static_cast<std::size_t>(m_heldSlot)];
        AddAction(Core::CFlyAction::CreateMove(view, 0.1f, Core::DoLineStrategy<Core::Vector2>::Create(view->GetPosition(), home), false))
            ->Then(Core::CExecuteAction2<Core::THolder<CCardsCard>, int>::Create(CardDelegate::Create(this, &CCardsCore::SetCardDepth), card, m_heldDepth))
            ->Then(Core::CExecuteAction2<Core::THolder<CCardsCard>, int>::Create(CardDelegate::Create(this, &CCardsCore::SetCardEnabled), card, 1));
    }
    // From here Update no longer moves the card, which would otherwise overwrite the flight with
    // the mouse position.
    m_held = {};
}

// Called with the new pile size. Every third card makes a new badge and raises the multiplier: 3
// cards give 2x, 6 give 3x. Sizes in between only set the dots, so 4 cards show one and 5 show
// two.
void CCardsCore::ShowBadge(int p, int n)
{
    const std::size_t index = static_cast<std::size_t>(p);
    if (n >= 3 && n % 3 == 0) {
        m_multipliers[index] = n / 3 + 1;
        const Core::THolder<Anims::CmultXx> badge = Anims::CmultXx::New();
        if (const Core::THolder<Anims::CmultXxBack> back = badge->GetMultXxBack())
            if (const Core::THolder<Core::CLabel> text = back->GetText())
                text->SetText(IntToWString(m_multipliers[index]) + L"x");
        if (m_badges[index])
            m_badges[index]->Remove(false);
        m_badges[index] = badge;
        badge->SetDepth(250);
        if (m_container)
            m_container->AddChild(badge);
        // The badge is anchored to the bottom card, so it doesn't creep down as the pile grows.
        const Core::Vector2 bottom = m_piles[index].front()->GetView()->GetPosition();
        badge->SetPosition(bottom.x + 50.0f, bottom.y - 80.0f);
        return;
    }
    // A pile of fewer than three cards has no badge yet, and so no dots to set.
    if (!m_badges[index])
        return;
    const Core::THolder<Anims::CmultXxBack> back = m_badges[index]->GetMultXxBack();
    if (!back)
        return;
    const int dots = n % 3;
    const Core::THolder<Core::CSprite> marks[3] = { back->GetDot1(), back->GetDot2(), back->GetDot3() };
    for (int i = 0; i < 3; ++i)
        if (marks[i] && dots > 0)
            marks[i]->SetOpacity(i < dots ? 1.0f : 0.0f);
}

// Returns the pile the card is dropped on, or -1 when it overlaps no top card or more than two.
// With two overlapped, a single fitting rank decides; otherwise the nearer top card does, and a
// tie goes to the lower index.
int CCardsCore::FindDropPile(const Core::THolder<CCardsCard>& card) const
{
    const Core::Bounds bounds = card->GetView()->GetBounds();
    std::vector<int> candidates;
    for (int i = 0; i < kPiles && static_cast<std::size_t>(i) < m_piles.size(); ++i) {
        const std::vector<Core::THolder<CCardsCard>>& pile = m_piles[static_cast<std::size_t>(i)];
        // Only the top card's bounds count, so an empty pile can't receive a drop.
        if (!pile.empty() && RectsIntersect(bounds, pile.back()->GetView()->GetBounds()))
            candidates.push_back(i);
    }
    if (candidates.size() == 1)
        return candidates.front();
    if (candidates.size() != 2)
        return -1;
    const int a = candidates[0];
    const int b = candidates[1];
    const Core::THolder<CCardsCard>& ta = m_piles[static_cast<std::size_t>(a)].back();
    const Core::THolder<CCardsCard>& tb = m_piles[static_cast<std::size_t>(b)].back();
    const bool fitsA = IsNeighbourRank(card->GetRank(), ta->GetRank());
    const bool fitsB = IsNeighbourRank(card->GetRank(), tb->GetRank());
    if (fitsA && !fitsB)
        return a;
    if (fitsB && !fitsA)
        return b;
    // Reached when both ranks fit or neither does. In the second case OnClick refuses the card
    // whichever pile is returned.
    return Distance(card, tb) < Distance(card, ta) ? b : a;
}

// Only top cards react to the point, and the lowest index wins where two overlap. Returns -1 when
// none is hit.
int CCardsCore::HitTestPiles(Core::Vector2 point) const
{
    for (int i = 0; i < kPiles && static_cast<std::size_t>(i) < m_piles.size(); ++i) {
        const std::vector<Core::THolder<CCardsCard>>& pile = m_piles[static_cast<std::size_t>(i)];
        if (!pile.empty() && pile.back()->GetView()->HitTest(point))
            return i;
    }
    return -1;
}

void CCardsCore::RefillHand()
{
    // A slot whose card went onto a pile gets a new one. A card still flying into its slot (dealt, or
    // refused and on its way back) is away from its place too, but it stays.
    for (std::size_t i = 0; i < m_hand.size() && i < m_handPlaces.size(); ++i) {
        const Core::Vector2 at = m_hand[i]->GetView()->GetPosition();
        // Replacing the slot's holder doesn't lose the old card, which the pile still holds.
        if ((at.x != m_handPlaces[i].x || at.y != m_handPlaces[i].y) && OnPile(m_hand[i]))
            m_hand[i] = DealHandCard(m_handPlaces[i], true, false);
    }
}

// Between a drop and the refill a card is in both m_hand and a pile. This check tells such a card
// from one that can still be played.
bool CCardsCore::OnPile(const Core::THolder<CCardsCard>& card) const
{
    for (const std::vector<Core::THolder<CCardsCard>>& pile : m_piles)
        if (std::find(pile.begin(), pile.end(), card) != pile.end())
            return true;
    return false;
}
