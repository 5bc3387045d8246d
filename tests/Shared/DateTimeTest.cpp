/*
 * Checks a calendar type that stores a point in time as ticks counted from 1 January of year 1,
 * together with a kind that says whether it is UTC, local or unspecified. The tests go from
 * calendar fields to ticks and back, then through arithmetic, text forms and time zone
 * conversions. Equality ignores the kind, so tests that care about it check Kind() separately.
 * Tests that depend on the zone set it themselves for their own scope, so the machine's setting
 * does not matter.
 */
#include "Shared/DateTime.h"
#include "Shared/Exceptions.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace Ostrel::Shared;

namespace
{
// Runs a test under a fixed POSIX time zone and restores the previous one.
class ScopedTimeZone
{
public:
    // The environment belongs to the whole process, so no other thread should read or change TZ
    // while such an object lives.
    explicit ScopedTimeZone(const char* zone)
    {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* previous = std::getenv("TZ"))
            m_Previous = previous;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_Previous)
            setenv("TZ", m_Previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from being set to an empty string; the
    // destructor then removes the variable instead of setting it.
    std::optional<std::string> m_Previous;
};
} // namespace

TEST(DateTime, CalendarFromTicks)
{
    struct DateCase
    {
        int32_t Year, Month, Day;
        int64_t Days; // since 1 January of year 1
        DayOfWeek Weekday;
    };
    // The first row fixes day 0 as a Monday. The others cover the Unix epoch, a leap day in a
    // century year, the day after a leap day and the last day of the range.
    const DateCase cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday},
        {1970, 1, 1, 719162, DayOfWeek::Thursday},
        {2000, 2, 29, 730178, DayOfWeek::Tuesday},
        {2024, 3, 1, 738945, DayOfWeek::Friday},
        {9999, 12, 31, 3652058, DayOfWeek::Friday},
    };
    for (const DateCase& c : cases)
    {
        const DateTime date(c.Year, c.Month, c.Day);
        EXPECT_EQ(date.Ticks(), c.Days * TimeSpan::TicksPerDay);
        // Five ticks past midnight must still give the same date, so the time part may not disturb
        // the calendar fields.
        const DateTime back(c.Days * TimeSpan::TicksPerDay + 5);
        EXPECT_EQ(back.Year(), c.Year);
        EXPECT_EQ(back.Month(), c.Month);
        EXPECT_EQ(back.Day(), c.Day);
        EXPECT_EQ(back.DayOfWeek(), c.Weekday);
    }
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // A millisecond has 10,000 ticks, so the start of the last one lies 9,999 before the maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
}

TEST(DateTime, InvalidComponentsAreRefused)
{
    // 2023 is a common year, and 1900 is one too, as a century not divisible by 400. The year 2000
    // is divisible by 400, so its 29 February is accepted below.
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1900, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
}

