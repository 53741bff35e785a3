// The player's hands in the Power minigame: taking items from the board or the inventory, carrying them
// (held down, or stuck to the pointer after a quick click), dropping them on the board, into the inventory
// or back where they came from, laying and turning wires, turning items, the highlight frames that
// preview a drop, and the warning when items are touched while the power runs.

#include "minigames/power/PowerCore.h"

#include "anims/menus/Place.h"
#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/minigames/power/PowerFrame.h"
#include "anims/minigames/power/powerpuzzleBack.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/TextTable.h"

namespace {

// Pictures and the pointer are positioned relative to this point, while HitTest is given world
// coordinates. The pointer at (0, 0) is tested at (840, 525), so a position passed on without
// ToWorld would miss by that much.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);

Core::Vector2 ToWorld(Core::Vector2 position) { return Core::Vector2(position.x + kDesignCentre.x, position.y + kDesignCentre.y); }

// The x test has to come before grid[x] is read. A neighbour cell at -1 or one past the last
// column is then refused without touching the grid, which lets callers pass computed cells
// unchecked.
bool Inside(const CPowerCore::Grid& grid, int x, int y)
{
    return x >= 0 && y >= 0 && x < static_cast<int>(grid.size()) && y < static_cast<int>(grid[x].size());
}

} // namespace

// Looks only at items held in cells. A wire laid on the sides of board cells is not found here, so
// touching one while the power runs gives no warning; a wire kept in an inventory cell does.
bool CPowerCore::HitsAnyItem(Core::Vector2 world) const
{
    for (const Grid* grid : { &m_inventory, &m_board })
        for (const auto& column : *grid)
            for (const Core::THolder<CPowerSlot>& slot : column)
                if (const Core::THolder<CPowerItem> item = slot->GetItem(); item && item->m_picture->HitTest(world))
                    return true;
    return false;
}

// Makes the item the held one and centres it on the pointer, since the grab offset is zero. It
// does not empty the cells or sides the item came from: the caller must do that, and must note the
// origin and rotation that ReturnDraggedItem later needs.
void CPowerCore::Take(const Core::THolder<CPowerItem>& item, Core::Vector2 position)
{
    m_dragged = item;
    m_grabOffset = Core::Vector2(0.0f, 0.0f);
    item->m_picture->SetPosition(position);
    item->m_picture->SetDepth(ContainerDepth() + m_baseDepth + 5050);
}

void CPowerCore::SetDepthAbove(const Core::THolder<CPowerItem>& item, int offset)
{
    item->m_picture->SetDepth(ContainerDepth() + m_baseDepth + offset);
}

// Tells a quick click from a drag. For 0.25 seconds after a pick-up m_stickyWindow is set; a
// release in that time makes OnLeftUp keep the item on the pointer, a later one drops it. A press
// at 0 s and release at 0.1 s carries, a release at 0.6 s drops.
void CPowerCore::StartStickyWindow()
{
    m_stickyDrag = false;
    m_stickyWindow = true;
    AddAction(Core::CWaitAction::Create(0.25f))
        ->Then(Core::Execute(Core::CMethodDelegate0<CPowerCore, void>::Create(this, &CPowerCore::CloseStickyWindow)));
}

