// Space Saver's piece movement: pushing chains, the board edges, contacts and their knock sound,
// pulling overlapping pieces apart, dragging the picked piece and settling dropped pieces onto cells.

#include "minigames/space_saver/SpaceSaverCore.h"

#include "core3/GameSound.h"
#include "core3/SoundActions.h"

#include <algorithm>
#include <cmath>

namespace {

// Subtracted from a mouse position to get the container's coordinates, in which piece positions
// are kept.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);
// The tolerance of the contact test: cells up to 110 pixels apart touch.
constexpr float kContactTolerance = -10.0f;
// With the active piece, cells collide below 100 - 4 = 96 pixels, so a dragged piece that is up to
// 4 pixels off line still slides past its neighbours without pushing them.
constexpr float kActiveTolerance = 4.0f;
// Cells this close along the motion never block each other.
constexpr float kPassDistance = 5.0f;
constexpr float kSeparationStep = 0.1f;
// A separation loop gives up after this many steps: a piece that cannot get free stays where it is
// rather than holding up the frame.
constexpr int kMaxSeparationSteps = 20000;

void PlayOnce(const char* name)
{
    if (!Core::CGameSound::Instance().IsAnyPlaying(name))
        Core::PlaySound(name, false, 0.0f);
}

} // namespace

// Tests only the edge that the motion heads for, at the piece's present position; only the sign of
// dx or dy counts, and dx goes first. A piece sticking out on the right can therefore still be
// stepped left, which SeparationPasses relies on. The full mask width counts, empty cells
// included: on 10 columns a piece 2 wide hits once its left cell passes column 8. Lying exactly on
// the edge is not a hit.
bool CSpaceSaverNewCore::HitsBoardEdge(const Item& piece, float dx, float dy) const
{
    const Core::Vector2 p = piece->GetPosition();
    const float width = static_cast<float>(piece->GetWidth() - 1) * m_cellWidth;
    const float height = static_cast<float>(piece->GetHeight() - 1) * m_cellHeight;
    if (dx > 0.0f)
        return p.x + width > CellToPosition(m_columns - 1.0f, 0.0f).x;
    if (dx < 0.0f)
        return p.x < CellToPosition(0.0f, 0.0f).x;
    if (dy > 0.0f)
        return p.y + height > CellToPosition(0.0f, m_rows - 1.0f).y;
    if (dy < 0.0f)
        return p.y < CellToPosition(0.0f, 0.0f).y;
    return false;
}

// Compares every filled cell of a with every filled cell of b, looking only ahead in the direction
// of motion. With tolerance 4, a cell 95 pixels ahead and 10 aside collides (95 < 96, 10 < 96),
// while one 96 ahead does not. A zero motion never collides.
bool CSpaceSaverNewCore::Collides(const Item& a, const Item& b, float dx, float dy, float tolerance) const
{
    int direction = 0; // 0 right, 1 left, 2 down, 3 up
    if (dx > 0.0f)
        direction = 0;
    else if (dx < 0.0f)
        direction = 1;
    else if (dy > 0.0f)
        direction = 2;
    else if (dy < 0.0f)
        direction = 3;
    else
        return false;
    const Core::Vector2 pa = a->GetPosition();
    const Core::Vector2 pb = b->GetPosition();
    const float along = (direction < 2 ? m_cellWidth : m_cellHeight) - tolerance;
    const float across = (direction < 2 ? m_cellHeight : m_cellWidth) - tolerance;
    for (int ar = 0; ar < a->GetHeight(); ++ar)
        for (int ac = 0; ac < a->GetWidth(); ++ac) {
            if (!a->IsFilled(ac, ar))
                continue;
            const float ax = pa.x + static_cast<float>(ac) * m_cellWidth;
            const float ay = pa.y + static_cast<float>(ar) * m_cellHeight;
            for (int br = 0; br < b->GetHeight(); ++br)
                for (int bc = 0; bc < b->GetWidth(); ++bc) {
                    if (!b->IsFilled(bc, br))
                        continue;
                    const float bx = pb.x + static_cast<float>(bc) * m_cellWidth;
                    const float by = pb.y + static_cast<float>(br) * m_cellHeight;
                    float d = 0.0f;
                    float e = 0.0f;
                    switch (direction) {
                    case 0: d = bx - ax; e = std::fabs(by - ay); break;
                    case 1: d = ax - bx; e = std::fabs(by - ay); break;
                    case 2: d = by - ay; e = std::fabs(bx - ax); break;
                    default: d = ay - by; e = std::fabs(bx - ax); break;
                    }
                    if (d > kPassDistance && d < along && e < across)
                        return true;
                }
        }
    return false;
}

// Collides looks one way only, so all four directions are tried. The reach is 110 pixels on both
// axes, so cells that meet at a corner (100 and 100) count as touching too.
bool CSpaceSaverNewCore::InContact(const Item& a, const Item& b) const
{
    return Collides(a, b, 1.0f, 0.0f, kContactTolerance) || Collides(a, b, -1.0f, 0.0f, kContactTolerance)
        || Collides(a, b, 0.0f, 1.0f, kContactTolerance) || Collides(a, b, 0.0f, -1.0f, kContactTolerance);
}

