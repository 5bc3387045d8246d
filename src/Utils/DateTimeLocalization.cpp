/*
 * Turns a duration into localised text. The floating-point overload brings its value into the
 * int32 range and hands it to the integer overload, which splits it into units, picks a pattern by
 * the largest unit reached and leaves out trailing zero units. FillPattern then looks the pattern
 * up in the text table and inserts the numbers.
 */
#include "Utils/DateTimeLocalization.h"

#include "Shared/Exceptions.h"
#include "Shared/Log.h"
#include "Shared/StringExtension.h"
#include "Utils/TextDatabase.h"

#include <cmath>
#include <limits>

namespace Ostrel::Shared
{

namespace
{

constexpr int32_t SECONDS_PER_DAY = 86400;
constexpr int32_t SECONDS_PER_HOUR = 3600;
constexpr int32_t SECONDS_PER_MINUTE = 60;

// A pattern of the text table filled with the numbers; a malformed pattern (bad table data)
// gives "" and an error line rather than an exception out of a label's update.
template <class... Numbers>
std::string FillPattern(int32_t textID, Numbers... numbers)
{
    const std::string pattern = TextDatabase::Localize(textID);
    try
    {
        return StringExtension::FastFormat(pattern, numbers...);
    }
    catch (const FormatException&)
    {
        Log::ErrorAlways("Duration text " + std::to_string(textID) + " is not a valid pattern: \"" + pattern +
                         "\"");
        return {};
    }
}

} // namespace

std::string DateTimeLocalization::ToTimeString(double seconds, bool shorter)
{
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    if (std::isnan(seconds))
        return ToTimeString(int32_t{0}, shorter);
    const double whole = std::trunc(seconds);
    // The range is tested before the cast because converting an out-of-range double to int32_t is
    // undefined behaviour. Infinities also end at the limits: 1e12 and +infinity both give
    // 2147483647.
    const int32_t clamped = whole <= lowest    ? std::numeric_limits<int32_t>::min()
                            : whole >= highest ? std::numeric_limits<int32_t>::max()
                                               : static_cast<int32_t>(whole);
    return ToTimeString(clamped, shorter);
}

std::string DateTimeLocalization::ToTimeString(int32_t seconds, bool shorter)
{
    const int32_t t = seconds;
    // Each remainder strips the larger units before the division: 93784 gives 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const int32_t days = t / SECONDS_PER_DAY;
    const int32_t hours = t % SECONDS_PER_DAY / SECONDS_PER_HOUR;
    const int32_t minutes = t % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
    const int32_t secs = t % SECONDS_PER_MINUTE;
    if (t >= SECONDS_PER_DAY)
    {
        // Tested before the hours, so 86700 shows 1, 0 and 5 with the zero hours kept; with
        // shorter it falls through and shows 1 day alone.
        if (minutes > 0 && !shorter)
            return FillPattern(DAYS_HOURS_MINUTES, days, hours, minutes);
        if (hours == 0)
            return FillPattern(DAYS, days);
        return FillPattern(DAYS_HOURS, days, hours);
    }
    if (t >= SECONDS_PER_HOUR)
    {
        if (secs > 0 && !shorter)
            return FillPattern(HOURS_MINUTES_SECONDS, hours, minutes, secs);
        if (minutes == 0)
            return FillPattern(HOURS, hours);
        return FillPattern(HOURS_MINUTES, hours, minutes);
    }
    if (t >= SECONDS_PER_MINUTE)
    {
        // At most two units here, so shorter has no effect: 120 gives 2, 125 gives 2 and 5.
        if (secs == 0)
            return FillPattern(MINUTES, minutes);
        return FillPattern(MINUTES_SECONDS, minutes, secs);
    }
    return FillPattern(SECONDS, secs);
}

} // namespace Ostrel::Shared
