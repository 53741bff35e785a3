// Train Tracks: where the track leads, the lit track ahead, the vehicles' moves from cell to cell, and
// the load-time check that a level can be played without a crash.

#include "minigames/train_tracks/TrainTracksCore.h"

#include "core3/FlyActions.h"
#include "core3/Strategies.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Cell = CTrainTracksCore::Cell;

constexpr float kPi = std::numbers::pi_v<float>;
// Rotation keys count in steps of 22.5 degrees, so 4 faces right and 8 faces down.
constexpr float kEighth = kPi / 8.0f;

const Cell kUp { 0, -1 };
const Cell kDown { 0, 1 };
const Cell kLeft { -1, 0 };
const Cell kRight { 1, 0 };

// One row of the moves: the movement, the side left by, the new heading code, where the move ends off
// the cell's centre, and the rotation keys start, middle, end (in eighths of pi) by the previous code.
struct Move {
    Cell movement;
    Cell exit;
    // Headings count clockwise in eighths of a whole turn: 0 up, 2 right, 4 down, 6 left. The odd
    // ones are diagonals, where a vehicle stands halfway round a curve, such as 7 after coming up
    // into a curve to the left.
    int code;
    // A curve ends off the centre, shifted 12 units each way towards the corner it bends round:
    // entering upwards and leaving left ends at (-12, 12), to the lower left.
    int offsetX;
    int offsetY;
    struct Keys {
        int previous;
        int start, middle, end;
    } keys[3];
};

// Four movements with three exits each; turning back is no exit. The three previous codes of a row
// are those that a move leaving in the row's direction can end with: a move to the left follows 6,
// 5 or 7. Changing a code therefore means changing the keys of the rows that can follow it.
const Move kMoves[] = {
    { kUp, kUp, 0, 0, 0, { { 0, 0, 0, 0 }, { 1, 2, 1, 0 }, { 7, -2, -1, 0 } } },
    { kUp, kLeft, 7, -12, 12, { { 0, 0, -1, -2 }, { 1, 2, 0, -2 }, { 7, -2, 0, -2 } } },
    { kUp, kRight, 1, 12, 12, { { 0, 0, 1, 2 }, { 1, 2, 0, 2 }, { 7, -2, 0, 2 } } },
    { kDown, kDown, 4, 0, 0, { { 4, 8, 8, 8 }, { 3, 6, 7, 8 }, { 5, 10, 9, 8 } } },
    { kDown, kLeft, 5, -12, -12, { { 4, 8, 9, 10 }, { 3, 6, 8, 10 }, { 5, 10, 8, 10 } } },
    { kDown, kRight, 3, 12, -12, { { 4, 8, 7, 6 }, { 3, 6, 8, 6 }, { 5, 10, 8, 6 } } },
    { kLeft, kLeft, 6, 0, 0, { { 6, -4, -4, -4 }, { 5, -6, -5, -4 }, { 7, -2, -3, -4 } } },
    { kLeft, kUp, 7, 12, -12, { { 6, -4, -3, -2 }, { 5, -6, -4, -2 }, { 7, -2, -4, -2 } } },
    { kLeft, kDown, 5, 12, 12, { { 6, -4, -5, -6 }, { 5, -6, -3, -6 }, { 7, -2, -4, -6 } } },
    { kRight, kRight, 2, 0, 0, { { 2, 4, 4, 4 }, { 1, 2, 3, 4 }, { 3, 6, 5, 4 } } },
    { kRight, kUp, 1, -12, -12, { { 2, 4, 3, 2 }, { 1, 2, 3, 2 }, { 3, 6, 4, 2 } } },
    { kRight, kDown, 3, -12, 12, { { 2, 4, 5, 6 }, { 1, 2, 4, 6 }, { 3, 6, 4, 6 } } },
};

bool IsStep(Cell d) { return std::abs(d.x) + std::abs(d.y) == 1; }

// The search of the load-time check: the free track pieces are turned as the walk from the locomotive
// reaches them, until the walk comes back to the locomotive's cell in its start direction.
class LoopSearch {
public:
    // m_chosen is sized from the member m_kinds, so m_kinds must stay declared before it. The
    // start cell has to be marked fixed, because Current() reads other cells through their chosen
    // turn.
    LoopSearch(int columns, int rows, std::vector<int> kinds, std::vector<int> states, std::vector<bool> fixed)
        : m_columns(columns)
        , m_rows(rows)
        , m_kinds(std::move(kinds))
        , m_states(std::move(states))
        , m_fixed(std::move(fixed))
        , m_chosen(m_kinds.size(), 0)
    {
    }

