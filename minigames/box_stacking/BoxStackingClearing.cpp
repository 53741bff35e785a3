// The scoring side of Box Stacking: groups of five or more touching boxes of one kind burst once the
// boxes have come to rest, the progress bar counts them, the chest comes in once the target is reached,
// and lifting the chest on its own wins.

#include "minigames/box_stacking/BoxStackingCore.h"

#include "anims/minigames/box_stacking/BoxStackingBack.h"
#include "anims/minigames/box_stacking/BoxStackingProgress.h"
#include "anims/minigames/vizezuzev_edavir/BoxStackingFillChest.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

#include <algorithm>

namespace {

using BoxDelegate = Core::CMethodDelegate1<CBoxStackingCore, void, Core::THolder<CBoxStacking>>;

// The caller gives the start value, so in a chain each step has to begin where the one before
// ended, or the part jumps.
Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CComponent>& target, float seconds, float from, float to)
{
    return Core::CFlyAction::CreateFade(target, seconds, Core::DoLineStrategy<float>::Create(from, to), false);
}

Core::THolder<Core::CActionBase> Scale(const Core::THolder<Core::CComponent>& target, float seconds, Core::Vector2 from, Core::Vector2 to)
{
    return Core::CFlyAction::CreateScale(target, seconds, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false);
}

// A part that the box does not have is skipped.
void SetOpacity(const Core::THolder<Core::CComponent>& part, float opacity)
{
    if (part)
        part->SetOpacity(opacity);
}

// The profile's largest cleared count of a won Box Stacking game.
int& BoxStackingRecord(PlayerProfile& profile) { return profile.value71; }

} // namespace

// Finds the groups on the board and starts their burst; returns true when there was at least one.
// OnBoxesLanded stops on true, and the Settle queued at the end leads back to it, so chain
// reactions go on until a pass finds nothing. ClearGroup takes boxes out of m_boardBoxes, which is
// why the search uses up a copy, m_workQueue.
bool CBoxStackingCore::ClearGroups()
{
    // Here m_closed tells the search which cells it need not enter: 0 for an occupied cell, 1 for
    // an empty one.
    for (const auto& column : m_grid)
        for (const Core::THolder<CStackingSlot>& slot : column)
            slot->m_closed = slot->HasBox() ? 0 : 1;
    m_workQueue = m_boardBoxes;
    bool cleared = false;
    while (!m_workQueue.empty()) {
        m_groupCells.clear();
        const Core::THolder<CBoxStacking> first = m_workQueue.front();
        CollectGroup(first, first->GetKind());
        // A box that stands in no cell is not reached by the search; it leaves the queue all the same.
        if (!m_workQueue.empty() && m_workQueue.front() == first)
            m_workQueue.erase(m_workQueue.begin());
        if (m_groupCells.size() >= std::size_t(kClearGroup)) {
            // A move that bursts a group no longer counts as a made move, so OnBoxesLanded does
            // not push a new row on its account.
            m_moveMade = false;
            ClearGroup(m_groupCells);
            cleared = true;
        }
    }
    if (!cleared)
        return false;
    Core::PlaySound("Puzz_pop", false, 0.0f);
    // While the state is Moving, OnMouseDown neither lifts nor drops anything.
    m_turn = Moving;
    // The offset of 15 puts bursting boxes over resting ones (5) and over a load on the crane
    // (10).
    const int depth = (m_container ? m_container->GetDepth() : 0) + m_depthBase + 15;
    for (const Core::THolder<CBoxStacking>& box : m_clearing) {
        box->SetDepth(depth);
        SetOpacity(box->GetEye1(), 0.0f);
        SetOpacity(box->GetEye2(), 0.0f);
        SetOpacity(box->GetStateBase(), 0.0f);
        SetOpacity(box->GetOverState(), 1.0f);
        // A box without a highlight waits the same 0.1, so the explosions start together, 0.2
        // after the pop.
        Core::THolder<Core::CActionBase> last = Core::CWaitAction::Create(0.1f);
        if (const Core::THolder<Core::CComponent> highlight = box->GetHighlight())
            last = Fade(highlight, 0.1f, 0.0f, 0.7f);
        AddAction(last)
            ->Then(Core::CWaitAction::Create(0.1f))
            ->Then(Core::CExecuteAction1<Core::THolder<CBoxStacking>>::Create(
                BoxDelegate::Create(this, &CBoxStackingCore::ExplodeBox), box));
    }
    // Runs as the explosions begin. ClearGroup has emptied the cells already, so the boxes above
    // can fall while the burst ones still fade.
    AddAction(Core::CWaitAction::Create(0.2f))
        ->Then(Core::Execute(Core::CMethodDelegate0<CBoxStackingCore, void>::Create(this, &CBoxStackingCore::Settle)));
    return true;
}

