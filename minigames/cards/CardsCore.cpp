/*
 * Sets up a round of the card game and deals from its two stacks. StartLevel builds the scene,
 * records the places for piles and hand, then shuffles the cards into talon and deck and deals
 * from both. The talon feeds the piles and can run out, while the deck feeds the hand and is
 * rebuilt when used up. Cursors walk through the stacks, so dealt cards stay in the vectors.
 * Movement runs as queued actions that call back into the core, which is why Reset and the
 * destructor clear the actions before dropping any cards.
 */
#include "minigames/cards/CardsCore.h"

#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/cards/multXx.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "anims/minigames1/folders/PlayingCards.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/DangleMove.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using CardDelegate = Core::CMethodDelegate2<CCardsCore, void, Core::THolder<CCardsCard>, int>;
using DragDelegate = Core::CMethodDelegate1<CDragable, void, bool>;

// Only builds the step; dragging changes when the action runs, so it can be placed before or after
// a flight. A view that is not draggable yields a null action, which keeps the caller's chain of
// Then calls valid.
Core::THolder<Core::CActionBase> SetDrag(const Core::THolder<CCardsCard>& card, bool enabled)
{
    const Core::THolder<CDragable> view = card->GetView().Cast<CDragable>();
    if (!view)
        return Core::CNullAction::Create();
    return Core::CExecuteAction1<bool>::Create(DragDelegate::Create(view.Get(), &CDragable::SetDragEnabled), enabled);
}

} // namespace

Core::THolder<CMiniGameCoreBase> CCardsCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const std::vector<AD::CardsLevelData>& table = g_gameDatabase.minigameLevels.cards;
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) {
        Core::Log("Cards:\tno level " + std::to_string(level) + " in the level table of " + std::to_string(table.size()));
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CCardsCore(level, std::move(container)));
}

CCardsCore::CCardsCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    if (const AD::CardsLevelData* record = LevelRecord())
        m_levelRecord = record->common;
}

CCardsCore::~CCardsCore()
{
    // The queued steps call back into this core.
    ClearActions();
    m_held = {};
    m_newCards.clear();
    m_allCards.clear();
    m_hand.clear();
    m_talon.clear();
    m_deck.clear();
    m_piles.clear();
    m_badges.clear();
    m_scene = {};
}

// Null when the level is outside the table, so callers must test it; StartLevel then falls back to
// a target score of 0. The pointer refers into the global table and is not owned.
const AD::CardsLevelData* CCardsCore::LevelRecord() const
{
    const std::vector<AD::CardsLevelData>& table = g_gameDatabase.minigameLevels.cards;
    if (m_level < 0 || static_cast<std::size_t>(m_level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(m_level)];
}

int CCardsCore::ContainerDepth() const { return m_container ? m_container->GetDepth() : 0; }

// Cards are children of the container, not of the scene, so a place read from the scene has the
// horizontal shift taken off: with a shift of 75, a child at x 100 gives 25. Valid only once
// StartLevel has set m_xShift.
Core::Vector2 CCardsCore::SceneChildPosition(const Core::THolder<Core::CComponent>& child) const
{
    if (!child)
        return Core::Vector2(0.0f, 0.0f);
    const Core::Vector2 at = child->GetPosition();
    return Core::Vector2(at.x - m_xShift, at.y);
}

// Ranks form a ring closed by the ace: 14 neighbours 13 and 2, and 2 neighbours 14 and 3. Equal
// ranks are not neighbours. For 13 the general case gives 14 and 12, so the wrap needs handling
// only at the two ends.
bool CCardsCore::IsNeighbourRank(int a, int b)
{
    if (a == 2)
        return b == 14 || b == 3;
    if (a == 14)
        return b == 13 || b == 2;
    return b == a + 1 || b == a - 1;
}

void CCardsCore::StartLevel()
{
    m_clickCarry = false;
    m_aspectMismatch = Core::CDevice::Instance().IsAspectMismatch();
    m_xShift = 0.0f;
    m_scene = Anims::CCardPuzzleMainAnim::New();
    if (m_container)
        m_container->AddChild(m_scene);
    // This has to precede every SceneChildPosition call below, since the shift and the moved talon
    // sprite both feed into the recorded positions and the spot the talon cards are put on.
    if (!m_aspectMismatch) {
        m_xShift = 75.0f;
        m_scene->SetX(-90.0f);
        if (const Core::THolder<Core::CLabel> count = m_scene->GetLabelTopStackCount())
            count->SetX(count->GetPosition().x + 40.0f);
        if (const Core::THolder<Core::CSprite> talon = m_scene->GetCardsTopStack())
            talon->SetX(talon->GetPosition().x + 40.0f);
    }
    if (const Core::THolder<Anims::CTwoMatchButton> finish = m_scene->GetFinish())
        finish->GetClickEvent().Add(Core::CMethodDelegate3<CCardsCore, void, Core::THolder<Core::UI::CControlBase>,
            const Core::Vector2&, sf::Mouse::Button>::Create(this, &CCardsCore::OnFinishClicked));
    m_scoreHome = SceneChildPosition(m_scene->GetMyScore());
    m_badges.assign(kPiles, {});
    m_multipliers.assign(kPiles, 1);
    RecordPlacePositions();
    const AD::CardsLevelData* record = LevelRecord();
    m_targetScore = record ? record->value : 0;
    if (const Core::THolder<Core::CLabel> target = m_scene->GetRecordScore())
        target->SetText(IntToWString(m_targetScore));
    // Set before BuildDeck, which uses this count to decide how many shuffled cards go to the
    // talon.
    m_talonCount = kTalonSize;
    BuildDeck(false);
    DealInitialCards();
    m_score = 0;
    UpdateGameState();
    // Cards may still be in flight here; each hand card stays undraggable until its own flight has
    // ended.
    m_inputBlocked = false;
    m_inputState = 0;
}

void CCardsCore::RecordPlacePositions()
{
    m_pilePlaces.clear();
    m_handPlaces.clear();
    for (const Core::THolder<Core::CComponent>& place : m_scene->GetTopPlaces())
        m_pilePlaces.push_back(SceneChildPosition(place));
    for (const Core::THolder<Core::CComponent>& place : m_scene->GetBottomPlaces())
        m_handPlaces.push_back(SceneChildPosition(place));
}

// Adds one pack to m_newCards, hidden and placed at the deck. Rank follows from the position in
// the factory list, which must therefore run suit by suit from 2 to ace: index 14 is the second
// suit's 3. A factory that returns no view is skipped but still uses up its index, so later ranks
// stay right, and every card made here has a view.
void CCardsCore::CreateCards()
{
    const Anims::PlayingCards::List& factories = Anims::PlayingCards::GetList();
    const Core::Vector2 deck = SceneChildPosition(m_scene->GetCardDeckPlace());
    std::size_t i = 0;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank, ++i) {
            if (i >= factories.size())
                return;
            const Core::THolder<Core::CContainer> view = factories[i]->Create();
            if (!view)
                continue;
            view->SetVisible(false);
            view->SetDepth(10);
            const Core::THolder<CCardsCard> card(new CCardsCard(view, deck, rank));
            m_newCards.push_back(card);
            if (m_container)
                m_container->AddChild(view);
        }
    }
}

