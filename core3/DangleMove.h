#pragma once
// Two small movement devices. CDangleMoveAction swings a component about its rotation like something
// hanging from a string: the amplitude eases in and a damping factor can make the swing die away.
// CDragable is a container the player picks up and moves with the mouse, either by pressing, moving and
// releasing, or by clicking to pick it up and clicking again to drop it; only one object is dragged at a
// time.

#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/Event.h"
#include "core3/MathTypes.h"

#include <string>

namespace Core {
class CComponent;
}

class CDangleMoveAction : public Core::CActionBase {
public:
    // period: a quarter of a full swing, in seconds; amplitude: radians per unit of energy; damping: the
    // factor applied to the energy in every update (1 never ends: the owner clears the worker).
    static Core::THolder<Core::CActionBase> Create(
        Core::THolder<Core::CComponent> target, float energy, float period, int amplitude, float damping);

    CDangleMoveAction(
        Core::THolder<Core::CComponent> target, float energy, float period, int amplitude, float damping);
    ~CDangleMoveAction() override;

    void Start() override;
    void Update(const float& dt) override;

    float GetEnergy() const { return m_energy; }
    float GetSmoothedEnergy() const { return m_smoothedEnergy; }
    float GetAngle() const { return m_angle; }

private:
    Core::THolder<Core::CComponent> m_target;
    float m_time = 0.0f;
    float m_smoothedEnergy = 0.0f;
    int m_amplitude;
    float m_energy;
    float m_angle = 0.0f;
    float m_period;
    float m_damping;
};

class CDragable : public Core::CContainer {
public:
    using DragEvent = Core::CEvent1<Core::THolder<CDragable>>;

    CDragable();
    // Clears the global when this is the dragged object.
    ~CDragable() override;

    // Off: a drag in progress is let go (no end event, no sound) and UpdateDrag does nothing.
    void SetDragEnabled(bool enabled);
    bool IsDragEnabled() const { return m_dragEnabled; }
    // Becomes the dragged object grabbed at (x, y), unless something is already dragged.
    void StartDrag(float x, float y);
    // Drops this object when it is the dragged one.
    void EndDrag();
    // Once per frame, by the owner: follows the mouse and the left button.
    void UpdateDrag();

    void SetStartDragSound(const std::string& name) { m_startSound = name; }
    void SetEndDragSound(const std::string& name) { m_endSound = name; }

    // The object being dragged, or null.
    static CDragable* GetDraggedObject();

    // Raised with this object (an empty holder when nobody holds it).
    DragEvent m_dragStartEvent;
    DragEvent m_dragEndEvent;

private:
    Core::THolder<CDragable> HolderOnThis();

    bool m_dragEnabled = true;
    int m_hoverState = 0; // 0 idle, 1 over with the button up, 2 pressed over it
    int m_dragState = 3; // 3 not dragged, 2 held down, 0 attached after a click, 1 pressed while attached
    bool m_buttonWasDown = false;
    Core::Vector2 m_grabPoint;
    Core::Vector2 m_startPosition;
    std::string m_startSound = "StartDragDef";
    std::string m_endSound = "EndDragDef";
};
