// The running power of the Power minigame: power spreads from cell to cell along the wires, one step
// every 0.25 s on the core's action worker; powered fans, lamps and bubble machines send out wind, light
// and bubbles once a second; propellers, solar panels and bubble convertors turn them back into power.

#include "minigames/power/PowerCore.h"

#include "anims/minigames/power/PowerArrow.h"
#include "anims/minigames/power/PowerBubble.h"
#include "anims/minigames/power/PowerLight.h"
#include "anims/minigames/power/PowerLightAnim.h"
#include "anims/minigames/power/PowerWind.h"
#include "anims/minigames/power/powerpuzzleBack.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/GameSound.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"

namespace {

// Cells are tested with this before they index m_board, which does no bounds check of its own.
// Both axes run from 0 to 8, so (8, 0) passes while (9, 0) and (0, -1) fail.
bool Inside(int x, int y) { return x >= 0 && x < CPowerCore::kColumns && y >= 0 && y < CPowerCore::kRows; }

// Items of one kind share a single loop: a second powered fan finds the sound already playing and
// adds nothing on top.
void PlayLoopOnce(const char* sound)
{
    if (!Core::CGameSound::Instance().IsAnyPlaying(sound))
        Core::PlaySound(sound, true, 0.0f);
}

} // namespace

void CPowerCore::PowerOn()
{
    Core::PlaySound("Puzz_poweron", false, 0.0f);
    Core::PlaySound("Puzz_powergen", true, 0.0f);
    // OnPropagationStep drops its cell while this is false, so it has to be true before the first
    // delayed step comes due.
    m_powerOn = true;
    if (!m_startItem)
        return;
    m_startItem->Activate();
    PowerCell(m_startItem->m_x, m_startItem->m_y);
    PropagateFrom(m_startItem->m_x, m_startItem->m_y);
}

// Power crosses to a neighbour only through a wire that both cells hold on their facing sides.
// Going right from (4, 4), side 2 of (4, 4) and side 0 of (5, 4) must be the same wire. Each
// fitting wire starts in the same call, so power forks where several leave a cell.
void CPowerCore::PropagateFrom(int x, int y)
{
    if (!Inside(x, y))
        return;
    // Sides are numbered 0 left, 1 up, 2 right, 3 down, with y growing downwards; otherSide is the
    // opposite side as seen from the neighbour. Flow to the left or up plays the wire's animation
    // reversed.
    const struct {
        int side, dx, dy, otherSide;
        bool reversed;
    } directions[] = { { 0, -1, 0, 2, true }, { 2, 1, 0, 0, false }, { 1, 0, -1, 3, true }, { 3, 0, 1, 1, false } };
    for (const auto& d : directions) {
        const int nx = x + d.dx;
        const int ny = y + d.dy;
        if (!Inside(nx, ny))
            continue;
        const Core::THolder<CPowerItem> wire = m_board[x][y]->GetSide(d.side);
        // An activated wire has already carried power in this run. Skipping it stops power from
        // running back the way it came or circling a closed loop forever.
        if (!wire || wire->m_activated || !m_board[nx][ny]->HasSideItem(d.otherSide, wire))
            continue;
        // This marks the wire as activated before the wait begins, so power arriving at its other
        // end during the delay does not queue a second step.
        wire->AnimateWire(d.reversed);
        AddAction(Core::CWaitAction::Create(m_stepDelay))
            ->Then(Core::CExecuteAction1<Cell>::Create(
                Core::CMethodDelegate1<CPowerCore, void, Cell>::Create(this, &CPowerCore::OnPropagationStep), Cell(nx, ny)));
    }
}

void CPowerCore::OnPropagationStep(Cell cell)
{
    // PowerOff does not cancel queued steps; one that comes due while the power is off ends here.
    if (!m_powerOn)
        return;
    PowerCell(cell.first, cell.second);
    PropagateFrom(cell.first, cell.second);
}

