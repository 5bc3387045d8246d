/*
 * Adds one coin to a fresh balance store more often than its change log can hold, then checks that
 * the oldest entries drop out while the balance still counts them.
 */
#include "Simulation/Services/UserBalances.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::UserBalances;

TEST(UserBalancesTest, TheChangeLogKeepsOnlyTheLatestChanges)
{
    UserBalances balances;
    const size_t total = UserBalances::MAX_CHANGES + 25;
    for (size_t i = 0; i < total; ++i)
        balances.AddCurrency(Currency::Soft(LargeNumber(1)), "Tick " + std::to_string(i));
    ASSERT_EQ(balances.Changes().size(), UserBalances::MAX_CHANGES);
    // With 25 changes over the limit, entries 0 to 24 are gone and number 25 is the oldest left.
    EXPECT_EQ(balances.Changes().front().Text, "Tick 25");
    EXPECT_EQ(balances.Changes().back().Text, "Tick " + std::to_string(total - 1));
    // The balance itself counts every change.
    EXPECT_EQ(balances.Balance(Ostrel::Game::E_Currency::Soft), LargeNumber(double(total)));
}

} // namespace