void CPowerCore::OnLeftDown(Core::Vector2 position)
{
    if (m_finished || m_inputBlocked)
        return;
    if (m_dragged) {
        // An item stuck to the pointer is put down by the next press, which runs the release path
        // with m_stickyDrag set and so skips the quick-click test. The release that follows finds
        // nothing held, if the drop succeeded, and does nothing.
        if (m_stickyDrag)
            OnLeftUp(position);
        return;
    }
    const Core::Vector2 world = ToWorld(position);
    const bool onStart = m_startItem && m_startItem->m_picture->HitTest(world);
    if (m_powerOn) {
        if (onStart) {
            OnLeave();
            PowerOff();
        } else if (HitsAnyItem(world)) {
            ShowPowerWarning(position);
        }
        return;
    }
    if (onStart) {
        m_messageEvent.Invoke("CloseTutorial", Core::Vector2(40.0f, 40.0f));
        PowerOn();
        return;
    }
    // A movable item on the board.
    for (const auto& column : m_board) {
        for (const Core::THolder<CPowerSlot>& slot : column) {
            const Core::THolder<CPowerItem> item = slot->GetItem();
            if (!item || !item->m_movable || !item->m_picture->HitTest(world))
                continue;
            m_fromInventory = false;
            m_rotationAtPickUp = item->m_rotation;
            m_dragOrigin = { slot->m_x, slot->m_y };
            // A propeller fills two cells, so both are noted. This has to happen before
            // ClearItemFromBoard, because the two lookups search the grid that still holds the
            // item.
            if (item->m_kind == Propeller) {
                m_dragOrigin = FindPropellerBase(m_board, slot->m_x, slot->m_y);
                m_dragOriginBlade = FindPropellerBlade(m_board, slot->m_x, slot->m_y);
            }
            Take(item, position);
            ClearItemFromBoard(item);
            RefreshWireGlows();
            StartStickyWindow();
            return;
        }
    }
    // A movable wire on a side of a board cell.
    for (const auto& column : m_board) {
        for (const Core::THolder<CPowerSlot>& slot : column) {
            for (int side = 0; side < 4; ++side) {
                const Core::THolder<CPowerItem> wire = slot->GetSide(side);
                if (!wire || !wire->m_movable || !wire->m_picture->HitTest(world))
                    continue;
                m_fromInventory = false;
                m_dragOrigin = { slot->m_x, slot->m_y };
                // The origin is kept as the wire's first end, whichever of its two cells was hit,
                // because WireFits and LayWire expect the cell that has the wire on side 2 or 3.
                m_wireOrigin = WireFirstEnd(slot->m_x, slot->m_y, side);
                m_rotationAtPickUp = wire->m_rotation;
                m_messageEvent.Invoke("CloseTutorial", Core::Vector2(41.0f, 41.0f));
                Take(wire, position);
                const auto first = WireFirstEnd(slot->m_x, slot->m_y, side);
                const auto second = WireSecondEnd(slot->m_x, slot->m_y, side);
                // One wire is stored on the touching sides of two neighbouring cells. Both entries
                // must go, or the place would still count as taken and the held wire could be
                // picked up or lit through the entry left behind.
                for (const auto& end : { first, second })
                    if (Inside(m_board, end[0], end[1]) && m_board[end[0]][end[1]]->HasSideItem(end[2], wire))
                        m_board[end[0]][end[1]]->m_sides[static_cast<std::size_t>(end[2])] = {};
                StartStickyWindow();
                return;
            }
        }
    }
    // A movable item in the inventory: a single item is taken, a stack gives a copy.
    for (const auto& column : m_inventory) {
        for (const Core::THolder<CPowerSlot>& slot : column) {
            const Core::THolder<CPowerItem> item = slot->GetItem();
            if (!item || !item->m_movable || !item->m_picture->HitTest(world))
                continue;
            m_fromInventory = true;
            m_messageEvent.Invoke("CloseTutorial", Core::Vector2(41.0f, 41.0f));
            // A single item leaves its cell and is carried itself. From a stack only a new copy is
            // carried: with 3 in the stack, the stack stays in its cell with 2 and the copy has
            // count 1. ReturnDraggedItem tells the two apart by looking for a stack still in the
            // origin cell.
            if (item->m_count < 2) {
                m_rotationAtPickUp = item->m_rotation;
                m_dragOrigin = { item->m_x, item->m_y };
                if (item->m_kind == Propeller) {
                    m_dragOrigin = FindPropellerBase(m_inventory, slot->m_x, slot->m_y);
                    m_dragOriginBlade = FindPropellerBlade(m_inventory, slot->m_x, slot->m_y);
                }
                Take(item, position);
                ClearItemFromInventory(item);
                if (const Core::THolder<Core::CLabel> label = GetCountLabel(m_dragOrigin.first, m_dragOrigin.second)) {
                    label->Remove(false);
                    m_countLabels[m_dragOrigin.first][m_dragOrigin.second] = {};
                }
            } else {
                m_dragOrigin = { item->m_x, item->m_y };
                --item->m_count;
                SetCountLabel(item->m_x, item->m_y, item->m_count);
                const Core::THolder<CPowerItem> copy(new CPowerItem(item->m_rotation, item->m_kind));
                copy->m_picture->SetDepth(m_baseDepth + 5);
                if (m_container)
                    m_container->AddChild(copy->m_picture);
                // The copy is a new item of the game, so it joins m_items here; DropIntoInventory
                // and ReturnDraggedItem call RemoveItem for it when it goes back to the inventory.
                m_items.push_back(copy);
                copy->SetRotation(item->m_rotation);
                m_rotationAtPickUp = item->m_rotation;
                copy->m_picture->SetPosition(item->m_picture->GetPosition());
                Take(copy, position);
            }
            StartStickyWindow();
            return;
        }
    }
}

