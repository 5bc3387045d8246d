#include "Shared/NumberFormatter.h"

#include "Shared/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Ostrel::Shared
{
namespace
{
constexpr const char* BadFormatSpecifier = "Format specifier was invalid.";
// Largest precision accepted after a format letter; more would only pad with zeros.
constexpr int32_t MaxPrecision = 999;
// Significant digits a custom pattern starts from.
constexpr int32_t DoubleCustomDigits = 15;
constexpr int32_t SingleCustomDigits = 7;
// Below these, "G" without precision still writes fixed-point notation.
constexpr int32_t DoubleGeneralDigits = 15;
constexpr int32_t SingleGeneralDigits = 7;
// Room for the widest text: 309 integer digits of the largest double plus MaxPrecision decimals.
constexpr int32_t BufferSize = 1400;

// A standard format letter with its precision (-1 = none), or letter 0 for a custom pattern.
struct Specifier
{
    char Letter = 'G';
    int32_t Precision = -1;
};

Specifier ParseSpecifier(std::string_view format)
{
    if (format.empty())
        return {};
    const char first = format[0];
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (!letter)
        return {'\0', -1};
    if (format.size() == 1)
        return {first, -1};
    int32_t precision = 0;
    for (std::size_t i = 1; i < format.size(); ++i)
    {
        const char c = format[i];
        if (c < '0' || c > '9')
            return {'\0', -1};
        precision = precision * 10 + (c - '0');
        if (precision > MaxPrecision)
            throw FormatException(BadFormatSpecifier);
    }
    return {first, precision};
}

// A decimal number as digits and a scale: value = 0.d1d2d3... × 10^Scale. No leading zeros; zero
// has no digits. Floating-point values keep their sign even when they round to zero.
struct NumberBuffer
{
    char Digits[BufferSize];
    int32_t Count = 0;
    int32_t Scale = 0;
    bool Negative = false;
    bool Floating = false;

    char DigitAt(int32_t index) const { return index < Count ? Digits[index] : '\0'; }
};

void FromUnsigned(NumberBuffer& number, uint64_t magnitude)
{
    char reversed[20];
    int32_t length = 0;
    for (; magnitude != 0; magnitude /= 10)
        reversed[length++] = static_cast<char>('0' + magnitude % 10);
    number.Count = length;
    number.Scale = length;
    for (int32_t i = 0; i < length; ++i)
        number.Digits[i] = reversed[length - 1 - i];
}

// Reads the digits of a non-negative decimal text ("123.4500", "1.25e-07"): the digits up to an
// 'e' and the exponent after it; the point's position sets the scale.
void FromText(NumberBuffer& number, const char* begin, const char* end)
{
    const char* exponentMark = std::find(begin, end, 'e');
    int32_t exponent = 0;
    if (exponentMark != end)
        std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent);
    number.Count = 0;
    int32_t integerDigits = 0;
    bool afterPoint = false;
    bool leading = true;
    for (const char* p = begin; p != exponentMark; ++p)
    {
        if (*p == '.')
        {
            afterPoint = true;
            continue;
        }
        if (!afterPoint)
            ++integerDigits;
        if (leading && *p == '0')
        {
            --integerDigits;
            continue;
        }
        leading = false;
        number.Digits[number.Count++] = *p;
    }
    while (number.Count > 0 && number.Digits[number.Count - 1] == '0')
        --number.Count;
    number.Scale = number.Count == 0 ? 0 : integerDigits + exponent;
}

// Cuts the digits to pos; rounds half up on the decimal digits unless they were produced exactly
// rounded already. Drops trailing zeros.
void RoundNumber(NumberBuffer& number, int32_t pos, bool correctlyRounded)
{
    int32_t i = 0;
    while (i < pos && i < number.Count)
        ++i;
    if (i == pos && !correctlyRounded && number.DigitAt(i) >= '5')
    {
        while (i > 0 && number.Digits[i - 1] == '9')
            --i;
        if (i > 0)
        {
            ++number.Digits[i - 1];
        }
        else
        {
            ++number.Scale;
            number.Digits[0] = '1';
            i = 1;
        }
    }
    else
    {
        while (i > 0 && number.Digits[i - 1] == '0')
            --i;
    }
    if (i == 0)
    {
        if (!number.Floating)
            number.Negative = false;
        number.Scale = 0;
    }
    number.Count = i;
}

void AppendZeros(std::string& out, int32_t count)
{
    if (count > 0)
        out.append(static_cast<std::size_t>(count), '0');
}

// Integer part (grouped when asked), then exactly `decimals` decimals.
void AppendFixed(std::string& out, const NumberBuffer& number, int32_t decimals, bool grouped,
                 const Culture& culture)
{
    int32_t digPos = number.Scale;
    int32_t next = 0;
    if (digPos > 0)
    {
        for (; digPos > 0; --digPos)
        {
            out.push_back(next < number.Count ? number.Digits[next++] : '0');
            if (grouped && digPos > 1 && (digPos - 1) % Culture::GroupSize == 0)
                out.append(culture.GroupSeparator());
        }
    }
    else
    {
        out.push_back('0');
    }
    if (decimals <= 0)
        return;
    out.append(culture.DecimalSeparator());
    if (digPos < 0)
    {
        const int32_t zeros = std::min(-digPos, decimals);
        AppendZeros(out, zeros);
        decimals -= zeros;
    }
    for (; decimals > 0; --decimals)
        out.push_back(next < number.Count ? number.Digits[next++] : '0');
}

void AppendExponent(std::string& out, int32_t exponent, char mark, int32_t minDigits, bool positiveSign,
                    const Culture& culture)
{
    out.push_back(mark);
    if (exponent < 0)
        out.append(culture.NegativeSign());
    else if (positiveSign)
        out.push_back('+');
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, std::abs(exponent));
    AppendZeros(out, minDigits - static_cast<int32_t>(end - digits));
    out.append(digits, end);
}