// Kinds without a case stay unactivated, yet OnPropagationStep still sends power on through their
// cell. A solar panel touched by a wire can therefore still be triggered by light later.
void CPowerCore::PowerCell(int x, int y)
{
    if (!Inside(x, y))
        return;
    const Core::THolder<CPowerItem> item = m_board[x][y]->GetItem();
    // This also keeps an item from entering an emitter list twice, which would tick its timer
    // twice per frame and make it emit too often.
    if (!item || item->m_activated)
        return;
    switch (item->m_kind) {
    case Fan:
        item->Activate();
        PlayLoopOnce("Puzz_power_fan");
        m_fans.push_back(item);
        break;
    case Lamp:
        item->Activate();
        LightCell(x, y);
        m_lamps.push_back(item);
        break;
    case BubbleMachine:
        item->Activate();
        PlayLoopOnce("Puzz_power_bubble");
        m_bubbleMachines.push_back(item);
        break;
    case Circuit:
        item->Activate();
        // PowerOff leaves m_finished set, so powering the circuit again in a later run does not
        // schedule FinishLevel a second time.
        if (m_finished)
            break;
        m_finished = true;
        if (m_back) {
            if (const Core::THolder<Core::CAnimator> animator = m_back->GetAnimator())
                animator->Play();
            if (const Core::THolder<Anims::CPowerArrow> arrow = m_back->GetPowerArrow())
                if (const Core::THolder<Core::CAnimator> animator = arrow->GetAnimator())
                    animator->Play();
        }
        AddAction(Core::CWaitAction::Create(0.5f))
            ->Then(Core::Execute(Core::CMethodDelegate0<CPowerCore, void>::Create(this, &CPowerCore::FinishLevel)));
        break;
    default:
        break;
    }
}

// m_litCells and m_glows grow together, one entry each per lit cell, so rays that cross the same
// cell again do not pile up glows. PowerOff empties both.
void CPowerCore::LightCell(int x, int y)
{
    if (std::find(m_litCells.begin(), m_litCells.end(), Cell(x, y)) != m_litCells.end())
        return;
    m_litCells.emplace_back(x, y);
    const Core::THolder<Anims::CPowerLightAnim> glow = Anims::CPowerLightAnim::New();
    glow->SetDepth(m_baseDepth + 3);
    if (m_container)
        m_container->AddChild(glow);
    glow->SetPosition(BoardCellCentre(x, y));
    m_glows.push_back(glow);
}

namespace {

// The particle starts on its source's picture and in its source's cell. The caller still has to
// add it to the container and to the list that its Update method walks.
template <class T>
Core::THolder<CPowerParticle> NewParticle(const Core::THolder<CPowerItem>& source, int depth, int dx, int dy)
{
    const Core::THolder<T> particle = T::New();
    particle->SetPosition(source->m_picture->GetPosition());
    particle->SetDepth(depth);
    particle->ReadPosition();
    particle->m_cellX = source->m_x;
    particle->m_cellY = source->m_y;
    particle->m_dx = dx;
    particle->m_dy = dy;
    return particle;
}

} // namespace

// A bubble leaves with direction (0, 0); UpdateBubbles gives it one the first time MoveWavy
// returns true.
void CPowerCore::EmitBubbles(float dt)
{
    for (const Core::THolder<CPowerItem>& machine : std::vector(m_bubbleMachines)) {
        if (!machine->TickEmitter(dt))
            continue;
        const Core::THolder<CPowerParticle> bubble = NewParticle<Anims::CPowerBubble>(machine, 250, 0, 0);
        if (m_container)
            m_container->AddChild(bubble);
        m_bubbles.push_back(bubble);
    }
}

void CPowerCore::EmitLight(float dt)
{
    // Each row holds dx, dy and the starting m_steps, which UpdateLights checks against its limit
    // of 5. Diagonal rays start at 4, one nearer to that limit than straight ones.
    static const int kRays[8][3] = { { -1, 0, 3 }, { 1, 0, 3 }, { 0, 1, 3 }, { 0, -1, 3 }, { -1, -1, 4 }, { 1, 1, 4 },
        { 1, -1, 4 }, { -1, 1, 4 } };
    for (const Core::THolder<CPowerItem>& lamp : std::vector(m_lamps)) {
        if (!lamp->TickEmitter(dt))
            continue;
        for (const auto& ray : kRays) {
            const Core::THolder<CPowerParticle> light = NewParticle<Anims::CPowerLight>(lamp, 250, ray[0], ray[1]);
            light->m_progress = 0.0f;
            light->m_steps = ray[2];
            if (m_container)
                m_container->AddChild(light);
            m_lights.push_back(light);
        }
    }
}

