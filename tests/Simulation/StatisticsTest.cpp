/*
 * Checks counters that pass each addition on to a parent set, reading a counter by its hashed
 * name, and the JSON form of the whole set. The first tests need no set-up and work on plain
 * Statistics objects linked through the constructor or SetParent. The JSON tests go through
 * Mapper, so their fixture calls Register first. Large counters hold a LargeNumber, whose exponent
 * counts in steps of a thousand.
 */
#include "Simulation/Stats/Statistics.h"

#include "Shared/Json/Mapper.h"
#include "Simulation/JsonTypes.h"
#include "Simulation/Numbers/LargeNumberExtensions.h"
#include "support/Globals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

using Ostrel::Shared::HashString;
using Ostrel::Shared::Json::Mapper;

namespace
{

// Additions travel upwards only: the two towns add 5 and 2, so world shows 7, and the 10 added to
// world directly leaves town at 5.
TEST(StatisticsTest, ATownsAdditionAlsoCountsForTheWholeGame)
{
    Statistics world;
    Statistics town(&world);
    Statistics other(&world);
    EXPECT_EQ(town.Clicks.Add(5), 5);
    other.Clicks.Add(2);
    EXPECT_EQ(town.Clicks.Value(), 5);
    EXPECT_EQ(world.Clicks.Value(), 7);
    world.Clicks.Add(10);
    EXPECT_EQ(town.Clicks.Value(), 5);
    town.GameplayTime.Add(1.5);
    town.MoneyEarnd.Add(LargeNumber(1500));
    EXPECT_EQ(world.GameplayTime.Value(), 1.5);
    EXPECT_EQ(world.MoneyEarnd.Value(), LargeNumber(1500));
}

TEST(StatisticsTest, GetReadsACounterByItsExactName)
{
    Statistics statistics;
    statistics.Clicks.Add(3);
    EXPECT_EQ(statistics.Get(HashString("Clicks")), 3.0);
    EXPECT_EQ(statistics.Get(HashString("clicks")), 0.0);
    EXPECT_EQ(statistics.Get(HashString("NoSuchCounter")), 0.0);
    // Mantissa 1.5 with exponent 1 is 1.5 * 1000 = 1500.
    statistics.MoneyEarnd.Add(LargeNumber(1.5, 1));
    EXPECT_EQ(statistics.Get(HashString("MoneyEarnd")), 1500.0);
    // 1000^200 is 10^600, beyond the largest double (about 1.8 * 10^308), so Get answers infinity
    // for it.
    statistics.OfflineMoney.Add(LargeNumber(1, 200));
    EXPECT_EQ(statistics.Get(HashString("OfflineMoney")), std::numeric_limits<double>::infinity());
}

TEST(StatisticsTest, SetParentLinksToTheLatestParentOnly)
{
    Statistics first;
    Statistics second;
    Statistics town(&first);
    // The refused self link also leaves the old one in place: the next star still reaches first.
    town.SetParent(&town); // itself: links nothing new
    town.Stars.Add(1);
    EXPECT_EQ(first.Stars.Value(), 1);
    town.SetParent(&second);
    // Only additions made after the relink go to the new parent. The star counted before stays
    // with first, and second gets just these 2.
    town.Stars.Add(2);
    EXPECT_EQ(first.Stars.Value(), 1);
    EXPECT_EQ(second.Stars.Value(), 2);
}

TEST(StatisticsTest, AParentChainBackToTheChildIsRefused)
{
    Statistics world;
    Statistics town(&world);
    world.SetParent(&town);
    town.Ships.Add(1); // would never end if world now pointed back at town
    EXPECT_EQ(world.Ships.Value(), 1);
    EXPECT_EQ(town.Ships.Value(), 1);
}

TEST(StatisticsTest, KeysListTheCountersInDeclarationOrder)
{
    const auto& keys = Statistics::Keys();
    ASSERT_EQ(keys.size(), 24u);
    EXPECT_EQ(keys.front(), "Clicks");
    EXPECT_EQ(keys[20], "GameplayTime");
    EXPECT_EQ(keys[22], "MoneyEarnd");
    EXPECT_EQ(keys.back(), "OfflineMoney");
}

TEST(StatisticsTest, ALargeCounterTakesItsInitialValueExactly)
{
    constexpr int64_t initial = 9007199254740993; // 2^53 + 1: not a double, far from a float
    const Statistics::SValue_Large counter(initial);
    // The expected value is built from a Decimal because a trip through float rounds 2^53 + 1 down
    // to 2^53, which the next check tells apart.
    EXPECT_EQ(counter.Value(), LargeNumber(Ostrel::Decimal(initial), 0));
    EXPECT_NE(counter.Value(), LargeNumber(double(float(initial))));
    EXPECT_TRUE(Statistics::SValue_Large(int64_t(0)).Value().IsZero());
}

class StatisticsJsonTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Statistics::Register();
    }
};

