/*
 * Steps a production by hand and checks its cargo store, its workers' phases, its taps and its
 * daily ad offer against figures from one simple 4 s cycle. Make builds the production on top of
 * Record, so what a test puts into Record first is restored as saved state, and the store can be
 * read back there. Simulated time passes only through GameUpdate and the random generator is
 * seeded, which keeps the runs repeatable. A second fixture adds a booster, a daily limit and a
 * fixed clock for the ad offer.
 */
#include "Simulation/Units/SimProduction.h"
#include "Shared/DateTime.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/DataProduction.h"
#include "Simulation/Services/GameServices.h"
#include "UnitsTestSupport.h"
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using Ostrel::Game::DataProduction;
using Ostrel::Game::GameServices;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::DateTimeKind;
using Ostrel::Shared::SettingsID;
using UnitsTest::MakeInit;
using UnitsTest::MakeSetup;

namespace
{

// Output 10/s, load 1 s, travel 2 s, unload 1 s: a cycle of 4 s carries 40, shared by the workers.
class SimProductionTest : public UnitsTest::UnitsFixture
{
protected:
    void SetUp() override
    {
        UnitsFixture::SetUp();
        Engine::Random::InitState(5);
    }

    // May be called more than once in a test. The new production starts from the same Record, so
    // cargo kept by an earlier one carries over unless the test resets Record first.
    void Make(int32_t workers, std::span<const StarBonus> stars = {})
    {
        Record.LinkSave(&Saves);
        Production = std::make_unique<SimProduction>(MakeSetup(MakeInit(10.0, 1.0, 2.0, 1.0, workers), stars),
                                                     4608, Record, 10);
        Production->GameInit();
        Production->GameStart();
    }

    SimWorker& Worker(size_t index) { return *static_cast<SimWorker*>(Production->SimWorkers()[index]); }

    // Declared before Production, so it is destroyed after it: the production works on this record
    // by reference.
    DataProduction Record;
    std::unique_ptr<SimProduction> Production;
};

TEST_F(SimProductionTest, ProvideCargoHandsOutAtMostTheStore)
{
    const struct
    {
        double Stored, Requested, Given, Left;
    } cases[] = {{30, 100, 30, 0}, {30, 10, 10, 20}, {30, 30, 30, 0}, {0, 5, 0, 0}};
    Make(1);
    for (const auto& c : cases)
    {
        Production->SetStoredCargo(LargeNumber(c.Stored));
        EXPECT_EQ(Production->ProvideCargo(LargeNumber(c.Requested)), LargeNumber(c.Given)) << c.Requested;
        EXPECT_EQ(Production->StoredCargo(), LargeNumber(c.Left));
        EXPECT_EQ(Record.Cargo, LargeNumber(c.Left)) << "the record follows the store";
    }
    Production->SetStoredCargo(LargeNumber(-3));
    EXPECT_TRUE(Production->StoredCargo().IsZero());
}

TEST_F(SimProductionTest, GameInitRestoresTheSavedStore)
{
    // Has to be set before Make, as GameInit takes the stored cargo from the record.
    Record.Cargo = LargeNumber(77);
    Make(2);
    EXPECT_EQ(Production->StoredCargo(), LargeNumber(77));
    EXPECT_EQ(Production->SimWorkers().size(), 2u);
    EXPECT_TRUE(Production->CanBeManuallyActivated());
}

// A tap at 5.0 s shows in the next update and lands in the store at 6.0 s, not before.
TEST_F(SimProductionTest, TapCargoArrivesOneSecondLater)
{
    Make(1);
    // Steps of 0.5 s add up without rounding, so the clock reads exactly 5.0. The worker is never
    // started, so whatever reaches the store later comes from the tap.
    for (int32_t i = 0; i < 10; ++i)
        Production->GameUpdate(0.5f, 0.5f);
    ASSERT_FLOAT_EQ(Production->TimeSinceStarted, 5.0f);
    Production->ManualCargoBoost(); // 0.1 x 10/s
    EXPECT_TRUE(Production->ManualCargoLastFrame.IsZero());
    Production->GameUpdate(0.5f, 0.5f);
    EXPECT_EQ(Production->ManualCargoLastFrame, LargeNumber(1));
    EXPECT_TRUE(Production->ManualCargoStartedLastFrame);
    EXPECT_TRUE(Production->StoredCargo().IsZero()) << "at 5.5 s";
    Production->GameUpdate(0.25f, 0.25f);
    EXPECT_TRUE(Production->ManualCargoLastFrame.IsZero());
    EXPECT_FALSE(Production->ManualCargoStartedLastFrame);
    EXPECT_TRUE(Production->StoredCargo().IsZero()) << "at 5.75 s";
    Production->GameUpdate(0.25f, 0.25f);
    EXPECT_EQ(Production->StoredCargo(), LargeNumber(1)) << "at 6.0 s";
}

// Each tap is worth 0.1 x 10 = 1 and needs 1 s to arrive, so with a tap every 0.1 s about ten are
// on their way at once. The closing 2 s exceed the delay and bring in the last of them.
TEST_F(SimProductionTest, ManyTapsArriveInOrderWithoutLimit)
{
    Make(1);
    for (int32_t i = 0; i < 100; ++i)
    {
        Production->ManualCargoBoost();
        Production->GameUpdate(0.1f, 0.1f);
    }
    Production->GameUpdate(2.0f, 2.0f);
    EXPECT_EQ(Production->StoredCargo(), LargeNumber(100));
}

// The tap that starts three idle workers sets three pending loads; once every one of them has
// left WaitingForLoading, each worker that finishes unloading walks back to Idle.
TEST_F(SimProductionTest, TapStartsOneLoadPerWorkerThenWindsDown)
{
    Make(3);
    ASSERT_TRUE(Production->CanBeManuallyActivated());
    Production->ManualActivation();
    EXPECT_TRUE(Production->IsManuallyActive());
    EXPECT_FALSE(Production->CanBeManuallyActivated());
    int32_t loads = 0;
    std::vector<SimWorkerPhase> before(3, SimWorkerPhase::Idle);
    for (int32_t step = 0; step < 400; ++step)
    {
        Production->GameUpdate(0.05f, 0.05f);
        for (size_t i = 0; i < 3; ++i)
        {
            // A load is counted when a worker leaves the waiting phase. An update moves a worker
            // by one phase at most, so comparing with the phase before the update misses no
            // change.
            if (before[i] == SimWorkerPhase::WaitingForLoading && Worker(i).Phase != before[i])
                ++loads;
            before[i] = Worker(i).Phase;
        }
    }
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(Production->IsManuallyActive());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Worker(i).Phase, SimWorkerPhase::Idle) << i;
    EXPECT_TRUE(Production->CanBeManuallyActivated());
    EXPECT_NEAR(Production->StoredCargo().ToDouble(), 40.0, 1e-9) << "three loads of a third each";
}

