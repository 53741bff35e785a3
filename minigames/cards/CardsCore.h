#pragma once
// Cards (minigame type 5), a card solitaire. Fifty-two shuffled cards: fourteen form the talon, which
// feeds four piles in the upper row, the rest the deck, which feeds five hand cards in the lower row. The
// player drags a hand card onto a pile whose top card is one rank above or below it (the ace is next to
// both the king and the 2); every third card on a pile raises its multiplier; clicking a pile cashes it
// in for multiplier x cards points (CardsScoring.cpp). Reaching the level's target shows the Finish
// button, which wins; when play runs out the game is won with the target reached and lost below it.
// Moves are in CardsMoves.cpp.

#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/cards/multXx.h"
#include "core3/UI/ControlBase.h"
#include "minigames/cards/CardsCard.h"
#include "minigames/core/MiniGameCoreBase.h"

#include <vector>

namespace AD {
struct CardsLevelData;
}

class CCardsCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 5;
    static constexpr int kTalonSize = 14;
    static constexpr int kPiles = 4;
    static constexpr int kHandSize = 5;

    // The core for the level, or empty (logged) when the level table has no record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CCardsCore(int level, Core::THolder<Core::CContainer> container);
    ~CCardsCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    // A press: picks up a hand card, drops a card carried by click-and-click, or cashes in a pile.
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    // The drop of the held card.
    void OnClick(Core::Vector2 position) override;
    // The target is reached: the check mark, and a pause before play goes on.
    void Solve() override;
    int GetType() override { return kType; }

    // Whether the ranks are neighbours in the cycle 2-3-...-K-A-2.
    static bool IsNeighbourRank(int a, int b);

    // ---- read by tests and the screen ----
    Core::THolder<Anims::CCardPuzzleMainAnim> GetMainScene() const { return m_scene; }
    const std::vector<Core::THolder<CCardsCard>>& GetHand() const { return m_hand; }
    const std::vector<Core::THolder<CCardsCard>>& GetPile(int pile) const { return m_piles[static_cast<std::size_t>(pile)]; }
    const std::vector<Core::THolder<CCardsCard>>& GetAllCards() const { return m_allCards; }
    Core::THolder<Anims::CmultXx> GetBadge(int pile) const { return m_badges[static_cast<std::size_t>(pile)]; }
    int GetMultiplier(int pile) const { return m_multipliers[static_cast<std::size_t>(pile)]; }
    Core::THolder<CCardsCard> GetHeldCard() const { return m_held; }
    Core::Vector2 GetPilePlace(int pile) const { return m_pilePlaces[static_cast<std::size_t>(pile)]; }
    Core::Vector2 GetHandPlace(int slot) const { return m_handPlaces[static_cast<std::size_t>(slot)]; }
    int GetScore() const { return m_score; }
    int GetTargetScore() const { return m_targetScore; }
    int GetTalonCount() const { return m_talonCount; }
    int GetInputState() const { return m_inputState; }
    bool IsClickCarryArmed() const { return m_clickCarry; }
    float GetXShift() const { return m_xShift; }

private:
    const AD::CardsLevelData* LevelRecord() const;
    void CreateCards();
    void BuildDeck(bool deckOnly);
    void RecordPlacePositions();
    void ResetCardPositions(bool deckOnly);
    void DealInitialCards();
    Core::THolder<CCardsCard> DealPileCard(Core::Vector2 target, bool silent);
    Core::THolder<CCardsCard> DealHandCard(Core::Vector2 target, bool makeDraggable, bool silent);
    void PlayCardSound();
    void SetCardDepth(Core::THolder<CCardsCard> card, int depth);
    void SetCardEnabled(Core::THolder<CCardsCard> card, int value);
    Core::Vector2 SceneChildPosition(const Core::THolder<Core::CComponent>& child) const;
    int ContainerDepth() const;

    // ---- moves (CardsMoves.cpp) ----
    int FindDropPile(const Core::THolder<CCardsCard>& card) const;
    int HitTestPiles(Core::Vector2 point) const;
    void RefillHand();
    bool OnPile(const Core::THolder<CCardsCard>& card) const;
    void EndPickupGrace() { m_pickupGrace = false; }
    void ShowBadge(int pile, int size);

    // ---- scoring (CardsScoring.cpp) ----
    void CollectPile(int pile);
    void CompleteCollect(int points, int pile);
    void UpdateGameState();
    void WinGame();
    void OnFinishClicked(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& position, sf::Mouse::Button button);
    void RaiseCardsEvent();
    void LoseLevel() { RaiseLost(); }
    void Unblock(bool blocked) { SetInputBlocked(blocked); }

    Core::THolder<Anims::CCardPuzzleMainAnim> m_scene;
    std::vector<Core::THolder<CCardsCard>> m_newCards;
    std::vector<Core::THolder<CCardsCard>> m_allCards;
    std::vector<Core::THolder<CCardsCard>> m_hand;
    std::vector<Core::THolder<CCardsCard>> m_talon;
    std::vector<Core::THolder<CCardsCard>> m_deck;
    std::vector<std::vector<Core::THolder<CCardsCard>>> m_piles;
    std::size_t m_deckCursor = 0;
    std::size_t m_talonCursor = 0;
    std::vector<Core::Vector2> m_pilePlaces;
    std::vector<Core::Vector2> m_handPlaces;
    int m_heldDepth = 0;
    int m_score = 0;
    int m_talonCount = kTalonSize;
    int m_targetScore = 0;
    std::vector<Core::THolder<Anims::CmultXx>> m_badges;
    std::vector<int> m_multipliers;
    int m_inputState = 0;
    bool m_firstSolvePending = true;
    Core::Vector2 m_scoreHome { 0.0f, 0.0f };
    bool m_aspectMismatch = false;
    float m_xShift = 0.0f;
    bool m_clickCarry = false;
    bool m_pickupGrace = false;
    Core::THolder<CCardsCard> m_held;
    int m_heldSlot = 0;
    Core::Vector2 m_grabOffset { 0.0f, 0.0f };
};
