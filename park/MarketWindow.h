#pragma once
// Minimal stand-in of the park market's window, to be completed with the park's market: a control that is
// also an action worker and hands out the parts of its picture: the goods, the anchors of the seller,
// the money counter and the customers' way, and the list of buy places. Its hover only plays the first
// two state clips; the seller, the money counter and the customers come with the market.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

#include <vector>

class CMarketWindow : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    CMarketWindow() = default;
    ~CMarketWindow() override = default;

    void OnMouseEnter() override { PlayStateClip1(); }
    void OnMouseLeave() override { PlayStateClip2(); }

    virtual Core::THolder<Core::CComponent> GetGoods() = 0;
    virtual Core::THolder<Core::CComponent> GetMoneyPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetSellerPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetStartPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetEndPlace() = 0;
    virtual std::vector<Core::THolder<Core::CComponent>>& GetBuyPlaces() = 0;
};
