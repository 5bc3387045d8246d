/*
 * Checks the port itself: the income it reports, the start of its units, how frame time reaches
 * the docks, promotion, IDs and the dock help timer. Outputs are written straight into the units
 * where the numbers matter, and ship movement is read as the drop in a phase's remaining time.
 * Dock updates depend on the black board, so tests that need moving docks first say how many docks
 * are shown and whether they are on screen.
 */
#include "Simulation/Port/PortTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using Ostrel::Game::DataTown;
using PortTest::SetOutput;
using PortTest::Town;
using testing::ElementsAre;

class SimPortTest : public PortTest::PortFixture
{
protected:
    // A town whose first count docks are saved in the given status.
    Town& TownWithDocks(std::string_view settings, int32_t count, DockStatus status = DockStatus::ACTIVE)
    {
        // The statuses are written into the record before the port is built from it, so the docks
        // come up in that state without being built in play.
        return AddTown(settings, 1,
                       [&](DataTown& data)
                       {
                           for (int32_t i = 0; i < count; ++i)
                               data.Port.m_Docks[size_t(i)]->Status = status;
                       });
    }

    // The time the ship of a dock sailing home still needs.
    static double ShipRemaining(const SimPort& port, int32_t dock)
    {
        return port.Docks()[size_t(dock)]->ActiveShip().PhaseRemainingTime();
    }
};

// The docks are summed first, and the smallest of the three figures is the income. Limited means
// the docks could carry more than that: docks 10 against a stable of 8 gives 8 and true, while
// docks 10 against a production of 10 gives 10 and false.
TEST_F(SimPortTest, IncomeIsTheSmallestOfProductionStableAndActiveDocks)
{
    const struct
    {
        double Stable;
        std::vector<double> Docks;
        double Income;
        bool Limited;
    } cases[] = {
        {8, {5, 5}, 8, true},      // the stable limits
        {12, {5, 5, 5}, 10, true}, // the production limits
        {12, {5, 5}, 10, false},   // the docks sum exactly to the production
        {12, {}, 0, false},        // no ACTIVE dock: no income
    };
    for (const auto& c : cases)
    {
        Town& town = TownWithDocks("Port.Test", int32_t(c.Docks.size()));
        SimPort& port = *town.Port;
        // Raw outputs are halved so the boosted and the raw forms are told apart.
        SetOutput(port.Production(), 5, 10);
        SetOutput(port.Stable(), c.Stable / 2, c.Stable);
        for (size_t i = 0; i < c.Docks.size(); ++i)
            SetOutput(*port.Docks()[i], c.Docks[i] / 2, c.Docks[i]);

        // Starts as the opposite of the expected value, so the call has to write it.
        bool limited = !c.Limited;
        EXPECT_EQ(port.GetTotalProductionPerSecWithBoosters(limited), LargeNumber(c.Income)) << c.Stable;
        EXPECT_EQ(limited, c.Limited) << c.Stable;
        // All raw figures are half the boosted ones, so the smallest of them is half as well.
        EXPECT_EQ(port.GetTotalProductionPerSecNoBoosters(), LargeNumber(c.Income / 2)) << c.Stable;
    }
}

TEST_F(SimPortTest, RebuildingDocksCountAsShipsButEarnNothingOnline)
{
    Town& town = TownWithDocks("Port.Test", 2);
    // Both references stay valid while towns are added, because the fixture keeps them in a deque,
    // which does not move its elements when it grows at the end.
    Town& rebuilding = TownWithDocks("Port.Test", 2, DockStatus::REBUILDING);
    for (Town* t : {&town, &rebuilding})
    {
        SetOutput(t->Port->Production(), 100, 100);
        SetOutput(t->Port->Stable(), 100, 100);
        for (const auto& dock : t->Port->Docks())
            SetOutput(*dock, 5, 5);
    }
    EXPECT_EQ(town.Port->GetNumberOfShips(), 2);
    EXPECT_EQ(rebuilding.Port->GetNumberOfShips(), 2);
    EXPECT_EQ(rebuilding.Port->GetNumberOfExclusiveShips(), 0);
    // Preset to true, since with no income the port must still write false.
    bool limited = true;
    EXPECT_EQ(rebuilding.Port->GetTotalProductionPerSecWithBoosters(limited), LargeNumber(0));
    EXPECT_FALSE(limited);
    EXPECT_EQ(town.Port->GetTotalProductionPerSecWithBoosters(limited), LargeNumber(10));
    // Reads dock 0's raw output whatever its status, unlike the income above.
    EXPECT_EQ(rebuilding.Port->GetDock0ProductionPerSecNoBoosters(), LargeNumber(5));
}

