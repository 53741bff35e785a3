/*
 * Runs a board puzzle in which the player drags pieces until each one's column is at or past the
 * goal column. Create looks up the level record and has CheckLevel test it, including a search for
 * a winning arrangement, before a core is built. StartLevel then builds the shadow squares, the
 * background and the pieces. On each Update the mouse state becomes presses and releases, the
 * dragged piece is moved, and the pieces' cells are worked out again from their positions. Those
 * cells drive both the shadow under the picked piece and the test in IsSolved.
 */
#include "minigames/space_saver/SpaceSaverCore.h"

#include "anims/images/ImageHandles.h"
#include "anims/menus/Place.h"
#include "anims/minigames/space_saver/SpaceSquare.h"
#include "anims/minigames3/folders/SpaceSavers.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"
#include "core3/StandardActions.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// Grab subtracts this from the mouse position, because piece positions are measured from the
// centre of the design area and the mouse from its corner.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
// Parking place for shadow squares that are not in use; HideShadow also makes them transparent.
const Core::Vector2 kHidden(-2000.0f, -2000.0f);
// Placements the packing check may try before it gives up proving a level unwinnable.
constexpr long kPackBudget = 2'000'000;

// Returns null for an index outside the table. The pointer refers into the table itself, so it
// must not be kept across a change to that table.
const AD::SpaceSaverLevelData* LevelRecord(int level)
{
    const std::vector<AD::SpaceSaverLevelData>& table = g_gameDatabase.minigameLevels.spaceSaver;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

const AD::SpaceSaverItemData* PieceRecord(int level, int piece)
{
    const AD::SpaceSaverLevelData* record = LevelRecord(level);
    if (!record || piece < 0 || static_cast<std::size_t>(piece) >= record->items.size())
        return nullptr;
    return &record->items[static_cast<std::size_t>(piece)];
}

// Returns an empty holder when no scene is registered under the prefixed name, so callers must
// test the result.
Core::THolder<Core::CContainer> CreatePieceScene(const std::string& name)
{
    const Core::THolder<Core::IContainerR> factory = Anims::SpaceSavers::Get("saver" + name);
    return factory ? factory->Create() : Core::THolder<Core::CContainer>();
}

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// The filled cells of a piece record, as (column, row) pairs.
std::vector<std::pair<int, int>> FilledCells(const AD::SpaceSaverItemData& piece)
{
    // The mask is stored row by row: with width 3, index 7 gives column 1, row 2. The width must
    // be at least 1 because it is a divisor; CheckLevel tests that before it calls this.
    std::vector<std::pair<int, int>> cells;
    const int width = piece.pair2.first;
    for (std::size_t i = 0; i < piece.values.size(); ++i)
        if (piece.values[i] != 0)
            cells.emplace_back(static_cast<int>(i) % width, static_cast<int>(i) / width);
    return cells;
}

// Whether the pieces can all lie, without overlapping, with their rectangles inside the board from the
// goal column on. Placements are tried largest piece first; a piece like the one before it only goes
// after that one's place, so equal pieces are not tried in every order. False only when every way was
// tried.
struct Packing {
    // First column a piece's rectangle may start in. CheckLevel sets it to kGoalColumn, so the
    // search uses the same winning condition as IsSolved.
    int left = 0;
    int columns = 0;
    int rows = 0;
    std::vector<const AD::SpaceSaverItemData*> pieces;
    // One flag per board cell, indexed row * columns + column; it must be sized to columns * rows
    // before the first Place call.
    std::vector<char> taken;
    long budget = kPackBudget;

    static bool SameShape(const AD::SpaceSaverItemData& a, const AD::SpaceSaverItemData& b)
    {
        // The mask has to be compared along with the size, since two pieces with equal rectangles
        // can have different filled cells.
        return a.pair2.first == b.pair2.first && a.pair2.second == b.pair2.second && a.values == b.values;
    }
    bool Fits(const std::vector<std::pair<int, int>>& cells, int c, int r) const
    {
        // Tests filled cells only, so rectangles may overlap where one piece has a gap. There is
        // no bounds check here: the loops in Place keep the whole rectangle on the board.
        for (const auto& [dc, dr] : cells)
            if (taken[static_cast<std::size_t>((r + dr) * columns + c + dc)])
                return false;
        return true;
    }
    void Mark(const std::vector<std::pair<int, int>>& cells, int c, int r, char value)
    {
        for (const auto& [dc, dr] : cells)
            taken[static_cast<std::size_t>((r + dr) * columns + c + dc)] = value;
    }
    // Places the pieces from index on; the previous piece went to place `previous` (row * columns +
    // column).
    bool Place(std::size_t index, int previous)
    {
        // Every piece has a place. The marks are left set on success, so a Packing serves for one
        // search.
        if (index == pieces.size())
            return true;
        const AD::SpaceSaverItemData& piece = *pieces[index];
        const std::vector<std::pair<int, int>> cells = FilledCells(piece);
        // Swapping two equal pieces gives the same arrangement, so the second one starts just
        // after the first. On a board 10 columns wide, a piece at row 2, column 6 has place 26,
        // and an equal next piece starts at 27. A different shape starts again from 0.
        const int first = index > 0 && SameShape(piece, *pieces[index - 1]) ? previous + 1 : 0;
        for (int r = 0; r + piece.pair2.second <= rows; ++r)
            for (int c = left; c + piece.pair2.first <= columns; ++c) {
                const int place = r * columns + c;
                if (place < first)
                    continue;
                // Running out of budget returns true through all the recursion levels, so a true
                // result means either that an arrangement was found or that the search gave up.
                // Places skipped by the ordering rule above cost nothing.
                if (--budget < 0)
                    return true; // not proven unwinnable
                if (!Fits(cells, c, r))
                    continue;
                Mark(cells, c, r, 1);
                if (Place(index + 1, place))
                    return true;
                // Undo the marks before trying the next place, or this piece would block itself
                // and the pieces after it.
                Mark(cells, c, r, 0);
            }
        return false;
    }
};

} // namespace

