#pragma once

#include "Shared/DateTime.h"

#include <cstdint>
#include <string_view>

namespace Ostrel::Game
{
class GenericSettings;
}

// The arithmetic of a town's offline earnings, apart from the town: how long the town counts as
// away, how many seconds of income that is worth at the two rates, the share that exclusive ships
// add, and which claim pays what. Every step is a handful of operations whatever the time away.
class OfflineEarnings
{
public:
    // The earn sources of the three kinds of claim.
    static constexpr std::string_view SOURCE_PLAIN = "offlineMoney";
    static constexpr std::string_view SOURCE_ADS = "offlineMoneyAds";
    static constexpr std::string_view SOURCE_PREMIUM = "offlineMoneyPremium";

    // One measurement of the time away.
    struct Measurement
    {
        // Offline seconds to pay, after the minimum and the cap.
        double Seconds = 0.0;
        // The seconds away before the minimum and the cap.
        double Uncapped = 0.0;
        // The absence was shorter than the minimum: the deactivation time is to be cleared.
        bool ClearDeactivation = false;
    };

    // A stored time is set when its ticks are above 0.
    static bool IsSet(Ostrel::Shared::DateTime time) { return time.Ticks() > 0; }
    // Seconds from since to now (negative when the clock went back).
    static double SecondsBetween(Ostrel::Shared::DateTime since, Ostrel::Shared::DateTime now);
    // Nothing when deactivationTime is unset; below minSeconds (also a negative span) nothing, and
    // the deactivation time is to be cleared; above maxSeconds the cap.
    static Measurement Measure(Ostrel::Shared::DateTime deactivationTime, Ostrel::Shared::DateTime now,
                               double minSeconds, double maxSeconds);
    // Seconds of income worth paying for offlineTime: up to OfflineTimeForMultiplier2 at
    // OfflineMoneyPerSecMultiplier, the rest at OfflineMoneyPerSecMultiplier2.
    static double EffectiveSeconds(double offlineTime, const Ostrel::Game::GenericSettings& settings);
    // The factor exclusive ships add to the base income: the summed money boost of the exclusive
    // ships over the number of counted docks, computed as (x / c) x (b / x); 0 without exclusive
    // ships.
    static double ExclusiveShipFactor(int32_t countedDocks, int32_t exclusiveShips, double moneyBoostSum);
    // The earn source of a claim; the ad multiple wins over the premium one.
    static std::string_view ClaimSource(bool adsMultiplier, bool premiumMultiplier);
    // The multiple of the waiting money a claim pays (1 for a plain claim).
    static int32_t ClaimMultiplier(bool adsMultiplier, bool premiumMultiplier,
                                   const Ostrel::Game::GenericSettings& settings);
};