// GameInit is held back so that the test can subscribe first; the events are raised during it and
// would otherwise be missed.
TEST_F(SimPortTest, InitRaisesTheDockCountForEachActiveDockBeforeTheStableStarts)
{
    Town& town = AddTown(
        "Port.Test", 1,
        [](DataTown& data)
        {
            data.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
            data.Port.m_Docks[1]->Status = DockStatus::ACTIVE;
        },
        false);
    std::vector<int32_t> counts;
    std::vector<bool> stableStarted;
    town.Port->OnDockCountChanged.Subscribe(
        [&](int32_t count)
        {
            counts.push_back(count);
            // A stable that has not started has no level data, so a null here proves the order.
            stableStarted.push_back(town.Port->Stable().SimData().CurrentLevelData != nullptr);
        });

    town.Port->GameInit();

    EXPECT_THAT(counts, ElementsAre(1, 2));
    EXPECT_THAT(stableStarted, ElementsAre(false, false));
    EXPECT_EQ(town.Port->ActiveDocks(), 2);
    EXPECT_NE(town.Port->Stable().SimData().CurrentLevelData, nullptr);
}

TEST_F(SimPortTest, OffscreenDockGetsItsTurnEveryFifthFrameWithTheSkippedTime)
{
    // Ten docks are enough to have two in each of the five turns; dock 7 shares its turn with dock
    // 2.
    Town& town = TownWithDocks("Port.Big", 10);
    SimPort& port = *town.Port;
    port.GameStart();
    ShowDocks(10, false);
    port.Docks()[7]->ActiveShip().ResumeShip(true); // sailing home, 1 s from the dock
    port.OnActivate();

    // All frame times differ, so a sum shows which frames went into it. Together with the two
    // frames further down they make 0.58 s, less than the 1 s the ship needs, so it never arrives
    // and changes phase.
    const float frames[] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f};
    std::vector<double> steps;
    double before = ShipRemaining(port, 7);
    for (float dt : frames)
    {
        port.GameUpdate(dt);
        const double after = ShipRemaining(port, 7);
        steps.push_back(before - after);
        before = after;
    }
    // Turns run 1, 2, 3, 4, 0, 1, 2: dock 7 (7 mod 5 = 2) moves on the second and the seventh.
    const double expected[] = {0, 0.01f + 0.02f, 0, 0, 0, 0, 0.03f + 0.04f + 0.05f + 0.06f + 0.07f};
    // The tolerance covers the frame times being floats while the remaining time is a double.
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 1e-6) << "frame " << i;

    // Time still pending when the town is left is given to the dock.
    port.GameUpdate(0.1f);
    // These two frames are turns 3 and 4, so dock 7 is not served and 0.3 s stay pending. The
    // reading after them leaves OnDeactivate as the sole cause of the difference.
    port.GameUpdate(0.2f);
    before = ShipRemaining(port, 7);
    port.OnDeactivate();
    EXPECT_NEAR(before - ShipRemaining(port, 7), 0.1f + 0.2f, 1e-6);
}

