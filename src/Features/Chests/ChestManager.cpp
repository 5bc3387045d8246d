/*
 * Runs the chests of one town: it spawns them by kind on a timer up to a daily limit, makes their
 * contents and grants them when claimed. The constructor turns the settings into m_Schedule, and
 * GameStart must then restore the saved state before GameUpdate begins its checks. A due check
 * leads through GenerateNewChest to MakeChest, and ClaimChest sets the next spawn time. m_Owned
 * keeps the chests alive, while m_Available points at those waiting in the port. Save copies a
 * schedule entry into the town data, so it has to follow each lasting change.
 */
#include "Features/Chests/ChestManager.h"

#include "Plugins/Analytics/Analytics.h"
#include "Shared/Log.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Data/ChestSpawnData.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/RewardService.h"
#include "engine/Core/Random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Ostrel::Game
{

namespace
{
// These names go into the spawn report, so changing one changes the reported data. A value outside
// the enum is reported as BASIC.
std::string_view RarityName(ChestSettings::Rarity rarity)
{
    switch (rarity)
    {
    case ChestSettings::Rarity::FREE:
        return "FREE";
    case ChestSettings::Rarity::BASIC:
        return "BASIC";
    case ChestSettings::Rarity::EPIC:
        return "EPIC";
    case ChestSettings::Rarity::LEGENDARY:
        return "LEGENDARY";
    }
    return "BASIC";
}

// Compares calendar days, not elapsed time: 23:59 and 00:01 are different days though two minutes
// apart. The year is needed because the day number repeats.
bool SameDay(Shared::DateTime a, Shared::DateTime b)
{
    return a.Year() == b.Year() && a.DayOfYear() == b.DayOfYear();
}

// A kind can be scheduled when its settings exist and one of its definitions makes a reward.
bool HasValidReward(const ChestSettings& settings)
{
    // Each definition is tried by making a reward without a port and dropping it again; the search
    // stops at the first that works.
    return std::any_of(settings.Rewards.begin(), settings.Rewards.end(),
                       [](const GeneralRewardDefinition& definition)
                       { return RewardService::Current().Create(definition, nullptr) != nullptr; });
}
} // namespace

// ---- the sources -------------------------------------------------------------------------------

Shared::DateTime ChestSources::LocalNow()
{
    return Shared::DateTime::Now();
}

float ChestSources::Value()
{
    return Engine::Random::Value();
}

int32_t ChestSources::Index(int32_t count)
{
    // Results run from 0 to count - 1, and the clamp holds that even if Range returned its upper
    // bound. A count of zero gives 0, which is no valid index into an empty list.
    return count > 0 ? std::min(Engine::Random::Range(0, count), count - 1) : 0;
}

const GameUnlocks& ChestSources::Unlocks()
{
    return GameServices::Unlocks();
}

void ChestSources::ReportSpawn(std::string_view type, std::string_view id)
{
    Analytics::ChestSpawn(type, id);
}

std::unique_ptr<GeneralReward> ChestSources::TutorialArtifact()
{
    // Null when there is no inventory or it generates nothing; MakeChest then leaves the tutorial
    // reward out.
    IArtifact* artifact = m_Artifacts != nullptr
                              ? m_Artifacts->GenerateArtifact(nullptr, false, AssignmentType::Dock, 1, 1)
                              : nullptr;
    return artifact != nullptr ? RewardArtifact::Create(artifact) : nullptr;
}

// ---- a chest -----------------------------------------------------------------------------------

void ChestManager::Chest::RefreshRewards(::SimPort& port, float multiplier)
{
    RewardService::Current().RefreshAndApplyMultiplier(m_Rewards, multiplier, &port);
}

// ---- the manager -------------------------------------------------------------------------------

ChestManager::ChestManager(DataTown& data, ::SimPort& port, std::unique_ptr<ChestSources> sources)
    : m_Data(data), m_Port(port),
      // The tutorial's golden artifact comes from the town's artifact inventory.
      m_Sources(sources ? std::move(sources) : std::make_unique<ChestSources>(&port.ArtifactManager()))
{
    const GameSettings* settings = GameSettings::Instance();
    for (const GenericSettings::PortChestsData& entry : GenericSettingsAccess::Current().PortChests)
    {
        const ChestSettings* kind =
            settings != nullptr && settings->Chests ? settings->Chests->Get(entry.Chest) : nullptr;
        // The null test must come first, since HasValidReward takes the settings by reference.
        if (kind == nullptr || !HasValidReward(*kind))
        {
            // Left out: it could never hold anything (its saved record stays as it is).
            Shared::Log::ErrorAlways(
                "ChestManager: the port chest " + entry.Chest.ToString() +
                (kind == nullptr ? " names no chest settings" : " has no valid reward definition"));
            continue;
        }
        SpawnInfo info;
        // Only a pointer is kept, so the settings must outlive the manager.
        info.Settings = kind;
        info.SpawnLimit = entry.MaxChestsPerDay;
        info.SpawnSetup = entry;
        m_Schedule.push_back(info);
    }
}

ChestManager::~ChestManager() = default;

// An empty saved list means a new town. Otherwise each kind takes its saved record and works out
// its lock from the unlock flags.
void ChestManager::GameStart()
{
    if (m_Data.ChestSpawnInfo.empty())
    {
        // A new town: every kind scheduled and saved, and off until a tutorial step unlocks it.
        for (SpawnInfo& info : m_Schedule)
        {
            ScheduleNextSpawn(info, true);
            // The lock is not part of the saved record. On a later start LockedByFlags decides it
            // again.
            info.Locked = true;
        }
        return;
    }
    for (SpawnInfo& info : m_Schedule)
    {
        // Gives a kind without a record, such as one newly added to the settings, a first spawn
        // time. Where a record exists, Load overwrites that time.
        ScheduleNextSpawn(info, false);
        for (const ChestSpawnData& record : m_Data.ChestSpawnInfo)
            if (record.ChestID == info.Settings->ID)
                Load(info, record);
        info.Locked = LockedByFlags(info);
    }
}

// ActiveChests is not copied from the record; it grows by one with each chest generated below.
void ChestManager::Load(SpawnInfo& info, const ChestSpawnData& record)
{
    info.Spawned = record.Spawned;
    info.NextSpawn = record.NextSpawn;
    info.LastReset = record.LastReset;
    info.IsTutorial = record.IsTutorial;
    // The chests that were waiting come back with new ids and contents, not counted again.
    for (int32_t i = 0; i < record.Active; ++i)
        GenerateNewChest(info, false);
}

// FREE and LEGENDARY have no flag of their own and follow the general chest unlock.
bool ChestManager::LockedByFlags(const SpawnInfo& info)
{
    const GameUnlocks& unlocks = m_Sources->Unlocks();
    switch (info.Settings->ChestRarity)
    {
    case ChestSettings::Rarity::BASIC:
        return !unlocks.BronzeChestsUnlocked();
    case ChestSettings::Rarity::EPIC:
        return !unlocks.GoldenChestsUnlocked();
    default:
        return !unlocks.ChestsUnlocked();
    }
}

// Draws the next spawn time while the day's limit allows another chest. With a cooldown of 600, a
// random add of 300 and a drawn value of 0.5, the chest is due in 750 seconds. The first chest
// after a daily reset uses the separate first cooldown.
void ChestManager::ScheduleNextSpawn(SpawnInfo& info, bool saveData)
{
    if (info.Spawned < info.SpawnLimit)
    {
        const bool first = info.Spawned == 0;
        const double base =
            first ? info.SpawnSetup.FirstSpawnCooldownInSec : info.SpawnSetup.SpawnCooldownInSec;
        const double add =
            first ? info.SpawnSetup.FirstSpawnCooldownRandomAdd : info.SpawnSetup.SpawnCooldownRandomAdd;
        info.NextSpawn = m_Sources->LocalNow().AddSeconds(base + add * double(m_Sources->Value()));
        // A spawn scheduled this way is an ordinary one; UnlockChest sets the tutorial flag after
        // its own timing.
        info.IsTutorial = false;
        if (!saveData)
            return;
    }
    // Reached at the limit too: the time stays as it was, but a changed chest count still has to
    // be stored.
    Save(info);
}

// Updates the kind's record or adds one, so a kind has one record here. Records of other kinds are
// left alone.
void ChestManager::Save(const SpawnInfo& info)
{
    auto found =
        std::find_if(m_Data.ChestSpawnInfo.begin(), m_Data.ChestSpawnInfo.end(),
                     [&](const ChestSpawnData& record) { return record.ChestID == info.Settings->ID; });
    if (found == m_Data.ChestSpawnInfo.end())
    {
        m_Data.ChestSpawnInfo.emplace_back();
        // Looked up afresh, because adding an element can invalidate the iterators taken before.
        found = std::prev(m_Data.ChestSpawnInfo.end());
        found->ChestID = info.Settings->ID;
    }
    found->Spawned = info.Spawned;
    found->Active = info.ActiveChests;
    found->NextSpawn = info.NextSpawn;
    found->IsTutorial = info.IsTutorial;
    found->LastReset = info.LastReset;
}

void ChestManager::UnlockChest(ChestSettings::Rarity unlock, bool isTutorial)
{
    const Shared::DateTime now = m_Sources->LocalNow();
    for (SpawnInfo& info : m_Schedule)
    {
        // Kinds already unlocked are skipped, so a repeated unlock does not reset their timers.
        if (!info.Locked || info.Settings->ChestRarity != unlock)
            continue;
        info.NextSpawn = now;
        // Counts as today's reset. Without it the next check could see a new day, draw a cooldown
        // instead of spawning and clear the tutorial flag.
        info.LastReset = now;
        info.Locked = false;
        info.IsTutorial = isTutorial;
        Save(info);
    }
}

void ChestManager::GameUpdate(float deltaTime)
{
    m_UpdateTimer += deltaTime;
    if (m_UpdateTimer <= CHECK_INTERVAL)
        return;
    // Subtracting keeps the remainder, so the checks do not drift. One call makes at most one
    // check; after a long frame the following calls catch up.
    m_UpdateTimer -= CHECK_INTERVAL;
    const Shared::DateTime now = m_Sources->LocalNow();
    for (SpawnInfo& info : m_Schedule)
        if (!info.Locked)
            Check(info, now);
}

void ChestManager::Check(SpawnInfo& info, Shared::DateTime now)
{
    if (SameDay(now, info.LastReset))
    {
        // Spawning leaves NextSpawn unchanged; a new time comes with the claim or with a day
        // change.
        if (info.CanSpawn() && now >= info.NextSpawn)
            GenerateNewChest(info, true);
        return;
    }
    // A new day: the count starts again and nothing spawns on this check.
    info.Spawned = 0;
    info.LastReset = now;
    // A time still ahead is kept: due at 00:10 and checked at 00:01, it stays 00:10. One already
    // past, say 23:00 yesterday, is replaced by a fresh cooldown.
    if (now >= info.NextSpawn)
        ScheduleNextSpawn(info, true);
    else
        Save(info);
}

// The list of available chests holds plain pointers into m_Owned. They stay valid as it grows,
// because each chest is held by its own unique_ptr.
ChestManager::Chest& ChestManager::GenerateNewChest(SpawnInfo& info, bool saveData)
{
    m_Owned.push_back(MakeChest(*info.Settings, info.IsTutorial, false));
    Chest& chest = *m_Owned.back();
    m_Available.push_back(&chest);
    ++info.ActiveChests;
    // Cleared after MakeChest has read it and before the save, so that just one chest gets the
    // tutorial reward.
    info.IsTutorial = false;
    if (saveData)
    {
        ++info.Spawned;
        Save(info);
        m_Sources->ReportSpawn(RarityName(info.Settings->ChestRarity), info.Settings->ID.ToString());
    }
    return chest;
}

// Picks RewardCount definitions without repeats. With 5 definitions and a count of 3, the indices
// 0 to 4 are shuffled and the first three used. When the count covers them all, nothing is drawn
// and they keep their listed order.
std::unique_ptr<ChestManager::Chest> ChestManager::MakeChest(const ChestSettings& settings, bool isTutorial,
                                                             bool isRewardChest)
{
    const int32_t n = int32_t(settings.Rewards.size());
    const int32_t k = std::max(settings.RewardCount, 0);
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const bool draw = k < n;
    if (draw)
        for (int32_t i = n - 1; i > 0; --i)
            std::swap(order[size_t(i)], order[size_t(m_Sources->Index(i + 1))]);
    GeneralRewardHelper::RewardList rewards;
    // A definition that makes no reward is skipped and not replaced, so the chest can hold fewer
    // than k.
    for (int32_t i = 0; i < std::min(n, k); ++i)
        if (auto reward =
                RewardService::Current().Create(settings.Rewards[size_t(order[size_t(i)])], &m_Port))
            rewards.push_back(std::move(reward));
    if (draw)
        for (int32_t i = int32_t(rewards.size()) - 1; i > 0; --i)
            std::swap(rewards[size_t(i)], rewards[size_t(m_Sources->Index(i + 1))]);
    // Done after the shuffles so that the tutorial reward stays in front.
    if (isTutorial)
    {
        std::unique_ptr<GeneralReward> first;
        if (settings.ChestRarity == ChestSettings::Rarity::EPIC)
            first = m_Sources->TutorialArtifact();
        else if (settings.ChestRarity == ChestSettings::Rarity::BASIC)
        {
            GeneralRewardDefinition coins;
            coins.PortProduction = TUTORIAL_PRODUCTION_SECONDS;
            first = RewardService::Current().Create(coins, &m_Port);
        }
        if (first != nullptr)
            rewards.insert(rewards.begin(), std::move(first));
    }
    // Makes room for the tutorial reward: 3 drawn plus 1 in front are cut back to 3, and the last
    // drawn one goes.
    if (int32_t(rewards.size()) > k)
        rewards.resize(size_t(k));
    return std::make_unique<Chest>(settings, m_IDFree++, isRewardChest, std::move(rewards));
}

// Neither listed as available nor counted against a daily limit. The manager keeps ownership, so
// the caller must not delete the pointer.
IChest* ChestManager::GenerateNewRewardChest(const ChestSettings& settings)
{
    m_Owned.push_back(MakeChest(settings, false, true));
    return m_Owned.back().get();
}

ChestManager::SpawnInfo* ChestManager::Find(const ChestSettings& settings)
{
    for (SpawnInfo& info : m_Schedule)
        if (info.Settings->ID == settings.ID)
            return &info;
    return nullptr;
}

// The rewards are refreshed against the port right before the claim, so they follow its state now
// and not at spawn time. The lambda holds the callback by reference and must not be kept beyond
// this call.
void ChestManager::Grant(Chest& chest, const CurrencyClaim& callback, ::SimPort& port)
{
    GameServices::ActiveTownStatistics().Chest.Inc();
    chest.RefreshRewards(port, 1.0f);
    RewardService::Current().Claim(
        *chest.Rewards(), chest.Settings().ID.ToString(),
        [&callback](int32_t index, const Currency& currency)
        {
            if (callback)
                callback(index, currency);
        },
        &port);
}

void ChestManager::ClaimChest(IChest& chest, CurrencyClaim currencyClaimCallback, ::SimPort& port)
{
    // Only a valid chest of this manager is granted, once.
    auto owned = std::find_if(m_Owned.begin(), m_Owned.end(),
                              [&](const std::unique_ptr<Chest>& mine) { return mine.get() == &chest; });
    if (owned == m_Owned.end() || !chest.IsValid())
    {
        Shared::Log::ErrorAlways(owned == m_Owned.end()
                                     ? "ChestManager: a chest of another manager was claimed"
                                     : "ChestManager: a claimed chest was claimed again");
        return;
    }
    Chest& mine = **owned;
    Grant(mine, currencyClaimCallback, port);
    mine.Invalidate();
    // Reward chests were never listed or counted, so the steps below do not apply to them.
    if (mine.IsRewardChest())
        return;
    m_Available.erase(std::remove(m_Available.begin(), m_Available.end(), &chest), m_Available.end());
    if (SpawnInfo* info = Find(mine.Settings()))
    {
        // Lowered before scheduling, because ScheduleNextSpawn also saves the entry. The next
        // cooldown thus runs from the claim.
        --info->ActiveChests;
        ScheduleNextSpawn(*info, true);
    }
    // The model reads the chest until it sees it gone from the list: it stays owned until the
    // manager goes.
}

} // namespace Ostrel::Game
