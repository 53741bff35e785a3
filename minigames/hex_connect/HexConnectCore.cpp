/*
 * Runs a hexagon puzzle in which movable pieces trade places until every stick meets its own kind.
 * A level record is checked and shuffled, then the grid is built from it; from there on the grid
 * says which piece is where. A press lifts a piece out of its cell, the update each frame makes it
 * follow the mouse, and the drop puts it in a cell and flies it there. After a pick-up or a drop
 * the joins are checked before the lights, which read the look the check leaves on the sticks.
 */
#include "minigames/hex_connect/HexConnectCore.h"

#include "anims/images/ImageHandles.h"
#include "anims/minigames/hex_connect/HexConnectBack.h"
#include "anims/minigames/hex_connect/HexPipe.h"
#include "anims/minigames/hex_connect/HexSlot.h"
#include "anims/minigames/hex_connect/HexSlotLight.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Container positions count from this point while the mouse and hit tests use world positions:
// world (940, 625) is (100, 100) in the container.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
constexpr int kSlotDepth = 501;
constexpr int kHighlightDepth = 504;
constexpr int kPieceDepth = 505;
constexpr int kHeldDepth = 700;
constexpr int kPushedDepth = 699;
constexpr int kRestDepth = 550;
// The highlight reacts under 100 units from a cell centre but a drop counts only under 30, so a
// piece let go 60 away from a highlighted cell flies home.
constexpr float kHighlightReach = 100.0f;
constexpr float kDropReach = 30.0f;
constexpr float kDropFlight = 0.1f;
constexpr float kHomeFlight = 0.25f;
constexpr float kPickUpGuard = 0.25f;
constexpr int kMaxStick = 6;

// A level's lines are its pieces, row by row: cells holds a piece's six sticks (none when empty) and
// value its kind.
const AD::HexConnectLevelData* LevelRecord(int level)
{
    // The level is an index from 0. The pointer looks into the global table, so do not keep it
    // across a change to that table.
    const std::vector<AD::HexConnectLevelData>& table = g_gameDatabase.minigameLevels.hexConnect;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the record cannot make a board; empty when it can.
std::string CheckRecord(const AD::HexConnectLevelData& record)
{
    if (record.lines.size() < static_cast<std::size_t>(CHexConnectCore::kInnerCells))
        return std::to_string(record.lines.size()) + " pieces for 25 cells";
    int movable = 0;
    for (const AD::HexConnectLineData& piece : record.lines) {
        // CHexConnectPipe reads entries 0 to 5 of any list that is not empty, so a list of four
        // would be read past its end.
        if (!piece.cells.empty() && piece.cells.size() != 6)
            return "a piece with " + std::to_string(piece.cells.size()) + " sides";
        for (const int stick : piece.cells)
            if (stick > kMaxStick)
                return "a stick of kind " + std::to_string(stick);
        movable += piece.value == 0 ? 1 : 0;
    }
    // CreateGrid swaps one pair before it tests how many candidates are left; with fewer than two
    // it would take a remainder by zero.
    if (movable < 2)
        return "fewer than two movable pieces";
    return std::string();
}

float Distance(const Core::Vector2& a, const Core::Vector2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

// Tests the record before building the core, since CreateGrid uses it untested. A refused level
// gives an empty holder, which the caller must expect.
Core::THolder<CMiniGameCoreBase> CHexConnectCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::HexConnectLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("HexConnect:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("HexConnect:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CHexConnectCore(level, std::move(container)));
}

CHexConnectCore::CHexConnectCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    if (const AD::HexConnectLevelData* record = LevelRecord(level))
        m_levelRecord = record->common;
}