// The general form: fixed-point while the exponent lies in -5 < e < maxDigits, else scientific.
void AppendGeneral(std::string& out, const NumberBuffer& number, int32_t maxDigits, char exponentMark,
                   const Culture& culture)
{
    int32_t digPos = number.Scale;
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific)
        digPos = 1;
    int32_t next = 0;
    if (digPos > 0)
    {
        for (; digPos > 0; --digPos)
            out.push_back(next < number.Count ? number.Digits[next++] : '0');
    }
    else
    {
        out.push_back('0');
    }
    if (next < number.Count || digPos < 0)
    {
        out.append(culture.DecimalSeparator());
        AppendZeros(out, -digPos);
        out.append(number.Digits + next, number.Digits + number.Count);
    }
    if (scientific)
        AppendExponent(out, number.Scale - 1, exponentMark, 2, true, culture);
}

void AppendSign(std::string& out, const NumberBuffer& number, const Culture& culture)
{
    if (number.Negative)
        out.append(culture.NegativeSign());
}

// "F", "N" and "G" on a number buffer. correctlyRounded: the digits already end where the format
// cuts them (floating-point values converted for this format).
void AppendStandard(std::string& out, NumberBuffer& number, Specifier specifier, bool correctlyRounded,
                    const Culture& culture)
{
    switch (specifier.Letter)
    {
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    {
        const int32_t decimals = specifier.Precision < 0 ? Culture::NumberDecimalDigits : specifier.Precision;
        RoundNumber(number, number.Scale + decimals, correctlyRounded);
        AppendSign(out, number, culture);
        AppendFixed(out, number, decimals, specifier.Letter == 'N' || specifier.Letter == 'n', culture);
        return;
    }
    case 'G':
    case 'g':
    case 'R':
    case 'r':
    {
        const int32_t maxDigits = specifier.Precision < 1 ? number.Count : specifier.Precision;
        RoundNumber(number, maxDigits, correctlyRounded);
        AppendSign(out, number, culture);
        AppendGeneral(out, number, std::max(maxDigits, 1),
                      specifier.Letter == 'g' || specifier.Letter == 'r' ? 'e' : 'E', culture);
        return;
    }
    default:
        throw FormatException(BadFormatSpecifier);
    }
}

// ---- custom patterns ---------------------------------------------------------------------------

// Skips a quoted literal or an escaped character starting at format[pos - 1] == c.
std::size_t SkipLiteral(std::string_view format, std::size_t pos, char c)
{
    if (c == '\'' || c == '"')
    {
        while (pos < format.size() && format[pos++] != c)
        {
        }
    }
    else if (c == '\\' && pos < format.size())
    {
        ++pos;
    }
    return pos;
}

