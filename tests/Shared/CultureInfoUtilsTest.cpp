/*
 * Checks that a currency code leads to one fixed culture with its number signs, and that other
 * codes give an empty result.
 */
#include "Shared/CultureInfoUtils.h"

#include <gtest/gtest.h>

namespace
{

TEST(CultureInfoUtilsTest, CurrencyCodesFindTheirCulture)
{
    struct Case
    {
        const char* Code;
        const char* Name;
        const char* Decimal;
    };
    const Case cases[] = {{"USD", "en-US", "."}, {"EUR", "de-DE", ","}, {"GBP", "en-GB", "."},
                          {"JPY", "ja-JP", "."}, {"CZK", "cs-CZ", ","}, {"RUB", "ru-RU", ","}};
    for (const Case& c : cases)
    {
        const auto culture = CultureInfoUtils::FromIsoCurrencyCode(c.Code);
        // Asserts instead of expecting, because the lines below read through the optional.
        ASSERT_TRUE(culture.has_value()) << c.Code;
        EXPECT_EQ(culture->Name(), c.Name);
        EXPECT_EQ(culture->DecimalSeparator(), c.Decimal);
        EXPECT_EQ(culture->NegativeSign(), "-");
    }
    // Codes match exactly and by case: "usd" fails although "USD" is found.
    for (const char* unknown : {"", "usd", "XXX", "EURO"})
        EXPECT_FALSE(CultureInfoUtils::FromIsoCurrencyCode(unknown).has_value()) << unknown;
}

} // namespace