    // 1 a loop exists, 0 none does, -1 the budget ran out first.
    int Find(Cell start, Cell direction)
    {
        m_start = start;
        m_startDir = direction;
        const int found = Walk(start, direction, 0);
        return m_exhausted ? (found ? 1 : -1) : found;
    }

private:
    int Index(Cell c) const { return c.y * m_columns + c.x; }
    bool Inside(Cell c) const { return c.x >= 0 && c.x < m_columns && c.y >= 0 && c.y < m_rows; }
    // The turn is added without wrapping at 4: state 4 and 3 more turns ask for 7, which TracksOf
    // turns six times, the same as twice.
    TrainTrackIds Tracks(int index, int turn) const
    {
        return CTrainTracksPipe::TracksOf(m_kinds[static_cast<std::size_t>(index)], m_states[static_cast<std::size_t>(index)] + turn);
    }
    TrainTrackIds Current(int index) const
    {
        const std::size_t i = static_cast<std::size_t>(index);
        return Tracks(index, m_fixed[i] ? 0 : m_chosen[i] - 1);
    }

    // Depth-first search with backtracking: one call steps out of the cell in the given direction,
    // and Continue calls back here for the step after it. On success the chosen turns stay in
    // place; on failure the cell this call turned is free again.
    bool Walk(Cell cell, Cell direction, int steps)
    {
        if (++m_visits > CTrainTracksCore::kCheckBudget) {
            // Kept apart from the plain false, so Find can tell a search that gave up from a board
            // without a loop.
            m_exhausted = true;
            return false;
        }
        // A walk longer than every state of the board has gone round without meeting its start.
        if (steps > 4 * m_columns * m_rows + 4)
            return false;
        const Cell next = cell + direction;
        if (!Inside(next))
            return false;
        const int index = Index(next);
        const std::size_t i = static_cast<std::size_t>(index);
        const TrainTrackIds from = Current(Index(cell));
        // A piece the walk has already turned keeps that turn when it is crossed again, since the
        // loop has to hold on one arrangement of the board.
        if (m_fixed[i] || m_chosen[i] != 0)
            return Continue(from, Current(index), next, direction, steps);
        for (int turn = 0; turn < 4; ++turn) {
            const TrainTrackIds to = Tracks(index, turn);
            bool seen = false;
            // Turns that repeat earlier tracks are skipped, which spares whole branches: a
            // straight piece looks the same after two turns, so just turns 0 and 1 are tried.
            for (int earlier = 0; earlier < turn && !seen; ++earlier)
                seen = Tracks(index, earlier) == to;
            if (seen)
                continue;
            m_chosen[i] = turn + 1;
            if (Continue(from, to, next, direction, steps))
                return true;
            if (m_exhausted)
                break;
        }
        m_chosen[i] = 0;
        return false;
    }

    bool Continue(const TrainTrackIds& from, const TrainTrackIds& to, Cell next, Cell direction, int steps)
    {
        const Cell exit = CTrainTracksCore::ExitThrough(from, to, direction);
        if (exit == Cell {})
            return false;
        // Being back in the start cell is not enough: on a crossing the walk may pass through on
        // the other track, and then it goes on until it leaves in the start direction.
        if (next == m_start && exit == m_startDir)
            return true;
        return Walk(next, exit, steps + 1);
    }

    int m_columns;
    int m_rows;
    std::vector<int> m_kinds;
    std::vector<int> m_states;
    std::vector<bool> m_fixed;
    // Per cell: 0 not turned yet by the walk, else 1 + the quarter turns chosen.
    std::vector<int> m_chosen;
    Cell m_start;
    Cell m_startDir;
    long m_visits = 0;
    bool m_exhausted = false;
};

} // namespace

// The exit is the other side that carries the number of the side entered by. Example: moving up
// into two curves, left-up (1) and down-right (2), enters by the down side, number 2; up and left
// carry 1 and right carries 2, so the vehicle leaves to the right.
CTrainTracksCore::Cell CTrainTracksCore::ExitThrough(const TrainTrackIds& from, const TrainTrackIds& to, Cell step, int* entryTrack)
{
    if (!IsStep(step) || from.Side(step.x, step.y) == 0)
        return {};
    const int id = to.Side(-step.x, -step.y);
    if (id == 0)
        return {};
    if (entryTrack)
        *entryTrack = id;
    // The entry side is left out, so a vehicle never turns back. A number sits on two sides of a
    // piece, so at most one candidate fits and their order does not change the result.
    Cell order[3];
    if (step == kUp || step == kDown)
        order[0] = step, order[1] = kLeft, order[2] = kRight;
    else
        order[0] = step, order[1] = kUp, order[2] = kDown;
    for (const Cell& exit : order)
        if (to.Side(exit.x, exit.y) == id)
            return exit;
    return {};
}

