#pragma once
// The payload of one park board event. Senders build it on the stack and pass its address; the board does
// not keep it, and a receiver that needs it later copies it. Each converting constructor sets only its own
// member; the others keep their defaults.

#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "park/ParkObject.h"

#include <list>
#include <string>

class CParkBoardValueData : public Core::CRefCount {
public:
    CParkBoardValueData() = default;
    explicit CParkBoardValueData(const Core::Vector2& position_) : position(position_) {}
    explicit CParkBoardValueData(const int& intValue_) : intValue(intValue_) {}
    explicit CParkBoardValueData(const bool& boolValue_) : boolValue(boolValue_) {}
    explicit CParkBoardValueData(const std::string& text_) : text(text_) {}
    explicit CParkBoardValueData(Core::THolder<CParkObject> object_) : object(std::move(object_)) {}
    CParkBoardValueData(const CParkBoardValueData&) = default;
    CParkBoardValueData& operator=(const CParkBoardValueData&) = default;
    ~CParkBoardValueData() override = default;

    float realValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
    std::string text;
    Core::THolder<CParkObject> object;
    Core::Vector2 position;
    std::list<Core::THolder<CParkObject>> objects;
};
