#pragma once
// Base of the park map's scene-entrance container: a control whose generated subclass hands out its
// entrances keyed by name. It takes being enabled only while it is (nearly) opaque, so the entrances
// cannot be clicked while the panel is still fading in.

#include "core3/UI/ControlBase.h"

#include <string>
#include <unordered_map>

class CISpyLevelsContainer : public Core::UI::CControlBase {
public:
    static constexpr float kMinimumEnabledOpacity = 0.95f;

    CISpyLevelsContainer() = default;
    ~CISpyLevelsContainer() override = default;

    void SetEnabled(bool enabled) override
    {
        const float opacity = GetParent() ? GetGlobalOpacity() : GetOpacity();
        Core::UI::CControlBase::SetEnabled(enabled && opacity >= kMinimumEnabledOpacity);
    }

    virtual std::unordered_map<std::string, Core::THolder<Core::CComponent>>& GetLevels() = 0;
};