TEST_F(SimPortTest, VisibleDocksMoveEveryFrameAndDocksBeyondTheShownCountNever)
{
    Town& town = TownWithDocks("Port.Big", 10);
    SimPort& port = *town.Port;
    // Eight docks shown are docks 0 to 7, so dock 1 is inside the count and dock 8 is the first
    // one outside.
    ShowDocks(8, true);
    port.Docks()[1]->ActiveShip().ResumeShip(true);
    port.Docks()[8]->ActiveShip().ResumeShip(true);
    port.OnActivate();
    const double dock1 = ShipRemaining(port, 1);
    const double dock8 = ShipRemaining(port, 8);
    for (int32_t i = 0; i < 3; ++i)
        port.GameUpdate(0.1f);
    port.OnDeactivate();
    EXPECT_NEAR(dock1 - ShipRemaining(port, 1), 0.3, 1e-6);
    // Compared exactly: the dock must not be touched at all, not even by the pending time handed
    // out in OnDeactivate.
    EXPECT_EQ(ShipRemaining(port, 8), dock8);
}

TEST_F(SimPortTest, BeforeThePortSceneCountsItsDocksNoDockIsUpdated)
{
    Town& town = TownWithDocks("Port.Test", 1);
    SimPort& port = *town.Port;
    port.GameStart();
    port.Docks()[0]->ActiveShip().ResumeShip(true);
    const double remaining = ShipRemaining(port, 0);
    // The count is -1 until the scene sets it, which differs from a scene that shows zero docks.
    ASSERT_EQ(Ostrel::Game::GameServices::BlackBoard().ActiveDocksCount(), -1);

    port.GameUpdate(0.5f);

    // The production does not depend on the scene and gets the whole frame, which proves that the
    // update ran.
    EXPECT_FLOAT_EQ(port.Production().TimeSinceStarted, 0.5f);
    EXPECT_EQ(ShipRemaining(port, 0), remaining);
}

// A frame of 0.5 s at the booster's time scale of 3.0 counts as 1.5 s for the units. The booster's
// Value of 2.0 plays no part in this.
TEST_F(SimPortTest, FrameTimeIsScaledByTheWorldTimeScale)
{
    Town& town = AddTown();
    town.Port->GameStart();
    Boosters.GameStart();
    auto booster = BoosterManager::CreateBooster(BoosterOf("Booster.Time3"));
    Boosters.ApplyGlobalBooster(*booster);

    town.Port->GameUpdate(0.5f);

    EXPECT_FLOAT_EQ(town.Port->TimeScale(), 3.0f);
    EXPECT_FLOAT_EQ(town.Port->Production().TimeSinceStarted, 1.5f);
}

TEST_F(SimPortTest, PromotionRebuildsFreshUnitsFromTheNextTierAndKeepsTheManagers)
{
    Town& town = TownWithDocks("Port.Test", 2);
    SimPort& port = *town.Port;
    port.GameStart();
    port.Production().SetLevel(12, false);
    ASSERT_TRUE(port.PromotionEnabled());
    // Addresses are kept to tell what is reused from what is rebuilt; the old production's is
    // compared and not read through after the promotion.
    const auto* captains = &port.CaptainManager();
    const auto* chests = &port.ChestManager();
    const SimProduction* oldProduction = &port.Production();
    // Read before promoting, because it is the bonus for the tier about to be entered.
    const LargeNumber bonus = port.PromoteProductionBonus();
    int32_t countChanges = 0;
    port.OnDockCountChanged.Subscribe([&](int32_t) { ++countChanges; });

    // The order matters: the port lets go of its units first, then the record is cleared and given
    // empty docks again, and Promote builds the new units from that record.
    port.Prepromote();
    port.GameDeinit();
    town.Data.PromoteAndClear();
    town.Data.Port.InitDocks(Settings().DockCount(), town.Data.Statistics);
    port.Promote(Settings(), town.Data);

    EXPECT_EQ(port.TownTier(), 1);
    EXPECT_EQ(town.Data.TownTier, 1);
    EXPECT_NE(&port.Production(), oldProduction);
    EXPECT_EQ(&port.CaptainManager(), captains);
    EXPECT_EQ(&port.ChestManager(), chests);
    EXPECT_EQ(port.Production().Level(), 1);
    // The settings give 10 per second and the curve is flat, so at level 1 the bonus is the only
    // other factor.
    EXPECT_EQ(port.Production().SimData().RawCurrentLevelData->ValuePerSec, LargeNumber(10) * bonus);
    EXPECT_EQ(port.Stable().SimData().RawCurrentLevelData->ValuePerSec, LargeNumber(10) * bonus);
    ASSERT_EQ(port.Docks().size(), 3u);
    EXPECT_EQ(port.Docks()[0]->Status(), DockStatus::WAIT_FOR_BUILD_START);
    EXPECT_EQ(port.Docks()[1]->Status(), DockStatus::HIDDEN);
    EXPECT_EQ(port.ActiveDocks(), 0);
    EXPECT_EQ(countChanges, 0);
    // The ID comes from the town's index and not from its tier: index 1 gives 4096, and docks
    // count from 1 after it.
    EXPECT_EQ(port.ID(), 4096);
    EXPECT_EQ(port.Docks()[2]->ID(), 4096 + 3);
}

