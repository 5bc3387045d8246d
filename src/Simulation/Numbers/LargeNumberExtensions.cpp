#include "Simulation/Numbers/LargeNumberExtensions.h"

#include "Shared/Log.h"

#include <cmath>

using Ostrel::Decimal;

namespace
{

constexpr Decimal::Styles NumberRules = Decimal::Styles::NumberWithExponent;

// A whole number with surrounding white space and a leading sign; 0 when it does not parse or
// leaves the 32-bit range.
int32_t ParseExponent(std::string_view text)
{
    Decimal value;
    if (!Decimal::TryParse(text, value, Decimal::Styles::Integer) || value < Decimal(INT32_MIN) ||
        value > Decimal(INT32_MAX))
        return 0;
    return value.ToInt32();
}

LargeNumber Malformed(std::string_view text)
{
    constexpr size_t Shown = 64;
    std::string message = "LargeNumber: malformed text form '";
    message.append(text.substr(0, Shown))
        .append(text.size() > Shown ? "...' read as zero!" : "' read as zero!");
    Ostrel::Shared::Log::ErrorAlways(message);
    return LargeNumber::ZERO;
}

// The number texts between two keys: the first starts right after the first key and ends two
// characters (the separator) before the second key, the second runs to the end. False when the
// keys are missing, reversed or without room for the separator.
bool SplitAtKeys(std::string_view text, std::string_view firstKey, std::string_view secondKey, bool& found,
                 std::string_view& first, std::string_view& second)
{
    const size_t a = text.find(firstKey);
    const size_t b = text.find(secondKey);
    found = a != std::string_view::npos && b != std::string_view::npos;
    if (!found || b < a + firstKey.size() + 2)
        return false;
    first = text.substr(a + firstKey.size(), b - a - firstKey.size() - 2);
    second = text.substr(b + secondKey.size());
    return true;
}

} // namespace

std::string LargeNumberExtensions::ToJson(const LargeNumber& x)
{
    if (x.IsZero())
        return std::string(ZERO_JSON);
    return "mantissa: " + x.Mantissa().ToString() + ", exponent: " + std::to_string(x.Exponent());
}

LargeNumber LargeNumberExtensions::FromJson(std::string_view text)
{
    bool found = false;
    std::string_view first, second;
    if (SplitAtKeys(text, "mantissa:", "exponent:", found, first, second))
    {
        Decimal mantissa;
        if (!Decimal::TryParse(first, mantissa, NumberRules))
            mantissa = Decimal();
        return LargeNumber(mantissa, ParseExponent(second));
    }
    if (!found && SplitAtKeys(text, "value:", "units:", found, first, second))
    {
        double value = 0;
        if (!Ostrel::TryParseDouble(first, value, NumberRules))
            value = 0;
        return LargeNumber(value, ParseExponent(second));
    }
    return Malformed(text);
}

bool LargeNumberExtensions::IsEqual(const LargeNumber& x, const LargeNumber& y, float tolerance)
{
    const LargeNumber ax = Abs(x), ay = Abs(y);
    const LargeNumber limit = LargeNumber(double(tolerance), 0) * (ax < ay ? ay : ax);
    return Abs(x - y) <= limit;
}

bool LargeNumberExtensions::IsLess(const LargeNumber& x, const LargeNumber& y, float tolerance)
{
    return x < y && !IsEqual(x, y, tolerance);
}

LargeNumber LargeNumberExtensions::Abs(const LargeNumber& x)
{
    return x.IsNeg() ? -x : x;
}

double LargeNumberExtensions::Log10(const LargeNumber& x)
{
    if (x.Mantissa() <= Decimal())
        return 0;
    return std::log10(x.Mantissa().ToDouble()) + 3.0 * x.Exponent();
}