// Either turns a quick click into carrying or drops the item. The three drop methods are tried in
// order, and true means the drop was dealt with, even if the item only went back. The inventory
// comes first because it takes wires and other items alike; DropWire then settles each remaining
// wire, and DropOnBoard the rest.
void CPowerCore::OnLeftUp(Core::Vector2 position)
{
    if (!m_dragged)
        return;
    if (!m_stickyDrag && m_stickyWindow) {
        m_stickyDrag = true;
        return;
    }
    m_stickyDrag = false;
    const Core::Vector2 p = m_dragged->m_picture->GetPosition();
    if (DropIntoInventory(p, position) || DropWire(p, position) || DropOnBoard(p, position))
        RefreshWireGlows();
}

bool CPowerCore::DropIntoInventory(Core::Vector2 itemPosition, Core::Vector2 mouse)
{
    const Core::THolder<Anims::CPlace> place = m_back ? m_back->GetInvPlace() : Core::THolder<Anims::CPlace>();
    if (!place || !place->HitTest(ToWorld(mouse)))
        return false;
    const Core::THolder<CPowerItem> item = m_dragged;
    // A wire is shifted half a cell along its length before the cell is chosen. UpdateHighlight
    // applies the same shift for the inventory, so the two must change together or the drop would
    // miss the previewed cell.
    if (item->IsWire())
        (item->m_rotation == 0 ? itemPosition.x : itemPosition.y) += kCellSize / 2.0f;
    const Cell wanted = NearestCell(m_inventory, itemPosition);
    if (!FindInventoryPlace(*item, wanted.first, wanted.second)) {
        // No room for it (a propeller finds no two free neighbouring cells): it goes back where it came
        // from instead of leaving the game.
        ReturnDraggedItem();
        return true;
    }
    // The local holder keeps the item alive while it is taken off the list, the container and the
    // pointer. The room was checked before this, while m_dragged was still set, because
    // ReturnDraggedItem works on m_dragged.
    RemoveItem(item);
    if (m_container)
        m_container->RemoveChild(item->m_picture);
    m_dragged = {};
    AddToInventory(item, 1, wanted.first, wanted.second);
    return true;
}

bool CPowerCore::DropWire(Core::Vector2 itemPosition, Core::Vector2)
{
    const Core::THolder<CPowerItem> wire = m_dragged;
    if (!wire->IsWire())
        return false;
    const Cell cell = NearestCell(m_board, itemPosition);
    if (WireFits(*wire, cell.first, cell.second)) {
        m_dragged = {};
        LayWire(wire, cell.first, cell.second);
        return true;
    }
    // Back where it came from: onto the sides it was taken from, or into the inventory.
    ReturnDraggedItem();
    return true;
}

// A wire at (x, y) takes side 2 of that cell and side 0 of (x + 1, y) when its rotation is 0,
// otherwise side 3 and side 1 of (x, y + 1). Both sides must be free. The last column or row has
// no such neighbour and is refused before the neighbour is read, as is the -1 of a position
// without a cell.
bool CPowerCore::WireFits(const CPowerItem& wire, int x, int y) const
{
    if (x < 0 || y < 0 || x >= kColumns || y >= kRows)
        return false;
    return wire.m_rotation != 0 ? y < kRows - 1 && !m_board[x][y]->GetSide(3) && !m_board[x][y + 1]->GetSide(1)
                                : x < kColumns - 1 && !m_board[x][y]->GetSide(2) && !m_board[x + 1][y]->GetSide(0);
}

void CPowerCore::LayWire(const Core::THolder<CPowerItem>& wire, int x, int y)
{
    if (wire->m_rotation != 0) {
        m_board[x][y + 1]->SetSideItem(1, wire);
        m_board[x][y]->SetSideItem(3, wire);
    } else {
        m_board[x + 1][y]->SetSideItem(0, wire);
        m_board[x][y]->SetSideItem(2, wire);
    }
    SetDepthAbove(wire, 5);
}

bool CPowerCore::DropOnBoard(Core::Vector2 itemPosition, Core::Vector2)
{
    if (m_dragged->IsWire())
        return false;
    const Cell cell = NearestCell(m_board, itemPosition);
    // A negative column means that no cell was near enough, so the grid must not be indexed with
    // it.
    if (cell.first >= 0 && PlaceOnBoard(m_board, cell.first, cell.second))
        return true;
    if (!m_dragged)
        return false;
    ReturnDraggedItem();
    return true;
}

