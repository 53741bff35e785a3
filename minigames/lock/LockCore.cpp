/*
 * Runs the board from a checked level record through swaps to a win or a loss. m_grid holds the
 * pictures and m_kinds the numbers the rules work on; both are indexed column first and must
 * change together. A press or drag ends in SwapChips, which settles the model at once and queues
 * the animation. ResolveMatches then clears lines and CollapseAndRefill fills the gaps, each
 * scheduling the other until a pass changes nothing, and only then is the outcome judged. Presses
 * are ignored while actions are pending.
 */
#include "minigames/lock/LockCore.h"

#include "anims/minigames/corner_block/Mach3TextAnim.h"
#include "anims/minigames/lock/CompleteChip.h"
#include "anims/minigames/lock/LockAnim.h"
#include "anims/minigames1/folders/Match3Chips.h"
#include "anims/minigames1/folders/Match3ChipsBottom.h"
#include "anims/minigames1/folders/Match3ChipsGlow.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"
#include "minigames/core/CellSwapAction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace {

constexpr float kFlightTime = 0.25f;
constexpr int kHalfCell = 53; // half the cell size, truncated
constexpr float kBoardMargin = 60.0f;

// Gives a pointer into the database table itself, or null for a level outside it, so callers hold
// no copy and must test the result.
const AD::LockLevelData* LevelRecord(int level)
{
    const std::vector<AD::LockLevelData>& table = g_gameDatabase.minigameLevels.lock;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the record cannot make a level; empty when it can. The pin columns count from 1.
std::string CheckRecord(const AD::LockLevelData& record)
{
    // The set catches a repeated column because insert reports false for a value already present:
    // pins {1, 4, 4} are refused as two pins in column 4. A repeat would make values.size(), which
    // becomes m_pinCount, larger than the number of pins that can be opened.
    std::set<int> columns;
    for (const int column : record.values) {
        if (column < 1 || column > CLockCore::kColumns)
            return "a pin in column " + std::to_string(column);
        if (!columns.insert(column).second)
            return "two pins in column " + std::to_string(column);
    }
    if (record.value < 1)
        return std::to_string(record.value) + " moves";
    return std::string();
}

bool IsPinColumn(const AD::LockLevelData& record, int column)
{
    // The board counts columns from 0 and the record from 1, so board column 3 is looked up as 4.
    return std::find(record.values.begin(), record.values.end(), column + 1) != record.values.end();
}

} // namespace

Core::THolder<CMiniGameCoreBase> CLockCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::LockLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("Lock:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    // Checked before the core is built, so a refused level leaves the container untouched and the
    // caller gets an empty holder.
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("Lock:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CLockCore(level, std::move(container)));
}

CLockCore::CLockCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    if (const AD::LockLevelData* record = LevelRecord(level))
        m_levelRecord = record->common;
}

CLockCore::~CLockCore()
{
    // The running flights and deferred steps hold chips and call back into the core.
    ClearActions();
    if (const Core::THolder<Core::CSheet> sheet
        = Core::CDevice::Instance().FindSheet("Images/Minigames/Lock/LockBack.png"))
        sheet->Unload();
}

void CLockCore::StartLevel()
{
    // A missing record gives zero moves and zero pins instead of stopping the setup; Create keeps
    // that case out.
    const AD::LockLevelData* record = LevelRecord(m_level);
    ClearSelection();
    m_pinCount = 0;
    m_openedPins = 0;
    m_dragging = false;
    m_buttonHeld = false;
    m_movesLeft = record ? record->value : 0;
    m_lockScene = Anims::CLockAnim::New();
    if (m_container)
        m_container->AddChild(m_lockScene);
    m_board = m_lockScene->GetBoard().Cast<Core::CContainer>();
    // Every cell position is derived from this corner, so it has to be read before FillBoard
    // places chips by it.
    const Core::Bounds bounds = m_board->GetBounds();
    m_boardMin = Core::Vector2(bounds.left, bounds.top);
    m_chipsLayer = Core::CContainer::Create();
    m_board->AddChild(m_chipsLayer);
    m_inputBlocked = false;
    FillBoard();
    UpdateMovesText();
}

