/*
 * Stateless calculations: each result follows from the arguments alone.
 */
#include "Features/OfflineMoney/OfflineMoneyRules.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

int32_t OfflineMoneyRules::CoinFlyovers(double offlineTime, double maxOfflineTime)
{
    // A cap of zero or less counts as reached, which also avoids the division. Away 3 of 12: 0.25
    // * 7 = 1.75, rounded to 2, plus 3 gives 5.
    const double share = maxOfflineTime > 0.0 ? std::clamp(offlineTime / maxOfflineTime, 0.0, 1.0) : 1.0;
    return int32_t(std::nearbyint(share * EXTRA_COINS)) + MIN_COINS;
}

OfflineMoneyStage OfflineMoneyRules::NextStage(const OfflineMoneyTargets& targets)
{
    // The order sets the sequence: with 0 visible, Basic 100 and WithExclusiveShips 150, Plain
    // comes first.
    if (!targets.Basic.IsZero() && targets.Visible < targets.Basic)
        return OfflineMoneyStage::Plain;
    if (!targets.WithExclusiveShips.IsZero() && targets.Visible < targets.WithExclusiveShips)
        return OfflineMoneyStage::ExclusiveShips;
    if (targets.Boosted && targets.Visible < targets.Total)
        return OfflineMoneyStage::SuperBonus;
    return OfflineMoneyStage::None;
}

LargeNumber OfflineMoneyRules::CountedValue(const LargeNumber& start, const LargeNumber& target,
                                            float progress)
{
    return start + (target - start) * LargeNumber(std::clamp(progress, 0.0f, 1.0f));
}

} // namespace Ostrel::Game
