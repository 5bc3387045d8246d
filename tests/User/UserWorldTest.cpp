/*
 * Exercises the component that holds the player's towns, docks, captains and race record, mostly
 * by changing records in memory and reading them back. The persistence tests share one path:
 * records are built with Contruct and InitDocks, Saved writes them to a memory store and parses
 * the resulting document, and Reloaded loads that store into a second component. The other tests
 * stay in memory and look at the side effects, namely counted save requests, analytics events,
 * links to statistics counters and ship names in use. The fixture links the world's records to the
 * counting save request before each test body, so a test that wants an exact count either includes
 * the requests of its own setup or zeroes the counter first.
 */
#include "User/Components/UserWorld.h"
#include "Shared/Json/Data.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "User/Components/UserStatistics.h"
#include "UserTestSupport.h"
#include "support/CountingSaveRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::CaptainStatus;
using Ostrel::Game::DataCaptain;
using Ostrel::Game::DataDock;
using Ostrel::Game::DataTown;
using Ostrel::Game::DataWorld;
using Ostrel::Game::GameServices;
using Ostrel::Game::UserStatistics;
using Ostrel::Game::UserWorld;
using Ostrel::Shared::MemoryStorage;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::Json::Data;
using testing::ElementsAre;

// These strings are also the member names under "Towns" in the saved document, so the JSON
// literals in the tests below have to spell them the same way.
const SettingsID MEADOWBAY("Port.01_Meadowbay");
const SettingsID SEABROOK("Port.02_Seabrook");
const SettingsID KABANA("Port.03_Kabana");

// The member names of a JSON object, in order.
std::vector<std::string> Keys(const Data& object)
{
    std::vector<std::string> keys;
    // The cast only serves the iteration, which is done over a non-const Data; nothing is
    // modified. Members come out in document order, which lets ElementsAre check the order of
    // writing as well as the names.
    for (const Data::Pair& member : const_cast<Data&>(object))
        keys.push_back(member.Key);
    return keys;
}

// Adds a world wired to a save-request counter, plus a save and reload round trip, to the player
// fixture. Services, settings and the clock come from the base class.
class UserWorldTest : public UserTest::PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        // Links the records to the counter without any statistics, so the tests can count save
        // requests without calling UserWorld::Init. Tests that need the counters linked call Init
        // themselves.
        m_World.Data().Init(nullptr, &m_Saves);
    }

    // The world document after a save.
    std::unique_ptr<Data> Saved()
    {
        // Starting from an empty store means the document read back can only come from this save,
        // not from an earlier one in the same test.
        m_Store = MemoryStorage();
        m_World.Save(m_Store);
        return Data::FromJson(m_Store.Read(UserWorld::FILE_NAME));
    }

    // A fresh component loaded from the last save.
    UserWorld Reloaded() const
    {
        // Reads m_Store, so Saved has to run first. The returned world is not linked to m_Saves,
        // so nothing done to it is expected to show in the request count.
        UserWorld world;
        world.Load(m_Store);
        return world;
    }

    // Where the world's records send their save requests.
    TestSupport::CountingSaveRequest m_Saves;
    // Declared after m_Saves because its records keep a pointer to it; members are destroyed in
    // reverse order, so the counter outlives the world.
    UserWorld m_World;
    MemoryStorage m_Store;
};

