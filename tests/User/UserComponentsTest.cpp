/*
 * Drives the statistics, quest, reward, preference, leaderboard and medal components through their
 * public calls and through documents kept in a MemoryStorage, which takes the place of a save
 * file. A round trip fills one component, saves it into a store, loads that store into a second
 * component and compares values or the written text. The reward tests share a registered player
 * and measure claims by the change in its gems, with GameInit bringing in the cloud's rewards and
 * Claim paying them out. Errors.Take hands over what was logged since the last take, so each count
 * covers just the steps before it.
 */
#include "Shared/Storage/Base64Storage.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/QuestSettings.h"
#include "User/Components/UserLeaderboard.h"
#include "User/Components/UserMedals.h"
#include "User/Components/UserPrefs.h"
#include "User/Components/UserQuests.h"
#include "User/Components/UserRewards.h"
#include "User/Components/UserStatistics.h"
#include "UserTestSupport.h"
#include "engine/Core/Prefs.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Game::UserComponentIO;
using Ostrel::Game::UserData;
using Ostrel::Game::UserPrefs;
using Ostrel::Game::UserQuests;
using Ostrel::Game::UserRewards;
using Ostrel::Game::UserStatistics;
using Ostrel::Shared::HashString;
using Ostrel::Shared::MemoryStorage;
using Ostrel::Shared::SettingsID;

const SettingsID MEADOWBAY("Port.01_Meadowbay");

using ComponentsTest = UserTest::PlayerFixture;

// ---- statistics ----------------------------------------------------------------------------

TEST_F(ComponentsTest, StatisticsOfNoTownAreUnknownAndAddIntoTheWorld)
{
    UserStatistics statistics;
    // Addresses are compared, not values: both ids have to give the very object kept under
    // UnknownID, so that counts made without a town gather in one place.
    EXPECT_EQ(&statistics.Get(SettingsID()), &statistics.Get(UserStatistics::UnknownID));
    EXPECT_EQ(&statistics.Get(SettingsID("")), &statistics.Get(UserStatistics::UnknownID));
    statistics.Get(SettingsID("")).Clicks.Add(3);
    statistics.Get(MEADOWBAY).Clicks.Add(2);
    // Nothing was added to the world directly. The 3 clicks without a town and the 2 of the port
    // both pass on to it, 3 + 2 = 5.
    EXPECT_EQ(statistics.Global().Clicks.Value(), 5);
    EXPECT_EQ(statistics.ActiveTownID(), UserStatistics::UnknownID);

    statistics.Activate(MEADOWBAY);
    // The flag picks the source: false reads the active town (2 clicks), true the world (5).
    EXPECT_DOUBLE_EQ(statistics.Statistics_Get(HashString("Clicks"), false), 2.0);
    EXPECT_DOUBLE_EQ(statistics.Statistics_Get(HashString("Clicks"), true), 5.0);
    // The id given here is not the active one, and the active town is cleared all the same. A
    // caller can't rely on the argument to protect another town that is active.
    statistics.Deactivate(SettingsID("Port.02_Seabrook"));
    EXPECT_EQ(statistics.ActiveTownID(), UserStatistics::UnknownID);
    EXPECT_EQ(&statistics.ActiveTown(), &statistics.Get(UserStatistics::UnknownID));
}

TEST_F(ComponentsTest, LoadedStatisticsAddIntoTheLoadedWorldAndNewTownsGetCounters)
{
    UserStatistics before;
    before.Get(MEADOWBAY).Upgrades.Add(7);
    before.Get(MEADOWBAY).MoneyEarnd.Add(LargeNumber(1500));
    MemoryStorage store;
    before.Save(store);

    UserStatistics after;
    // The port is made active before the load, so the check on ActiveTown below shows that it
    // leads to the counters in place after Load and not to ones the load has replaced.
    after.Activate(MEADOWBAY);
    after.Load(store);
    EXPECT_EQ(after.Get(MEADOWBAY).Upgrades.Value(), 7);
    EXPECT_EQ(after.Global().MoneyEarnd.Value(), LargeNumber(1500));
    EXPECT_EQ(&after.ActiveTown(), &after.Get(MEADOWBAY));
    // The loaded town has to be linked to the loaded world: 7 upgrades from the document plus this
    // one make 8. With a lost link the world would stay at 7.
    after.ActiveTown().Upgrades.Add(1);
    EXPECT_EQ(after.Global().Upgrades.Value(), 8);

    // The document has no entry for this port. Get makes its counters on first use, already linked
    // to the world, and Save then writes them under the new id.
    const SettingsID added("Port.77_NewTown");
    after.Get(added).Clicks.Inc();
    EXPECT_EQ(after.Global().Clicks.Value(), 1);

    MemoryStorage again;
    after.Save(again);
    EXPECT_NE(again.Read(UserStatistics::FILE_NAME).find("\"Port.77_NewTown\""), std::string::npos);
}

