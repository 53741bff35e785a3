/*
 * Runs a sudoku level from load check to win. Create refuses a level whose grid breaks the rules
 * or that the backtracking search cannot complete; StartLevel then builds the scene and 81 slots
 * in row order, an order that the index arithmetic of the later checks depends on. In play, one
 * press on a cell that is not fixed opens the number panel and the next press applies a choice and
 * closes it. Each change rechecks the whole board, recolours clashing digits and finishes the game
 * when the board is full without a clash.
 */
#include "minigames/sudoku/SudokuCore.h"

#include "anims/menus/Place.h"
#include "anims/minigames/sudoku/SudokuImage1.h"
#include "anims/minigames/sudoku/SudokuImage10.h"
#include "anims/minigames/sudoku/SudokuImage11.h"
#include "anims/minigames/sudoku/SudokuImage12.h"
#include "anims/minigames/sudoku/SudokuImage13.h"
#include "anims/minigames/sudoku/SudokuImage14.h"
#include "anims/minigames/sudoku/SudokuImage15.h"
#include "anims/minigames/sudoku/SudokuImage2.h"
#include "anims/minigames/sudoku/SudokuImage3.h"
#include "anims/minigames/sudoku/SudokuImage4.h"
#include "anims/minigames/sudoku/SudokuImage5.h"
#include "anims/minigames/sudoku/SudokuImage6.h"
#include "anims/minigames/sudoku/SudokuImage7.h"
#include "anims/minigames/sudoku/SudokuImage8.h"
#include "anims/minigames/sudoku/SudokuImage9.h"
#include "anims/minigames/sudoku/SudokuPuzzleFrame.h"
#include "anims/minigames1/folders/SudokuGameNumbers.h"
#include "anims/minigames2/folders/SudokuRedNumbers.h"
#include "anims/minigames2/folders/SudokuRightNumbers.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// Slots are placed relative to this point while the panel is asked in world coordinates, so Update
// subtracts it and OnMouseDown adds it.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
// Search steps the load check may take before it gives a grid up (a 9 x 9 grid needs far fewer).
constexpr long kSolveBudget = 5'000'000;

