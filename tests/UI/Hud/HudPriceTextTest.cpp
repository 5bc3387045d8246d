// A price on the HUD never reads lower than it is: beside a balance just below it, the balance's
// text always reads lower than the price's, at every unit suffix.
#include "HudFixture.h"

#include "Shared/Decimal.h"
#include "Simulation/Numbers/DelayedNumber.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Hud/HudPriceText.h"

namespace HudTests
{

using Ostrel::Game::Currency;
using Ostrel::Game::HudPriceText;

namespace
{
// The value a shown text stands for ("1.24 K" is 1240), as a large number.
LargeNumber ShownValue(const std::string& text)
{
    const size_t blank = text.find(' ');
    std::string digits = text.substr(0, blank);
    std::erase(digits, ',');
    const std::string suffix = blank == std::string::npos ? std::string() : text.substr(blank + 1);
    int32_t exponent = 0;
    while (LargeNumber::GetUnits(exponent) != suffix)
    {
        ++exponent;
        if (exponent > 200)
            ADD_FAILURE() << "unknown suffix in " << text;
        if (exponent > 200)
            return LargeNumber::ZERO;
    }
    return LargeNumber(Ostrel::Decimal::Parse(digits), exponent);
}

// What the status bar's counter shows for a balance.
std::string BalanceText(const LargeNumber& balance, bool asInt)
{
    return DelayedNumber(nullptr, balance, 0.0f, asInt, {}).GetValueString();
}
} // namespace

// A price's mantissa at an exponent (0 = no suffix, 1 = K, ... 5 = AA, 6 = AB).
struct PriceCase
{
    std::string name;
    std::string mantissa;
    int32_t exponent;
    Ostrel::Game::E_Currency kind;
};

class HudPriceTextTest : public UiTests::UiFixture, public testing::WithParamInterface<PriceCase>
{
};

TEST_P(HudPriceTextTest, ABalanceJustBelowThePriceNeverReadsAsHighAsThePrice)
{
    const PriceCase& c = GetParam();
    const LargeNumber price(Ostrel::Decimal::Parse(c.mantissa), c.exponent);
    const bool gems = c.kind == Ostrel::Game::E_Currency::Hard;
    const std::string priceText = HudPriceText::Get(Currency(c.kind, price));
    const LargeNumber shownPrice = ShownValue(priceText);
    EXPECT_GE(shownPrice, price) << priceText;

    // Just below: by one unit of the price's last digit, and by the smallest step there is.
    for (const LargeNumber& below : {price - LargeNumber(Ostrel::Decimal::Parse("0.001"), c.exponent),
                                     price - LargeNumber(Ostrel::Decimal::Parse("0.0000001"), c.exponent)})
    {
        ASSERT_LT(below, price);
        const std::string balanceText = BalanceText(below, gems);
        const LargeNumber shownBalance = ShownValue(balanceText);
        EXPECT_LE(shownBalance, below) << balanceText;
        EXPECT_LT(shownBalance, shownPrice) << balanceText << " beside " << priceText;
        EXPECT_NE(balanceText, priceText);
    }
    // Enough is never shown as too little by more than the price's own rounding.
    EXPECT_LE(ShownValue(BalanceText(shownPrice, gems)), shownPrice);
}

INSTANTIATE_TEST_SUITE_P(Cases, HudPriceTextTest,
                         testing::Values(PriceCase{"Plain", "999.5", 0, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"PlainWhole", "250", 0, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"K", "1.239", 1, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"KExact", "1.23", 1, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"KTens", "12.34", 1, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"KHundreds", "999.9", 1, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"M", "4.567", 2, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"B", "45.678", 3, Ostrel::Game::E_Currency::Coal},
                                         PriceCase{"T", "456.78", 4, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"AA", "1.0001", 5, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"AB", "9.999", 6, Ostrel::Game::E_Currency::Soft},
                                         PriceCase{"Gems", "10.5", 0, Ostrel::Game::E_Currency::Hard},
                                         PriceCase{"GemsK", "1.2345", 1, Ostrel::Game::E_Currency::Hard}),
                         UiTests::CaseName());

TEST(HudPriceTextCeiling, ExactAmountsStayAndOthersRiseToTheNextShownStep)
{
    EXPECT_EQ(HudPriceText::ShownCeiling(LargeNumber(Ostrel::Decimal::Parse("1.23"), 1), false),
              LargeNumber(Ostrel::Decimal::Parse("1.23"), 1));
    EXPECT_EQ(HudPriceText::ShownCeiling(LargeNumber(Ostrel::Decimal::Parse("999.1"), 1), false),
              LargeNumber(1.0, 2));
    EXPECT_EQ(HudPriceText::ShownCeiling(LargeNumber::ZERO, false), LargeNumber::ZERO);
    EXPECT_EQ(HudPriceText::ShownCeiling(LargeNumber(-5.5), false), LargeNumber(-5.5));
    EXPECT_EQ(HudPriceText::ShownCeiling(LargeNumber(10.5), true), LargeNumber(11));
}

} // namespace HudTests
