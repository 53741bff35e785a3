/*
 * Builds and copies event payloads. Each one-argument constructor fills a single member and leaves
 * the others at their defaults. Copies share the game object and the nested parts through holders,
 * so a change made inside a part shows in every copy.
 */
#include "ispy/board/BoardValueData.h"

#include "ispy/board/ISpyGameObject.h"

#include <utility>

namespace ISpy {

CBoardValueData::CBoardValueData() = default;

CBoardValueData::CBoardValueData(float value_) : value(value_) {}

CBoardValueData::CBoardValueData(const Core::Vector2& position_) : position(position_) {}

CBoardValueData::CBoardValueData(Core::THolder<CISpyGameObject> object_) : object(std::move(object_)) {}

CBoardValueData::CBoardValueData(std::string name_) : name(std::move(name_)) {}

// The count of the counted base is not copied: a copy starts unheld.
CBoardValueData::CBoardValueData(const CBoardValueData& other)
    : Core::CRefCount()
    , value(other.value)
    , name(other.name)
    , object(other.object)
    , position(other.position)
    , parts(other.parts)
{
}

// The reference count of the target is left alone, since its own holders go on counting it after
// the assignment.
CBoardValueData& CBoardValueData::operator=(const CBoardValueData& other)
{
    if (this == &other)
        return *this;
    value = other.value;
    name = other.name;
    object = other.object;
    position = other.position;
    parts = other.parts;
    return *this;
}

CBoardValueData::~CBoardValueData() = default;

} // namespace ISpy
