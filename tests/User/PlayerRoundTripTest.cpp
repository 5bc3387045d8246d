// A whole late-game player through all nine user components on one store, in the save pass
// order, and back into fresh components: every document comes back the same.
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/FileStorage.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/QuestSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Support/LateGamePlayer.h"
#include "Support/SaveRootFixture.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserLeaderboard.h"
#include "User/Components/UserMedals.h"
#include "User/Components/UserPrefs.h"
#include "User/Components/UserQuests.h"
#include "User/Components/UserRewards.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserStorage.h"
#include "User/Components/UserWorld.h"
#include "User/Save/SaveCopies.h"
#include "User/User.h"
#include "UserTestSupport.h"
#include "Utils/BuildInfo.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"
#include "support/CountingSaveRequest.h"
#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::MemoryStorage;
using Ostrel::Shared::SettingsID;

// The nine components as the save root holds them, in the order of every save and load pass.
struct Player
{
    UserData Data;
    UserLeaderboard Leaderboard;
    UserMedals Medals;
    UserPrefs Prefs;
    UserQuests Quests;
    UserStatistics Statistics;
    UserStorage Storage;
    UserWorld World;
    UserRewards Rewards;
    // Where the world's records send their save requests.
    TestSupport::CountingSaveRequest Saves;

    PlayerParts Parts()
    {
        return {Data, Leaderboard, Medals, Prefs, Quests, Statistics, Storage, World, Rewards};
    }
    std::array<IUserComponent*, 9> Components()
    {
        return {&Data, &Leaderboard, &Medals, &Prefs, &Quests, &Statistics, &Storage, &World, &Rewards};
    }
    void Save(MemoryStorage& store)
    {
        for (IUserComponent* component : Components())
            component->Save(store);
    }
    void Load(const MemoryStorage& store)
    {
        for (IUserComponent* component : Components())
            component->Load(store);
        World.Init(Statistics, Saves);
        Quests.Init(Data, Statistics);
    }
};

// What every component of the user writes, in the pass order.
MemoryStorage Documents(const User& user)
{
    MemoryStorage store;
    for (const std::unique_ptr<IUserComponent>& component : user.Components())
        component->Save(store);
    return store;
}

using UserTest::BLACKROCK;
using UserTest::BuildLateGamePlayer;
using UserTest::KABANA;
using UserTest::SEABROOK;

class PlayerRoundTripTest : public UserTest::PlayerFixture
{
};

TEST_F(PlayerRoundTripTest, EveryDocumentComesBackTheSame)
{
    auto* pass = dynamic_cast<IAPSettings_VIP*>(GameSettings::Instance()->IAP->Get(IAPSettings::VIP_PASS));
    ASSERT_NE(pass, nullptr);
    pass->StatusDuration = 7 * 86400.0;

    Player first;
    BuildLateGamePlayer(first.Parts());
    MemoryStorage saved;
    first.Save(saved);

    // Every component wrote its document, in the pass order.
    std::vector<std::string> names;
    for (const auto& [name, content] : saved.Entries())
        names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"User.Data.json", "User.Leaderboard.2.json", "User.Medals.json",
                                        "User.Prefs.json", "User.Quests.json", "User.Statistics.json",
                                        "User.Storage.json", "User.World.json", "User.Rewards.json"}));

    Ostrel::Game::ShipBuilder::Reset();
    Ostrel::Game::UserComponentIO::SetSaveExpected(true);
    Player second;
    second.Load(saved);
    EXPECT_TRUE(Analytics->EventsNamed("LogError").empty());
    MemoryStorage again;
    second.Save(again);
    for (const std::string& name : names)
        EXPECT_EQ(again.Read(name), saved.Read(name)) << name;

    // A few facts straight from the loaded player.
    EXPECT_EQ(second.Data.Nickname(), "Captain Ahab");
    EXPECT_EQ(second.Data.HardCurrency(), first.Data.HardCurrency());
    EXPECT_EQ(second.Data.PlayerPrestige(), first.Data.PlayerPrestige());
    EXPECT_TRUE(second.Data.IsVIP());
    EXPECT_EQ(second.Data.Shop().RealMoneyPurchases(), 1);
    EXPECT_EQ(second.World[BLACKROCK].Level, -1); // can-be-unlocked is not kept
    EXPECT_EQ(second.World[KABANA].Port.Docks()[6]->Status, DockStatus::NOT_INITIALIZED);
    EXPECT_EQ(second.World[KABANA].Port.Docks()[5]->Status, DockStatus::CLEARING_DEBRIS);
    EXPECT_EQ(second.World[KABANA].Production.Statistics, &second.Statistics.Get(KABANA));
    EXPECT_EQ(second.World.LastActiveRegion(), KABANA);
    EXPECT_TRUE(Ostrel::Game::ShipBuilder::IsNameUsed(80100010));
    EXPECT_TRUE(Ostrel::Game::ShipBuilder::IsNameUsed(80100100));
    EXPECT_EQ(second.Statistics.Global().Clicks.Value(), 5123);
    EXPECT_TRUE(second.Rewards.IsClaimed("-Gift"));
    EXPECT_EQ(second.Storage.UIDCounter(), first.Storage.UIDCounter());
    EXPECT_EQ(second.Prefs.GetInt("Tutorial.HandHint", 0), 4);
}

} // namespace

