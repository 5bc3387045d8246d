/*
 * Runs a stable's waggons between a farm pile and a row of docks and checks the fleet size, the
 * turns at the loading point, the split of a load among the docks, the taps and the handling of
 * zero capacities. A waggon leaves Idle, waits at the loading point for a captain or a send by
 * hand, loads, unloads at one dock after the other and travels out. Settings, docks and farm stock
 * belong before MakeStable, which settles the first waggon's starting position. After that, time
 * moves only through Step.
 */
#include "Simulation/Units/SimStable.h"
#include "DockTestSupport.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using Ostrel::Game::DataStable;
using Ostrel::Game::GameServices;
using Phase = SimStable::SimWaggonPhase;
using Status = DockStatus;

namespace
{

// A stable fed by a plain pile, serving active docks of the dock fixture (which are not updated:
// their piles only receive).
class SimStableTest : public UnitsTest::DockFixture
{
protected:
    void SetUp() override
    {
        DockFixture::SetUp();
        // While waggons are locked none of them leaves Idle, so most tests need this. The times
        // below are defaults that a test may change before MakeStable.
        GameServices::Unlocks().SetWaggonUnlocked(true);
        Generic().WaggonTravelTimeToLoad = 3.0;
        Generic().WaggonTravelTimeToEnd = 5.0;
        Generic().TimeToDispatchNewWaggon = 15.0;
    }

    // Active docks with the given output per second and (load, travel, unload) times.
    void AddDock(double valuePerSec, double load, double travel, double unload)
    {
        // Held by pointer, so the record keeps its address when the vector grows; the dock goes on
        // using it.
        Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
        Records.back()->Status = Status::ACTIVE;
        auto setup = UnitsTest::MakeSetup(UnitsTest::MakeInit(valuePerSec, load, travel, unload, 1), {},
                                          UnitsTest::DOCK_STAGES);
        // The docks form a chain: each one gets its predecessor, the first one null. The IDs
        // follow the same order from TOWN_ID + 1, as the size is read before the new dock is
        // added.
        SimDock* previous = Docks.empty() ? nullptr : Docks.back().get();
        Docks.push_back(std::make_unique<SimDock>(previous, setup, TOWN_ID + int32_t(Docks.size()) + 1,
                                                  *Records.back(), Ostrel::Game::E_Currency::Soft, 10, 2,
                                                  false));
        Docks.back()->GameInit();
    }

    // Attaches the docks and the farm before GameInit and GameStart, because the start already
    // depends on them: with stock in the farm the first waggon begins at the loading point.
    // Calling it again replaces the stable but keeps StableRecord, and waggon references taken
    // earlier no longer hold.
    void MakeStable(ProductionInitValue init = UnitsTest::MakeInit(10.0, 2.0, 4.0, 2.0, 1))
    {
        Stable = std::make_unique<SimStable>(UnitsTest::MakeSetup(init), TOWN_ID + 256, StableRecord, 10);
        for (auto& dock : Docks)
            Stable->AddNewDock(*dock);
        Stable->SetCargoProvider(&Farm);
        Stable->GameInit();
        Stable->GameStart();
    }

    void Step(float deltaTime) { Stable->GameUpdate(deltaTime, deltaTime); }

    SimStable::SimWaggon& Waggon(size_t index)
    {
        return *static_cast<SimStable::SimWaggon*>(Stable->SimWaggons()[index]);
    }
    // Depends on the order of the enumerators: whatever lies from TravelingToLoadPoint1 to Loading
    // counts, so a waggon still on its way already occupies the loading point.
    int32_t AtLoadingPoint() const
    {
        int32_t count = 0;
        for (const SimStable::ISimWaggon* waggon : Stable->SimWaggons())
        {
            const Phase phase = waggon->CurrentPhase();
            count += phase >= Phase::TravelingToLoadPoint1 && phase <= Phase::Loading ? 1 : 0;
        }
        return count;
    }