// ---- the piece ----

CSpaceSaverNewItem::CSpaceSaverNewItem(int level, int pieceIndex)
    : m_levelIndex(level)
    , m_pieceIndex(pieceIndex)
{
    if (const AD::SpaceSaverItemData* record = PieceRecord(level, pieceIndex)) {
        m_component = CreatePieceScene(record->name);
        m_cell = Core::Vector2(static_cast<float>(record->pair1.first), static_cast<float>(record->pair1.second));
        m_mask = record->values;
        m_width = record->pair2.first;
        m_height = record->pair2.second;
    }
    // StartLevel uses m_component without testing it, so a piece with no record or no scene gets
    // an empty container instead.
    if (!m_component)
        m_component = Core::CContainer::Create();
}

bool CSpaceSaverNewItem::IsFilled(int column, int row) const
{
    // Cells outside the rectangle count as empty, so callers may probe neighbouring cells without
    // checking the range first.
    if (column < 0 || row < 0 || column >= m_width || row >= m_height)
        return false;
    const std::size_t index = static_cast<std::size_t>(column + row * m_width);
    return index < m_mask.size() && m_mask[index] != 0;
}

int CSpaceSaverNewItem::CountFilled() const
{
    return static_cast<int>(std::count_if(m_mask.begin(), m_mask.end(), [](int32_t v) { return v != 0; }));
}

// ---- the core ----

