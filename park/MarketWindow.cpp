/*
 * Runs the market scene as a loop of queued actions: a customer walks in, waits, walks out, and a
 * callback then queues a pause whose own callback sends the next one. OnUpdate drives that queue
 * and refreshes the gold counter, so neither moves unless the window is updated. The callbacks are
 * bound to this window, which is why the queue is emptied when the window is removed.
 */
#include "park/MarketWindow.h"

#include "anims/park/TheodoreShadow.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "screens/MoneyLabel.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSellerDepth = 4;
constexpr int kCustomerDepth = 6;
constexpr int kMoneyCounterDepth = 71;
const char* const kGoldIcon = "Images/ISpyScreen/GoldCoinIcon.png";
const char* const kMoneyFont = "Fonts/Tahoma_16.bin";

using WindowCall = Core::CMethodDelegate0<CMarketWindow, void>;

// Asks for the current profile on each call, so a change of player shows at the next update.
int PlayerGold() { return WholeCoins(CProfileManager::Instance().GetCurrentProfile().coins); }

// The duration follows from the distance, which keeps the pace equal on long and short ways: 160
// units at 80 a second take 2 seconds.
Core::THolder<Core::CActionBase> Walk(
    const Core::THolder<Core::CContainer>& who, const Core::Vector2& from, const Core::Vector2& to)
{
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    return Core::CFlyAction::CreateMove(Core::THolder<Core::CComponent>(who), distance / CMarketWindow::kWalkSpeed,
        Core::DoLineStrategy<Core::Vector2>::Create(from, to), false);
}

} // namespace

CMarketWindow::CMarketWindow() = default;

CMarketWindow::~CMarketWindow() = default;

Core::THolder<CMoneyLabel> CMarketWindow::GetMoneyCounter() const { return m_moneyCounter; }

void CMarketWindow::OnAttached()
{
    CControlBase::OnAttached();
    // Being attached again must not add a second seller and counter or start a second chain of
    // customers beside the first.
    if (m_started)
        return;
    m_started = true;

    if (const Core::THolder<Core::CComponent> place = GetSellerPlace()) {
        m_seller = Anims::CTheodoreShadow::New();
        m_seller->SetName(L"Seller");
        m_seller->SetPosition(place->GetPosition());
        m_seller->SetDepth(kSellerDepth);
        AddChild(m_seller);
    }
    if (const Core::THolder<Core::CComponent> place = GetMoneyPlace()) {
        m_moneyCounter = CMoneyLabel::Create(kGoldIcon, Core::GetFont(kMoneyFont), L"0", sf::Color::White);
        m_moneyCounter->SetName(L"MoneyCounter");
        m_moneyCounter->SetPosition(place->GetPosition());
        m_moneyCounter->SetDepth(kMoneyCounterDepth);
        AddChild(m_moneyCounter);
        ShowGold();
    }
    SendCustomer();
}

void CMarketWindow::OnUpdate(const float& dt)
{
    CControlBase::OnUpdate(dt);
    UpdateActions(dt);
    ShowGold();
}

void CMarketWindow::Remove(bool unload)
{
    ClearActions();
    CControlBase::Remove(unload);
}

void CMarketWindow::ShowGold()
{
    if (!m_moneyCounter)
        return;
    const int gold = PlayerGold();
    // Runs on every update, so the text is rebuilt only for a new amount. The shown amount starts
    // at -1, which lets the first call write even a balance of 0.
    if (gold == m_shownGold)
        return;
    m_shownGold = gold;
    m_moneyCounter->SetText(std::to_wstring(gold));
}

void CMarketWindow::SendCustomer()
{
    const Core::THolder<Core::CComponent> start = GetStartPlace();
    const Core::THolder<Core::CComponent> end = GetEndPlace();
    // Empty holders are dropped first, so the pick below has a real place to read a position from
    // and the remainder is never taken by zero.
    std::vector<Core::THolder<Core::CComponent>> buyPlaces;
    for (const Core::THolder<Core::CComponent>& place : GetBuyPlaces())
        if (place)
            buyPlaces.push_back(place);
    // A picture without its way or its buy places has no customers.
    if (!start || !end || buyPlaces.empty())
        return;
    // With three places left, a random value of 7 picks index 1.
    m_buyPlace = buyPlaces[static_cast<std::size_t>(std::rand()) % buyPlaces.size()];
    m_customer = Anims::CTheodoreShadow::New();
    m_customer->SetName(L"Customer");
    m_customer->SetPosition(start->GetPosition());
    m_customer->SetDepth(kCustomerDepth);
    AddChild(m_customer);

    const Core::Vector2 buy = m_buyPlace->GetPosition();
    const Core::THolder<Core::CActionBase> walk = Walk(m_customer, start->GetPosition(), buy);
    walk->Then(Core::CWaitAction::Create(kBuyTime))
        ->Then(Walk(m_customer, buy, end->GetPosition()))
        ->Then(Core::Execute(WindowCall::Create(this, &CMarketWindow::CustomerLeft)));
    // Only the head of the chain is queued; the wait, the second walk and the callback hang on it
    // and follow in turn.
    QueueAction(walk);
}

void CMarketWindow::CustomerLeft()
{
    if (m_customer)
        m_customer->Remove(false);
    // Letting go of both holders makes the getters report no customer during the pause.
    m_customer = Core::THolder<Core::CContainer>();
    m_buyPlace = Core::THolder<Core::CComponent>();
    const Core::THolder<Core::CActionBase> pause = Core::CWaitAction::Create(kNextCustomerDelay);
    pause->Then(Core::Execute(WindowCall::Create(this, &CMarketWindow::SendCustomer)));
    QueueAction(pause);
}
