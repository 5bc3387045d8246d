#include "UI/GuiGame/Hud/HudPriceText.h"

#include "UI/GuiGame/GuiStringBuilder.h"

namespace Ostrel::Game
{

namespace
{
// Whether the formatter writes the gem amount as plain whole digits.
bool PlainGems(const Currency& price)
{
    const LargeNumber& amount = price.Amount();
    return price.Type() == E_Currency::Hard && amount >= LargeNumber::INT_MIN_VALUE &&
           amount <= LargeNumber::INT_MAX_VALUE;
}
} // namespace

LargeNumber HudPriceText::ShownCeiling(const LargeNumber& amount, bool wholeNumbers)
{
    if (amount.IsNeg() || amount.IsZero())
        return amount;
    if (wholeNumbers)
    {
        const int32_t whole = amount.ToInteger();
        if (LargeNumber(whole) >= amount || whole == INT32_MAX)
            return amount;
        return LargeNumber(whole + 1);
    }
    // The formatter shows hundredths of the mantissa: whole mantissas without a unit or from 100
    // on, tenths from 10 on, hundredths below.
    const Decimal& mantissa = amount.Mantissa();
    const int32_t step = amount.Exponent() == 0 || mantissa >= Decimal(int32_t(100)) ? 100
                         : mantissa >= Decimal(int32_t(10))                          ? 10
                                                                                     : 1;
    const int32_t hundredths = (mantissa * Decimal(int32_t(100))).ToInt32();
    const int32_t shown = hundredths / step * step;
    if (Decimal(shown) / Decimal(int32_t(100)) == mantissa)
        return amount;
    return LargeNumber(Decimal(shown + step) / Decimal(int32_t(100)), amount.Exponent());
}

std::string HudPriceText::Get(const Currency& price)
{
    const bool whole = PlainGems(price);
    return GuiStringBuilder::Get(Currency(price.Type(), ShownCeiling(price.Amount(), whole)));
}

} // namespace Ostrel::Game
