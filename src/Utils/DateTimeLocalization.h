#pragma once

#include <cstdint>
#include <string>

namespace Ostrel::Shared
{

// Durations as localised text (timers, cooldowns, build times): at most three units, days down to
// seconds, with the patterns of the duration text ids.
class DateTimeLocalization
{
public:
    // Patterns, filled with the numbers listed: {0}, {1}, {2}.
    static constexpr int32_t DAYS_HOURS_MINUTES = 99999100;
    static constexpr int32_t DAYS_HOURS = 99999101;
    static constexpr int32_t DAYS = 99999102;
    static constexpr int32_t HOURS_MINUTES_SECONDS = 99999110;
    static constexpr int32_t HOURS_MINUTES = 99999111;
    static constexpr int32_t HOURS = 99999112;
    static constexpr int32_t MINUTES_SECONDS = 99999120;
    static constexpr int32_t MINUTES = 99999121;
    static constexpr int32_t SECONDS = 99999130;

    // Truncates toward zero; NaN counts as 0, values beyond the int32 range saturate.
    static std::string ToTimeString(double seconds, bool shorter = false);
    // Seconds are never shown from a day on; shorter drops the smallest unit of a three-unit text.
    // A negative duration is shown in seconds, with the remainder's sign: -65 s shows -5.
    static std::string ToTimeString(int32_t seconds, bool shorter = false);
};

} // namespace Ostrel::Shared