// Start of the section for positive (0), negative (1) or zero (2) values; 0 when there is none.
std::size_t FindSection(std::string_view format, int32_t section)
{
    std::size_t pos = 0;
    while (section != 0 && pos < format.size())
    {
        const char c = format[pos++];
        if (c != ';')
        {
            pos = SkipLiteral(format, pos, c);
            continue;
        }
        if (--section == 0)
            return pos < format.size() && format[pos] != ';' ? pos : 0;
    }
    return 0;
}

// What one section of a pattern asks for.
struct Pattern
{
    int32_t DigitCount = 0;
    int32_t DecimalPos = -1;
    int32_t FirstDigit = std::numeric_limits<int32_t>::max();
    int32_t LastDigit = 0;
    int32_t ScaleAdjust = 0;
    bool ThousandSeps = false;
};

Pattern ScanSection(std::string_view format, std::size_t pos)
{
    Pattern p;
    int32_t thousandPos = -1;
    int32_t thousandCount = 0;
    while (pos < format.size() && format[pos] != ';')
    {
        const char c = format[pos++];
        switch (c)
        {
        case '#':
            ++p.DigitCount;
            break;
        case '0':
            if (p.FirstDigit == std::numeric_limits<int32_t>::max())
                p.FirstDigit = p.DigitCount;
            p.LastDigit = ++p.DigitCount;
            break;
        case '.':
            if (p.DecimalPos < 0)
                p.DecimalPos = p.DigitCount;
            break;
        case ',':
            if (p.DigitCount > 0 && p.DecimalPos < 0)
            {
                if (thousandPos >= 0 && thousandPos == p.DigitCount)
                {
                    ++thousandCount;
                    break;
                }
                if (thousandPos >= 0)
                    p.ThousandSeps = true;
                thousandPos = p.DigitCount;
                thousandCount = 1;
            }
            break;
        case '%':
            p.ScaleAdjust += 2;
            break;
        case 'E':
        case 'e':
            if (pos < format.size() && (format[pos] == '0' || format[pos] == '+' || format[pos] == '-'))
                throw FormatException("Scientific notation in a custom number format is not supported.");
            break;
        default:
            pos = SkipLiteral(format, pos, c);
            break;
        }
    }
    if (p.DecimalPos < 0)
        p.DecimalPos = p.DigitCount;
    if (thousandPos >= 0)
    {
        if (thousandPos == p.DecimalPos)
            p.ScaleAdjust -= thousandCount * 3;
        else
            p.ThousandSeps = true;
    }
    return p;
}

// Writes the digits of a custom pattern section (the number is already rounded to it).
class CustomWriter
{
public:
    CustomWriter(std::string& out, const NumberBuffer& number, const Pattern& p, const Culture& culture)
        : m_Out(out), m_Number(number), m_Culture(culture), m_Pattern(p)
    {
        m_FirstDigit = p.FirstDigit < p.DecimalPos ? p.DecimalPos - p.FirstDigit : 0;
        m_LastDigit = p.LastDigit > p.DecimalPos ? p.DecimalPos - p.LastDigit : 0;
        m_DigPos = std::max(number.Scale, p.DecimalPos);
        m_Adjust = number.Scale - p.DecimalPos;
    }

    void Write(std::string_view format, std::size_t pos)
    {
        while (pos < format.size() && format[pos] != ';')
        {
            const char c = format[pos++];
            if (m_Adjust > 0 && (c == '#' || c == '0' || c == '.'))
                WriteExcessDigits();
            switch (c)
            {
            case '#':
            case '0':
                WriteDigit();
                break;
            case '.':
                WritePoint();
                break;
            case '%':
                m_Out.push_back('%');
                break;
            case ',':
                break;
            case '\'':
            case '"':
            {
                const std::size_t end = std::min(format.find(c, pos), format.size());
                m_Out.append(format.substr(pos, end - pos));
                pos = std::min(end + 1, format.size());
                break;
            }
            case '\\':
                if (pos < format.size())
                    m_Out.push_back(format[pos++]);
                break;
            default:
                m_Out.push_back(c);
                break;
            }
        }
    }

private:
    char NextDigit() { return m_Next < m_Number.Count ? m_Number.Digits[m_Next++] : '\0'; }

    void PutDigit(char digit)
    {
        m_Out.push_back(digit);
        if (m_Pattern.ThousandSeps && m_DigPos > 1 && (m_DigPos - 1) % Culture::GroupSize == 0)
            m_Out.append(m_Culture.GroupSeparator());
    }