TEST_F(StatisticsJsonTest, CountersWriteAsNumbersAndLargeOnesAsObjects)
{
    Statistics statistics;
    statistics.Clicks.Add(5);
    statistics.GameplayTime.Add(1234.5);
    statistics.MoneyEarnd.Add(LargeNumber(1500));
    const std::string json = Mapper::ToJson(statistics);
    EXPECT_EQ(json.find("{\"Clicks\":5,\"Upgrades\":0,"), 0u) << json;
    EXPECT_NE(json.find("\"GameplayTime\":1234.5,"), std::string::npos) << json;
    const std::string money = "\"MoneyEarnd\":{\"m_Value\":\"" +
                              LargeNumberExtensions::ToJson(statistics.MoneyEarnd.Value()) + "\"}";
    // rfind with position 0 acts as a starts-with test: 1500 is written with mantissa 1.5.
    EXPECT_EQ(money.rfind("\"MoneyEarnd\":{\"m_Value\":\"mantissa: 1.5", 0), 0u);
    EXPECT_NE(json.find(money), std::string::npos) << json;
    // The two closing braces show that OfflineMoney is the last member, as it is in Keys().
    EXPECT_NE(json.find("\"OfflineMoney\":{\"m_Value\":\"mantissa: 0, exponent: 0\"}}"), std::string::npos)
        << json;
}

TEST_F(StatisticsJsonTest, ReadingKeepsMissingCountersAtZeroAndTheLinksComeBackWithSetParent)
{
    Statistics world;
    Statistics town(&world);
    Mapper::ApplyOnObject(
        town, R"({"Clicks":7,"GameplayTime":2.5,"MoneyEarnd":{"m_Value":"mantissa: 2, exponent: 1"}})");
    EXPECT_EQ(town.Clicks.Value(), 7);
    EXPECT_EQ(town.GameplayTime.Value(), 2.5);
    EXPECT_EQ(town.MoneyEarnd.Value(), LargeNumber(2000));
    EXPECT_TRUE(town.OfflineMoney.Value().IsZero());
    town.SetParent(&world);
    town.Clicks.Add(1);
    // The 7 read from JSON is not passed on as an addition, so world holds only the 1 added after
    // SetParent.
    EXPECT_EQ(world.Clicks.Value(), 1);
}

TEST_F(StatisticsJsonTest, ARoundTripKeepsEveryCounter)
{
    Statistics statistics;
    // 2^40 does not fit 32 bits, so a counter narrowed on the way through JSON would show here.
    // The cast makes the shift itself 64 bits wide.
    statistics.Races.Add(int64_t(1) << 40);
    statistics.OfflineMoney.Add(LargeNumber(3.25, 7));
    Statistics copy;
    Mapper::ApplyOnObject(copy, Mapper::ToJson(statistics));
    EXPECT_EQ(copy.Races.Value(), int64_t(1) << 40);
    EXPECT_EQ(copy.OfflineMoney.Value(), LargeNumber(3.25, 7));
}

} // namespace