std::string CSpaceSaverNewCore::CheckLevel(const AD::SpaceSaverLevelData& level)
{
    // Returns an empty string for a playable level, otherwise the first fault found. The order of
    // the tests matters: later ones index arrays and divide by sizes that earlier ones have
    // confirmed.
    const int columns = level.pair.first;
    const int rows = level.pair.second;
    if (columns < 1 || rows < 1 || columns > kMaxColumns || rows > kMaxRows)
        return "a board of " + std::to_string(columns) + " x " + std::to_string(rows) + " cells";
    if (columns <= kGoalColumn)
        return "the board ends before column " + std::to_string(kGoalColumn);
    // Holds the index of the piece that starts on each cell, or -1 for a free one, so an overlap
    // can be reported with the number of the other piece.
    std::vector<int> owner(static_cast<std::size_t>(columns * rows), -1);
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        const AD::SpaceSaverItemData& piece = level.items[i];
        const std::string which = "piece " + std::to_string(i) + " (\"" + piece.name + "\")";
        const int width = piece.pair2.first;
        const int height = piece.pair2.second;
        if (!Anims::SpaceSavers::Get("saver" + piece.name))
            return which + ": no scene of that name";
        // The product is taken in size_t so that it cannot overflow int. An exact match with the
        // mask size also guarantees that the rows FilledCells derives stay below the height.
        if (width < 1 || height < 1 || width > columns || height > rows
            || piece.values.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
            return which + ": a mask of " + std::to_string(piece.values.size()) + " values for "
                + std::to_string(width) + " x " + std::to_string(height) + " cells";
        const std::vector<std::pair<int, int>> cells = FilledCells(piece);
        // Each filled cell needs its own square from the fixed pool made in StartLevel, hence the
        // upper limit. An empty piece is refused too.
        if (cells.empty() || cells.size() > static_cast<std::size_t>(kShadowSquares))
            return which + ": " + std::to_string(cells.size()) + " filled cells";
        const int column = piece.pair1.first;
        const int row = piece.pair1.second;
        // Width and height are already known to fit the board, so these subtractions cannot go
        // negative, whereas adding to a huge start column could overflow.
        if (column < 0 || row < 0 || column > columns - width || row > rows - height)
            return which + ": starts outside the board";
        for (const auto& [dc, dr] : cells) {
            int& cell = owner[static_cast<std::size_t>((row + dr) * columns + column + dc)];
            if (cell >= 0)
                return which + ": starts on piece " + std::to_string(cell);
            cell = static_cast<int>(i);
        }
    }
    Packing packing;
    packing.left = kGoalColumn;
    packing.columns = columns;
    packing.rows = rows;
    packing.taken.assign(static_cast<std::size_t>(columns * rows), 0);
    for (const AD::SpaceSaverItemData& piece : level.items)
        packing.pieces.push_back(&piece);
    // Place compares a piece only with the one before it, so equal shapes must end up side by
    // side. Sorting by cell count, then size, then mask achieves that, and big pieces going first
    // cut off hopeless branches early.
    std::stable_sort(packing.pieces.begin(), packing.pieces.end(),
        [](const AD::SpaceSaverItemData* a, const AD::SpaceSaverItemData* b) {
            const std::size_t na = FilledCells(*a).size(), nb = FilledCells(*b).size();
            if (na != nb)
                return na > nb;
            if (a->pair2.first != b->pair2.first || a->pair2.second != b->pair2.second)
                return std::pair(a->pair2.first, a->pair2.second) < std::pair(b->pair2.first, b->pair2.second);
            return a->values < b->values;
        });
    if (!packing.Place(0, -1))
        return "the pieces cannot all lie from column " + std::to_string(kGoalColumn) + " on";
    return std::string();
}

