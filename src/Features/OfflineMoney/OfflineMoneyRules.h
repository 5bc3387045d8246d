#pragma once

#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>

namespace Ostrel::Game
{

// The stages in which the offline-money screen counts the money up: the plain earnings, then the
// exclusive ships' share, then the bought super bonus; None when nothing is left to count.
enum class OfflineMoneyStage : int32_t
{
    None,
    Plain,
    ExclusiveShips,
    SuperBonus,
};

// What the stage choice looks at: the targets not yet counted to (zero once their count has
// started), the whole amount, the value shown, and whether the offline earnings are boosted.
struct OfflineMoneyTargets
{
    LargeNumber Basic;
    LargeNumber WithExclusiveShips;
    LargeNumber Total;
    LargeNumber Visible;
    bool Boosted = false;
};

// The plain rules of the offline-money screen.
class OfflineMoneyRules
{
public:
    static constexpr int32_t MIN_COINS = 3;
    static constexpr int32_t EXTRA_COINS = 7;

    // The coins that fly on the claim: 3 for no time away, 10 at the cap or above, the share
    // of the cap times 7 taken to the nearest integer (halves to the even one) plus 3 between.
    static int32_t CoinFlyovers(double offlineTime, double maxOfflineTime);
    // The first stage that still has something to count above the shown value.
    static OfflineMoneyStage NextStage(const OfflineMoneyTargets& targets);
    // The value shown at progress (clamped to 0..1) of a count from start to target.
    static LargeNumber CountedValue(const LargeNumber& start, const LargeNumber& target, float progress);
};

} // namespace Ostrel::Game
