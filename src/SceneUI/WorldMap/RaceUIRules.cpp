/*
 * Picks the race's status in a fixed order: races left first, then a recharge, and only then the
 * wait for the next day.
 */
#include "SceneUI/WorldMap/RaceUIRules.h"

namespace SceneUI
{

RaceUIRules::Status RaceUIRules::StatusOf(int32_t races, int32_t racesPerCharge, int32_t charges,
                                          int32_t chargesCount, double secondsToMidnight)
{
    Status status;
    if (races < racesPerCharge)
    {
        status.State = RaceUIState::Unlocked;
        // With 5 races per charge and 2 run, this reads 3 / 5.
        status.Progress = std::to_string(racesPerCharge - races) + " / " + std::to_string(racesPerCharge);
        return status;
    }
    if (charges < chargesCount)
    {
        status.State = RaceUIState::Charge;
        status.NextCheck = CHARGE_CHECK;
        return status;
    }
    status.State = RaceUIState::Unavailable;
    // Exactly 3600 seconds already counts as the last hour.
    status.NextCheck = secondsToMidnight > LAST_HOUR_SECONDS ? UNAVAILABLE_CHECK : LAST_HOUR_CHECK;
    return status;
}

} // namespace SceneUI
