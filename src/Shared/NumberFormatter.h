#pragma once

#include "Shared/Culture.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Shared
{

// Number to text the way the game's texts and saves expect it. Standard formats: "D"/"Dn" (integers
// only: at least n digits), "F"/"Fn" (n decimals, default 2), "N"/"Nn" (as F with group separators),
// "G"/"Gn" (n significant digits; no n: all digits for integers, the shortest text that reads back
// to the same value for float and double), "X"/"Xn" (integers only: upper-case hexadecimal, at least
// n digits; "x" lower case), "R" (float and double: as "G"). Lower-case letters write a lower-case
// exponent mark. Precisions above 999 are refused. An empty format is "G". Any other format is a
// custom pattern of '0' (digit or zero), '#' (digit if significant), '.', ',' (group separator, or
// divide by 1000 right before the point), '%' (times 100), quoted '...' / "..." literals, backslash
// escapes and other literal characters; ';' separates the patterns of positive, negative and zero values.
// Exponent notation in a custom pattern ("0.0E+00") and other standard letters (C, E, P ...) are not
// supported and raise FormatException.
// Rounding: D, X and integer values are exact; F, N and G on float/double round the exact binary
// value to the nearest, ties to even; custom patterns first take 15 (double) or 7 (float)
// significant digits and then round half away from zero to the pattern's decimals. Special values
// give "NaN", "Infinity", "-Infinity". A malformed format raises FormatException.
//
// AppendFormatted appends to out and allocates nothing beyond out's own growth.
void AppendFormatted(std::string& out, int32_t value, std::string_view format = {},
                     const Culture& culture = Culture::Invariant());
void AppendFormatted(std::string& out, uint32_t value, std::string_view format = {},
                     const Culture& culture = Culture::Invariant());
void AppendFormatted(std::string& out, int64_t value, std::string_view format = {},
                     const Culture& culture = Culture::Invariant());
void AppendFormatted(std::string& out, uint64_t value, std::string_view format = {},
                     const Culture& culture = Culture::Invariant());
void AppendFormatted(std::string& out, float value, std::string_view format = {},
                     const Culture& culture = Culture::Invariant());
void AppendFormatted(std::string& out, double value, std::string_view format = {},
                     const Culture& culture = Culture::Invariant());

// The decimal digits of value, padded with leading zeros to at least minDigits.
void AppendDigits(std::string& out, uint64_t value, int32_t minDigits = 1);

// The remaining integer types (short, long long, unsigned char as a number ...) go through the
// 64-bit overloads.
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, int32_t> && !std::same_as<T, uint32_t> &&
         !std::same_as<T, int64_t> &&
         !std::same_as<T, uint64_t>) void AppendFormatted(std::string& out, T value,
                                                          std::string_view format = {},
                                                          const Culture& culture = Culture::Invariant())
{
    if constexpr (std::is_signed_v<T>)
        AppendFormatted(out, static_cast<int64_t>(value), format, culture);
    else
        AppendFormatted(out, static_cast<uint64_t>(value), format, culture);
}

template <class T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) std::string
    ToString(T value, std::string_view format = {}, const Culture& culture = Culture::Invariant())
{
    std::string text;
    AppendFormatted(text, value, format, culture);
    return text;
}

} // namespace Ostrel::Shared
