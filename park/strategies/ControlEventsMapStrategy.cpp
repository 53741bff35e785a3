/*
 * Translates raw mouse events of the camera and the interface into object events on the board:
 * enter, leave and click. A press and release close together become a click, which OnMapClick
 * directs to the tutorial object or to the topmost object. Hover state is kept on the objects
 * themselves, while m_lastPointerEvent remembers whether the pointer was last over the map or the
 * interface.
 */
#include "park/strategies/ControlEventsMapStrategy.h"

#include "core3/UI/InputManager.h"
#include "core3/UI/ControlBase.h"
#include "park/board/ParkBoard.h"

#include <cmath>

std::list<int> CControlEventsMapStrategy::GetEvents()
{
    return { ParkEvents::MapMouseDown, ParkEvents::CameraMouseDown, ParkEvents::CameraMouseUp,
        ParkEvents::CameraMouseMove, ParkEvents::InterfaceMouseMove };
}

void CControlEventsMapStrategy::OnEvent(int id, CParkBoardValueData* data)
{
    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (!scene || !data)
        return;
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    switch (id) {
    case ParkEvents::CameraMouseDown:
        m_pressed = true;
        m_pressPosition = mouse;
        break;
    case ParkEvents::CameraMouseUp: {
        // A release without a recorded press, such as one begun elsewhere, is no click.
        if (!m_pressed)
            break;
        m_pressed = false;
        const float dx = mouse.x - m_pressPosition.x;
        const float dy = mouse.y - m_pressPosition.y;
        // Tells a click from a drag, measured on the input manager's mouse position rather than
        // the event's. From (100, 100) to (101, 101) is about 1.41 and clicks; to (102, 101) is
        // about 2.24 and does not.
        if (std::sqrt(dx * dx + dy * dy) <= 2.0f)
            OnMapClick(data->position);
        break;
    }
    case ParkEvents::CameraMouseMove: {
        m_lastPointerEvent = ParkEvents::CameraMouseMove;
        const Core::Vector2 position = data->position;
        const Core::THolder<CParkObject> top = scene->FindObjectAt(position);
        // A copy: handlers may change the object list.
        const std::list<Core::THolder<CParkObject>> objects = scene->GetObjects();
        for (const Core::THolder<CParkObject>& object : objects) {
            // Leaves go out before the enter below, so listeners finish with the old object first.
            // With nothing under the pointer, top is empty and each hovered object is left.
            if (object->IsHovered() && object != top) {
                object->SetHovered(false);
                CParkBoardValueData leave(object);
                leave.position = position;
                GetBoard()->SendEvent(ParkEvents::ObjectLeave, &leave);
            }
        }
        if (top && !top->IsHovered()) {
            top->SetHovered(true);
            CParkBoardValueData enter(top);
            enter.position = position;
            GetBoard()->SendEvent(ParkEvents::ObjectEnter, &enter);
        }
        break;
    }
    case ParkEvents::InterfaceMouseMove: {
        // Clears the hover once, on the first move from map to interface; further interface moves
        // stop here until the map reports a move again.
        if (m_lastPointerEvent != ParkEvents::CameraMouseMove)
            break;
        m_lastPointerEvent = ParkEvents::InterfaceMouseMove;
        const std::list<Core::THolder<CParkObject>> objects = scene->GetObjects();
        for (const Core::THolder<CParkObject>& object : objects) {
            if (object->IsHovered()) {
                object->SetHovered(false);
                CParkBoardValueData leave(object);
                GetBoard()->SendEvent(ParkEvents::ObjectLeave, &leave);
            }
        }
        break;
    }
    default:
        break;
    }
}

void CControlEventsMapStrategy::OnMapClick(Core::Vector2 position)
{
    const Core::THolder<CParkMapScene> scene = GetBoard()->GetScene();
    if (!scene)
        return;
    const Core::THolder<CParkObject> tutorial = scene->FindObject("Tutorial");
    // The tutorial object is tested by itself before the general search, so it takes the click
    // even when another object lies above it.
    if (tutorial && tutorial->HitTest(position)) {
        CParkBoardValueData click;
        click.position = position;
        GetBoard()->SendEvent(ParkEvents::TutorialObjectClick, &click);
        return;
    }
    const Core::THolder<CParkObject> top = scene->FindObjectAt(position);
    // A topmost object marked as tutorial swallows the click; nothing beneath it is tried.
    if (!top || top->HasAttribute("Tutorial"))
        return;
    CParkBoardValueData click;
    click.object = top;
    click.position = position;
    GetBoard()->SendEvent(ParkEvents::ObjectClick, &click);
}