    // Integer digits beyond the pattern's own go before its first digit place.
    void WriteExcessDigits()
    {
        for (; m_Adjust > 0; --m_Adjust, --m_DigPos)
        {
            const char digit = NextDigit();
            PutDigit(digit != '\0' ? digit : '0');
        }
    }

    void WriteDigit()
    {
        char digit;
        if (m_Adjust < 0)
        {
            ++m_Adjust;
            digit = m_DigPos <= m_FirstDigit ? '0' : '\0';
        }
        else
        {
            digit = NextDigit();
            if (digit == '\0' && m_DigPos > m_LastDigit)
                digit = '0';
        }
        if (digit != '\0')
            PutDigit(digit);
        --m_DigPos;
    }

    void WritePoint()
    {
        if (m_DigPos != 0 || m_PointWritten)
            return;
        if (m_LastDigit < 0 || (m_Pattern.DecimalPos < m_Pattern.DigitCount && m_Next < m_Number.Count))
        {
            m_Out.append(m_Culture.DecimalSeparator());
            m_PointWritten = true;
        }
    }

    std::string& m_Out;
    const NumberBuffer& m_Number;
    const Culture& m_Culture;
    const Pattern& m_Pattern;
    int32_t m_FirstDigit = 0;
    int32_t m_LastDigit = 0;
    int32_t m_DigPos = 0;
    int32_t m_Adjust = 0;
    int32_t m_Next = 0;
    bool m_PointWritten = false;
};

void AppendCustom(std::string& out, NumberBuffer& number, std::string_view format, const Culture& culture)
{
    std::size_t section = FindSection(format, number.Count == 0 ? 2 : number.Negative ? 1 : 0);
    Pattern pattern = ScanSection(format, section);
    if (number.Count != 0)
    {
        number.Scale += pattern.ScaleAdjust;
        RoundNumber(number, number.Scale + pattern.DigitCount - pattern.DecimalPos, false);
        const std::size_t zeroSection = number.Count == 0 ? FindSection(format, 2) : section;
        if (zeroSection != section)
        {
            section = zeroSection;
            pattern = ScanSection(format, section);
        }
    }
    else
    {
        if (!number.Floating)
            number.Negative = false;
        number.Scale = 0;
    }
    const std::size_t start = out.size();
    const bool withSign = number.Negative && section == 0;
    if (withSign && number.Scale != 0)
        out.append(culture.NegativeSign());
    CustomWriter(out, number, pattern, culture).Write(format, section);
    if (withSign && number.Scale == 0 && out.size() > start)
        out.insert(start, culture.NegativeSign());
}

// ---- integers ----------------------------------------------------------------------------------

void AppendHex(std::string& out, uint64_t bits, int32_t minDigits, bool upper)
{
    const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[16];
    int32_t length = 0;
    do
    {
        digits[15 - length++] = hex[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    AppendZeros(out, minDigits - length);
    out.append(digits + 16 - length, digits + 16);
}

// bits: the value's two's complement at its own width, for "X".
void AppendInteger(std::string& out, bool negative, uint64_t magnitude, uint64_t bits,
                   std::string_view format, const Culture& culture)
{
    const Specifier specifier = ParseSpecifier(format);
    switch (specifier.Letter)
    {
    case 'D':
    case 'd':
        if (negative)
            out.append(culture.NegativeSign());
        AppendDigits(out, magnitude, std::max(specifier.Precision, 1));
        return;
    case 'X':
    case 'x':
        AppendHex(out, bits, specifier.Precision, specifier.Letter == 'X');
        return;
    case 'G':
    case 'g':
        if (specifier.Precision < 1)
        {
            if (negative)
                out.append(culture.NegativeSign());
            AppendDigits(out, magnitude, 1);
            return;
        }
        break;
    case 'R':
    case 'r':
        throw FormatException(BadFormatSpecifier);
    default:
        break;
    }
    NumberBuffer number;
    number.Negative = negative;
    FromUnsigned(number, magnitude);
    if (specifier.Letter == '\0')
        AppendCustom(out, number, format, culture);
    else
        AppendStandard(out, number, specifier, false, culture);
}

template <class T>
void AppendSigned(std::string& out, T value, std::string_view format, const Culture& culture)
{
    using U = std::make_unsigned_t<T>;
    const bool negative = value < 0;
    const U bits = static_cast<U>(value);
    const U magnitude = negative ? static_cast<U>(U(0) - bits) : bits;
    AppendInteger(out, negative, magnitude, bits, format, culture);
}

// ---- floating point ----------------------------------------------------------------------------

template <class T>
bool AppendSpecial(std::string& out, T value, const Culture& culture)
{
    if (std::isnan(value))
    {
        out.append(Culture::NaNSymbol);
        return true;
    }
    if (std::isinf(value))
    {
        if (value < 0)
            out.append(culture.NegativeSign());
        out.append(Culture::InfinitySymbol);
        return true;
    }
    return false;
}

// The digits of |value|: shortest that reads back (significant < 1), or rounded to that many
// significant digits, or to that many decimals (fixed).
template <class T>
void FromFloating(NumberBuffer& number, T value, int32_t significant, int32_t decimals)
{
    number.Floating = true;
    number.Negative = std::signbit(value);
    const T magnitude = std::abs(value);
    if (magnitude == 0)
        return;
    char text[BufferSize];
    std::to_chars_result result;
    if (decimals >= 0)
        result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, decimals);
    else if (significant < 1)
        result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    else
        result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                               significant - 1);
    FromText(number, text, result.ptr);
}

