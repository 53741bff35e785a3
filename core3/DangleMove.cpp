/*
 * Implements a damped swing and a mouse-driven drag. The swing is computed anew in every Update
 * from elapsed time and a decaying energy. Dragging is a small state machine run by UpdateDrag:
 * the hover state decides whether a press counts, the drag state decides what press and release
 * mean, and g_dragged lets one object at a time own the mouse. StartDrag and EndDrag claim and
 * release that ownership and raise the events.
 */
#include "core3/DangleMove.h"

#include "core3/Component.h"
#include "core3/SoundActions.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <cmath>
#include <utility>

namespace {

// The object being dragged; not held, cleared by its destructor.
CDragable* g_dragged = nullptr;

// A release within this many pixels of the grab point on both axes turns a press into a pick-up.
constexpr float kClickSlack = 5.0f;

} // namespace

// ---------------------------------------------------------------------------------------------------------
// CDangleMoveAction

Core::THolder<Core::CActionBase> CDangleMoveAction::Create(
    Core::THolder<Core::CComponent> target, float energy, float period, int amplitude, float damping)
{
    return Core::THolder<Core::CActionBase>(
        new CDangleMoveAction(std::move(target), energy, period, amplitude, damping));
}

CDangleMoveAction::CDangleMoveAction(
    Core::THolder<Core::CComponent> target, float energy, float period, int amplitude, float damping)
    : m_target(std::move(target))
    , m_amplitude(amplitude)
    , m_energy(energy)
    , m_period(period)
    , m_damping(damping)
{
}

CDangleMoveAction::~CDangleMoveAction() = default;

void CDangleMoveAction::Start() { }

// Only the sine's phase uses dt; smoothing and damping are applied once per call, so their pace
// follows the update rate. The period must not be zero.
void CDangleMoveAction::Update(const float& dt)
{
    constexpr float halfPi = 1.5707964f;
    m_time += dt;
    // A first-order filter: the swing grows smoothly towards the energy.
    m_smoothedEnergy = m_smoothedEnergy * 0.995f + m_energy * 0.005f;
    // The sine first peaks when m_time equals m_period, since its argument is then half pi.
    m_angle = std::sin(m_time * halfPi / m_period) * (static_cast<float>(m_amplitude) * m_smoothedEnergy);
    if (m_target)
        m_target->SetRotation(m_angle);
    m_energy *= m_damping;
    // With damping 0.9 and energy 1 the action ends after 22 updates, when the energy falls below
    // 0.1. The target keeps its last angle.
    if (m_energy <= 1.0f - m_damping)
        m_finished = true;
}

// ---------------------------------------------------------------------------------------------------------
// CDragable

CDragable::CDragable() = default;

CDragable::~CDragable()
{
    if (g_dragged == this)
        g_dragged = nullptr;
}

CDragable* CDragable::GetDraggedObject() { return g_dragged; }

Core::THolder<CDragable> CDragable::HolderOnThis()
{
    // A holder on an object nobody holds yet would destroy it when let go.
    return Core::THolder<CDragable>(GetRefCount() > 0 ? this : nullptr);
}

void CDragable::SetDragEnabled(bool enabled)
{
    if (g_dragged == this)
        g_dragged = nullptr;
    m_dragEnabled = enabled;
}

void CDragable::StartDrag(float x, float y)
{
    if (g_dragged)
        return;
    g_dragged = this;
    m_startPosition = GetPosition();
    m_grabPoint = Core::Vector2(x, y);
    Core::PlaySound(m_startSound, false, 0.0f);
    const Core::THolder<CDragable> self = HolderOnThis();
    m_dragStartEvent.Invoke(self);
}

void CDragable::EndDrag()
{
    if (g_dragged != this)
        return;
    // The holder keeps this object alive if a handler lets go of it. Handlers still see it as the
    // dragged object, because g_dragged is cleared last, and only if they have not changed it.
    const Core::THolder<CDragable> self = HolderOnThis();
    m_dragEndEvent.Invoke(self);
    m_dragState = 3;
    Core::PlaySound(m_endSound, false, 0.0f);
    if (g_dragged == this)
        g_dragged = nullptr;
}

void CDragable::UpdateDrag()
{
    if (!m_dragEnabled)
        return;
    const Core::THolder<CDragable> self = HolderOnThis();
    Core::CInputManager& input = Core::CInputManager::Instance();
    const Core::Vector2 mouse = input.m_mousePosition;
    const bool pressed = input.IsMouseButtonDown(sf::Mouse::Left);
    const bool over = HitTest(mouse);

    // Hovering with the button up must come first, so a press that began elsewhere and slides onto
    // the object does not grab it.
    if (m_hoverState == 0 && over && !pressed)
        m_hoverState = 1;
    if ((m_hoverState == 1 || m_hoverState == 2) && !over && m_dragState != 1)
        m_hoverState = 0;
    if (m_hoverState == 1 && pressed) {
        m_hoverState = 2;
        // State 0 means the object is already attached by a click, so this press begins the drop;
        // otherwise it begins a new drag.
        if (m_dragState == 0) {
            m_dragState = 1;
        } else {
            StartDrag(mouse.x, mouse.y);
            m_dragState = 2;
        }
    }
    if (m_buttonWasDown && !pressed) {
        if (m_dragState == 2) {
            // Grabbed at (100, 100), a release at (103, 104) leaves the object attached, while one
            // at (106, 100) drops it. For an object that is already the dragged one, StartDrag
            // returns at once and the first grab point stays in force.
            if (std::fabs(mouse.x - m_grabPoint.x) > kClickSlack
                || std::fabs(mouse.y - m_grabPoint.y) > kClickSlack) {
                EndDrag();
            } else {
                StartDrag(mouse.x, mouse.y);
                m_dragState = 0;
            }
        } else if (m_dragState == 1) {
            EndDrag();
        }
        m_hoverState = 0;
    }
    m_buttonWasDown = pressed;
    // The offset is measured from the grab point, so the object does not jump to the cursor. In
    // state 1 it stands still until the release drops it.
    if ((m_dragState == 0 || m_dragState == 2) && g_dragged == this)
        SetPosition(
            m_startPosition.x + (mouse.x - m_grabPoint.x), m_startPosition.y + (mouse.y - m_grabPoint.y));
}
