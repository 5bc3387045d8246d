#include "Shared/Json/NumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Ostrel::Shared::Json::NumberText
{
namespace
{

using Wide = unsigned __int128;

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ---- reading ------------------------------------------------------------------------------------

// The powers of ten that a double holds exactly.
constexpr double EXACT_POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Whether a number text that does not fit a double is too small rather than too large: the
// decimal exponent of its first significant digit is negative.
bool IsUnderflow(std::string_view text)
{
    int64_t integerDigits = 0;
    int64_t leadingFractionZeros = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i)
    {
        if (text[i] == '.')
            seenPoint = true;
        else if (text[i] != '0' || seenDigit)
        {
            seenDigit = true;
            integerDigits += seenPoint ? 0 : 1;
        }
        else if (seenPoint)
            ++leadingFractionZeros;
    }
    int64_t exponent = 0;
    const bool negative = i + 1 < text.size() && text[i + 1] == '-';
    for (size_t j = i + 1; j < text.size(); ++j)
    {
        if (text[j] >= '0' && text[j] <= '9' && exponent < 1'000'000'000)
            exponent = exponent * 10 + (text[j] - '0');
    }
    const int64_t magnitude = integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);
    return magnitude + (negative ? -exponent : exponent) < 0;
}

// ---- writing ------------------------------------------------------------------------------------

constexpr uint64_t POWERS[] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull,
};

// 10^n for n up to 38.
Wide Power(int32_t n)
{
    return n < 20 ? Wide(POWERS[n]) : Wide(POWERS[19]) * POWERS[n - 19];
}

// The whole number nearest to mantissa * 2^exponent * 10^scale, ties to even, computed exactly;
// false when the operands leave the range this takes. truncated: the quotient before rounding.
bool ScaleAndRound(uint64_t mantissa, int32_t exponent, int32_t scale, uint64_t& truncated, uint64_t& rounded)
{
    Wide quotient;
    Wide remainder;
    Wide divisor;
    if (scale >= 0 && exponent < 0)
    {
        // The usual case: a multiplication and a shift.
        if (scale > 22 || exponent < -126)
            return false;
        const Wide scaled = Wide(mantissa) * Power(scale);
        const int32_t shift = -exponent;
        quotient = scaled >> shift;
        remainder = scaled & ((Wide(1) << shift) - 1);
        divisor = Wide(1) << shift;
    }
    else if (scale < 0)
    {
        if (-scale > 38 || exponent > 74 || (exponent < 0 && (-scale > 19 || exponent < -40)))
            return false;
        const Wide dividend = exponent >= 0 ? Wide(mantissa) << exponent : Wide(mantissa);
        divisor = exponent >= 0 ? Power(-scale) : Power(-scale) << -exponent;
        quotient = dividend / divisor;
        remainder = dividend % divisor;
    }
    else
        return false;
    if (quotient >> 64 != 0)
        return false;
    truncated = static_cast<uint64_t>(quotient);
    const Wide twice = remainder * 2;
    rounded = truncated + (twice > divisor || (twice == divisor && (truncated & 1) != 0) ? 1 : 0);
    return true;
}

char* PutDigits(char* out, const char* digits, int32_t count)
{
    std::memcpy(out, digits, static_cast<size_t>(count));
    return out + count;
}

} // namespace

ScannedNumber Scan(const char* p, const char* end)
{
    ScannedNumber number;
    number.Negative = p < end && *p == '-';
    p += number.Negative ? 1 : 0;
    if (p == end || !IsDigit(*p))
        return number;
    auto take = [&number](char c)
    {
        if (number.Significant == 0 && c == '0')
            return;
        if (++number.Significant <= 19)
            number.Digits = number.Digits * 10 + static_cast<uint64_t>(c - '0');
    };
    if (*p == '0')
        ++p;
    else
    {
        for (; p < end && IsDigit(*p); ++p)
            take(*p);
    }
    if (p < end && *p == '.')
    {
        number.Floating = true;
        if (++p == end || !IsDigit(*p))
            return number;
        for (; p < end && IsDigit(*p); ++p, --number.Exponent)
            take(*p);
    }
    if (p < end && (*p == 'e' || *p == 'E'))
    {
        number.Floating = true;
        if (++p == end || (!IsDigit(*p) && *p != '+' && *p != '-'))
            return number;
        const bool negative = *p == '-';
        const char* first = IsDigit(*p) ? p : p + 1;
        int32_t written = 0;
        for (p = first; p < end && IsDigit(*p); ++p)
        {
            if (p - first < 4)
                written = written * 10 + (*p - '0');
            else
                number.ExponentUsable = false;
        }
        number.Exponent += negative ? -written : written;
        number.ExponentUsable = number.ExponentUsable && p != first;
    }
    number.End = p;
    return number;
}

