/*
 * Builds, combines, prints and parses durations held as one signed 64-bit count of ticks. Text
 * output splits the count into a sign and unsigned parts, and parsing gathers numbers first and
 * then decides from their count and separators which units they stand for. Results that do not fit
 * the tick range raise an exception instead of wrapping. Parsing keeps two failures apart: a
 * malformed text gives FormatException, a component out of range OverflowException.
 */
#include "Shared/TimeSpan.h"

#include "Shared/Exceptions.h"
#include "Shared/NumberFormatter.h"

#include <cmath>
#include <limits>

namespace Ostrel::Shared
{
namespace
{
constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* NotANumber = "TimeSpan does not accept floating point Not-a-Number values.";
constexpr const char* BadText = "String was not recognized as a valid TimeSpan.";
constexpr const char* OutOfRange =
    "The TimeSpan could not be parsed because at least one of the numeric components "
    "is out of range or contains too many digits.";
// Whole days that fit into the tick count. The parser also uses it as the cap for every number it
// reads.
constexpr int64_t MaxDays = INT64_MAX / TimeSpan::TicksPerDay;
constexpr int32_t FractionDigits = 7;

TimeSpan FromUnits(double value, double ticksPerUnit)
{
    // NaN compares false with everything, so it would pass the range checks below and reach the
    // integer cast.
    if (std::isnan(value))
        throw ArgumentException(NotANumber);
    const double ticks = value * ticksPerUnit;
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (ticks > limit || ticks < -limit)
        throw OverflowException(TooLong);
    // A double can hold 2^63 but not INT64_MAX, so a value at the upper edge is mapped to MaxValue
    // instead of being cast out of range. The lower edge, -2^63, is a valid int64 and needs no
    // such case.
    if (ticks == limit)
        return TimeSpan::MaxValue;
    // The cast drops the fraction towards zero: 1.9 ticks become 1 and -1.9 become -1.
    return TimeSpan(static_cast<int64_t>(ticks));
}

// The parts of a span without its sign.
struct SpanParts
{
    bool Negative = false;
    uint64_t Days = 0;
    uint64_t Hours = 0;
    uint64_t Minutes = 0;
    uint64_t Seconds = 0;
    uint64_t Fraction = 0; // ticks below a second
};

SpanParts Split(int64_t ticks)
{
    SpanParts parts;
    parts.Negative = ticks < 0;
    // Subtracting in unsigned arithmetic also gives the right magnitude, 2^63, for INT64_MIN,
    // which cannot be negated as a signed value.
    const uint64_t magnitude =
        parts.Negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    // Each part is the total in its unit, reduced by the next larger one. For 90,061 seconds that
    // is 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 90061 % 60 = 1 second.
    parts.Days = magnitude / TimeSpan::TicksPerDay;
    parts.Hours = magnitude / TimeSpan::TicksPerHour % 24;
    parts.Minutes = magnitude / TimeSpan::TicksPerMinute % 60;
    parts.Seconds = magnitude / TimeSpan::TicksPerSecond % 60;
    parts.Fraction = magnitude % TimeSpan::TicksPerSecond;
    return parts;
}

// Reads the general text form; answers false for a malformed text and throws OverflowException for
// a component out of range.
class SpanParser
{
public:
    explicit SpanParser(std::string_view text) : m_Text(text) {}

