#pragma once

#include "Shared/DateTime.h"

#include <cstdint>

namespace Ostrel::Shared
{

// Week boundaries of the local calendar (weeks start on Monday). The operations without an
// argument read the live local clock, not the per-frame cache.
class DateTimeUtils
{
public:
    // 1..7: days from today to the next Monday; 7 on a Monday.
    static int32_t DaysToNextMonday();
    static int32_t DaysToNextMonday(DayOfWeek today);
    // 7 - DaysToNextMonday: 0 on a Monday, 6 on a Sunday.
    static int32_t DaysFromLastMonday();
    // Local midnight of the latest Monday (today on a Monday).
    static DateTime LastMonday();
    static DateTime LastMonday(DateTime now);
    // Local midnight of the next Monday (a week ahead on a Monday).
    static DateTime NextMonday();
    static DateTime NextMonday(DateTime now);
};

} // namespace Ostrel::Shared