    // Farm and StableRecord are declared before Stable, which refers to them and is destroyed
    // first.
    UnitsTest::TestPile Farm;
    DataStable StableRecord;
    std::unique_ptr<SimStable> Stable;
};

TEST_F(SimStableTest, TimesOfOneSecondNeedFourWaggons)
{
    Generic().WaggonTravelTimeToLoad = 1.0;
    Generic().WaggonTravelTimeToEnd = 1.0;
    Generic().TimeToDispatchNewWaggon = 1.0;
    AddDock(1.0, 1.0, 1.0, 1.0);
    // One dock: travel x 1, unload + a tenth of itself, so that both are 1 s.
    MakeStable(UnitsTest::MakeInit(10.0, 1.0, 1.0, 1.0 / (1.0 + double(0.1f)), 1));
    Step(0.0f);
    // The tenth is written as double(0.1f) above because the float value differs from 0.1 by about
    // 1.5e-9, far more than this tolerance allows.
    EXPECT_NEAR(Stable->SimData().CurrentLevelData->UnloadTime, 1.0, 1e-12);
    EXPECT_EQ(Stable->HowMuchWaggonsWeNeed(), 4);
    EXPECT_EQ(Stable->SimWaggons().size(), 4u);
}

TEST_F(SimStableTest, FleetSizeSurvivesADegenerateDispatchPeriod)
{
    Generic().TimeToDispatchNewWaggon = -2.0; // the period is -2 + load 2 = 0
    MakeStable();
    EXPECT_GE(Stable->HowMuchWaggonsWeNeed(), 1);
    EXPECT_LE(Stable->HowMuchWaggonsWeNeed(), SimStable::MAX_WAGGONS);
    EXPECT_THAT(m_Errors.Take(), testing::Contains(testing::HasSubstr("dispatch period")));
    Docks.clear();
    // With a loading time of 0 the period is tiny but positive, so the count runs into its upper
    // limit.
    Generic().TimeToDispatchNewWaggon = 1e-300;
    MakeStable(UnitsTest::MakeInit(10.0, 0.0, 4.0, 2.0, 1));
    EXPECT_EQ(Stable->HowMuchWaggonsWeNeed(), SimStable::MAX_WAGGONS);
}

TEST_F(SimStableTest, DocksOfCapacitiesThreeAndOneGetThreeQuartersAndAQuarter)
{
    // Capacity is the output times the whole cycle: 1 x (1 + 1 + 1) = 3 here and 1 x (1 + 0 + 0) =
    // 1 for the next dock. The shares are each dock's part of the sum of 4.
    AddDock(1.0, 1.0, 1.0, 1.0); // capacity 3
    AddDock(1.0, 1.0, 0.0, 0.0); // capacity 1
    MakeStable();
    Step(0.0f);
    ASSERT_GT(Waggon(0).MaxCargo(), LargeNumber(3));
    EXPECT_EQ(Stable->DocksMaxCargo(), (std::vector<LargeNumber>{LargeNumber(3), LargeNumber(1)}));
    EXPECT_EQ(Stable->ReferenceLoadAllDocks(), LargeNumber(4));
    EXPECT_THAT(Stable->DocksLoadRatio(), testing::ElementsAre(0.75, 0.25));

    // One waggon's load, unloaded in full: three quarters at the first dock, in three quarters of
    // the unloading time.
    Farm.Stored = LargeNumber(1000);
    Stable->SetUnitAutomated(true);
    const double unloadTime = Stable->SimData().CurrentLevelData->UnloadTime;
    LargeNumber load;
    double unloadingAtFirst = 0;
    for (int32_t i = 0; i < 4000 && Dock(1).StoredCargo().IsZero(); ++i)
    {
        Step(0.01f);
        // Read while the waggon is still on its way to the first dock, since the cargo shrinks
        // once the unloading begins.
        if (Waggon(0).CurrentPhase() == Phase::MovingToDock && Waggon(0).CurrentDock() == 0)
            load = Waggon(0).Cargo();
        if (Waggon(0).CurrentPhase() == Phase::Unloading && Waggon(0).CurrentDock() == 0)
            unloadingAtFirst += 0.01;
    }
    for (int32_t i = 0; i < 4000 && Waggon(0).CurrentPhase() != Phase::TravelingOutOfScreen; ++i)
        Step(0.01f);
    ASSERT_FALSE(load.IsZero());
    EXPECT_NEAR(Dock(0).StoredCargo().ToDouble(), load.ToDouble() * 0.75, 1e-9);
    EXPECT_NEAR(Dock(1).StoredCargo().ToDouble(), load.ToDouble() * 0.25, 1e-9);
    // The time is counted in whole steps of 0.01 s, so it may be off by one step.
    EXPECT_NEAR(unloadingAtFirst, unloadTime * 0.75, 0.011);
}

TEST_F(SimStableTest, WaggonsGoToTheLoadingPointOneAtATimeInListOrder)
{
    AddDock(10.0, 1.0, 1.0, 1.0);
    // A dispatch period of 1 + 2 = 3 s against 30 s of travel calls for several waggons, so there
    // is a line to observe.
    Generic().TimeToDispatchNewWaggon = 1.0;
    MakeStable(UnitsTest::MakeInit(10.0, 2.0, 30.0, 2.0, 1));
    ASSERT_GE(Stable->SimWaggons().size(), 3u);
    Farm.Stored = LargeNumber(1e9);
    Stable->SetUnitAutomated(true);
    std::vector<size_t> departures;
    std::vector<Phase> before(Stable->SimWaggons().size(), Phase::Idle);
    for (int32_t i = 0; i < 20000; ++i)
    {
        Step(0.01f);
        // Has to hold at every step: a waggon sets out only once the one before it has left the
        // loading point.
        ASSERT_LE(AtLoadingPoint(), 1) << "step " << i;
        for (size_t w = 0; w < before.size(); ++w)
        {
            if (before[w] == Phase::Idle && Waggon(w).CurrentPhase() == Phase::TravelingToLoadPoint1)
                departures.push_back(w);
            before[w] = Waggon(w).CurrentPhase();
        }
    }
    // Every waggon leaves for the first time after the waggons before it (a returned waggon may
    // go again before a later one, as it is first in line).
    std::set<size_t> left;
    size_t next = 0;
    for (const size_t w : departures)
    {
        // A repeated departure says nothing about the order and is skipped: 0, 1, 0, 2 counts as
        // 0, 1, 2.
        if (!left.insert(w).second)
            continue;
        EXPECT_EQ(w, next) << "first departures in list order";
        ++next;
    }
    EXPECT_GE(left.size(), 3u);
}

TEST_F(SimStableTest, FirstWaggonWaitsAtTheLoadingPointWhenThereIsWork)
{
    AddDock(10.0, 1.0, 1.0, 1.0);
    Farm.Stored = LargeNumber(5);
    MakeStable();
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::WaitingForLoading);
    EXPECT_EQ(Waggon(1).CurrentPhase(), Phase::Idle);