CTrainTracksCore::Cell CTrainTracksCore::GetExitDirection(Cell from, Cell to)
{
    if (!Inside(to) || !Inside(from) || std::abs(to.x - from.x) + std::abs(to.y - from.y) != 1)
        return {};
    const Core::THolder<CTrainTracksPipe> fromPipe = PipeAt(from);
    const Core::THolder<CTrainTracksPipe> toPipe = PipeAt(to);
    if (!fromPipe || !toPipe)
        return {};
    const Cell step { to.x - from.x, to.y - from.y };
    int id = 0;
    // Checked ahead of ExitThrough so that id holds a real track number by the time SetGlow uses
    // it.
    if (fromPipe->GetTracks().Side(step.x, step.y) == 0 || toPipe->GetTracks().Side(-step.x, -step.y) == 0)
        return {};
    const Cell exit = ExitThrough(fromPipe->GetTracks(), toPipe->GetTracks(), step, &id);
    toPipe->SetGlow(true, id);
    return exit;
}

// GetExitDirection both finds the next cell's exit and lights its track. The last pass, which
// fails or closes the loop, is not counted: four curves in a ring take four passes and give 3, and
// a dead end right ahead gives 0.
int CTrainTracksCore::TracePath()
{
    for (const Column& column : m_grid)
        for (const Core::THolder<CTrainTracksSlot>& slot : column)
            if (const Core::THolder<CTrainTracksPipe> pipe = slot->GetPipe())
                pipe->SetGlow(false, 0);
    Cell cell = m_locoCell;
    Cell direction = m_locoDir;
    // Directions in which the walk has left the locomotive's cell. Coming back on the other track
    // of a crossing adds a new one and the walk continues; a repeated one means the loop is
    // closed.
    std::vector<Cell> seenAtStart { m_locoDir };
    int passes = 0;
    for (;;) {
        ++passes;
        const Cell next = cell + direction;
        const Cell exit = GetExitDirection(cell, next);
        if (exit == Cell {})
            break;
        cell = next;
        direction = exit;
        if (cell == m_locoCell) {
            bool closed = false;
            for (const Cell& seen : seenAtStart)
                closed = closed || seen == exit;
            seenAtStart.push_back(exit);
            if (closed)
                break;
        }
        // Every piece joins its sides in pairs, so a walk that does not end comes back to its start;
        // this only guards against a board that changed under it.
        if (passes > 4 * m_columns * m_rows + 4)
            break;
    }
    return passes - 1;
}

// The checks come before the first change, which is what leaves everything alone on false. On
// success cell, direction and heading move on at once, while the picture takes m_stepTime to
// follow.
bool CTrainTracksCore::MoveAlong(const Core::THolder<Core::CContainer>& vehicle, Cell& cell, Cell target, Cell& direction,
    int& heading, ShaSpline& spline)
{
    if (!vehicle || !Inside(cell) || !Inside(target) || std::abs(target.x - cell.x) + std::abs(target.y - cell.y) != 1)
        return false;
    const Core::THolder<CTrainTracksPipe> fromPipe = PipeAt(cell);
    const Core::THolder<CTrainTracksPipe> toPipe = PipeAt(target);
    if (!fromPipe || !toPipe)
        return false;
    const Cell step { target.x - cell.x, target.y - cell.y };
    const Cell exit = ExitThrough(fromPipe->GetTracks(), toPipe->GetTracks(), step);
    if (exit == Cell {})
        return false;
    const Move* move = nullptr;
    for (const Move& m : kMoves)
        if (m.movement == step && m.exit == exit)
            move = &m;
    if (!move)
        return false;
    float start = 0.0f, middle = 0.0f, end = 0.0f;
    for (const Move::Keys& keys : move->keys) {
        if (keys.previous == heading) {
            start = keys.start * kEighth;
            middle = keys.middle * kEighth;
            end = keys.end * kEighth;
        }
    }

    const Core::Vector2 from = CellPosition(cell);
    const Core::Vector2 to = CellPosition(target);
    const Core::Vector2 now = vehicle->GetPosition();
    // The path starts where the vehicle really is, which after a curve is off the centre, and runs
    // over the middle of the edge between the cells to the target's centre plus the move's offset.
    spline.Clear();
    spline.AddPoint(static_cast<int>(now.x), static_cast<int>(now.y));
    spline.AddPoint(static_cast<int>((from.x + to.x) / 2.0f), static_cast<int>((from.y + to.y) / 2.0f));
    spline.AddPoint(static_cast<int>(to.x + static_cast<float>(move->offsetX)), static_cast<int>(to.y + static_cast<float>(move->offsetY)));
    AddAction(Core::CFlyAction::Create(vehicle, m_stepTime, DoShaSplineStrategy::Create(&spline, m_stepTime),
        Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
        Core::DoNothingStrategy<float>::Create(), false));

    // The turn starts from where the vehicle points now, less a whole turn where that is nearer.
    const float rotation = vehicle->GetRotation();
    // The same heading can appear a whole turn apart: a move down that leaves left ends at 10
    // eighths (3.93), while the next move left starts from -6 (-2.36). 3.93 - 6.28 gives -2.36, so
    // the turn starts there and the picture does not spin round.
    for (const float candidate : { rotation, rotation + 2.0f * kPi, rotation - 2.0f * kPi }) {
        if (std::fabs(candidate - start) < 0.5f) {
            start = candidate;
            break;
        }
    }
    AddAction(Core::CFlyAction::CreateRotate(vehicle, m_stepTime / 2.0f, Core::DoLineStrategy<float>::Create(start, middle), false))
        ->Then(Core::CFlyAction::CreateRotate(vehicle, m_stepTime / 2.0f, Core::DoLineStrategy<float>::Create(middle, end), false));

    cell = target;
    direction = exit;
    heading = move->code;
    return true;
}

