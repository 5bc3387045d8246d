/*
 * Routes number texts through two function pointers that start at plain fallbacks and are never
 * null, so Text can call them unchecked.
 */
#include "Simulation/Numbers/LargeNumberDisplay.h"

#include "Simulation/Numbers/LargeNumber.h"

namespace
{

std::string PlainNumber(const LargeNumber& value)
{
    std::string text = value.Mantissa().ToString();
    // An exponent of zero or below gets no suffix.
    if (value.Exponent() > 0)
        text.append(" ").append(LargeNumber::GetUnits(value.Exponent()));
    return text;
}

std::string PlainInteger(int64_t value)
{
    return std::to_string(value);
}

// constinit sets both pointers before any dynamic initialisation runs, so an Install made by
// another file's static initialiser is not overwritten later.
constinit LargeNumberDisplay::NumberText s_Number = &PlainNumber;
constinit LargeNumberDisplay::IntegerText s_Integer = &PlainInteger;

} // namespace

void LargeNumberDisplay::Install(NumberText number, IntegerText integer)
{
    s_Number = number != nullptr ? number : &PlainNumber;
    s_Integer = integer != nullptr ? integer : &PlainInteger;
}

void LargeNumberDisplay::Reset()
{
    Install(nullptr, nullptr);
}

std::string LargeNumberDisplay::Text(const LargeNumber& value)
{
    return s_Number(value);
}

std::string LargeNumberDisplay::Text(int64_t value)
{
    return s_Integer(value);
}