CHexConnectCore::~CHexConnectCore()
{
    // The flights end in calls on this core.
    ClearActions();
    if (m_container)
        m_container->RemoveAllChildren();
    m_heldPipe = {};
    m_pipes.clear();
    m_grid.clear();
    m_highlight = {};
    m_back = {};
    m_hexManager = {};
    if (const Core::THolder<Core::CTextureResource>& back = Anims::Images::Img_Minigames_HexConnect_HexConnectBack_png())
        if (const Core::THolder<Core::CSheet> sheet = back->GetSheet())
            sheet->Unload();
}

// Adds the container's own depth: at 1000 the held piece gets 1700. Without a container the base
// is 0.
int CHexConnectCore::Depth(int above) const { return (m_container ? m_container->GetDepth() : 0) + above; }

// The origin brings the middle of the grid close to (0, 0): cell (3, 3) has x = (3 + 1.5) * 137 =
// 616.5, less 610 gives 6.5. StartLevel must have made m_hexManager.
Core::Vector2 CHexConnectCore::CellPosition(int row, int column) const
{
    const Core::Vector2 at = m_hexManager->HexToPixel(row, column);
    return Core::Vector2(at.x - m_boardOrigin.x, at.y - m_boardOrigin.y);
}

Core::THolder<CHexConnectSlot> CHexConnectCore::GetSlot(int row, int column) const
{
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= m_grid.size()
        || static_cast<std::size_t>(column) >= m_grid[static_cast<std::size_t>(row)].size())
        return {};
    return m_grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void CHexConnectCore::StartLevel()
{
    CMiniGameCoreBase::StartLevel();
    // Zero keeps the UpdateLights call at the end of this method silent.
    m_playCheckSound = 0.0f;
    // Towards direction d a piece shows its side (d + 4) mod 6; the neighbour answers with (d + 1) mod 6.
    m_ownSide = { 4, 5, 0, 1, 2, 3 };
    // The piece to the right lies in direction 3, so side 1 here meets side 4 there; facing sides
    // are always 3 apart.
    m_neighbourSide = { 1, 2, 3, 4, 5, 0 };
    m_hexManager = Core::THolder<CHexManager>(new CHexManager(kHexSize, 0));
    m_boardOrigin = Core::Vector2(610.0f, 410.0f);
    m_depthBase = 500;
    m_rows = static_cast<float>(kGridSize);
    m_columns = static_cast<float>(kGridSize);
    m_homeRow = 0.0f;
    m_homeColumn = 0.0f;
    m_carryByClick = false;
    BuildBoard();
    UpdateLights();
}

// Reset calls this too, without StartLevel, so it relies on the sizes, side tables and geometry
// set there.
void CHexConnectCore::BuildBoard()
{
    m_back = Anims::CHexConnectBack::New();
    m_back->SetDepth(m_depthBase);
    m_container->AddChild(m_back);
    m_highlight = Anims::CHexSlotLight::New();
    m_highlight->SetDepth(kHighlightDepth);
    m_container->AddChild(m_highlight);
    m_highlight->SetOpacity(0.0f);
    m_heldPipe = {};
    CreateGrid();
    m_inputBlocked = false;
}

