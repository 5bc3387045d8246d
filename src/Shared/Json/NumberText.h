#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Ostrel::Shared::Json::NumberText
{

// Number texts of JSON, read and written without going through general formatting: the common
// values take a short exact path, the rest the full one, with the same result.

// The characters of a number as the lexer takes them at the start of a text: '-'?, then '0' or a
// digit from 1 to 9 and further digits, then '.' and at least one digit, then 'e' or 'E', a digit,
// '+' or '-', and further digits; each of the last two parts may be missing.
struct ScannedNumber
{
    const char* End = nullptr; // after the last character; nullptr when the text breaks the rules
    int32_t DigitCount = 0;    // digits before the exponent; while at most 19:
    uint64_t Digits = 0;       // those digits as a whole number
    int32_t Exponent = 0;      // the power of ten that scales Digits to the value
    bool Negative = false;
    bool Floating = false;      // with a point or an exponent
    bool ExponentUsable = true; // false when the written exponent has no digit or more than four
};

[[gnu::always_inline]] inline ScannedNumber Scan(const char* p, const char* end)
{
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    ScannedNumber number;
    number.Negative = p < end && *p == '-';
    p += number.Negative ? 1 : 0;
    if (p == end || !isDigit(*p))
        return number;
    const char* first = p;
    uint64_t digits = 0;
    if (*p == '0')
        ++p;
    else
    {
        for (; p < end && isDigit(*p); ++p)
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (p < end && *p == '.')
    {
        number.Floating = true;
        const char* fraction = ++p;
        for (; p < end && isDigit(*p); ++p)
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
        if (p == fraction)
            return number;
        number.Exponent = -static_cast<int32_t>(p - fraction);
        number.DigitCount = static_cast<int32_t>(p - first) - 1;
    }
    else
        number.DigitCount = static_cast<int32_t>(p - first);
    number.Digits = digits;
    if (p < end && (*p == 'e' || *p == 'E'))
    {
        number.Floating = true;
        if (++p == end || (!isDigit(*p) && *p != '+' && *p != '-'))
            return number;
        const bool negative = *p == '-';
        const char* written = isDigit(*p) ? p : p + 1;
        int32_t exponent = 0;
        for (p = written; p < end && isDigit(*p); ++p)
            exponent = exponent < 100000 ? exponent * 10 + (*p - '0') : exponent;
        number.ExponentUsable = p != written && p - written <= 4;
        number.Exponent += negative ? -exponent : exponent;
    }
    number.End = p;
    return number;
}

// The powers of ten that a double holds exactly.
inline constexpr double EXACT_POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double of a scanned number when its digits (at most 19, their value at most 2^53) and its
// power of ten (at most 22 in size) are exact in a double, so that the one multiplication or
// division that joins them is rounded correctly; false for any other number.
inline bool ToDouble(const ScannedNumber& number, double& value)
{
    if (number.DigitCount > 19 || !number.ExponentUsable || number.Digits > (uint64_t(1) << 53) ||
        number.Exponent < -22 || number.Exponent > 22)
        return false;
    double magnitude = static_cast<double>(number.Digits);
    magnitude = number.Exponent < 0 ? magnitude / EXACT_POWERS[-number.Exponent]
                                    : magnitude * EXACT_POWERS[number.Exponent];
    value = number.Negative ? -magnitude : magnitude;
    return true;
}

// A number text with a point or an exponent (as the lexer gives it) as a double: false when it
// does not fit one. A value too small for a double reads as zero of its sign.
bool ParseDouble(std::string_view text, double& value);

// The most characters FormatGeneral writes, and the room it needs at out, which is more: it puts
// the text together from copies of a fixed size.
inline constexpr size_t MAX_GENERAL_LENGTH = 24;
inline constexpr size_t GENERAL_ROOM = 40;

// The general format of a finite value rounded to precision (at most 16: 15 for a double, 7 for a
// float, passed exactly as a double) significant digits, ties to even, trailing zeros dropped:
// fixed-point for a decimal exponent from -4 up to one below the precision, else scientific with
// 'E', a sign and at least two exponent digits. Writes at out (GENERAL_ROOM characters of room)
// and returns the end; nullptr, with nothing written that counts, for a value outside 1E-08 to 1E+38 in size
// (zero included), which the caller formats the general way.
char* FormatGeneral(char* out, double value, int32_t precision);

} // namespace Ostrel::Shared::Json::NumberText