float CSpaceSaverNewCore::MoveTolerance(const Item& a, const Item& b) const
{
    return (a == m_activePiece || b == m_activePiece) ? kActiveTolerance : 0.0f;
}

// Moves the piece first, then pushes on whatever it now runs into. m_moved serves as the visited
// list, which moves a piece at most once per chain and ends cycles, and as the undo list for Step.
// The piece must therefore be listed before the edge test, or a refused step would leave it
// outside.
bool CSpaceSaverNewCore::PushMove(const Item& piece, float dx, float dy)
{
    if (std::find(m_moved.begin(), m_moved.end(), piece) != m_moved.end())
        return true;
    const Core::Vector2 position = piece->GetPosition();
    piece->m_savedPosition = position;
    piece->m_component->SetPosition(position.x + dx, position.y + dy);
    m_moved.push_back(piece);
    if (HitsBoardEdge(piece, dx, dy))
        return false;
    // All hits are collected before any piece is pushed, so that pushing one does not change which
    // others this piece meets.
    ItemList pushed;
    for (const Item& other : m_pieces) {
        if (other == piece || !Collides(piece, other, dx, dy, MoveTolerance(piece, other)))
            continue;
        pushed.push_back(other);
        if (!m_contactRecordingOff)
            RecordContact(piece, other);
    }
    for (const Item& other : pushed)
        if (!PushMove(other, dx, dy))
            return false;
    return true;
}

// Makes m_subSteps moves of the given size. m_savedPosition holds only the latest move, so a
// refusal undoes that one chain and keeps the earlier ones: if the 6th move of 0.4 pixels is
// refused, the piece stays 2 pixels on. Contacts recorded by the refused chain are kept.
bool CSpaceSaverNewCore::Step(float dx, float dy)
{
    m_moved.clear();
    if (!m_activePiece)
        return false;
    for (int i = 0; i < m_subSteps; ++i) {
        m_moved.clear();
        if (!PushMove(m_activePiece, dx, dy)) {
            for (const Item& piece : m_moved)
                piece->m_component->SetPosition(piece->m_savedPosition);
            m_moved.clear();
            return false;
        }
    }
    return true;
}

bool CSpaceSaverNewCore::StepLeft() { return Step(-m_horizontalStep / static_cast<float>(m_subSteps), 0.0f); }
bool CSpaceSaverNewCore::StepRight() { return Step(m_horizontalStep / static_cast<float>(m_subSteps), 0.0f); }
bool CSpaceSaverNewCore::StepUp() { return Step(0.0f, -m_verticalStep / static_cast<float>(m_subSteps)); }
bool CSpaceSaverNewCore::StepDown() { return Step(0.0f, m_verticalStep / static_cast<float>(m_subSteps)); }

// Pairs are ordered, pusher first. A pair already in m_contacts is skipped, so a piece pushed
// along steadily does not knock again.
void CSpaceSaverNewCore::RecordContact(const Item& a, const Item& b)
{
    for (const Pair& pair : m_contacts)
        if (pair[0] == a && pair[1] == b)
            return;
    m_newContacts.push_back(Pair { a, b });
}

// However many pairs are new, one knock is played. Pruning comes last and works on the final
// positions, so a pair can knock again only after it has moved out of the 110-pixel reach.
void CSpaceSaverNewCore::CommitContacts()
{
    if (!m_newContacts.empty()) {
        PlayOnce("Puzz_space_hit");
        m_contacts.insert(m_contacts.end(), m_newContacts.begin(), m_newContacts.end());
        m_newContacts.clear();
    }
    PruneContacts();
}

// Runs backwards so that erasing does not shift the entries still to be checked.
void CSpaceSaverNewCore::PruneContacts()
{
    for (std::size_t i = m_contacts.size(); i-- > 0;)
        if (!InContact(m_contacts[i][0], m_contacts[i][1]))
            m_contacts.erase(m_contacts.begin() + static_cast<std::ptrdiff_t>(i));
}