void CPowerCore::EmitWind(float dt)
{
    static const int kDirections[4][2] = { { -1, 0 }, { 0, -1 }, { 1, 0 }, { 0, 1 } };
    for (const Core::THolder<CPowerItem>& fan : std::vector(m_fans)) {
        if (!fan->TickEmitter(dt))
            continue;
        // Rotation 0 blows left, 1 up, 2 right and 3 down, the same numbering that UpdateBubbles
        // uses for the facing of a fan. The mask keeps the index within the table.
        const int* direction = kDirections[fan->m_rotation & 3];
        const Core::THolder<CPowerParticle> wind
            = NewParticle<Anims::CPowerWind>(fan, m_baseDepth + 5, direction[0], direction[1]);
        if (m_container)
            m_container->AddChild(wind);
        m_winds.push_back(wind);
    }
}

// Erasing shifts the later entries down, so loops that call this run from the end of the list. The
// local holder keeps the particle alive until the function returns.
void CPowerCore::RemoveParticle(std::vector<Core::THolder<CPowerParticle>>& list, std::size_t index)
{
    const Core::THolder<CPowerParticle> particle = list[index];
    if (m_container)
        m_container->RemoveChild(particle);
    particle->Remove(false);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void CPowerCore::UpdateBubbles(float dt)
{
    for (std::size_t i = m_bubbles.size(); i-- > 0;) {
        const Core::THolder<CPowerParticle> bubble = m_bubbles[i];
        if (!bubble->MoveWavy(dt))
            continue;
        const int x = bubble->m_cellX;
        const int y = bubble->m_cellY;
        if (!Inside(x, y)) {
            RemoveParticle(m_bubbles, i);
            continue;
        }
        const Core::THolder<CPowerItem> item = m_board[x][y]->GetItem();
        if (item && item->m_kind == Block) {
            item->Activate();
            RemoveParticle(m_bubbles, i);
            continue;
        }
        if (item && item->m_kind == BubbleConvertor) {
            item->Activate();
            // Later bubbles get here too, but wires that are already activated are skipped, so
            // they start nothing new.
            PropagateFrom(x, y);
            RemoveParticle(m_bubbles, i);
            continue;
        }
        // Wind steers the bubble only when the cell above exists and is empty; otherwise it heads
        // straight up, even into an occupied cell.
        if (Inside(x, y - 1) && !m_board[x][y - 1]->GetItem()) {
            // Powered fans in a line, nearest first, each facing the bubble; the first other item ends
            // the line.
            const auto count = [this](int fx, int fy, int stepX, int stepY, int facing) {
                int fans = 0;
                for (; Inside(fx, fy); fx += stepX, fy += stepY) {
                    const Core::THolder<CPowerItem> other = m_board[fx][fy]->GetItem();
                    if (!other)
                        continue;
                    if (other->m_kind != Fan || !other->m_activated || other->m_rotation != facing)
                        break;
                    ++fans;
                }
                return fans;
            };
            // Sideways wind is counted in the row above, which the bubble enters next: fans on the
            // left must face right (2), those on the right must face left (0). Vertical wind is
            // counted in the bubble's own column.
            const int left = count(x - 1, y - 1, -1, 0, 2);
            const int right = count(x + 1, y - 1, 1, 0, 0);
            const int down = count(x, y - 1, 0, -1, 3);
            const int up = count(x, y + 1, 0, 1, 1);
            // Two fans below and one above give (2 - 1) * 30 = 30 extra; more fans above than
            // below make it negative.
            bubble->m_extraSpeed = static_cast<float>(up - down) * 30.0f;
            bubble->m_dx = left - right;
            // In column 8 one fan from the left gives 8 + 1 = 9, off the board, so the sideways
            // move is dropped.
            if (!Inside(x + bubble->m_dx, y))
                bubble->m_dx = 0;
        } else {
            bubble->m_dx = 0;
        }
        bubble->m_dy = -1;
    }
}

void CPowerCore::UpdateLights(float dt)
{
    // Each row reads rotation, incoming dx and dy, outgoing dx and dy. With rotation 0, a ray
    // moving down (0, 1) leaves to the left (-1, 0). Directions without a row, such as diagonals,
    // keep their course.
    static const int kMirrors[8][5] = { { 0, 0, 1, -1, 0 }, { 0, 1, 0, 0, -1 }, { 1, 0, 1, 1, 0 }, { 1, -1, 0, 0, -1 },
        { 2, 0, -1, 1, 0 }, { 2, -1, 0, 0, 1 }, { 3, 0, -1, -1, 0 }, { 3, 1, 0, 0, 1 } };
    for (std::size_t i = m_lights.size(); i-- > 0;) {
        const Core::THolder<CPowerParticle> light = m_lights[i];
        if (!light->MoveStraight(3.0f * dt))
            continue;
        const int x = light->m_cellX;
        const int y = light->m_cellY;
        if (light->m_steps > 5 || !Inside(x, y)) {
            RemoveParticle(m_lights, i);
            continue;
        }
        LightCell(x, y);
        const Core::THolder<CPowerItem> item = m_board[x][y]->GetItem();
        if (!item)
            continue;
        if (item->m_kind == Block) {
            item->Activate();
            // A panel that is already activated does not reach this branch, so further rays pass
            // over it.
            RemoveParticle(m_lights, i);
        } else if (item->m_kind == SolarPanel && !item->m_activated) {
            item->Activate();
            PropagateFrom(x, y);
            RemoveParticle(m_lights, i);
        } else if (item->m_kind == Mirror) {
            for (const auto& turn : kMirrors) {
                if (turn[0] != item->m_rotation || turn[1] != light->m_dx || turn[2] != light->m_dy)
                    continue;
                light->m_dx = turn[3];
                light->m_dy = turn[4];
                item->Activate();
                // Lowering the count to 2, below the 3 of a fresh straight ray, gives the turned
                // ray new reach.
                light->m_steps = 2;
                break;
            }
            // The lights not handled yet move on in the next frame.
            return;
        }
    }
}

void CPowerCore::UpdateWind(float dt)
{
    for (std::size_t i = m_winds.size(); i-- > 0;) {
        const Core::THolder<CPowerParticle> wind = m_winds[i];
        if (!wind->MoveStraight(2.0f * dt))
            continue;
        const int x = wind->m_cellX;
        const int y = wind->m_cellY;
        if (!Inside(x, y)) {
            RemoveParticle(m_winds, i);
            continue;
        }
        const Core::THolder<CPowerItem> item = m_board[x][y]->GetItem();
        if (!item)
            continue;
        // A propeller covers two cells, and only wind in its blade cell drives it. Power then
        // leaves from the base cell. The wind particle is not used up and flies on.
        if (item->m_kind == Propeller && !item->m_activated && FindPropellerBlade(m_board, x, y) == Cell(x, y)) {
            item->Activate();
            PlayLoopOnce("Puzz_power_propeller");
            const Cell base = FindPropellerBase(m_board, x, y);
            PropagateFrom(base.first, base.second);
        } else if (item->m_kind == Block) {
            item->Activate();
            RemoveParticle(m_winds, i);
        }
    }
}

// Brings the board back to a state from which PowerOn can start again: m_activated has to be
// cleared on items and wires, or PowerCell and PropagateFrom would skip them.
void CPowerCore::PowerOff()
{
    Core::PlaySound("Puzz_poweron", false, 0.0f);
    for (const Core::THolder<Core::CContainer>& glow : m_glows)
        glow->Remove(false);
    m_glows.clear();
    m_litCells.clear();
    m_powerOn = false;
    m_bubbleMachines.clear();
    m_lamps.clear();
    m_fans.clear();
    for (auto* list : { &m_bubbles, &m_lights, &m_winds })
        while (!list->empty())
            RemoveParticle(*list, list->size() - 1);
    for (const auto& column : m_board) {
        for (const Core::THolder<CPowerSlot>& slot : column) {
            if (const Core::THolder<CPowerItem> item = slot->GetItem())
                item->ResetActivation();
            slot->ResetSideWires();
        }
    }
}