// Points into the global table, which keeps ownership; null for a level outside it.
const AD::SudokuLevelData* LevelRecord(int level)
{
    const std::vector<AD::SudokuLevelData>& table = g_gameDatabase.minigameLevels.sudoku;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

template <class T> Core::THolder<Core::CContainer> MakeImage() { return Core::THolder<Core::CContainer>(T::New()); }

// The level pictures of levels 0 to 14.
using ImageMaker = Core::THolder<Core::CContainer> (*)();
// Holds functions rather than pictures, so a picture is created only when its entry is called.
const ImageMaker kLevelImages[] = { &MakeImage<Anims::CSudokuImage1>, &MakeImage<Anims::CSudokuImage2>,
    &MakeImage<Anims::CSudokuImage3>, &MakeImage<Anims::CSudokuImage4>, &MakeImage<Anims::CSudokuImage5>,
    &MakeImage<Anims::CSudokuImage6>, &MakeImage<Anims::CSudokuImage7>, &MakeImage<Anims::CSudokuImage8>,
    &MakeImage<Anims::CSudokuImage9>, &MakeImage<Anims::CSudokuImage10>, &MakeImage<Anims::CSudokuImage11>,
    &MakeImage<Anims::CSudokuImage12>, &MakeImage<Anims::CSudokuImage13>, &MakeImage<Anims::CSudokuImage14>,
    &MakeImage<Anims::CSudokuImage15> };
constexpr int kOtherLevelImage = 7; // CSudokuImage8

// Digit d is the folder's factory d - 1.
template <class Folder> Core::THolder<Core::CContainer> CreateDigit(int digit)
{
    const auto& factories = Folder::GetList();
    if (digit < 1 || static_cast<std::size_t>(digit) > factories.size())
        return {};
    return factories[static_cast<std::size_t>(digit - 1)]->Create();
}

// The cells of one row, column and block, by index, as bit masks of the digits they hold.
struct GridSearch {
    // A reference: Place, Take and Fill write straight into the caller's array, which must outlive
    // the search.
    std::array<int, CSudokuCore::kCells>& grid;
    std::array<unsigned, 9> rows {};
    std::array<unsigned, 9> columns {};
    std::array<unsigned, 9> blocks {};
    long budget = kSolveBudget;

    // Numbers the blocks 0 to 8 in reading order. Index 40 (row 4, column 4) gives 1 * 3 + 1 = 4,
    // the middle block.
    static int Block(int index) { return (index / 27) * 3 + (index % 9) / 3; }

    // Changes nothing when the row, column or block already has the digit. The digit must be 1 to
    // 9, since it is used as a bit number.
    bool Place(int index, int digit)
    {
        const unsigned bit = 1u << digit;
        const int r = index / 9, c = index % 9, b = Block(index);
        if ((rows[r] | columns[c] | blocks[b]) & bit)
            return false;
        rows[r] |= bit;
        columns[c] |= bit;
        blocks[b] |= bit;
        grid[static_cast<std::size_t>(index)] = digit;
        return true;
    }
    // Undoes a successful Place and must get the same digit: the masks do not know which cell set
    // a bit, so clearing another digit would free one that a different cell still holds.
    void Take(int index, int digit)
    {
        const unsigned bit = ~(1u << digit);
        rows[index / 9] &= bit;
        columns[index % 9] &= bit;
        blocks[Block(index)] &= bit;
        grid[static_cast<std::size_t>(index)] = 0;
    }
    // Fills the empty cell with the fewest candidates first.
    bool Fill()
    {
        // Each call costs one unit. Once the budget is used up every further call fails at once,
        // so the recursion unwinds quickly, and the caller sees the same false as for a grid
        // without a solution.
        if (--budget < 0)
            return false;
        int best = -1;
        int bestCount = 10;
        unsigned bestFree = 0;
        for (int i = 0; i < CSudokuCore::kCells; ++i) {
            if (grid[static_cast<std::size_t>(i)] > 0)
                continue;
            // Bits 1 to 9 (0x3FE) stand for the digits. If row, column and block together hold 1
            // to 7, bits 8 and 9 remain and the count is 2.
            const unsigned free = ~(rows[i / 9] | columns[i % 9] | blocks[Block(i)]) & 0x3FEu;
            const int count = __builtin_popcount(free);
            if (count < bestCount) {
                best = i;
                bestCount = count;
                bestFree = free;
                // An empty cell without candidates makes this branch hopeless, so it is dropped
                // before any more digits are tried.
                if (count == 0)
                    return false;
            }
        }
        // No empty cell was found, so the grid is solved and stays filled in.
        if (best < 0)
            return true;
        for (int digit = 1; digit <= 9; ++digit) {
            if (!(bestFree & (1u << digit)))
                continue;
            // Cannot fail: the digit was taken from the free bits of this very cell.
            Place(best, digit);
            if (Fill())
                return true;
            Take(best, digit);
        }
        return false;
    }
};

} // namespace

// Fills the grid in place, treating values below 1 as empty. After a true result it holds a full
// solution; after false it may have been partly rewritten, so callers that need the original pass
// a copy.
bool CSudokuCore::SolveGrid(std::array<int, kCells>& grid)
{
    GridSearch search { grid };
    for (int i = 0; i < kCells; ++i) {
        const int value = grid[static_cast<std::size_t>(i)];
        if (value < 1) {
            grid[static_cast<std::size_t>(i)] = 0;
            continue;
        }
        // The range test must come first, as Place would use a larger value as a shift count and
        // array digit unchecked.
        if (value > 9 || !search.Place(i, value))
            return false;
    }
    return search.Fill();
}