// The order matters: the size is checked before any indexing, the vehicles' cells before their
// pieces are looked up, and the search runs last, on data known to be in range.
std::string CTrainTracksCore::CheckLevel(const AD::TrainTracksLevelData& level)
{
    const int columns = level.value16;
    const int rows = level.value7;
    if (columns < 1 || rows < 1)
        return "a board of " + std::to_string(columns) + " x " + std::to_string(rows) + " cells";
    if (level.pairs.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return std::to_string(level.pairs.size()) + " cells for a board of " + std::to_string(columns) + " x "
            + std::to_string(rows);
    std::vector<int> kinds, states;
    for (const AD::IntPairData& entry : level.pairs) {
        if (!CTrainTracksPipe::IsKnownKind(entry.first))
            return "a piece of kind " + std::to_string(entry.first);
        if (CTrainTracksPipe::IsTrackKind(entry.first) && (entry.second < 1 || entry.second > 4))
            return "a track piece in rotation state " + std::to_string(entry.second);
        kinds.push_back(entry.first);
        states.push_back(entry.second);
    }
    const Cell loco { level.value10, level.value12 };
    const Cell locoDir { level.value1, level.value3 };
    const Cell cart { level.value11, level.value13 };
    const Cell cartDir { level.value2, level.value4 };
    const auto inside = [&](Cell c) { return c.x >= 0 && c.x < columns && c.y >= 0 && c.y < rows; };
    if (!inside(loco) || !inside(cart))
        return "a vehicle outside the board";
    if (!IsStep(locoDir) || !IsStep(cartDir))
        return "a vehicle without a direction along the board";
    // Cells are stored row by row, as LoopSearch::Index expects: with 10 columns, cell (3, 2) is
    // entry 23.
    const auto index = [&](Cell c) { return static_cast<std::size_t>(c.y * columns + c.x); };
    if (!CTrainTracksPipe::IsTrackKind(kinds[index(loco)]) || !CTrainTracksPipe::IsTrackKind(kinds[index(cart)]))
        return "a vehicle off the track";
    // The cart runs right behind the locomotive, into its cell and on in its direction.
    const TrainTrackIds locoTracks = CTrainTracksPipe::TracksOf(kinds[index(loco)], states[index(loco)]);
    const TrainTrackIds cartTracks = CTrainTracksPipe::TracksOf(kinds[index(cart)], states[index(cart)]);
    if (!(cart + cartDir == loco) || !(ExitThrough(cartTracks, locoTracks, cartDir) == locoDir))
        return "the cart is not right behind the locomotive";
    std::vector<bool> fixed(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        fixed[i] = !CTrainTracksPipe::IsTrackKind(kinds[i]);
    // The pieces under the train stay as the level has them. A loop that leaves the locomotive's
    // cell in locoDir enters it from the cart's side, so the cart's cell lies on it too.
    fixed[index(loco)] = fixed[index(cart)] = true;
    LoopSearch search(columns, rows, kinds, states, fixed);
    switch (search.Find(loco, locoDir)) {
    case 1:
        return {};
    case 0:
        return "no turning of the pieces closes the track ahead of the train into a loop";
    default:
        return "the track is too large to check";
    }
}