// The same player through the real save root: built in a new player's components, saved by a
// save pass into the local folder, then loaded by a fresh save root as the game starts.
using SaveRootRoundTripTest = UserTest::SaveRootFixture;

TEST_F(SaveRootRoundTripTest, ALateGamePlayerComesBackEqual)
{
    auto* pass = dynamic_cast<IAPSettings_VIP*>(GameSettings::Instance()->IAP->Get(IAPSettings::VIP_PASS));
    ASSERT_NE(pass, nullptr);
    pass->StatusDuration = 7 * 86400.0;

    MemoryStorage saved;
    uint64_t counter = 0;
    {
        User first(PlayerComponents::Set());
        EXPECT_EQ(first.LoadedFrom(), "new user");
        std::optional<PlayerParts> parts = PlayerComponents::Parts(first);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->Data.CreatedInVersion(), Ostrel::Shared::BuildInfo::Version());
        BuildLateGamePlayer(*parts);
        // A docked ship without an instance id gets one from the storage at the next load.
        DataDock& unnumbered = *parts->World[SEABROOK].Port.m_Docks[0];
        unnumbered.Ship.UID = 0;
        NextFrame();
        ASSERT_TRUE(first.Save());
        counter = first.SaveCounter();
        saved = Documents(first);
    }

    Ostrel::Game::ShipBuilder::Reset();
    Engine::Prefs::SetInt("IntroPlayed", 1);
    User second(PlayerComponents::Set());
    EXPECT_EQ(second.LoadedFrom(), "local save");
    EXPECT_EQ(second.SaveCounter(), counter);
    EXPECT_TRUE(Analytics->EventsNamed("LogError").empty()) << "every document was in the file";
    std::optional<PlayerParts> parts = PlayerComponents::Parts(second);
    ASSERT_TRUE(parts);

    // The fix-up numbered the ship after every number the storage had given out.
    DataDock& renumbered = *parts->World[SEABROOK].Port.m_Docks[0];
    EXPECT_NE(renumbered.Ship.UID, 0u);
    EXPECT_EQ(renumbered.Ship.UID, parts->Storage.UIDCounter());
    renumbered.Ship.UID = 0;
    // Every other byte of every document is what the first save root wrote.
    const MemoryStorage loaded = Documents(second);
    std::vector<std::string> names;
    for (const auto& [name, content] : loaded.Entries())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>(User::COMPONENT_ORDER.begin(), User::COMPONENT_ORDER.end())));
    for (const std::string& name : names)
    {
        if (name == UserStorage::FILE_NAME)
            continue; // its counter moved on by the fix-up's number
        EXPECT_EQ(loaded.Read(name), saved.Read(name)) << name;
    }
    // The links of Init: the towns to their statistics, the quests to the player.
    EXPECT_EQ(parts->World[KABANA].Production.Statistics, &parts->Statistics.Get(KABANA));
    ASSERT_NE(parts->Quests.Context(), nullptr);
    EXPECT_EQ(&parts->Quests.Context()->UserStatistics(), &parts->Statistics);
    EXPECT_EQ(parts->Data.Nickname(), "Captain Ahab");
}

TEST_F(SaveRootRoundTripTest, ADocumentMissingFromAnExpectedSaveIsReported)
{
    Engine::Prefs::SetInt("IntroPlayed", 1);
    User user(PlayerComponents::Set());
    EXPECT_EQ(user.LoadedFrom(), "new user");
    // A new player's file holds no documents; only the rewards' and the medals' absence is normal
    // (a player without medal progress has nothing to say).
    std::vector<std::string> missing;
    for (const auto& event : Analytics->EventsNamed("LogError"))
        missing.push_back(event.Text1);
    std::vector<std::string> expected;
    for (std::string_view name : User::COMPONENT_ORDER)
    {
        if (name != UserRewards::FILE_NAME && name != UserMedals::FILE_NAME)
            expected.push_back("Component load. missing file: " + std::string(name));
    }
    EXPECT_EQ(missing, expected);
}

