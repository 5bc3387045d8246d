#pragma once

#include "Simulation/Numbers/LargeNumber.h"

#include <string>
#include <string_view>

// The saved text form of LargeNumber and a few measures on it.
//
// Text form: "mantissa: " M ", exponent: " E, with M the mantissa's culture-independent decimal
// text keeping its scale ("1.500") and E the exponent; every zero is written as ZERO_JSON. Reading
// also takes the older form "value: " V ", units: " U (a double times 1000^U).
class LargeNumberExtensions
{
public:
    static constexpr std::string_view ZERO_JSON = "mantissa: 0, exponent: 0";

    static std::string ToJson(const LargeNumber& x);
    // The value of a text form. Unparsable numbers read as 0. A text without either pair of keys,
    // or with a pair in the wrong order or without room for the separator between them, is
    // malformed: it reads as zero with a logged error.
    static LargeNumber FromJson(std::string_view text);

    // |x - y| <= tolerance * max(|x|, |y|), in LargeNumber arithmetic (the float tolerance goes
    // through the double constructor). Callers pass 0.001.
    static bool IsEqual(const LargeNumber& x, const LargeNumber& y, float tolerance);
    // x < y and not IsEqual.
    static bool IsLess(const LargeNumber& x, const LargeNumber& y, float tolerance);
    static LargeNumber Abs(const LargeNumber& x);
    // log10 of the value; 0 for zero and negative values.
    static double Log10(const LargeNumber& x);
};