TEST_F(SimProductionTest, WorkersWaitForATapWithoutACaptain)
{
    Make(2);
    Production->GameUpdate(100.0f, 100.0f);
    EXPECT_EQ(Worker(0).Phase, SimWorkerPhase::Idle);
    EXPECT_TRUE(Production->StoredCargo().IsZero());
    Production->ManualActivation();
    Production->ManualActivation(); // a second tap while loads are pending changes nothing
    Production->SetUnitAutomated(true);
    EXPECT_TRUE(Production->IsProductionActive());
    EXPECT_FALSE(Production->CanBeManuallyActivated());
}

// A captain's workers cycle without end; every unloading credits exactly one worker's load, also
// when the time carried into the unloading is large (the carried time counts once).
TEST_F(SimProductionTest, EachUnloadingCreditsOneLoadOnce)
{
    // The steps range from a fraction of the 1 s phases to more than the 2 s of travel. The longer
    // ones overshoot, which leaves time to carry into the next phase.
    for (const float step : {0.05f, 0.3f, 0.7f, 1.3f, 2.9f})
    {
        // Without a fresh record Make would restore the cargo of the previous step size, and a
        // count that starts at zero would not match it.
        Record = DataProduction();
        Make(1);
        Production->SetUnitAutomated(true);
        int32_t unloadings = 0;
        SimWorkerPhase before = Worker(0).Phase;
        for (int32_t i = 0; i < 2000; ++i)
        {
            Production->GameUpdate(step, step);
            if (before == SimWorkerPhase::Unloading && Worker(0).Phase != before)
                ++unloadings;
            before = Worker(0).Phase;
            // A worker in the middle of an unloading has delivered only part of its load.
            const double partial = before == SimWorkerPhase::Unloading ? 40.0 : 0.0;
            // With 3 unloadings done and none under way the store may hold at most 120, and up to
            // 160 during the fourth.
            ASSERT_LE(Production->StoredCargo().ToDouble(), unloadings * 40.0 + partial + 1e-6) << step;
        }
        ASSERT_GT(unloadings, 10);
        // The time carried into an unloading is credited by the update that uses it.
        const double unloaded = before == SimWorkerPhase::Unloading
                                    ? std::min(Worker(0).PhaseTime / Worker(0).PhaseTimeMax, 1.0) * 40.0
                                    : 0.0;
        EXPECT_NEAR(Production->StoredCargo().ToDouble(), unloadings * 40.0 + unloaded, 1e-6) << step;
    }
}