TEST_F(UserWorldTest, TownsAtLevelZeroOrBelowAreWrittenEmptyAndReadBackLocked)
{
    m_World.Contruct(MEADOWBAY, 1);
    m_World.Contruct(SEABROOK, 0);
    m_World.Contruct(KABANA, -1);
    // A value that would survive if the record were written in full. It comes back as 0 below,
    // which shows that the whole record is dropped and not just its level.
    m_World[SEABROOK].TownTier = 3;
    const std::unique_ptr<Data> saved = Saved();
    const Data& towns = *saved->Find("Towns");
    EXPECT_THAT(Keys(towns), ElementsAre(MEADOWBAY.ToString(), SEABROOK.ToString(), KABANA.ToString()));
    // The key stays but its content is empty, so level 0 and level -1 look the same in the
    // document.
    EXPECT_EQ(towns.Find(SEABROOK.ToString())->ToJson(), "{}");
    EXPECT_EQ(towns.Find(KABANA.ToString())->ToJson(), "{}");

    UserWorld reloaded = Reloaded();
    // Seabrook was saved at level 0, yet an empty record loads as -1, the locked state that can't
    // be unlocked. Being unlockable is therefore not carried over by a save.
    EXPECT_EQ(reloaded[SEABROOK].Level, -1);
    EXPECT_EQ(reloaded[SEABROOK].TownTier, 0);
    EXPECT_FALSE(reloaded[SEABROOK].CanBeUnlocked());
    EXPECT_EQ(reloaded[MEADOWBAY].Level, 1);
}

// Pins the member order of each record type. The order matters on loading too, since CanBeUnlocked
// and Level both affect a town's level and the later one has the last word.
TEST_F(UserWorldTest, RecordsWriteTheirOwnKeysFirstAndTheirBaseLast)
{
    m_World.Contruct(MEADOWBAY, 2);
    DataTown& town = m_World[MEADOWBAY];
    town.Port.InitDocks(2);
    // Without this the dock would be written as an empty object and its keys could not be checked.
    town.Port.m_Docks[0]->Status = DockStatus::REVEALED;
    const std::unique_ptr<Data> saved = Saved();
    EXPECT_THAT(Keys(*saved),
                ElementsAre("LastActiveRegion", "Towns", "FoundryRewardClaimed", "Boosters", "Artifacts",
                            "ArtifactsMerge", "ArtifactInstanceId", "TutorialSetup", "Expeditions", "Race",
                            "MapRewards", "AdSlotItems", "AdSlotBlockedUntil", "BirdSpawnCount",
                            "BirdUnlocked", "SeaAnimalUnlocked"));
    const Data& savedTown = *saved->Find("Towns")->Find(MEADOWBAY.ToString());
    EXPECT_THAT(Keys(savedTown),
                ElementsAre("CanBeUnlocked", "Production", "Stable", "Port", "ChestSpawnInfo",
                            "DeactivationTime", "TownTier", "UnlockRewardClaimed", "Level"));
    EXPECT_THAT(
        Keys(*savedTown.Find("Production")),
        ElementsAre("Cargo", "Captains", "AdLowProductionUseCount", "AdLowProductionLastUsed", "Level"));
    EXPECT_THAT(Keys(*savedTown.Find("Stable")),
                ElementsAre("Captains", "AdLowProductionUseCount", "AdLowProductionLastUsed", "Level"));
    const Data& port = *savedTown.Find("Port");
    EXPECT_THAT(Keys(port), ElementsAre("Docks", "DockCaptains", "Level"));
    // The first member of the port is Docks, as the check above has just established. The cast is
    // needed for the non-const access.
    const Data& dock = *const_cast<Data&>(port).begin()->Value->EnsureArray()[0];
    EXPECT_THAT(Keys(dock),
                ElementsAre("Ship", "Cargo", "Status", "ElapsedDockBuildSteps", "DebrisClearSpeedupUsed",
                            "DebrisClearTimeEnd", "RebuildTimeEnd", "Level"));
    EXPECT_THAT(Keys(*dock.Find("Ship")),
                ElementsAre("UID", "NameID", "ID", "HullID", "SailsID", "RepaintCount"));
    EXPECT_EQ(savedTown.Find("CanBeUnlocked")->AsBool(), false);
    EXPECT_EQ(savedTown.Find("Level")->AsInt(), 2);
}