// Puts the held item into a cell, or leaves the board and m_dragged untouched and returns false.
// Everything is tested before the first write, so a propeller whose blade cell is taken never ends
// up in its base cell alone.
bool CPowerCore::PlaceOnBoard(const Grid& grid, int x, int y)
{
    if (grid[x][y]->GetItem())
        return false;
    const Core::THolder<CPowerItem> item = m_dragged;
    if (item->m_kind == Propeller) {
        const Cell blade = BladeCell(x, y, item->m_rotation);
        if (!IsBoardCellFree(blade.first, blade.second))
            return false;
        SetDepthAbove(item, 5);
        grid[blade.first][blade.second]->SetItem(item);
    } else {
        SetDepthAbove(item, 5);
    }
    // The base cell comes after the blade cell because SetItem moves the item to the cell and
    // gives it that cell's coordinates. The last call wins, so a propeller ends up centred on its
    // base.
    grid[x][y]->SetItem(item);
    m_dragged = {};
    return true;
}

// Undoes a pick-up after a failed drop. The rotation is restored first, since the item may have
// been turned while held and the old blade cell or wire sides fit only the old rotation. Then the
// origin decides: board cells, board sides, the stack, or a place in the inventory.
void CPowerCore::ReturnDraggedItem()
{
    const Core::THolder<CPowerItem> item = m_dragged;
    item->SetRotation(m_rotationAtPickUp);
    if (!m_fromInventory && !item->IsWire()) {
        m_dragged = {};
        if (item->m_kind == Propeller)
            m_board[m_dragOriginBlade.first][m_dragOriginBlade.second]->SetItem(item);
        // No test for a free cell is needed: the pick-up emptied these cells, and while an item is
        // held a press does not pick up or place another. The base is again written last, so the
        // item takes its coordinates.
        m_board[m_dragOrigin.first][m_dragOrigin.second]->SetItem(item);
        SetDepthAbove(item, 5);
        return;
    }
    // A wire lies on two sides, not in a cell: it goes back onto the sides it was taken from, which
    // nothing else can take while it is held.
    if (!m_fromInventory && WireFits(*item, m_wireOrigin[0], m_wireOrigin[1])) {
        m_dragged = {};
        LayWire(item, m_wireOrigin[0], m_wireOrigin[1]);
        return;
    }
    // A copy taken from a stack goes back into its stack.
    if (m_fromInventory) {
        // After a single item was taken its cell is empty, so finding another item of the same
        // kind here means that the held one is a copy. The copy is dropped and the count raised: a
        // stack of 3 that went down to 2 shows 3 again.
        const Core::THolder<CPowerItem> stack = m_inventory[m_dragOrigin.first][m_dragOrigin.second]->GetItem();
        if (stack && stack != item && stack->m_kind == item->m_kind) {
            m_dragged = {};
            RemoveItem(item);
            item->m_picture->Remove(false);
            ++stack->m_count;
            SetCountLabel(stack->m_x, stack->m_y, stack->m_count);
            return;
        }
    }
    // A single item goes back into its cell, a wire into the inventory (its stack or the first free
    // cell); where the inventory has no room for it the item stays on the pointer rather than leave the
    // game, and the next press puts it down again.
    const Cell wanted = item->IsWire() ? Cell(-1, -1) : m_dragOrigin;
    // Room is checked before the item is let go. Without room m_dragged stays set, and
    // m_stickyDrag makes the next press try the drop again.
    if (!FindInventoryPlace(*item, wanted.first, wanted.second)) {
        m_stickyDrag = true;
        return;
    }
    m_dragged = {};
    RemoveItem(item);
    AddToInventory(item, item->IsWire() ? 1 : item->m_count, wanted.first, wanted.second);
}

