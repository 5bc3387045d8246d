#include "Shared/Json/NumberText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace Ostrel::Shared::Json::NumberText
{
namespace
{

using Wide = unsigned __int128;

// ---- reading ------------------------------------------------------------------------------------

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
[[gnu::always_inline]] inline bool ScaleAndRound(uint64_t mantissa, int32_t exponent, int32_t scale,
                                                 uint64_t& truncated, uint64_t& rounded)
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

// "00" to "99".
constexpr auto MakeDigitPairs()
{
    std::array<char, 200> pairs{};
    for (size_t i = 0; i < 100; ++i)
    {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}

constexpr std::array<char, 200> DIGIT_PAIRS = MakeDigitPairs();

// The eight digits of a value below 10^8, leading zeros included, in two independent halves.
void PutEightDigits(char* out, uint32_t value)
{
    const uint32_t high = value / 10000;
    const uint32_t low = value % 10000;
    std::memcpy(out, &DIGIT_PAIRS[2 * (high / 100)], 2);
    std::memcpy(out + 2, &DIGIT_PAIRS[2 * (high % 100)], 2);
    std::memcpy(out + 4, &DIGIT_PAIRS[2 * (low / 100)], 2);
    std::memcpy(out + 6, &DIGIT_PAIRS[2 * (low % 100)], 2);
}

// The sixteen digits of a value below 10^16, leading zeros included.
void PutSixteenDigits(char* out, uint64_t value)
{
    PutEightDigits(out, static_cast<uint32_t>(value / 100000000));
    PutEightDigits(out + 8, static_cast<uint32_t>(value % 100000000));
}

// How many of the sixteen digits at the end are '0' (fewer than sixteen), eight at a time.
int32_t TrailingZeros(const char* digits)
{
    constexpr uint64_t ZEROS = 0x3030303030303030ull;
    uint64_t low;
    std::memcpy(&low, digits + 8, sizeof low);
    if ((low ^= ZEROS) != 0)
        return std::countl_zero(low) / 8;
    uint64_t high;
    std::memcpy(&high, digits, sizeof high);
    return 8 + std::countl_zero(high ^ ZEROS) / 8;
}

// The powers of ten from 1E-08 to 1E+38, the nearest doubles.
constexpr int32_t SMALLEST_POWER = -8;
constexpr int32_t LARGEST_POWER = 38;
constexpr double DOUBLE_POWERS[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,
                                    1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27,
                                    1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38};
static_assert(std::size(DOUBLE_POWERS) == LARGEST_POWER - SMALLEST_POWER + 1);

} // namespace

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
    if (!(magnitude >= 1e-8 && magnitude < 1e38) || precision < 1 || precision > 16)
        return nullptr;
    // magnitude = mantissa * 2^exponent, a normal double.
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int32_t binaryExponent = static_cast<int32_t>(bits >> 52) - 1023;
    const int32_t exponent = binaryExponent - 52;
    // The decimal exponent of the first digit, floor(log10(magnitude)): estimated from the binary
    // exponent and a comparison with the next power of ten, and made sure of on the digits.
    int32_t decimalExponent = (binaryExponent * 78913) >> 18;
    if (decimalExponent + 1 >= SMALLEST_POWER && decimalExponent + 1 <= LARGEST_POWER &&
        magnitude >= DOUBLE_POWERS[decimalExponent + 1 - SMALLEST_POWER])
        ++decimalExponent;
    uint64_t truncated;
    uint64_t digits;
    if (!ScaleAndRound(mantissa, exponent, precision - 1 - decimalExponent, truncated, digits))
        return nullptr;
    if (truncated >= POWERS[precision] || truncated < POWERS[precision - 1])
    {
        decimalExponent += truncated >= POWERS[precision] ? 1 : -1;
        if (!ScaleAndRound(mantissa, exponent, precision - 1 - decimalExponent, truncated, digits) ||
            truncated >= POWERS[precision] || truncated < POWERS[precision - 1])
            return nullptr;
    }
    if (digits == POWERS[precision])
    {
        digits = POWERS[precision - 1];
        ++decimalExponent;
    }
    // The digits, then room to copy sixteen bytes from any of them: the text is put together
    // from copies of a fixed size, cut to length afterwards.
    char all[40];
    PutSixteenDigits(all, digits);
    std::memset(all + 16, '0', sizeof all - 16);
    const char* text = all + 16 - precision;
    const int32_t count = precision - TrailingZeros(all);

    if (value < 0)
        *out++ = '-';
    const int32_t point = decimalExponent + 1; // digits before the decimal point
    if (decimalExponent >= precision || decimalExponent < -4)
    {
        *out++ = text[0];
        if (count > 1)
        {
            *out = '.';
            std::memcpy(out + 1, text + 1, 16);
            out += count;
        }
        *out++ = 'E';
        *out++ = decimalExponent < 0 ? '-' : '+';
        const int32_t size = decimalExponent < 0 ? -decimalExponent : decimalExponent;
        if (size >= 100)
            *out++ = static_cast<char>('0' + size / 100);
        std::memcpy(out, &DIGIT_PAIRS[2 * (size % 100)], 2);
        return out + 2;
    }
    if (point <= 0)
    {
        std::memcpy(out, "0.0000", 6);
        out += 2 - point;
        std::memcpy(out, text, 16);
        return out + count;
    }
    std::memcpy(out, text, 16);
    if (count <= point)
        return out + point;
    out[point] = '.';
    std::memcpy(out + point + 1, text + point, 16);
    return out + count + 1;
}

} // namespace Ostrel::Shared::Json::NumberText