void CHexConnectCore::CreateGrid()
{
    const int rows = static_cast<int>(std::lround(m_rows));
    const int columns = static_cast<int>(std::lround(m_columns));
    m_grid.assign(static_cast<std::size_t>(rows), {});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Every cell starts hidden with kind -1. The outer ring stays so and gets no piece,
            // which gives each inner cell six real neighbours and leaves a stick that points off
            // the board nothing to join.
            const Core::THolder<CHexConnectSlot> slot(new CHexConnectSlot(-1));
            slot->SetPosition(CellPosition(r, c));
            slot->GetSprite()->SetDepth(kSlotDepth);
            m_container->AddChild(slot->GetSprite());
            m_grid[static_cast<std::size_t>(r)].push_back(slot);
        }
    }
    m_pipes.clear();

    // The movable pieces change places in random pairs; with an odd number one stays.
    std::vector<AD::HexConnectLineData> pieces = LevelRecord(m_level)->lines;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].value == 0)
            candidates.push_back(i);
    // Five candidates go 5, 3, 1: two swaps, and one piece stays. An index is removed when taken,
    // so no piece swaps with itself or moves twice.
    do {
        auto take = [&candidates] {
            const std::size_t at = static_cast<std::size_t>(std::rand()) % candidates.size();
            const std::size_t index = candidates[at];
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
            return index;
        };
        const std::size_t a = take();
        const std::size_t b = take();
        std::swap(pieces[a], pieces[b]);
    } while (candidates.size() >= 2);

    std::size_t k = 0;
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const AD::HexConnectLineData& piece = pieces[k++];
            const Core::THolder<CHexConnectSlot> cell = GetSlot(r, c);
            cell->SetKind(piece.value);
            // A negative value leaves the cell without a piece. Values from 1 up stay fixed,
            // because presses and drops accept kind 0 alone.
            if (piece.value < 0)
                continue;
            const Core::THolder<CHexConnectPipe> pipe(new CHexConnectPipe(piece));
            pipe->GetScene()->SetDepth(kPieceDepth);
            m_container->AddChild(pipe->GetScene());
            m_pipes.push_back(pipe);
            cell->SetPipe(pipe);
            if (piece.value == 1) {
                cell->GetSprite()->SetOpacity(0.0f);
                pipe->SetFixedLook();
            }
        }
    }
    // New pieces have both stick lengths showing until a check picks one. The result is ignored,
    // so building a board never finishes the level.
    CheckInnerCells();
}

// The order must match m_ownSide and m_neighbourSide entry for entry. A row step goes sideways on
// screen and a column step goes down.
std::vector<Core::THolder<CHexConnectSlot>> CHexConnectCore::Neighbours(int row, int column) const
{
    return { GetSlot(row - 1, column), GetSlot(row, column - 1), GetSlot(row + 1, column - 1), GetSlot(row + 1, column),
        GetSlot(row, column + 1), GetSlot(row - 1, column + 1) };
}

bool CHexConnectCore::CheckCell(
    const Core::THolder<CHexConnectSlot>& cell, const std::vector<Core::THolder<CHexConnectSlot>>& neighbours)
{
    const Core::THolder<CHexConnectPipe> pipe = cell->GetPipe();
    if (!pipe)
        return true;
    // A miss does not end the loop, since all six sides need their look set.
    bool joined = true;
    for (std::size_t d = 0; d < 6; ++d) {
        const int side = m_ownSide[d];
        const int answer = m_neighbourSide[d];
        const int stick = pipe->GetStick(side);
        const Core::THolder<CHexConnectPipe> other = neighbours[d] ? neighbours[d]->GetPipe() : Core::THolder<CHexConnectPipe>();
        // A side of -1 fits any neighbour; a stick facing it fails when that neighbour is checked
        // in turn, as 3 against -1. Next to an empty cell only -1 fits.
        const bool fits = other ? stick < 0 || stick == other->GetStick(answer) : stick == -1;
        if (fits) {
            pipe->ShowConnected(side);
        } else {
            pipe->ShowUnconnected(side);
            joined = false;
        }
    }
    return joined;
}

bool CHexConnectCore::CheckInnerCells()
{
    // CheckCell has to stand before "&& all": it also sets the look, and the other way round the
    // cells after the first failure would be skipped.
    bool all = true;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            all = CheckCell(GetSlot(r, c), Neighbours(r, c)) && all;
    return all;
}

// A dropped piece is in its cell at once, so this can finish the level while the piece is still
// flying.
void CHexConnectCore::CheckAll()
{
    m_inputBlocked = false;
    if (CheckInnerCells())
        Finish();
}

