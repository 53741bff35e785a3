#pragma once
// The tab button of the bonus screen's top row. Each generated tab supplies its two pairs of fill
// sprites: the green pair is the look of a tab whose page is not on show, the blue pair that of the tab
// whose page is; the bonus screen shows one pair and hides the other.

#include "core3/Sprite.h"
#include "core3/UI/Button.h"

class CBonusTopButton : public Core::UI::CButton {
public:
    CBonusTopButton() = default;
    ~CBonusTopButton() override = default;

    virtual Core::THolder<Core::CSprite> GetGreenBack() = 0;
    virtual Core::THolder<Core::CSprite> GetGreenOver() = 0;
    virtual Core::THolder<Core::CSprite> GetBlueBack() = 0;
    virtual Core::THolder<Core::CSprite> GetBlueOver() = 0;
};
