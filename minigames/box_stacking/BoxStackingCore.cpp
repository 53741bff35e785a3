/*
 * Runs a board on which a crane lifts a box with all that stands on it and drops the load
 * elsewhere, while new boxes push up from below. m_turn steers it: Idle accepts a lift, Swooping
 * brings the crane, Carrying accepts a drop, Moving covers pushes, falls and bursts, Won ends
 * play. A drop leads to Settle and on to OnBoxesLanded, which picks a burst, a loss, a new row or
 * Idle. The grid changes at once; the pictures follow through queued actions and Update. A carried
 * box has left its slot but stays in m_boardBoxes.
 */
#include "minigames/box_stacking/BoxStackingCore.h"

#include "anims/images/ImageHandles.h"
#include "anims/minigames/box_stacking/BoxStackingBack.h"
#include "anims/minigames/box_stacking/BoxStackingProgress.h"
#include "anims/minigames/box_stacking/ColumnHighlight.h"
#include "anims/minigames/box_stacking/CraneHand.h"
#include "anims/minigames1/folders/Boxes.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Half of 1680 by 1050. Subtracting it turns the mouse's world position into board coordinates,
// whose origin is the centre; adding it turns them back.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
constexpr float kCellSize = 80.0f;
// Just under half a cell, so no point is within reach of two cells: midway between two centres it
// is 40 from both, and CellNear finds neither.
constexpr float kCellReach = 39.0f;
constexpr float kCraneReach = 310.0f;
constexpr float kLoadReach = 320.0f;

Core::THolder<Core::CActionBase> Call(CBoxStackingCore* core, void (CBoxStackingCore::*method)())
{
    return Core::Execute(Core::CMethodDelegate0<CBoxStackingCore, void>::Create(core, method));
}

Core::THolder<Core::CActionBase> Move(const Core::THolder<CBoxStacking>& box, float seconds, Core::Vector2 from, Core::Vector2 to)
{
    return Core::CFlyAction::CreateMove(box, seconds, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false);
}

} // namespace

// The gate for level numbers: outside the table it logs and returns an empty holder, so the caller
// must test the result.
Core::THolder<CMiniGameCoreBase> CBoxStackingCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const std::vector<AD::BoxStackingLevelData>& table = g_gameDatabase.minigameLevels.boxStacking;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) {
        Core::Log("BoxStacking:\tno level " + std::to_string(level) + " in the level table of "
            + std::to_string(table.size()));
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CBoxStackingCore(level, std::move(container)));
}

CBoxStackingCore::CBoxStackingCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    if (const AD::BoxStackingLevelData* record = LevelRecord())
        m_levelRecord = record->common;
}

CBoxStackingCore::~CBoxStackingCore()
{
    // The queued steps call back into this core.
    ClearActions();
    m_grid.clear();
    m_boardBoxes.clear();
    m_clearing.clear();
    m_carried.clear();
    m_workQueue.clear();
    m_nextBoxes.clear();
    m_pickedCells.clear();
    m_falling.clear();
    // The board's large background is not needed once the minigame ends.
    if (const Core::THolder<Core::CTextureResource>& back = Anims::Images::Img_Minigames_BoxStacking_BoxStackingBack_png())
        if (const Core::THolder<Core::CSheet> sheet = back->GetSheet())
            sheet->Unload();
    m_columnHighlight = {};
    m_board = {};
    m_crane = {};
}

