/*
 * Watches the workers that carry cargo from a dock's pile to the ship, and the ship's own loading.
 * A worker goes from Idle through TravelingBack, the walk to the pile, and Loading to
 * TravelingToTarget, the walk to the ship; the ship waits, loads and sails. The usual order is
 * MakeWorkingDock, cargo on the pile, then StartLoading, because workers stay idle without cargo
 * at hand or on its way.
 */
#include "DockTestSupport.h"
#include "Simulation/Settings/ShipSettings.h"

#include <gtest/gtest.h>

#include <vector>

using Ostrel::Game::Currency;
using Ostrel::Shared::SettingsID;
using Status = DockStatus;
using Phase = SimWorkerPhase;

namespace
{

class SimDockWorkersTest : public UnitsTest::DockFixture
{
protected:
    // One working dock whose ship has just come home and waits, its workers idle.
    void MakeWorkingDock(double loadTime = 10.0, int32_t workers = 3, int32_t cycles = 2)
    {
        ProductionInitValue init = UnitsTest::MakeInit(5.0, loadTime, 4.0, 2.0, workers);
        Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
        Record(0).Status = Status::WAITING_FOR_SHIP_ACTIVATION;
        Build(1, false, {}, init, cycles);
        InitAll();
        ShipSettings ship;
        ship.ID = SettingsID("Ship.Plain");
        Dock(0).BuyShip(Currency::Soft(LargeNumber::ZERO), 0, ship, nullptr);
        Run(2.0, 0.5f); // home from the sea
        Update(0.0f);   // nothing aboard: waiting
        ASSERT_EQ(Ship().CurrentPhase(), Phase::WaitingForLoading);
    }

    SimShip& Ship() { return Dock(0).ActiveShip(); }
    SimDock::SimDockWorker& Worker(size_t index)
    {
        // The cast is unchecked and relies on the dock's list holding SimDockWorker objects.
        return *static_cast<SimDock::SimDockWorker*>(Dock(0).SimWorkers()[index]);
    }
    // Starts the ship's loading by hand and lets the workers pick up their timing.
    void StartLoading()
    {
        Dock(0).ManualActivation();
        ASSERT_EQ(Ship().CurrentPhase(), Phase::Loading);
    }
    // While a worker is Idle its PhaseTimeMax is its stagger, the wait before its first walk, so
    // the tests read this before StartLoading.
    std::vector<double> IdleLengths()
    {
        std::vector<double> lengths;
        for (size_t i = 0; i < Dock(0).SimWorkers().size(); ++i)
            lengths.push_back(Worker(i).PhaseTimeMax);
        return lengths;
    }
    // The first phase lengths a worker gets after it leaves Idle.
    void ExpectTrip(size_t index, double travel, double load)
    {
        // Ends only when the worker sets off, so the ship must be loading and the pile filled
        // beforehand. The step of 0.01 s is well below the shortest phase tested, 0.067375 s, so
        // no phase is passed over.
        while (Worker(index).Phase == Phase::Idle)
            Update(0.01f);
        ASSERT_EQ(Worker(index).Phase, Phase::TravelingBack);
        EXPECT_NEAR(Worker(index).PhaseTimeMax, travel, 1e-12);
        while (Worker(index).Phase == Phase::TravelingBack)
            Update(0.01f);
        ASSERT_EQ(Worker(index).Phase, Phase::Loading);
        EXPECT_NEAR(Worker(index).PhaseTimeMax, load, 1e-12);
    }
};

// Each worker starts 0.15 s after the one before. The lengths fit the loading time: less the last
// stagger and split into 2 cycles it gives (10 - 0.3) / 2 = 4.85 s, which equals 2 x 1.75 + 2 x
// 0.675.
TEST_F(SimDockWorkersTest, StaggerAndCycleOfThreeWorkers)
{
    MakeWorkingDock(10.0, 3, 2);
    const std::vector<double> lengths = IdleLengths();
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_NEAR(lengths[0], 0.0, 1e-12);
    EXPECT_NEAR(lengths[1], 0.15, 1e-12);
    EXPECT_NEAR(lengths[2], 0.3, 1e-12);
    Dock(0).AddCargo(LargeNumber(1000));
    StartLoading();
    ExpectTrip(0, 1.75, 0.675);
}

// The same sum for 4 s and two workers: (4 - 0.15) / 2 = 1.925 s = 2 x 0.895125 + 2 x 0.067375.
TEST_F(SimDockWorkersTest, StaggerAndCycleOfTwoWorkersOnAShortLoading)
{
    MakeWorkingDock(4.0, 2, 2);
    const std::vector<double> lengths = IdleLengths();
    EXPECT_NEAR(lengths[1], 0.15, 1e-12);
    Dock(0).AddCargo(LargeNumber(1000));
    StartLoading();
    ExpectTrip(0, 0.895125, 0.067375);
}

TEST_F(SimDockWorkersTest, ASingleWorkerHasNoStagger)
{
    MakeWorkingDock(10.0, 1, 2);
    EXPECT_EQ(IdleLengths(), std::vector<double>{0.0});
}

TEST_F(SimDockWorkersTest, WorkersFillTheShipInItsLoadingTimeThenItSails)
{
    MakeWorkingDock();
    Dock(0).AddCargo(LargeNumber(1000));
    StartLoading();
    double loaded = 0;
    while (Ship().CurrentPhase() == Phase::Loading && loaded < 20.0)
    {
        Update(0.05f);
        loaded += 0.05;
        // Cargo in the workers' hands counts as well: together with what is aboard it must not
        // pass the shipload of 80, or there would be no room for it on arrival.
        ASSERT_LE(Ship().Cargo() + Dock(0).SilentWorkerCargo(), LargeNumber(80));
    }
    EXPECT_EQ(Ship().CurrentPhase(), Phase::TravelingToTarget);
    EXPECT_NEAR(loaded, 10.0, 0.2);
    EXPECT_NEAR(Ship().LastCargo().ToDouble(), 80.0, 1e-9);
    EXPECT_NEAR(Dock(0).StoredCargo().ToDouble(), 920.0, 1e-9);
    EXPECT_FALSE(Dock(0).WorkersActive());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Worker(i).Phase, Phase::Idle) << i;
}

