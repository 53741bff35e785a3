#pragma once
// Minimal stand-in of the park map's scene-entrance container base, to be completed with the scene
// selection: a control whose generated subclass hands out its entrances keyed by name. Enabling it only
// while it is (nearly) opaque is not there yet.

#include "core3/UI/ControlBase.h"

#include <string>
#include <unordered_map>

class CISpyLevelsContainer : public Core::UI::CControlBase {
public:
    CISpyLevelsContainer() = default;
    ~CISpyLevelsContainer() override = default;

    virtual std::unordered_map<std::string, Core::THolder<Core::CComponent>>& GetLevels() = 0;
};
