/*
 * Exercises the manager that runs boosters, and checks after each step that its lists of active
 * boosters, the records in World.Boosters, the time scale and the factors on the units agree. The
 * helpers create a booster from its settings id and apply it to the world or to one port;
 * prolonging, expiry and promotion then act on what the manager lists. Simulated time moves only
 * through Advance, and a booster whose time is over stays listed until GameUpdate runs. The
 * restart tests depend on the records alone, because a second manager is started over the same
 * World and towns.
 */
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Port/PortTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace
{

using Ostrel::Game::DataBooster;
using Ostrel::Game::DataTown;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::SettingsID;
using PortTest::Boost;
using PortTest::Town;
using testing::HasSubstr;

class BoosterManagerTest : public PortTest::PortFixture
{
protected:
    std::unique_ptr<Booster> Make(std::string_view id)
    {
        return BoosterManager::CreateBooster(BoosterOf(id));
    }

    void ApplyGlobal(std::string_view id)
    {
        // The booster dies when the helper returns, so whatever the tests later read from the
        // manager's list must not depend on this object.
        auto booster = Make(id);
        Boosters.ApplyGlobalBooster(*booster);
    }

    void ApplyTown(SimPort& port, std::string_view id)
    {
        auto booster = Make(id);
        Boosters.ApplyPortBooster(port, *booster);
    }

    // Seconds from now to the end of the listed booster.
    double Remaining(const Booster& booster) const { return (booster.Expiration() - Now).TotalSeconds(); }

    // A second manager over the same world record and towns, started (a restart of the game).
    std::unique_ptr<BoosterManager> Restart()
    {
        // GameDone takes the first manager's factors off the units but leaves the records in
        // World. Without it the second manager would multiply its factors onto those still there.
        Boosters.GameDone();
        auto manager = std::make_unique<BoosterManager>(World);
        // The towns are added before GameStart, which needs them to place the town records.
        for (Town& town : Towns)
            manager->AddTown(*town.Region);
        manager->GameStart();
        return manager;
    }
};

TEST_F(BoosterManagerTest, ASecondBoosterOfTheSameTypeAndPlacementProlongsTheFirst)
{
    AddTown();
    ApplyGlobal("Booster.Time3");
    Advance(100);
    ApplyGlobal("Booster.Time3Long");

    ASSERT_EQ(Boosters.ActiveGlobalBoosters().size(), 1u);
    // The first booster lasts 600 s, of which 500 remain after the advance. The second adds its
    // full 1200 s to that end instead of counting from now, giving 1700 s.
    EXPECT_DOUBLE_EQ(Remaining(*Boosters.ActiveGlobalBoosters()[0]), 500.0 + 1200.0);
    // The running entry keeps the id of the first booster, although the second one has different
    // settings.
    EXPECT_EQ(Boosters.ActiveGlobalBoosters()[0]->SettingsID(), SettingsID("Booster.Time3"));
    ASSERT_EQ(World.Boosters.size(), 1u);
    EXPECT_EQ(World.Boosters[0].Expiration, Boosters.ActiveGlobalBoosters()[0]->Expiration());
    // Prolonging adds time and not strength: the scale stays 3 and does not become 9.
    EXPECT_FLOAT_EQ(Boosters.TimeScale(), 3.0f);
    // One factor on the units: value x (1 + 2).
    EXPECT_DOUBLE_EQ(Boost(Towns[0].Port->Production()), 3.0);
}

TEST_F(BoosterManagerTest, ARewardOfCountThreeRunsThreeDurations)
{
    AddTown();
    const Ostrel::Game::GeneralRewardDefinition definition = BoosterReward("Booster.Time2");
    auto reward =
        Ostrel::Game::GeneralReward::Create(definition, Towns[0].Port.get(), Ostrel::Game::IRewardHost());
    auto* boosterReward = dynamic_cast<Ostrel::Game::RewardBooster*>(reward.get());
    ASSERT_NE(boosterReward, nullptr);
    ASSERT_NE(boosterReward->Booster(), nullptr);
    // Creating the reward must not start its booster; that happens only when it is applied.
    EXPECT_FALSE(boosterReward->Booster()->IsActive());
    // The count of three is passed to the constructor directly, separate from the reward the
    // factory made above.
    Ostrel::Game::RewardBooster three(BoosterManager::CreateBooster(BoosterOf("Booster.Time2")), 3);

    Boosters.ApplyGlobalBooster(three);

    ASSERT_EQ(Boosters.ActiveGlobalBoosters().size(), 1u);
    // All three durations land in a single entry: 3 x 1800 s = 5400 s.
    EXPECT_DOUBLE_EQ(Remaining(*Boosters.ActiveGlobalBoosters()[0]), 3 * 1800.0);
}

TEST_F(BoosterManagerTest, TimeScalesMultiplyAndFallBackWhenOneEnds)
{
    AddTown();
    ApplyGlobal("Booster.Time3");
    ApplyGlobal("Booster.Time2");
    ApplyGlobal("Booster.SlowTime");
    ApplyGlobal("Booster.NoTime");
    // 3 x 2 = 6: the slow and the default-scale boosters leave the product as it is, yet each has
    // its own record.
    EXPECT_FLOAT_EQ(Boosters.TimeScale(), 6.0f);
    EXPECT_EQ(World.Boosters.size(), 4u);

    Advance(600); // the 3x, the slow and the default-scale boosters end exactly now
    // Advance only moves the clock, so the expiry needs this update. An end equal to the current
    // time already counts as over, and the 2x booster goes on with 1200 of its 1800 s.
    Boosters.GameUpdate();

    EXPECT_FLOAT_EQ(Boosters.TimeScale(), 2.0f);
    ASSERT_EQ(Boosters.ActiveGlobalBoosters().size(), 1u);
    // The records of the ended boosters are pruned with the expiry.
    ASSERT_EQ(World.Boosters.size(), 1u);
    EXPECT_EQ(World.Boosters[0].BoosterId, SettingsID("Booster.Time2"));
    EXPECT_DOUBLE_EQ(Boost(Towns[0].Port->Production()), 2.0);
}

TEST_F(BoosterManagerTest, GlobalAndTownBoostersStayApart)
{
    Town& first = AddTown();
    Town& second = AddTown("Port.Test", 2);
    ApplyGlobal("Booster.Town2x");
    ApplyTown(*first.Port, "Booster.Town2x");
    ApplyTown(*first.Port, "Booster.Town2x"); // prolongs the town booster only

    ASSERT_EQ(Boosters.ActiveGlobalBoosters().size(), 1u);
    ASSERT_EQ(Boosters.ActiveLocalBoosters().size(), 1u);
    // The global booster keeps its single 3600 s, while the two town applications add up to 7200
    // s. Prolonging therefore looks at the placement as well as the type.
    EXPECT_DOUBLE_EQ(Remaining(*Boosters.ActiveGlobalBoosters()[0]), 3600.0);
    EXPECT_DOUBLE_EQ(Remaining(*Boosters.ActiveLocalBoosters()[0]), 7200.0);
    EXPECT_EQ(Boosters.ActiveLocalBoosters()[0]->PortParent(), first.Port.get());
    ASSERT_EQ(World.Boosters.size(), 2u);
    // UnitID tells the placements apart in the saved records: one constant for global boosters, a
    // number belonging to the town for the others.
    EXPECT_EQ(World.Boosters[0].UnitID, DataBooster::GLOBAL_UNIT_ID);
    EXPECT_EQ(World.Boosters[1].UnitID, 4096);
    EXPECT_FLOAT_EQ(Boosters.TimeScale(), 1.0f);
    // Global and town factors multiply, 2 x 2 = 4, whereas the second town gets the global 2
    // alone.
    EXPECT_DOUBLE_EQ(Boost(first.Port->Production()), 4.0);
    EXPECT_DOUBLE_EQ(Boost(second.Port->Production()), 2.0);

    // The town booster's end takes it off its own town only.
    Advance(3600);
    // After 3600 s the global booster is over and the town booster has 3600 s left, so the first
    // town drops from 4 to 2 and the second from 2 to 1.
    Boosters.GameUpdate();
    EXPECT_TRUE(Boosters.ActiveGlobalBoosters().empty());
    EXPECT_EQ(Boosters.ActiveLocalBoosters().size(), 1u);
    EXPECT_DOUBLE_EQ(Boost(first.Port->Production()), 2.0);
    EXPECT_DOUBLE_EQ(Boost(second.Port->Production()), 1.0);
}

TEST_F(BoosterManagerTest, APlacementReachesOnlyItsUnits)
{
    Town& town =
        AddTown("Port.Test", 1, [](DataTown& data) { data.Port.m_Docks[0]->Status = DockStatus::ACTIVE; });
    SimPort& port = *town.Port;
    // One booster aims at the stable and one at the docks, so production has to stay at the
    // neutral factor 1.
    ApplyTown(port, "Booster.AdStable");
    ApplyTown(port, "Booster.DockCapacity");

    EXPECT_DOUBLE_EQ(Boost(port.Production()), 1.0);
    EXPECT_DOUBLE_EQ(Boost(port.Stable()), 2.0);
    // Every dock, whatever its status.
    for (const auto& dock : port.Docks())
        EXPECT_DOUBLE_EQ(Boost(*dock), 1.5) << int32_t(dock->Status());
}

TEST_F(BoosterManagerTest, ARestartKeepsTheSavedExpiry)
{
    Town& town = AddTown();
    ApplyGlobal("Booster.Time2");
    ApplyTown(*town.Port, "Booster.AdProduction");
    // Both ends are copied before the clock moves. An expiry is a fixed point in time, so the 120
    // s that follow shorten what remains without shifting the end.
    const DateTime globalEnd = Boosters.ActiveGlobalBoosters()[0]->Expiration();
    const DateTime townEnd = Boosters.ActiveLocalBoosters()[0]->Expiration();
    Advance(120);

    auto restarted = Restart();

    ASSERT_EQ(restarted->ActiveGlobalBoosters().size(), 1u);
    ASSERT_EQ(restarted->ActiveLocalBoosters().size(), 1u);
    EXPECT_EQ(restarted->ActiveGlobalBoosters()[0]->Expiration(), globalEnd);
    EXPECT_EQ(restarted->ActiveLocalBoosters()[0]->Expiration(), townEnd);
    EXPECT_EQ(restarted->ActiveLocalBoosters()[0]->PortParent(), town.Port.get());
    EXPECT_FLOAT_EQ(restarted->TimeScale(), 2.0f);
    EXPECT_EQ(World.Boosters.size(), 2u);
    // Production carries the global 2 and the town's 2; the stable has only the global one.
    EXPECT_DOUBLE_EQ(Boost(town.Port->Production()), 4.0);
    EXPECT_DOUBLE_EQ(Boost(town.Port->Stable()), 2.0);
    restarted->GameDone();
    EXPECT_DOUBLE_EQ(Boost(town.Port->Production()), 1.0);
}

TEST_F(BoosterManagerTest, StartSkipsExpiredAndUnplacedRecordsAndDropsUnknownOnes)
{
    AddTown();
    // The records are written straight into World, as a saved game would supply them, and cover
    // one case each.
    World.Boosters = {
        {SettingsID("Booster.Time2"), Now.AddSeconds(-1), DataBooster::GLOBAL_UNIT_ID}, // expired
        {SettingsID("Booster.Missing"), Now.AddSeconds(600), DataBooster::GLOBAL_UNIT_ID},
        {SettingsID("Booster.Town2x"), Now.AddSeconds(600), 3 * 4096}, // no such town
        {SettingsID("Booster.Time3"), Now.AddSeconds(300), DataBooster::GLOBAL_UNIT_ID},
    };

    Boosters.GameStart();

    ASSERT_EQ(Boosters.ActiveGlobalBoosters().size(), 1u);
    EXPECT_EQ(Boosters.ActiveGlobalBoosters()[0]->SettingsID(), SettingsID("Booster.Time3"));
    EXPECT_TRUE(Boosters.ActiveLocalBoosters().empty());
    // Only the record with the unknown id is removed. The expired and the unplaced ones stay at
    // the start, so Booster.Town2x moves from index 2 to index 1.
    ASSERT_EQ(World.Boosters.size(), 3u);
    EXPECT_EQ(World.Boosters[1].BoosterId, SettingsID("Booster.Town2x"));
    const auto errors = m_Errors.Take();
    // A single error is expected: skipping an expired or unplaced record is not reported.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Booster.Missing"));
}

TEST_F(BoosterManagerTest, RunningTownBoostersMoveToThePromotedUnits)
{
    Town& town = AddTown();
    SimPort& port = *town.Port;
    ApplyGlobal("Booster.Time2");
    ApplyTown(port, "Booster.AdProduction");
    const DateTime townEnd = Boosters.ActiveLocalBoosters()[0]->Expiration();

    // The order matters: the port lets go of its units before their data is cleared, and the docks
    // are laid out anew before Promote builds on that data.
    port.Prepromote();
    port.GameDeinit();
    town.Data.PromoteAndClear();
    town.Data.Port.InitDocks(Settings().DockCount(), town.Data.Statistics);
    port.Promote(Settings(), town.Data);

    ASSERT_EQ(Boosters.ActiveLocalBoosters().size(), 1u);
    EXPECT_EQ(Boosters.ActiveLocalBoosters()[0]->Expiration(), townEnd);
    EXPECT_DOUBLE_EQ(Boost(port.Production()), 4.0);
    EXPECT_DOUBLE_EQ(Boost(port.Stable()), 2.0);
    EXPECT_DOUBLE_EQ(Boost(*port.Docks()[2]), 2.0);
    // The port must point at the very object in the manager's list, not at an equal copy.
    EXPECT_EQ(port.AdsFarmActiveBoost(), Boosters.ActiveLocalBoosters()[0].get());

    // After a restart the town booster runs once, from its one record.
    auto restarted = Restart();
    EXPECT_EQ(restarted->ActiveLocalBoosters().size(), 1u);
    EXPECT_EQ(World.Boosters.size(), 2u);
    // Still 2 x 2; a town booster applied twice would show as 8.
    EXPECT_DOUBLE_EQ(Boost(port.Production()), 4.0);
    restarted->GameDone();
}

} // namespace
