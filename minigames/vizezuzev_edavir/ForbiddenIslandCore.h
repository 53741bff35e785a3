#pragma once
// Vizezuzev Edavir (minigame type 19): a 4 x 4 island of picture cards, the player's chip on one of
// them. A turn has two actions: move the chip to a neighbouring card, repair the cracked cards on and
// around the chip's card, or take the chest from the chip's card. Then three turn cards are drawn; every
// card still above water with a drawn picture cracks, and a cracked one sinks. All chests taken wins; a
// chest that sinks, or the chip's card sinking, loses. The board queries are in ForbiddenIslandBoard.cpp.

#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandBack.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandBtn.h"
#include "anims/minigames/vizezuzev_edavir/IslandChip.h"
#include "app/MinigameLevels.h"
#include "minigames/ForbiddenIslandCard.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/vizezuzev_edavir/ForbiddenIslandTurn.h"

#include <vector>

class CForbiddenIslandCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 19;
    static constexpr int kSize = 4;
    static constexpr int kTreasures = 3;
    // The most cell entries a level record may list.
    static constexpr std::size_t kMaxCells = 64;

    // The core for the level, or empty (logged) when the level table has no usable record for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);
    // The card's place on the board, in the container (origin at the design centre).
    static Core::Vector2 CellPosition(int column, int row);

    CForbiddenIslandCore(int level, Core::THolder<Core::CContainer> container);
    ~CForbiddenIslandCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    int GetType() override { return kType; }

    // ---- board queries (ForbiddenIslandBoard.cpp) ----
    // 0: a treasure went down; 1: the chip's card sank; -1: play goes on.
    int CheckLoss();
    // The first card in column order, not sunk, under the point (world coordinates).
    Core::THolder<CForbiddenIslandCard> FindCardAt(Core::Vector2 point) const;
    // No card offered: the action buttons fade out.
    void HideActions();
    // The cracked cards above water on the cell and its four neighbours.
    std::vector<Core::THolder<CForbiddenIslandCard>> CollectRepairableCards(int column, int row) const;
    // No card above water still carries a chest.
    bool AllTreasuresTaken() const;

    // ---- read by tests ----
    Core::THolder<CForbiddenIslandCard> GetCard(int column, int row) const;
    int GetChipColumn() const { return m_playerColumn; }
    int GetChipRow() const { return m_playerRow; }
    Core::THolder<Anims::CIslandChip> GetChip() const { return m_chip; }
    int GetStep() const { return m_step; }
    int GetTreasuresTaken() const { return m_treasuresTaken; }
    const std::vector<Core::THolder<CForbiddenIslandTurn>>& GetFloodDeck() const { return m_floodDeck; }
    const std::vector<Core::THolder<CForbiddenIslandTurn>>& GetFloodDiscard() const { return m_floodDiscard; }
    Core::THolder<Anims::CForbiddenIslandBtn> GetRepairButton() const { return m_repairButton; }
    Core::THolder<Anims::CForbiddenIslandBtn> GetMoveButton() const { return m_moveButton; }
    Core::THolder<Anims::CForbiddenIslandBtn> GetGrabButton() const { return m_grabButton; }
    Core::THolder<CForbiddenIslandCard> GetTargetCard() const { return m_targetCard; }

private:
    const AD::ForbiddenIslandLevelData& Record() const;
    void BuildBoard();
    // Pushes a new turn card of every kind still above water, in the order of the shuffled kinds.
    void DealFloodDeck(bool scattered);
    bool IsKindAlive(int kind) const;
    void MovePlayer();
    void RepairCards();
    void GrabTreasure();
    void OnActionFinished();
    void DrawFloodCard();
    void ReshuffleFloodDeck();
    void ScatterFloodDeck();
    void RebuildFloodDeck();
    void NewTurn();
    void PlayCounterClip(int remaining);
    void SetChipArrows();
    void HideChipArrows();
    void ShowChipArrows();
    void FadeChipArrowIn(const Core::THolder<Core::CContainer>& arrow);
    void ShowStartArrow(Core::Vector2 point);
    void PulseCard(const Core::THolder<CForbiddenIslandCard>& card);
    // The four arrows of the chip, each with whether it points at a card: left, right, up, down.
    std::vector<std::pair<Core::THolder<Core::CContainer>, bool>> ChipArrows() const;
    void ShuffleKinds();

    int m_columns = 0;
    int m_rows = 0;
    int m_treasuresNeeded = 0;
    int m_treasuresTaken = 0;
    std::vector<std::vector<Core::THolder<CForbiddenIslandCard>>> m_grid;
    Core::THolder<Anims::CForbiddenIslandBack> m_back;
    Core::THolder<Anims::CIslandChip> m_chip;
    int m_playerColumn = 0;
    int m_playerRow = 0;
    Core::THolder<CForbiddenIslandCard> m_targetCard;
    int m_hoveredColumn = -1;
    int m_hoveredRow = -1;
    Core::THolder<Anims::CForbiddenIslandBtn> m_repairButton;
    Core::THolder<Anims::CForbiddenIslandBtn> m_moveButton;
    Core::THolder<Anims::CForbiddenIslandBtn> m_grabButton;
    int m_step = 0;
    std::vector<Core::THolder<CForbiddenIslandTurn>> m_floodDeck;
    std::vector<Core::THolder<CForbiddenIslandTurn>> m_floodDiscard;
    std::vector<Core::THolder<Core::CContainer>> m_takenChests;
    std::vector<int> m_kinds;
};