TEST_F(SimProductionTest, LongFrameMovesOnePhaseAndCarriesTheRest)
{
    Make(1);
    Production->SetUnitAutomated(true);
    Production->GameUpdate(0.0f, 0.0f); // Idle (no stagger for worker 0) -> TravelingFromIdle
    ASSERT_EQ(Worker(0).Phase, SimWorkerPhase::TravelingFromIdle);
    // The way from Idle takes 0.8 s, so 9.2 s are left over. They are kept in PhaseTimeExtra
    // instead of running through further phases in the same update.
    Production->GameUpdate(10.0f, 10.0f);
    EXPECT_EQ(Worker(0).Phase, SimWorkerPhase::WaitingForLoading);
    EXPECT_NEAR(Worker(0).PhaseTimeExtra, 10.0 - 0.8, 1e-6);
    Production->GameUpdate(0.0f, 0.0f);
    EXPECT_EQ(Worker(0).Phase, SimWorkerPhase::Loading);
}

TEST_F(SimProductionTest, LevelUpAddsWorkersAndNeverRemovesThem)
{
    // Static, so that the array outlives the call: the span handed to Make only refers to it. The
    // entry applies at level 2 and brings the 3 workers to 4.
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 1, 1, 10.0}};
    Make(3, stars);
    Production->SetLevel(2, false);
    ASSERT_EQ(Production->SimWorkers().size(), 4u);
    EXPECT_EQ(Worker(3).Phase, SimWorkerPhase::Idle);
    Production->SetLevel(1, false);
    EXPECT_EQ(Production->SimWorkers().size(), 4u);
    Production->GameDeinit();
    EXPECT_TRUE(Production->SimWorkers().empty());
    // With no workers left the answer is false and not vacuously true, and a start by hand is not
    // offered either.
    EXPECT_FALSE(Production->AreWorkersIdle());
    EXPECT_FALSE(Production->CanBeManuallyActivated());
}

// Adds what the ad offer needs: a booster the reward can name, a limit of one use per day and a
// clock that stands still. The tests call Make only after these settings are in place.
class ProductionAdTest : public SimProductionTest
{
protected:
    void SetUp() override
    {
        SimProductionTest::SetUp();
        WriteCollection("Settings/Settings_Booster",
                        R"({"$Type": "BoosterSettings", "m_Name": "Booster.Farm", "Type": "TotalProduction",
                            "Value": 1, "DurationInSeconds": 60})");
        Ostrel::Game::GeneralRewardDefinition reward;
        reward.Booster = SettingsID("Booster.Farm");
        Generic().AdsLowProductionRewardFarm = reward;
        Generic().AdsLowProductionDailyLimit = 1;
        DateTime::SetUtcNowSource([this] { return Now; });
    }

    DateTime Now = DateTime(2024, 3, 10, 12, 0, 0, DateTimeKind::Utc);
};

TEST_F(ProductionAdTest, DailyAllowanceRestartsOnANewLocalDay)
{
    Make(1);
    ASSERT_NE(Production->AdsLowProductionBooster(), nullptr);
    EXPECT_TRUE(Production->CanUseAdsLowProduction());
    const int32_t saves = Saves.Requests;
    Production->AdsLowProductionActivated();
    EXPECT_EQ(Record.AdLowProductionUseCount, 1);
    EXPECT_EQ(Saves.Requests, saves + 1);
    EXPECT_FALSE(Production->CanUseAdsLowProduction());
    Production->AdsLowProductionActivated();
    EXPECT_EQ(Record.AdLowProductionUseCount, 1) << "the limit is reached";

    // The same day of the year in another year is another day.
    Record.AdLowProductionLastUsed = Record.AdLowProductionLastUsed.AddYears(-1);
    // The question itself does the daily reset: asking on another day sets the count back to 0.
    EXPECT_TRUE(Production->CanUseAdsLowProduction());
    EXPECT_EQ(Record.AdLowProductionUseCount, 0);
}

TEST_F(ProductionAdTest, AnActiveBoosterBlocksTheOffer)
{
    Make(1);
    Production->AdsLowProductionBooster()->Activate();
    EXPECT_FALSE(Production->CanUseAdsLowProduction());
}

TEST_F(ProductionAdTest, NoBoosterRewardNoOffer)
{
    // There are two ways to end up without a booster: no reward at all, and a reward naming one
    // that does not exist. Both withdraw the offer.
    Generic().AdsLowProductionRewardFarm.reset();
    Make(1);
    EXPECT_EQ(Production->AdsLowProductionBooster(), nullptr);
    EXPECT_FALSE(Production->CanUseAdsLowProduction());
    Ostrel::Game::GeneralRewardDefinition missing;
    missing.Booster = SettingsID("Booster.Nowhere");
    Generic().AdsLowProductionRewardFarm = missing;
    Make(1);
    EXPECT_EQ(Production->AdsLowProductionBooster(), nullptr);
    EXPECT_FALSE(m_Errors.Take().empty());
}

} // namespace
