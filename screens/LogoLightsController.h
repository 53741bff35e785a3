#pragma once
// Minimal stand-in of the title logo's light show, to be completed with the game screens: only the
// parts the generated logo hands over and its logo clip. No light sequence yet.

#include "core3/Action.h"
#include "core3/Container.h"

#include <vector>

class CLogoLightsController : public Core::CContainer, public Core::CActionWorker {
public:
    CLogoLightsController() = default;
    ~CLogoLightsController() override = default;

    virtual std::vector<Core::THolder<Core::CComponent>>& GetLightSprites() = 0;
    virtual std::vector<Core::THolder<Core::CComponent>>& GetLampSprites() = 0;
    virtual Core::THolder<Core::CComponent> GetFader() = 0;
    virtual Core::THolder<Core::CComponent> GetDarkSpot() = 0;
    virtual void PlayLogoClip() = 0;
};