void CHexConnectCore::UpdateLights()
{
    bool newlyLit = false;
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const Core::THolder<CHexConnectPipe> pipe = GetSlot(r, c)->GetPipe();
            if (!pipe)
                continue;
            // Comparing the light before and after shows whether this change lit a dark piece; one
            // such piece is enough for the good sound.
            const bool litBefore = pipe->GetLightOpacity() > 0.9f;
            pipe->UpdateLight();
            if (pipe->GetLightOpacity() > 0.9f && !litBefore)
                newlyLit = true;
        }
    }
    // Only a drop sets the flag and it is used up here, so a pick-up makes no sound.
    if (m_playCheckSound != 0.0f) {
        Core::PlaySound(newlyLit ? "Puzz_hexcorr" : "Puzz_hexwrong", false, 0.0f);
        m_playCheckSound = 0.0f;
    }
}

void CHexConnectCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (button != sf::Mouse::Left)
        return;
    // While a piece is carried by click the next press is the drop; the test for a held piece
    // below would swallow it.
    if (m_carryByClick) {
        OnClick(position);
        return;
    }
    if (m_inputBlocked || m_heldPipe)
        return;
    m_carryByClick = false;
    // The pieces hit-test in world (screen) positions; the press comes in the container's.
    const Core::Vector2 world(position.x + kDesignCentre.x, position.y + kDesignCentre.y);
    Core::THolder<CHexConnectSlot> home;
    int homeRow = 0, homeColumn = 0;
    // Fixed pieces and empty cells never answer. The first hit wins, and "!home" ends the outer
    // loop after the inner break.
    for (int r = 0; r < kGridSize && !home; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            const Core::THolder<CHexConnectSlot> cell = GetSlot(r, c);
            if (cell->GetKind() == 0 && cell->GetPipe() && cell->GetPipe()->GetScene()->HitTest(world)) {
                home = cell;
                homeRow = r;
                homeColumn = c;
                break;
            }
        }
    }
    if (!home)
        return;
    m_homeRow = static_cast<float>(homeRow);
    m_homeColumn = static_cast<float>(homeColumn);
    m_heldPipe = home->GetPipe();
    m_heldPipe->GetScene()->SetDepth(Depth(kHeldDepth));
    // Once out of its cell the piece is not reached by the checks, so its sides are set to
    // unjoined here.
    for (int side = 0; side < 6; ++side)
        m_heldPipe->ShowUnconnected(side);
    const Core::Vector2 at = m_heldPipe->GetPosition();
    // Keeps the grabbed spot under the mouse: a press at (30, 10) on a piece at (20, 5) gives (10,
    // 5), which Update takes off again.
    m_grabOffset = Core::Vector2(position.x - at.x, position.y - at.y);
    // The cell must be empty before the check, so that the neighbours' sticks towards the gap show
    // as unjoined and their lights go out.
    home->SetPipe({});
    CheckInnerCells();
    UpdateLights();
    m_justPickedUp = true;
    AddAction(Core::CWaitAction::Create(kPickUpGuard))
        ->Then(Core::Execute(Core::CMethodDelegate0<CHexConnectCore, void>::Create(this, &CHexConnectCore::ClearPickUpGuard)));
}

void CHexConnectCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    if (!m_heldPipe)
        return;
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    m_heldPipe->GetScene()->SetDepth(Depth(kHeldDepth));
    // Mouse (940, 625) with a grab offset of (10, 5) puts the piece at (90, 95).
    const Core::Vector2 at(mouse.x - kDesignCentre.x - m_grabOffset.x, mouse.y - kDesignCentre.y - m_grabOffset.y);
    m_heldPipe->SetPosition(at);

    Core::THolder<CHexConnectSlot> nearest;
    int nearestRow = -1, nearestColumn = -1;
    float best = kHighlightReach;
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const Core::THolder<CHexConnectSlot> cell = GetSlot(r, c);
            const float distance = Distance(cell->GetPosition(), at);
            if (distance < best) {
                best = distance;
                nearest = cell;
                nearestRow = r;
                nearestColumn = c;
            }
        }
    }
    // The kind is tested only after the nearest cell is found, so near a fixed cell nothing is
    // highlighted even with a movable one in reach.
    if (nearest && nearest->GetKind() == 0) {
        m_highlight->SetOpacity(1.0f);
        m_highlight->SetPosition(nearest->GetPosition());
        m_highlightRow = nearestRow;
        m_highlightColumn = nearestColumn;
    } else {
        m_highlight->SetOpacity(0.0f);
        m_highlightRow = -1;
        m_highlightColumn = -1;
    }
}