// Powers of ten from 1e-60 to 1e40, close enough to tell them from a power of two.
constexpr std::array<double, 101> MakePowersOfTen()
{
    std::array<double, 101> powers{};
    powers[60] = 1.0;
    for (size_t i = 61; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10.0;
    for (size_t i = 60; i > 0; --i)
        powers[i - 1] = powers[i] / 10.0;
    return powers;
}

constexpr std::array<double, 101> POWERS_OF_TEN = MakePowersOfTen();

// Whether the shortest digits (no more than the precision) are also the digits rounded to it: no
// other decimal of that precision lies as close to the value. That holds when the decimals of
// that precision lie no closer together than the value's neighbours (always for a normal double
// at 15 digits; for a float at 7 digits not in every range, so it is checked).
template <class T>
bool ShortestIsRounded(const NumberBuffer& shortest, T value, int32_t precision)
{
    if constexpr (std::is_same_v<T, double>)
        return true;
    // A shortest "1" may stand for a value just below that power of ten.
    const int32_t decade = shortest.Scale - 1 - (shortest.Count == 1 && shortest.Digits[0] == '1' ? 1 : 0);
    const double neighbourDistance = std::ldexp(1.0, std::ilogb(value) - 23);
    const int32_t spacingExponent = decade - (precision - 1);
    return spacingExponent >= -60 && spacingExponent <= 40 &&
           neighbourDistance <= POWERS_OF_TEN[static_cast<size_t>(spacingExponent + 60)];
}

// Rounds shortest digits longer than the precision to it. Rounding them rounds the value itself
// unless a rounding midpoint lay between the two, which would be a decimal of at most one digit
// more, at least as close to the value: the shortest digits would be that midpoint (one digit
// more, ending in 5) or shorter. So only that case is left to the full rounding (false).
bool RoundLongShortest(NumberBuffer& digits, int32_t precision)
{
    const char next = digits.Digits[precision];
    if (digits.Count == precision + 1 && next == '5')
        return false;
    digits.Count = precision;
    if (next >= '5')
    {
        int32_t i = precision - 1;
        for (; i >= 0 && digits.Digits[i] == '9'; --i)
            digits.Digits[i] = '0';
        if (i >= 0)
            ++digits.Digits[i];
        else
        {
            digits.Digits[0] = '1';
            ++digits.Scale;
        }
    }
    while (digits.Count > 1 && digits.Digits[digits.Count - 1] == '0')
        --digits.Count;
    return true;
}

// The digits of a value rounded to the precision, taken from its shortest digits when they tell
// them; false when the value needs the full rounding. Zero qualifies; subnormal values do not.
template <class T>
bool RoundedFromShortest(NumberBuffer& number, T value, int32_t precision)
{
    FromFloating(number, value, 0, -1);
    if (value == 0)
        return true;
    if (!std::isnormal(value))
        return false;
    return number.Count <= precision ? ShortestIsRounded(number, value, precision)
                                     : RoundLongShortest(number, precision);
}

// The 7 significant digits of a float from 1E-06 up to 1E+07, rounded half to even: scaled by a
// power of ten up to 1E+12 into [1E+06, 1E+07), the float is exact in a double, so rounding
// that double to a whole number rounds the float's own value. False outside that range.
bool RoundedFloatDigits(NumberBuffer& number, float value)
{
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude >= 1e-6 && magnitude < 1e7))
        return false;
    // The logarithm may be off by one next to a power of ten; the scaled value is exact.
    int32_t exponent = static_cast<int32_t>(std::floor(std::log10(magnitude)));
    auto scale = [&] { return magnitude * POWERS_OF_TEN[static_cast<size_t>(6 - exponent + 60)]; };
    double scaled = scale();
    exponent += scaled >= 1e7 ? 1 : scaled < 1e6 ? -1 : 0;
    if (exponent < -6 || exponent > 6)
        return false;
    scaled = scale();
    auto whole = static_cast<int64_t>(std::nearbyint(scaled));
    if (whole == 10'000'000)
    {
        whole = 1'000'000;
        ++exponent;
    }
    while (whole % 10 == 0)
        whole /= 10;
    const std::to_chars_result written = std::to_chars(number.Digits, number.Digits + BufferSize, whole);
    number.Count = static_cast<int32_t>(written.ptr - number.Digits);
    number.Scale = exponent + 1;
    number.Negative = std::signbit(value);
    number.Floating = true;
    return true;
}

