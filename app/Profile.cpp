/*
 * Cuts coin balances to whole numbers and applies MD3_RECORD_IO to PlayerProfile.
 */
#include "app/Profile.h"

#include "app/RecordIO.h"

#include <algorithm>
#include <cmath>

int WholeCoins(float coins)
{
    // std::clamp would let NaN through, and converting NaN to int is undefined.
    if (std::isnan(coins))
        return 0;
    return int(std::clamp(coins, -kMostCoins, kMostCoins));
}

MD3_RECORD_IO(PlayerProfile)
