#pragma once
// Base of the generated Two Match board picture: the anchors of the board, the quota texts, the
// finish button, the lights ("Light0" to "Light12") and the cogwheels ("Cogwheel0" to "Cogwheel13").

#include "core3/Container.h"

#include <vector>

class CTwoMatchWallpaper : public Core::CContainer {
public:
    CTwoMatchWallpaper() = default;
    ~CTwoMatchWallpaper() override;

    virtual Core::THolder<Core::CComponent> GetBoardPos() = 0;
    virtual Core::THolder<Core::CComponent> GetQuotaPos() = 0;
    virtual Core::THolder<Core::CComponent> GetNeedQuotaPos() = 0;
    virtual Core::THolder<Core::CComponent> GetWiredCardsPos() = 0;
    virtual Core::THolder<Core::CComponent> GetFinishButton() = 0;
    virtual std::vector<Core::THolder<Core::CComponent>>& GetLights() = 0;
    virtual std::vector<Core::THolder<Core::CComponent>>& GetCogwheels() = 0;
};
