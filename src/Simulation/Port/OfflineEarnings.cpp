/*
 * Turns the time spent away into a capped span, weights it by two money rates and picks the
 * multiplier and source label for a claim, keeping no state between calls.
 */
#include "Simulation/Port/OfflineEarnings.h"

#include "Simulation/Settings/GenericSettings.h"

#include <algorithm>

using Ostrel::Shared::DateTime;

double OfflineEarnings::SecondsBetween(DateTime since, DateTime now)
{
    return (now - since).TotalSeconds();
}

OfflineEarnings::Measurement OfflineEarnings::Measure(DateTime deactivationTime, DateTime now,
                                                      double minSeconds, double maxSeconds)
{
    Measurement result;
    if (!IsSet(deactivationTime))
        return result;
    result.Uncapped = SecondsBetween(deactivationTime, now);
    result.Seconds = result.Uncapped;
    // Both bounds are inclusive: with 60 and 3600, 59 gives 0 and sets the clear flag, 60 stays
    // 60, and 5000 becomes 3600 while Uncapped keeps 5000.
    if (result.Seconds < minSeconds)
    {
        result.ClearDeactivation = true;
        result.Seconds = 0.0;
    }
    else if (result.Seconds > maxSeconds)
    {
        result.Seconds = maxSeconds;
    }
    return result;
}

double OfflineEarnings::EffectiveSeconds(double offlineTime, const Ostrel::Game::GenericSettings& settings)
{
    // With a limit of 100 and rates 0.5 and 0.1, 250 seconds give 100 * 0.5 + 150 * 0.1 = 65.
    const double firstRate = std::min(offlineTime, settings.OfflineTimeForMultiplier2);
    const double secondRate = std::max(0.0, offlineTime - settings.OfflineTimeForMultiplier2);
    return secondRate * settings.OfflineMoneyPerSecMultiplier2 +
           firstRate * settings.OfflineMoneyPerSecMultiplier;
}

double OfflineEarnings::ExclusiveShipFactor(int32_t countedDocks, int32_t exclusiveShips,
                                            double moneyBoostSum)
{
    // Guards both divisions. Four docks, two ships and a sum of 3 give 0.5 * 1.5 = 0.75.
    if (exclusiveShips <= 0 || countedDocks <= 0)
        return 0.0;
    return (double(exclusiveShips) / double(countedDocks)) * (moneyBoostSum / double(exclusiveShips));
}

std::string_view OfflineEarnings::ClaimSource(bool adsMultiplier, bool premiumMultiplier)
{
    // Ads win when both flags are set, as in ClaimMultiplier, so label and factor agree.
    if (adsMultiplier)
        return SOURCE_ADS;
    return premiumMultiplier ? SOURCE_PREMIUM : SOURCE_PLAIN;
}

int32_t OfflineEarnings::ClaimMultiplier(bool adsMultiplier, bool premiumMultiplier,
                                         const Ostrel::Game::GenericSettings& settings)
{
    if (adsMultiplier)
        return settings.OfflineMoneyAdsMultiplier;
    return premiumMultiplier ? settings.OfflineMoneyPremiumMultiplier : 1;
}