// A ship below 1 unit with an empty pile keeps its workers walking and does not leave, even after
// its loading time; more cargo lets it go.
TEST_F(SimDockWorkersTest, AnAlmostEmptyShipWaitsForMoreCargo)
{
    MakeWorkingDock();
    Dock(0).AddCargo(LargeNumber(0.6));
    StartLoading();
    Dock(0).DockedWaggonToUnloadCargo = LargeNumber(5); // a waggon is on its way
    // Three times the loading time of 10 s, so it is the load below 1 unit that holds the ship and
    // not the clock.
    Run(30.0, 0.1f);
    EXPECT_EQ(Ship().CurrentPhase(), Phase::Loading);
    EXPECT_TRUE(Ship().LoadingTimeExceeded());
    EXPECT_NEAR(Ship().Cargo().ToDouble(), 0.6, 1e-12);
    EXPECT_TRUE(Dock(0).WorkersActive());
    Dock(0).AddCargo(LargeNumber(3)); // the waggon has unloaded
    Dock(0).DockedWaggonToUnloadCargo = LargeNumber::ZERO;
    Run(10.0, 0.1f);
    EXPECT_NE(Ship().CurrentPhase(), Phase::Loading);
    EXPECT_NEAR(Ship().LastCargo().ToDouble(), 3.6, 1e-12);
}

// 0.5 on the pile does not send a worker off, but 1 unit announced by a waggon does. Worker 0 is
// watched because its stagger is 0.
TEST_F(SimDockWorkersTest, CargoOnItsWayStartsIdleWorkers)
{
    MakeWorkingDock();
    Dock(0).AddCargo(LargeNumber(0.5));
    StartLoading();
    Update(0.1f);
    EXPECT_EQ(Worker(0).Phase, Phase::Idle) << "the pile shows as 0";
    Dock(0).DockedWaggonToUnloadCargo = LargeNumber(1);
    Update(0.1f);
    EXPECT_EQ(Worker(0).Phase, Phase::TravelingBack);
}

TEST_F(SimDockWorkersTest, AWorkerWalkingToThePileTurnsBackWhenTheShipIsFull)
{
    MakeWorkingDock();
    Dock(0).AddCargo(LargeNumber(1000));
    StartLoading();
    Update(0.5f); // worker 0 is on its way to the pile
    ASSERT_EQ(Worker(0).Phase, Phase::TravelingBack);
    const double walked = Worker(0).PhaseRatio01();
    Ship().SetCargo(LargeNumber(80));
    Update(0.0f);
    EXPECT_EQ(Worker(0).Phase, Phase::TravelingToTarget);
    // The part of the walk not yet made is entered as extra time: turning after a quarter of the
    // 1.75 s would give 0.75 x 1.75 = 1.3125 s.
    EXPECT_NEAR(Worker(0).PhaseTimeExtra, (1.0 - walked) * 1.75, 1e-9);
    EXPECT_TRUE(Worker(0).LastCargo().IsZero());
    EXPECT_TRUE(Worker(0).Cargo().IsZero());
}