void CLockCore::RestartLevel()
{
    if (m_container)
        m_container->RemoveAllChildren();
    // The glow's picture went with the container's children. The holder is emptied too, or the
    // next SetSelectionGlow would try to remove a picture of the old board.
    m_glow = {};
    m_state = 0;
    StartLevel();
}

void CLockCore::Reset()
{
    // Pending fades, falls and calls to ResolveMatches belong to the old board and must go before
    // the restart is queued, or they would act on the new one. The restart itself runs as an
    // action and not inside this call.
    ClearActions();
    QueueAction(
        Core::Execute(Core::CMethodDelegate0<CLockCore, void>::Create(this, &CLockCore::RestartLevel)));
}

Core::Vector2 CLockCore::CellCentre(int column, int row) const
{
    // The margin, whole cells and half a cell are added to the corner: column 2 lies 60 + 2 * 107
    // + 53 = 327 to the right of m_boardMin.x.
    return Core::Vector2(m_boardMin.x + kBoardMargin + kCellSize * static_cast<float>(column) + kHalfCell,
        m_boardMin.y + kBoardMargin + kCellSize * static_cast<float>(row) + kHalfCell);
}

// Chips are children of m_chipsLayer, not of m_board, so these coordinates fit them only while
// that layer keeps no offset of its own.
Core::Vector2 CLockCore::OnBoard(const Core::Vector2& world) const { return m_board->GlobalToLocal(world); }

Core::THolder<Core::CContainer> CLockCore::NewChip(int kind) const
{
    // The kind is used directly as an index, so it must lie within the chip folder's list; kPlace,
    // kOpenedPin and kEmpty must not be passed.
    return Anims::Match3Chips::GetList()[static_cast<std::size_t>(kind)]->Create();
}

void CLockCore::FillBoard()
{
    const AD::LockLevelData* record = LevelRecord(m_level);
    m_grid.resize(kColumns);
    m_kinds.resize(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        m_grid[c].resize(kRows);
        m_kinds[c].resize(kRows, 0);
    }
    m_pinCount = record ? static_cast<int>(record->values.size()) : 0;
    // Columns are filled left to right and each from the top down, because ChooseChipKind looks
    // two cells back in both directions and needs those kinds to be set already.
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            Core::THolder<Core::CContainer> object;
            int kind = kPlace;
            if (r < kRows - 1) {
                kind = ChooseChipKind(c, r);
                object = NewChip(kind);
                object->SetPosition(OnBoard(CellCentre(c, r)));
                m_chipsLayer->AddChild(object);
            } else {
                // Places are named from 0, Place0 to Place6, unlike the pin columns in the record.
                // If the scene lacks one, the object is still kept in m_grid but gets no parent.
                const auto found = m_lockScene->GetPlaces().find("Place" + std::to_string(c));
                const Core::THolder<Core::CContainer> place = found == m_lockScene->GetPlaces().end()
                    ? Core::THolder<Core::CContainer>()
                    : found->second.Cast<Core::CContainer>();
                if (record && IsPinColumn(*record, c)) {
                    kind = ChooseChipKind(c, r);
                    // The same number indexes the chip, bottom and glow folders, so their lists
                    // must keep the kinds in the same order.
                    object = Anims::Match3ChipsBottom::GetList()[static_cast<std::size_t>(kind)]->Create();
                } else {
                    object = Anims::CCompleteChip::New();
                }
                if (place)
                    place->AddChild(object);
            }
            m_grid[c][r] = object;
            m_kinds[c][r] = kind;
        }
    }
}

