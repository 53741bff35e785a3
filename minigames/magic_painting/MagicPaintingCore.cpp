/*
 * Runs a picture puzzle in which runs of painted cells must match the numbers beside each row and
 * column. StartLevel copies the picture from the level record, derives the clues from it and
 * builds a slot for each cell and each clue. Update turns mouse strokes into painted or erased
 * cells, and each change has JudgeLines recolour the clues of the two lines it touches. The state
 * stored in the clue slots is what CheckWin reads when the button is released, so the judging must
 * stay in step with m_painted.
 */
#include "minigames/magic_painting/MagicPaintingCore.h"

#include "anims/menus/MPNumberPlace.h"
#include "anims/menus/Place.h"
#include "anims/minigames/magic_painting/MPEmptyPlace.h"
#include "anims/minigames/magic_painting/MagicPaintingBack.h"
#include "anims/minigames1/folders/MagicPaintingGrayNumbers.h"
#include "anims/minigames1/folders/MagicPaintingNumbers.h"
#include "anims/minigames2/folders/MagicPaintingRedNumbers.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Device.h"
#include "core3/TextureResource.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <string>

namespace {

const AD::MagicPaintingLevelData* LevelRecord(int level)
{
    const std::vector<AD::MagicPaintingLevelData>& table = g_gameDatabase.minigameLevels.magicPainting;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the record cannot make a board; empty when it can.
std::string CheckRecord(const AD::MagicPaintingLevelData& record)
{
    const int columns = record.value4;
    const int rows = record.value3;
    // The sides are limited before they are multiplied, and the cell count is compared before
    // painted reads any cell, since that lambda indexes without a check of its own.
    if (columns < 1 || columns > CMagicPaintingCore::kMaxSide || rows < 1 || rows > CMagicPaintingCore::kMaxSide)
        return "board of " + std::to_string(columns) + " x " + std::to_string(rows);
    if (record.values.size() != static_cast<std::size_t>(columns * rows))
        return std::to_string(record.values.size()) + " picture cells for " + std::to_string(columns) + " x "
            + std::to_string(rows);
    // The record lists the picture row by row: with 5 columns, x = 3 and y = 2 is entry 2 * 5 + 3
    // = 13.
    const auto painted = [&](int x, int y) { return record.values[static_cast<std::size_t>(y * columns + x)] == 1; };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0, run = 0; x < columns; ++x) {
            // A blank cell sets the count back to 0, so only unbroken paint adds up; each line
            // starts afresh because run is declared in the inner loop.
            run = painted(x, y) ? run + 1 : 0;
            if (run > CMagicPaintingCore::kMaxRun)
                return "a run longer than " + std::to_string(CMagicPaintingCore::kMaxRun) + " in row " + std::to_string(y);
        }
    }
    for (int x = 0; x < columns; ++x) {
        for (int y = 0, run = 0; y < rows; ++y) {
            run = painted(x, y) ? run + 1 : 0;
            if (run > CMagicPaintingCore::kMaxRun)
                return "a run longer than " + std::to_string(CMagicPaintingCore::kMaxRun) + " in column "
                    + std::to_string(x);
        }
    }
    return std::string();
}

// The number picture of that colour (its folder's prefix followed by the value).
Core::THolder<Core::CContainer> NumberPicture(const std::string& prefix, int value)
{
    const std::string key = prefix + std::to_string(value);
    Core::THolder<Core::IContainerR> factory;
    if (prefix == "MagicPaintingRedNumber")
        factory = Anims::MagicPaintingRedNumbers::Get(key);
    else if (prefix == "MagicPaintingGrayNumber")
        factory = Anims::MagicPaintingGrayNumbers::Get(key);
    else
        factory = Anims::MagicPaintingNumbers::Get(key);
    // Gives an empty holder if the folder has no picture under that name.
    return factory ? factory->Create() : Core::THolder<Core::CContainer>();
}

} // namespace

