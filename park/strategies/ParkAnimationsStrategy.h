#pragma once
// The park map's ambient animations: every map object named "place_<Name>_nsoftanim" gets the animation
// registered as Name in the folder MapAnimations and leaves the object list (drawn, never hovered or
// clicked). "MapBubbles1" is decoration that netbook mode leaves out, also when switched on later.

#include "core3/Action.h"
#include "core3/Container.h"
#include "park/board/ParkBoardStrategyBase.h"

#include <list>

class CParkAnimationsStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    CParkAnimationsStrategy() = default;
    ~CParkAnimationsStrategy() override;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    std::string GetName() override { return "ParkAnimations"; }
    bool Init() override;

    const std::list<Core::THolder<Core::CContainer>>& GetAmbientAnimations() const { return m_ambient; }

private:
    std::list<Core::THolder<Core::CContainer>> m_ambient;
};