// Draws a random kind that cannot complete a line of three while the board is filled. A line needs
// the cell two to the left or two above to be of the same kind, so those kinds are ruled out and
// the draw is repeated. At most two kinds are excluded, so the loop ends only if the chip folder
// has at least one more than that.
int CLockCore::ChooseChipKind(int c, int r)
{
    const int count = static_cast<int>(Anims::Match3Chips::GetList().size());
    std::vector<int> references;
    if (c >= 2) {
        references.push_back(m_kinds[c - 2][r]);
        if (r >= 2)
            references.push_back(m_kinds[c][r - 2]);
    } else {
        // Near the top left corner there is nothing two cells back, so row 1 avoids the chip above
        // it. Row 0 reads its own cell, which holds 0 on the first fill, so kind 0 is not drawn
        // there.
        references.push_back(r >= 2 ? m_kinds[c][r - 2] : m_kinds[c][0]);
    }
    int kind = std::rand() % count;
    while (std::find(references.begin(), references.end(), kind) != references.end())
        kind = std::rand() % count;
    return kind;
}

CLockCore::Cell CLockCore::CellAt(const Core::Vector2& world) const
{
    // The bottom row is left out, so pins and places can never be picked. A miss gives column -1,
    // the same value that stands for no selection.
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows - 1; ++r)
            if (m_grid[c][r] && m_grid[c][r]->HitTest(world))
                return { c, r };
    return { -1, -1 };
}

void CLockCore::Update(float dt)
{
    if (m_lockScene)
        m_lockScene->Update(dt);
    // The release is noticed before DragTo runs, so moving the mouse after letting go cannot swap
    // chips.
    if (!Core::CInputManager::Instance().GetWindow().IsMouseButtonDown(sf::Mouse::Left))
        m_buttonHeld = false;
    DragTo(Core::CInputManager::Instance().m_mousePosition);
}

void CLockCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    // Any pending action blocks the press: chips are then moving or fading, and a swap would start
    // from positions that are not final.
    if (!GetActions().empty() || button != sf::Mouse::Left || !m_container)
        return;
    const Core::Vector2 world = m_container->LocalToGlobal(position);
    m_buttonHeld = true;
    if (m_selectedColumn < 0) {
        SelectAt(world);
        return;
    }
    const Cell cell = CellAt(world);
    m_pressPosition = world;
    if (cell.first < 0) {
        // An empty glow also drops the selection, so pressing off the chips deselects.
        SetSelectionGlow({});
    } else if (cell == GetSelection()) {
        Core::PlaySound("Puzz_lock_select", false, 0.0f);
        SetSelectionGlow({});
    } else {
        TrySwapOrSelect(cell);
        // This clears the selection as well. After a swap it is already gone; after a press on a
        // chip that is not a neighbour, nothing stays selected.
        SetSelectionGlow({});
    }
}

void CLockCore::SelectAt(const Core::Vector2& world)
{
    const Cell cell = CellAt(world);
    m_pressPosition = world;
    TrySwapOrSelect(cell);
    SetSelectionGlow(
        m_selectedColumn >= 0 ? m_grid[m_selectedColumn][m_selectedRow] : Core::THolder<Core::CComponent>());
}

void CLockCore::TrySwapOrSelect(Cell cell)
{
    // With nothing selected the cell is taken as it comes, so a miss stores -1 again and makes no
    // sound. Once a chip is selected, callers sort out misses themselves, and the distance test
    // below gets real cells.
    if (m_selectedColumn < 0) {
        m_selectedColumn = cell.first;
        m_selectedRow = cell.second;
        if (cell.first >= 0)
            Core::PlaySound("Puzz_lock_select", false, 0.0f);
        return;
    }
    if (cell == GetSelection()) {
        ClearSelection();
        Core::PlaySound("Puzz_lock_select", false, 0.0f);
        return;
    }
    // Neighbours are one step apart in exactly one direction: (2,3) and (2,4) give 0 + 1 = 1 and
    // swap, while the diagonal (2,3) and (3,4) gives 2 and only moves the selection.
    if (cell.second < kRows - 1 && m_selectedRow < kRows - 1
        && std::abs(cell.first - m_selectedColumn) + std::abs(cell.second - m_selectedRow) == 1) {
        Core::PlaySound("Puzz_lock_move", false, 0.0f);
        SwapChips(GetSelection(), cell);
        ClearSelection();
        // Ending the drag here means one press makes at most one swap, even if the pointer goes on
        // to further chips.
        m_dragging = false;
        m_buttonHeld = false;
        return;
    }
    m_selectedColumn = cell.first;
    m_selectedRow = cell.second;
    Core::PlaySound("Puzz_lock_select", false, 0.0f);
}