TEST_F(SaveRootRoundTripTest, CoinsEarnedWhileNothingElseChangesAreSavedWithinSeconds)
{
    User user(PlayerComponents::Set());
    std::optional<PlayerParts> parts = PlayerComponents::Parts(user);
    ASSERT_TRUE(parts);
    const auto play = [&](double seconds, uint64_t until)
    {
        int32_t frames = 0;
        for (; frames < int32_t(seconds * 30.0) && user.SaveCounter() <= until; ++frames)
        {
            NextFrame();
            user.PostGameupdate();
        }
        return frames / 30.0;
    };
    play(3.0, UINT64_MAX); // what the start itself asks to save
    const uint64_t settled = user.SaveCounter();
    play(12.0, UINT64_MAX);
    EXPECT_EQ(user.SaveCounter(), settled) << "nothing changed, nothing is saved";

    parts->Data.AddCurrency(Currency::Soft(LargeNumber(5)), "test");
    const double took = play(12.0, settled);
    EXPECT_EQ(user.SaveCounter(), settled + 1);
    EXPECT_LE(took, User::BALANCE_CHECK_INTERVAL + User::SOFT_SAVE_DELAY + 0.1);
}

TEST_F(SaveRootRoundTripTest, TheFreeRepaintIsSavedOnceInThePlayersData)
{
    {
        User first(PlayerComponents::Set());
        PlayerComponents::Parts(first)->Data.SetFreeRepaintUsed(true);
        NextFrame();
        ASSERT_TRUE(first.Save());
        const MemoryStorage saved = Documents(first);
        EXPECT_EQ(saved.Read(UserWorld::FILE_NAME).find("FreeRepaint"), std::string::npos)
            << saved.Read(UserWorld::FILE_NAME);
        EXPECT_NE(saved.Read(UserData::FILE_NAME).find("\"m_FreeRepaintUsed\":true"), std::string::npos);
    }
    User second(PlayerComponents::Set());
    EXPECT_TRUE(PlayerComponents::Parts(second)->Data.FreeRepaintUsed());
}

TEST_F(SaveRootRoundTripTest, AnOlderWorldThatMarksTheFreeRepaintUsedHandsItToThePlayersData)
{
    SaveFile older("", 5, "regular save");
    older.Write(UserWorld::FILE_NAME, R"({"FoundryRewardClaimed":true,"FreeRepaintUsed":true})");
    older.Write(UserData::FILE_NAME, R"({"m_FreeRepaintUsed":false})");
    Ostrel::Shared::FileStorage folder((Engine::Paths::PersistentDataPath() / "Users" / "local").string() +
                                       "/");
    ASSERT_TRUE(SaveCopies::StoreSaveFile(folder, older, "Save.5"));
    User user(PlayerComponents::Set());
    ASSERT_EQ(user.SaveCounter(), 5u);
    std::optional<PlayerParts> parts = PlayerComponents::Parts(user);
    EXPECT_TRUE(parts->Data.FreeRepaintUsed());
    EXPECT_TRUE(parts->World.Data().FoundryRewardClaimed);
}

TEST_F(SaveRootRoundTripTest, CoinsEarnedEveryFrameAreSavedAtLeastEveryTwoSeconds)
{
    User user(PlayerComponents::Set());
    std::optional<PlayerParts> parts = PlayerComponents::Parts(user);
    ASSERT_TRUE(parts);
    // Earnings in every frame: no save may wait for the debounce's upper limit.
    std::vector<double> saves;
    uint64_t counter = user.SaveCounter();
    for (int32_t frame = 1; frame <= 30 * 20; ++frame)
    {
        NextFrame();
        parts->Data.AddCurrency(Currency::Soft(LargeNumber(1)), "test");
        user.PostGameupdate();
        if (user.SaveCounter() != counter)
            saves.push_back(frame / 30.0);
        counter = user.SaveCounter();
    }
    ASSERT_GE(saves.size(), 5u);
    double longest = saves.front();
    for (size_t i = 1; i < saves.size(); ++i)
        longest = std::max(longest, saves[i] - saves[i - 1]);
    // The balance check's second and the soft delay's.
    EXPECT_LE(longest, 2.0 + 0.1);
}