// With deckOnly the whole new pack goes to the deck and the talon is left alone; otherwise the
// first m_talonCount shuffled cards form the talon and the rest the deck.
void CCardsCore::BuildDeck(bool deckOnly)
{
    CreateCards();
    // The classic shuffle: each place swaps with one of the places up to it.
    for (std::size_t i = 1; i < m_newCards.size(); ++i)
        std::swap(m_newCards[i], m_newCards[static_cast<std::size_t>(std::rand()) % (i + 1)]);
    std::size_t first = 0;
    if (!deckOnly) {
        // Clamped at both ends, so a negative count takes none and a pack smaller than the count
        // goes entirely to the talon.
        first = std::min(m_newCards.size(), static_cast<std::size_t>(std::max(m_talonCount, 0)));
        m_talon.insert(m_talon.end(), m_newCards.begin(), m_newCards.begin() + static_cast<std::ptrdiff_t>(first));
    }
    m_deck.insert(m_deck.end(), m_newCards.begin() + static_cast<std::ptrdiff_t>(first), m_newCards.end());
    // Keeps a reference to every card of every pack, including those whose deck has since been
    // replaced.
    m_allCards.insert(m_allCards.end(), m_newCards.begin(), m_newCards.end());
    m_newCards.clear();
}

// Stacks undealt cards on their places, undraggable, with rising depths. It moves everything in
// the vectors it handles, dealt or not, so it may run only before cards are dealt from them.
void CCardsCore::ResetCardPositions(bool deckOnly)
{
    const int d = ContainerDepth();
    int e = d;
    if (!deckOnly) {
        const Core::Vector2 talon = SceneChildPosition(m_scene->GetCardsTopStack());
        for (std::size_t i = 0; i < m_talon.size(); ++i) {
            if (const Core::THolder<CDragable> view = m_talon[i]->GetView().Cast<CDragable>())
                view->SetDragEnabled(false);
            m_talon[i]->GetView()->SetPosition(talon);
            m_talon[i]->SetDepth(d + 41 + static_cast<int>(i));
        }
        // Deck depths continue after the talon's: at container depth 0, three talon cards take 41
        // to 43 and the deck starts at 44. With deckOnly the deck starts at 41 itself.
        e += static_cast<int>(m_talon.size());
    }
    const Core::Vector2 deck = SceneChildPosition(m_scene->GetCardDeckPlace());
    for (std::size_t i = 0; i < m_deck.size(); ++i) {
        if (const Core::THolder<CDragable> view = m_deck[i]->GetView().Cast<CDragable>())
            view->SetDragEnabled(false);
        m_deck[i]->GetView()->SetPosition(deck);
        m_deck[i]->SetDepth(e + 41 + static_cast<int>(i));
    }
}

