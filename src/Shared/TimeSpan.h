#pragma once

#include "Shared/Culture.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// A signed duration in 100 ns ticks.
class TimeSpan
{
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    // Throw ArgumentOutOfRangeException when the total does not fit.
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    // value × unit in ticks, cut towards zero (full precision); NaN raises ArgumentException, a
    // result beyond the range OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return m_Ticks; }
    // Components, each with the sign of the span.
    constexpr int32_t Days() const { return static_cast<int32_t>(m_Ticks / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>(m_Ticks / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(m_Ticks / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(m_Ticks / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const
    {
        return static_cast<int32_t>(m_Ticks / TicksPerMillisecond % 1000);
    }
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    // Arithmetic raises OverflowException beyond the range.
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan operator-() const { return Negate(); }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr std::strong_ordering operator<=>(TimeSpan, TimeSpan) = default;

    // The constant form "c": [-][d.]hh:mm:ss[.fffffff], the fraction only when there is one.
    std::string ToString() const;
    // Formats "c" (also "", "t", "T"), "g" (the short general form [-][d:]h:mm:ss[.FFFFFFF], with
    // the culture's decimal separator) and "G" ([-]d:hh:mm:ss.fffffff). Any other format raises
    // FormatException.
    void AppendFormatted(std::string& out, std::string_view format = {},
                         const Culture& culture = Culture::Invariant()) const;

    // The general form: blanks, an optional '-', then d, or [d.]h:m[:s[.f]], or d:h:m:s[.f] (hours
    // 0-23, minutes and seconds 0-59, 1 to 7 fraction digits), blanks. "24:00:00" is read as one day.
    // Parse raises FormatException for a malformed text and OverflowException for a component out
    // of range; TryParse answers false instead and leaves result zero.
    static TimeSpan Parse(std::string_view text);
    static bool TryParse(std::string_view text, TimeSpan& result);

private:
    int64_t m_Ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

} // namespace Ostrel::Shared