TEST_F(ComponentsTest, StatisticsWithoutAWorldEntryStillLoad)
{
    MemoryStorage store;
    store.Write(UserStatistics::FILE_NAME, R"({"Port.01_Meadowbay": {"Clicks": 4}})");
    UserStatistics statistics;
    statistics.Load(store);
    EXPECT_EQ(statistics.Get(MEADOWBAY).Clicks.Value(), 4);
    // The world's total is not rebuilt from the towns when its entry is absent. The 4 loaded
    // clicks stay with the port, and just this later one reaches the world, which therefore reads
    // 1 and not 5.
    statistics.Get(MEADOWBAY).Clicks.Inc();
    EXPECT_EQ(statistics.Global().Clicks.Value(), 1);
}

// ---- quests ---------------------------------------------------------------------------------

TEST_F(ComponentsTest, QuestListsRoundTripAndTheContextReadsTheActiveTown)
{
    const QuestSettings* settings = GameSettings::Instance()->Quests->Get(SettingsID("Quest.Clicks-005"));
    ASSERT_NE(settings, nullptr);
    UserQuests quests;
    quests.Get(MEADOWBAY).emplace_back(*settings);
    quests.World().emplace_back(*settings);
    quests.World().back().Status = Ostrel::Game::Quest::EState::Active;
    MemoryStorage store;
    quests.Save(store);

    UserQuests loaded;
    loaded.Load(store);
    ASSERT_EQ(loaded.Get(MEADOWBAY).size(), 1u);
    EXPECT_EQ(loaded.Get(MEADOWBAY)[0].QuestID, settings->ID);
    EXPECT_EQ(loaded.World()[0].Status, Ostrel::Game::Quest::EState::Active);
    MemoryStorage again;
    loaded.Save(again);
    // Comparing the whole text also covers the quest fields that are not checked one by one above.
    EXPECT_EQ(again.Read(UserQuests::FILE_NAME), store.Read(UserQuests::FILE_NAME));

    UserData data;
    UserStatistics statistics;
    statistics.Get(MEADOWBAY).Clicks.Add(9);
    // The context refers to this very UserData, as the address check at the end shows, so the data
    // has to stay alive as long as the context is used.
    loaded.Init(data, statistics);
    ASSERT_NE(loaded.Context(), nullptr);
    // The 9 clicks already count in the world's total, yet with no town active the context gives 0
    // even with the flag set.
    EXPECT_DOUBLE_EQ(loaded.Context()->Statistics_Get(HashString("Clicks"), true), 0.0); // "Unknown"
    loaded.Activate(MEADOWBAY);
    EXPECT_DOUBLE_EQ(loaded.Context()->Statistics_Get(HashString("Clicks"), false), 9.0);
    EXPECT_EQ(&loaded.ActiveTown(), &loaded.Get(MEADOWBAY));
    EXPECT_EQ(loaded.Context()->Source(), "Quests");
    EXPECT_EQ(&loaded.Context()->UserData(), &data);
}

TEST_F(ComponentsTest, AQuestDocumentWithoutTheWorldListIsRefused)
{
    MemoryStorage store;
    store.Write(UserQuests::FILE_NAME, R"({"Port.01_Meadowbay": []})");
    UserQuests quests;
    // This quest must outlive the failed load. Had Load taken over the document's empty list
    // before noticing the missing world list, the count below would be 0.
    quests.Get(MEADOWBAY).emplace_back();
    EXPECT_ANY_THROW(quests.Load(store));
    EXPECT_EQ(quests.Get(MEADOWBAY).size(), 1u);
}

// ---- cloud rewards ------------------------------------------------------------------------

