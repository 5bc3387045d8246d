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
    int32_t Significant = 0;   // how many significant digits there are; while at most 19:
    uint64_t Digits = 0;       // the significant digits as a whole number
    int32_t Exponent = 0;      // the power of ten that scales Digits to the value
    bool Negative = false;
    bool Floating = false;      // with a point or an exponent
    bool ExponentUsable = true; // false when the written exponent has no digit or more than four
};

ScannedNumber Scan(const char* p, const char* end);

// The double of a scanned number when its digits (at most 2^53) and its power of ten (at most 22
// in size) are exact in a double, so that the one multiplication or division that joins them is
// rounded correctly; false for any other number.
bool ToDouble(const ScannedNumber& number, double& value);

// A number text with a point or an exponent (as the lexer gives it) as a double: false when it
// does not fit one. A value too small for a double reads as zero of its sign.
bool ParseDouble(std::string_view text, double& value);

// The most characters FormatGeneral writes.
inline constexpr size_t MAX_GENERAL_LENGTH = 24;

// The general format of a finite value rounded to precision (15 for a double, 7 for a float,
// passed exactly as a double) significant digits, ties to even, trailing zeros dropped:
// fixed-point for a decimal exponent from -4 up to one below the precision, else scientific with
// 'E', a sign and at least two exponent digits. Writes at out and returns the end; nullptr, with
// nothing written that counts, for a value outside 1E-08 to 1E+38 in size (zero included), which
// the caller formats the general way.
char* FormatGeneral(char* out, double value, int32_t precision);

} // namespace Ostrel::Shared::Json::NumberText
