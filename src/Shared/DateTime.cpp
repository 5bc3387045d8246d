/*
 * Converts calendar dates and clock times to a single tick count and back, and builds arithmetic,
 * zone conversion, formatting and parsing on that count. DateToTicks and TimeToTicks check the
 * components and produce ticks; SplitDate reverses the date part, while times of day come from
 * division and remainder. Formatting walks the pattern in AppendPattern; parsing fills ParsedParts
 * in MatchPattern and then runs the same checked conversions. UtcNow, Now and Today share one
 * replaceable clock source, held in UtcNowSource.
 */
#include "Shared/DateTime.h"

#include "Shared/Exceptions.h"
#include "Shared/NumberFormatter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Ostrel::Shared
{
namespace
{
constexpr const char* BadDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* BadTime = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* BadResult = "The added or subtracted value results in an un-representable DateTime.";
constexpr const char* BadTicks = "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";
constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* NotRecognized = "String was not recognized as a valid DateTime.";

constexpr int64_t DaysPerYear = 365;
constexpr int64_t DaysPer4Years = DaysPerYear * 4 + 1;
constexpr int64_t DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int64_t DaysPer400Years = DaysPer100Years * 4 + 1;
// 25 cycles of 146,097 days cover years 1 to 10000; taking off the leap year 10000 leaves
// 3,652,059 days up to the end of 9999.
constexpr int64_t DaysTo10000 = DaysPer400Years * 25 - 366;
constexpr int64_t MaxMilliseconds = DaysTo10000 * 86'400'000;
// Ticks of 1 January 1970, 00:00 UTC.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Entry m - 1 holds the days before month m. The thirteenth entry lets DaysInMonth subtract
// neighbours for December and ends the month search in SplitDate.
constexpr int32_t DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const int32_t* DaysToMonth(int32_t year)
{
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

int64_t DateToTicks(int32_t year, int32_t month, int32_t day)
{
    // The month is tested before DaysInMonth runs, because that call throws with a different
    // message for a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw ArgumentOutOfRangeException(BadDate);
    const int64_t y = year - 1;
    // For 1 March 2024, y is 2023: 738,395 + 505 - 20 + 5 gives 738,885 days before the year, and
    // 60 + 1 - 1 more gives 738,945.
    const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond)
{
    // A second of 60 is refused, so leap seconds cannot be represented and the result stays below
    // one day.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException(BadTime);
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

struct DateParts
{
    int32_t Year;
    int32_t Month;
    int32_t Day;
    int32_t DayOfYear;
};

// Peels off whole 400, 100, 4 and 1 year cycles; what is left in n is the zero-based day of the
// year. Ticks must not be negative.
DateParts SplitDate(int64_t ticks)
{
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    // The last day of a 400-year cycle has n = 146,096, which divides to 4; the cap keeps it in
    // the fourth century instead of starting a fifth.
    const int64_t y100 = std::min<int64_t>(n / DaysPer100Years, 3);
    n -= y100 * DaysPer100Years;
    const int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    // Same cap for the last day of a leap year: 1460 / 365 is 4, but the day belongs to year index
    // 3 with n = 365.
    const int64_t y1 = std::min<int64_t>(n / DaysPerYear, 3);
    n -= y1 * DaysPerYear;
    DateParts parts{};
    parts.Year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    parts.DayOfYear = static_cast<int32_t>(n + 1);
    const int32_t* days = DaysToMonth(parts.Year);
    // No month is longer than 31 days, so n / 32 never guesses too late a month and the loop only
    // moves forward. In a leap year n = 60 starts at month 2, steps to 3 and gives 1 March.
    int32_t month = static_cast<int32_t>(n >> 5) + 1;
    while (n >= days[month])
        ++month;
    parts.Month = month;
    parts.Day = static_cast<int32_t>(n - days[month - 1] + 1);
    return parts;
}

// Offset of the system's local time from UTC at the given UTC instant, in ticks.
int64_t LocalOffsetAt(int64_t utcTicks)
{
    const std::time_t seconds =
        static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // A failed lookup counts as offset zero, so the value is then treated as UTC.
    if (localtime_r(&seconds, &local) == nullptr)
        return 0;
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time, so adding it to UTC
    // gives local time.
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// Lets zone conversions near either end of the range stop at the limit, where the DateTime
// constructor would throw.
int64_t ClampTicks(int64_t ticks)
{
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

std::size_t RepeatCount(std::string_view format, std::size_t pos)
{
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos])
        ++end;
    return end - pos;
}

// Appends a quoted literal starting after its opening quote; returns the position after it.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t pos, char quote)
{
    while (pos < format.size() && format[pos] != quote)
    {
        // A backslash takes the next character literally, so an escaped quote does not end the
        // literal.
        if (format[pos] == '\\' && pos + 1 < format.size())
            ++pos;
        out.push_back(format[pos++]);
    }
    if (pos >= format.size())
        throw FormatException(BadFormat);
    return pos + 1;
}

void AppendFraction(std::string& out, int64_t ticks, int32_t digits, bool trimZeros)
{
    if (digits > 7)
        throw FormatException(BadFormat);
    int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    // Cuts the seven tick digits down without rounding: 1,234,567 with three digits becomes 123.
    for (int32_t i = digits; i < 7; ++i)
        fraction /= 10;
    if (!trimZeros)
    {
        AppendDigits(out, fraction, digits);
        return;
    }
    // Drops trailing zeros: a half second under FFF goes from 500 to 5 with one digit left. If no
    // digit remains, the point just written goes too, so "ss.FFF" on a whole second ends after the
    // seconds.
    for (; digits > 0 && fraction % 10 == 0; --digits)
        fraction /= 10;
    if (digits > 0)
        AppendDigits(out, fraction, digits);
    else if (!out.empty() && out.back() == '.')
        out.pop_back();
}

std::string_view StandardPattern(char letter)
{
    switch (letter)
    {
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'd':
        return "MM/dd/yyyy";
    case 'T':
        return "HH:mm:ss";
    case 't':
        return "HH:mm";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    default:
        // One-letter formats must be listed here. A lone custom specifier needs a leading percent
        // sign, as in "%M", which makes the format two characters long and is skipped by
        // AppendPattern.
        throw FormatException(BadFormat);
    }
}

// Handles one run of equal characters per pass. Text appended before a bad specifier stays in out
// when the exception leaves.
void AppendPattern(std::string& out, int64_t ticks, std::string_view format)
{
    const DateParts date = SplitDate(ticks);
    const int64_t hour = ticks / TimeSpan::TicksPerHour % 24;
    std::size_t pos = 0;
    while (pos < format.size())
    {
        const char c = format[pos];
        const std::size_t count = RepeatCount(format, pos);
        // Longer runs of hour, minute and second letters act like two; month and day runs above
        // two throw instead.
        const int32_t width = static_cast<int32_t>(std::min<std::size_t>(count, 2));
        std::size_t next = pos + count;
        switch (c)
        {
        case 'y':
            AppendDigits(out, count <= 2 ? date.Year % 100 : date.Year, static_cast<int32_t>(count));
            break;
        case 'M':
        case 'd':
            if (count > 2)
                throw FormatException("Month and day names are not supported in date formats.");
            AppendDigits(out, c == 'M' ? date.Month : date.Day, width);
            break;
        case 'H':
            AppendDigits(out, hour, width);
            break;
        case 'h':
            // The 12-hour clock shows 0 and 12 as 12, and 13 as 1.
            AppendDigits(out, hour % 12 == 0 ? 12 : hour % 12, width);
            break;
        case 'm':
            AppendDigits(out, ticks / TimeSpan::TicksPerMinute % 60, width);
            break;
        case 's':
            AppendDigits(out, ticks / TimeSpan::TicksPerSecond % 60, width);
            break;
        case 'f':
        case 'F':
            AppendFraction(out, ticks, static_cast<int32_t>(count), c == 'F');
            break;
        case 't':
            out.append(hour < 12 ? "AM" : "PM", count == 1 ? 1 : 2);
            break;
        case 'g':
        case 'z':
        case 'K':
            throw FormatException("Eras and time zones are not supported in date formats.");
        case '\'':
        case '"':
            // The run length is ignored for quotes, so two quotes in a row form an empty literal.
            next = AppendQuoted(out, format, pos + 1, c);
            break;
        case '\\':
            if (pos + 1 >= format.size())
                throw FormatException(BadFormat);
            out.push_back(format[pos + 1]);
            next = pos + 2;
            break;
        case '%':
            next = pos + 1;
            break;
        default:
            out.push_back(c);
            next = pos + 1;
            break;
        }
        pos = next;
    }
}

// Reads exactly `digits` digits (or 1 to 2 when digits is 0).
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t digits, int32_t& value)
{
    // On failure pos and value may already have changed; MatchPattern gives up at once, so nothing
    // is rewound. Callers ask for at most 7 digits, which int32_t holds.
    const std::size_t most = digits == 0 ? 2 : digits;
    std::size_t read = 0;
    value = 0;
    while (read < most && pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
    {
        value = value * 10 + (text[pos++] - '0');
        ++read;
    }
    return digits == 0 ? read > 0 : read == digits;
}

// The defaults stand in for specifiers the format lacks: "07:30" read with "HH:mm" becomes 07:30
// on 1 January of year 1.
struct ParsedParts
{
    int32_t Year = 1;
    int32_t Month = 1;
    int32_t Day = 1;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
    // In ticks, from 0 to 9,999,999.
    int64_t Fraction = 0;
};

// The pointer refers into parts. Null tells MatchPattern to try a fraction, a quoted literal or a
// plain character.
int32_t* FieldFor(ParsedParts& parts, char c)
{
    switch (c)
    {
    case 'y':
        return &parts.Year;
    case 'M':
        return &parts.Month;
    case 'd':
        return &parts.Day;
    case 'H':
        return &parts.Hour;
    case 'm':
        return &parts.Minute;
    case 's':
        return &parts.Second;
    default:
        return nullptr;
    }
}

// Moves pos through the text and at through the format together. It checks shape only; ranges such
// as month 13 are left to DateToTicks and TimeToTicks. A false result can leave parts half filled.
bool MatchPattern(std::string_view text, std::string_view format, ParsedParts& parts)
{
    std::size_t pos = 0;
    std::size_t at = 0;
    while (at < format.size())
    {
        const char c = format[at];
        const std::size_t count = RepeatCount(format, at);
        if (int32_t* field = FieldFor(parts, c))
        {
            if ((c == 'y' && count != 4) || (c != 'y' && count > 2))
                return false;
            if (!ReadDigits(text, pos, c == 'y' ? 4 : count == 2 ? 2 : 0, *field))
                return false;
            at += count;
            continue;
        }
        if (c == 'f')
        {
            int32_t fraction = 0;
            if (count > 7 || !ReadDigits(text, pos, count, fraction))
                return false;
            // Scales to ticks: "25" read with "ff" becomes 2,500,000, a quarter of a second.
            parts.Fraction = fraction;
            for (std::size_t i = count; i < 7; ++i)
                parts.Fraction *= 10;
            at += count;
            continue;
        }
        if (c == '\'' || c == '"')
        {
            const std::size_t close = format.find(c, at + 1);
            if (close == std::string_view::npos)
                return false;
            const std::string_view literal = format.substr(at + 1, close - at - 1);
            // pos never passes the end of text, so substr cannot throw; a remainder that is too
            // short simply compares unequal.
            if (text.substr(pos, literal.size()) != literal)
                return false;
            pos += literal.size();
            at = close + 1;
            continue;
        }
        // For an escape, at moves onto the escaped character here and past it below. A backslash
        // at the very end of the format matches itself.
        const char literal = c == '\\' && at + 1 < format.size() ? format[++at] : c;
        if (pos >= text.size() || text[pos] != literal)
            return false;
        ++pos;
        ++at;
    }
    // Leftover text is a mismatch.
    return pos == text.size();
}

// A function-local static is built on first use, so the clock also works during the initialization
// of other static objects. An empty function means the system clock.
std::function<DateTime()>& UtcNowSource()
{
    static std::function<DateTime()> source;
    return source;
}
} // namespace

// Not constexpr, so out-of-range ticks in a constant expression fail to compile, while at run time
// they throw.
void DateTime::ThrowTicksOutOfRange()
{
    throw ArgumentOutOfRangeException(BadTicks);
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind)
{
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind)
{
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond), kind)
{
}

void DateTime::SetUtcNowSource(std::function<DateTime()> source)
{
    UtcNowSource() = std::move(source);
}

DateTime DateTime::UtcNow()
{
    // Only the label is forced to Utc; the ticks the source returns are not shifted, whatever kind
    // they carry.
    if (const auto& source = UtcNowSource())
        return SpecifyKind(source(), DateTimeKind::Utc);
    using namespace std::chrono;
    // 100 nanoseconds make one tick.
    const int64_t sinceEpoch =
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return DateTime(UnixEpochTicks + sinceEpoch, DateTimeKind::Utc);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today()
{
    return Now().Date();
}

bool DateTime::IsLeapYear(int32_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month)
{
    // The year is not checked here; DateToTicks and AddMonths check it before they call.
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const int32_t* days = DaysToMonth(year);
    return days[month] - days[month - 1];
}

// Splits the whole date on every call, as do the other date accessors; AddMonths and AppendPattern
// split once and reuse the parts.
int32_t DateTime::Year() const
{
    return SplitDate(m_Ticks).Year;
}

int32_t DateTime::Month() const
{
    return SplitDate(m_Ticks).Month;
}

int32_t DateTime::Day() const
{
    return SplitDate(m_Ticks).Day;
}

int32_t DateTime::DayOfYear() const
{
    return SplitDate(m_Ticks).DayOfYear;
}

// Day 738,945, 1 March 2024, gives 738,946 % 7 = 5, a Friday.
Ostrel::Shared::DayOfWeek DateTime::DayOfWeek() const
{
    // 1 January of year 1 was a Monday.
    return static_cast<Ostrel::Shared::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const
{
    return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind);
}

DateTime DateTime::AddTicks(int64_t value) const
{
    int64_t ticks;
    // Signed overflow would be undefined behaviour, so the sum is tested as it is made, before the
    // range check.
    if (__builtin_add_overflow(m_Ticks, value, &ticks) || ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException(BadResult);
    return DateTime(ticks, m_Kind);
}

DateTime DateTime::AddMilliseconds(double value) const
{
    // Adding half away from zero and then truncating rounds to nearest: 1.4 becomes 1 and -1.5
    // becomes -2.
    const double milliseconds = value + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated "less than" so that NaN is refused too. The bound also keeps the cast
    // and the multiplication by ticks within int64_t.
    if (!(std::abs(milliseconds) < static_cast<double>(MaxMilliseconds)))
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    return AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double value) const
{
    return AddMilliseconds(value * 1000);
}

DateTime DateTime::AddMinutes(double value) const
{
    return AddMilliseconds(value * 60'000);
}

DateTime DateTime::AddHours(double value) const
{
    return AddMilliseconds(value * 3'600'000);
}

DateTime DateTime::AddDays(double value) const
{
    return AddMilliseconds(value * 86'400'000);
}

DateTime DateTime::AddMonths(int32_t months) const
{
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    const DateParts date = SplitDate(m_Ticks);
    const int32_t index = date.Month - 1 + months;
    int32_t year = date.Year;
    int32_t month;
    if (index >= 0)
    {
        month = index % 12 + 1;
        year += index / 12;
    }
    else
    {
        // Division truncates toward zero, hence the shifted terms: January less one month has
        // index -1, giving month 12 and year - 1; less twelve has index -12, giving month 1 and
        // year - 1.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException(BadResult);
    // 31 January 2024 plus one month becomes 29 February, so subtracting the month again gives 29
    // January, not the 31st.
    const int32_t day = std::min(date.Day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + m_Ticks % TimeSpan::TicksPerDay, m_Kind);
}

DateTime DateTime::AddYears(int32_t years) const
{
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("Years value must be between +/-10000.");
    // 10,000 years are exactly the 120,000 months AddMonths accepts.
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const
{
    if (m_Kind == DateTimeKind::Utc)
        return *this;
    // The offset in force at the instant the local time names: guess with the offset at the same
    // ticks read as UTC, then correct once with the offset at the guessed instant.
    const int64_t guess = m_Ticks - LocalOffsetAt(m_Ticks);
    // At two hours east, local 12:00 guesses 10:00 UTC; the offset found there is subtracted from
    // the original ticks, not from the guess.
    return DateTime(ClampTicks(m_Ticks - LocalOffsetAt(guess)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (m_Kind == DateTimeKind::Local)
        return *this;
    return DateTime(ClampTicks(m_Ticks + LocalOffsetAt(m_Ticks)), DateTimeKind::Local);
}

std::string DateTime::ToString() const
{
    std::string text;
    AppendFormatted(text);
    return text;
}

std::string DateTime::ToString(std::string_view format) const
{
    std::string text;
    AppendFormatted(text, format);
    return text;
}

void DateTime::AppendFormatted(std::string& out, std::string_view format, const Culture&) const
{
    if (format.empty())
        format = "G";
    AppendPattern(out, m_Ticks, format.size() == 1 ? StandardPattern(format[0]) : format);
}

// The format is used as a custom pattern as it stands, without StandardPattern.
DateTime DateTime::ParseExact(std::string_view text, std::string_view format)
{
    ParsedParts parts;
    if (!MatchPattern(text, format, parts))
        throw FormatException(NotRecognized);
    try
    {
        // The fraction is added as ticks because TimeToTicks accepts only whole milliseconds.
        return DateTime(DateToTicks(parts.Year, parts.Month, parts.Day) +
                        TimeToTicks(parts.Hour, parts.Minute, parts.Second, 0) + parts.Fraction);
    }
    catch (const ArgumentOutOfRangeException&)
    {
        // A well-formed but impossible date, such as 30 February, must surface as FormatException,
        // the only type TryParseExact catches.
        throw FormatException(NotRecognized);
    }
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result)
{
    result = MinValue;
    try
    {
        result = ParseExact(text, format);
        return true;
    }
    catch (const FormatException&)
    {
        return false;
    }
}

} // namespace Ostrel::Shared
