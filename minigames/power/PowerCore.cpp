/*
 * Runs the power puzzle: it checks a level record, builds a board and an inventory as grids of
 * slots, fills them with items and drives the frame. Create refuses a bad record before a core
 * exists, and LoadLevel relies on that when it indexes the grids without tests. An item can be
 * held by several slots at once: a propeller by its base and blade cells, a wire by the facing
 * sides of two neighbours. Code that moves or removes items must therefore treat all their slots
 * together. Starting, resetting and destroying depend on the order of their steps, because slots
 * take their positions from the background and the key handler is bound to this object.
 */
#include "minigames/power/PowerCore.h"

#include "anims/menus/Place.h"
#include "anims/minigames/power/PowerFrame.h"
#include "anims/minigames/power/powerpuzzleBack.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/TextTable.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const Core::Vector2 kDesignCentre(840.0f, 525.0f);
const char* const kLoopingSounds[] = { "Puzz_power_bubble", "Puzz_power_fan", "Puzz_power_propeller", "Puzz_powergen" };
// Far more records than a 9 x 9 board and a 3 x 5 inventory can hold.
constexpr std::size_t kMaxRecords = 256;

// Points into the database's table, without a copy; null for a level outside it.
const AD::PowerLevelData* LevelRecord(int level)
{
    const std::vector<AD::PowerLevelData>& table = g_gameDatabase.minigameLevels.power;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

bool OnBoard(int x, int y) { return x >= 0 && x < CPowerCore::kColumns && y >= 0 && y < CPowerCore::kRows; }

// Why the record cannot make a board; empty when it can. Board items must fit the board with every cell
// they take, one item to a cell and one wire to a side; the board needs one start and one circuit.
std::string CheckRecord(const AD::PowerLevelData& record)
{
    if (record.items1.size() > kMaxRecords || record.items2.size() > kMaxRecords)
        return "too many items";
    if (record.items2.empty())
        return "no board items";
    // One bit mask per cell: 1 for an item, 16 for a wire to the right, 32 for a wire downwards. A
    // cell with an item and both wires holds 49, so items and wires do not exclude each other.
    std::vector<std::vector<int>> used(CPowerCore::kColumns, std::vector<int>(CPowerCore::kRows, 0));
    int starts = 0;
    int circuits = 0;
    for (const AD::PowerItemData& item : record.items2) {
        const int kind = item.value3;
        const int x = item.value4;
        const int y = item.value5;
        if (kind < 0 || kind > Block)
            return "a board item of kind " + std::to_string(kind);
        // value2 is the rotation. A wire is either horizontal (0) or vertical (1), while other
        // items have four directions.
        if (item.value2 < 0 || item.value2 > 3 || (kind == Wire && item.value2 > 1))
            return "a board item turned " + std::to_string(item.value2);
        if (!OnBoard(x, y))
            return "a board item outside the board";
        if (kind == Wire) {
            const int bit = item.value2 == 0 ? 1 : 2;
            // A wire belongs to the cell at its left or upper end. The cell at the other end must
            // exist too, since LoadLevel writes the wire into both.
            if (!OnBoard(x + (item.value2 == 0 ? 1 : 0), y + (item.value2 == 0 ? 0 : 1)))
                return "a wire leaving the board";
            if (used[x][y] & (bit << 4))
                return "two wires on one side";
            used[x][y] |= bit << 4;
            continue;
        }
        std::vector<CPowerCore::Cell> cells { { x, y } };
        // A propeller takes two cells, and both must be on the board and free of other items.
        if (kind == Propeller)
            cells.push_back(CPowerCore::BladeCell(x, y, item.value2));
        for (const auto& [cx, cy] : cells) {
            if (!OnBoard(cx, cy))
                return "a propeller leaving the board";
            if (used[cx][cy] & 1)
                return "two board items in one cell";
            used[cx][cy] |= 1;
        }
        // Each comparison adds 0 or 1, so the test after the loop can ask for exactly one of each.
        starts += kind == Start;
        circuits += kind == Circuit;
    }
    if (starts != 1 || circuits != 1)
        return "not one start and one circuit";
    std::vector<int> kinds;
    for (const AD::PowerItemData& item : record.items1) {
        if (item.value3 < 0 || item.value3 > Block || item.value3 == Start || item.value3 == Circuit)
            return "an inventory item of kind " + std::to_string(item.value3);
        if (item.value2 < 0 || item.value2 > 3 || (item.value3 == Wire && item.value2 > 1))
            return "an inventory item turned " + std::to_string(item.value2);
        if (item.value1 < 1 || item.value1 > 99)
            return "an inventory stack of " + std::to_string(item.value1);
        // Kinds are counted, not records, because items of one kind share a stack in the
        // inventory.
        if (std::find(kinds.begin(), kinds.end(), item.value3) == kinds.end())
            kinds.push_back(item.value3);
    }
    if (kinds.size() > 7)
        return "more kinds than the inventory holds";
    return std::string();
}

} // namespace