// The Base64 text of a cloud reward of gems.
std::string GemReward(int32_t gems)
{
    // The amount goes in as a bare number, and the tail after it closes the currency, the entry,
    // the Setup list and the document, in that order.
    const std::string json =
        R"({"Description": "Sorry for the outage", "Setup": [{"Currency": {"m_Currency": "Hard",
                                 "m_Amount": )" +
        std::to_string(gems) + "}}]}";
    return Ostrel::Shared::Base64Storage::ToBase64(Ostrel::Shared::Utf8Bytes(json));
}

class RewardsTest : public UserTest::PlayerFixture
{
protected:
    void SetUp() override
    {
        // The base set-up goes first. The player is then registered as the game's user, because
        // UserRewards is never handed a player and a claim has to find it there.
        PlayerFixture::SetUp();
        Ostrel::Game::GameServices::SetUser(m_Player);
        m_Gems = m_Player->HardCurrency();
    }

    // Measured against the balance at set-up, so the checks don't depend on how many gems a new
    // player starts with.
    LargeNumber GemsWon() const { return m_Player->HardCurrency().Amount() - m_Gems.Amount(); }

    std::shared_ptr<UserData> m_Player = std::make_shared<UserData>();
    Ostrel::Game::Currency m_Gems;
    UserRewards m_Rewards;
};

TEST_F(RewardsTest, ACloudRewardIsPendingUntilClaimedAndGrantedOnce)
{
    // One payload is readable and one is not Base64. The bad one has to be skipped with a single
    // error and must not keep the good one from becoming pending.
    Cloud->SetRewards({{"-Nr1", GemReward(15)}, {"-Bad", "not base64!"}});
    m_Rewards.GameInit();
    ASSERT_EQ(m_Rewards.New().size(), 1u);
    EXPECT_EQ(m_Rewards.New()[0]->Description, "Sorry for the outage");
    EXPECT_EQ(Errors.Take().size(), 1u); // the unreadable one

    m_Rewards.Claim(m_Rewards.New()[0].get());
    EXPECT_TRUE(m_Rewards.New().empty());
    EXPECT_EQ(GemsWon(), LargeNumber(15));
    EXPECT_EQ(Analytics->EventsNamed("EarnCurrency").back().Text1, "Cloud.reward");

    // The same id again: nothing granted, the id recorded once.
    auto copy = UserRewards::ConstructRewardCollection("-Nr1", GemReward(15));
    // The copy is a different object with an id already claimed, so the refusal has to go by the
    // id and not by the pointer.
    m_Rewards.Claim(copy.get());
    EXPECT_EQ(GemsWon(), LargeNumber(15));
    EXPECT_EQ(m_Rewards.ClaimedRewards().size(), 1u);
    EXPECT_EQ(Errors.Take().size(), 1u);

    // Null and a default-made collection are both refused with one error each, two in all.
    m_Rewards.Claim(nullptr);
    UserRewards::Collection unnamed;
    m_Rewards.Claim(&unnamed);
    EXPECT_EQ(Errors.Take().size(), 2u);
}

TEST_F(RewardsTest, AClaimedRewardNeverComesBackAndItsCloudCopyGoesOnceSignedIn)
{
    m_Rewards.Add(UserRewards::ConstructRewardCollection("-Nr1", GemReward(5)));
    m_Rewards.Claim(m_Rewards.New()[0].get());
    MemoryStorage store;
    m_Rewards.Save(store);

    // A later start while nobody is signed in: not pending, the cloud copy stays.
    UserRewards next;
    // Load has to come before GameInit: the claimed ids must be known when the cloud's rewards are
    // read, or this one would be pending again and could pay twice.
    next.Load(store);
    Cloud->SetRewards({{"-Nr1", GemReward(5)}});
    next.GameInit();
    EXPECT_TRUE(next.New().empty());
    EXPECT_TRUE(Cloud->Removed().empty());

    // Signed in: the cloud copy is deleted.
    Cloud->SetUserID("user-1");
    next.GameInit();
    EXPECT_TRUE(next.New().empty());
    ASSERT_EQ(Cloud->Removed().size(), 1u);
    EXPECT_EQ(Cloud->Removed()[0], (std::pair<std::string, std::string>{"user-1", "-Nr1"}));
    EXPECT_EQ(GemsWon(), LargeNumber(5));
}