void CPowerCore::OnRightDown(Core::Vector2 position)
{
    if (m_finished || m_inputBlocked)
        return;
    const Core::Vector2 world = ToWorld(position);
    if (m_powerOn) {
        if (HitsAnyItem(world))
            ShowPowerWarning(position);
        return;
    }
    if (m_dragged) {
        // A held item turns without any test for space; that is left to the drop. If it does not
        // fit there, ReturnDraggedItem brings back the rotation it had at pick-up.
        m_dragged->Rotate();
        return;
    }
    for (Grid* grid : { &m_inventory, &m_board }) {
        const bool board = grid == &m_board;
        for (const auto& column : *grid) {
            for (const Core::THolder<CPowerSlot>& slot : column) {
                const Core::THolder<CPowerItem> item = slot->GetItem();
                if (!item || !item->m_picture->HitTest(world))
                    continue;
                if (item->m_kind != Propeller) {
                    item->Rotate();
                    RefreshWireGlows();
                    return;
                }
                const Cell base = FindPropellerBase(*grid, slot->m_x, slot->m_y);
                // The base stays and the blade looks for the next free cell around it. From
                // rotation 3 the turns tried are 0, 1 and 2, and the first free one is taken. The
                // present rotation is not tried, so the propeller's own blade cell cannot get in
                // the way.
                for (int turn = 1; turn <= 3; ++turn) {
                    const int rotation = (item->m_rotation + turn) % 4;
                    const Cell blade = BladeCell(base.first, base.second, rotation);
                    if (!(board ? IsBoardCellFree(blade.first, blade.second) : IsInventoryCellFree(blade.first, blade.second)))
                        continue;
                    for (const auto& clear : *grid)
                        for (const Core::THolder<CPowerSlot>& cell : clear)
                            if (cell->GetItem() == item)
                                cell->m_item = {};
                    (*grid)[blade.first][blade.second]->SetItem(item);
                    (*grid)[base.first][base.second]->SetItem(item);
                    item->SetRotationWithSound(rotation);
                    RefreshWireGlows();
                    return;
                }
                // None of the other three directions is free. Setting the same rotation again
                // moves nothing, but the turning sound still answers the click.
                item->SetRotationWithSound(item->m_rotation);
                RefreshWireGlows();
                return;
            }
        }
    }
    for (const auto& column : m_board) {
        for (const Core::THolder<CPowerSlot>& slot : column) {
            for (int side = 0; side < 4; ++side) {
                const Core::THolder<CPowerItem> wire = slot->GetSide(side);
                if (!wire || !wire->m_picture->HitTest(world))
                    continue;
                if (wire->m_movable) {
                    const int x = wire->m_x;
                    const int y = wire->m_y;
                    const bool vertical = wire->m_rotation != 0;
                    // The wire turns about its cell (x, y), trading side 3 for side 2 or the
                    // reverse. A vertical wire at (2, 1) needs a column 3 and a free side 2 on (2,
                    // 1); otherwise the click is used up without a turn.
                    const bool turns = vertical ? x + 1 < kColumns && !m_board[x][y]->GetSide(2)
                                                : y + 1 < kRows && !m_board[x][y]->GetSide(3);
                    if (turns) {
                        // The wire is treated as if it had been picked up, so that DropWire can
                        // lay it again. The origin and old rotation must be set and both old sides
                        // emptied first: if the turned wire does not fit, ReturnDraggedItem puts
                        // it back there.
                        m_dragged = wire;
                        m_fromInventory = false;
                        m_wireOrigin = { x, y, vertical ? 3 : 2 };
                        m_rotationAtPickUp = wire->m_rotation;
                        const auto second = WireSecondEnd(x, y, vertical ? 3 : 2);
                        m_board[x][y]->m_sides[vertical ? 3 : 2] = {};
                        if (Inside(m_board, second[0], second[1]))
                            m_board[second[0]][second[1]]->m_sides[static_cast<std::size_t>(second[2])] = {};
                        wire->Rotate();
                        RefreshWireGlows();
                        DropWire(wire->m_picture->GetPosition(), position);
                    }
                }
                RefreshWireGlows();
                return;
            }
        }
    }
}

void CPowerCore::SetWireGlow(bool on, const Core::THolder<CPowerItem>& wire)
{
    if (const Core::THolder<Core::CComponent> glow = wire->GetGlow())
        glow->SetOpacity(on ? 1.0f : 0.0f);
}

// Lights each movable wire that has an item in at least one of its two end cells and darkens the
// others. A wire is met once from each cell, but both visits test both ends and agree. Call it
// after a change to items or wires on the board, since the glow is not updated by the slots
// themselves.
void CPowerCore::RefreshWireGlows()
{
    if (m_dragged && m_dragged->IsWire())
        SetWireGlow(false, m_dragged);
    for (const auto& column : m_board) {
        for (const Core::THolder<CPowerSlot>& slot : column) {
            for (int side = 0; side < 4; ++side) {
                const Core::THolder<CPowerItem> wire = slot->GetSide(side);
                if (!wire || !wire->m_movable)
                    continue;
                const auto first = WireFirstEnd(slot->m_x, slot->m_y, side);
                const auto second = WireSecondEnd(slot->m_x, slot->m_y, side);
                bool touches = false;
                for (const auto& end : { first, second })
                    touches = touches || (Inside(m_board, end[0], end[1]) && m_board[end[0]][end[1]]->GetItem());
                SetWireGlow(touches, wire);
            }
        }
    }
}

