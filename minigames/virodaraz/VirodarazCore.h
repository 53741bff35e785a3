#pragma once
// Virodaraz (minigame type 12): poker solitaire. A shuffled deck is dealt face down into seven columns;
// the last card of each lies face up. The player moves the face-up run of a column onto another column
// (or into an empty one), never giving a column more than five face-up cards. After each move the
// receiving column's face-up cards are read as a poker combination (announced); five face-up cards are
// scored as a hand and taken off into a row of collected hands, and the next card turns up. The level
// asks for a number of hands of each of nine kinds: won when every count is reached, lost when every
// card lies face up and no two columns together hold five cards or fewer.
// Board, deal and moves here; the combinations in VirodarazCombinations.cpp; cards and hands in
// VirodarazCard.h.

#include "anims/minigames/virodaraz/PokitairShape.h"
#include "anims/minigames/virodaraz/VirodarazBack.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/virodaraz/VirodarazCard.h"

#include <vector>

// The combination state of one column.
class CCombinationData : public Core::CRefCount {
public:
    int GetLastType() const { return m_lastType; }
    void SetLastType(int type) { m_lastType = type; }
    int GetOpenCount() const { return m_openCount; }
    void SetOpenCount(int count) { m_openCount = count; }
    int GetClosedCount() const { return m_closedCount; }
    void SetClosedCount(int count) { m_closedCount = count; }

private:
    int m_lastType = -1;
    int m_openCount = 0;
    int m_closedCount = 0;
};

class CVirodarazCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 12;
    static constexpr int kColumnCount = 7;
    static constexpr int kKinds = 9;
    // The combination kinds, also the indices of the goals and of the board's panel.
    enum Combination { RoyalFlush, AceHighStraight, StraightFlush, FourOfAKind, FullHouse, Flush, Straight, ThreeOfAKind, TwoPairs };

    using CardList = std::vector<Core::THolder<CVirodarazCard>>;

    // The core for the level, or empty (logged) when the level table has no record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);

    CVirodarazCore(int level, Core::THolder<Core::CContainer> container);
    ~CVirodarazCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    void OnClick(Core::Vector2 position) override;
    int GetType() override { return kType; }

    // The kind a sorted five-card (or shorter) hand of (rank, suit) pairs scores, tested in kind order;
    // -1 for none. Ranks 0 (two) to 12 (ace); an ace counts below the two when a two is among the cards.
    static int Classify(std::vector<std::pair<int, int>> cards);

    // ---- read by tests ----
    const std::vector<CardList>& GetColumns() const { return m_columns; }
    const CardList& GetDragged() const { return m_dragged; }
    Core::THolder<CCombinationData> GetColumnData(int column) const { return m_columnData[column]; }
    const std::vector<int>& GetGoals() const { return m_goals; }
    const std::vector<Core::THolder<CHand>>& GetHands() const { return m_hands; }
    const CardList& GetCollected() const { return m_collected; }
    Core::THolder<Anims::CVirodarazBack> GetBoard() const { return m_board; }
    Core::THolder<Anims::CPokitairShape> GetTooltip() const { return m_tooltip; }
    Core::Vector2 GetColumnAnchor(int column) const { return m_columnAnchors[column]; }
    Core::THolder<Core::CContainer> GetColumnSlot(int column) const;
    bool IsSticky() const { return m_sticky; }

private:
    // ---- board, deal and moves ----
    void BuildColumns();
    void DealCards();
    void RelayoutDepths();
    void FollowMouse(Core::Vector2 mouse);
    void DropCards(Core::Vector2 position);
    void OpenTopCard(int column, int index);
    void AfterMove();
    void CheckDeadEnd();
    void SetBusy(bool busy) { m_busy = busy; }
    void ClearPressTimer() { m_pressTimer = false; }
    void EnableHandHover() { m_handHover = true; }
    void PlayCardSound();
    void Later(float seconds, Core::THolder<Core::CActionBase> then);
    Core::Vector2 ToScreen(Core::Vector2 position) const;
    Core::Vector2 ToBoard(Core::Vector2 screen) const;
    int ContainerDepth() const { return m_container ? m_container->GetDepth() : 0; }

    // ---- combinations, announcements and goals (VirodarazCombinations.cpp) ----
    void EvaluateColumn(int column);
    int CheckKind(int kind, int column);
    CardList GetOpenCards(int column, int least) const;
    void ShowCombinationPopup(int kind, int column);
    void RecordCombination(int kind);
    void SetGoalText(int kind);
    void UpdateHover(Core::Vector2 mouse);
    void ShowDescription(Core::THolder<Core::CComponent> entry, int kind, bool show);

    // ---- collected hands ----
    void CollectHand(CardList cards, int column);

    std::vector<CardList> m_columns;
    CardList m_dragged;
    std::vector<Core::Vector2> m_dragOffsets;
    std::vector<Core::THolder<Core::CContainer>> m_columnSlots;
    int m_sourceColumn = -1;
    Core::Vector2 m_lastMouse;
    float m_openSpacing = 70.0f;
    float m_closedSpacing = 10.0f;
    std::vector<Core::Vector2> m_columnAnchors;
    CardList m_collected;
    std::vector<int> m_goals;
    Core::THolder<Anims::CVirodarazBack> m_board;
    Core::THolder<Anims::CPokitairShape> m_tooltip;
    bool m_busy = false;
    Core::THolder<Core::CComponent> m_hoveredEntry;
    std::vector<Core::THolder<CCombinationData>> m_columnData;
    float m_returnY = 0.0f;
    std::vector<Core::THolder<CHand>> m_hands;
    bool m_handHover = true;
    CardList m_inFlight;
    bool m_sticky = false;
    bool m_aspectMismatch = false;
    bool m_pressTimer = false;
};
