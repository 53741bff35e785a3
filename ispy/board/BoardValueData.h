#pragma once
// The payload of every board event. Senders build it on the stack and pass it by reference; receivers
// read only the members their event id defines.

#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <list>
#include <string>

class CISpyGameObject;

namespace ISpy {

class CBoardValueData : public Core::CRefCount {
public:
    CBoardValueData();
    explicit CBoardValueData(float value);
    explicit CBoardValueData(const Core::Vector2& position);
    explicit CBoardValueData(Core::THolder<CISpyGameObject> object);
    explicit CBoardValueData(std::string name);
    // Every member copied; parts element by element (the holders are shared).
    CBoardValueData(const CBoardValueData& other);
    CBoardValueData& operator=(const CBoardValueData& other);
    ~CBoardValueData() override;

    float value = 0.0f;
    std::string name;
    Core::THolder<CISpyGameObject> object;
    Core::Vector2 position;
    std::list<Core::THolder<CBoardValueData>> parts;
};

} // namespace ISpy
