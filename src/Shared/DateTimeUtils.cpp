/*
 * Finds the Mondays around a day by adding whole days to its midnight, with DaysToNextMonday
 * supplying the distance.
 */
#include "Shared/DateTimeUtils.h"

namespace Ostrel::Shared
{
namespace
{
constexpr int32_t DaysPerWeek = 7;

DateTime LocalMidnight(DateTime now)
{
    // Changes the kind only; the ticks are not converted.
    return DateTime::SpecifyKind(now.Date(), DateTimeKind::Local);
}
} // namespace

int32_t DateTimeUtils::DaysToNextMonday()
{
    return DaysToNextMonday(DateTime::Now().DayOfWeek());
}

int32_t DateTimeUtils::DaysToNextMonday(DayOfWeek today)
{
    const int32_t weekday = static_cast<int32_t>(today);
    // Tuesday gives 7 - 8 % 7 = 6, Sunday 7 - 6 = 1.
    return today == DayOfWeek::Monday ? DaysPerWeek : DaysPerWeek - (weekday + 6) % DaysPerWeek;
}

int32_t DateTimeUtils::DaysFromLastMonday()
{
    return DaysPerWeek - DaysToNextMonday();
}

DateTime DateTimeUtils::LastMonday()
{
    return LastMonday(DateTime::Now());
}

DateTime DateTimeUtils::LastMonday(DateTime now)
{
    // On a Wednesday this adds 5 - 7 = -2 days.
    return LocalMidnight(now).AddDays(DaysToNextMonday(now.DayOfWeek()) - DaysPerWeek);
}

DateTime DateTimeUtils::NextMonday()
{
    return NextMonday(DateTime::Now());
}

DateTime DateTimeUtils::NextMonday(DateTime now)
{
    return LocalMidnight(now).AddDays(DaysToNextMonday(now.DayOfWeek()));
}

} // namespace Ostrel::Shared