// An empty result means the level cannot be played, with the reason in the log; the caller must
// test for it.
Core::THolder<CMiniGameCoreBase> CPowerCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::PowerLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("Power:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("Power:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CPowerCore(level, std::move(container)));
}

CPowerCore::CPowerCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    if (const AD::PowerLevelData* record = LevelRecord(level))
        m_levelRecord = record->common;
}

CPowerCore::~CPowerCore()
{
    for (const char* sound : kLoopingSounds)
        Core::StopSound(sound, 1.0f);
    PowerOff();
    ClearActions();
    m_dragged = {};
    m_items.clear();
    m_board.clear();
    m_inventory.clear();
    m_countLabels.clear();
    // The full-screen background ("Images/Minigames/Power/powerpuzzleBack.png") is the back's first
    // picture: its sheet is let go with the minigame.
    if (m_back && !m_back->GetChildren().empty())
        if (const Core::THolder<Core::CSprite> picture = m_back->GetChildren().front().Cast<Core::CSprite>())
            if (const Core::THolder<Core::CTextureResource> texture = picture->GetTexture())
                if (const Core::THolder<Core::CSheet> sheet = texture->GetSheet())
                    sheet->Unload();
    // The delegate holds a bare pointer to this object, so it has to be gone before the object is.
    RemoveKeyHandler();
}

int CPowerCore::ContainerDepth() const { return m_container ? m_container->GetDepth() : 0; }

Core::Vector2 CPowerCore::Mouse() const
{
    const Core::Vector2 world = Core::CInputManager::Instance().m_mousePosition;
    // Moves the origin to the middle of the design screen: a pointer at (840, 525) becomes (0, 0).
    // Dragged pictures are positioned in these coordinates, while HitTest in Update gets the
    // unshifted ones.
    return Core::Vector2(world.x - kDesignCentre.x, world.y - kDesignCentre.y);
}

void CPowerCore::OnLeave()
{
    for (const char* sound : kLoopingSounds)
        Core::StopSound(sound, 0.0f);
}

void CPowerCore::StartLevel()
{
    CMiniGameCoreBase::StartLevel();
    // The label grid must have its full size before RebuildLevel, because AddToInventory indexes
    // it directly.
    m_countLabels.resize(kInventoryColumns);
    for (auto& column : m_countLabels)
        column.resize(kInventoryRows);
    m_finished = false;
    m_baseDepth = 200;
    // The background comes before the slots are built: its two corner markers give the positions
    // of all cells.
    m_back = Anims::CpowerpuzzleBack::New();
    m_frame = m_back->GetFrame();
    m_frame2 = m_back->GetFrame2();
    for (const auto& frame : { m_frame, m_frame2 })
        if (frame)
            frame->SetOpacity(0.0f);
    if (m_container)
        m_container->AddChild(m_back);
    RebuildLevel();
    // The flag keeps the handler from being registered twice, which would make one key press act
    // twice.
    if (!m_keyHandlerAdded) {
        Core::CInputManager::Instance().GetKeyDownDelegates()
            += Core::CMethodDelegate1<CPowerCore, void, sf::Keyboard::Key>::Create(this, &CPowerCore::OnKeyPressed);
        m_keyHandlerAdded = true;
    }
}

