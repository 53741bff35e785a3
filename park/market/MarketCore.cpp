/*
 * Turns elapsed time into sales: Update waits out the interval and hands a random good's name to
 * SellItem, which books the sale and, through AddMarketSpace, resets the interval for the next
 * wait. The goods, counts and space live in the profile; the object itself keeps only its timer
 * and interval.
 */
#include "park/market/MarketCore.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "ispy/GameProgress.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr float kMinInterval = 4.0f;
constexpr float kSecondsPerSpace = 0.45f;
} // namespace

namespace {
// The current player's profile, looked up at every use: the market never outlives a change of player
// (its owner makes a new one), and no pointer into the profile collection is kept.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
} // namespace

int32_t& CMarketCore::SalesCount(PlayerProfile& profile)
{
    NamedNumber& number = profile.namedNumbers["MarketSalesCount"];
    number.name = "MarketSalesCount";
    return number.value;
}

int32_t& CMarketCore::SalesTotal(PlayerProfile& profile)
{
    NamedNumber& number = profile.namedNumbers["MarketSalesTotal"];
    number.name = "MarketSalesTotal";
    return number.value;
}

CMarketCore::CMarketCore() { SetInterval(Profile().marketSpace); }

void CMarketCore::SetInterval(int marketSpace)
{
    // A space of 20 gives 9 seconds; up to 8 the product is at most 3.6, so the minimum of 4
    // applies.
    m_interval = std::max(kMinInterval, kSecondsPerSpace * static_cast<float>(marketSpace));
}

void CMarketCore::Update(float dt)
{
    m_timer += dt;
    if (m_timer < m_interval)
        return;
    const std::vector<MarketEntry>& goods = Profile().marketEntries;
    if (!goods.empty()) {
        const std::size_t pick = static_cast<std::size_t>(std::rand()) % goods.size();
        // A copy: selling may erase the good.
        const std::string name = goods[pick].name;
        SellItem(name);
    }
    // Time beyond the interval is dropped: with an interval of 4, a single dt of 9 makes one sale,
    // not two.
    m_timer = 0.0f;
}

void CMarketCore::SellItem(const std::string& name)
{
    std::vector<MarketEntry>& goods = Profile().marketEntries;
    const auto good = std::find_if(goods.begin(), goods.end(), [&](const MarketEntry& e) { return e.name == name; });
    if (good == goods.end())
        return;
    SalesCount(Profile()) += 1;
    SalesTotal(Profile()) += good->price;
    good->quantity -= 1;
    // Kept as an index, so the good is looked up afresh after the space has been changed.
    const std::ptrdiff_t index = good - goods.begin();
    AddMarketSpace(CGameProgress::Instance().GetItemSize(name));
    if (goods[static_cast<std::size_t>(index)].quantity == 0)
        goods.erase(goods.begin() + index);
}

void CMarketCore::AddMarketSpace(int size)
{
    Profile().marketSpace += size;
    SetInterval(Profile().marketSpace);
}