void CLockCore::DragTo(const Core::Vector2& world)
{
    if (m_buttonHeld) {
        // Movement is measured against the previous frame, which is why m_lastMouse is updated
        // below even with the button up; otherwise a still press would count as a drag.
        if (world != m_lastMouse)
            m_dragging = true;
        if (m_dragging) {
            const Cell cell = CellAt(world);
            m_pressPosition = world;
            if (cell.first < 0) {
                SetSelectionGlow({});
                // Leaving the chips ends the drag for good: coming back with the button still down
                // does nothing until a new press.
                m_buttonHeld = false;
            } else if (m_selectedColumn >= 0 && cell != GetSelection()) {
                TrySwapOrSelect(cell);
                SetSelectionGlow({});
            }
        }
    }
    m_lastMouse = world;
}

void CLockCore::SetSelectionGlow(Core::THolder<Core::CComponent> object)
{
    // The old glow is removed first in every case, so there is never more than one on the board.
    if (m_glow) {
        m_glow->Remove(false);
        m_glow = {};
    }
    if (!object) {
        ClearSelection();
        return;
    }
    // The chip's kind names its glow: kind k is the k-th entry of the glow folder, as of the chip folder.
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows - 1; ++r) {
            if (m_grid[c][r] != object || m_kinds[c][r] < 0)
                continue;
            m_glow = Anims::Match3ChipsGlow::GetList()[static_cast<std::size_t>(m_kinds[c][r])]->Create();
            m_glow->SetPosition(object->GetPosition());
            m_chipsLayer->AddChild(m_glow);
            return;
        }
    }
}

// Tries the swap in the model alone, looks for lines, and undoes it if there are none. The board
// has no lines while at rest, so any that are found come from this swap. The return value tells
// whether it stands.
bool CLockCore::SwapChips(Cell a, Cell b)
{
    const auto exchange = [&] {
        std::swap(m_grid[a.first][a.second], m_grid[b.first][b.second]);
        std::swap(m_kinds[a.first][a.second], m_kinds[b.first][b.second]);
    };
    exchange();
    const bool stands = !FindMatches().empty();
    if (!stands)
        exchange();
    // Queued after the model is settled, so for a swap that stands the chip passed first is the
    // one now recorded at a, which came from b. A refused swap is animated too, with the third
    // argument true.
    QueueAction(Core::THolder<Core::CActionBase>(
        CCellSwapAction::Create(m_grid[a.first][a.second], m_grid[b.first][b.second], !stands, false)));
    if (stands)
        QueueAction(Core::CExecuteAction1<bool>::Create(
            Core::CMethodDelegate1<CLockCore, void, bool>::Create(this, &CLockCore::ResolveMatches), false));
    return stands;
}

std::vector<CLockCore::Cell> CLockCore::FindMatches() const
{
    std::set<int> seen;
    std::vector<Cell> cells;
    const auto add = [&](int c, int r) {
        // A cell where a row and a column cross is found twice but listed once. The key is unique
        // because rows stay far below 1000: column 3, row 2 gives 3002.
        if (seen.insert(c * 1000 + r).second)
            cells.emplace_back(c, r);
    };
    // The upper bound is 4, which keeps places (5) and opened pins (6) out of lines, and the lower
    // bound keeps empty cells out. Three bare places side by side are therefore no match.
    const auto matchable = [](int kind) { return kind >= 0 && kind <= kRows - 2; };
    for (int r = 0; r < kRows; ++r) {
        for (int c = 2; c < kColumns; ++c) {
            const int k = m_kinds[c][r];
            if (matchable(k) && m_kinds[c - 1][r] == k && m_kinds[c - 2][r] == k) {
                add(c, r);
                add(c - 1, r);
                add(c - 2, r);
            }
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 2; r < kRows; ++r) {
            const int k = m_kinds[c][r];
            if (matchable(k) && m_kinds[c][r - 1] == k && m_kinds[c][r - 2] == k) {
                add(c, r);
                add(c, r - 1);
                add(c, r - 2);
            }
        }
    }
    return cells;
}