// Dock 0 is hidden but carries data, dock 1 is revealed, and dock 2 stays as InitDocks made it.
// Only dock 1 should keep its values.
TEST_F(UserWorldTest, DocksBelowRevealedAreWrittenEmptyAndReadBackNew)
{
    m_World.Contruct(MEADOWBAY, 1);
    DataTown& town = m_World[MEADOWBAY];
    town.Port.InitDocks(3);
    town.Port.m_Docks[0]->Status = DockStatus::HIDDEN;
    town.Port.m_Docks[0]->Level = 7;
    town.Port.m_Docks[0]->Ship.NameID = 5;
    town.Port.m_Docks[1]->Status = DockStatus::REVEALED;
    town.Port.m_Docks[1]->Level = 4;
    town.Port.m_Docks[1]->Cargo = LargeNumber(12.5);

    const std::unique_ptr<Data> saved = Saved();
    Data& docks =
        const_cast<Data&>(*saved->Find("Towns")->Find(MEADOWBAY.ToString())->Find("Port")->Find("Docks"));
    EXPECT_EQ(docks.EnsureArray()[0]->ToJson(), "{}");
    EXPECT_EQ(docks.EnsureArray()[2]->ToJson(), "{}");
    EXPECT_NE(docks.EnsureArray()[1]->ToJson(), "{}");

    UserWorld reloaded = Reloaded();
    const auto& reloadedDocks = reloaded[MEADOWBAY].Port.Docks();
    // Empty entries still hold their place in the array, so a dock keeps its index across a
    // reload.
    ASSERT_EQ(reloadedDocks.size(), 3u);
    // The level 7 set on the hidden dock is gone and the new-record default of 1 is back; its
    // status falls back from HIDDEN to NOT_INITIALIZED too.
    EXPECT_EQ(reloadedDocks[0]->Level, 1);
    EXPECT_EQ(reloadedDocks[0]->Status, DockStatus::NOT_INITIALIZED);
    EXPECT_EQ(reloadedDocks[0]->Ship.NameID, 0);
    EXPECT_EQ(reloadedDocks[1]->Status, DockStatus::REVEALED);
    EXPECT_EQ(reloadedDocks[1]->Level, 4);
    EXPECT_EQ(reloadedDocks[1]->Cargo, LargeNumber(12.5));
}

// Covers both key orders. Meadowbay has the flag first and then Level 3, and ends at 3; Seabrook
// has Level 0 first and then the flag, and stays unlockable.
TEST_F(UserWorldTest, ALevelWrittenAfterCanBeUnlockedDecidesTheTown)
{
    MemoryStorage store;
    store.Write(UserWorld::FILE_NAME,
                R"({"Towns": {"Port.01_Meadowbay": {"CanBeUnlocked": true, "TownTier": 2, "Level": 3},
                              "Port.02_Seabrook": {"Level": 0, "CanBeUnlocked": true}}})");
    m_World.Load(store);
    EXPECT_EQ(m_World[MEADOWBAY].Level, 3);
    EXPECT_EQ(m_World[MEADOWBAY].TownTier, 2);
    EXPECT_TRUE(m_World[SEABROOK].CanBeUnlocked());
    m_World[SEABROOK].SetCanBeUnlocked(false);
    // Withdrawing the flag from a town at level 0 does not push it down to -1.
    EXPECT_EQ(m_World[SEABROOK].Level, 0);
}

TEST_F(UserWorldTest, UnlockSendsTheEventOnlyFromLevelZeroAndAlwaysSaves)
{
    m_World.Contruct(SEABROOK, 0);
    m_World.Contruct(KABANA, -1);
    // Both Contruct calls above have already asked for saves; zeroing leaves only the requests
    // made by Unlock.
    m_Saves.Requests = 0;

    // Four calls give four save requests but one event. The first takes Seabrook from 0 to 1, the
    // second finds it at 1, Kabana starts at -1, and Meadowbay gets its record from the call
    // itself.
    m_World.Unlock(SEABROOK);
    m_World.Unlock(SEABROOK);
    m_World.Unlock(KABANA);
    m_World.Unlock(MEADOWBAY); // no record yet
    EXPECT_EQ(m_Saves.Requests, 4);
    const auto unlocked = Analytics->EventsNamed("TownUnlocked");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0].Text1, SEABROOK.ToString());
    for (const SettingsID& id : {SEABROOK, KABANA, MEADOWBAY})
        EXPECT_EQ(m_World[id].Level, 1) << id.ToString();
}

