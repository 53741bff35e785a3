#pragma once
// The base of the generated shopper-card views: a control whose caption, caption shadow, item-picture
// anchor and shine each view supplies, and two clips of its animation (empty here). Game code holds a
// view through this base and never needs the concrete class after creation.

#include "core3/UI/ControlBase.h"

namespace Core {
class CLabel;
class CSprite;
} // namespace Core

namespace Anims {
class CPlace;
} // namespace Anims

class CShopperCardBaseAnim : public Core::UI::CControlBase {
public:
    CShopperCardBaseAnim() = default;
    ~CShopperCardBaseAnim() override = default;

    virtual Core::THolder<Core::CLabel> GetCaptionLabel() = 0;
    virtual Core::THolder<Core::CLabel> GetCaptionShadowLabel() = 0;
    virtual Core::THolder<Anims::CPlace> GetIconPlace() = 0;
    virtual Core::THolder<Core::CSprite> GetMetal() = 0;
    virtual void PlayClip0() { }
    virtual void PlayClip1() { }
};