void CLockCore::ScoreMatches(const std::vector<Cell>& cells, bool cascade)
{
    // Cells are counted by kind over the whole board, not by line, so two separate lines of three
    // of one kind count as six and earn the larger bonus, while three of one kind and three of
    // another earn none.
    int counts[4] = {};
    for (const Cell& cell : cells) {
        const int kind = m_kinds[cell.first][cell.second];
        if (kind >= 0 && kind < 4)
            ++counts[kind];
    }
    const int largest = *std::max_element(std::begin(counts), std::end(counts));
    // Lines made by falling chips neither cost a move nor give any back.
    if (cascade) {
        Core::PlaySound("Puzz_lock_match3", false, 0.0f);
        return;
    }
    // The move is paid before the bonus is added: from 10 moves, a three leaves 9, a four leaves
    // 10 and a five leaves 11.
    --m_movesLeft;
    if (largest >= 5) {
        ShowMovesBonus(2);
        m_movesLeft += 2;
    } else if (largest == 4) {
        ShowMovesBonus(1);
        m_movesLeft += 1;
    } else {
        Core::PlaySound("Puzz_lock_match3", false, 0.0f);
    }
    UpdateMovesText();
}

void CLockCore::ShowMovesBonus(int moves)
{
    const Core::THolder<Anims::CMach3TextAnim> text = Anims::CMach3TextAnim::New();
    text->SetDepth(500);
    // The text appears where the pointer last acted. That point is kept in world coordinates and
    // has to be converted to the container's own.
    text->SetPosition(m_container ? m_container->GlobalToLocal(m_pressPosition) : m_pressPosition);
    if (const Core::THolder<Core::CLabel> label = text->GetText())
        label->SetText(Core::Format(L"+{0} ", moves) + Core::GetText(L"Minigames.movessimple"));
    if (m_container)
        m_container->AddChild(text);
    if (const Core::THolder<Core::CAnimator> animator = text->GetAnimator()) {
        animator->SetAutoRemove(true);
        animator->Play();
    }
    Core::PlaySound("Puzz_lock_match4plus", false, 0.0f);
}

void CLockCore::UpdateMovesText()
{
    if (!m_lockScene)
        return;
    if (const Core::THolder<Core::CLabel> label = m_lockScene->GetMovesNumber().Cast<Core::CLabel>())
        label->SetText(Core::GetText(L"Minigames.movesleft") + L" : " + std::to_wstring(m_movesLeft));
}

void CLockCore::ResolveMatches(bool cascade)
{
    const std::vector<Cell> cells = FindMatches();
    // Scoring reads m_kinds, so it must come before the loop below marks the matched cells as
    // empty.
    if (!cells.empty())
        ScoreMatches(cells, cascade);
    for (const auto& [c, r] : cells) {
        const Core::THolder<Core::CComponent> object = m_grid[c][r];
        if (object)
            AddAction(Core::CFlyAction::CreateFade(
                          object, kFlightTime, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false))
                ->Then(Core::CDeleteAction<Core::THolder<Core::CComponent>>::Create(object));
        if (r < kRows - 1) {
            m_grid[c][r] = {};
            m_kinds[c][r] = kEmpty;
        } else if (m_kinds[c][r] != kOpenedPin) {
            // The matched pin fades like a chip, but its cell is not emptied: an opened one takes
            // its place under the same parent. Its kind becomes kOpenedPin, which FindMatches
            // skips, so a pin is counted once.
            const Core::THolder<Anims::CCompleteChip> opened = Anims::CCompleteChip::New();
            if (object)
                if (const Core::THolder<Core::CContainer> place = object->GetParent())
                    place->AddChild(opened);
            m_grid[c][r] = opened;
            m_kinds[c][r] = kOpenedPin;
            ++m_openedPins;
            Core::PlaySound("Puzz_lock_spring", false, 0.0f);
        }
    }
    // Queued even without matches, because CollapseAndRefill is what notices that the board has
    // settled. The wait lets the fades end before chips start to fall.
    QueueAction(Core::CActionsWaitAction::Create(this))
        ->Then(Core::Execute(
            Core::CMethodDelegate0<CLockCore, void>::Create(this, &CLockCore::CollapseAndRefill)));
}