TEST_F(UserWorldTest, ConstructingAnExistingTownChangesNothing)
{
    m_World.Contruct(MEADOWBAY, 1);
    EXPECT_EQ(m_Saves.Requests, 1);
    m_World[MEADOWBAY].TownTier = 2;
    // The different level makes a silent overwrite visible: level 1 and tier 2 must remain, and no
    // second save request may appear.
    m_World.Contruct(MEADOWBAY, 5);
    EXPECT_EQ(m_Saves.Requests, 1);
    EXPECT_EQ(m_World[MEADOWBAY].Level, 1);
    EXPECT_EQ(m_World[MEADOWBAY].TownTier, 2);
    EXPECT_TRUE(m_World.Exist(MEADOWBAY));
    EXPECT_TRUE(m_World.Clear(MEADOWBAY));
    // Clear reports whether there was a record to remove, so repeating it returns false.
    EXPECT_FALSE(m_World.Clear(MEADOWBAY));
    EXPECT_FALSE(m_World.Exist(MEADOWBAY));
}

TEST_F(UserWorldTest, PromotionKeepsTheCaptainsAndAssignedOnesBecomeHired)
{
    m_World.Contruct(MEADOWBAY, 4);
    DataTown& town = m_World[MEADOWBAY];
    town.TownTier = 1;
    town.UnlockRewardClaimed = true;
    town.Port.InitDocks(8);
    town.Port.DockCaptains = {{SettingsID("Captain.A"), 1, CaptainStatus::ASSIGNED, 0},
                              {SettingsID("Captain.B"), 2, CaptainStatus::ASSIGNED, 3},
                              {SettingsID("Captain.C"), 3, CaptainStatus::WAITING_FOR_HIRE, 0}};
    town.Production.Captains = {{SettingsID("Captain.D"), 4, CaptainStatus::ASSIGNED, 0}};
    town.Production.Level = 40;
    town.ChestSpawnInfo.emplace_back();
    town.DeactivationTime = LocalNow();

    // Clears the town's progress in place. Docks, chests and the deactivation time go and
    // production falls from level 40 to 1, while captains, town level, tier and the claimed reward
    // stay. The tier is not raised here.
    town.PromoteAndClear();
    EXPECT_TRUE(town.Port.Docks().empty());
    ASSERT_EQ(town.Port.DockCaptains.size(), 3u);
    EXPECT_EQ(town.Port.DockCaptains[0].State, CaptainStatus::HIRED);
    EXPECT_EQ(town.Port.DockCaptains[1].State, CaptainStatus::HIRED);
    // Only the state changes; the old assignment index stays on the captain although the docks are
    // gone.
    EXPECT_EQ(town.Port.DockCaptains[1].AssignmentIndex, 3);
    EXPECT_EQ(town.Port.DockCaptains[2].State, CaptainStatus::WAITING_FOR_HIRE);
    EXPECT_EQ(town.Production.Captains[0].State, CaptainStatus::HIRED);
    EXPECT_EQ(town.Production.Level, 1);
    EXPECT_TRUE(town.ChestSpawnInfo.empty());
    EXPECT_EQ(town.DeactivationTime, Ostrel::Shared::DateTime());
    EXPECT_EQ(town.Level, 4);
    EXPECT_EQ(town.TownTier, 1);
    EXPECT_TRUE(town.UnlockRewardClaimed);

    // InitDocks only ever grows the list here: from empty to 6, then to 8, and a later request for
    // 6 leaves 8 in place.
    town.Port.InitDocks(6);
    EXPECT_EQ(town.Port.Docks().size(), 6u);
    town.Port.InitDocks(8);
    town.Port.InitDocks(6);
    EXPECT_EQ(town.Port.Docks().size(), 8u);
}

