#pragma once
// Hover and click for the map objects: turns the pointer events that the map camera forwards in camera
// coordinates into object events: 14 the pointer entered an object, 13 it left it, 15 the object was
// clicked (a press and release no more than 2 pixels apart). The topmost object under the pointer wins.
// Clicks inside the object "Tutorial" go to the tutorials as 51; objects marked "Tutorial" are not
// clicked from the map.

#include "core3/Action.h"
#include "core3/MathTypes.h"
#include "park/board/ParkBoardStrategyBase.h"

class CControlEventsMapStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    CControlEventsMapStrategy() = default;
    ~CControlEventsMapStrategy() override = default;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    std::string GetName() override { return "ClickParkMap"; }

    // A click at that camera position.
    void OnMapClick(Core::Vector2 position);

private:
    bool m_pressed = false;
    Core::Vector2 m_pressPosition;
    int m_lastPointerEvent = 0;
};