// The digits of value rounded to the precision significant digits. "G7" on a float and "G15" on
// a double, by far the most used, mostly take them from the shortest round-trip digits, which
// cost a fraction of the exact rounding; the rest round the exact value.
template <class T>
void FromFloatingSignificant(NumberBuffer& number, T value, int32_t precision)
{
    constexpr int32_t fastPrecision = std::is_same_v<T, float> ? SingleGeneralDigits : DoubleGeneralDigits;
    if (precision == fastPrecision)
    {
        if constexpr (std::is_same_v<T, float>)
        {
            if (RoundedFloatDigits(number, value))
                return;
        }
        if (RoundedFromShortest(number, value, precision))
            return;
    }
    FromFloating(number, value, precision, -1);
}

template <class T>
void AppendFloating(std::string& out, T value, std::string_view format, const Culture& culture)
{
    constexpr bool single = std::is_same_v<T, float>;
    if (AppendSpecial(out, value, culture))
        return;
    Specifier specifier = ParseSpecifier(format);
    NumberBuffer number;
    switch (specifier.Letter)
    {
    case '\0':
        FromFloating(number, value, single ? SingleCustomDigits : DoubleCustomDigits, -1);
        AppendCustom(out, number, format, culture);
        return;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        FromFloating(number, value, 0,
                     specifier.Precision < 0 ? Culture::NumberDecimalDigits : specifier.Precision);
        break;
    case 'R':
    case 'r':
        specifier.Precision = -1;
        [[fallthrough]];
    case 'G':
    case 'g':
        if (specifier.Precision < 1)
        {
            FromFloating(number, value, 0, -1);
            specifier.Precision = std::max(number.Count, single ? SingleGeneralDigits : DoubleGeneralDigits);
        }
        else
        {
            FromFloatingSignificant(number, value, specifier.Precision);
        }
        break;
    default:
        throw FormatException(BadFormatSpecifier);
    }
    AppendStandard(out, number, specifier, true, culture);
}
} // namespace

void AppendDigits(std::string& out, uint64_t value, int32_t minDigits)
{
    char digits[20];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    AppendZeros(out, minDigits - static_cast<int32_t>(end - digits));
    out.append(digits, end);
}

void AppendFormatted(std::string& out, int32_t value, std::string_view format, const Culture& culture)
{
    AppendSigned(out, value, format, culture);
}

void AppendFormatted(std::string& out, int64_t value, std::string_view format, const Culture& culture)
{
    AppendSigned(out, value, format, culture);
}

void AppendFormatted(std::string& out, uint32_t value, std::string_view format, const Culture& culture)
{
    AppendInteger(out, false, value, value, format, culture);
}

void AppendFormatted(std::string& out, uint64_t value, std::string_view format, const Culture& culture)
{
    AppendInteger(out, false, value, value, format, culture);
}

void AppendFormatted(std::string& out, float value, std::string_view format, const Culture& culture)
{
    AppendFloating(out, value, format, culture);
}

void AppendFormatted(std::string& out, double value, std::string_view format, const Culture& culture)
{
    AppendFloating(out, value, format, culture);
}

} // namespace Ostrel::Shared
