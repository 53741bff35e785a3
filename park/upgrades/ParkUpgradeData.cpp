/*
 * Searches the game database for upgrade definitions, prices a level and reads or writes the
 * current player's upgrade fields. Profile() is asked again on each access to player data, so a
 * returned reference belongs to the profile that was current at that moment. GetPrice reads the
 * stored state for an ordinary upgrade, so the price has to be taken before SetState records the
 * new level.
 */
#include "park/upgrades/ParkUpgradeData.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"

#include <algorithm>

namespace ParkUpgrades {

namespace {
    constexpr int kStateList = 1;
    constexpr int kAppliedList = 5;
    constexpr int kFirstCastlePart = 30;
    constexpr int kChangePrice = 50;
} // namespace

AD::ParkUpgradeData FindById(int id)
{
    for (const AD::ParkUpgradeData& data : g_gameDatabase.parkUpgrades)
        if (data.id == id)
            return data;
    return AD::ParkUpgradeData();
}

AD::ParkUpgradeData FindByName(const std::wstring& name)
{
    for (const AD::ParkUpgradeData& data : g_gameDatabase.parkUpgrades)
        if (data.name == name)
            return data;
    return AD::ParkUpgradeData();
}

int GetPrice(int id, int level)
{
    const AD::ParkUpgradeData data = FindById(id);
    // The player's state plays no part in a castle price. Id 31 level 2 gives 93 + 2 - 90 - 1 = 4,
    // the fifth entry; id 30 level 1 gives entry 0.
    if (data.flag) {
        // The data keeps castle parts at 30 and above with levels 1 to 3; anything else has no price.
        const int index = 3 * id + level - 3 * kFirstCastlePart - 1;
        const std::vector<int32_t>& prices = g_gameDatabase.castlePrices;
        if (level < 1 || level > 3 || index < 0 || static_cast<std::size_t>(index) >= prices.size())
            return 0;
        return prices[static_cast<std::size_t>(index)];
    }
    const int base = static_cast<int>(data.value);
    const int state = GetState(id);
    if (level == state)
        return 0;
    // A positive state here means another level is bought. State 0 and the negative codes fall
    // through to the base price.
    if (state > 0)
        return kChangePrice;
    return base;
}

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

int GetState(int id)
{
    const std::vector<int16_t>& states = Profile().shortLists[kStateList];
    if (id < 0 || static_cast<std::size_t>(id) >= states.size())
        return 0;
    return states[static_cast<std::size_t>(id)];
}

void SetState(int id, int state)
{
    if (id < 0)
        return;
    std::vector<int16_t>& states = Profile().shortLists[kStateList];
    // New slots get 0, which is also what GetState answers beyond the end, so growing the list
    // changes no other upgrade's state.
    if (static_cast<std::size_t>(id) >= states.size())
        states.resize(static_cast<std::size_t>(id) + 1, 0);
    states[static_cast<std::size_t>(id)] = static_cast<int16_t>(state);
}

std::vector<std::wstring>& AppliedLevels() { return Profile().wordLists[kAppliedList]; }

bool IsApplied(const std::wstring& key)
{
    const std::vector<std::wstring>& applied = AppliedLevels();
    return std::find(applied.begin(), applied.end(), key) != applied.end();
}

std::wstring LevelKey(const std::wstring& upgradeName, int level)
{
    return upgradeName + L"_" + std::to_wstring(level);
}

int& CastleUpgradeCount() { return Profile().value90; }

int& ChosenCrest() { return Profile().castleCrestState; }

} // namespace ParkUpgrades
