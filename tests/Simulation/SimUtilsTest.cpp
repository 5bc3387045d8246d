/*
 * Checks the arithmetic of SimUtils on small hand-written setups: level data from upgrade rows and
 * stars, star searches, capacities and dock stages. Tests fill the fixture's row vectors, and Rows
 * hands them to the setup just before each computation. The expected numbers follow from a base
 * output of 10, a level price of 100 and an unlock price of 50. Where a comparison is exact, the
 * order of the floating-point steps matters too.
 */
#include "Simulation/SimUtils.h"

#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "support/Globals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using Ostrel::Game::Currency;

namespace
{

// A unit setup whose rows the test writes; the setup's views follow them.
class SimUtilsTest : public TestSupport::GlobalsFixture
{
protected:
    SimUtilsTest()
    {
        m_Setup.InitValues->ValuePerSec = LargeNumber(10);
        m_Setup.InitValues->Cost = Currency::Soft(LargeNumber(100));
        m_Setup.InitValues->UnlockCost = Currency::Soft(LargeNumber(50));
        // The default row has a factor of 1.05 for output and price.
        m_Upgrades.push_back({});
    }

    // Call this for each computation instead of using m_Setup directly: adding a row may move a
    // vector's storage, and the setup's views would then point to the old place.
    ProductionSetup& Rows()
    {
        m_Setup.UpgradeProgress = m_Upgrades;
        m_Setup.StarBonus = m_Stars;
        m_Setup.StageSetups = m_Stages;
        return m_Setup;
    }
    SimData At(int32_t level) { return SimUtils::ComputeProductionSimData(Rows(), level); }
    double Value(int32_t level) { return At(level).ValuePerSec.ToDouble(); }
    // The returned reference is for setting further fields at once; the next AddStar may move the
    // vector and make it invalid.
    StarBonus& AddStar(int32_t level, int32_t reward, double valueMult = 1.0)
    {
        StarBonus& star = m_Stars.emplace_back();
        star.LevelToAchieve = level;
        star.StarsReward = reward;
        star.ValueMult = valueMult;
        return star;
    }

