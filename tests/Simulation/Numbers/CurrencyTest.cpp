/*
 * Checks an amount tied to a kind of currency: arithmetic within one kind, the result of mixing
 * kinds, the sort order and the display text. Invalid is a kind with an amount of its own, -1 by
 * default, so it takes part in arithmetic and ordering like the others.
 */
#include "Simulation/Numbers/Currency.h"

#include "Simulation/Numbers/EPurchaseResult.h"
#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;

using CurrencyTest = TestSupport::GlobalsFixture;

TEST_F(CurrencyTest, MixingKindsGivesInvalidOrFalse)
{
    const Currency soft = Currency::Soft(5), hard = Currency::Hard(1);
    const Currency sum = soft + hard;
    EXPECT_EQ(sum.Type(), E_Currency::Invalid);
    EXPECT_EQ(sum.Amount(), LargeNumber(-1));
    EXPECT_TRUE((soft - hard).Equals(Currency::Invalid()));
    // Across kinds both directions are false, so a false a > b does not imply b >= a.
    EXPECT_FALSE(soft > hard);
    EXPECT_FALSE(hard > soft);
    EXPECT_FALSE(soft >= hard);
    EXPECT_FALSE(hard >= soft);
    EXPECT_FALSE(Currency::Soft(5).Equals(Currency::Coal(5)));
}

TEST_F(CurrencyTest, SameKindWorksOnTheAmounts)
{
    const Currency a = Currency::Coal(1500), b = Currency::Coal(500);
    EXPECT_TRUE((a + b).Equals(Currency::Coal(2000)));
    EXPECT_TRUE((a - b).Equals(Currency::Coal(1000)));
    EXPECT_TRUE((b - a).Equals(Currency::Coal(-1000)));
    EXPECT_TRUE(a > b);
    EXPECT_FALSE(b > a);
    EXPECT_TRUE(a >= Currency::Coal(1500));
    EXPECT_TRUE((a * LargeNumber(2)).Equals(Currency::Coal(3000)));
    // Scaling keeps the kind and multiplies the -1, so the result no longer equals
    // Currency::Invalid().
    EXPECT_TRUE((Currency::Invalid() * LargeNumber(3)).Equals(Currency(E_Currency::Invalid, -3)));
    EXPECT_EQ(a.GetHashCode(), Currency::Coal(1500.0).GetHashCode());
    EXPECT_TRUE(a == Currency(E_Currency::Coal, LargeNumber(1.5, 1)));
}

TEST_F(CurrencyTest, OrderIsKindThenAmount)
{
    // The kind decides first, so 200 Soft sorts before 1 Hard; the amount counts only within one
    // kind, as for -5 and 5 Coal.
    const Currency ascending[] = {
        Currency::Soft(100), Currency::Soft(200), Currency::Hard(1), Currency(E_Currency::Invalid, 0),
        Currency::Coal(-5),  Currency::Coal(5),
    };
    for (size_t i = 0; i + 1 < std::size(ascending); ++i)
    {
        EXPECT_EQ(ascending[i].CompareTo(ascending[i + 1]), -1) << i;
        EXPECT_EQ(ascending[i + 1].CompareTo(ascending[i]), 1) << i;
        EXPECT_EQ(ascending[i].CompareTo(ascending[i]), 0) << i;
    }
}

TEST_F(CurrencyTest, TextIsTheAmountAndTheKindName)
{
    EXPECT_EQ(Currency::Hard(1500).ToString(), "1.5 K Hard");
    EXPECT_EQ(Currency::Invalid().ToString(), "-1 Invalid");
    // A kind value without a name is printed as its number.
    EXPECT_EQ(Currency(E_Currency(7), 2).ToString(), "2 7");
    EXPECT_EQ(int32_t(Ostrel::Game::EPurchaseResult::Failed_RealMoney), 3);
}

} // namespace
