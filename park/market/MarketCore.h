#pragma once
// The park's market: it sells the goods of the current player's market list in the background, one
// piece at a time. Every interval it picks a random good of the list and sells a piece of it: the
// profile's sales count and sales total grow, the good's quantity drops (a good with none left leaves
// the list), and the catalogue size of the good sold widens the market space, which lengthens the next
// interval (max(4, 0.45 x market space) seconds).
//
// The game-progress object (ispy/GameProgress.h) holds the one market, makes a new one whenever the
// settings have been read or the current player changes (the market works on the list of the player
// that was current when it was made), and advances it every frame outside seek-and-sprint rounds.

#include "core3/RefCount.h"

#include <cstdint>
#include <string>

struct PlayerProfile;

class CMarketCore : public Core::CRefCount {
public:
    // The profile's counts that the market keeps, as named numbers ("MarketSalesCount", "MarketSalesTotal"):
    // the pieces sold and the sum of their prices.
    static int32_t& SalesCount(PlayerProfile& profile);
    static int32_t& SalesTotal(PlayerProfile& profile);

    // A market over the current profile's list, its timer at 0.
    CMarketCore();

    // Adds dt to the timer; once the interval has passed, sells a piece of a random good (none when
    // the list is empty) and starts the timer again.
    void Update(float dt);
    // Sells one piece of the first good of that name; nothing when the list has none.
    void SellItem(const std::string& name);
    // Widens the market space by size and sets the interval by it.
    void AddMarketSpace(int size);

    float GetInterval() const { return m_interval; }
    float GetTimer() const { return m_timer; }

private:
    void SetInterval(int marketSpace);

    float m_timer = 0.0f;
    float m_interval = 0.0f;
};
