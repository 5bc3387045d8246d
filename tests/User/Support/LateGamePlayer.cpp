/*
 * Fills the components of one player with fixed, varied values, so that many record types and
 * states hold something other than their defaults. The order matters: the balances are loaded and
 * initialized first, then the world is initialized and its towns constructed before they are
 * indexed, and statistics, quests, storage, rewards and preferences follow. Most values are
 * constants, but many times are offsets from the cached clock. The shipped settings must be loaded
 * beforehand, because offers, quests and ships are looked up in the GameSettings singleton, and
 * one ship setting is changed there.
 */
#include "LateGamePlayer.h"

#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/IStorage.h"
#include "Shared/Storage/MemoryStorage.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/QuestSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserData.h"
#include "User/Components/UserPrefs.h"
#include "User/Components/UserQuests.h"
#include "User/Components/UserRewards.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserStorage.h"
#include "User/Components/UserWorld.h"
#include "Utils/CachedDateTime.h"

#include <stdexcept>

namespace UserTest
{
namespace
{
using namespace Ostrel::Game;
using Ostrel::Shared::MemoryStorage;
using Ostrel::Shared::SettingsID;

Ostrel::Shared::DateTime LocalNow()
{
    return CachedDateTime::Now();
}

// The records' save requests while the player is built go nowhere: the caller saves the player.
class Unsaved final : public ISaveRequest
{
public:
    void RequestSave() override {}
};
} // namespace

// The extern declarations in the header give these const objects external linkage; without them
// each would be private to this source file.
const SettingsID MEADOWBAY("Port.01_Meadowbay");
const SettingsID SEABROOK("Port.02_Seabrook");
const SettingsID KABANA("Port.03_Kabana");
const SettingsID BLACKROCK("Port.04_Blackrock");

void BuildLateGamePlayer(PlayerParts player)
{
    UserData& data = player.Data;
    // Loading from an empty store takes the path of a player without a saved document, before
    // Initialize connects the statistics.
    data.Load(MemoryStorage());
    data.Initialize(player.Statistics);
    // The services receive a pointer into the player's own statistics, so those must stay alive
    // for as long as the services use it.
    Ostrel::Game::GameServices::SetActiveTownStatistics(&player.Statistics.Get(KABANA));
    data.AddCurrency(Currency::Soft(LargeNumber(4.25, 15)), "Production");
    data.AddCurrency(Currency::Hard(LargeNumber(730)), "Shop");
    data.AddCurrency(Currency::Coal(LargeNumber(2.5, 9)), "Mine");
    // Together with the 730 added above, this makes a net change of 730 - 120 = 610.
    data.RemoveCurrency(Currency::Hard(LargeNumber(120)), "Ship:Ship.001_Exc_001");
    data.AddPrestige(123456, "Upgrade");
    data.PrestigeRankUp();
    data.AddStars(140);
    data.BreakPiggyBank();
    data.SetNickname("Captain Ahab");
    data.SetRateMeFinished(true);
    data.RemoveAds();
    data.ExtendVIPStatus();
    data.Shop().AddPurchase("IAP.Gems_03");
    data.Shop().AddPurchase("IAP.Coins_01");
    data.Shop().AddLimitedOffer(dynamic_cast<IAPSettings_LimitedOffer*>(
                                    GameSettings::Instance()->IAP->Get(SettingsID("IAP.LimitedOffer_02"))),
                                true);
    data.Shop().AddDailyItem("IAP.DailyItem", "Artifact.Compass", 17, 3, 2);
    data.Shop().OnFreeChestClaim();

    UserWorld& world = player.World;
    // Static, so the object is still alive after this function returns if the world holds on to
    // the reference.
    static Unsaved unsaved;
    world.Init(player.Statistics, unsaved);
    world.Contruct(MEADOWBAY, 1);
    world.Contruct(SEABROOK, -1);
    world.Contruct(KABANA, -1);
    world.Contruct(BLACKROCK, -1);
    world.Unlock(SEABROOK);
    world.Unlock(KABANA);
    // Blackrock is left out of the loop below, so it gets no docks, captains or chests here and
    // covers the state of a town not yet opened.
    world[BLACKROCK].SetCanBeUnlocked(true);
    // The counter runs across all three towns. With five shipped docks in each, it hands out
    // 80100010 to 80100024, clear of the 80100100 given to the stored ship further down.
    int32_t name = 80100010;
    for (const SettingsID& id : {MEADOWBAY, SEABROOK, KABANA})
    {
        DataTown& town = world[id];
        // Meadowbay gets the opposite of the other two in both fields, so a mix-up between towns
        // shows in a comparison.
        town.TownTier = id == MEADOWBAY ? 2 : 0;
        town.UnlockRewardClaimed = id != MEADOWBAY;
        town.DeactivationTime =
            Ostrel::Shared::DateTime(2024, 4, 30, 21, 15, 2, Ostrel::Shared::DateTimeKind::Utc);
        town.Production.Level = 180;
        town.Production.Cargo = LargeNumber(3.75, 12);
        town.Production.AdLowProductionUseCount = 2;
        town.Production.AdLowProductionLastUsed = LocalNow();
        town.Production.Captains = {{SettingsID("Captain.Farmer"), 1, CaptainStatus::ASSIGNED, 0}};
        town.Stable.Level = 175;
        town.Stable.Captains = {{SettingsID("Captain.Groom"), 2, CaptainStatus::HIRED, 0}};
        town.Port.DockCaptains = {{SettingsID("Captain.Sailor"), 3, CaptainStatus::ASSIGNED, 1},
                                  {SettingsID("Captain.Mate"), 4, CaptainStatus::WAITING_FOR_HIRE, 0}};
        // The docks must exist before the loop, which only fills the entries it finds in m_Docks.
        town.Port.InitDocks(8);
        for (size_t i = 0; i < town.Port.m_Docks.size(); ++i)
        {
            DataDock& dock = *town.Port.m_Docks[i];
            // Indexes 0 to 4 are active, 5 is clearing debris and later ones are hidden, so one
            // town covers three dock states.
            dock.Status = i < 5    ? DockStatus::ACTIVE
                          : i == 5 ? DockStatus::CLEARING_DEBRIS
                                   : DockStatus::HIDDEN;
            // Level and cargo depend on the index, so swapped docks are noticed: index 0 gets
            // level 150 and mantissa 1.5, index 5 gets level 100 and mantissa 6.5.
            dock.Level = 150 - int32_t(i) * 10;
            dock.Cargo = LargeNumber(1.5 + double(i), 9);
            dock.ElapsedDockBuildSteps = 12.5;
            dock.DebrisClearSpeedupUsed = i == 5 ? 1 : 0;
            dock.DebrisClearTimeEnd = LocalNow().AddHours(3);
            if (i < 5)
            {
                // The UID comes from the player's storage under the same ship id that is set
                // below, which keeps the dock's ship consistent with the storage.
                dock.Ship.UID = player.Storage.GetItemUniqueID(SettingsID("Ship.301_Medium_Brig")).Index();
                dock.Ship.NameID = name++;
                dock.Ship.ID = SettingsID("Ship.301_Medium_Brig");
                dock.Ship.HullID = SettingsID("ColorVariant.Hull_Red");
                dock.Ship.SailsID = SettingsID("ColorVariant.Sails_White");
                dock.Ship.RepaintCount = int32_t(i);
            }
        }
        town.ChestSpawnInfo = {{SettingsID("Chest.Wood"), 3, 1, LocalNow().AddMinutes(4), false, LocalNow()}};
    }
    // A reference, so the assignments below change the world's own records.
    DataWorld& records = world.Data();
    records.LastActiveRegion = KABANA;
    records.FoundryRewardClaimed = true;
    records.Boosters = {
        {SettingsID("Booster.Global_2x"), LocalNow().AddHours(1), DataBooster::GLOBAL_UNIT_ID},
        {SettingsID("Booster.Town_Production"), LocalNow().AddMinutes(30), 3}};
    records.Artifacts = {{SettingsID("Artifact.Compass"), 17, 2, 0, 1, AssignmentType::Dock, 1, 3,
                          LocalNow().AddHours(2), LocalNow().AddHours(5)}};
    records.ArtifactsMerge = {
        {SettingsID("Artifact.Anchor"), 18, 0, 0, 0, AssignmentType::All, 4, 1, {}, {}}};
    // Equals the higher of the instance numbers 17 and 18 used in the two artifact lists above;
    // raise it when adding an artifact with a higher one.
    records.ArtifactInstanceId = 18;
    records.TutorialSetup = {2, 28};
    records.Expeditions.Expeditions = {
        {SettingsID("Expedition.Isle"), SEABROOK, 2, 5, LocalNow().AddHours(-1), {3, 1, 4}, {1}, {}}};
    records.Race.Unlocked = true;
    // Reset comes before the race count and cooldowns are assigned, so it cannot wipe them.
    records.Race.Reset();
    records.Race.Races = 2;
    records.Race.Cooldowns = {{4, LocalNow().AddMinutes(20)}};
    records.MapRewards = {LocalNow(), 1, 6};
    records.AdSlotItems = {{"AdSlot.Gems", 3, LocalNow(), LocalNow().AddHours(8)}};
    records.AdSlotBlockedUntil = LocalNow().AddHours(1);
    records.BirdSpawnCount = 9;
    records.BirdUnlocked = true;
    records.SeaAnimalUnlocked = true;

    UserStatistics& statistics = player.Statistics;
    statistics.Get(MEADOWBAY).Clicks.Add(5123);
    statistics.Get(SEABROOK).Upgrades.Add(812);
    statistics.Get(KABANA).GameplayTime.Add(7321.25);
    statistics.Get(KABANA).OfflineMoney.Add(LargeNumber(6.5, 14));
    statistics.Activate(KABANA);

    const QuestSettings* quest = GameSettings::Instance()->Quests->Get(SettingsID("Quest.Clicks-005"));
    // The pointer is dereferenced twice below; throwing here names the cause when the settings are
    // absent.
    if (quest == nullptr)
        throw std::runtime_error("the shipped quests did not load");
    // The town and the world each get an entry built from the same setting, so both quest lists
    // are filled.
    player.Quests.Get(MEADOWBAY).emplace_back(*quest);
    player.Quests.World().emplace_back(*quest);

    // This changes the settings singleton and not the player, so other code in the process sees
    // the count of 5 as long as those settings stay loaded.
    Ostrel::Game::GameSettings::Instance()->Ships->Get(SettingsID("Ship.201_Small_Cutter"))->BlueprintCount =
        5;
    player.Storage.AddShip(SettingsID("Ship.001_Exc_001"), SettingsID("ColorVariant.Hull_Gold"),
                           SettingsID("ColorVariant.Sails_Black"), 80100100);
    player.Storage.AddBlueprint(SettingsID("Ship.201_Small_Cutter"), 12);

    // The reward setup travels as JSON text, turned into UTF-8 bytes and then Base64 for
    // ConstructRewardCollection.
    const std::string reward = R"({"Description": "Gift", "Setup": [{"Fame": 50}]})";
    player.Rewards.Add(UserRewards::ConstructRewardCollection(
        "-Gift", Ostrel::Shared::Base64Storage::ToBase64(Ostrel::Shared::Utf8Bytes(reward))));
    // Taking front() needs a non-empty list, so the claim has to follow the Add.
    player.Rewards.Claim(player.Rewards.New().front().get());

    player.Prefs.SetInt("Tutorial.HandHint", 4);
    player.Prefs.SetInt("Dock.UpgradeHint", 1);
}

} // namespace UserTest