// A flood fill over the four direct neighbours that calls itself for each. With equal boxes at
// (2,5), (2,6) and (3,6), a start at (2,5) reaches (3,6) by way of (2,6); diagonal contact alone
// does not join boxes. The cells gather in m_groupCells, which the caller must empty first.
void CBoxStackingCore::CollectGroup(Core::THolder<CBoxStacking> box, int kind)
{
    // A box of another kind stays open and queued, so it can still start a group of its own.
    if (box->GetKind() != kind)
        return;
    const int column = box->GetColumn();
    const int row = box->GetRow();
    m_groupCells.emplace_back(static_cast<float>(column), static_cast<float>(row));
    const auto queued = std::find(m_workQueue.begin(), m_workQueue.end(), box);
    if (queued == m_workQueue.end())
        return;
    // Closed before the neighbours are visited; otherwise a neighbour would step back here and
    // this cell would be counted again.
    if (const Core::THolder<CStackingSlot> own = GetSlot(column, row))
        own->m_closed = 1;
    m_workQueue.erase(queued);
    const int neighbours[4][2] = { { column - 1, row }, { column + 1, row }, { column, row - 1 }, { column, row + 1 } };
    for (const auto& n : neighbours) {
        if (n[0] < 0 || n[0] >= m_columns || n[1] < 0 || n[1] >= m_rows)
            continue;
        const Core::THolder<CStackingSlot> slot = GetSlot(n[0], n[1]);
        if (slot->m_closed == 0 && slot->HasBox())
            CollectGroup(slot->GetBox(), kind);
    }
}

