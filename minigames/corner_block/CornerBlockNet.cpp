// The interactive half of Corner Block: the hover glow, the drag of the net over a rectangle of cells
// with its rope border, the commit on release, and the catch, refill and wrong-move sequences.

#include "minigames/corner_block/CornerBlockCore.h"

#include "anims/minigames/corner_block/netRope1.h"
#include "anims/minigames/corner_block/netRope2.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/UI/InputManager.h"
#include "ispy/board/ISpyServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Two world rectangles overlap by more than an edge; an empty rectangle meets nothing (the test the
// hidden-object game uses for dropped items).
bool RectsIntersect(const Core::Bounds& a, const Core::Bounds& b)
{
    if (a.right - a.left <= 0.0f || a.bottom - a.top <= 0.0f || b.right - b.left <= 0.0f || b.bottom - b.top <= 0.0f)
        return false;
    return std::min(a.right, b.right) - std::max(a.left, b.left) > 0.0f
        && std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 0.0f;
}

Core::THolder<Core::CActionBase> Call(CCornerBlockCore* core, void (CCornerBlockCore::*method)())
{
    return Core::Execute(Core::CMethodDelegate0<CCornerBlockCore, void>::Create(core, method));
}

// The angles are given outright, so each turn in a chain must start where the one before it ended,
// or the piece jumps.
Core::THolder<Core::CActionBase> Rotate(const Core::THolder<Core::CContainer>& target, float duration, float from, float to, bool ease)
{
    return Core::CFlyAction::CreateRotate(target, duration, Core::DoLineStrategy<float>::Create(from, to), ease);
}

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CComponent>& target, float duration, float from, float to)
{
    return Core::CFlyAction::CreateFade(target, duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

// Half a second down 800 pixels while fading out; the scale goes to factor times its own.
Core::THolder<Core::CActionBase> Drop(const Core::THolder<Core::CContainer>& target, float scaleFactor)
{
    const Core::Vector2 at = target->GetPosition();
    const Core::Vector2 scale = target->GetScale();
    return Core::CFlyAction::Create(target, 0.5f,
        Core::DoLineStrategy<Core::Vector2>::Create(at, Core::Vector2(at.x, at.y + 800.0f)),
        Core::DoLineStrategy<Core::Vector2>::Create(scale, Core::Vector2(scale.x * scaleFactor, scale.y * scaleFactor)),
        Core::DoNothingStrategy<float>::Create(), Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false);
}

} // namespace

// Only notes the button. Update finds the start and end of a drag from this flag and takes the
// position from the input manager, not from the event.
void CCornerBlockCore::OnMouseDown(Core::Vector2, sf::Mouse::Button button)
{
    if (button == sf::Mouse::Left)
        m_leftDown = true;
}

void CCornerBlockCore::OnMouseUp(Core::Vector2, sf::Mouse::Button button)
{
    if (button == sf::Mouse::Left)
        m_leftDown = false;
}

// Where pictures overlap, the slot that comes first in m_slots is returned; a point on no
// jellyfish gives an empty holder.
Core::THolder<CCornerBlockSlot> CCornerBlockCore::FindSlotAt(const Core::Vector2& point) const
{
    for (const Core::THolder<CCornerBlockSlot>& slot : m_slots)
        if (slot->GetJelly()->HitTest(point))
            return slot;
    return {};
}

Core::THolder<CCornerBlockSlot> CCornerBlockCore::FindSlotByCell(int column, int row) const
{
    for (const Core::THolder<CCornerBlockSlot>& slot : m_slots)
        if (slot->GetCell() == Cell(column, row))
            return slot;
    return {};
}

// Runs the hover glow and the drag. The frame on which the button goes down picks the anchor, the
// frames while it is held stretch the net from there to the slot under the mouse, and the frame on
// which it comes up commits the net or puts it away. m_wasPressed is written last because both
// edges are found by comparing with it.
void CCornerBlockCore::Update(float dt)
{
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    for (const Core::THolder<CCornerBlockSlot>& slot : m_slots)
        slot->GetGlow()->SetOpacity(0.0f);
    if (const Core::THolder<CCornerBlockSlot> hovered = FindSlotAt(mouse); hovered && !hovered->IsBlocker())
        hovered->GetGlow()->SetOpacity(1.0f);

    CMiniGameCoreBase::Update(dt);
    // The left button as the board's own presses and releases left it.
    const bool pressed = m_leftDown;
    if (!m_wasPressed && pressed) {
        // The anchor is chosen on this frame alone. A press on a blocker or beside the jellyfish
        // leaves it empty, and no net is drawn until the next press.
        m_anchor = FindSlotAt(mouse);
        if (m_anchor && m_anchor->IsBlocker())
            m_anchor = {};
    }
    if (pressed && m_anchor) {
        // With no slot under the mouse the net keeps its last size, and a release there still
        // commits that rectangle.
        if (const Core::THolder<CCornerBlockSlot> current = FindSlotAt(mouse)) {
            const Cell a = m_anchor->GetCell();
            const Cell c = current->GetCell();
            const Core::Vector2 oldScale = m_net->GetScale();
            const Core::Vector2 oldPosition = m_net->GetPosition();
            const Core::Vector2 oldTopLeft = m_netTopLeft;
            const Core::Vector2 p1 = m_anchor->GetJelly()->GetPosition();
            const Core::Vector2 p2 = current->GetJelly()->GetPosition();
            // With cells of 104, h is trunc(52 - 1) = 51, so the net begins 1 unit inside the edge
            // of the outermost cell. Taking the smaller x and y lets the drag run in any
            // direction.
            const float h = std::trunc(m_cellSize * 0.5f - 1.0f);
            m_netTopLeft = Core::Vector2(std::min(p1.x, p2.x) - h, std::min(p1.y, p2.y) - h);
            m_net->SetPosition(m_netTopLeft);
            const int dx = std::abs(a.first - c.first);
            const int dy = std::abs(a.second - c.second);
            // Three cells give 312 * 0.0018939395 - 0.003787879, a scale of about 0.587.
            m_net->SetScale(static_cast<float>(dx + 1) * m_cellSize * 0.0018939395f - 0.003787879f,
                static_cast<float>(dy + 1) * m_cellSize * 0.0018939395f - 0.003787879f);
            m_net->SetVisible(true);
            const Core::Bounds netBounds = m_net->GetBounds();
            int count = 0;
            for (const Core::THolder<CCornerBlockSlot>& slot : m_slots)
                if (RectsIntersect(slot->GetJelly()->GetBounds(), netBounds))
                    ++count;
            // The bounds were read after the new scale was applied, so the count is that of the
            // stretched net: with 5 units left, a net that meets 6 jellyfish is refused.
            if (count > m_meter->GetValue()) {
                // The net does not grow beyond what is left of it.
                m_net->SetScale(oldScale);
                m_net->SetPosition(oldPosition);
                m_netTopLeft = oldTopLeft;
            } else {
                // The cells change only with an accepted net, which keeps the later commit in step
                // with the net on screen.
                m_startCell = a;
                m_endCell = c;
            }
            BuildNetRopes(m_netTopLeft, m_startCell, m_endCell);
        }
    }
    if (m_wasPressed && !pressed && m_anchor) {
        // A catch needs two different columns and two different rows; a net along a single line is
        // put away with no sound and no wrong-move sequence.
        if (std::abs(m_endCell.first - m_startCell.first) >= 1 && std::abs(m_endCell.second - m_startCell.second) >= 1) {
            CommitNet();
        } else {
            m_ropes->RemoveAllChildren();
            m_net->SetVisible(false);
        }
        m_anchor = {};
    }
    m_wasPressed = pressed;
}

// Lays the border around (0, 0), then moves the container so that this point falls in the middle
// of the net. For dx = 2, hw is 26 + 104 = 130: the corners sit at -130 and 130 and the four
// straight pieces at -78, -26, 26 and 78, leaving 52 between neighbours.
void CCornerBlockCore::BuildNetRopes(Core::Vector2 topLeft, Cell startCell, Cell endCell)
{
    const float half = m_cellSize * 0.5f;
    const float quarter = half * 0.5f;
    m_ropes->RemoveAllChildren();
    m_ropes->SetPosition(0.0f, 0.0f);
    const int dx = std::abs(startCell.first - endCell.first);
    const int dy = std::abs(startCell.second - endCell.second);
    const float hw = quarter + half * static_cast<float>(dx);
    const float hh = quarter + half * static_cast<float>(dy);
    const auto add = [&](Core::THolder<Core::CContainer> piece, float rotation, float x, float y, int depth) {
        piece->SetDepth(depth);
        piece->SetRotation(rotation);
        piece->SetPosition(x, y);
        m_ropes->AddChild(piece);
    };
    add(Anims::CnetRope1::New(), kPi / 2.0f, -hw, -hh, 26);
    add(Anims::CnetRope1::New(), kPi, hw, -hh, 26);
    add(Anims::CnetRope1::New(), 0.0f, -hw, hh, 26);
    add(Anims::CnetRope1::New(), -kPi / 2.0f, hw, hh, 26);
    for (int i = 0; i < 2 * dx; ++i) {
        const float x = static_cast<float>(i) * half - (hw - half);
        add(Anims::CnetRope2::New(), kPi / 2.0f, x, -hh, 25);
        add(Anims::CnetRope2::New(), -kPi / 2.0f, x, hh, 25);
    }
    for (int i = 0; i < 2 * dy; ++i) {
        const float y = static_cast<float>(i) * half - (hh - half);
        add(Anims::CnetRope2::New(), 0.0f, -hw, y, 25);
        add(Anims::CnetRope2::New(), kPi, hw, y, 25);
    }
    m_ropes->SetPosition(topLeft.x + quarter + hw, topLeft.y + quarter + hh);
}

// Start and end are opposite corners in either order, and mixing their coordinates gives the other
// two. An empty first corner ends the loop before its kind is read.
bool CCornerBlockCore::IsCornerMatch() const
{
    const Core::THolder<CCornerBlockSlot> corners[] = { FindSlotByCell(m_startCell.first, m_startCell.second),
        FindSlotByCell(m_endCell.first, m_startCell.second), FindSlotByCell(m_startCell.first, m_endCell.second),
        FindSlotByCell(m_endCell.first, m_endCell.second) };
    for (const Core::THolder<CCornerBlockSlot>& corner : corners)
        if (!corner || corner->GetKind() != corners[0]->GetKind())
            return false;
    return true;
}

void CCornerBlockCore::CommitNet()
{
    if (IsCornerMatch()) {
        if (m_net->IsVisible()) {
            Core::PlaySound("Puzz_tangramcor", false, 0.0f);
            CatchNet();
        }
        return;
    }
    Core::PlaySound("Puzz_tangramwrong", false, 0.0f);
    ShowWrongNet();
}

// Sends the caught jellyfish to one point below the net, charges the meter and drops the net and
// ropes; OnCatchFinished then refills the cells. m_caughtSlots and m_caughtPositions are filled
// together, so index i means the same cell in both.
void CCornerBlockCore::CatchNet()
{
    m_caughtSlots.clear();
    m_caughtPositions.clear();
    int caught = 0;
    const Core::Bounds netBounds = m_net->GetBounds();
    const Core::Vector2 drain(m_ropes->GetPosition().x, m_ropes->GetPosition().y + 800.0f);
    for (const Core::THolder<CCornerBlockSlot>& slot : m_slots) {
        if (!RectsIntersect(slot->GetMarker()->GetBounds(), netBounds))
            continue;
        ++caught;
        m_caughtSlots.push_back(slot);
        const Core::THolder<Core::CContainer> jelly = slot->GetJelly();
        m_caughtPositions.push_back(jelly->GetPosition());
        AddAction(Core::CFlyAction::Create(jelly, 0.5f, Core::DoLineStrategy<Core::Vector2>::Create(jelly->GetPosition(), drain),
            Core::DoNothingStrategy<Core::Vector2>::Create(), Core::DoNothingStrategy<float>::Create(),
            Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false));
    }
    // With 30 units left and 6 caught, the meter is sent to 24. The third action runs beside the
    // first two, which follow each other.
    const std::vector<Core::THolder<Core::CActionBase>> meter = m_meter->AnimateTo(m_meter->GetValue() - caught);
    AddAction(meter[2]);
    AddAction(meter[0])->Then(meter[1]);
    AddAction(Drop(m_ropes, 0.5f));
    // The drop lasts 0.5 seconds, like the flights, so the refill begins as they end.
    AddAction(Drop(m_net, 0.5f))->Then(Call(this, &CCornerBlockCore::OnCatchFinished));
}

// Undoes the drop before refilling. The rope scale has to be restored here, because BuildNetRopes
// sets only the position of m_ropes.
void CCornerBlockCore::OnCatchFinished()
{
    Core::PlaySound("Puzz_corner", false, 0.0f);
    m_net->SetOpacity(1.0f);
    m_ropes->SetOpacity(1.0f);
    m_ropes->SetScale(1.0f, 1.0f);
    m_net->SetVisible(false);
    m_ropes->RemoveAllChildren();
    const float q = kPi / 4.0f;
    for (std::size_t i = 0; i < m_caughtSlots.size(); ++i) {
        const Core::THolder<CCornerBlockSlot>& slot = m_caughtSlots[i];
        int kind = static_cast<int>(static_cast<long long>(ISpy::Rand15()) * m_kindCount / 32768);
        // The chance counts in ten-thousandths: 500 makes about 5 in 100 refills a blocker, and 0
        // makes none, since no draw is below 0.
        if (static_cast<int>(static_cast<long long>(ISpy::Rand15()) * 10000 / 32767) < m_blockerChance)
            kind = CCornerBlockSlot::kBlockerKind;
        // The old jellyfish must leave the container before Rebuild, after which GetJelly returns
        // the new one.
        if (m_container)
            m_container->RemoveChild(slot->GetJelly());
        slot->Rebuild(kind);
        const Core::THolder<Core::CContainer> jelly = slot->GetJelly();
        jelly->SetPosition(m_caughtPositions[i]);
        slot->GetGlow()->SetOpacity(0.0f);
        if (m_container)
            m_container->AddChild(jelly);
        // Replaces the scale MakeJelly chose, so refilled jellyfish end at 0.9 and all face the
        // same way.
        jelly->SetScale(0.0f, 0.0f);
        jelly->SetRotation(q);
        AddAction(Core::CFlyAction::CreateScale(
            jelly, 1.0f, Core::DoLineStrategy<Core::Vector2>::Create(Core::Vector2(0.0f, 0.0f), Core::Vector2(0.9f, 0.9f)), false));
        // Eight turns of 0.1 seconds: seven swings between 45 degrees either way, ending at -q,
        // and a last one back to upright. They finish within the one second of growth.
        Core::THolder<Core::CActionBase> wobble = AddAction(Rotate(jelly, 0.1f, q, -q, true));
        for (int k = 1; k < 7; ++k)
            wobble = wobble->Then(k % 2 == 1 ? Rotate(jelly, 0.1f, -q, q, true) : Rotate(jelly, 0.1f, q, -q, true));
        wobble->Then(Rotate(jelly, 0.1f, -q, 0.0f, true));
    }
    m_caughtSlots.clear();
    // The wait matches the growth time, so the win or loss is not decided while the new jellyfish
    // are still tiny.
    QueueAction(Core::CWaitAction::Create(1.0f))->Then(Call(this, &CCornerBlockCore::CheckBoardState));
}

// Blinks the net and shakes the jellyfish under it without charging the meter. Update runs only
// while input is open, so blocking it keeps a new drag from disturbing the net until ResetNet
// opens it again.
void CCornerBlockCore::ShowWrongNet()
{
    m_inputBlocked = true;
    const auto blink = [&](const Core::THolder<Core::CComponent>& target, float from) {
        return AddAction(Fade(target, 0.1f, from, 0.6f))
            ->Then(Fade(target, 0.1f, 0.6f, 1.0f))
            ->Then(Fade(target, 0.1f, 1.0f, 0.6f))
            ->Then(Fade(target, 0.1f, 0.6f, 1.0f))
            ->Then(Fade(target, 0.1f, 1.0f, 0.0f));
    };
    blink(m_ropes, m_ropes->GetGlobalOpacity());
    blink(m_net, m_net->GetGlobalOpacity())->Then(Call(this, &CCornerBlockCore::ResetNet));
    // The drag may have run up or left: from (4, 3) to (2, 1) the shaken cells are columns 2 to 4
    // and rows 1 to 3.
    const int c0 = std::min(m_startCell.first, m_endCell.first);
    const int c1 = std::max(m_startCell.first, m_endCell.first);
    const int r0 = std::min(m_startCell.second, m_endCell.second);
    const int r1 = std::max(m_startCell.second, m_endCell.second);
    const float e = kPi / 8.0f;
    for (const Core::THolder<CCornerBlockSlot>& slot : m_slots) {
        const auto [column, row] = slot->GetCell();
        if (column < c0 || column > c1 || row < r0 || row > r1)
            continue;
        const Core::THolder<Core::CContainer> jelly = slot->GetJelly();
        const float r = jelly->GetRotation();
        // The shake takes 0.3 seconds and returns to r, so it is over before the 0.5 second blink
        // leads to ResetNet.
        AddAction(Rotate(jelly, 0.05f, r, e, true))
            ->Then(Rotate(jelly, 0.1f, e, -e, true))
            ->Then(Rotate(jelly, 0.1f, -e, e, true))
            ->Then(Rotate(jelly, 0.05f, e, r, true));
    }
}

// The blink ends at opacity 0 and Update never sets the net's opacity, so without this the next
// net would stay unseen.
void CCornerBlockCore::ResetNet()
{
    m_net->SetOpacity(1.0f);
    m_ropes->SetOpacity(1.0f);
    m_net->SetVisible(false);
    m_ropes->RemoveAllChildren();
    m_inputBlocked = false;
}