Core::THolder<CMiniGameCoreBase> CMagicPaintingCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::MagicPaintingLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("MagicPainting:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("MagicPainting:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CMagicPaintingCore(level, std::move(container)));
}

CMagicPaintingCore::CMagicPaintingCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    if (const AD::MagicPaintingLevelData* record = LevelRecord(level)) {
        m_columns = record->value4;
        m_rows = record->value3;
        m_levelRecord = record->common;
    }
}

CMagicPaintingCore::~CMagicPaintingCore()
{
    if (const Core::THolder<Core::CSheet> sheet
        = Core::CDevice::Instance().FindSheet("Images/Minigames/MagicPainting/MagicPaintingBack.png"))
        sheet->Unload();
    m_strokeStart = {};
}

Core::THolder<CMagicPaintingSlot> CMagicPaintingCore::GetCell(int column, int row) const
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return {};
    // Relies on StartLevel adding the cells row by row; another order there would make this return
    // the wrong cell.
    return m_cells[static_cast<std::size_t>(row * m_columns + column)];
}

Core::Vector2 CMagicPaintingCore::CellCentre(int column, int row) const
{
    const Core::THolder<CMagicPaintingSlot> cell = GetCell(column, row);
    // This is the origin of the cell's view in world coordinates. A cell off the board gives a
    // default vector, not an error.
    return cell ? cell->GetView()->LocalToGlobal(Core::Vector2(0.0f, 0.0f)) : Core::Vector2();
}

void CMagicPaintingCore::StartLevel()
{
    const AD::MagicPaintingLevelData* record = LevelRecord(m_level);
    if (!record)
        return;
    const Core::THolder<Anims::CMagicPaintingBack> back = Anims::CMagicPaintingBack::New();
    if (m_container)
        m_container->AddChild(back);
    // The board and its grid are shifted together, and before m_origin is read, because every cell
    // and clue position is computed from that origin.
    const float shift = static_cast<float>(record->value2);
    for (const Core::THolder<Core::CComponent>& part : { Core::THolder<Core::CComponent>(back->GetBoardPos()),
             Core::THolder<Core::CComponent>(back->GetBoardGrid()) }) {
        if (part)
            part->SetPosition(part->GetPosition().x, part->GetPosition().y - shift);
    }
    m_origin = back->GetBoardPos() ? back->GetBoardPos()->GetPosition() : Core::Vector2();
    const std::size_t w = static_cast<std::size_t>(m_columns);
    const std::size_t h = static_cast<std::size_t>(m_rows);
    m_painted.assign(w, std::vector<int>(h, 0));
    m_solution.assign(w, std::vector<int>(h, 0));
    // Turned from the record's row order into column first, so that m_solution[x] is a whole
    // column and can be passed on as one line; rows have to be gathered cell by cell.
    for (int x = 0; x < m_columns; ++x)
        for (int y = 0; y < m_rows; ++y)
            m_solution[x][y] = record->values[static_cast<std::size_t>(y * m_columns + x)];
    m_cells.clear();
    for (int y = 0; y < m_rows; ++y) {
        for (int x = 0; x < m_columns; ++x) {
            const Core::THolder<Anims::CMPEmptyPlace> view = Anims::CMPEmptyPlace::New();
            m_cells.push_back(Core::THolder<CMagicPaintingSlot>(new CMagicPaintingSlot(view,
                m_origin.x + static_cast<float>(x) * kCellSize, m_origin.y + static_cast<float>(y) * kCellSize, x, y)));
            if (m_container)
                m_container->AddChild(view);
        }
    }
    ComputeClues();
    CreateClueSlots();
    m_buttonWasDown = false;
    m_strokeStart = {};
    m_inputBlocked = false;
}