TEST_F(SimPortTest, ConstructionFillsMissingDockRecordsAndNamesTheUnits)
{
    // AddTown has already made three records; cutting them to one leaves the port's constructor
    // two to add.
    Town& town = AddTown("Port.Test", 2, [](DataTown& data) { data.Port.m_Docks.resize(1); });
    EXPECT_EQ(town.Data.Port.m_Docks.size(), 3u);
    // Index 2 gives 2 * 4096 = 8192, and the units add their own offsets to that.
    EXPECT_EQ(town.Port->ID(), 8192);
    EXPECT_EQ(town.Port->Production().ID(), 8192 + 512);
    EXPECT_EQ(town.Port->Stable().ID(), 8192 + 256);
    EXPECT_EQ(town.Port->Docks()[0]->ID(), 8193);
    EXPECT_FALSE(town.Port->IsInitialPort());
    // An added record must also be linked to the town's statistics, like the ones made by
    // InitDocks.
    EXPECT_EQ(town.Data.Port.m_Docks[2]->Statistics, &town.Stats);
}

TEST_F(SimPortTest, ADockTapRestartsTheDockHelpTimer)
{
    Town& town = TownWithDocks("Port.Test", 2);
    SimPort& port = *town.Port;
    EXPECT_EQ(port.LastDockManualHelp(), Now);
    port.ResetDockHelpTimer();
    EXPECT_EQ(port.LastDockManualHelp(), SimPort::ZERO_DATETIME);
    ShowDocks(2, true);
    SimDock& dock = *port.Docks()[1];
    // Cargo on the dock's pile; the player starts the ship's loading.
    dock.SetStoredCargo(LargeNumber(1000));
    // Plays up to 200 frames of 0.05 s, 10 s in all, until the ship is loading; the limit turns a
    // ship that never gets there into a failed assertion instead of an endless loop.
    for (int32_t frame = 0; frame < 200 && dock.ActiveShip().CurrentPhase() != SimWorkerPhase::Loading;
         ++frame)
    {
        if (dock.ShipIsReadyForManualLoad())
            dock.ManualActivation();
        port.GameUpdate(0.05f);
    }
    ASSERT_EQ(dock.ActiveShip().CurrentPhase(), SimWorkerPhase::Loading);
    // Starting the loading by hand does not count as help, so the timer is still at zero.
    EXPECT_EQ(port.LastDockManualHelp(), SimPort::ZERO_DATETIME);

    // Moves the clock away from the time the timer had at the start, so the final check cannot
    // pass on that old value.
    Advance(5);
    dock.ManualCargoBoost();
    port.GameUpdate(0.05f);

    EXPECT_EQ(port.LastDockManualHelp(), Now);
}

} // namespace