const AD::BoxStackingLevelData* CBoxStackingCore::LevelRecord() const
{
    const std::vector<AD::BoxStackingLevelData>& table = g_gameDatabase.minigameLevels.boxStacking;
    if (m_level < 0 || static_cast<std::size_t>(m_level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(m_level)];
}

// The number of boxes to clear before the chest is due. Without a record it is 0, and the chest
// would be due from the start.
int CBoxStackingCore::GetTarget() const
{
    const AD::BoxStackingLevelData* record = LevelRecord();
    return record ? record->value : 0;
}

// Columns are centred on x = 0: with eight of them, say, the centres would run from -280 to 280 in
// steps of 80. Rows count down from 0 at the top, so a larger row has a larger y.
Core::Vector2 CBoxStackingCore::CellPosition(int column, int row)
{
    return Core::Vector2(kCellSize * static_cast<float>(column) - 40.0f * kColumns + 40.0f,
        kCellSize * static_cast<float>(row) - 40.0f * kRows + 15.0f - 320.0f);
}

// Returns an empty holder outside the grid; a caller that follows the result without a test must
// pass a cell on the grid.
Core::THolder<CStackingSlot> CBoxStackingCore::GetSlot(int column, int row) const
{
    if (column < 0 || row < 0 || static_cast<std::size_t>(column) >= m_grid.size()
        || static_cast<std::size_t>(row) >= m_grid[static_cast<std::size_t>(column)].size())
        return {};
    return m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

// Also the last step of Reset. It makes new board parts each time and expects m_cleared and
// m_chestSpawned to be right already, because BuildBoard spawns the first boxes by them.
void CBoxStackingCore::StartLevel()
{
    CMiniGameCoreBase::StartLevel();
    m_droppedBack = false;
    m_sourceColumn = -1;
    m_board = Anims::CBoxStackingBack::New();
    if (m_container)
        m_container->AddChild(m_board);
    m_crane = Anims::CCraneHand::New();
    m_crane->SetDepth(m_depthBase + 100);
    m_columnHighlight = Anims::CColumnHighlight::New();
    m_columnHighlight->SetPosition(0.0f, -5.0f);
    m_columnHighlight->SetDepth(m_depthBase + 8);
    if (m_container)
        m_container->AddChild(m_columnHighlight);
    m_columnHighlight->SetOpacity(0.0f);
    BuildBoard();
    if (m_container)
        m_container->AddChild(m_crane);
    if (const Core::THolder<Anims::CBoxStackingProgress> progress = m_board->GetBoxStackingProgress()) {
        progress->TakeFill();
        // The range ends at the target, which is why ClearGroup caps the value it sends.
        progress->SetRange(0.0f, static_cast<float>(GetTarget()));
        progress->SetValue(0.0f);
        if (const Core::THolder<Core::CLabel> text = progress->GetText())
            text->SetText(L"0 / " + IntToWString(GetTarget()));
    }
}

// Makes the empty grid, one vector of slots per column, then spawns a box for each column and
// pushes them in. Five kinds means 0 to 4 in SpawnBox. m_rowPushes goes from 0 to 1 in PushRow,
// which OnBoxesLanded takes as the sign to push a second row.
void CBoxStackingCore::BuildBoard()
{
    m_columns = kColumns;
    m_rows = kRows;
    m_kinds = 5;
    m_rowPushes = 0;
    m_grid.assign(static_cast<std::size_t>(m_columns), {});
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            const Core::THolder<CStackingSlot> slot(new CStackingSlot(c, r));
            const Core::Vector2 at = CellPosition(c, r);
            slot->SetPosition(at.x, at.y);
            m_grid[static_cast<std::size_t>(c)].push_back(slot);
        }
    }
    m_nextBoxes.assign(static_cast<std::size_t>(m_columns), {});
    for (int c = 0; c < m_columns; ++c)
        SpawnBox(c);
    PushRow();
}

// The factory is looked up by kind, "Box3" for kind 3, and the kind is stored for the group
// search. The result can be empty, and it is not on the board yet: PushRow or SetKinds places it.
Core::THolder<CBoxStacking> CBoxStackingCore::MakeBox(int kind)
{
    const Core::THolder<Core::IContainerR> factory = Anims::Boxes::Get("Box" + IntToString(kind, -1));
    if (!factory)
        return {};
    const Core::THolder<CBoxStacking> box = factory->Create().Cast<CBoxStacking>();
    if (!box)
        return box;
    box->SetKind(kind);
    box->SetDepth(m_depthBase + 5);
    return box;
}