// Returns the reason for refusing a grid, or an empty string when it is playable. It does not ask
// for a single solution: CheckBoard tests only the rules, so any clash-free full board wins.
std::string CSudokuCore::CheckGrid(const std::vector<int32_t>& cells)
{
    if (cells.size() != static_cast<std::size_t>(kCells))
        return "a grid of " + std::to_string(cells.size()) + " values";
    std::array<int, kCells> grid {};
    bool empty = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] > 9)
            return "the value " + std::to_string(cells[i]) + " (above 9)";
        grid[i] = cells[i];
        empty = empty || cells[i] < 1;
    }
    if (!empty)
        return "no cell left to fill";
    // Placing the givens on their own first lets a repeated digit be reported separately from a
    // grid that merely has no solution.
    GridSearch given { grid };
    for (int i = 0; i < kCells; ++i)
        if (grid[static_cast<std::size_t>(i)] > 0 && !given.Place(i, grid[static_cast<std::size_t>(i)]))
            return "given digits repeat in a row, column or block";
    // SolveGrid writes its solution into the array, so it works on a copy of the cells.
    std::array<int, kCells> copy {};
    for (std::size_t i = 0; i < cells.size(); ++i)
        copy[i] = cells[i];
    if (!SolveGrid(copy))
        return "no solution";
    return std::string();
}

// The checks run before construction, so a core made here has a level record with exactly 81
// values. The caller gets an empty holder, and the log the reason, when they fail.
Core::THolder<CMiniGameCoreBase> CSudokuCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::SudokuLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("Sudoku:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckGrid(record->cells); !fault.empty()) {
        Core::Log("Sudoku:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CSudokuCore(level, std::move(container)));
}

Core::THolder<Core::CContainer> CSudokuCore::CreateRightNumber(int digit) { return CreateDigit<Anims::SudokuRightNumbers>(digit); }
Core::THolder<Core::CContainer> CSudokuCore::CreateGameNumber(int digit) { return CreateDigit<Anims::SudokuGameNumbers>(digit); }
Core::THolder<Core::CContainer> CSudokuCore::CreateRedNumber(int digit) { return CreateDigit<Anims::SudokuRedNumbers>(digit); }

CSudokuCore::CSudokuCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    m_levelRecord = GetLevelRecord();
}

CSudokuCore::~CSudokuCore()
{
    // The fades hold the panel and its buttons.
    ClearActions();
}

// Keeps the current m_levelRecord when the table has no such level.
MiniGameRewardData CSudokuCore::GetLevelRecord()
{
    const AD::SudokuLevelData* record = LevelRecord(m_level);
    return record ? record->common : m_levelRecord;
}

Core::THolder<CSudokuSlot> CSudokuCore::GetSlot(int row, int column) const
{
    // The column needs its own test: row 0, column 9 would otherwise yield index 9, the first cell
    // of row 1. The size test below covers the time before the slots are built.
    if (row < 0 || row >= kSize || column < 0 || column >= kSize)
        return {};
    const std::size_t index = static_cast<std::size_t>(row * kSize + column);
    return index < m_slots.size() ? m_slots[index] : Core::THolder<CSudokuSlot>();
}

void CSudokuCore::StartLevel()
{
    m_wallpaper = Core::THolder<Anims::CsudokuWallpaperAnim>(Anims::CsudokuWallpaperAnim::New());
    // Levels past the end of the picture list, 15 and up, and negative ones share one picture.
    const bool known = m_level >= 0 && m_level < static_cast<int>(std::size(kLevelImages));
    m_levelImage = kLevelImages[known ? m_level : kOtherLevelImage]();
    m_levelImage->SetDepth(1);
    m_wallpaper->AddChild(m_levelImage);
    if (const Core::THolder<Anims::CPlace> place = m_wallpaper->GetImagesPlace())
        m_levelImage->SetPosition(place->GetPosition());

    m_hoverFrame = Core::THolder<Core::CContainer>(Anims::CSudokuPuzzleFrame::New());
    m_hoverFrame->SetDepth(kHoverFrameDepth);
    m_hoverFrame->SetOpacity(0.0f);
    if (m_container)
        m_container->AddChild(m_hoverFrame);

    m_numberPanel = Anims::CSudokuPanel::New();
    m_numberPanel->SetDepth(kPanelDepth);
    if (m_container)
        m_container->AddChild(m_numberPanel);
    m_numberPanel->SetOpacity(0.0f);

    ShowLevelTexts();
    if (m_container)
        m_container->AddChild(m_wallpaper);

    m_columns = kSize;
    m_rows = kSize;
    m_blockColumns = 3;
    m_blockRows = 3;
    // The origin must be known before BuildCells runs, as all slot positions are counted from it.
    if (const Core::THolder<Anims::CPlace> board = m_wallpaper->GetBoardPlace())
        m_origin = board->GetPosition();
    m_grid.clear();
    if (const AD::SudokuLevelData* record = LevelRecord(m_level))
        m_grid.assign(record->cells.begin(), record->cells.end());
    // Guarantees 81 values, since BuildCells reads that many without checking.
    m_grid.resize(static_cast<std::size_t>(kCells), 0);
    BuildCells();
    CMiniGameCoreBase::StartLevel();
}