    ProductionSetup m_Setup;
    std::vector<UpgradeProgress> m_Upgrades;
    std::vector<StarBonus> m_Stars;
    std::vector<StageSetup> m_Stages;
};

TEST_F(SimUtilsTest, LevelsZeroAndOneGiveTheInitialValues)
{
    for (int32_t level : {0, 1})
    {
        const SimData data = At(level);
        EXPECT_EQ(data.ValuePerSec, LargeNumber(10));
        EXPECT_TRUE(data.NextLevelCost.Equals(Currency::Soft(LargeNumber(100))));
        EXPECT_EQ(data.Workers, 1);
        // -1 stands for a level without a star.
        EXPECT_EQ(data.StarReward, -1);
    }
}

// Level 11 lies ten steps above level 1, so output is 10 x 1.05^10, about 16.29, and the price
// about 162.89. The exact comparisons expect a single power; ten multiplications in turn could
// differ in the last digits.
TEST_F(SimUtilsTest, LevelElevenOfAFivePercentRowIsOnePointZeroFiveToTheTenth)
{
    const SimData data = At(11);
    EXPECT_EQ(data.ValuePerSec, LargeNumber(10) * LargeNumber(std::pow(1.05, 10)));
    EXPECT_TRUE(
        data.NextLevelCost.Equals(Currency::Soft(LargeNumber(100) * LargeNumber(std::pow(1.05, 10)))));
    EXPECT_NEAR(Value(11) / Value(1), std::pow(1.05, 10), 1e-12);
}

// The step into the start level already uses the new row: 25 to 26 doubles, while 24 to 25 still
// grows by 1.05.
TEST_F(SimUtilsTest, ARowAppliesItsFactorFromItsFirstLevelOn)
{
    UpgradeProgress& row = m_Upgrades.emplace_back();
    row.StartLevel = 26;
    row.ValueMult = 2;
    EXPECT_NEAR(Value(26) / Value(25), 2.0, 1e-12);
    EXPECT_NEAR(Value(27) / Value(26), 2.0, 1e-12);
    EXPECT_NEAR(Value(25) / Value(24), 1.05, 1e-12);
}

// The step to level 10 gives 1.05 x 2 = 2.1. The star's factor is applied once and stays in the
// value, so the next step is 1.05 again.
TEST_F(SimUtilsTest, AStarMultipliesItsLevelTogetherWithTheRow)
{
    AddStar(10, 1, 2.0).ExtraWorkers = 2;
    EXPECT_NEAR(Value(10) / Value(9), 2.1, 1e-12);
    EXPECT_NEAR(Value(11) / Value(10), 1.05, 1e-12);
    // A minor star adds its workers but no active star.
    EXPECT_EQ(At(10).ActiveStars, 0);
    EXPECT_EQ(At(10).Workers, 3);
    EXPECT_EQ(At(9).Workers, 1);
}

// Reward and timer describe the star reached at this very level and are gone one level later. The
// count of active stars stays, and it includes the big star at 10 but not the minor one at 5.
TEST_F(SimUtilsTest, StarFactsHoldExactlyAtTheStarLevel)
{
    AddStar(5, 1);
    AddStar(10, 3).Timer = 42;
    const SimData minor = At(5);
    EXPECT_EQ(minor.StarReward, 1);
    EXPECT_EQ(minor.StarTimer, 0);
    const SimData big = At(10);
    EXPECT_EQ(big.StarReward, 3);
    EXPECT_EQ(big.StarTimer, 42);
    EXPECT_EQ(big.ActiveStars, 1);
    const SimData after = At(11);
    EXPECT_EQ(after.StarReward, -1);
    EXPECT_EQ(after.StarTimer, 0);
    EXPECT_EQ(after.ActiveStars, 1);
}

TEST_F(SimUtilsTest, ALevelAboveTheMaximumIsComputedAtTheMaximum)
{
    m_Setup.InitValues->MaxLevel = 20;
    EXPECT_EQ(At(25).ValuePerSec, At(20).ValuePerSec);
}

TEST_F(SimUtilsTest, RowsOutOfOrderStopAtTheWalkGuard)
{
    UpgradeProgress& second = m_Upgrades.emplace_back();
    second.StartLevel = 10;
    // Written before the next row is added, as that may move the vector and leave this reference
    // dangling.
    second.ValueMult = 2;
    UpgradeProgress& third = m_Upgrades.emplace_back();
    third.StartLevel = 5; // before the second row: the walk steps back and stands still
    third.ValueMult = 3;
    // Levels 2..9 at 1.05, the second row's start, then one step back over five levels at 2.
    const double expected = std::pow(1.05, 8) * 2 * std::pow(2.0, -5);
    EXPECT_NEAR(Value(20) / 10, expected, 1e-12);
}

// The search upwards starts above the given level, the one downwards includes it: from 5 the next
// big star is -1, the previous one is 5. The list of minor stars is emptied first, so the 99
// disappears, and it is filled even if no big star follows.
TEST_F(SimUtilsTest, NextAndPreviousBigStars)
{
    AddStar(3, 1);
    AddStar(5, 2);
    AddStar(7, 1);
    AddStar(9, 1);
    std::vector<int32_t> minor{99};
    EXPECT_EQ(SimUtils::NextBigStarLevel(Rows(), 1, &minor), 5);
    EXPECT_EQ(minor, std::vector<int32_t>{3});
    EXPECT_EQ(SimUtils::NextBigStarLevel(Rows(), 5, &minor), -1);
    EXPECT_EQ(minor, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(SimUtils::PrevBigStarLevel(Rows(), 4), -1);
    EXPECT_EQ(SimUtils::PrevBigStarLevel(Rows(), 5), 5);
    EXPECT_EQ(SimUtils::PrevBigStarLevel(Rows(), 20), 5);
}

TEST_F(SimUtilsTest, RowLookupsGiveNothingOutsideTheRows)
{
    EXPECT_NE(SimUtils::GetUpgrade(Rows(), 0), nullptr);
    EXPECT_EQ(SimUtils::GetUpgrade(Rows(), 1), nullptr);
    EXPECT_EQ(SimUtils::GetStarBonus(Rows(), -1), nullptr);
    EXPECT_EQ(SimUtils::GetStageSetup(Rows(), 0), nullptr);
}

// One cycle takes 1 + 2 + 1 = 4 seconds; at 10 per second that makes 40, shared by two workers.
TEST_F(SimUtilsTest, UnitCapacityIsTheCycleTimesTheOutput)
{
    SimData data;
    data.ValuePerSec = LargeNumber(10);
    data.LoadTime = 1;
    data.TravelTime = 2;
    data.UnloadTime = 1;
    data.Workers = 2;
    SimUtils::RecomputeUnitCapacity(data);
    EXPECT_EQ(data.TotalCapacity, LargeNumber(40));
    EXPECT_EQ(data.PerWorkerCapacity, LargeNumber(20));
}

// With three docks the travel time is 2 x 3 = 6, and each dock adds a tenth of the unload time,
// about 6.5 in all.
TEST_F(SimUtilsTest, StableScalesTravelAndUnloadWithTheActiveDocks)
{
    m_Setup.InitValues->TravelTime = 2;
    m_Setup.InitValues->UnloadTime = 5;
    const SimData data = SimUtils::ComputeStableSimData(Rows(), 1, 3);
    EXPECT_EQ(data.TravelTime, 6);
    // The tenth is a float widened to double, which differs slightly from 0.1; the exact
    // comparison needs the same conversion.
    EXPECT_EQ(data.UnloadTime, 5 + 3 * (5 * double(0.1f)));
}

// Waggons of a stable trip: R = travel + load + unload, P = dispatch + travel to load + load.
TEST_F(SimUtilsTest, StableWaggonCapacityCountsTheWaggonsOnTheWay)
{
    const std::unique_ptr<Ostrel::Game::GenericSettings> generic =
        Ostrel::Game::GenericSettingsManager::Create();
    generic->TimeToDispatchNewWaggon = 2;
    generic->WaggonTravelTimeToLoad = 1;
    SimData data;
    data.ValuePerSec = LargeNumber(3);
    data.LoadTime = 1; // P = 4
    data.TravelTime = 8;
    // A new waggon leaves every 4 seconds, so the second is on the way for 6 of the 10 seconds and
    // the third for 2. That gives 1.8 waggons for a total of 3 x 10 = 30.
    data.UnloadTime = 1; // R = 10: waggons 1 + 0.6 + 0.2
    SimUtils::RecomputeStableCapacity(data, *generic);
    EXPECT_EQ(data.TotalCapacity, LargeNumber(30));
    EXPECT_NEAR(data.PerWorkerCapacity.ToDouble(), 30 / 1.8, 1e-9);

    // The trip is shorter than the dispatch period, so the period of 4 seconds sets the total: 3 x
    // 4 = 12.
    data.TravelTime = 1; // R = 3 < P: one waggon for the whole period
    data.UnloadTime = 1;
    SimUtils::RecomputeStableCapacity(data, *generic);
    EXPECT_EQ(data.TotalCapacity, LargeNumber(12));
    EXPECT_EQ(data.PerWorkerCapacity, LargeNumber(12));
}

// The first stage takes its build price from the unlock price of 50 and its build time from the
// row.
TEST_F(SimUtilsTest, TheFirstDockStageHasTheInitialValuesAndNoDebris)
{
    StageSetup& row = m_Stages.emplace_back();
    row.BuildTime = 30;
    const std::optional<ProductionInitValueDocks> stage = SimUtils::GetInitValues(Rows(), 1);
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(stage->ValuePerSec, LargeNumber(10));
    EXPECT_TRUE(stage->BuildCost.Equals(Currency::Soft(LargeNumber(50))));
    EXPECT_EQ(stage->BuildTime, 30);
    EXPECT_TRUE(stage->ClearDebrisCost.Amount().IsZero());
    EXPECT_EQ(stage->ClearDebrisTime, 0);
}

// The multipliers apply to the initial values: 10 x 10, 100 x 20 and 50 x 4. The debris price
// builds on the build price, 200 x 3 = 600.
TEST_F(SimUtilsTest, DockStageTwoOfOneRowMultipliesOnce)
{
    StageSetup& row = m_Stages.emplace_back();
    row.ValueMult = 10;
    row.CostMult = 20;
    row.BuildMultCost = 4;
    row.ClearDebrisMultCost = 3;
    row.ClearDebrisTime = 7;
    const std::optional<ProductionInitValueDocks> stage = SimUtils::GetInitValues(Rows(), 2);
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(stage->ValuePerSec, LargeNumber(100));
    EXPECT_TRUE(stage->Cost.Equals(Currency::Soft(LargeNumber(2000))));
    EXPECT_TRUE(stage->BuildCost.Equals(Currency::Soft(LargeNumber(200))));
    EXPECT_TRUE(stage->ClearDebrisCost.Equals(Currency::Soft(LargeNumber(600))));
    EXPECT_EQ(stage->ClearDebrisTime, 7);
    // Takes the current stage and gives the costs of the following one, so 1 here matches stage 2
    // above.
    const ExtraDataDocks extra = SimUtils::ComputeExtraDockData(Rows(), 1);
    EXPECT_TRUE(extra.BuildCost.Equals(stage->BuildCost));
    EXPECT_TRUE(extra.ClearDebrisCost.Equals(stage->ClearDebrisCost));
}

// Stage 2 opens the second row. Its build price still uses the first row's multiplier, and price
// and time of the debris come from that row as well, 100 x 5 = 500 and 9. Its build time is
// already its own.
TEST_F(SimUtilsTest, TheFirstStageOfALaterSegmentTakesThePreviousRowsDebris)
{
    StageSetup& first = m_Stages.emplace_back();
    first.BuildMultCost = 2;
    first.ClearDebrisMultCost = 5;
    first.ClearDebrisTime = 9;
    StageSetup& second = m_Stages.emplace_back();
    second.StartStage = 2;
    second.BuildMultCost = 3;
    second.BuildTime = 12;
    const std::optional<ProductionInitValueDocks> stage = SimUtils::GetInitValues(Rows(), 2);
    ASSERT_TRUE(stage.has_value());
    EXPECT_TRUE(stage->BuildCost.Equals(Currency::Soft(LargeNumber(100)))); // 50 x 2 for the first row
    EXPECT_TRUE(stage->ClearDebrisCost.Equals(Currency::Soft(LargeNumber(500))));
    EXPECT_EQ(stage->ClearDebrisTime, 9);
    EXPECT_EQ(stage->BuildTime, 12);
}

// Stage 0 needs no row, as nothing is multiplied yet; from stage 1 on, an empty table gives no
// value.
TEST_F(SimUtilsTest, DockStagesNeedStageRows)
{
    EXPECT_TRUE(SimUtils::GetInitValues(Rows(), 0).has_value());
    EXPECT_FALSE(SimUtils::GetInitValues(Rows(), 1).has_value());
}

TEST(SimDataTest, ANewRecordIsZeroWithARatioOfOne)
{
    SimData data;
    EXPECT_TRUE(data.ValuePerSec.IsZero());
    EXPECT_TRUE(data.NextLevelCost.Amount().IsZero());
    EXPECT_EQ(data.CargoToMoneyRatio, 1.0);
    // A new record holds 0 here, unlike a computed level without a star, which holds -1.
    EXPECT_EQ(data.StarReward, 0);
    EXPECT_TRUE(data.IsMinorStarUpgrade());
    SimData copy(data);
    copy.Workers = 4;
    EXPECT_EQ(data.Workers, 0);
    const SimUnitData unit;
    EXPECT_EQ(unit.RawCurrentLevelData, nullptr);
    EXPECT_EQ(unit.NextLevelData, nullptr);
}

} // namespace
