// The board queries of Vizezuzev Edavir that the player's actions and the turns share.

#include "minigames/vizezuzev_edavir/ForbiddenIslandCore.h"

// Returns 0 when a treasure is lost, 1 when the chip's card has broken, and -1 while play can go
// on. Treasures taken plus those on unbroken cards must equal the number needed: with 3 needed, 1
// taken and 1 left standing make 2, so the result is 0.
int CForbiddenIslandCore::CheckLoss()
{
    int count = m_treasuresTaken;
    for (const auto& column : m_grid)
        for (const Core::THolder<CForbiddenIslandCard>& card : column)
            if (card && !card->IsBroken() && card->GetChestIndex() > 0)
                ++count;
    if (count != m_treasuresNeeded)
        return 0;
    const Core::THolder<CForbiddenIslandCard> chip = GetCard(m_playerColumn, m_playerRow);
    if (chip && chip->IsBroken())
        return 1;
    return -1;
}

Core::THolder<CForbiddenIslandCard> CForbiddenIslandCore::FindCardAt(Core::Vector2 point) const
{
    for (const auto& column : m_grid)
        for (const Core::THolder<CForbiddenIslandCard>& card : column)
            if (card && !card->IsBroken() && card->HitTest(point))
                return card;
    return {};
}

// Zero opacity is what switches a button off, as OnMouseDown ignores faint ones.
void CForbiddenIslandCore::HideActions()
{
    m_targetCard = {};
    for (const Core::THolder<Anims::CForbiddenIslandBtn>& button : { m_repairButton, m_moveButton, m_grabButton })
        if (button)
            button->SetOpacity(0.0f);
}

// Diagonals are left out: from corner (0, 0) only (0, 0), (1, 0) and (0, 1) can qualify.
std::vector<Core::THolder<CForbiddenIslandCard>> CForbiddenIslandCore::CollectRepairableCards(int column, int row) const
{
    std::vector<Core::THolder<CForbiddenIslandCard>> cards;
    const std::pair<int, int> cells[] = { { column, row }, { column - 1, row }, { column + 1, row }, { column, row - 1 },
        { column, row + 1 } };
    for (const auto& [c, r] : cells) {
        if (c < 0 || c > 3 || r < 0 || r > 3)
            continue;
        const Core::THolder<CForbiddenIslandCard> card = GetCard(c, r);
        if (card && !card->IsBroken() && card->IsCracked())
            cards.push_back(card);
    }
    return cards;
}

// A chest on a broken card does not count as left, so a true result means a win only after
// CheckLoss has found no loss.
bool CForbiddenIslandCore::AllTreasuresTaken() const
{
    for (const auto& column : m_grid)
        for (const Core::THolder<CForbiddenIslandCard>& card : column)
            if (card && !card->IsBroken() && card->GetChest())
                return false;
    return true;
}
