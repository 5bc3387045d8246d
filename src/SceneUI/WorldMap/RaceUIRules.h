#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace SceneUI
{

// The state of the race's marker on the world map; derived at every start and activation.
enum class RaceUIState : int32_t
{
    Locked = 0,
    Unlocking = 1,
    Unlocked = 2,
    Claim = 3,
    Charge = 4,
    Unavailable = 5,
};

// The race marker's status check, apart from any drawing: races left in the charge, a recharge
// possible, or nothing left today, and when to look again.
class RaceUIRules
{
public:
    static constexpr double DAY_SECONDS = 86400.0;
    static constexpr float CHARGE_CHECK = 1.0f;
    static constexpr float UNAVAILABLE_CHECK = 30.0f;
    static constexpr float LAST_HOUR_CHECK = 1.0f;
    static constexpr double LAST_HOUR_SECONDS = 3600.0;
    // The start screen opens this long after the unlocked screen's button.
    static constexpr float START_SCREEN_DELAY = 0.25f;

    struct Status
    {
        RaceUIState State = RaceUIState::Unlocked;
        // The "{0} / {1}" of the races left (Unlocked only).
        std::string Progress;
        // Seconds until the next look (never: infinity).
        float NextCheck = std::numeric_limits<float>::infinity();
    };

    // With races counted in the charge, charges used, and the seconds to local midnight.
    static Status StatusOf(int32_t races, int32_t racesPerCharge, int32_t charges, int32_t chargesCount,
                           double secondsToMidnight);
    // The seconds to local midnight at that time of day.
    static double SecondsToMidnight(int32_t hour, int32_t minute, int32_t second)
    {
        return DAY_SECONDS - double(hour) * 3600.0 - double(minute) * 60.0 - double(second);
    }
};

} // namespace SceneUI
