// A town's chests over a clock and a random source the test holds: the schedule in local time,
// the locks, the daily reset, one waiting chest per kind, the contents and the claim.
#include "Features/Chests/ChestManager.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Port/PortTestSupport.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "User/RewardService.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace ChestsTest
{

using namespace Ostrel::Game;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::SettingsID;

// The test's world: a local clock it moves, a fixed random value, the last index of every draw
// unless a seeded generator is set, its own unlock flags, and the spawn reports it reads.
struct ChestWorld
{
    // Noon keeps a run of a few hundred seconds inside one day. A test that wants the daily reset
    // has to move the clock past midnight itself.
    DateTime Now{2024, 5, 1, 12, 0, 0, Ostrel::Shared::DateTimeKind::Local};
    // Half of every random add is taken, which fixes the waits the tests compare: 100 + 0.5 * 20 =
    // 110 seconds for a first spawn and 200 + 0.5 * 40 = 220 for a later one.
    float Value = 0.5f;
    // While this is empty, Index answers count - 1. Emplacing a generator switches every manager
    // of the test to it at once, since they all read this world.
    std::optional<std::mt19937> Seeded;
    GameUnlocks Unlocks;
    std::vector<std::string> Spawns;
};

// Holds the world by reference, so a change a test makes to the clock, the flags or the generator
// is seen at the next call, and the managers of one test share it all. The world has to outlive
// every source made over it.
class TestSources final : public ChestSources
{
public:
    explicit TestSources(ChestWorld& world) : m_World(world) {}
    DateTime LocalNow() override { return m_World.Now; }
    float Value() override { return m_World.Value; }
    int32_t Index(int32_t count) override
    {
        // The raw output of mt19937 is fixed by the standard for a given seed, while the library's
        // distributions may differ between platforms, so the plain remainder keeps seeded draws
        // the same everywhere. The count must be at least 1.
        return m_World.Seeded ? int32_t((*m_World.Seeded)() % uint32_t(count)) : count - 1;
    }
    const GameUnlocks& Unlocks() override { return m_World.Unlocks; }
    // A marker in place of a new artifact: a multiplier card of 9.
    std::unique_ptr<GeneralReward> TutorialArtifact() override
    {
        return std::make_unique<RewardMultiplier>(9);
    }
    void ReportSpawn(std::string_view type, std::string_view id) override
    {
        m_World.Spawns.push_back(std::string(type) + " " + std::string(id));
    }

private:
    ChestWorld& m_World;
};

// The amount doubles as the definition's identity: tests tell which definitions were drawn by
// reading the gem amounts back.
GeneralRewardDefinition Gems(int32_t amount)
{
    GeneralRewardDefinition definition;
    definition.Currency = Currency::Hard(LargeNumber(amount));
    return definition;
}

class ChestManagerTest : public PortTest::PortFixture
{
protected:
    void SetUp() override
    {
        PortFixture::SetUp();
        // The collection is written before the settings are reset, so that the next Instance() can
        // load these three kinds. Rarity, rewards and counts are then filled in by code;
        // Chest.Empty is left without rewards on purpose, for the test of bad entries.
        WriteCollection("Settings/Settings_Chest", R"({"$Type": "ChestSettings", "m_Name": "Chest.Bronze"},
            {"$Type": "ChestSettings", "m_Name": "Chest.Gold"}, {"$Type": "ChestSettings", "m_Name": "Chest.Empty"})");
        GameSettings::Reset();
        ASSERT_NE(GameSettings::Instance(), nullptr);
        Kind("Chest.Bronze").ChestRarity = ChestSettings::Rarity::BASIC;
        Kind("Chest.Bronze").Rewards = {Gems(1), Gems(2), Gems(3), Gems(4), Gems(5)};
        Kind("Chest.Bronze").RewardCount = 2;
        Kind("Chest.Gold").ChestRarity = ChestSettings::Rarity::EPIC;
        Kind("Chest.Gold").Rewards = {Gems(10)};
        // The order matters: tests address bronze as index 0 and gold as index 1, both here and in
        // the manager's schedule. Gold is allowed 0 chests a day, so a test that wants a golden
        // chest has to raise the limit before it makes its manager.
        Generic().PortChests = {Entry("Chest.Bronze", 3), Entry("Chest.Gold", 0)};
    }

    // The reference leads into the global settings, so an edit through it is what a manager made
    // later will read. The id must be one of those written in SetUp, as the pointer is not
    // checked.
    static ChestSettings& Kind(std::string_view id)
    {
        return *GameSettings::Instance()->Chests->Get(SettingsID(std::string(id)));
    }
    static GenericSettings::PortChestsData Entry(std::string_view id, int32_t perDay)
    {
        GenericSettings::PortChestsData entry;
        entry.Chest = SettingsID(std::string(id));
        entry.MaxChestsPerDay = perDay;
        entry.FirstSpawnCooldownInSec = 100;
        entry.FirstSpawnCooldownRandomAdd = 20;
        entry.SpawnCooldownInSec = 200;
        entry.SpawnCooldownRandomAdd = 40;
        return entry;
    }
    // Each call makes one more manager over the same town data, which is how the tests play a
    // restart. Earlier managers stay alive, so their chests can still be used, and a returned
    // reference survives the growth of the vector because the vector holds pointers. GameStart is
    // left to the caller.
    ChestManager& Manager(PortTest::Town& town)
    {
        Managers.push_back(
            std::make_unique<ChestManager>(town.Data, *town.Port, std::make_unique<TestSources>(W)));
        return *Managers.back();
    }
    // A started manager of the town with bronze chests unlocked, two seconds on: one chest waits.
    ChestManager& ManagerWithABronzeChestWaiting(PortTest::Town& town)
    {
        // UnlockChest below reaches this one manager. A second manager over the same town learns
        // of the unlock from this flag, so without it the bronze kind would be locked again after
        // a restart.
        W.Unlocks.SetBronzeChestsUnlocked(true);
        ChestManager& manager = Manager(town);
        manager.GameStart();
        manager.UnlockChest(ChestSettings::Rarity::BASIC, false);
        Run(manager, 2);
        return manager;
    }
    // Seconds of checks, one a second.
    void Run(ChestManager& manager, int32_t seconds, double clockStep = 1.0)
    {
        for (int32_t i = 0; i < seconds; ++i)
        {
            // The clock moves before the check, so each check sees its new time. The update always
            // gets 1.01, slightly over the one-second interval, whatever clockStep is: a step of
            // 60 gives one check per minute of local time.
            W.Now = W.Now.AddSeconds(clockStep);
            manager.GameUpdate(1.01f);
        }
    }
    // The chest manager's error lines since the last call.
    size_t ChestErrors()
    {
        size_t count = 0;
        // Take hands over all recorded lines, so errors of other classes are consumed here too,
        // without being counted.
        for (const std::string& line : m_Errors.Take())
            count += line.find("ChestManager") != std::string::npos ? 1 : 0;
        return count;
    }
    // The gem amounts of a chest's rewards, in their order.
    static std::vector<std::string> Amounts(const IChest& chest)
    {
        std::vector<std::string> amounts;
        // A cast to a reference throws std::bad_cast on a reward of another type, so this suits
        // chests that hold nothing but plain currency.
        for (const auto& reward : *chest.Rewards())
            amounts.push_back(dynamic_cast<const RewardCurrency&>(*reward).Currency().Amount().ToString());
        return amounts;
    }
    // The pointer leads into the town's vector and may dangle once a record is added, so the tests
    // look a record up anew for each check. Null means that the kind has no record.
    static const ChestSpawnData* Record(const PortTest::Town& town, std::string_view id)
    {
        for (const ChestSpawnData& record : town.Data.ChestSpawnInfo)
            if (record.ChestID.ToString() == id)
                return &record;
        return nullptr;
    }

    // Declared before the managers because members are destroyed in reverse order: the managers
    // and their sources, which refer to this world, go first.
    ChestWorld W;
    std::vector<std::unique_ptr<ChestManager>> Managers;
};

TEST_F(ChestManagerTest, AFirstStartSchedulesAndSavesEveryKindLockedAndABadEntryIsLeftOut)
{
    // Both bad entries come after the two good ones, so the schedule should keep 4 - 2 = 2 kinds.
    // Their errors are counted before GameStart, which shows that the entries are judged when the
    // manager is made.
    Generic().PortChests.push_back(Entry("Chest.Missing", 1));
    Generic().PortChests.push_back(Entry("Chest.Empty", 1));
    PortTest::Town& town = AddTown();
    ChestManager& chests = Manager(town);
    EXPECT_EQ(ChestErrors(), 2u) << "a missing kind and a kind without rewards are logged";
    chests.GameStart();
    ASSERT_EQ(chests.Schedule().size(), 2u);
    for (const ChestManager::SpawnInfo& info : chests.Schedule())
        EXPECT_TRUE(info.Locked);
    ASSERT_NE(Record(town, "Chest.Bronze"), nullptr);
    EXPECT_EQ(Record(town, "Chest.Bronze")->NextSpawn, W.Now.AddSeconds(110));
    EXPECT_NE(Record(town, "Chest.Gold"), nullptr) << "a kind of no chests a day is still saved";
    // 500 seconds are well past the first wait of 110, so for bronze it is the lock, not the time,
    // that keeps the list empty.
    Run(chests, 500);
    EXPECT_TRUE(chests.AvailableChests().empty());
}

TEST_F(ChestManagerTest, AnUnlockedKindSpawnsOneChestAtATimeAndTheClaimSchedulesTheNext)
{
    PortTest::Town& town = AddTown();
    ChestManager& chests = Manager(town);
    chests.GameStart();
    chests.UnlockChest(ChestSettings::Rarity::BASIC, false);
    // Two checks are enough although GameStart set the first wait to 110 seconds: unlocking the
    // kind brings its first chest forward.
    Run(chests, 2);
    ASSERT_EQ(chests.AvailableChests().size(), 1u);
    EXPECT_EQ(W.Spawns, std::vector<std::string>{"BASIC Chest.Bronze"});
    // Long enough for two more waits of 220 seconds, had they been counted from the spawn.
    Run(chests, 500);
    EXPECT_EQ(chests.AvailableChests().size(), 1u) << "never two waiting chests of one kind";

    // The same object is read and claimed again after the first claim has taken it off the list,
    // so the manager must keep a claimed chest alive beyond its place there.
    IChest& chest = *chests.AvailableChests()[0];
    ASSERT_NE(chest.Rewards(), nullptr);
    ASSERT_EQ(chest.Rewards()->size(), 2u);
    std::set<std::string> shown;
    for (const auto& reward : *chest.Rewards())
        shown.insert(dynamic_cast<const RewardCurrency&>(*reward).Currency().Amount().ToString());
    EXPECT_EQ(shown.size(), 2u) << "two distinct definitions";

    std::vector<Currency> paid;
    chests.ClaimChest(
        chest, [&](int32_t, const Currency& currency) { paid.push_back(currency); }, *town.Port);
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_TRUE(chests.AvailableChests().empty());
    EXPECT_FALSE(chest.IsValid());
    EXPECT_EQ(Record(town, "Chest.Bronze")->Active, 0);
    // 200 + 0.5 * 40 = 220. The chest appeared some 500 seconds earlier, so a wait counted from
    // the spawn would give a time already past.
    EXPECT_EQ(Record(town, "Chest.Bronze")->NextSpawn, W.Now.AddSeconds(220))
        << "the next wait counts from the claim";
    // The repeated claim must leave the payments at 2 and log one error, the one counted at the
    // end.
    chests.ClaimChest(
        chest, [&](int32_t, const Currency& currency) { paid.push_back(currency); }, *town.Port);
    EXPECT_EQ(paid.size(), 2u) << "a claimed chest grants nothing again";
    EXPECT_EQ(ChestErrors(), 1u);
}

TEST_F(ChestManagerTest, ABronzeTutorialChestHoldsFiftySecondsOfIncomeFirst)
{
    // With room for a single reward, the chest can hold just what the tutorial puts in front, and
    // the drawn gems are cut away.
    Kind("Chest.Bronze").RewardCount = 1;
    PortTest::Town& town = AddTown();
    ChestManager& chests = Manager(town);
    chests.GameStart();
    chests.UnlockChest(ChestSettings::Rarity::BASIC, true);
    Run(chests, 2);
    ASSERT_EQ(chests.AvailableChests().size(), 1u);
    ASSERT_EQ(chests.AvailableChests()[0]->Rewards()->size(), 1u);
    const auto* coins =
        dynamic_cast<const RewardCurrencyPort*>(chests.AvailableChests()[0]->Rewards()->front().get());
    ASSERT_NE(coins, nullptr);
    // The expected amount comes from the same reward service and port as the chest's, so the test
    // does not depend on what the town earns per second.
    GeneralRewardDefinition fifty;
    fifty.PortProduction = 50.0f;
    const auto expected = RewardService::Current().Create(fifty, town.Port.get());
    EXPECT_EQ(coins->Currency().Amount(),
              dynamic_cast<const RewardCurrencyPort&>(*expected).Currency().Amount());
    // Without this, a town that earns nothing would pass the comparison above with zero on both
    // sides.
    EXPECT_NE(coins->Currency().Amount(), LargeNumber(0));
}

TEST_F(ChestManagerTest, AGoldenTutorialChestHoldsTheTutorialArtifactFirst)
{
    // The fixture allows no golden chest a day, which would keep even an unlocked kind from
    // spawning.
    Generic().PortChests[1].MaxChestsPerDay = 1;
    // Two definitions for two places: the artifact must take one of the places rather than become
    // a third reward.
    Kind("Chest.Gold").Rewards = {Gems(10), Gems(11)};
    Kind("Chest.Gold").RewardCount = 2;
    PortTest::Town& town = AddTown();
    ChestManager& chests = Manager(town);
    chests.GameStart();
    chests.UnlockChest(ChestSettings::Rarity::EPIC, true);
    Run(chests, 2);
    ASSERT_EQ(chests.AvailableChests().size(), 1u);
    EXPECT_EQ(W.Spawns, std::vector<std::string>{"EPIC Chest.Gold"});
    const auto& rewards = *chests.AvailableChests()[0]->Rewards();
    ASSERT_EQ(rewards.size(), 2u) << "cut back to the reward count";
    const auto* marker = dynamic_cast<const RewardMultiplier*>(rewards[0].get());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Value(), 9);
}

