#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// The number symbols of a language: decimal separator, group separator and minus sign. Numbers in
// saves and JSON use the invariant culture; numbers shown to the player use the current one.
class Culture
{
public:
    Culture(std::string name, std::string decimalSeparator, std::string groupSeparator,
            std::string negativeSign);

    const std::string& Name() const { return m_Name; }
    const std::string& DecimalSeparator() const { return m_DecimalSeparator; }
    const std::string& GroupSeparator() const { return m_GroupSeparator; }
    const std::string& NegativeSign() const { return m_NegativeSign; }
    // Digits in a group (always 3) and default decimals of the "F" and "N" formats (always 2).
    static constexpr int32_t GroupSize = 3;
    static constexpr int32_t NumberDecimalDigits = 2;
    // Texts of the special floating-point values; fixed in every culture.
    static constexpr std::string_view NaNSymbol = "NaN";
    static constexpr std::string_view InfinitySymbol = "Infinity";

    // '.' as decimal separator, ',' as group separator, '-' as minus sign.
    static const Culture& Invariant();
    // The culture of shown numbers; invariant until set. Set it from the main thread only, while no
    // other thread formats (at start-up or on a language change).
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    // Back to the invariant culture (between tests).
    static void ResetCurrent();

private:
    std::string m_Name;
    std::string m_DecimalSeparator;
    std::string m_GroupSeparator;
    std::string m_NegativeSign;
};

} // namespace Ostrel::Shared