    Docks.clear();
    Farm.Stored = LargeNumber::ZERO;
    AddDock(10.0, 1.0, 1.0, 1.0);
    MakeStable();
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::Idle);
    Step(0.01f);
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::TravelingToLoadPoint1) << "the first waggon leaves at once";
}

TEST_F(SimStableTest, NoWaggonLeavesBeforeWaggonsAreUnlocked)
{
    GameServices::Unlocks().SetWaggonUnlocked(false);
    AddDock(10.0, 1.0, 1.0, 1.0);
    Farm.Stored = LargeNumber(5);
    MakeStable();
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::Idle);
    EXPECT_DOUBLE_EQ(Waggon(0).PhaseTimeMax(), 7.5) << "half the dispatch timeout while locked";
    // The 100 s spent locked do not count towards the timeout: after the unlocking the waggon
    // still waits the full 7 + 0.5 = 7.5 s.
    for (int32_t i = 0; i < 100; ++i)
        Step(1.0f);
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::Idle);
    GameServices::Unlocks().SetWaggonUnlocked(true);
    Step(7.0f);
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::Idle);
    Step(0.5f);
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::TravelingToLoadPoint1);
}

TEST_F(SimStableTest, SendIsUsedUpByTheNextArrivingWaggon)
{
    AddDock(10.0, 1.0, 1.0, 1.0);
    MakeStable();
    // The farm is empty, so the waggon starts from Idle and needs 3 s to the loading point. The
    // send is used up when it arrives and does not start a loading.
    Stable->ManualActivation();
    EXPECT_TRUE(Stable->IsManuallyActive);
    for (int32_t i = 0; i < 400 && Waggon(0).CurrentPhase() != Phase::WaitingForLoading; ++i)
        Step(0.01f);
    ASSERT_EQ(Waggon(0).CurrentPhase(), Phase::WaitingForLoading);
    EXPECT_FALSE(Stable->IsManuallyActive);
    Step(0.5f);
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::WaitingForLoading) << "no captain, no send";
    // A send given while the waggon is waiting does start the loading. With nothing in the farm
    // the waggon falls back to waiting, and the failure shows one update later.
    Stable->ManualActivation();
    Step(0.01f);
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::Loading);
    Step(0.01f);
    EXPECT_EQ(Waggon(0).CurrentPhase(), Phase::WaitingForLoading) << "an empty waggon waits again";
    Step(0.01f);
    EXPECT_TRUE(Waggon(0).LoadFailedLastFrame()) << "the production was empty";
    Step(0.01f);
    EXPECT_FALSE(Waggon(0).LoadFailedLastFrame()) << "for one update";
}

