#pragma once
// One cell of the Corner Block board: the jellyfish of its kind (kinds 0 to 3 are the four colours,
// kind 4 the blocker) with its hover glow and an invisible centre marker as children, the hit marker
// that shows under it once the cell has been caught, its column and row, and whether it has been
// caught at least once. The core places the jellyfish and the hit marker and adds them to the board.

#include "anims/menus/Place.h"
#include "anims/minigames/corner_block/CornerHitAnim.h"
#include "core3/Container.h"
#include "core3/RefCount.h"

#include <utility>

class CCornerBlockSlot : public Core::CRefCount {
public:
    static constexpr int kBlockerKind = 4;

    CCornerBlockSlot(int column, int row, int kind);
    ~CCornerBlockSlot() override;

    // A new jellyfish of that kind (the old one leaves whatever holds it); the cell counts as caught
    // from now on and shows its hit marker.
    void Rebuild(int kind);

    int GetKind() const { return m_kind; }
    bool IsBlocker() const { return m_blocker; }
    bool IsCaught() const { return m_caught; }
    // (column, row)
    std::pair<int, int> GetCell() const { return { m_column, m_row }; }

    Core::THolder<Core::CContainer> GetJelly() const { return m_jelly; }
    Core::THolder<Core::CContainer> GetGlow() const { return m_glow; }
    Core::THolder<Anims::CPlace> GetMarker() const { return m_marker; }
    Core::THolder<Anims::CCornerHitAnim> GetHitAnim() const { return m_hitAnim; }

private:
    // The jellyfish and glow of the kind, the glow and a new centre marker on the jellyfish, a random
    // idle speed and facing, depth 10.
    void MakeJelly(int kind);

    Core::THolder<Core::CContainer> m_jelly;
    Core::THolder<Core::CContainer> m_glow;
    Core::THolder<Anims::CPlace> m_marker;
    Core::THolder<Anims::CCornerHitAnim> m_hitAnim;
    int m_column = 0;
    int m_row = 0;
    int m_kind = 0;
    bool m_caught = false;
    bool m_blocker = false;
};