TEST_F(ChestManagerTest, TheFirstCheckAfterMidnightResetsTheDayAndSpawnsNothing)
{
    PortTest::Town& town = AddTown();
    ChestManager& chests = Manager(town);
    chests.GameStart();
    chests.UnlockChest(ChestSettings::Rarity::BASIC, false);
    // Twelve hours and one second after the unlock, a bronze chest is long due. The empty list
    // therefore shows that the reset takes the whole check and replaces the due time.
    W.Now = DateTime(2024, 5, 2, 0, 0, 1, Ostrel::Shared::DateTimeKind::Local);
    chests.GameUpdate(1.01f);
    EXPECT_TRUE(chests.AvailableChests().empty());
    // The record keeps the time of the check, one second past midnight, and not midnight itself.
    EXPECT_EQ(Record(town, "Chest.Bronze")->LastReset, W.Now);
    EXPECT_EQ(Record(town, "Chest.Bronze")->NextSpawn, W.Now.AddSeconds(110)) << "a new first wait";
}

TEST_F(ChestManagerTest, ARewardChestLeavesTheScheduleAndTheListsAlone)
{
    PortTest::Town& town = AddTown();
    ChestManager& chests = Manager(town);
    chests.GameStart();
    // A copy, so that it still holds the old times if the manager changes the town's records.
    const std::vector<ChestSpawnData> before = town.Data.ChestSpawnInfo;
    // The golden kind has one definition, so the claim below must pay exactly once, although this
    // chest is not among the available ones.
    IChest* chest = chests.GenerateNewRewardChest(Kind("Chest.Gold"));
    ASSERT_NE(chest, nullptr);
    int32_t paid = 0;
    chests.ClaimChest(
        *chest, [&](int32_t, const Currency&) { ++paid; }, *town.Port);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(chest->IsValid());
    EXPECT_TRUE(chests.AvailableChests().empty());
    ASSERT_EQ(town.Data.ChestSpawnInfo.size(), before.size());
    EXPECT_EQ(town.Data.ChestSpawnInfo[0].NextSpawn, before[0].NextSpawn);
}