// A tap never overfills the waggon and never takes more than the store holds.
TEST_F(SimStableTest, LoadingTapsNeverOverfill)
{
    AddDock(10.0, 1.0, 1.0, 1.0);
    Farm.Stored = LargeNumber(1e6);
    MakeStable();
    Stable->SetUnitAutomated(true);
    // The farm was stocked before MakeStable, so the waggon already stands at the loading point
    // and one update is enough.
    Step(0.01f);
    ASSERT_EQ(Waggon(0).CurrentPhase(), Phase::Loading);
    const LargeNumber capacity = Waggon(0).MaxCargo();
    Stable->ManualCargoBoost();
    Step(0.0f);
    EXPECT_FALSE(Waggon(0).ManualCargoLoadedLastFrame().IsZero());
    EXPECT_EQ(Stable->ManualCargoLastFrame, Waggon(0).ManualCargoLoadedLastFrame());
    for (int32_t tap = 0; tap < 15; ++tap)
    {
        const LargeNumber before = Farm.Stored + Waggon(0).Cargo();
        Stable->ManualCargoBoost();
        EXPECT_LE(Waggon(0).Cargo(), capacity);
        EXPECT_EQ(Farm.Stored + Waggon(0).Cargo(), before) << "moved, not made";
    }
    EXPECT_EQ(Waggon(0).Cargo(), capacity);

    Docks.clear();
    AddDock(10.0, 1.0, 1.0, 1.0);
    // Now the farm sets the limit: two taps move its 3 units and no more.
    Farm.Stored = LargeNumber(3);
    MakeStable();
    Stable->SetUnitAutomated(true);
    Step(0.0f);
    Stable->ManualBoost(Stable->SimWaggons()[0]);
    Stable->ManualBoost(Stable->SimWaggons()[0]);
    EXPECT_TRUE(Farm.Stored.IsZero());
    EXPECT_EQ(Waggon(0).Cargo(), LargeNumber(3));
    Stable->ManualBoost(nullptr); // nothing
}

TEST_F(SimStableTest, UnloadingTapsNeverDeliverMoreThanTheDockShare)
{
    AddDock(1.0, 1.0, 1.0, 1.0); // capacity 3
    AddDock(1.0, 1.0, 0.0, 0.0); // capacity 1
    Farm.Stored = LargeNumber(1e6);
    MakeStable();
    Stable->SetUnitAutomated(true);
    while (!(Waggon(0).CurrentPhase() == Phase::Unloading && Waggon(0).CurrentDock() == 0))
        Step(0.01f);
    // The first dock's three quarters of what is aboard, plus anything it has already received by
    // now.
    const LargeNumber share = Waggon(0).Cargo() * LargeNumber(0.75) + Dock(0).StoredCargo();
    for (int32_t tap = 0; tap < 30; ++tap)
        Stable->ManualBoost(Stable->SimWaggons()[0]);
    // Together the two bounds fix the amount: repeated taps finish this dock's share but do not
    // touch the quarter meant for the second dock.
    EXPECT_LE(Dock(0).StoredCargo().ToDouble(), share.ToDouble() + 1e-9);
    EXPECT_GE(Dock(0).StoredCargo().ToDouble(), share.ToDouble() - 1e-9) << "30 taps deliver the whole share";
}

TEST_F(SimStableTest, AnEmptyWaggonPassesTheDocksQuickly)
{
    AddDock(10.0, 1.0, 1.0, 1.0);
    AddDock(10.0, 1.0, 1.0, 1.0);
    Farm.Stored = LargeNumber(100);
    // A stable without capacity: its waggons are full at once and leave empty.
    MakeStable(UnitsTest::MakeInit(0.0, 2.0, 4.0, 2.0, 1));
    Stable->SetUnitAutomated(true);
    SimStable::SimWaggon& waggon = Waggon(0);
    for (int32_t dock = 0; dock < 2; ++dock)
    {
        for (int32_t i = 0; i < 2000 && waggon.CurrentPhase() != Phase::Unloading; ++i)
            Step(0.05f);
        ASSERT_EQ(waggon.CurrentPhase(), Phase::Unloading);
        EXPECT_EQ(waggon.CurrentDock(), dock);
        EXPECT_TRUE(waggon.Cargo().IsZero());
        EXPECT_DOUBLE_EQ(waggon.PhaseTimeMax(), double(0.2f));
        int32_t updates = 0;
        while (waggon.CurrentPhase() == Phase::Unloading && updates < 10)
        {
            Step(0.01f);
            ++updates;
        }
        // Two steps are 0.02 s, a tenth of the 0.2 s phase: with nothing aboard the waggon leaves
        // before the time is up.
        EXPECT_LE(updates, 2);
    }
    EXPECT_EQ(waggon.CurrentPhase(), Phase::TravelingOutOfScreen);
    EXPECT_EQ(Farm.Stored, LargeNumber(100));
}