// One boost is a tenth of the shipload, 8 of 80, and saves a tenth of the 10 s. With only 4 on the
// pile it moves 4 and saves 4 / 80 of the time, 0.5 s, so no time is gained without cargo.
TEST_F(SimDockWorkersTest, BoostTapLoadsAShareAndSavesTheSameShareOfTheLoadingTime)
{
    MakeWorkingDock();
    Dock(0).ManualCargoBoost(); // waiting: nothing
    EXPECT_TRUE(Ship().Cargo().IsZero());
    Dock(0).AddCargo(LargeNumber(100));
    StartLoading();
    const double before = Ship().PhaseRemainingTime();
    Dock(0).ManualCargoBoost(); // a tenth of the shipload of 80
    EXPECT_EQ(Ship().Cargo(), LargeNumber(8));
    EXPECT_EQ(Dock(0).StoredCargo(), LargeNumber(92));
    EXPECT_NEAR(before - Ship().PhaseRemainingTime(), 1.0, 1e-12);
    Update(0.0f);
    EXPECT_EQ(Dock(0).ManualCargoLastFrame, LargeNumber(8));
    Update(0.0f);
    EXPECT_TRUE(Dock(0).ManualCargoLastFrame.IsZero());

    Dock(0).SetStoredCargo(LargeNumber(4));
    const double second = Ship().PhaseRemainingTime();
    Dock(0).ManualCargoBoost(); // half a boost: half the time saved
    EXPECT_NEAR(second - Ship().PhaseRemainingTime(), 0.5, 1e-12);
    EXPECT_TRUE(Dock(0).StoredCargo().IsZero());
}

// Loading by hand goes by the pile as shown, so 0.5 is refused and 1 accepted. An automated unit
// starts on the same 0.5 that is too little for the player.
TEST_F(SimDockWorkersTest, ManualLoadReadinessFollowsThePileAsShown)
{
    MakeWorkingDock();
    Dock(0).AddCargo(LargeNumber(0.5));
    EXPECT_FALSE(Dock(0).ShipIsReadyForManualLoad()) << "0.5 shows as 0";
    Dock(0).AddCargo(LargeNumber(0.5));
    EXPECT_TRUE(Dock(0).ShipIsReadyForManualLoad());
    EXPECT_FALSE(Dock(0).ShipIsLoading());
    Dock(0).SetStoredCargo(LargeNumber(0.5));
    Dock(0).SetUnitAutomated(true);
    EXPECT_FALSE(Dock(0).ShipIsReadyForManualLoad());
    Update(0.1f); // a captain's ship starts on any cargo
    EXPECT_EQ(Ship().CurrentPhase(), Phase::Loading);
    EXPECT_TRUE(Dock(0).ShipIsLoading());
}

// A rebuild stops the ship (its cargo is lost) and the workers; what they hold goes back.
TEST_F(SimDockWorkersTest, RebuildReturnsTheCargoInHandToThePile)
{
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 0, 2, 30.0}};
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Record(0).Status = Status::WAITING_FOR_SHIP_ACTIVATION;
    Build(1, false, stars);
    InitAll();
    ShipSettings ship;
    ship.ID = SettingsID("Ship.Plain");
    Dock(0).BuyShip(Currency::Soft(LargeNumber::ZERO), 0, ship, nullptr);
    Run(2.5, 0.5f);
    Dock(0).AddCargo(LargeNumber(1000));
    Dock(0).ManualActivation();
    while (Dock(0).SilentWorkerCargo().IsZero())
        Update(0.05f);
    // Taken while a worker holds cargo, so the pile alone is short; the rebuild has to bring it
    // back to exactly this sum.
    const LargeNumber pileAndHands = Dock(0).StoredCargo() + Dock(0).SilentWorkerCargo();
    Dock(0).SetLevel(2, true);
    ASSERT_EQ(Dock(0).Status(), Status::REBUILDING);
    EXPECT_EQ(Dock(0).StoredCargo(), pileAndHands);
    EXPECT_TRUE(Dock(0).SilentWorkerCargo().IsZero());
    EXPECT_TRUE(Ship().Cargo().IsZero());
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Worker(i).Phase, Phase::Idle);
        EXPECT_TRUE(Worker(i).Cargo().IsZero());
    }
}

// The star adds 2 workers to the usual 3. Going back to level 1 takes the star away but not its
// workers, so the list does not shrink.
TEST_F(SimDockWorkersTest, FewerWorkersInTheLevelDataKeepTheCrew)
{
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 2, 1, 10.0}};
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Record(0).Level = 2;
    Build(1, false, stars);
    InitAll();
    EXPECT_EQ(Dock(0).SimWorkers().size(), 5u);
    Dock(0).SetLevel(1, false);
    EXPECT_EQ(Dock(0).SimWorkers().size(), 5u);
}

} // namespace