void CPowerCore::RemoveKeyHandler()
{
    if (!m_keyHandlerAdded)
        return;
    // Removal passes a newly created delegate, so it relies on two delegates with the same object
    // and method comparing equal.
    Core::CInputManager::Instance().GetKeyDownDelegates()
        -= Core::CMethodDelegate1<CPowerCore, void, sf::Keyboard::Key>::Create(this, &CPowerCore::OnKeyPressed);
    m_keyHandlerAdded = false;
}

void CPowerCore::RebuildLevel()
{
    m_dragged = {};
    m_powerOn = false;
    // Slots first, then items, since loading puts items straight into the grids. Input opens only
    // when both are done.
    BuildSlots();
    LoadLevel();
    m_inputBlocked = false;
}

Core::Vector2 CPowerCore::BoardCellCentre(int x, int y) const
{
    // The marker is the centre of cell (0, 0), not the outer edge of the board: cell (2, 1) lies
    // two cell sizes to the right and one down. Without a marker the origin is used.
    const Core::Vector2 corner = m_back && m_back->GetBoardCorner() ? m_back->GetBoardCorner()->GetPosition() : Core::Vector2(0, 0);
    return Core::Vector2(corner.x + kCellSize * static_cast<float>(x), corner.y + kCellSize * static_cast<float>(y));
}

Core::Vector2 CPowerCore::InventoryCellCentre(int x, int y) const
{
    const Core::Vector2 corner
        = m_back && m_back->GetInventoryCorner() ? m_back->GetInventoryCorner()->GetPosition() : Core::Vector2(0, 0);
    return Core::Vector2(corner.x + kCellSize * static_cast<float>(x), corner.y + kCellSize * static_cast<float>(y));
}

void CPowerCore::BuildSlots()
{
    // Grids are stored by column, so a cell is grid[x][y]; the inner loop must append in rising y
    // for that index to be right.
    const auto build = [this](Grid& grid, int columns, int rows, bool board) {
        grid.assign(static_cast<std::size_t>(columns), {});
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y) {
                const Core::THolder<CPowerSlot> slot(new CPowerSlot(x, y));
                slot->m_picture->SetPosition(board ? BoardCellCentre(x, y) : InventoryCellCentre(x, y));
                slot->m_picture->SetDepth(m_baseDepth + 1);
                if (m_container)
                    m_container->AddChild(slot->m_picture);
                grid[static_cast<std::size_t>(x)].push_back(slot);
            }
        }
    };
    build(m_board, kColumns, kRows, true);
    build(m_inventory, kInventoryColumns, kInventoryRows, false);
}

// Rotation counts clockwise from up, with y growing down: 0 is up, 1 right, 2 down, 3 left. The
// result may lie outside the grid, so callers check it where that matters.
CPowerCore::Cell CPowerCore::BladeCell(int x, int y, int rotation)
{
    switch (rotation) {
    case 0:
        return { x, y - 1 };
    case 1:
        return { x + 1, y };
    case 2:
        return { x, y + 1 };
    default:
        return { x - 1, y };
    }
}