TEST_F(ChestManagerTest, AWaitingChestComesBackAfterARestartAndAnotherManagersChestIsRefused)
{
    PortTest::Town& town = AddTown();
    ChestManager& first = ManagerWithABronzeChestWaiting(town);
    ASSERT_EQ(first.AvailableChests().size(), 1u);
    // A record whose kind is not in the settings. The restart has to step over it and leave its
    // count of 4 as it was.
    ChestSpawnData removed;
    removed.ChestID = SettingsID("Chest.Removed");
    removed.Spawned = 4;
    town.Data.ChestSpawnInfo.push_back(removed);

    ChestManager& again = Manager(town);
    again.GameStart();
    ASSERT_EQ(again.AvailableChests().size(), 1u) << "the waiting chest is made again";
    EXPECT_FALSE(again.Schedule()[0].Locked) << "bronze chests are unlocked";
    EXPECT_TRUE(again.Schedule()[1].Locked) << "golden chests are not";
    EXPECT_EQ(Record(town, "Chest.Removed")->Spawned, 4) << "a removed kind's record stays";
    int32_t paid = 0;
    // The second manager has a waiting bronze chest of its own, so a check by kind would let this
    // one through. The refusal has to go by the chest object; it pays nothing and logs one error.
    again.ClaimChest(
        *first.AvailableChests()[0], [&](int32_t, const Currency&) { ++paid; }, *town.Port);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(ChestErrors(), 1u);
}