// Appends to m_slots, so the list must be empty on entry; Reset clears it for a restart. Position
// i in the list is row i / 9, column i % 9.
void CSudokuCore::BuildCells()
{
    float x = m_origin.x;
    float y = m_origin.y;
    int column = 0;
    for (int i = 0; i < kCells; ++i) {
        const int value = m_grid[static_cast<std::size_t>(i)];
        const Core::THolder<CSudokuSlot> slot = CSudokuSlot::Create(x, y);
        m_slots.push_back(slot);
        if (value > 0) {
            const Core::THolder<Core::CContainer> digit = CreateRightNumber(value);
            slot->SetNumberSprite(digit);
            slot->SetValue(value);
            // Fixed keeps a given digit from being selected in OnMouseDown.
            slot->SetFixed(true);
            if (digit && m_container)
                m_container->AddChild(digit);
        }
        x += static_cast<float>(m_cellStep);
        ++column;
        if (column == m_columns) {
            x = m_origin.x;
            y += static_cast<float>(m_cellStep);
            // A 2-pixel gap between the blocks.
            if ((i / m_columns + 1) % m_blockRows == 0)
                y += 2.0f;
            column = 0;
        }
        // Tested after the wrap to column 0, so a new row starts without a gap. With a step of s,
        // column 3 lies at 3s + 2 and column 6 at 6s + 4 from the origin.
        if (column != 0 && column % m_blockColumns == 0)
            x += 2.0f;
    }
}

void CSudokuCore::ShowLevelTexts()
{
    const std::wstring n = std::to_wstring(m_level);
    const Core::THolder<Core::CLabel> top = m_wallpaper->GetArticle1();
    if (top)
        top->SetText(Core::GetText(L"Minigames.SudokuTopText" + n));
    if (const Core::THolder<Core::CLabel> main = m_wallpaper->GetArticle4())
        main->SetText(Core::GetText(L"Minigames.SudokuMainText" + n));
    // The third text follows the top text, however long that is.
    if (const Core::THolder<Core::CLabel> under = m_wallpaper->GetArticle3(); under && top) {
        // The absolute height works whichever way the bounds' vertical axis runs. With the top
        // text at y 100 and 80 high, the third text goes to 100 + 80 - 20 = 160.
        const Core::Bounds bounds = top->GetLocalBounds();
        under->SetY(top->GetPosition().y + std::fabs(bounds.bottom - bounds.top) - 20.0f);
    }
}

// Takes a point relative to the design centre, like the slot positions, and returns an empty
// holder between or outside the cells.
Core::THolder<CSudokuSlot> CSudokuCore::FindSlotAt(const Core::Vector2& point) const
{
    for (const Core::THolder<CSudokuSlot>& slot : m_slots)
        if (slot->Contains(point))
            return slot;
    return {};
}

void CSudokuCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    if (!m_numberPanel || !m_hoverFrame)
        return;
    const Core::Vector2 world = Core::CInputManager::Instance().m_mousePosition;
    // While the panel is open the cell hover is skipped, so the frame stays as it was when the
    // panel opened.
    if (m_panelOpen) {
        const int hovered = m_numberPanel->FindItemAt(world);
        if (hovered != m_numberPanel->GetValue()) {
            m_numberPanel->UnhighlightItem(m_numberPanel->GetValue());
            m_numberPanel->HighlightItem(hovered);
        }
        m_numberPanel->UpdateActions(dt);
        return;
    }
    const Core::THolder<CSudokuSlot> slot = FindSlotAt(Core::Vector2(world.x - kDesignCentre.x, world.y - kDesignCentre.y));
    // The frame marks only empty cells, although a cell the player has filled can be clicked as
    // well.
    if (slot && slot->GetValue() < 1) {
        m_hoverFrame->SetOpacity(1.0f);
        m_hoverFrame->SetPosition(slot->GetPosition().x, slot->GetPosition().y + 1.0f);
    } else {
        m_hoverFrame->SetOpacity(0.0f);
    }
}

// Starts from the panel's current opacity, so reopening it halfway through a fade-out does not
// make it jump.
void CSudokuCore::FadePanel(float opacity)
{
    AddAction(Core::CFlyAction::CreateFade(m_numberPanel, kPanelFadeTime,
        Core::DoLineStrategy<float>::Create(m_numberPanel->GetGlobalOpacity(), opacity), false));
}

void CSudokuCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (button != sf::Mouse::Left || !m_numberPanel)
        return;
    if (!m_panelOpen) {
        m_selectedSlot = FindSlotAt(position);
        if (m_selectedSlot && !m_selectedSlot->IsFixed()) {
            m_panelOpen = true;
            m_numberPanel->SetPosition(m_selectedSlot->GetPosition());
            FadePanel(1.0f);
        }
        // The press that opens the panel ends here, so it cannot also pick an item.
        return;
    }
    // Still fading in.
    if (m_numberPanel->GetGlobalOpacity() <= kPanelOpenOpacity)
        return;
    // The result is ignored on purpose of the flow: the panel closes after this press whether or
    // not it hit an item.
    ApplyPanelChoice(Core::Vector2(position.x + kDesignCentre.x, position.y + kDesignCentre.y));
    m_panelOpen = false;
    FadePanel(0.0f);
}

// Panel items 0 to 8 are the digits 1 to 9 and item 9 erases. Returns true only after a change was
// made and the board was rechecked.
bool CSudokuCore::ApplyPanelChoice(const Core::Vector2& world)
{
    const int item = m_numberPanel->FindItemAt(world);
    if (item < 0 || !m_selectedSlot)
        return false;
    const int choice = item + 1;
    const bool erase = choice == 10;
    if (!(erase && m_selectedSlot->IsEmpty()))
        Core::PlaySound("Puzz_sudoku", false, 0.0f);
    // Choosing the digit already there plays the sound but leaves the picture and the board alone.
    if (choice == m_selectedSlot->GetValue())
        return false;
    // Fetched before the slot is changed, because this holder is then needed to take the old
    // picture out of the container.
    const Core::THolder<Core::CContainer> old = m_selectedSlot->GetNumberSprite();
    if (erase) {
        m_selectedSlot->Clear();
        RemovePicture(old);
    } else {
        m_selectedSlot->SetValue(choice);
        const Core::THolder<Core::CContainer> picture = CreateGameNumber(choice);
        m_selectedSlot->SetNumberSprite(picture);
        SwapPicture(picture, old);
    }
    CheckBoard();
    return true;
}

void CSudokuCore::RemovePicture(const Core::THolder<Core::CContainer>& picture)
{
    if (!picture)
        return;
    if (m_container)
        m_container->RemoveChild(picture);
    picture->Remove(false);
}

// Either picture may be empty; that half of the swap is then skipped.
void CSudokuCore::SwapPicture(const Core::THolder<Core::CContainer>& newPicture, const Core::THolder<Core::CContainer>& old)
{
    if (newPicture && m_container)
        m_container->AddChild(newPicture);
    RemovePicture(old);
}

