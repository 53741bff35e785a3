#pragma once
// Base of the generated Lock minigame board: a control whose places ("Place0" to "Place6") are found
// by name.

#include "core3/UI/ControlBase.h"

#include <string>
#include <unordered_map>

class CLockCoreAnim : public Core::UI::CControlBase {
public:
    CLockCoreAnim() = default;
    ~CLockCoreAnim() override;

    virtual Core::THolder<Core::CComponent> GetBoard() = 0;
    virtual Core::THolder<Core::CComponent> GetMovesNumber() = 0;
    virtual std::unordered_map<std::string, Core::THolder<Core::CComponent>>& GetPlaces() = 0;
};