void CPowerCore::LoadLevel()
{
    // The old items and the two special holders go first; a record that is not found leaves the
    // level without items.
    m_items.clear();
    m_startItem = {};
    m_circuitItem = {};
    const AD::PowerLevelData* record = LevelRecord(m_level);
    if (!record)
        return;
    for (const AD::PowerItemData& data : record->items2) {
        const Core::THolder<CPowerItem> item(new CPowerItem(data));
        m_items.push_back(item);
        const int x = data.value4;
        const int y = data.value5;
        if (item->m_kind == Propeller) {
            // The blade by the record's rotation (the stored levels turn their propellers up).
            const Cell blade = BladeCell(x, y, item->m_rotation);
            m_board[blade.first][blade.second]->SetItem(item);
            m_board[x][y]->SetItem(item);
            item->m_picture->SetDepth(m_baseDepth + 5);
        } else if (item->m_kind == Wire) {
            // With a base depth of 200 a wire lies at 170, under the slot pictures at 201 and the
            // items at 205 and 210.
            item->m_picture->SetDepth(m_baseDepth - 30);
            // The sides of a cell are 0 left, 1 up, 2 right, 3 down. A vertical wire at (4, 4) is
            // stored on side 3 of (4, 4) and side 1 of (4, 5); a horizontal one on side 2 of (4,
            // 4) and side 0 of (5, 4).
            if (item->m_rotation != 0)
                m_board[x][y + 1]->SetSideItem(1, item);
            else
                m_board[x + 1][y]->SetSideItem(0, item);
            m_board[x][y]->SetSideItem(item->m_rotation != 0 ? 3 : 2, item);
        } else {
            item->m_picture->SetDepth(m_baseDepth + 10);
            if (item->m_kind == Start)
                m_startItem = item;
            else if (item->m_kind == Circuit)
                m_circuitItem = item;
            m_board[x][y]->SetItem(item);
        }
        if (m_container)
            m_container->AddChild(item->m_picture);
    }
    // In inventory records value1 is the size of the stack, and value4 and value5 are the wished
    // cell, which need not be granted.
    for (const AD::PowerItemData& data : record->items1)
        AddToInventory(Core::THolder<CPowerItem>(new CPowerItem(data)), data.value1, data.value4, data.value5);
}

Core::THolder<Core::CLabel> CPowerCore::GetCountLabel(int x, int y) const
{
    // Tests against the actual sizes, so it also answers with an empty label while the grid has
    // not been sized.
    if (x < 0 || x >= static_cast<int>(m_countLabels.size()) || y < 0 || y >= static_cast<int>(m_countLabels[x].size()))
        return {};
    return m_countLabels[x][y];
}

void CPowerCore::SetCountLabel(int x, int y, int count)
{
    // A single item shows no number: 1 gives an empty text, 2 gives "2".
    if (const Core::THolder<Core::CLabel> label = GetCountLabel(x, y))
        label->SetText(count >= 2 ? std::to_wstring(count) : std::wstring());
}

std::optional<std::pair<CPowerCore::Cell, CPowerCore::Cell>> CPowerCore::FindInventoryPlace(
    const CPowerItem& item, int wantedX, int wantedY) const
{
    // A stack of the same kind comes before any wish for a cell. For a propeller the scan may meet
    // the blade cell first, so the returned cell is not necessarily the stack's base.
    for (int y = 0; y < kInventoryRows; ++y)
        for (int x = 0; x < kInventoryColumns; ++x)
            if (const Core::THolder<CPowerItem> stack = m_inventory[x][y]->GetItem(); stack && stack->m_kind == item.m_kind)
                return std::pair(Cell(x, y), Cell(-1, -1));
    const bool propeller = item.m_kind == Propeller;
    // A negative wantedX means no wish. A propeller gets its wished cell only if the blade's cell,
    // by its rotation, is free as well.
    if (wantedX >= 0 && IsInventoryCellFree(wantedX, wantedY)) {
        if (!propeller)
            return std::pair(Cell(wantedX, wantedY), Cell(-1, -1));
        const Cell wantedBlade = BladeCell(wantedX, wantedY, item.m_rotation);
        if (IsInventoryCellFree(wantedBlade.first, wantedBlade.second))
            return std::pair(Cell(wantedX, wantedY), wantedBlade);
    }
    // The last choice is the first free place. A blade of (-1, -1) means that the item takes one
    // cell; no value at all means that nothing fits.
    const auto found = FindFreeInventoryCell(propeller ? 2 : 1, item.m_rotation);
    if (found.first.first < 0)
        return std::nullopt;
    return found;
}