TEST_F(RewardsTest, EmptyCollectionsAreIgnoredAndNoClaimsWriteNoDocument)
{
    const std::string nothing = Ostrel::Shared::Base64Storage::ToBase64(
        Ostrel::Shared::Utf8Bytes(R"({"Description": "x", "Setup": []})"));
    m_Rewards.Add(UserRewards::ConstructRewardCollection("-Nr2", nothing));
    m_Rewards.Add(UserRewards::ConstructRewardCollection("", GemReward(1)));
    // Add has to take null without failing, just as it drops the reward whose Setup list is empty.
    m_Rewards.Add(nullptr);
    EXPECT_TRUE(m_Rewards.New().empty());

    MemoryStorage store;
    m_Rewards.Save(store);
    EXPECT_FALSE(store.Exists(UserRewards::FILE_NAME));
    UserComponentIO::SetSaveExpected(true);
    // Without claims there is no document, so a missing one is normal here even when a save is
    // expected. UserData logs an error in the same case.
    m_Rewards.Load(store);
    EXPECT_TRUE(Analytics->EventsNamed("LogError").empty());
}

// ---- preferences ----------------------------------------------------------------------------

TEST_F(ComponentsTest, AnIntegerIsTakenOverFromTheDevicePreferencesOnce)
{
    Engine::Prefs::SetInt("Tutorial.HandHint", 3);
    UserPrefs prefs;
    // The first read finds the key on the device, keeps the value and deletes the device's copy.
    // From then on the component's own 3 wins, so the 9 written later is not seen.
    EXPECT_EQ(prefs.GetInt("Tutorial.HandHint", 0), 3);
    EXPECT_FALSE(Engine::Prefs::HasKey("Tutorial.HandHint"));
    Engine::Prefs::SetInt("Tutorial.HandHint", 9); // written again by an older build
    EXPECT_EQ(prefs.GetInt("Tutorial.HandHint", 0), 3);
    EXPECT_EQ(prefs.GetInt("Missing", -4), -4);

    prefs.SetInt("Dock.UpgradeHint", 2);
    MemoryStorage store;
    prefs.Save(store);
    // Keys appear in the order they were entered. "Missing" is not among them, since handing out a
    // default stores nothing.
    EXPECT_EQ(store.Read(UserPrefs::FILE_NAME), R"({"Data":{"Tutorial.HandHint":3,"Dock.UpgradeHint":2}})");
    UserPrefs loaded;
    loaded.Load(store);
    EXPECT_EQ(loaded.GetInt("Dock.UpgradeHint", 0), 2);
    Engine::Prefs::DeleteKey("Tutorial.HandHint");
}

// ---- the league's and the medals' documents ------------------------------------------------

// The stand-ins that kept these documents as loaded wrote "{}" for a new player and otherwise gave
// back what they had loaded: both forms read into the components.
TEST_F(ComponentsTest, LeaderboardAndMedalsReadTheDocumentsTheirStandInsKept)
{
    MemoryStorage store;
    store.Write("User.Leaderboard.2.json", "{}");
    store.Write("User.Medals.json", "{}");
    Ostrel::Game::UserLeaderboard leaderboard;
    Ostrel::Game::UserMedals medals;
    leaderboard.Load(store);
    medals.Load(store);
    EXPECT_EQ(leaderboard.LeagueState(), Ostrel::Game::E_LeagueState::None);
    EXPECT_EQ(leaderboard.LeagueIndex(), -1);
    EXPECT_EQ(leaderboard.Count(), 0);
    EXPECT_TRUE(medals.SaveData().empty());

    store.Write("User.Medals.json",
                R"({"m_SaveData":[{"ID":"Medal.04_WorkersHelpOut_100","Finished":2.5,"Unclaimed":1}]})");
    Ostrel::Game::UserMedals loaded;
    loaded.Load(store);
    MemoryStorage again;
    loaded.Save(again);
    EXPECT_EQ(again.Read("User.Medals.json"), store.Read("User.Medals.json"));

    // A list at the top level has to throw; it must not pass for the empty document of a new
    // player.
    store.Write("User.Leaderboard.2.json", "[1, 2]");
    EXPECT_ANY_THROW(leaderboard.Load(store));
}

} // namespace