void CMagicPaintingCore::ComputeClues()
{
    // Runs need a blank between them, so a line of n cells holds at most (n + 1) / 2 of them: 5
    // cells give 3, as in 1 0 1 0 1.
    m_maxRowClues = (m_columns + 1) / 2;
    m_maxColumnClues = (m_rows + 1) / 2;
    m_columnClues.assign(static_cast<std::size_t>(m_columns), std::vector<int>(static_cast<std::size_t>(m_maxColumnClues), 0));
    m_rowClues.assign(static_cast<std::size_t>(m_maxRowClues), std::vector<int>(static_cast<std::size_t>(m_rows), 0));
    const auto painted = [&](int x, int y) { return m_solution[x][y] == 1; };
    for (int y = 0; y < m_rows; ++y) {
        // Runs are counted from the far end into the last place first, so the numbers end up
        // against the board and unused places in front stay 0. The row 1 1 0 1 0 gives 0, 2, 1.
        int k = m_maxRowClues - 1;
        for (int x = m_columns - 1; x >= 0 && k >= 0; --x) {
            if (painted(x, y))
                ++m_rowClues[k][y];
            else if (x + 1 < m_columns && painted(x + 1, y))
                --k;
        }
    }
    for (int x = 0; x < m_columns; ++x) {
        int k = m_maxColumnClues - 1;
        for (int y = m_rows - 1; y >= 0 && k >= 0; --y) {
            if (painted(x, y))
                ++m_columnClues[x][k];
            else if (y + 1 < m_rows && painted(x, y + 1))
                --k;
        }
    }
}

void CMagicPaintingCore::CreateClueSlots()
{
    m_columnClueSlots.clear();
    m_rowClueSlots.clear();
    // The slot's coordinates are its line and its place among the clues, not a board cell: column
    // clues keep the column in X, row clues keep the row in Y. JudgeLines finds a line's clues by
    // these.
    const auto place = [&](float x, float y, int slotX, int slotY, int value) {
        const Core::THolder<Anims::CMPNumberPlace> view = Anims::CMPNumberPlace::New();
        const Core::THolder<CMagicPaintingSlot> slot(new CMagicPaintingSlot(view, x, y, slotX, slotY));
        slot->SetContent(NumberPicture("MagicPaintingNumber", value));
        if (m_container)
            m_container->AddChild(view);
        return slot;
    };
    // Places run from the outermost to the one touching the board, so the clues of a column are
    // stored from top to bottom, the order in which LineAgrees reads them. Zeros get no slot, so a
    // blank line has no clues.
    for (int k = 0; k < m_maxColumnClues; ++k)
        for (int x = 0; x < m_columns; ++x)
            if (const int n = m_columnClues[x][k]; n > 0)
                m_columnClueSlots.push_back(place(m_origin.x + kCellSize * static_cast<float>(x),
                    m_origin.y - kCellSize * static_cast<float>(m_maxColumnClues) + kCellSize * static_cast<float>(k), x, k, n));
    for (int y = 0; y < m_rows; ++y)
        for (int k = 0; k < m_maxRowClues; ++k)
            if (const int n = m_rowClues[k][y]; n > 0)
                m_rowClueSlots.push_back(place(m_origin.x - kCellSize * static_cast<float>(m_maxRowClues) + kCellSize * static_cast<float>(k),
                    m_origin.y + kCellSize * static_cast<float>(y), k, y, n));
}

void CMagicPaintingCore::PaintCell(const Core::THolder<CMagicPaintingSlot>& slot)
{
    // A cell that is already painted is skipped, so holding the button over it does not judge its
    // lines again every frame.
    if (slot->GetState() == CMagicPaintingSlot::kDone)
        return;
    slot->Paint();
    m_painted[slot->GetX()][slot->GetY()] = 1;
    // One cell can change only its own column and row, so no other clues need judging. m_painted
    // has to be updated first, because the judgement reads it.
    JudgeLines(slot->GetX(), slot->GetY());
}

