/*
 * Checks the three pure rules behind the offline money count: how many coins fly for the time
 * away, which counting stage comes next, and which amount is on show at a given progress. Each
 * test passes plain values straight to a static function, so no screen, player or clock is needed
 * and the tests can run in any order.
 */
#include "Features/OfflineMoney/OfflineMoneyRules.h"

#include <gtest/gtest.h>

namespace
{
using Ostrel::Game::OfflineMoneyRules;
using Ostrel::Game::OfflineMoneyStage;
using Ostrel::Game::OfflineMoneyTargets;

TEST(OfflineMoneyRulesTest, TheCoinsGrowWithTheShareOfTheCap)
{
    struct Case
    {
        double Time;
        double Max;
        int32_t Coins;
    };
    // The count runs from 3 to 10 with Time / Max: half the cap lies at 6.5 and gives 7. Times
    // outside the range stop at the ends, and a cap of 0 gives the full 10 instead of dividing by
    // it.
    for (const Case& c : {Case{0.0, 21600.0, 3}, Case{10800.0, 21600.0, 7}, Case{21600.0, 21600.0, 10},
                          Case{90000.0, 21600.0, 10}, Case{-5.0, 21600.0, 3}, Case{100.0, 0.0, 10}})
        EXPECT_EQ(OfflineMoneyRules::CoinFlyovers(c.Time, c.Max), c.Coins) << c.Time << " of " << c.Max;
}

TEST(OfflineMoneyRulesTest, TheStagesRunInOrderAndSkipWhatHasNothingToCount)
{
    struct Case
    {
        const char* Name;
        OfflineMoneyTargets Targets;
        OfflineMoneyStage Stage;
    };
    // The fourth and fifth cases differ only in the flag, so the flag alone decides between
    // SuperBonus and None.
    const Case cases[] = {
        {"plain first",
         {LargeNumber(80), LargeNumber(100), LargeNumber(200), LargeNumber(0), true},
         OfflineMoneyStage::Plain},
        {"ships after the plain count",
         {LargeNumber(), LargeNumber(100), LargeNumber(200), LargeNumber(80), true},
         OfflineMoneyStage::ExclusiveShips},
        {"no ships: the second target equals the first",
         {LargeNumber(), LargeNumber(100), LargeNumber(100), LargeNumber(100), false},
         OfflineMoneyStage::None},
        {"super bonus only when boosted",
         {LargeNumber(), LargeNumber(), LargeNumber(200), LargeNumber(100), true},
         OfflineMoneyStage::SuperBonus},
        {"no boost, no third stage",
         {LargeNumber(), LargeNumber(), LargeNumber(200), LargeNumber(100), false},
         OfflineMoneyStage::None},
        {"above the targets after an ad",
         {LargeNumber(), LargeNumber(100), LargeNumber(300), LargeNumber(300), true},
         OfflineMoneyStage::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfflineMoneyRules::NextStage(c.Targets), c.Stage) << c.Name;
}

TEST(OfflineMoneyRulesTest, TheCountIsClampedToItsEnds)
{
    // Halfway from 10 to 30 is 20. Unclamped, a progress of 2 would give 50 and one of -1 would
    // give -10.
    EXPECT_EQ(OfflineMoneyRules::CountedValue(LargeNumber(10), LargeNumber(30), 0.5f), LargeNumber(20));
    EXPECT_EQ(OfflineMoneyRules::CountedValue(LargeNumber(10), LargeNumber(30), 2.0f), LargeNumber(30));
    EXPECT_EQ(OfflineMoneyRules::CountedValue(LargeNumber(10), LargeNumber(30), -1.0f), LargeNumber(10));
}

} // namespace
