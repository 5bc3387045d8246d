/*
 * Pins down the plain arithmetic behind a destination marker: its slot, its locked label and how
 * long its running part waits between refreshes.
 */
#include "SceneUI/WorldMap/ExpeditionUIRules.h"

#include <gtest/gtest.h>

namespace SceneUITests
{
namespace
{

using SceneUI::ExpeditionUIRules;

TEST(ExpeditionUIRulesTest, ADestinationBeyondTheTownsMarkersGetsNone)
{
    EXPECT_EQ(ExpeditionUIRules::SlotOf(0, 3), 0);
    EXPECT_EQ(ExpeditionUIRules::SlotOf(2, 3), 2);
    EXPECT_FALSE(ExpeditionUIRules::SlotOf(3, 3).has_value());
    EXPECT_FALSE(ExpeditionUIRules::SlotOf(-1, 3).has_value());
    EXPECT_FALSE(ExpeditionUIRules::SlotOf(0, 0).has_value());
}

TEST(ExpeditionUIRulesTest, TheFleetLabelTurnsToTheUnlockedColourAtTheShipsNeeded)
{
    // The first argument is the share reached, not a ship count: 0.6 of 5 gives 3, while 2.0 would
    // give 10 and is held at 5.
    const auto three = ExpeditionUIRules::LockedLabelOf(0.6f, 5);
    EXPECT_EQ(three.Text, "3 / 5");
    EXPECT_FALSE(three.Enough);
    const auto five = ExpeditionUIRules::LockedLabelOf(1.0f, 5);
    EXPECT_EQ(five.Text, "5 / 5");
    EXPECT_TRUE(five.Enough);
    EXPECT_EQ(ExpeditionUIRules::LockedLabelOf(2.0f, 5).Text, "5 / 5");
}

TEST(ExpeditionUIRulesTest, TheRunningPartRefreshesOftenInItsLastHour)
{
    EXPECT_FLOAT_EQ(ExpeditionUIRules::RefreshWait(7200.0), 30.0f);
    // Exactly one hour still takes the long wait.
    EXPECT_FLOAT_EQ(ExpeditionUIRules::RefreshWait(3600.0), 30.0f);
    EXPECT_FLOAT_EQ(ExpeditionUIRules::RefreshWait(600.0), 0.5f);
}

} // namespace
} // namespace SceneUITests