void CMagicPaintingCore::EraseCell(const Core::THolder<CMagicPaintingSlot>& slot)
{
    if (slot->GetState() == CMagicPaintingSlot::kEmpty)
        return;
    slot->Clear();
    m_painted[slot->GetX()][slot->GetY()] = 0;
    JudgeLines(slot->GetX(), slot->GetY());
}

// Checks that the painted runs have the lengths in values, in order. It relies on the caller
// having found as many painted cells as the solution has: paint after the last value, or a last
// run that is too short, would break that equality and is not tested here.
bool CMagicPaintingCore::LineAgrees(const std::vector<int>& cells, const std::vector<int>& values)
{
    // With equal counts these lines cannot be wrong: no clues means no paint, and a single painted
    // cell is always a run of one.
    if (values.empty() || (values.size() == 1 && values.front() == 1))
        return true;
    const std::size_t n = cells.size();
    std::size_t position = 0;
    for (const int value : values) {
        int count = 0;
        while (position < n) {
            if (cells[position] == 1) {
                ++count;
                if (count > value)
                    return false;
            } else if (count > 0) {
                if (count < value)
                    return false;
                ++position; // the blank cell that ends the run
                break;
            }
            ++position;
        }
        // A line that ends inside the run ends the value there; the next value starts at the same place.
    }
    return true;
}

void CMagicPaintingCore::JudgeLines(int column, int row)
{
    const auto count = [](const std::vector<int>& line) {
        int n = 0;
        for (const int v : line)
            n += v == 1 ? 1 : 0;
        return n;
    };
    // The column.
    {
        const int p = count(m_painted[column]);
        const int q = count(m_solution[column]);
        // Too much paint is red at once; too little stays plain, since the line may just be
        // unfinished. With clues 2 and 1, four painted cells are red, two are plain, and three are
        // grey only if the runs stand in the right order.
        Look look = p > q ? Look::Red : Look::Plain;
        if (p == q) {
            std::vector<int> values;
            for (const Core::THolder<CMagicPaintingSlot>& slot : m_columnClueSlots)
                if (slot->GetX() == column)
                    values.push_back(ColumnClue(*slot));
            look = LineAgrees(m_painted[column], values) ? Look::Grey : Look::Plain;
        }
        ShowColumn(column, look);
    }
    // The row.
    {
        std::vector<int> painted, solution;
        // m_painted and m_solution are stored by column, so the row is copied out into plain lines
        // before it can be counted and compared.
        for (int x = 0; x < m_columns; ++x) {
            painted.push_back(m_painted[x][row]);
            solution.push_back(m_solution[x][row]);
        }
        const int p = count(painted);
        const int q = count(solution);
        Look look = p > q ? Look::Red : Look::Plain;
        if (p == q) {
            std::vector<int> values;
            for (const Core::THolder<CMagicPaintingSlot>& slot : m_rowClueSlots)
                if (slot->GetY() == row)
                    values.push_back(RowClue(*slot));
            look = LineAgrees(painted, values) ? Look::Grey : Look::Plain;
        }
        ShowRow(row, look);
    }
}

void CMagicPaintingCore::ShowColumn(int column, Look look)
{
    for (const Core::THolder<CMagicPaintingSlot>& slot : m_columnClueSlots)
        if (slot->GetX() == column)
            ShowClue(slot, ColumnClue(*slot), look);
}

void CMagicPaintingCore::ShowRow(int row, Look look)
{
    for (const Core::THolder<CMagicPaintingSlot>& slot : m_rowClueSlots)
        if (slot->GetY() == row)
            ShowClue(slot, RowClue(*slot), look);
}