Core::THolder<CMiniGameCoreBase> CSpaceSaverNewCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::SpaceSaverLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("SpaceSaver:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    // Checking before construction means a refused level never creates a core; the caller gets an
    // empty holder and the reason goes to the log.
    if (const std::string fault = CheckLevel(*record); !fault.empty()) {
        Core::Log("SpaceSaver:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CSpaceSaverNewCore(level, std::move(container)));
}

CSpaceSaverNewCore::CSpaceSaverNewCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
    , m_rowOffset(525.0f - 465.0f)
{
    if (const AD::SpaceSaverLevelData* record = LevelRecord(level))
        m_levelRecord = record->common;
}

CSpaceSaverNewCore::~CSpaceSaverNewCore()
{
    ClearActions();
    m_settleList.clear();
    m_contacts.clear();
    m_newContacts.clear();
    m_pickedPiece = {};
    m_pieces.clear();
    m_shadowSquares.clear();
    m_moved.clear();
    // The sheet is reached through the image handle and not through m_backAnim, so it is unloaded
    // even if StartLevel never built the background.
    if (const Core::THolder<Core::CTextureResource> back = Anims::Images::Img_Minigames_SpaceSaver_SpaceSaverBack_png())
        if (const Core::THolder<Core::CSheet> sheet = back->GetSheet())
            sheet->Unload();
    m_activePiece = {};
    m_backAnim = {};
}

void CSpaceSaverNewCore::StartLevel()
{
    // Appends to m_shadowSquares and m_pieces without clearing them, so both must be empty on
    // entry; Reset sees to that before calling here again.
    m_deadZone = 1.0f;
    m_settleSpeed = 500.0f;
    m_dragSubSteps = 25;
    m_carrying = false;
    m_leftWasDown = false;
    m_dragSpeed = 2000.0f;
    m_dragging = false;

    const AD::SpaceSaverLevelData* record = LevelRecord(m_level);
    if (record)
        m_levelRecord = record->common;
    Profile().numberSet.insert(27);
    if (!m_container)
        return;
    const int depth = m_container->GetDepth();

    for (int i = 0; i < kShadowSquares; ++i) {
        const Core::THolder<Core::CContainer> square(Anims::CSpaceSquare::New());
        m_shadowSquares.push_back(square);
        m_container->AddChild(square);
        square->SetDepth(depth + 5);
    }
    HideShadow();

    // Must exist before the pieces are placed: CellToPosition takes the board origin from it, and
    // without it they would be laid out from the default origin.
    m_backAnim = Anims::CSpaceSaverBackAnim::New();
    m_container->AddChild(m_backAnim);

    if (record) {
        m_columns = static_cast<float>(record->pair.first);
        m_rows = static_cast<float>(record->pair.second);
        for (std::size_t i = 0; i < record->items.size(); ++i) {
            const Item piece(new CSpaceSaverNewItem(m_level, static_cast<int>(i)));
            piece->m_component->SetPosition(CellToPosition(piece->m_cell.x, piece->m_cell.y));
            m_container->AddChild(piece->m_component);
            piece->m_component->SetDepth(depth + 10);
            m_pieces.push_back(piece);
        }
    }
    CMiniGameCoreBase::StartLevel();
}

Core::Vector2 CSpaceSaverNewCore::BoardOrigin() const
{
    if (m_backAnim)
        if (const Core::THolder<Anims::CPlace> place = m_backAnim->GetBoardPlace())
            return place->GetPosition();
    // Fallback for when there is no background or it has no board place.
    return Core::Vector2();
}

Core::Vector2 CSpaceSaverNewCore::CellToPosition(float column, float row) const
{
    const Core::Vector2 origin = BoardOrigin();
    return Core::Vector2(origin.x + column * m_cellWidth, origin.y + row * m_cellHeight);
}

Core::Vector2 CSpaceSaverNewCore::PositionToCell(const Core::Vector2& position) const
{
    const Core::Vector2 origin = BoardOrigin();
    // The added offsets shift the point before the division cuts it down to a whole cell, so a
    // piece partly into a cell can count as in the next one. Vertically the shift is 100 less
    // m_rowOffset, which the constructor sets to 60, leaving 40. Points before the first cell
    // clamp to 0.
    const int dx = static_cast<int>(position.x - origin.x + 50.0f);
    const int dy = static_cast<int>(position.y - origin.y + 100.0f - m_rowOffset);
    const int column = std::clamp(dx / static_cast<int>(m_cellWidth), 0, kMaxColumns - 1);
    const int row = std::clamp(dy / static_cast<int>(m_cellHeight), 0, kMaxRows - 1);
    return Core::Vector2(static_cast<float>(column), static_cast<float>(row));
}

Core::Vector2 CSpaceSaverNewCore::CellOnScreen(const Item& piece, int column, int row) const
{
    return piece->m_component->LocalToGlobal(
        Core::Vector2(static_cast<float>(column) * m_cellWidth, static_cast<float>(row) * m_cellHeight));
}

CSpaceSaverNewCore::Item CSpaceSaverNewCore::FindPieceAt(const Core::Vector2& world) const
{
    // The piece's whole bounding rectangle counts, empty corners included, however the picture's
    // pixels are hit-tested.
    for (const Item& piece : m_pieces) {
        const Core::Vector2 local = piece->m_component->GlobalToLocal(world);
        // A piece's local origin is the centre of its first cell, so the rectangle begins half a
        // cell before it. A piece two cells wide spans from -0.5 to 1.5 cell widths. Where
        // rectangles overlap, the earlier piece in m_pieces wins.
        const float left = -0.5f * m_cellWidth;
        const float top = -0.5f * m_cellHeight;
        if (local.x >= left && local.y >= top && local.x <= left + static_cast<float>(piece->GetWidth()) * m_cellWidth
            && local.y <= top + static_cast<float>(piece->GetHeight()) * m_cellHeight)
            return piece;
    }
    return {};
}

void CSpaceSaverNewCore::HideShadow()
{
    for (const Core::THolder<Core::CContainer>& square : m_shadowSquares) {
        square->SetOpacity(0.0f);
        square->SetPosition(kHidden);
    }
}

void CSpaceSaverNewCore::ShowShadow()
{
    // Put all squares away first, since the loop below moves only as many as the piece has filled
    // cells.
    HideShadow();
    if (!m_pickedPiece)
        return;
    // Uses the piece's cell, not its exact position, so the shadow marks whole board cells while
    // the piece moves freely.
    const Core::Vector2 at = CellToPosition(m_pickedPiece->m_cell.x, m_pickedPiece->m_cell.y);
    std::size_t next = 0;
    for (int c = m_pickedPiece->GetWidth() - 1; c >= 0; --c)
        for (int r = m_pickedPiece->GetHeight() - 1; r >= 0; --r) {
            if (!m_pickedPiece->IsFilled(c, r) || next >= m_shadowSquares.size())
                continue;
            const Core::THolder<Core::CContainer>& square = m_shadowSquares[next++];
            square->SetPosition(at.x + static_cast<float>(c) * m_cellWidth, at.y + static_cast<float>(r) * m_cellHeight);
            square->SetOpacity(1.0f);
        }
}

void CSpaceSaverNewCore::TrackCells()
{
    // Cells are recomputed from positions here, so a value written to m_cell lasts only until the
    // next call. The old cell of the picked piece is kept so that the shadow is redrawn only when
    // that cell changes.
    const Core::Vector2 before = m_pickedPiece ? m_pickedPiece->m_cell : Core::Vector2();
    for (const Item& piece : m_pieces)
        piece->m_cell = PositionToCell(piece->m_component->GetPosition());
    if (m_pickedPiece && !(m_pickedPiece->m_cell == before))
        ShowShadow();
}

void CSpaceSaverNewCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    // The caps stop a long frame from giving a huge step limit. At the speeds set in StartLevel, a
    // 0.016 s frame gives 32 for dragging and 8 for settling, and the caps take over at 0.05 s and
    // 0.06 s.
    m_dragStepLimit = std::min(dt * m_dragSpeed, 100.0f);
    m_settleStepLimit = std::min(dt * m_settleSpeed, 30.0f);
    Core::CInputManager& input = Core::CInputManager::Instance();
    const Core::Vector2 mouse = input.m_mousePosition;
    const bool down = input.IsMouseButtonDown(sf::Mouse::Left);
    // Only a change of the button state counts, which is why m_leftWasDown is updated after both
    // tests.
    if (!m_leftWasDown && down)
        OnPress(mouse.x, mouse.y);
    else if (m_leftWasDown && !down)
        OnRelease(mouse.x, mouse.y);
    m_leftWasDown = down;
    if (m_dragging)
        DragStep(mouse.x, mouse.y);
    // Runs after DragStep so that the cells match where the pieces are now, and before IdleStep so
    // that it starts from fresh cells.
    TrackCells();
    if (!m_dragging && !m_pickedPiece)
        IdleStep();
}

void CSpaceSaverNewCore::Grab(float x, float y)
{
    const Core::Vector2 position = m_pickedPiece->GetPosition();
    // Remembers where in the piece the pointer took hold. With the mouse at (900, 600) and the
    // piece at (20, 30), the offset is (40, 45).
    m_pickedPiece->m_grabOffset = Core::Vector2(x - kDesignCentre.x - position.x, y - kDesignCentre.y - position.y);
    m_dragTarget = position;
    m_stepStart = position;
}

void CSpaceSaverNewCore::OnPress(float x, float y)
{
    if (!m_dragging) {
        // Hit tests take world positions: the mouse itself.
        m_pickedPiece = FindPieceAt(Core::Vector2(x, y));
        if (!m_pickedPiece)
            return;
        // TrackCells redraws the shadow only on a cell change, so the first one has to be drawn
        // here.
        ShowShadow();
        m_settleList.clear();
        m_pressPosition = Core::Vector2(x, y);
        Grab(x, y);
        m_dragging = true;
    } else if (m_carrying) {
        // While a piece is carried with the button up, the next press puts it down. The button
        // release that follows finds m_dragging false and does nothing.
        OnRelease(x, y);
    }
}

void CSpaceSaverNewCore::OnRelease(float x, float y)
{
    if (!m_dragging || !m_pickedPiece)
        return;
    // A release close to the press point counts as a click: the piece stays attached to the
    // pointer and is grabbed afresh from here. A longer movement, or a piece already being
    // carried, goes on to the drop below.
    if (!m_carrying && std::hypot(x - m_pressPosition.x, y - m_pressPosition.y) <= kClickDistance) {
        m_carrying = true;
        m_pressPosition = Core::Vector2(x, y);
        Grab(x, y);
        return;
    }
    // Queue the piece before m_pickedPiece is cleared. IsSolved stays false while this list has
    // entries.
    m_settleList.push_back(m_pickedPiece);
    m_carrying = false;
    m_pickedPiece = {};
    HideShadow();
    m_moved.clear();
    m_dragging = false;
}

bool CSpaceSaverNewCore::IsSolved()
{
    if (!m_settleList.empty())
        return false;
    // m_cell is the piece's left column, so testing it covers the whole piece. A true result also
    // calls Finish, so this is not a plain query.
    for (const Item& piece : m_pieces)
        if (piece->m_cell.x < static_cast<float>(kGoalColumn))
            return false;
    Finish();
    return true;
}

void CSpaceSaverNewCore::Reset()
{
    ClearActions();
    m_pickedPiece = {};
    m_activePiece = {};
    m_contacts.clear();
    m_newContacts.clear();
    m_pieces.clear();
    m_shadowSquares.clear();
    m_moved.clear();
    m_settleList.clear();
    // Detach the old scenes, or they would stay in the container beside the ones StartLevel adds.
    if (m_container)
        m_container->RemoveAllChildren();
    m_state = 0;
    StartLevel();
}

void CSpaceSaverNewCore::Solve()
{
    AddAction(Core::CWaitAction::Create(1.0f));
    m_inputBlocked = true;
}
