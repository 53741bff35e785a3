/*
 * Holds one board cell: a jellyfish with its glow and marker as children, and a separate hit
 * animation. The constructor and Rebuild both make the jellyfish through MakeJelly, while the
 * cell's place and hit animation last as long as the slot. Putting the jellyfish into the board's
 * container, and taking the old one out before Rebuild, is left to the core.
 */
#include "minigames/corner_block/CornerBlockSlot.h"

#include "anims/minigames/corner_block/BlueJGlow.h"
#include "anims/minigames/corner_block/GreenJGlow.h"
#include "anims/minigames/corner_block/Jellyfish0.h"
#include "anims/minigames/corner_block/Jellyfish1.h"
#include "anims/minigames/corner_block/Jellyfish2.h"
#include "anims/minigames/corner_block/Jellyfish3.h"
#include "anims/minigames/corner_block/JellyfishBlocker.h"
#include "anims/minigames/corner_block/RedJGlow.h"
#include "anims/minigames/corner_block/YellowJGlow.h"
#include "core3/Animator.h"
#include "ispy/board/ISpyServices.h"

namespace {

Core::THolder<Core::CContainer> NewJelly(int kind)
{
    switch (kind) {
    case 0:
        return Anims::CJellyfish0::New();
    case 1:
        return Anims::CJellyfish1::New();
    case 2:
        return Anims::CJellyfish2::New();
    case 3:
        return Anims::CJellyfish3::New();
    default:
        return Anims::CJellyfishBlocker::New();
    }
}

// Blockers fall to the default as well, but Update never lights their glow.
Core::THolder<Core::CContainer> NewGlow(int kind)
{
    switch (kind) {
    case 0:
        return Anims::CYellowJGlow::New();
    case 1:
        return Anims::CGreenJGlow::New();
    case 2:
        return Anims::CRedJGlow::New();
    default:
        return Anims::CBlueJGlow::New();
    }
}

} // namespace

CCornerBlockSlot::CCornerBlockSlot(int column, int row, int kind)
    : m_column(column)
    , m_row(row)
    , m_kind(kind)
{
    MakeJelly(kind);
    m_glow->SetOpacity(0.0f);
    m_hitAnim = Anims::CCornerHitAnim::New();
    m_hitAnim->SetDepth(9);
    m_hitAnim->SetOpacity(0.0f);
}

CCornerBlockSlot::~CCornerBlockSlot()
{
    m_hitAnim = {};
    m_marker = {};
    m_glow = {};
    m_jelly = {};
}

void CCornerBlockSlot::MakeJelly(int kind)
{
    m_blocker = kind == kBlockerKind;
    m_jelly = NewJelly(kind);
    m_glow = NewGlow(kind);
    m_jelly->AddChild(m_glow);
    // CatchNet tests this marker, not the whole picture, so its scale affects which cells a net
    // catches.
    m_marker = Anims::CPlace::New();
    m_marker->SetScale(0.5f, 0.5f);
    m_jelly->AddChild(m_marker);
    // The idle animations run at different speeds, 0.05 to 0.43.
    if (const Core::THolder<Core::CAnimator> animator = m_jelly->GetAnimator())
        animator->SetSpeed(static_cast<float>(ISpy::Rand15() % 20) * 0.02f + 0.05f);
    // Half of the jellyfish face the other way.
    m_jelly->SetScale(ISpy::Rand15() % 2 == 1 ? -1.0f : 1.0f, 1.0f);
    m_jelly->SetDepth(10);
}

void CCornerBlockSlot::Rebuild(int kind)
{
    // Nothing here clears the flag again, so a refilled cell keeps counting towards the win, even
    // as a blocker.
    m_caught = true;
    m_kind = kind;
    if (m_jelly) {
        m_jelly->RemoveChild(m_glow);
        m_jelly->RemoveChild(m_marker);
        m_marker->Remove(false);
        m_glow->Remove(false);
        m_jelly->Remove(false);
    }
    MakeJelly(kind);
    // The hit animation stays where BuildBoard put it and from now on marks the cell as caught.
    m_hitAnim->SetOpacity(1.0f);
}