    // Writes result only on success; a false return or an exception leaves it as it was.
    bool Parse(TimeSpan& result)
    {
        SkipBlanks();
        const bool negative = Peek() == '-';
        if (negative)
            ++m_Pos;
        uint64_t numbers[4] = {};
        int32_t count = 0;
        bool dayDot = false;
        uint64_t fraction = 0;
        if (!Number(numbers[count++]))
            return false;
        // The dot separates days only when a digit follows and a colon comes later. In "1.02:03"
        // the 1 is a day, while "1.5" is left with an unread rest and rejected below.
        if (Peek() == '.' && m_Pos + 1 < m_Text.size() && IsDigit(m_Text[m_Pos + 1]) && HasColonAhead())
        {
            ++m_Pos;
            dayDot = true;
            if (!Number(numbers[count++]))
                return false;
        }
        // The count limit keeps the numbers inside the array; a fifth one stays unread and makes
        // the text malformed.
        while (Peek() == ':' && count < 4)
        {
            ++m_Pos;
            if (!Number(numbers[count++]))
                return false;
        }
        // A fraction may only follow seconds, so three time numbers are needed without the dotted
        // day: "1:2:3.5" passes, "1.2:3.4" does not.
        if (Peek() == '.' && (dayDot ? count - 1 : count) >= 3)
        {
            ++m_Pos;
            if (!Fraction(fraction))
                return false;
        }
        SkipBlanks();
        // Anything left after the trailing blanks makes the text malformed.
        if (m_Pos != m_Text.size())
            return false;
        return Combine(numbers, count, dayDot, fraction, negative, result);
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    char Peek() const { return m_Pos < m_Text.size() ? m_Text[m_Pos] : '\0'; }

    void SkipBlanks()
    {
        while (Peek() == ' ' || Peek() == '\t')
            ++m_Pos;
    }

    bool HasColonAhead() const { return m_Text.find(':', m_Pos) != std::string_view::npos; }

    bool Number(uint64_t& value)
    {
        if (!IsDigit(Peek()))
            return false;
        value = 0;
        while (IsDigit(Peek()))
        {
            value = value * 10 + static_cast<uint64_t>(m_Text[m_Pos++] - '0');
            // Checked at each digit, so the multiplication cannot wrap however long the number is.
            // Leading zeros do no harm.
            if (value > static_cast<uint64_t>(MaxDays))
                throw OverflowException(OutOfRange);
        }
        return true;
    }

    // 1 to 7 digits, as ticks.
    bool Fraction(uint64_t& ticks)
    {
        int32_t digits = 0;
        ticks = 0;
        while (IsDigit(Peek()))
        {
            // An eighth digit is refused even when it is a zero.
            if (++digits > FractionDigits)
                throw OverflowException(OutOfRange);
            ticks = ticks * 10 + static_cast<uint64_t>(m_Text[m_Pos++] - '0');
        }
        // Missing digits count as zeros on the right: "5" becomes 5,000,000 ticks, half a second.
        for (int32_t i = digits; i < FractionDigits; ++i)
            ticks *= 10;
        // A dot without digits, as in "1:2:3.", is malformed.
        return digits > 0;
    }

    static bool Combine(const uint64_t* numbers, int32_t count, bool dayDot, uint64_t fraction, bool negative,
                        TimeSpan& result)
    {
        // Forms: d | h:m | h:m:s | d.h:m | d.h:m:s | d:h:m:s.
        uint64_t days = 0;
        const uint64_t* time = numbers;
        int32_t timeCount = count;
        // A single number means days, so "5" is five days and not five hours.
        if (count == 1)
        {
            days = numbers[0];
            timeCount = 0;
        }
        else if (dayDot || count == 4)
        {
            // The first number is the day and time moves on to the hours: "1:2:3:4" gives day 1
            // and the time 2, 3, 4.
            days = numbers[0];
            ++time;
            --timeCount;
        }
        if (dayDot && timeCount < 2)
            return false;
        const uint64_t hours = timeCount > 0 ? time[0] : 0;
        const uint64_t minutes = timeCount > 1 ? time[1] : 0;
        const uint64_t seconds = timeCount > 2 ? time[2] : 0;
        if (hours > 23 || minutes > 59 || seconds > 59 || days > static_cast<uint64_t>(MaxDays))
            throw OverflowException(OutOfRange);
        // Cannot wrap in 64 unsigned bits: the days alone stay within INT64_MAX and the other
        // parts together are less than one day.
        const uint64_t ticks = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                               minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond +
                               fraction;
        // The negative range reaches one tick further than the positive one.
        const uint64_t limit = negative ? uint64_t(1) << 63 : static_cast<uint64_t>(INT64_MAX);
        if (ticks > limit)
            throw OverflowException(OutOfRange);
        // Negated while still unsigned, so that 2^63 turns into INT64_MIN without signed overflow.
        result = TimeSpan(negative ? static_cast<int64_t>(0 - ticks) : static_cast<int64_t>(ticks));
        return true;
    }

    std::string_view m_Text;
    std::size_t m_Pos = 0;
};
} // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) : TimeSpan(0, hours, minutes, seconds, 0)
{
}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
{
    // Widened first, so no int32 arguments can overflow the sum. Parts may be negative or exceed
    // their usual range: 25 hours and -30 minutes make 24.5 hours.
    const int64_t totalMilliseconds =
        (static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
         static_cast<int64_t>(minutes) * 60 + seconds) *
            1000 +
        milliseconds;
    constexpr int64_t limit = INT64_MAX / TicksPerMillisecond;
    // Compared in milliseconds, before the multiplication that could overflow.
    if (totalMilliseconds > limit || totalMilliseconds < -limit)
        throw ArgumentOutOfRangeException(TooLong);
    m_Ticks = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value)
{
    return FromUnits(value, static_cast<double>(TicksPerDay));
}

TimeSpan TimeSpan::FromHours(double value)
{
    return FromUnits(value, static_cast<double>(TicksPerHour));
}

TimeSpan TimeSpan::FromMinutes(double value)
{
    return FromUnits(value, static_cast<double>(TicksPerMinute));
}

TimeSpan TimeSpan::FromSeconds(double value)
{
    return FromUnits(value, static_cast<double>(TicksPerSecond));
}

TimeSpan TimeSpan::FromMilliseconds(double value)
{
    return FromUnits(value, static_cast<double>(TicksPerMillisecond));
}

TimeSpan TimeSpan::Duration() const
{
    // The lowest tick count has no positive counterpart in int64.
    if (m_Ticks == INT64_MIN)
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(m_Ticks < 0 ? -m_Ticks : m_Ticks);
}

TimeSpan TimeSpan::Negate() const
{
    if (m_Ticks == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-m_Ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b)
{
    int64_t sum;
    // The builtin reports overflow without performing an undefined signed addition.
    if (__builtin_add_overflow(a.m_Ticks, b.m_Ticks, &sum))
        throw OverflowException(TooLong);
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b)
{
    int64_t difference;
    if (__builtin_sub_overflow(a.m_Ticks, b.m_Ticks, &difference))
        throw OverflowException(TooLong);
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const
{
    std::string text;
    AppendFormatted(text);
    return text;
}

void TimeSpan::AppendFormatted(std::string& out, std::string_view format, const Culture& culture) const
{
    const SpanParts parts = Split(m_Ticks);
    // For 1 day, 2 hours, 3 minutes and 4.5 seconds the constant form gives "1.02:03:04.5000000".
    // With a point as the culture's decimal separator, "g" gives "1:2:03:04.5" and "G" gives
    // "1:02:03:04.5000000".
    const bool constant = format.empty() || format == "c" || format == "t" || format == "T";
    const bool shortGeneral = format == "g";
    // Raised before anything is appended, so out is unchanged for an unknown format.
    if (!constant && !shortGeneral && format != "G")
        throw FormatException("Input string was not in a correct format.");
    // The constant form has a fixed sign and decimal point, so its text does not depend on the
    // culture.
    if (parts.Negative)
        out.append(constant ? std::string_view("-") : std::string_view(culture.NegativeSign()));
    if (constant)
    {
        if (parts.Days != 0)
        {
            AppendDigits(out, parts.Days, 1);
            out.push_back('.');
        }
    }
    else if (parts.Days != 0 || !shortGeneral)
    {
        AppendDigits(out, parts.Days, 1);
        out.push_back(':');
    }
    AppendDigits(out, parts.Hours, shortGeneral ? 1 : 2);
    out.push_back(':');
    AppendDigits(out, parts.Minutes, 2);
    out.push_back(':');
    AppendDigits(out, parts.Seconds, 2);
    // Only "G" prints a fraction of zero.
    if (parts.Fraction == 0 && format != "G")
        return;
    out.append(constant ? std::string_view(".") : std::string_view(culture.DecimalSeparator()));
    if (!shortGeneral)
    {
        AppendDigits(out, parts.Fraction, FractionDigits);
        return;
    }
    uint64_t fraction = parts.Fraction;
    int32_t digits = FractionDigits;
    // Drops trailing zeros and lowers the digit count with them, which keeps the leading ones:
    // 500,000 ticks become 5 with two digits, printed as "05". The loop ends only for a nonzero
    // fraction, which the return above ensures for "g".
    for (; fraction % 10 == 0; fraction /= 10)
        --digits;
    AppendDigits(out, fraction, digits);
}

TimeSpan TimeSpan::Parse(std::string_view text)
{
    // The parser allows hours up to 23, so this exact text is taken as one day beforehand. With
    // blanks around it, it goes to the parser and raises OverflowException.
    if (text == "24:00:00")
        return TimeSpan(TicksPerDay);
    TimeSpan result;
    if (!SpanParser(text).Parse(result))
        throw FormatException(BadText);
    return result;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result)
{
    // Set first, so that the caller finds Zero after a failure. Exceptions that are not a
    // SystemException still reach the caller.
    result = Zero;
    try
    {
        result = Parse(text);
        return true;
    }
    catch (const SystemException&)
    {
        return false;
    }
}

} // namespace Ostrel::Shared