void CPowerCore::AddToInventory(Core::THolder<CPowerItem> item, int count, int wantedX, int wantedY)
{
    const bool propeller = item->m_kind == Propeller;
    const auto place = FindInventoryPlace(*item, wantedX, wantedY);
    if (!place) {
        // No room left (only a propeller without two free neighbouring cells gets here): the item is
        // refused rather than lost out of sight.
        Core::Log("Power:\tno inventory cell left for an item of kind " + std::to_string(item->m_kind));
        return;
    }
    const auto [target, blade] = *place;
    // An occupied place is the stack of the item's kind, which takes the item over.
    if (const Core::THolder<CPowerItem> stack = m_inventory[target.first][target.second]->GetItem()) {
        // Joining a stack adds one, whatever count was passed, and the new item is not kept. The
        // label is found through the stack's own cell because the target may be its blade cell.
        ++stack->m_count;
        SetCountLabel(stack->m_x, stack->m_y, stack->m_count);
        return;
    }
    const Core::THolder<Core::CLabel> label = Core::CLabel::Create(
        Core::GetFont("Fonts/Tahoma_16.bin"), L"", 0, sf::Color::White, 2, 2, 400.0f, false, false);
    if (label) {
        label->SetDepth(m_baseDepth + 10);
        const Core::Vector2 centre = InventoryCellCentre(target.first, target.second);
        label->SetPosition(centre.x + 20.0f, centre.y - 20.0f);
        if (m_container)
            m_container->AddChild(label);
    }
    // An emptied cell can still have the label of its former stack; it must leave the screen
    // before its holder is overwritten.
    if (const Core::THolder<Core::CLabel> old = m_countLabels[target.first][target.second]; old && old != label)
        old->Remove(false);
    m_countLabels[target.first][target.second] = label;
    item->m_count = count;
    SetCountLabel(target.first, target.second, count);
    item->m_picture->SetDepth(m_baseDepth + 5);
    if (m_container)
        m_container->AddChild(item->m_picture);
    m_items.push_back(item);
    if (propeller)
        m_inventory[blade.first][blade.second]->SetItem(item);
    m_inventory[target.first][target.second]->SetItem(item);
    // This has to follow SetItem, as it shifts the picture from the position it has by then: half
    // a cell left for a horizontal wire, half a cell up for a vertical one.
    if (item->IsWire()) {
        Core::Vector2 at = item->m_picture->GetPosition();
        (item->m_rotation == 0 ? at.x : at.y) -= kCellSize / 2.0f;
        item->m_picture->SetPosition(at);
    }
}

std::pair<CPowerCore::Cell, CPowerCore::Cell> CPowerCore::FindFreeInventoryCell(int cells, int rotation) const
{
    // Searches row by row from the top left. In an empty inventory a propeller turned up finds no
    // blade cell above row 0, so it gets base (0, 1) and blade (0, 0).
    for (int y = 0; y < kInventoryRows; ++y) {
        for (int x = 0; x < kInventoryColumns; ++x) {
            if (!IsInventoryCellFree(x, y))
                continue;
            if (cells < 2)
                return { { x, y }, { -1, -1 } };
            const Cell blade = BladeCell(x, y, rotation);
            if (IsInventoryCellFree(blade.first, blade.second))
                return { { x, y }, blade };
        }
    }
    return { { -1, -1 }, { -1, -1 } };
}

bool CPowerCore::IsBoardCellFree(int x, int y) const
{
    // A cell outside the board counts as not free, so a result of BladeCell can be passed in
    // unchecked. Wires are stored on the sides and do not occupy the cell.
    return x >= 0 && y >= 0 && x < static_cast<int>(m_board.size()) && y < static_cast<int>(m_board[x].size())
        && !m_board[x][y]->GetItem();
}

bool CPowerCore::IsInventoryCellFree(int x, int y) const
{
    return x >= 0 && y >= 0 && x < static_cast<int>(m_inventory.size()) && y < static_cast<int>(m_inventory[x].size())
        && !m_inventory[x][y]->GetItem();
}

void CPowerCore::ClearItemFromBoard(const Core::THolder<CPowerItem>& item)
{
    // The search does not stop at the first hit, since a propeller sits in two slots. Only the
    // slots let go: the item stays in m_items and its picture in the container.
    for (const auto& column : m_board)
        for (const Core::THolder<CPowerSlot>& slot : column)
            if (slot->GetItem() == item)
                slot->m_item = {};
}