bool ToDouble(const ScannedNumber& number, double& value)
{
    if (number.Significant > 19 || !number.ExponentUsable || number.Digits > (uint64_t(1) << 53) ||
        number.Exponent < -22 || number.Exponent > 22)
        return false;
    double magnitude = static_cast<double>(number.Digits);
    magnitude = number.Exponent < 0 ? magnitude / EXACT_POWERS[-number.Exponent]
                                    : magnitude * EXACT_POWERS[number.Exponent];
    value = number.Negative ? -magnitude : magnitude;
    return true;
}

bool ParseDouble(std::string_view text, double& value)
{
    const ScannedNumber number = Scan(text.data(), text.data() + text.size());
    if (number.End == text.data() + text.size() && ToDouble(number, value))
        return true;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ptr != text.data() + text.size())
        return false;
    if (result.ec == std::errc::result_out_of_range && IsUnderflow(text))
    {
        value = text[0] == '-' ? -0.0 : 0.0;
        return true;
    }
    return result.ec == std::errc() && std::isfinite(value);
}

char* FormatGeneral(char* out, double value, int32_t precision)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-8 && magnitude < 1e38) || precision < 1 || precision > 17)
        return nullptr;
    // magnitude = mantissa * 2^exponent, a normal double.
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int32_t binaryExponent = static_cast<int32_t>(bits >> 52) - 1023;
    const int32_t exponent = binaryExponent - 52;
    // The decimal exponent of the first digit: floor(log10(magnitude)), or one less.
    int32_t decimalExponent = (binaryExponent * 78913) >> 18;
    uint64_t truncated;
    uint64_t digits;
    if (!ScaleAndRound(mantissa, exponent, precision - 1 - decimalExponent, truncated, digits))
        return nullptr;
    if (truncated >= POWERS[precision])
    {
        ++decimalExponent;
        if (!ScaleAndRound(mantissa, exponent, precision - 1 - decimalExponent, truncated, digits))
            return nullptr;
    }
    if (digits == POWERS[precision])
    {
        digits = POWERS[precision - 1];
        ++decimalExponent;
    }
    char text[20];
    for (int32_t i = precision - 1; i >= 0; --i, digits /= 10)
        text[i] = static_cast<char>('0' + digits % 10);
    int32_t count = precision;
    while (count > 1 && text[count - 1] == '0')
        --count;

    if (value < 0)
        *out++ = '-';
    const int32_t point = decimalExponent + 1; // digits before the decimal point
    if (decimalExponent >= precision || decimalExponent < -4)
    {
        *out++ = text[0];
        if (count > 1)
        {
            *out++ = '.';
            out = PutDigits(out, text + 1, count - 1);
        }
        *out++ = 'E';
        *out++ = decimalExponent < 0 ? '-' : '+';
        const int32_t size = decimalExponent < 0 ? -decimalExponent : decimalExponent;
        if (size >= 100)
            *out++ = static_cast<char>('0' + size / 100);
        *out++ = static_cast<char>('0' + size / 10 % 10);
        *out++ = static_cast<char>('0' + size % 10);
        return out;
    }
    if (point <= 0)
    {
        *out++ = '0';
        *out++ = '.';
        std::memset(out, '0', static_cast<size_t>(-point));
        out += -point;
        return PutDigits(out, text, count);
    }
    if (count <= point)
    {
        out = PutDigits(out, text, count);
        std::memset(out, '0', static_cast<size_t>(point - count));
        return out + (point - count);
    }
    out = PutDigits(out, text, point);
    *out++ = '.';
    return PutDigits(out, text + point, count - point);
}

} // namespace Ostrel::Shared::Json::NumberText
