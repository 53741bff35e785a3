#pragma once
// The park market's window: a control that is also an action worker, whose picture (the generated
// class derived from it) hands out the goods, the anchors of the seller, the money counter and the
// customers' way, and the list of buy places. Its hover only plays the first two state clips. When
// attached it puts the seller at the seller place and the money counter (the current player's gold) at
// the money place, and lets one customer after another walk in from the start place, stop at a buy
// place picked at random, and walk on to the end place.

#include "core3/Action.h"
#include "core3/UI/ControlBase.h"

#include <vector>

class CMoneyLabel;

class CMarketWindow : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    // Customers walk this many design units a second and stand this long at their buy place; the next
    // one sets out this long after the last has left.
    static constexpr float kWalkSpeed = 80.0f;
    static constexpr float kBuyTime = 2.0f;
    static constexpr float kNextCustomerDelay = 1.0f;

    CMarketWindow();
    ~CMarketWindow() override;

    void OnMouseEnter() override { PlayStateClip1(); }
    void OnMouseLeave() override { PlayStateClip2(); }
    // The first time only: the seller, the money counter and the first customer.
    void OnAttached() override;
    // The customers' walks, and the money counter when the player's gold changed.
    void OnUpdate(const float& dt) override;
    // Ends the walks (they hold the customer) before the window leaves its parent.
    void Remove(bool unload) override;

    virtual Core::THolder<Core::CComponent> GetGoods() = 0;
    virtual Core::THolder<Core::CComponent> GetMoneyPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetSellerPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetStartPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetEndPlace() = 0;
    virtual std::vector<Core::THolder<Core::CComponent>>& GetBuyPlaces() = 0;

    Core::THolder<Core::CContainer> GetSeller() const { return m_seller; }
    Core::THolder<CMoneyLabel> GetMoneyCounter() const;
    // The customer on its way; empty between two customers.
    Core::THolder<Core::CContainer> GetCustomer() const { return m_customer; }
    // The buy place the customer on its way stops at.
    Core::THolder<Core::CComponent> GetCustomerBuyPlace() const { return m_buyPlace; }

private:
    void SendCustomer();
    void CustomerLeft();
    void ShowGold();

    Core::THolder<Core::CContainer> m_seller;
    Core::THolder<CMoneyLabel> m_moneyCounter;
    Core::THolder<Core::CContainer> m_customer;
    Core::THolder<Core::CComponent> m_buyPlace;
    int m_shownGold = -1;
    bool m_started = false;
};
