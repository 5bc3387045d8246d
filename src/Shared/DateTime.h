#pragma once

#include "Shared/Culture.h"
#include "Shared/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Ostrel::Shared
{

enum class DateTimeKind : int32_t
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

enum class DayOfWeek : int32_t
{
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

// A date and time of day in 100 ns ticks since 1 January of year 1, 00:00, in the proleptic
// Gregorian calendar, with a kind. Comparison and differences look at the ticks only, as stored
// timers expect; the kind matters for the conversions between UTC and local time.
class DateTime
{
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 31 December 9999, 23:59:59.9999999

    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException for ticks outside 0..MaxTicks.
    explicit constexpr DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_Ticks(ticks), m_Kind(kind)
    {
        if (ticks < 0 || ticks > MaxTicks)
            ThrowTicksOutOfRange();
    }
    // Throws ArgumentOutOfRangeException for a component out of range (a 30 February, a 24th hour).
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    // The system clock, read on every call.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // Replaces the system clock's UTC time (tests that need a fixed or moving "now"); an empty
    // function restores the system clock. Local time follows through the time zone.
    static void SetUtcNowSource(std::function<DateTime()> source);

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_Ticks, kind); }

    constexpr int64_t Ticks() const { return m_Ticks; }
    constexpr DateTimeKind Kind() const { return m_Kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    Ostrel::Shared::DayOfWeek DayOfWeek() const;
    int32_t Hour() const { return static_cast<int32_t>(m_Ticks / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const
    {
        return static_cast<int32_t>(m_Ticks / TimeSpan::TicksPerMillisecond % 1000);
    }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    // Arithmetic keeps the kind and raises ArgumentOutOfRangeException beyond the range. The
    // fractional Add operations round to whole milliseconds.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }

    friend DateTime operator+(DateTime date, TimeSpan span) { return date.Add(span); }
    friend DateTime operator-(DateTime date, TimeSpan span) { return date.AddTicks(-span.Ticks()); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_Ticks == b.m_Ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b)
    {
        return a.m_Ticks <=> b.m_Ticks;
    }

    // Conversions through the system's time zone. A UTC value is returned unchanged by
    // ToUniversalTime, a local one by ToLocalTime; an unspecified value counts as local for
    // ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // "MM/dd/yyyy HH:mm:ss", the invariant general form used in saves.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    // "" and "G" give "MM/dd/yyyy HH:mm:ss"; otherwise a custom pattern of yyyy, yy, y, MM, M, dd,
    // d, HH, H, hh, h, mm, m, ss, s, f to fffffff, F to FFFFFFF, tt ("AM"/"PM"), quoted literals,
    // backslash escapes, and other characters as they are ('/' and ':' included). Any other single
    // letter raises FormatException. The culture is not consulted (dates use invariant symbols).
    void AppendFormatted(std::string& out, std::string_view format = {},
                         const Culture& culture = Culture::Invariant()) const;

    // Reads a text that matches format exactly (the fixed-width specifiers yyyy, MM, dd, HH, mm, ss,
    // f..., and literal characters), giving an unspecified kind. ParseExact raises FormatException
    // on a mismatch; TryParseExact answers false and sets result to MinValue.
    static DateTime ParseExact(std::string_view text, std::string_view format);
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);

private:
    [[noreturn]] static void ThrowTicksOutOfRange();

    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};

} // namespace Ostrel::Shared