// Books one group and moves its boxes from the board to m_clearing. The count may pass the target:
// 28 cleared plus a group of 5 at a target of 30 leaves the bar at 30 while the text reads "33 /
// 30".
void CBoxStackingCore::ClearGroup(const std::vector<Core::Vector2>& cells)
{
    m_cleared += static_cast<int>(cells.size());
    const int target = GetTarget();
    const int value = std::min(m_cleared, target);
    // The icon pulses as soon as the target is reached; the chest itself comes later, when
    // OnBoxesLanded finds it due and calls SpawnBox.
    if (!m_chestSpawned && m_cleared >= target)
        PulseChestIcon();
    if (const Core::THolder<Anims::CBoxStackingProgress> progress = m_board ? m_board->GetBoxStackingProgress() : Core::THolder<Anims::CBoxStackingProgress>()) {
        progress->SetValue(static_cast<float>(value));
        if (const Core::THolder<Core::CLabel> text = progress->GetText())
            text->SetText(IntToWString(m_cleared) + L" / " + IntToWString(target));
    }
    for (const Core::Vector2& cell : cells) {
        const Core::THolder<CStackingSlot> slot = GetSlot(static_cast<int>(cell.x), static_cast<int>(cell.y));
        if (!slot)
            continue;
        // This holder keeps the box alive while its slot and m_boardBoxes let go of it; m_clearing
        // then holds it until RemoveBox.
        const Core::THolder<CBoxStacking> box = slot->GetBox();
        for (std::size_t i = m_boardBoxes.size(); i-- > 0;) {
            if (box && m_boardBoxes[i] == box) {
                m_clearing.push_back(box);
                slot->ClearBox();
                m_boardBoxes.erase(m_boardBoxes.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
}

// The second half of the burst, run for one box by the action that ClearGroups queued. Both
// effects do not loop and are children of the box, so they leave with it in RemoveBox.
void CBoxStackingCore::ExplodeBox(Core::THolder<CBoxStacking> box)
{
    const Core::THolder<Core::CComponent> over = box->GetOverState();
    if (const Core::THolder<Core::CEmitter> explosion = Core::CEmitter::Create("MINIGAME_StackingBox_Explode")) {
        box->AddChild(explosion);
        explosion->SetDepth(box->GetDepth() + 5);
        explosion->SetLoopMode(false);
        if (const Core::THolder<Core::CSprite> picture = over.Cast<Core::CSprite>())
            explosion->ChangeImage(picture, 3, 100);
    }
    if (const Core::THolder<Core::CEmitter> splash = Core::CEmitter::Create("MINIGAME_StackingBox_Splash")) {
        box->AddChild(splash);
        splash->SetDepth(box->GetDepth() + 6);
        splash->SetLoopMode(false);
    }
    // Starts at 0.7, where the fade in ClearGroups ended.
    if (const Core::THolder<Core::CComponent> highlight = box->GetHighlight())
        AddAction(Fade(highlight, 0.1f, 0.7f, 0.0f));
    // The picture shrinks and fades for 0.5; a box without one waits as long. Another 0.5 keeps
    // the box, and with it the effects, so that it goes 1.0 after exploding.
    Core::THolder<Core::CActionBase> last = Core::CWaitAction::Create(0.5f);
    if (over) {
        AddAction(Scale(over, 0.5f, over->GetScale(), Core::Vector2(0.0f, 0.0f)));
        last = Fade(over, 0.5f, 1.0f, 0.0f);
    }
    AddAction(last)
        ->Then(Core::CWaitAction::Create(0.5f))
        ->Then(Core::CExecuteAction1<Core::THolder<CBoxStacking>>::Create(
            BoxDelegate::Create(this, &CBoxStackingCore::RemoveBox), box));
}

// A box that is no longer in m_clearing has been dealt with, so a repeated call for it does
// nothing.
void CBoxStackingCore::RemoveBox(Core::THolder<CBoxStacking> box)
{
    const auto found = std::find(m_clearing.begin(), m_clearing.end(), box);
    if (found == m_clearing.end())
        return;
    // Remove also takes the box's own parts apart.
    box->Remove(false);
    m_clearing.erase(found);
}

// Four swells to 1.2 and back, eight steps of 0.25 and so 2.0 in all. The first step begins at the
// icon's present scale, so it does not jump if the icon is not at plain size.
void CBoxStackingCore::PulseChestIcon()
{
    const Core::THolder<Anims::CBoxStackingProgress> progress = m_board ? m_board->GetBoxStackingProgress() : Core::THolder<Anims::CBoxStackingProgress>();
    const Core::THolder<Core::CComponent> chest = progress ? progress->GetChest() : Core::THolder<Anims::CBoxStackingFillChest>();
    if (!chest)
        return;
    const Core::Vector2 big(1.2f, 1.2f);
    const Core::Vector2 plain(1.0f, 1.0f);
    AddAction(Scale(chest, 0.25f, chest->GetScale(), big))
        ->Then(Scale(chest, 0.25f, big, plain))
        ->Then(Scale(chest, 0.25f, plain, big))
        ->Then(Scale(chest, 0.25f, big, plain))
        ->Then(Scale(chest, 0.25f, plain, big))
        ->Then(Scale(chest, 0.25f, big, plain))
        ->Then(Scale(chest, 0.25f, plain, big))
        ->Then(Scale(chest, 0.25f, big, plain));
}

// Two dips to 0.6, shown when SpawnBox brings the chest. The last step ends at 1.0, so the icon is
// opaque afterwards whatever it began with.
void CBoxStackingCore::BlinkChestIcon()
{
    const Core::THolder<Anims::CBoxStackingProgress> progress = m_board ? m_board->GetBoxStackingProgress() : Core::THolder<Anims::CBoxStackingProgress>();
    const Core::THolder<Core::CComponent> chest = progress ? progress->GetChest() : Core::THolder<Anims::CBoxStackingFillChest>();
    if (!chest)
        return;
    const float now = chest->GetParent() ? chest->GetGlobalOpacity() : chest->GetOpacity();
    AddAction(Fade(chest, 0.25f, now, 0.6f))
        ->Then(Fade(chest, 0.25f, 0.6f, 1.0f))
        ->Then(Fade(chest, 0.25f, 1.0f, 0.6f))
        ->Then(Fade(chest, 0.25f, 0.6f, 1.0f));
}

void CBoxStackingCore::WinWithChest()
{
    m_turn = Won;
    int& record = BoxStackingRecord(CProfileManager::Instance().GetCurrentProfile());
    // Takes the full count, not the one capped for the bar, and is written before the wait begins.
    record = std::max(record, m_cleared);
    AddAction(Core::CWaitAction::Create(0.5f))
        ->Then(Core::Execute(Core::CMethodDelegate0<CBoxStackingCore, void>::Create(this, &CBoxStackingCore::FinishLevel)));
}