TEST_F(SimStableTest, MoveBoostSpeedsEveryWaggonWhileNotNegative)
{
    // A boost of 1.0 adds the whole step once more, so 0.1 s moves a waggon's phase by 0.2 s.
    Generic().WaggonMoveBoost = 1.0;
    Generic().WaggonMoveBoostDuration = 0.5;
    AddDock(10.0, 1.0, 1.0, 1.0);
    MakeStable();
    Step(0.01f);
    Step(0.01f); // uses the time carried out of Idle
    ASSERT_EQ(Waggon(0).CurrentPhase(), Phase::TravelingToLoadPoint1);
    Stable->ManualBoost(Stable->SimWaggons()[0]);
    EXPECT_TRUE(Stable->MoveBoostActive());
    const double before = Waggon(0).PhaseRatio01() * Waggon(0).PhaseTimeMax();
    Step(0.1f);
    EXPECT_TRUE(Waggon(0).MoveBoostLastFrame());
    EXPECT_NEAR(Waggon(0).PhaseRatio01() * Waggon(0).PhaseTimeMax() - before, 0.2, 1e-6);
    // At exactly 0 the boost no longer reports active, but for movement it ends only below 0. The
    // next step takes it there, and as the starting time is read after that step, the last step
    // measures plain speed: 0.1 s for 0.1 s.
    Stable->MoveBoostTime = 0.0;
    EXPECT_FALSE(Stable->MoveBoostActive()) << "active reports above 0";
    Step(0.1f); // and is over below 0
    const double at = Waggon(0).PhaseRatio01() * Waggon(0).PhaseTimeMax();
    Step(0.1f);
    EXPECT_NEAR(Waggon(0).PhaseRatio01() * Waggon(0).PhaseTimeMax() - at, 0.1, 1e-6);
}

// Docks that can take nothing give no shares; a loaded waggon then passes them without indexing
// a missing share and drops its load when it leaves.
TEST_F(SimStableTest, ZeroReferenceLoadIsGuarded)
{
    // No output means no capacity, so the reference load is 0 and a share would be 0 / 0. The list
    // of shares stays empty instead.
    AddDock(0.0, 1.0, 1.0, 1.0);
    Farm.Stored = LargeNumber(1000);
    MakeStable();
    Stable->SetUnitAutomated(true);
    // Discards what the set-up may have reported, so the check at the end covers the updates
    // alone.
    m_Errors.Take();
    bool sawOut = false;
    for (int32_t i = 0; i < 4000 && !sawOut; ++i)
    {
        Step(0.01f);
        sawOut = Waggon(0).CurrentPhase() == Phase::TravelingOutOfScreen;
    }
    EXPECT_TRUE(sawOut);
    EXPECT_TRUE(Stable->DocksLoadRatio().empty());
    EXPECT_TRUE(Dock(0).StoredCargo().IsZero());
    EXPECT_THAT(m_Errors.Take(), testing::IsEmpty());
}

TEST_F(SimStableTest, DailyAdAllowanceUsesTheStableRecord)
{
    WriteCollection("Settings/Settings_Booster",
                    R"({"$Type": "BoosterSettings", "m_Name": "Booster.Stable", "Type": "TotalProduction",
                        "Value": 1, "DurationInSeconds": 60})");
    Ostrel::Game::GeneralRewardDefinition reward;
    reward.Booster = Ostrel::Shared::SettingsID("Booster.Stable");
    Ostrel::Game::GameSettings::Reset(); // reload with the booster
    // Names the booster that the reload has just read in, and is set before MakeStable, whose
    // stable takes its ad booster from this reward.
    Generic().AdsLowProductionRewardStable = reward;
    MakeStable();
    ASSERT_NE(Stable->AdsLowProductionBooster(), nullptr);
    EXPECT_TRUE(Stable->CanUseAdsLowProduction());
    Stable->AdsLowProductionActivated();
    EXPECT_EQ(StableRecord.AdLowProductionUseCount, 1);
    EXPECT_FALSE(Stable->CanUseAdsLowProduction());
}

} // namespace