void CHexConnectCore::FlyInto(const Core::THolder<CHexConnectPipe>& pipe, const Core::THolder<CHexConnectSlot>& cell,
    float seconds, int flightDepth)
{
    const Core::THolder<Core::CContainer> scene = pipe->GetScene();
    scene->SetDepth(flightDepth);
    // The cell takes the piece at once; the piece itself flies there from where it stands.
    const Core::Vector2 from = pipe->GetPosition();
    // SetPipe jumps the piece to the cell. The start point is therefore read before and put back
    // after; otherwise the flight would begin at its end.
    cell->SetPipe(pipe);
    pipe->SetPosition(from);
    AddAction(Core::CFlyAction::Create(scene, seconds, Core::DoLineStrategy<Core::Vector2>::Create(from, cell->GetPosition()),
                  Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
                  Core::DoNothingStrategy<float>::Create(), false))
        ->Then(Core::CExecuteAction2<Core::THolder<Core::CContainer>, int>::Create(
            Core::CMethodDelegate2<CHexConnectCore, void, Core::THolder<Core::CContainer>, int>::Create(
                this, &CHexConnectCore::SetComponentDepth),
            scene, Depth(kRestDepth)));
}

void CHexConnectCore::SetComponentDepth(Core::THolder<Core::CContainer> component, int depth)
{
    component->SetDepth(depth);
}

void CHexConnectCore::OnClick(Core::Vector2)
{
    if (!m_heldPipe)
        return;
    // For 0.25 seconds after the pick-up a call here means a short click; a later one is the end
    // of a drag and drops the piece.
    if (!m_carryByClick && m_justPickedUp) {
        // Let go at once: the piece stays in the hand until the next press.
        m_carryByClick = true;
        return;
    }
    m_carryByClick = false;
    const Core::Vector2 at = m_heldPipe->GetPosition();
    Core::THolder<CHexConnectSlot> target;
    for (int r = 1; r <= 5 && !target; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const Core::THolder<CHexConnectSlot> cell = GetSlot(r, c);
            if (cell->GetKind() == 0 && Distance(cell->GetPosition(), at) < kDropReach) {
                target = cell;
                break;
            }
        }
    }
    const Core::THolder<CHexConnectSlot> home
        = GetSlot(static_cast<int>(std::lround(m_homeRow)), static_cast<int>(std::lround(m_homeColumn)));
    if (target) {
        // Has to be read before FlyInto replaces the cell's piece. It is empty when the target is
        // the home cell, which was emptied at the pick-up.
        const Core::THolder<CHexConnectPipe> displaced = target->GetPipe();
        FlyInto(m_heldPipe, target, kDropFlight, Depth(kRestDepth));
        if (displaced)
            FlyInto(displaced, home, kHomeFlight, Depth(kPushedDepth));
    } else {
        FlyInto(m_heldPipe, home, kHomeFlight, Depth(kHeldDepth));
    }
    // An empty hand stops Update from dragging the piece while it flies.
    m_heldPipe = {};
    CheckAll();
    // Makes the next UpdateLights play one sound for this drop, even when the piece only went
    // home.
    m_playCheckSound = 1.0f;
    UpdateLights();
    m_highlight->SetOpacity(0.0f);
    m_highlightRow = -1;
    m_highlightColumn = -1;
}

void CHexConnectCore::Reset()
{
    // The old scenes leave the container before BuildBoard adds new ones. The same level comes
    // back with a new random shuffle.
    m_container->RemoveAllChildren();
    m_state = 0;
    BuildBoard();
}