TEST(DateTime, Arithmetic)
{
    const DateTime start(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    // When the target month is shorter, the day falls back to that month's last day: 31 January
    // becomes 29 February, or 30 November two months earlier. AddYears does the same with a leap
    // day.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // One and a half days are 36 hours, from 10:00 on 31 January to 22:00 on 1 February.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(start.AddSeconds(60).Kind(), DateTimeKind::Utc);
    // Fractional additions round to whole milliseconds.
    EXPECT_EQ(start.AddSeconds(0.0004).Ticks(), start.Ticks());
    // Exactly half a millisecond rounds away from zero, upward here and downward in the negative
    // case below.
    EXPECT_EQ(start.AddSeconds(0.0005).Ticks(), start.Ticks() + TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(start.AddSeconds(-0.0005).Ticks(), start.Ticks() - TimeSpan::TicksPerMillisecond);
    EXPECT_EQ((start + TimeSpan(0, 30, 0)) - start, TimeSpan(0, 30, 0));
    EXPECT_EQ(start.Date(), DateTime(2024, 1, 31));
    EXPECT_EQ(start.TimeOfDay(), TimeSpan(10, 0, 0));
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(start.AddDays(std::numeric_limits<double>::quiet_NaN()), ArgumentOutOfRangeException);
    // 2024 + 8000 is past year 9999, the last one the type can hold.
    EXPECT_THROW(start.AddYears(8000), ArgumentOutOfRangeException);
}

TEST(DateTime, ComparisonLooksAtTicksOnly)
{
    const DateTime utc(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 5, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddTicks(1));
}

TEST(DateTime, SaveFormRoundTrips)
{
    const char* format = "MM/dd/yyyy HH:mm:ss";
    const DateTime dates[] = {DateTime(2024, 2, 29, 13, 5, 9), DateTime(1, 1, 1),
                              DateTime(9999, 12, 31, 23, 59, 59), DateTime(2001, 10, 2, 0, 0, 7)};
    for (const DateTime& date : dates)
    {
        const std::string text = date.ToString();
        EXPECT_EQ(text, date.ToString(format));
        EXPECT_EQ(DateTime::ParseExact(text, format), date) << text;
        // The text holds no kind, so a parsed date comes back as Unspecified whatever it was
        // before.
        EXPECT_EQ(DateTime::ParseExact(text, format).Kind(), DateTimeKind::Unspecified);
    }
    EXPECT_EQ(DateTime(2024, 2, 29, 13, 5, 9).ToString(), "02/29/2024 13:05:09");
    EXPECT_EQ(DateTime::MinValue.ToString(), "01/01/0001 00:00:00");
}

TEST(DateTime, ParseExactRefusesNearMisses)
{
    const char* format = "MM/dd/yyyy HH:mm:ss";
    // Apart from the empty text, these stay close to the valid form, with a missing digit, a
    // trailing space, a wrong separator or a field out of range. Parsing must match the whole text
    // exactly and does not trim or repair it.
    const char* bad[] = {"",
                         "2/29/2024 13:05:09",
                         "02/29/2024 13:05",
                         "02/29/2024 13:05:09 ",
                         "02/30/2024 13:05:09",
                         "02/29/2024 24:00:00",
                         "02-29-2024 13:05:09",
                         "02/29/20a4 13:05:09",
                         "13/01/2024 00:00:00"};
    for (const char* text : bad)
    {
        // Starts from a real date so that the check below proves a failed parse overwrites the
        // result with MinValue.
        DateTime result = DateTime(2020, 1, 1);
        EXPECT_FALSE(DateTime::TryParseExact(text, format, result)) << text;
        EXPECT_EQ(result, DateTime::MinValue);
        EXPECT_THROW(DateTime::ParseExact(text, format), FormatException) << text;
    }
    DateTime result;
    // Quotes and the backslash mark literal characters, so the first dash and the T must appear in
    // the text as they are.
    EXPECT_TRUE(DateTime::TryParseExact("2024-03-04T05:06:07.125", "yyyy'-'MM-dd\\THH:mm:ss.fff", result));
    EXPECT_EQ(result, DateTime(2024, 3, 4, 5, 6, 7, 125));
}

TEST(DateTime, CustomFormats)
{
    // 120 milliseconds and 3 ticks make a fraction of 0.1200003 seconds, which tells the
    // three-digit and seven-digit forms apart.
    const DateTime date = DateTime(2024, 3, 4, 15, 6, 7, 120).AddTicks(3);
    struct FormatCase
    {
        const char* Format;
        const char* Expected;
    };
    // A single letter selects a ready-made form, so "d" gives the whole date, while "%d" forces
    // the custom reading and gives the bare day. Lower-case f keeps trailing zeros and upper-case
    // F drops them: .120 against .12.
    const FormatCase cases[] = {
        {"G", "03/04/2024 15:06:07"},
        {"d", "03/04/2024"},
        {"T", "15:06:07"},
        {"s", "2024-03-04T15:06:07"},
        {"yy M d H h m s", "24 3 4 15 3 6 7"},
        {"hh:mm tt", "03:06 PM"},
        {"ss.fff", "07.120"},
        {"ss.fffffff", "07.1200003"},
        {"ss.FFF", "07.12"},
        {"'at' HH\\h", "at 15h"},
        {"%d", "4"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(date.ToString(c.Format), c.Expected) << c.Format;
    // With a fraction of zero, F drops the decimal point as well.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 5).ToString("ss.FFF"), "05");
    // Hour 0 reads as 12 on the twelve-hour clock.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 5).ToString("hh tt"), "12 AM");
    // An unknown single letter, day names and an unclosed quote are refused with an exception.
    EXPECT_THROW(date.ToString("X"), FormatException);
    EXPECT_THROW(date.ToString("dddd"), FormatException);
    EXPECT_THROW(date.ToString("HH 'open"), FormatException);
}

TEST(DateTime, LocalConversionsFollowTheTimeZone)
{
    // POSIX offsets count westward, so CET-1 lies one hour ahead of UTC. Summer time adds another
    // hour from the last Sunday in March to the last Sunday in October, so noon UTC becomes 13:00
    // in January and 14:00 in July.
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
    EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0));
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
    // A value that is already UTC passes through without being shifted again.
    EXPECT_EQ(summer.ToUniversalTime(), summer);
    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
    EXPECT_EQ(DateTime(2024, 1, 15, 13, 0, 0).ToUniversalTime(), winter);
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0));
    // Local conversions never leave the range.
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, NowIsTheSystemClock)
{
    // Three hours ahead of UTC and without summer time, so the difference checked below holds on
    // any day of the year.
    const ScopedTimeZone zone("XYZ-3");
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    const std::time_t now = std::time(nullptr);
    // The subtracted number is the Unix epoch in ticks, 719162 days from the calendar table times
    // the ticks of a day. The five seconds of tolerance allow for the time between the two clock
    // readings.
    EXPECT_NEAR(static_cast<double>((utc.Ticks() - 621355968000000000) / TimeSpan::TicksPerSecond),
                static_cast<double>(now), 5.0);
    EXPECT_NEAR((local - utc).TotalHours(), 3.0, 0.01);
    EXPECT_EQ(DateTime::Today(), local.Date());
}