// Sets the picture and the state together. Red and plain differ only to the eye: both leave the
// clue unsatisfied, and grey alone marks it as done.
void CMagicPaintingCore::ShowClue(const Core::THolder<CMagicPaintingSlot>& slot, int value, Look look)
{
    switch (look) {
    case Look::Red:
        slot->SetContent(NumberPicture("MagicPaintingRedNumber", value));
        slot->SetState(CMagicPaintingSlot::kUnsatisfied);
        break;
    case Look::Plain:
        slot->SetContent(NumberPicture("MagicPaintingNumber", value));
        slot->SetState(CMagicPaintingSlot::kUnsatisfied);
        break;
    case Look::Grey:
        slot->SetContent(NumberPicture("MagicPaintingGrayNumber", value));
        slot->SetState(CMagicPaintingSlot::kDone);
        break;
    }
}

Core::THolder<CMagicPaintingSlot> CMagicPaintingCore::CellAt(const Core::Vector2& world) const
{
    for (const Core::THolder<CMagicPaintingSlot>& cell : m_cells)
        if (cell->GetView()->HitTest(world))
            return cell;
    return {};
}

void CMagicPaintingCore::Update(float)
{
    const bool down = Core::CInputManager::Instance().IsMouseButtonDown(sf::Mouse::Left);
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    // Only the change from up to down starts a stroke. A press outside the board leaves
    // m_strokeStart empty, so dragging onto the board afterwards does nothing.
    if (down && !m_buttonWasDown) {
        m_strokeStart = CellAt(mouse);
        if (m_strokeStart) {
            // The first cell decides for the whole stroke: starting on an empty cell paints,
            // starting on a painted one erases, whatever the later cells hold.
            m_paintMode = m_strokeStart->IsEmpty();
            if (m_paintMode)
                PaintCell(m_strokeStart);
            else
                EraseCell(m_strokeStart);
        }
    } else if (down && m_strokeStart) {
        if (const Core::THolder<CMagicPaintingSlot> cell = CellAt(mouse)) {
            // A stroke reaches only cells in the column or row it started in. From (2,3), the
            // cells (2,5) and (4,3) are taken and (3,4) is ignored. The starting cell fails both
            // tests, so it is not handled twice.
            const bool sameColumn = cell->GetX() == m_strokeStart->GetX() && cell->GetY() != m_strokeStart->GetY();
            const bool sameRow = cell->GetY() == m_strokeStart->GetY() && cell->GetX() != m_strokeStart->GetX();
            if (sameColumn || sameRow) {
                if (m_paintMode)
                    PaintCell(cell);
                else
                    EraseCell(cell);
            }
        }
    } else if (!down && m_buttonWasDown && m_strokeStart) {
        // The win is checked on release only, so a picture that is right for a moment in the
        // middle of a stroke does not end the game.
        Core::PlaySound("Puzz_painting", false, 0.0f);
        m_strokeStart = {};
        CheckWin();
    }
    // Stored last, because the branches above compare the button with its state in the previous
    // frame.
    m_buttonWasDown = down;
}

void CMagicPaintingCore::CheckWin()
{
    // Only the clues decide. A painting that satisfies every number wins even if it differs from
    // the stored picture.
    for (const auto* slots : { &m_rowClueSlots, &m_columnClueSlots })
        for (const Core::THolder<CMagicPaintingSlot>& slot : *slots)
            if (slot->GetState() != CMagicPaintingSlot::kDone)
                return;
    Solve();
}

void CMagicPaintingCore::Solve()
{
    // Both fields are put back when the level is started again: Reset sets m_state to 0 and
    // StartLevel lifts the input block.
    m_inputBlocked = true;
    m_state = 1;
}

void CMagicPaintingCore::Reset()
{
    // The slots and lines of the old board are dropped along with the container's children, so
    // nothing still refers to removed views when StartLevel builds everything anew from the
    // record.
    m_solution.clear();
    m_painted.clear();
    m_rowClues.clear();
    m_columnClues.clear();
    m_cells.clear();
    m_columnClueSlots.clear();
    m_rowClueSlots.clear();
    m_strokeStart = {};
    if (m_container)
        m_container->RemoveAllChildren();
    m_state = 0;
    StartLevel();
}