TEST_F(UserWorldTest, AnUnknownTownIsTheSharedPlaceholderAtLevelZero)
{
    DataTown& unknown = m_World[SettingsID("Port.99_Nowhere")];
    EXPECT_TRUE(unknown.IsLocked());
    EXPECT_TRUE(unknown.CanBeUnlocked());
    EXPECT_FALSE(unknown.IsAvailable());
    // Writes to the placeholder do not last. The next lookup of an unknown town returns the same
    // object set back to level 0, so a reference held from before sees the reset as well.
    unknown.Level = 5;
    DataTown& again = m_World[SettingsID("Port.98_Elsewhere")];
    EXPECT_EQ(&again, &unknown);
    EXPECT_EQ(again.Level, 0);
    EXPECT_FALSE(m_World.Exist(SettingsID("Port.99_Nowhere")));
}

TEST_F(UserWorldTest, InitLinksEveryRecordToItsTownsCountersAndMarksShipNames)
{
    UserStatistics statistics;
    m_World.Contruct(MEADOWBAY, 1);
    m_World[MEADOWBAY].Port.InitDocks(2);
    m_World[MEADOWBAY].Port.m_Docks[1]->Ship.NameID = 80100007;
    // Makes sure the name is free beforehand, so the check after Init proves that Init marked it.
    // The fixture resets ShipBuilder after the test, which frees the name again.
    ASSERT_FALSE(Ostrel::Game::ShipBuilder::IsNameUsed(80100007));
    m_World.Init(statistics, m_Saves);
    const DataTown& town = m_World[MEADOWBAY];
    ::Statistics* counters = &statistics.Get(MEADOWBAY);
    EXPECT_EQ(town.Statistics, counters);
    EXPECT_EQ(town.Production.Statistics, counters);
    EXPECT_EQ(town.Stable.Statistics, counters);
    EXPECT_EQ(town.Port.Statistics, counters);
    EXPECT_EQ(town.Port.Docks()[1]->Statistics, counters);
    EXPECT_TRUE(Ostrel::Game::ShipBuilder::IsNameUsed(80100007));
    // Every record's save requests go to the save request handed in.
    for (const Ostrel::Game::ISaveRequest* link :
         {town.SaveRequest, town.Production.SaveRequest, town.Stable.SaveRequest, town.Port.SaveRequest,
          town.Port.Docks()[0]->SaveRequest, town.Port.Docks()[1]->Ship.SaveRequest,
          m_World.Data().Race.SaveRequest})
        EXPECT_EQ(link, &m_Saves);

    // Later towns and docks are linked as they are made.
    m_World.Unlock(SEABROOK);
    // Seabrook had no record before Unlock, so this covers a town created after Init; the dock
    // below covers the same for InitDocks.
    EXPECT_EQ(m_World[SEABROOK].Stable.Statistics, &statistics.Get(SEABROOK));
    m_World[SEABROOK].Port.InitDocks(1);
    EXPECT_EQ(m_World[SEABROOK].Port.Docks()[0]->Statistics, &statistics.Get(SEABROOK));
}

TEST_F(UserWorldTest, TheWelcomeRewardIsGrantedOnceAndThatIsSaved)
{
    Ostrel::Game::UserData player;
    const Ostrel::Game::Currency gems = player.HardCurrency();
    m_World.Contruct(SEABROOK, 0);
    EXPECT_FALSE(m_World.ClaimWelcomeReward(SEABROOK, player)); // not unlocked yet
    m_World.Unlock(SEABROOK);
    EXPECT_TRUE(m_World.ClaimWelcomeReward(SEABROOK, player));
    EXPECT_EQ(player.HardCurrency(), Ostrel::Game::Currency::Hard(gems.Amount() + LargeNumber(10)));
    EXPECT_FALSE(m_World.ClaimWelcomeReward(SEABROOK, player));

    // Called for its side effect of filling m_Store, which Reloaded reads next; the returned
    // document is not needed.
    Saved();
    UserWorld restarted = Reloaded();
    EXPECT_TRUE(restarted[SEABROOK].UnlockRewardClaimed);
    // The claimed flag has to survive the reload, otherwise a restart would grant the reward
    // again.
    EXPECT_FALSE(restarted.ClaimWelcomeReward(SEABROOK, player));
    EXPECT_EQ(player.HardCurrency(), Ostrel::Game::Currency::Hard(gems.Amount() + LargeNumber(10)));

    // A zero reward grants nothing and is not recorded.
    m_World.Contruct(MEADOWBAY, 1);
    EXPECT_FALSE(m_World.ClaimWelcomeReward(MEADOWBAY, player));
    EXPECT_FALSE(m_World[MEADOWBAY].UnlockRewardClaimed);
    const auto earned = Analytics->EventsNamed("EarnCurrency");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].Text1, "WelcomeReward");
}