// Prepares the box that will push a column up. Once the target is reached, the next one is the
// chest instead of a random kind.
void CBoxStackingCore::SpawnBox(int column)
{
    int kind = std::rand() % m_kinds;
    if (!m_chestSpawned && m_cleared >= GetTarget()) {
        // Set at once, so later calls go back to random kinds and no second chest follows.
        m_chestSpawned = true;
        kind = CBoxStacking::kChest;
        BlinkChestIcon();
    }
    if (static_cast<std::size_t>(column) >= m_nextBoxes.size())
        m_nextBoxes.resize(static_cast<std::size_t>(column) + 1);
    m_nextBoxes[static_cast<std::size_t>(column)] = MakeBox(kind);
}

// Raises each column that has a waiting box by one row and puts that box in at the bottom. A
// column without one stays as it is, which is how the chest can come up alone.
void CBoxStackingCore::PushRow()
{
    ++m_rowPushes;
    m_turn = Moving;
    // Rises 20 past the cell and sinks back: 0.35 plus 0.14 make 0.49, just inside the 0.5 after
    // which OnBoxesLanded is due.
    const auto rise = [this](const Core::THolder<CBoxStacking>& box, Core::Vector2 cell) {
        const Core::Vector2 above(cell.x, cell.y - 20.0f);
        AddAction(Move(box, 0.35f, box->GetPosition(), above))->Then(Move(box, 0.14f, above, cell));
    };
    for (int c = 0; c < m_columns && static_cast<std::size_t>(c) < m_nextBoxes.size(); ++c) {
        const Core::THolder<CBoxStacking> next = m_nextBoxes[static_cast<std::size_t>(c)];
        if (!next)
            continue;
        // From the top down, so that a box moves into a cell which the box above it has just left.
        for (int r = 0; r < m_rows - 1; ++r) {
            const Core::THolder<CBoxStacking> box = GetSlot(c, r + 1)->GetBox();
            if (!box)
                continue;
            GetSlot(c, r)->SetBox(box);
            GetSlot(c, r + 1)->ClearBox();
            // Moves the picture one cell height down again, to where the box stood, so the rise
            // starts there and not in the new cell.
            box->SetY(box->GetPosition().y + kCellSize);
            rise(box, GetSlot(c, r)->GetPosition());
        }
        const Core::THolder<CStackingSlot> bottom = GetSlot(c, m_rows - 1);
        bottom->SetBox(next);
        if (m_container)
            m_container->AddChild(next);
        m_boardBoxes.push_back(next);
        next->SetY(next->GetPosition().y + kCellSize);
        rise(next, bottom->GetPosition());
    }
    m_nextBoxes.clear();
    AddAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CBoxStackingCore::OnBoxesLanded));
}

void CBoxStackingCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    // Walks over a copy, so the loop holds even if the list changes meanwhile.
    for (const Core::THolder<CBoxStacking>& box : std::vector<Core::THolder<CBoxStacking>>(m_boardBoxes))
        box->UpdateEyes(dt);

    if (m_turn == Moving && !m_falling.empty()) {
        // The fall speeds up: from the starting 1, a frame of 0.02 gives 1 + 0.02 * 250 = 6 and
        // moves the boxes 0.02 * 326 = 6.52 down. All falling boxes share this speed.
        m_fallSpeed += dt * (10.0f * m_fallSpeed + 240.0f);
        // Backwards, because landed boxes are erased on the way. m_falling and m_fallTargets are
        // matched by index and must lose the same entry.
        for (std::size_t i = m_falling.size(); i-- > 0;) {
            const Core::THolder<CBoxStacking> box = m_falling[i];
            box->SetY(box->GetPosition().y + dt * (m_fallSpeed + 320.0f));
            if (box->GetPosition().y >= m_fallTargets[i].y) {
                // A step can carry the box past its cell, so it is set exactly on the target.
                box->SetPosition(m_fallTargets[i]);
                m_falling.erase(m_falling.begin() + static_cast<std::ptrdiff_t>(i));
                m_fallTargets.erase(m_fallTargets.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // The last landing leads on within the same frame.
        if (m_fallTargets.empty())
            OnBoxesLanded();
    }

    // The queued move has the crane until SetState ends the swoop. m_lastPointer keeps its old
    // value too, so a mouse move made meanwhile is noticed in the first frame after.
    if (m_turn == Swooping)
        return;
    const Core::Vector2 world = Core::CInputManager::Instance().m_mousePosition;
    const Core::Vector2 pointer(world.x - kDesignCentre.x, world.y - kDesignCentre.y);
    if (m_turn != Won) {
        // OnMouseDown closes the latch and the released button opens it, so one press cannot both
        // lift and drop.
        if (m_pressLatch && !Core::CInputManager::Instance().GetWindow().IsMouseButtonDown(sf::Mouse::Left))
            m_pressLatch = false;
        if (!(pointer == m_lastPointer))
            TrackPointer(world);
    }
    const float riseStep = m_riseSpeed * dt;
    if (m_turn == Idle || m_turn == Moving) {
        // The empty crane follows the pointer sideways and climbs to the carry row. Nothing here
        // lowers it; the swoop in PickUp does.
        if (m_crane) {
            m_crane->SetX(std::clamp(pointer.x, -kCraneReach, kCraneReach));
            if (m_crane->GetPosition().y > CellPosition(0, kCarryRow).y)
                m_crane->SetY(m_crane->GetPosition().y - riseStep);
        }
    } else if ((m_turn == Carrying || m_turn == Won) && !m_carried.empty()) {
        const float x = std::clamp(pointer.x, -kLoadReach, kLoadReach);
        for (const Core::THolder<CBoxStacking>& box : m_carried)
            box->SetX(x);
        const float top = CellPosition(0, m_carryRow).y;
        if (m_carried.front()->GetPosition().y > top)
            for (const Core::THolder<CBoxStacking>& box : m_carried)
                box->SetY(box->GetPosition().y - riseStep);
        // The front of m_carried is the lowest box and leads the rise. Once it is at the carry
        // row, the load is lined up anew above it, 80 apart, which also takes back any overshoot
        // of the last step.
        if (m_carried.front()->GetPosition().y <= top)
            for (std::size_t k = 0; k < m_carried.size(); ++k)
                m_carried[k]->SetY(top - kCellSize * static_cast<float>(k));
        if (m_crane)
            m_crane->SetPosition(m_carried.front()->GetPosition());
    }
    m_lastPointer = pointer;
}

Core::THolder<CStackingSlot> CBoxStackingCore::CellNear(Core::Vector2 point) const
{
    for (const auto& column : m_grid) {
        for (const Core::THolder<CStackingSlot>& slot : column) {
            const Core::Vector2 at = slot->GetPosition();
            if (std::hypot(at.x - point.x, at.y - point.y) <= kCellReach)
                return slot;
        }
    }
    return {};
}

// Shows what a click would do. In Idle the first box hit in list order lights up, the same one
// that PickUp would take, and the others go dark. In Carrying the strip marks the column of a free
// cell; over an occupied one it goes back to the column the load came from.
void CBoxStackingCore::TrackPointer(Core::Vector2 pointer)
{
    if (m_inputBlocked)
        return;
    if (m_turn == Idle) {
        bool lit = false;
        for (const Core::THolder<CBoxStacking>& box : m_boardBoxes) {
            const bool hit = !lit && box->HitTest(pointer);
            box->SetOverOpacity(hit ? 1.0f : 0.0f);
            lit = lit || hit;
        }
    } else if (m_turn == Carrying && !m_carried.empty() && m_columnHighlight) {
        const Core::THolder<CStackingSlot> cell = CellNear(m_carried.front()->GetPosition());
        if (!cell)
            return;
        m_columnHighlight->SetOpacity(1.0f);
        if (!cell->HasBox())
            m_columnHighlight->SetPosition(cell->GetPosition().x, m_columnHighlight->GetPosition().y);
        else
            m_columnHighlight->SetPosition(CellPosition(m_sourceColumn, 0).x, 0.0f);
    }
}

void CBoxStackingCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (m_inputBlocked || m_pressLatch || button != sf::Mouse::Left)
        return;
    m_pressLatch = true;
    // The position is relative to the board's centre, while HitTest works on world coordinates,
    // hence the centre added back. In the other states a click uses up the press and does nothing.
    if (m_turn == Idle)
        PickUp(Core::Vector2(position.x + kDesignCentre.x, position.y + kDesignCentre.y));
    else if (m_turn == Carrying)
        PutDown();
}

// Lifts the box that was hit with all boxes above it. With boxes in rows 4, 5 and 6 and a hit on
// row 6, m_carried holds them as 6, 5, 4, lowest first; m_pickedCells keeps their cells in the
// same order, so that PutDown can return them.
void CBoxStackingCore::PickUp(Core::Vector2 global)
{
    Core::THolder<CBoxStacking> hit;
    for (const Core::THolder<CBoxStacking>& box : m_boardBoxes) {
        if (box->HitTest(global)) {
            hit = box;
            break;
        }
    }
    // Only a box that stands in its cell can be lifted.
    if (!hit || GetSlot(hit->GetColumn(), hit->GetRow())->GetBox() != hit)
        return;
    // Anything greater than 1 would do: it keeps OnBoxesLanded from taking the board for one that
    // has had just its opening push.
    m_rowPushes = 666;
    m_turn = Swooping;
    m_sourceColumn = hit->GetColumn();
    m_pickedCells.clear();
    m_carried.clear();
    const int depth = (m_container ? m_container->GetDepth() : 0) + m_depthBase + 10;
    for (int r = hit->GetRow(); r >= 0; --r) {
        const Core::THolder<CStackingSlot> slot = GetSlot(m_sourceColumn, r);
        const Core::THolder<CBoxStacking> box = slot->GetBox();
        if (!box)
            continue;
        box->SetDepth(depth);
        m_carried.push_back(box);
        m_pickedCells.push_back({ m_sourceColumn, r });
        slot->ClearBox();
    }
    m_carryRow = kCarryRow;
    const Core::Vector2 from = m_crane->GetPosition();
    const Core::Vector2 to = m_carried.front()->GetPosition();
    // Time is distance divided by speed, so the crane moves equally fast to near and far boxes.
    // SetState then switches to Carrying.
    const float seconds = std::hypot(to.x - from.x, to.y - from.y) / m_craneSpeed;
    AddAction(Core::CFlyAction::CreateMove(m_crane, seconds, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false))
        ->Then(Core::CExecuteAction1<int>::Create(
            Core::CMethodDelegate1<CBoxStackingCore, void, int>::Create(this, &CBoxStackingCore::SetState), Carrying));
}

void CBoxStackingCore::PutDown()
{
    if (m_carried.empty())
        return;
    // Between two cells there is no hit, and the load simply stays on the crane.
    const Core::THolder<CStackingSlot> cell = CellNear(m_carried.front()->GetPosition());
    if (!cell)
        return;
    m_moveMade = true;
    if (m_columnHighlight)
        m_columnHighlight->SetOpacity(0.0f);
    m_turn = Idle;
    SetCraneHand(false);
    const int depth = (m_container ? m_container->GetDepth() : 0) + m_depthBase + 5;
    const int column = cell->GetColumn();
    const int row = cell->GetRow();
    // The cell and the cells above it that the load needs; a load taller than the well goes back too.
    bool free = row + 1 >= static_cast<int>(m_carried.size());
    // A load of 3 at row 4 needs rows 4, 3 and 2 empty. At row 1 the test above has already
    // failed, since 2 is less than 3.
    for (std::size_t k = 0; free && k < m_carried.size(); ++k)
        free = !GetSlot(column, row - static_cast<int>(k))->HasBox();
    if (free) {
        for (std::size_t k = 0; k < m_carried.size(); ++k) {
            GetSlot(column, row - static_cast<int>(k))->SetBox(m_carried[k]);
            m_carried[k]->SetDepth(depth);
        }
        m_carried.clear();
        // For a load set down in its own column, OnBoxesLanded neither pushes a new row nor ends
        // the level on overflow.
        m_droppedBack = column == m_sourceColumn;
        Settle();
        return;
    }
    // Without room the load goes back to the cells it came from, index by index, and the turn
    // stays Idle with no Settle.
    for (std::size_t k = 0; k < m_carried.size() && k < m_pickedCells.size(); ++k) {
        GetSlot(m_pickedCells[k].column, m_pickedCells[k].row)->SetBox(m_carried[k]);
        m_carried[k]->SetDepth(depth);
    }
    m_carried.clear();
}

void CBoxStackingCore::SetCraneHand(bool closed)
{
    if (!m_crane)
        return;
    if (const Core::THolder<Core::CSprite> opened = m_crane->GetOpened())
        opened->SetOpacity(closed ? 0.0f : 1.0f);
    if (const Core::THolder<Core::CSprite> shut = m_crane->GetClosed())
        shut->SetOpacity(closed ? 1.0f : 0.0f);
}

// Ends the swoop and closes the hand. PickUp takes everything above the box, so a load of one
// means that nothing stood on the chest; WinWithChest then replaces the state just set.
void CBoxStackingCore::SetState(int state)
{
    m_turn = state;
    SetCraneHand(true);
    if (m_carried.size() == 1 && m_carried.front()->GetKind() == CBoxStacking::kChest)
        WinWithChest();
}

// Assigns the new cells at once and leaves the visible fall to Update. It follows a drop as well
// as a burst.
void CBoxStackingCore::Settle()
{
    m_turn = Moving;
    m_falling.clear();
    m_fallTargets.clear();
    for (int c = 0; c < m_columns; ++c) {
        // Goes up from the second lowest row, so lower boxes claim their cells first: in a column
        // of eight cells with boxes in rows 4 and 2, the one in row 4 gets row 7 and the one in
        // row 2 gets row 6.
        for (int r = m_rows - 2; r >= 0; --r) {
            const Core::THolder<CStackingSlot> slot = GetSlot(c, r);
            const Core::THolder<CBoxStacking> box = slot->GetBox();
            if (!box)
                continue;
            int target = -1;
            for (int t = m_rows - 1; t > r; --t) {
                if (!GetSlot(c, t)->HasBox()) {
                    target = t;
                    break;
                }
            }
            if (target < 0)
                continue;
            GetSlot(c, target)->SetBox(box);
            // The box belongs to the new cell already, but its picture has to start falling from
            // the old one.
            box->SetPosition(slot->GetPosition());
            m_falling.push_back(box);
            m_fallTargets.push_back(GetSlot(c, target)->GetPosition());
            slot->ClearBox();
        }
    }
    // Update reports a landing only after something was falling, so a board at rest must go on
    // from here or it would stay in Moving.
    if (m_falling.empty()) {
        OnBoxesLanded();
        return;
    }
    AddAction(Core::CWaitAction::Create(0.2f))->Then(Call(this, &CBoxStackingCore::PlayDropSound));
    m_fallSpeed = 1.0f;
}

void CBoxStackingCore::PlayDropSound() { Core::PlaySound("Puzz_boxdrop", false, 0.0f); }

// Decides what follows once the boxes rest. Groups go first, and their burst comes back here
// through Settle. After that a due chest, a lack of pairs or a made move brings new boxes, unless
// the load was dropped back into its own column. If nothing applies, the player gets the next
// turn.
void CBoxStackingCore::OnBoxesLanded()
{
    if (ClearGroups())
        return;
    bool overflow = false;
    for (int c = 0; c < m_columns; ++c)
        overflow = overflow || GetSlot(c, kOverflowRow)->HasBox();
    int counts[CBoxStacking::kChest + 1] = {};
    for (const Core::THolder<CBoxStacking>& box : m_boardBoxes)
        if (box->GetKind() >= 0 && box->GetKind() <= CBoxStacking::kChest)
            ++counts[box->GetKind()];
    // After the opening push a second row follows whatever the boxes are. Later a row comes when
    // no kind appears twice, which is also the case on an empty board.
    bool noPairs = m_rowPushes == 1;
    if (!noPairs)
        noPairs = std::none_of(std::begin(counts), std::end(counts), [](int n) { return n >= 2; });
    const bool chestDue = !m_chestSpawned && m_cleared >= GetTarget();
    if ((chestDue || noPairs || m_moveMade) && !m_droppedBack) {
        // Tested before the push, because PushRow moves the boxes up one more row.
        if (overflow) {
            LoseLevel();
            return;
        }
        m_moveMade = false;
        m_nextBoxes.assign(static_cast<std::size_t>(m_columns), {});
        if (chestDue) {
            // One random column gets the chest; the other entries stay empty and PushRow skips
            // them.
            SpawnBox(std::rand() % m_columns);
        } else {
            for (int c = 0; c < m_columns; ++c)
                SpawnBox(c);
        }
        PushRow();
        return;
    }
    if (overflow && !m_droppedBack) {
        LoseLevel();
        return;
    }
    // Brings boxes that were dropped or have fallen to the common resting depth, under the load of
    // the next lift.
    const int depth = (m_container ? m_container->GetDepth() : 0) + m_depthBase + 5;
    for (const Core::THolder<CBoxStacking>& box : m_boardBoxes)
        box->SetDepth(depth);
    m_turn = Idle;
}

void CBoxStackingCore::Reset()
{
    // What is still under way belongs to the old board: its steps and falls go with it.
    ClearActions();
    m_falling.clear();
    m_fallTargets.clear();
    m_carried.clear();
    m_boardBoxes.clear();
    m_nextBoxes.clear();
    m_workQueue.clear();
    m_clearing.clear();
    // This flag and the count must be cleared before StartLevel: with an old count of 33 and a
    // target of 30, the first SpawnBox would bring the chest at once.
    m_chestSpawned = false;
    m_cleared = 0;
    m_turn = Idle;
    m_state = 0;
    m_moveMade = false;
    m_grid.clear();
    if (m_container)
        m_container->RemoveAllChildren();
    StartLevel();
}

// Indexed by column, then row, with -1 for an empty cell. Boxes on the crane do not appear, since
// their slots are empty.
std::vector<std::vector<int>> CBoxStackingCore::GetKinds() const
{
    std::vector<std::vector<int>> kinds(m_grid.size());
    for (std::size_t c = 0; c < m_grid.size(); ++c)
        for (const Core::THolder<CStackingSlot>& slot : m_grid[c])
            kinds[c].push_back(slot->HasBox() ? slot->GetBox()->GetKind() : -1);
    return kinds;
}

// Takes the layout that GetKinds returns. Negative kinds and missing columns or rows leave their
// cells empty. No group search and no fall runs here, so a box placed over a gap hangs there until
// the next Settle.
void CBoxStackingCore::SetKinds(const std::vector<std::vector<int>>& kinds)
{
    ClearActions();
    m_falling.clear();
    m_fallTargets.clear();
    m_carried.clear();
    // This list still holds the boxes on the crane, so a carried load is taken off as well.
    for (const Core::THolder<CBoxStacking>& box : m_boardBoxes)
        box->Remove(false);
    m_boardBoxes.clear();
    m_cleared = 0;
    m_chestSpawned = false;
    m_moveMade = false;
    if (const Core::THolder<Anims::CBoxStackingProgress> progress = m_board ? m_board->GetBoxStackingProgress() : Core::THolder<Anims::CBoxStackingProgress>()) {
        progress->SetValue(0.0f);
        if (const Core::THolder<Core::CLabel> text = progress->GetText())
            text->SetText(L"0 / " + IntToWString(GetTarget()));
    }
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            const Core::THolder<CStackingSlot> slot = GetSlot(c, r);
            if (!slot)
                continue;
            slot->ClearBox();
            const int kind = static_cast<std::size_t>(c) < kinds.size() && static_cast<std::size_t>(r) < kinds[c].size()
                ? kinds[c][r] : -1;
            if (kind < 0)
                continue;
            const Core::THolder<CBoxStacking> box = MakeBox(kind);
            if (!box)
                continue;
            slot->SetBox(box);
            if (m_container)
                m_container->AddChild(box);
            m_boardBoxes.push_back(box);
            // A chest in the given layout counts as the one to come, so SpawnBox will not bring
            // another.
            m_chestSpawned = m_chestSpawned || kind == CBoxStacking::kChest;
        }
    }
    m_turn = Idle;
}