void CLockCore::CollapseAndRefill()
{
    bool changed = false;
    std::vector<std::vector<int>> empties(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        std::vector<int>& list = empties[c];
        // Walks up from the lowest chip row, so the front of the list is always the lowest gap.
        // With rows 4 and 3 empty, the chip in row 2 drops to 4, row 1 to 3 and row 0 to 2, which
        // leaves rows 1 and 0 to refill. Row 5 takes no part.
        for (int r = kRows - 2; r >= 0; --r) {
            if (m_kinds[c][r] == kEmpty) {
                list.push_back(r);
                continue;
            }
            if (list.empty())
                continue;
            const int t = list.front();
            list.erase(list.begin());
            m_grid[c][t] = m_grid[c][r];
            m_kinds[c][t] = m_kinds[c][r];
            const Core::THolder<Core::CComponent> chip = m_grid[c][t];
            const Core::Vector2 from = chip->GetPosition();
            // The target is relative to where the chip is now, so it must be at rest: falling from
            // row 2 to row 4 adds 2 * 107 = 214 to y.
            AddAction(Core::CFlyAction::CreateMove(chip, kFlightTime,
                Core::DoLineStrategy<Core::Vector2>::Create(
                    from, Core::Vector2(from.x, from.y + static_cast<float>(t - r) * kCellSize)),
                false));
            m_grid[c][r] = {};
            m_kinds[c][r] = kEmpty;
            // The cell just vacated becomes a gap for the chips above it. It lies higher than the
            // gaps already listed, so the list stays in order.
            list.push_back(r);
            changed = true;
        }
    }
    const int count = static_cast<int>(Anims::Match3Chips::GetList().size());
    for (int c = 0; c < kColumns; ++c) {
        std::vector<int>& list = empties[c];
        std::sort(list.begin(), list.end(), std::greater<int>());
        for (const int h : list) {
            // Drawn without ChooseChipKind's exclusions, so new chips may form lines at once; the
            // pass queued at the end picks these up as cascades.
            const int kind = std::rand() % count;
            const Core::THolder<Core::CContainer> chip = NewChip(kind);
            const Core::Vector2 to = OnBoard(CellCentre(c, h));
            // New chips of a column all start from one point above row 0, transparent, and take
            // the same time whatever the distance, so they land together with the falling ones.
            const Core::Vector2 from
                = OnBoard(Core::Vector2(CellCentre(c, h).x, m_boardMin.y + kBoardMargin - kHalfCell));
            chip->SetPosition(from);
            chip->SetOpacity(0.0f);
            m_chipsLayer->AddChild(chip);
            AddAction(Core::CFlyAction::Create(chip, kFlightTime,
                Core::DoLineStrategy<Core::Vector2>::Create(from, to),
                Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
                Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
            m_grid[c][h] = chip;
            m_kinds[c][h] = kind;
            changed = true;
        }
    }
    // Nothing fell and nothing was added, so the board is settled. The win is tested first:
    // opening the last pin with the last move wins, even with no moves left.
    if (!changed) {
        if (m_openedPins >= m_pinCount)
            Finish();
        else if (m_movesLeft <= 0)
            RaiseLost();
        return;
    }
    QueueAction(Core::CActionsWaitAction::Create(this))
        ->Then(Core::CExecuteAction1<bool>::Create(
            Core::CMethodDelegate1<CLockCore, void, bool>::Create(this, &CLockCore::ResolveMatches), true));
}