// The cell at index is itself among the matches when it holds the value, so a clash shows as more
// than one entry. All 81 slots must exist, which CheckBoard makes sure of.
CSudokuCore::SlotList CSudokuCore::CollectRowMatches(int value, int index) const
{
    SlotList found;
    const int row = index / kSize;
    for (int k = 0; k < kSize; ++k) {
        const Core::THolder<CSudokuSlot>& slot = m_slots[static_cast<std::size_t>(kSize * row + k)];
        if (!slot->IsEmpty() && slot->GetValue() == value)
            found.push_back(slot);
    }
    return found;
}

CSudokuCore::SlotList CSudokuCore::CollectColumnMatches(int value, int index) const
{
    SlotList found;
    const int column = index % kSize;
    for (int k = 0; k < kSize; ++k) {
        const Core::THolder<CSudokuSlot>& slot = m_slots[static_cast<std::size_t>(kSize * k + column)];
        if (!slot->IsEmpty() && slot->GetValue() == value)
            found.push_back(slot);
    }
    return found;
}

CSudokuCore::SlotList CSudokuCore::CollectBlockMatches(int value, int index) const
{
    SlotList found;
    const int row = index / kSize;
    const int column = index % kSize;
    // Integer division finds the block's first column and row: for index 50 (row 5, column 5) both
    // are 3, so rows and columns 3 to 5 are searched.
    const int c0 = 3 * (column / 3);
    const int r0 = 3 * (row / 3);
    for (int c = c0; c < c0 + 3; ++c) {
        for (int r = r0; r < r0 + 3; ++r) {
            const Core::THolder<CSudokuSlot>& slot = m_slots[static_cast<std::size_t>(kSize * r + c)];
            if (!slot->IsEmpty() && slot->GetValue() == value)
                found.push_back(slot);
        }
    }
    return found;
}

void CSudokuCore::MarkConflicts(const SlotList& slots)
{
    for (const Core::THolder<CSudokuSlot>& slot : slots) {
        // The old picture has to be kept before SetRed, whose true result means the slot's picture
        // must be swapped in the container.
        const Core::THolder<Core::CContainer> old = slot->GetNumberSprite();
        if (slot->SetRed(true))
            SwapPicture(slot->GetNumberSprite(), old);
    }
}

// Goes over every cell after each change, because one digit can cause or end clashes elsewhere.
// With a 5 in cells 0 and 8, both are marked through their row; once cell 8 becomes 6, each cell
// without another clash reaches the last branch and loses its red.
void CSudokuCore::CheckBoard()
{
    if (m_slots.size() != static_cast<std::size_t>(kCells))
        return;
    bool complete = true;
    for (int i = 0; i < kCells; ++i) {
        const Core::THolder<CSudokuSlot> slot = m_slots[static_cast<std::size_t>(i)];
        if (slot->IsEmpty()) {
            complete = false;
            continue;
        }
        const int value = slot->GetValue();
        bool conflict = false;
        if (const SlotList row = CollectRowMatches(value, i); row.size() > 1) {
            MarkConflicts(row);
            conflict = true;
        }
        if (const SlotList column = CollectColumnMatches(value, i); column.size() > 1) {
            MarkConflicts(column);
            conflict = true;
        }
        if (const SlotList block = CollectBlockMatches(value, i); block.size() > 1) {
            MarkConflicts(block);
            complete = false;
        } else if (conflict) {
            complete = false;
        } else {
            // Red is removed only when row, column and block are all free of repeats, so a cell
            // marked from one side is not cleared from another.
            const Core::THolder<Core::CContainer> old = slot->GetNumberSprite();
            if (slot->SetRed(false))
                SwapPicture(slot->GetNumberSprite(), old);
        }
    }
    if (complete) {
        m_hoverFrame->SetOpacity(0.0f);
        Finish();
    }
}

// Restarts from the level record, so digits the player entered are lost. The fades go first
// because they hold the old panel, and the container is emptied because StartLevel creates and
// adds everything anew.
void CSudokuCore::Reset()
{
    ClearActions();
    m_slots.clear();
    m_panelOpen = false;
    m_selectedSlot = {};
    if (m_container)
        m_container->RemoveAllChildren();
    m_state = 0;
    StartLevel();
}
