#pragma once
// One playing card of the Cards minigame: its picture (a draggable scene object of the playing-card
// folder), its rank (2 to 14, the ace 14) and whether the player may pick it up.

#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

class CCardsCard : public Core::CRefCount, public Core::CActionWorker {
public:
    // Puts the view at the position; the card starts enabled.
    CCardsCard(Core::THolder<Core::CContainer> view, Core::Vector2 position, int rank);
    ~CCardsCard() override;

    void SetDepth(int depth);
    Core::THolder<Core::CContainer> GetView() const { return m_view; }
    int GetRank() const { return m_rank; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

private:
    Core::THolder<Core::CContainer> m_view;
    int m_rank;
    bool m_enabled = true;
};