void CPowerCore::SetFrameTint(const Core::THolder<Anims::CPowerFrame>& frame, int state)
{
    if (!frame || frame->GetChildren().empty())
        return;
    const Core::THolder<Core::CSprite> sprite = frame->GetChildren().front().Cast<Core::CSprite>();
    if (!sprite)
        return;
    sprite->SetColor(state == 1 ? sf::Color(128, 255, 128, 255) : state == 2 ? sf::Color(255, 128, 128, 255) : sf::Color::White);
}

// Starts by hiding and whitening both frames, so nothing from the last pointer position remains.
// With nothing held, one white frame marks the cell under the pointer. A held wire or propeller
// uses the second frame for its other cell; green means free and red taken.
void CPowerCore::UpdateHighlight()
{
    if (!m_frame || !m_frame2)
        return;
    for (const auto& frame : { m_frame, m_frame2 }) {
        SetFrameTint(frame, 0);
        frame->SetOpacity(0.0f);
    }
    Core::Vector2 p = m_dragged ? m_dragged->m_picture->GetPosition() : Mouse();
    const auto show = [this](const Grid& grid, Cell cell, bool board) {
        const auto centre = [this, board](int x, int y) { return board ? BoardCellCentre(x, y) : InventoryCellCentre(x, y); };
        m_frame->SetOpacity(1.0f);
        m_frame->SetPosition(centre(cell.first, cell.second));
        if (!m_dragged)
            return;
        SetFrameTint(m_frame, grid[cell.first][cell.second]->GetItem() ? 2 : 1);
        if (m_dragged->IsWire()) {
            const bool vertical = m_dragged->m_rotation != 0;
            const Cell next = vertical ? Cell(cell.first, cell.second + 1) : Cell(cell.first + 1, cell.second);
            if (!Inside(grid, next.first, next.second)) {
                m_frame->SetOpacity(0.0f);
                return;
            }
            m_frame2->SetOpacity(1.0f);
            m_frame2->SetPosition(centre(next.first, next.second));
            // For a wire the side counts and not the item in the cell, so this replaces the tint
            // set above. A cell with a lamp but no wire on that side shows green.
            const int state = grid[cell.first][cell.second]->GetSide(vertical ? 3 : 2) ? 2 : 1;
            SetFrameTint(m_frame, state);
            SetFrameTint(m_frame2, state);
        } else if (m_dragged->m_kind == Propeller) {
            const Cell blade = BladeCell(cell.first, cell.second, m_dragged->m_rotation);
            if (Inside(grid, blade.first, blade.second)) {
                m_frame2->SetOpacity(1.0f);
                m_frame2->SetPosition(centre(blade.first, blade.second));
                SetFrameTint(m_frame2, grid[blade.first][blade.second]->GetItem() ? 2 : 1);
            } else {
                // The blade would lie outside the grid, so there is no second cell to frame and
                // the base turns red even if it is free itself.
                SetFrameTint(m_frame, 2);
            }
        }
    };
    if (const Cell cell = NearestCell(m_board, p); cell.first >= 0) {
        show(m_board, cell, true);
        return;
    }
    // The shift comes after the board lookup because DropWire looks for a board cell with the
    // unshifted position; only the inventory uses the shifted one.
    if (m_dragged && m_dragged->IsWire())
        (m_dragged->m_rotation == 0 ? p.x : p.y) += kCellSize / 2.0f;
    if (const Cell cell = NearestCell(m_inventory, p); cell.first >= 0)
        show(m_inventory, cell, false);
}

void CPowerCore::ShowPowerWarning(Core::Vector2 position)
{
    const Core::THolder<Anims::CKeyBoardMessage> message = Anims::CKeyBoardMessage::New();
    message->SetDepth(500);
    if (m_container)
        m_container->AddChild(message);
    message->SetPosition(position);
    if (const Core::THolder<Core::CLabel> text = message->GetText())
        text->SetText(Core::GetTextByKey(L"powerworning", L"Minigames"));
    if (const Core::THolder<Core::CAnimator> animator = message->GetAnimator()) {
        // Auto-remove is set before playing because nothing here keeps the message: the container
        // holds it, and the end of its animation is what takes it away.
        animator->SetAutoRemove(true);
        animator->Play();
    }
}