void CPowerCore::ClearItemFromInventory(const Core::THolder<CPowerItem>& item)
{
    for (const auto& column : m_inventory)
        for (const Core::THolder<CPowerSlot>& slot : column)
            if (slot->GetItem() == item)
                slot->m_item = {};
}

void CPowerCore::RemoveItem(const Core::THolder<CPowerItem>& item)
{
    // Slots are not touched here, so they must be cleared separately or they keep the item alive.
    // The argument must not refer to an element of m_items itself, because the erase moves those
    // elements while it compares.
    if (m_container)
        m_container->RemoveChild(item->m_picture);
    std::erase(m_items, item);
}

CPowerCore::Cell CPowerCore::FindPropellerBase(const Grid& grid, int x, int y)
{
    // The given cell must lie inside the grid. An empty cell is returned as its own base.
    const Core::THolder<CPowerItem> item = grid[x][y]->GetItem();
    if (!item)
        return { x, y };
    // The blade lies at BladeCell(base); the given cell is the blade when the cell the other way holds
    // the same item.
    const int columns = static_cast<int>(grid.size());
    const int rows = static_cast<int>(grid[0].size());
    // Two more quarter turns give the opposite direction. For a propeller turned up with base (4,
    // 4) and blade (4, 3), a call with (4, 3) finds nothing of it at (4, 2) but finds it at (4,
    // 4), which is the base.
    const Cell back = BladeCell(x, y, (item->m_rotation + 2) % 4);
    const bool inside = back.first >= 0 && back.second >= 0 && back.first < columns && back.second < rows;
    const Cell ahead = BladeCell(x, y, item->m_rotation);
    const bool aheadInside = ahead.first >= 0 && ahead.second >= 0 && ahead.first < columns && ahead.second < rows;
    if (aheadInside && grid[ahead.first][ahead.second]->GetItem() == item)
        return { x, y };
    if (inside && grid[back.first][back.second]->GetItem() == item)
        return back;
    // Reached when no neighbour along the axis holds the item: the cell counts as the base if a
    // blade would fit ahead of it, otherwise as the blade.
    return aheadInside ? Cell(x, y) : back;
}

CPowerCore::Cell CPowerCore::FindPropellerBlade(const Grid& grid, int x, int y)
{
    // Works from either of the two cells, because the base is found first. For an empty cell
    // rotation 0 is assumed, and the answer is the cell above, which may be off the grid.
    const Cell base = FindPropellerBase(grid, x, y);
    const Core::THolder<CPowerItem> item = grid[x][y]->GetItem();
    return BladeCell(base.first, base.second, item ? item->m_rotation : 0);
}

std::array<int, 3> CPowerCore::WireFirstEnd(int x, int y, int side)
{
    // One wire can be named from both of its cells; this gives the name from its left or upper
    // cell. Side 0 of (5, 4) becomes side 2 of (4, 4), while sides 2 and 3 stay as they are.
    // Nothing checks that the cell is on the board.
    switch (side) {
    case 0:
        return { x - 1, y, 2 };
    case 1:
        return { x, y - 1, 3 };
    default:
        return { x, y, side };
    }
}

std::array<int, 3> CPowerCore::WireSecondEnd(int x, int y, int side)
{
    // The counterpart, naming the wire from its right or lower cell: side 2 of (4, 4) becomes side
    // 0 of (5, 4).
    switch (side) {
    case 2:
        return { x + 1, y, 0 };
    case 3:
        return { x, y + 1, 1 };
    default:
        return { x, y, side };
    }
}

CPowerCore::Cell CPowerCore::NearestCell(const Grid& grid, Core::Vector2 point)
{
    Cell best(-1, -1);
    float bestDistance = 9999.0f;
    for (const auto& column : grid) {
        for (const Core::THolder<CPowerSlot>& slot : column) {
            const Core::Vector2 at = slot->m_picture->GetPosition();
            const float distance = std::hypot(at.x - point.x, at.y - point.y);
            // Only slots closer than 72 count, and a tie keeps the one found first. With slots at
            // distances 30 and 40 the first wins; with none in reach the result stays (-1, -1),
            // which callers must test before indexing.
            if (distance < 72.0f && distance < bestDistance) {
                bestDistance = distance;
                best = { slot->m_x, slot->m_y };
            }
        }
    }
    return best;
}

void CPowerCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    // The powered effects stand before the m_finished test, so they keep running after the level
    // is solved.
    if (m_powerOn) {
        UpdateBubbles(dt);
        UpdateLights(dt);
        UpdateWind(dt);
        EmitBubbles(dt);
        EmitLight(dt);
        EmitWind(dt);
    }
    if (m_finished)
        return;
    UpdateHighlight();
    const Core::Vector2 mouse = Mouse();
    if (m_dragged) {
        // The grab offset keeps the picture under the pointer where it was taken hold of, instead
        // of jumping to its centre. The return skips the popup search during a drag.
        m_dragged->m_picture->SetPosition(mouse.x - m_grabOffset.x, mouse.y - m_grabOffset.y);
        return;
    }
    const Core::THolder<Core::CLabel> popup = m_back ? m_back->GetPopup() : Core::THolder<Core::CLabel>();
    if (!popup)
        return;
    popup->SetText(L"");
    const Core::Vector2 world = Core::CInputManager::Instance().m_mousePosition;
    // Two passes, other items first and wires second, so that where both lie under the pointer the
    // item's text wins.
    for (const bool wires : { false, true }) {
        for (const Core::THolder<CPowerItem>& item : m_items) {
            if (item->IsWire() != wires || !item->m_picture->HitTest(world))
                continue;
            // Other items use their kind as the suffix; wires use 7 when they can be moved and 70
            // when they are fixed.
            const std::wstring suffix = !item->IsWire() ? std::to_wstring(item->m_kind) : item->m_movable ? L"7" : L"70";
            popup->SetText(Core::GetText(L"Minigames.powerpopup_" + suffix));
            return;
        }
    }
}

void CPowerCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (button == sf::Mouse::Left)
        OnLeftDown(position);
    else if (button == sf::Mouse::Right)
        OnRightDown(position);
}

void CPowerCore::OnMouseUp(Core::Vector2 position, sf::Mouse::Button button)
{
    if (button == sf::Mouse::Left)
        OnLeftUp(position);
}

void CPowerCore::OnKeyPressed(sf::Keyboard::Key key)
{
    // R acts as a right click at the pointer, but not while the power is on, input is blocked or
    // the level is finished.
    if (m_finished || m_inputBlocked || m_powerOn || key != sf::Keyboard::R)
        return;
    OnRightDown(Mouse());
}

void CPowerCore::Reset()
{
    for (const char* sound : kLoopingSounds)
        Core::StopSound(sound, 0.0f);
    ClearActions();
    m_dragged = {};
    // Everything that refers to the old level is dropped before StartLevel builds the new one,
    // including the particles and the lists of powered items.
    m_items.clear();
    m_board.clear();
    m_inventory.clear();
    m_wireOrigin = { -1, -1, -1 };
    m_bubbles.clear();
    m_lights.clear();
    m_winds.clear();
    m_bubbleMachines.clear();
    m_lamps.clear();
    m_fans.clear();
    m_glows.clear();
    m_litCells.clear();
    // Emptied, not just overwritten: the resize in StartLevel would otherwise keep the old labels
    // in their cells.
    m_countLabels.clear();
    m_powerOn = false;
    m_stickyDrag = false;
    m_stickyWindow = false;
    if (m_container)
        m_container->RemoveAllChildren();
    // This also clears the flag, so StartLevel registers the handler again, exactly once. The
    // container must be empty by then too, because StartLevel adds a new background and new slots.
    RemoveKeyHandler();
    m_state = 0;
    StartLevel();
}

void CPowerCore::FinishLevel()
{
    // The flag is cleared after Finish, so input ends up open whatever Finish leaves in it.
    Finish();
    m_inputBlocked = false;
}