TEST_F(UserWorldTest, AMissingOrDamagedDocumentKeepsTheWorld)
{
    m_World.Contruct(MEADOWBAY, 3);
    // With a save expected, the missing file is reported through LogError instead of passing as a
    // new player's first start.
    Ostrel::Game::UserComponentIO::SetSaveExpected(true);
    m_World.Load(MemoryStorage());
    EXPECT_EQ(m_World[MEADOWBAY].Level, 3);
    ASSERT_EQ(Analytics->EventsNamed("LogError").size(), 1u);
    EXPECT_EQ(Analytics->EventsNamed("LogError")[0].Text1, "Component load. missing file: User.World.json");

    MemoryStorage damaged;
    damaged.Write(UserWorld::FILE_NAME, R"({"Towns": {"Port.01_Meadowbay": {"Level": "high"}}})");
    EXPECT_ANY_THROW(m_World.Load(damaged));
    // The failed load must not leave a half-read world behind: level 3 from before is still there
    // after the exception.
    EXPECT_EQ(m_World[MEADOWBAY].Level, 3);

    // Null records of a hand-edited document become new ones.
    MemoryStorage edited;
    edited.Write(UserWorld::FILE_NAME, R"({"Towns": {"Port.02_Seabrook": null,
        "Port.01_Meadowbay": {"Level": 1, "Port": {"Docks": [null, {}]}}}})");
    m_World.Load(edited);
    EXPECT_EQ(m_World[SEABROOK].Level, -1);
    ASSERT_EQ(m_World[MEADOWBAY].Port.Docks().size(), 2u);
    // The null entry is replaced and not skipped, so the list keeps two docks and code that
    // dereferences them finds a record.
    EXPECT_NE(m_World[MEADOWBAY].Port.Docks()[0], nullptr);
}

TEST_F(UserWorldTest, RecordsMadeAfterTheLinkAskTheSameSaveRequest)
{
    UserStatistics statistics;
    m_World.Contruct(MEADOWBAY, 1);
    m_World.Init(statistics, m_Saves);
    m_World.Contruct(SEABROOK, 1);
    DataTown& town = m_World[MEADOWBAY];
    town.Port.InitDocks(2);
    // Promotion drops the two docks, so the three made next are new records that must receive the
    // link again.
    town.PromoteAndClear();
    town.Port.InitDocks(3);
    m_Saves.Requests = 0;
    town.Production.ForceSave();
    town.Port.m_Docks[2]->ForceSave();
    town.Port.m_Docks[2]->Ship.ForceSave();
    m_World[SEABROOK].Port.InitDocks(1);
    m_World[SEABROOK].Port.m_Docks[0]->ForceSave();
    // One request for each of the four ForceSave calls; the InitDocks call between them adds none.
    EXPECT_EQ(m_Saves.Requests, 4);
}

TEST_F(UserWorldTest, ANewRaceDayStartsWithoutRacesAndAsksForASave)
{
    DataWorld& world = m_World.Data();
    world.Race.Races = 4;
    world.Race.Charges = 2;
    world.Race.Reset();
    EXPECT_EQ(world.Race.Races, 0);
    EXPECT_EQ(world.Race.Charges, -1);
    // Exact equality holds because the fixture's clock stands still between Reset and this line.
    EXPECT_EQ(world.Race.Date, LocalNow());
    EXPECT_EQ(m_Saves.Requests, 1);
    EXPECT_EQ(world.Race.Town, -1);
    EXPECT_EQ(world.Race.Reward, -1);
}

} // namespace