void CCardsCore::DealInitialCards()
{
    m_piles.assign(kPiles, {});
    // Must come before dealing, because each flight takes the view's current position as its
    // start.
    ResetCardPositions(false);
    m_deckCursor = 0;
    m_talonCursor = 0;
    for (int p = 0; p < kPiles && static_cast<std::size_t>(p) < m_pilePlaces.size(); ++p)
        if (const Core::THolder<CCardsCard> card = DealPileCard(m_pilePlaces[static_cast<std::size_t>(p)], true))
            m_piles[static_cast<std::size_t>(p)].push_back(card);
    for (int h = 0; h < kHandSize && static_cast<std::size_t>(h) < m_handPlaces.size(); ++h)
        m_hand.push_back(DealHandCard(m_handPlaces[static_cast<std::size_t>(h)], true, true));
    // The cards above are dealt silently, so the whole opening deal makes a single sound.
    QueueAction(Core::CWaitAction::Create(0.17f))
        ->Then(Core::Execute(Core::CMethodDelegate0<CCardsCore, void>::Create(this, &CCardsCore::PlayCardSound)));
}

// Returns the card at once, while its flight is still pending, so the caller can file it in a pile
// straight away. Returns empty when the talon is used up. Pile cards are left undraggable.
Core::THolder<CCardsCard> CCardsCore::DealPileCard(Core::Vector2 target, bool silent)
{
    if (m_talonCount < 1 || m_talonCursor >= m_talon.size())
        return {};
    if (!silent)
        PlayCardSound();
    const Core::THolder<CCardsCard> card = m_talon[m_talonCursor];
    // Raised for the flight; the last step of the chain lowers it to 10 above the container's
    // depth once the card has arrived.
    card->SetDepth(ContainerDepth() + 300);
    const Core::THolder<Core::CContainer> view = card->GetView();
    view->SetVisible(true);
    AddAction(SetDrag(card, false))
        ->Then(Core::CFlyAction::CreateMove(view, 0.3f, Core::DoLineStrategy<Core::Vector2>::Create(view->GetPosition(), target), false))
        ->Then(Core::CExecuteAction2<Core::THolder<CCardsCard>, int>::Create(
            CardDelegate::Create(this, &CCardsCore::SetCardDepth), card, ContainerDepth() + 10));
    // The count of cards left and the cursor move in opposite directions and must change together:
    // after two deals from a talon of five, three are left and the cursor is at 2.
    --m_talonCount;
    ++m_talonCursor;
    return card;
}

// Like the talon deal, returns before the card lands, but leaves the depth as it was stacked. The
// view must be placed at the deck beforehand, as the flight starts from there.
Core::THolder<CCardsCard> CCardsCore::DealHandCard(Core::Vector2 target, bool makeDraggable, bool silent)
{
    if (m_deckCursor >= m_deck.size()) {
        // The deck never runs out: 52 new cards; the old ones stay where they are.
        m_deck.clear();
        BuildDeck(true);
        ResetCardPositions(true);
        m_deckCursor = 0;
    }
    if (!silent)
        PlayCardSound();
    const Core::THolder<CCardsCard> card = m_deck[m_deckCursor];
    const Core::THolder<Core::CContainer> view = card->GetView();
    view->SetVisible(true);
    Core::THolder<Core::CActionBase> last = AddAction(SetDrag(card, false))
        ->Then(Core::CFlyAction::CreateMove(view, 0.3f, Core::DoLineStrategy<Core::Vector2>::Create(view->GetPosition(), target), false));
    // Chained behind the flight, so the player cannot grab a card that is still moving.
    if (makeDraggable)
        last->Then(SetDrag(card, true));
    ++m_deckCursor;
    return card;
}

void CCardsCore::PlayCardSound() { Core::PlaySound("Puzz_card", false, 0.0f); }

void CCardsCore::SetCardDepth(Core::THolder<CCardsCard> card, int depth)
{
    if (card)
        card->SetDepth(depth);
}

// The flag arrives as an int so that the method fits CardDelegate and can run as a queued step;
// zero and below disable. This sets the card's own flag, not the view's dragging.
void CCardsCore::SetCardEnabled(Core::THolder<CCardsCard> card, int value)
{
    if (card)
        card->SetEnabled(value > 0);
}

// Empties the hand and the stacks because StartLevel appends to them; left-over cards would be
// dealt again. Removing the container's children takes out the old scene and card views before
// StartLevel adds new ones.
void CCardsCore::Reset()
{
    // What is still under way belongs to the old deal.
    ClearActions();
    m_held = {};
    m_clickCarry = false;
    m_pickupGrace = false;
    m_talon.clear();
    m_deck.clear();
    m_allCards.clear();
    m_hand.clear();
    m_piles.clear();
    if (m_container)
        m_container->RemoveAllChildren();
    if (m_scene)
        if (const Core::THolder<Core::CSprite> check = m_scene->GetCheckMark())
            check->SetOpacity(0.0f);
    m_state = 0;
    StartLevel();
}