TEST_F(ChestManagerTest, AWaitingChestComesBackWithContentsDrawnAnewFromTheRandomSource)
{
    PortTest::Town& town = AddTown();
    ChestManager& first = ManagerWithABronzeChestWaiting(town);
    ASSERT_EQ(first.AvailableChests().size(), 1u);
    const std::vector<std::string> old = Amounts(*first.AvailableChests()[0]);
    // With the last index given at every draw, the contents are the first two definitions in
    // order. That makes any other pair, or another order, a sign of the seeded generator.
    ASSERT_EQ(old, (std::vector<std::string>{"1", "2"}));

    // The restart draws from a source seeded anew; a reward chest drawn from the same seed is what
    // a fresh draw of the kind gives.
    constexpr uint32_t SEED = 7;
    W.Seeded.emplace(SEED);
    ChestManager& again = Manager(town);
    again.GameStart();
    ASSERT_EQ(again.AvailableChests().size(), 1u);
    const std::vector<std::string> restored = Amounts(*again.AvailableChests()[0]);
    // Seeding again rewinds the sequence, since the restart has already used up numbers from it.
    // Without this the two draws would start at different points and could not be compared.
    W.Seeded.emplace(SEED);
    // This manager is not started, so it does not first draw contents for the waiting chest and
    // the reward chest gets the first numbers of the seed.
    IChest* fresh = Manager(town).GenerateNewRewardChest(Kind("Chest.Bronze"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(restored, Amounts(*fresh)) << "drawn from the source";
    // This depends on the seed: another one could draw 1 and 2 again by chance and fail here with
    // nothing wrong in the manager.
    EXPECT_NE(restored, old) << "not the contents of before the restart";
    EXPECT_EQ(Record(town, "Chest.Bronze")->Active, 1) << "one waiting chest, as saved";
}

// A kind allowed no chest a day, unlocked by the tutorial's step or by the flags at a load: over
// more than a day of checks it never spawns, and its record is still saved (the day's reset too).
struct ZeroPerDayCase
{
    const char* Name;
    bool UnlockedByFlags;
};

class ChestZeroPerDayTest : public ChestManagerTest, public testing::WithParamInterface<ZeroPerDayCase>
{
};

TEST_P(ChestZeroPerDayTest, NeverSpawnsAndItsRecordIsStillSaved)
{
    ASSERT_EQ(Generic().PortChests[1].MaxChestsPerDay, 0);
    PortTest::Town& town = AddTown();
    // A pointer, because the case of the flags goes on with a second manager.
    ChestManager* chests = &Manager(town);
    chests->GameStart();
    if (GetParam().UnlockedByFlags)
    {
        // Set after the first manager has started and saved its records, so the second one meets a
        // saved golden record together with a flag that is now on.
        W.Unlocks.SetGoldenChestsUnlocked(true);
        chests = &Manager(town);
        chests->GameStart();
    }
    else
    {
        chests->UnlockChest(ChestSettings::Rarity::EPIC, true);
    }
    // The kind must be open here, or its lock alone would explain that nothing spawns.
    ASSERT_FALSE(chests->Schedule()[1].Locked);
    const DateTime start = W.Now;
    // A check a minute for 26 hours: past the next midnight.
    Run(*chests, 26 * 60, 60.0);
    // 26 * 60 checks of 60 seconds lead from noon to 14:00 on the next day, so exactly one
    // midnight is crossed.
    ASSERT_NE(W.Now.DayOfYear(), start.DayOfYear());
    for (const IChest* chest : chests->AvailableChests())
        EXPECT_NE(chest->Settings().ID.ToString(), "Chest.Gold");
    // Searching backwards from position 0 can match at the start only, so this tests whether the
    // report begins with the rarity.
    for (const std::string& spawn : W.Spawns)
        EXPECT_EQ(spawn.rfind("EPIC", 0), std::string::npos) << spawn;
    const ChestSpawnData* record = Record(town, "Chest.Gold");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Spawned, 0);
    EXPECT_EQ(record->Active, 0);
    EXPECT_EQ(record->LastReset.DayOfYear(), W.Now.DayOfYear()) << "the new day's reset is saved";
    EXPECT_EQ(ChestErrors(), 0u);
}

// GoogleTest builds the test names from the last argument, so a case's name may hold letters,
// digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Unlocks, ChestZeroPerDayTest,
                         testing::Values(ZeroPerDayCase{"ByTheTutorialStep", false},
                                         ZeroPerDayCase{"ByTheFlagsAtALoad", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace ChestsTest