// Overwrites the active piece, both step sizes, the sub-step count and the recording flag, so
// DragStep and IdleStep set what they need on each call and run this after their own moves.
void CSpaceSaverNewCore::SeparationPasses()
{
    m_contactRecordingOff = true;
    m_horizontalStep = kSeparationStep;
    m_verticalStep = kSeparationStep;
    m_subSteps = 1;
    // Repeats the step while the test holds; a refused step (the piece is blocked that way) ends it.
    const auto push = [](auto&& holds, auto&& step) {
        for (int i = 0; i < kMaxSeparationSteps && holds(); ++i)
            if (!step())
                break;
    };
    // Edges come first: a piece sticking out is stepped inwards until its edge test fails.
    for (const Item& p : m_pieces) {
        m_activePiece = p;
        push([&] { return HitsBoardEdge(p, 1.0f, 0.0f); }, [&] { return StepLeft(); });
        push([&] { return HitsBoardEdge(p, -1.0f, 0.0f); }, [&] { return StepRight(); });
        push([&] { return HitsBoardEdge(p, 0.0f, 1.0f); }, [&] { return StepUp(); });
        push([&] { return HitsBoardEdge(p, 0.0f, -1.0f); }, [&] { return StepDown(); });
    }
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        for (std::size_t j = i + 1; j < m_pieces.size(); ++j) {
            const Item& p = m_pieces[i];
            const Item& q = m_pieces[j];
            // Making p active gives its steps the same 4-pixel tolerance as the tests below. With
            // q 90 pixels to the right, p goes left in about 60 steps until they are 96 apart,
            // pushing whatever lies behind it.
            m_activePiece = p;
            push([&] { return Collides(p, q, 1.0f, 0.0f, kActiveTolerance); }, [&] { return StepLeft(); });
            push([&] { return Collides(p, q, -1.0f, 0.0f, kActiveTolerance); }, [&] { return StepRight(); });
            push([&] { return Collides(p, q, 0.0f, 1.0f, kActiveTolerance); }, [&] { return StepUp(); });
            push([&] { return Collides(p, q, 0.0f, -1.0f, kActiveTolerance); }, [&] { return StepDown(); });
        }
}

// Moves the picked piece towards the mouse, x before y. The axes are stepped separately, so a
// piece blocked sideways can still slide up or down. Each axis moves at most m_dragStepLimit and
// not at all within m_deadZone of the target, which keeps a resting piece from trembling.
void CSpaceSaverNewCore::DragStep(float x, float y)
{
    if (!m_pickedPiece)
        return;
    m_contactRecordingOff = false;
    m_newContacts.clear();
    const Core::Vector2 offset = m_pickedPiece->m_grabOffset;
    m_dragTarget = Core::Vector2(x - kDesignCentre.x - offset.x, y - kDesignCentre.y - offset.y);
    m_stepStart = m_pickedPiece->GetPosition();
    m_subSteps = m_dragSubSteps;
    m_activePiece = m_pickedPiece;
    m_horizontalStep = std::min(m_dragStepLimit, std::fabs(m_dragTarget.x - m_stepStart.x));
    m_verticalStep = std::min(m_dragStepLimit, std::fabs(m_dragTarget.y - m_stepStart.y));
    if (m_stepStart.x + m_deadZone < m_dragTarget.x)
        StepRight();
    else if (m_dragTarget.x < m_stepStart.x - m_deadZone)
        StepLeft();
    if (m_stepStart.y + m_deadZone < m_dragTarget.y)
        StepDown();
    else if (m_dragTarget.y < m_stepStart.y - m_deadZone)
        StepUp();
    SeparationPasses();
    CommitContacts();
    const Core::Vector2 now = m_pickedPiece->GetPosition();
    if (std::hypot(now.x - m_stepStart.x, now.y - m_stepStart.y) > 3.0f)
        PlayOnce("Puzz_space");
}

void CSpaceSaverNewCore::IdleStep()
{
    m_contactRecordingOff = true;
    m_subSteps = 1;
    // Backwards, because a piece that has arrived is erased from the list inside the loop.
    for (std::size_t i = m_settleList.size(); i-- > 0;) {
        const Item s = m_settleList[i];
        m_activePiece = s;
        const Core::Vector2 target = CellToPosition(s->m_cell.x, s->m_cell.y);
        const Core::Vector2 cur = s->GetPosition();
        // Capped at the distance left, so a step cannot overshoot: with a limit of 5, a piece 8
        // pixels away moves 5 and then 3.
        m_horizontalStep = std::min(m_settleStepLimit, std::fabs(target.x - cur.x));
        m_verticalStep = std::min(m_settleStepLimit, std::fabs(target.y - cur.y));
        if (target.x > cur.x) {
            StepRight();
            // Snapping the last pixel gives the exact coordinate that the equality test below
            // needs. A blocked piece stays short of it and remains in the list.
            if (s->GetPosition().x + 1.0f >= target.x)
                s->m_component->SetX(target.x);
        } else if (target.x < cur.x) {
            StepLeft();
            if (s->GetPosition().x - 1.0f <= target.x)
                s->m_component->SetX(target.x);
        }
        if (cur.y < target.y) {
            StepDown();
            if (s->GetPosition().y + 1.0f >= target.y)
                s->m_component->SetY(target.y);
        } else if (cur.y > target.y) {
            StepUp();
            if (s->GetPosition().y - 1.0f <= target.y)
                s->m_component->SetY(target.y);
        }
        // cur was read before the move, so a piece leaves the list in the frame after it reached
        // its cell.
        if (cur == target)
            m_settleList.erase(m_settleList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    SeparationPasses();
    // Called last, on the separated positions; it finishes the game itself, so the result is not
    // needed here.
    IsSolved();
}
