/*
 * Holds the level, boosters, captain and artifacts of a unit and turns them into its level data.
 * Changes are collected first: a paid upgrade sets a requested level, a booster change sets the
 * dirty flag, and the next GameUpdate answers with SetLevel or RecomputeLevelData. Derived units
 * take part through ComputeData, ApplyBooster and OnLevelDataChangedInternal. GameInit loads the
 * saved level and creates the first level data; until then upgrades are refused and their costs
 * are invalid.
 */
#include "Simulation/Units/SimUnit.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/DataObject.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IAnalytics.h"
#include "Simulation/SimIdHelper.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/TradeUtils.h"

#include <algorithm>
#include <utility>

using Ostrel::Game::Currency;
using Ostrel::Game::EPurchaseResult;
using Ostrel::Game::GameServices;
using Ostrel::Game::IArtifact;

namespace
{

constexpr size_t BOOSTER_CAPACITY = 5;
constexpr size_t ARTIFACT_CAPACITY = 3;

// The entry of list at index, appending empty entries up to it.
template <class T>
T*& EntryAt(std::vector<T*>& list, int32_t index)
{
    // The index must not be negative. Index 2 in an empty list creates three entries, two of them
    // left null.
    if (list.size() <= size_t(index))
        list.resize(size_t(index) + 1, nullptr);
    return list[size_t(index)];
}

} // namespace

SimUnit::SimUnit(std::shared_ptr<const ProductionSetup> setup, int32_t iD, Ostrel::Game::DataObject& data,
                 int32_t captainUnlock)
    : m_ID(iD), m_CaptainUnlockLevel(captainUnlock), m_Settings(std::move(setup)), m_SaveLoadData(data),
      m_Alive(std::make_shared<const SimUnit*>(this))
{
    m_Boosters.reserve(BOOSTER_CAPACITY);
    m_ManualBoosters.reserve(BOOSTER_CAPACITY);
    m_Artifacts.reserve(ARTIFACT_CAPACITY);
    m_TmpMinorStarLevels.reserve(BOOSTER_CAPACITY);
}

SimUnit::~SimUnit() = default;

bool SimUnit::CanUpgrade() const
{
    if (!m_SimData.CurrentLevelData || m_Level >= MaxLevel())
        return false;
    return UpgradeForFree() || GameServices::User()->HasEnough(UpgradeCost());
}

Currency SimUnit::UpgradeCost() const
{
    if (!m_SimData.CurrentLevelData)
        return Currency::Invalid();
    return m_SimData.CurrentLevelData->NextLevelCost * LargeNumber(GameServices::GlobalSoftPriceModifier());
}

// Adds the price of the next level and of the one after it: 100 and 120 with a price modifier of
// 0.5 cost 110.
Currency SimUnit::DoubleUpgradeCost() const
{
    if (!m_SimData.CurrentLevelData || !m_SimData.NextLevelData)
        return Currency::Invalid();
    return (m_SimData.CurrentLevelData->NextLevelCost + m_SimData.NextLevelData->NextLevelCost) *
           LargeNumber(GameServices::GlobalSoftPriceModifier());
}

int32_t SimUnit::ActiveStars() const
{
    return m_SimData.CurrentLevelData ? m_SimData.CurrentLevelData->ActiveStars : 0;
}

int32_t SimUnit::ArtifactSlots() const
{
    return m_Captain != nullptr ? m_Captain->Slots() : 0;
}

void SimUnit::Upgrade()
{
    if (PurchasePending() || !CanUpgrade())
        return;
    if (UpgradeForFree())
        Request(1);
    else
        Buy(UpgradeCost(), 1);
}

// Falls back to a single upgrade, and returns false, when the maximum or a star is near or the
// money is short. True means that the purchase succeeded during this call; an answer that comes
// later leaves the result empty, which does not equal Success.
bool SimUnit::DoubleUpgrade()
{
    if (PurchasePending() || !CanUpgrade())
        return false;
    if (m_Level + 1 >= MaxLevel() || StarWithinTwoLevels() ||
        !GameServices::User()->HasEnough(DoubleUpgradeCost()))
    {
        Upgrade();
        return false;
    }
    return Buy(DoubleUpgradeCost(), 2) == EPurchaseResult::Success;
}

// At level 9 a star at level 10 or 11 counts as near. NextBigStarLevel gets the scratch list of
// minor star levels, which is read right afterwards.
bool SimUnit::StarWithinTwoLevels()
{
    const int32_t big = SimUtils::NextBigStarLevel(*m_Settings, m_Level, &m_TmpMinorStarLevels);
    const bool minorNear =
        std::any_of(m_TmpMinorStarLevels.begin(), m_TmpMinorStarLevels.end(),
                    [this](int32_t level) { return level == m_Level + 1 || level == m_Level + 2; });
    return big <= m_Level + 2 || minorNear;
}

std::optional<EPurchaseResult> SimUnit::Buy(const Currency& cost, int32_t levels)
{
    // Must be set before TryBuy: the callback may run inside that call, and the flag it clears
    // would otherwise be set again afterwards.
    m_PurchaseInFlight = true;
    // The callback may also run after the unit is gone. The weak pointer lets it notice that
    // before it touches a member, and the shared answer stays valid after this method has
    // returned.
    std::weak_ptr<const SimUnit*> alive = m_Alive;
    auto answer = std::make_shared<std::optional<EPurchaseResult>>();
    Ostrel::Game::TradeUtils::TryBuy(cost, "", "Upgrade:" + SimIdHelper::IDToString(m_ID),
                                     [this, alive, levels, answer](EPurchaseResult result)
                                     {
                                         *answer = result;
                                         if (alive.expired())
                                             return;
                                         m_PurchaseInFlight = false;
                                         if (result == EPurchaseResult::Success)
                                             Request(levels);
                                     });
    return *answer;
}

void SimUnit::Request(int32_t levels)
{
    m_Dirty = true;
    m_RequestedLevel = m_Level + levels;
}

void SimUnit::SetLevel(int32_t newLevel, bool updateSaveAndStatistics)
{
    const int32_t oldLevel = m_Level;
    // The stars come from the level data, so the old count has to be read before
    // RecomputeLevelData replaces it.
    const int32_t oldStars = ActiveStars();
    // Clearing the request keeps a later booster change from running the upgrade path in
    // GameUpdate once more.
    m_RequestedLevel = -1;
    m_Dirty = false;
    m_Level = newLevel;
    RecomputeLevelData();
    if (!updateSaveAndStatistics)
        return;
    m_SaveLoadData.Level = newLevel;
    if (::Statistics* statistics = m_SaveLoadData.Statistics)
    {
        statistics->Upgrades.Add(newLevel - oldLevel);
        if (ActiveStars() != oldStars)
            statistics->Stars.Add(ActiveStars() - oldStars);
    }
    OnUnitUpgraded();
    m_SaveLoadData.ForceSave();
    const std::string captainID = m_Captain != nullptr ? m_Captain->SettingsID().ToString() : std::string();
    GameServices::Analytics().ObjectLevelUp(m_ID, newLevel, captainID, false);
}

// Starts from fresh raw data each time and applies the boosters to copies, so a removed booster
// leaves no trace and the raw values stay unboosted. The derived unit adapts before the event is
// raised, so listeners find it up to date.
void SimUnit::RecomputeLevelData()
{
    // Cleared first, so that a change marked by the calls below is kept for the next update.
    m_Dirty = false;
    auto current = std::make_shared<::SimData>();
    auto next = std::make_shared<::SimData>();
    ComputeData(*current, *next, m_Level);
    m_SimData.RawCurrentLevelData = std::move(current);
    m_SimData.RawNextLevelData = std::move(next);
    m_SimData.CurrentLevelData = std::make_shared<::SimData>(*m_SimData.RawCurrentLevelData);
    m_SimData.NextLevelData = std::make_shared<::SimData>(*m_SimData.RawNextLevelData);
    for (const Booster* booster : m_Boosters)
        ApplyBooster(*booster, m_SimData);
    OnLevelDataChangedInternal(m_Level);
    OnLevelDataChanged.Invoke(m_Level);
}

// The slot count comes from the captain: without one an artifact stays in the list but is not
// returned here.
IArtifact* SimUnit::GetArtifact(int32_t slot) const
{
    if (slot < 0 || slot >= ArtifactSlots() || size_t(slot) >= m_Artifacts.size())
        return nullptr;
    return m_Artifacts[size_t(slot)];
}

int32_t SimUnit::FindArtifactSlot(const ArtifactSettings* settings, int32_t rank) const
{
    for (size_t i = 0; i < m_Artifacts.size(); ++i)
    {
        if (m_Artifacts[i] != nullptr && m_Artifacts[i]->IsSameTypeAndRank(settings, rank))
            return int32_t(i);
    }
    return -1;
}

int32_t SimUnit::FindArtifactSlot(const IArtifact& artifact, bool anyRank) const
{
    return FindArtifactSlot(artifact.Settings(), anyRank ? -1 : artifact.Rank());
}

// With 3 slots, 5 becomes 2 and -1 becomes 0. Without slots the result is -1, which callers take
// as a refusal.
int32_t SimUnit::ClampSlot(int32_t slot) const
{
    const int32_t last = ArtifactSlots() - 1;
    if (last < 0)
        Ostrel::Shared::Log::ErrorAlways("SimUnit: " + SimIdHelper::IDToString(m_ID) +
                                         " has no artifact slot");
    return last < 0 ? -1 : std::clamp(slot, 0, last);
}

void SimUnit::AddArtifact(IArtifact& artifact, int32_t slot, bool report)
{
    const int32_t at = ClampSlot(slot);
    if (at < 0)
        return;
    EntryAt(m_Artifacts, at) = &artifact;
    if (report)
        ReportArtifact(artifact, true);
}

// Empties the entry instead of erasing it, so the other artifacts keep their slots, which manual
// boosters share by index.
void SimUnit::RemoveArtifact(const IArtifact& artifact, bool report)
{
    const auto found = std::find(m_Artifacts.begin(), m_Artifacts.end(), &artifact);
    if (found == m_Artifacts.end())
        return;
    *found = nullptr;
    if (report)
        ReportArtifact(artifact, false);
}

void SimUnit::ReportArtifact(const IArtifact& artifact, bool assigned) const
{
    const Booster* booster = artifact.Booster();
    const std::string boosterID = booster != nullptr ? booster->SettingsID().ToString() : std::string();
    Ostrel::Game::IAnalytics& analytics = GameServices::Analytics();
    if (assigned)
        analytics.ItemAssigned(m_ID, m_Level, artifact.SettingsID().ToString(), boosterID, artifact.Rank());
    else
        analytics.ItemUnassigned(m_ID, m_Level, artifact.SettingsID().ToString(), boosterID, artifact.Rank());
}

void SimUnit::AssignCaptain(Ostrel::Game::ICaptain* captain)
{
    m_Captain = captain;
    SetUnitAutomated(true);
}

void SimUnit::RemoveCaptain()
{
    if (m_Captain == nullptr)
        return;
    m_Captain = nullptr;
    SetUnitAutomated(false);
}

// Removing the booster first keeps it from being listed, and so applied, twice.
void SimUnit::AddBoosterInternal(Booster& booster)
{
    RemoveBoosterInternal(booster);
    m_Boosters.push_back(&booster);
    m_Dirty = true;
}

// Fills the gap with the last entry, so the order in which boosters are applied can change. The
// unit becomes dirty even if the booster was not listed.
void SimUnit::RemoveBoosterInternal(Booster& booster)
{
    const auto found = std::find(m_Boosters.begin(), m_Boosters.end(), &booster);
    if (found != m_Boosters.end())
    {
        *found = m_Boosters.back();
        m_Boosters.pop_back();
    }
    m_Dirty = true;
}

// A manual booster takes a slot and affects the level data only while it is active. With
// canSaveData an active one is stopped and its artifact saved, which requires the artifact to be
// in the same slot already.
void SimUnit::AddBooster(Booster& booster, int32_t slot, bool canSaveData)
{
    if (!booster.IsManualBooster())
    {
        AddBoosterInternal(booster);
        return;
    }
    const int32_t at = ClampSlot(slot);
    if (at < 0)
        return;
    EntryAt(m_ManualBoosters, at) = &booster;
    if (!booster.IsActive())
        return;
    if (!canSaveData)
    {
        AddBoosterInternal(booster);
        return;
    }
    booster.Stop();
    if (IArtifact* artifact = GetArtifact(at))
        GameServices::SaveArtifact(*artifact);
}

void SimUnit::RemoveBooster(Booster& booster)
{
    if (!booster.IsManualBooster())
    {
        RemoveBoosterInternal(booster);
        return;
    }
    const auto slot = std::find(m_ManualBoosters.begin(), m_ManualBoosters.end(), &booster);
    if (slot != m_ManualBoosters.end())
        *slot = nullptr;
    if (std::find(m_Boosters.begin(), m_Boosters.end(), &booster) != m_Boosters.end())
        RemoveBoosterInternal(booster);
}

// Needs a captain, an inactive booster in the slot and a cooldown time that has passed. The
// artifact at the same index is saved so that its new state is kept.
bool SimUnit::ActivateManualBooster(int32_t index)
{
    if (index < 0 || m_Captain == nullptr || index >= ArtifactSlots() ||
        size_t(index) >= m_ManualBoosters.size())
        return false;
    Booster* booster = m_ManualBoosters[size_t(index)];
    if (booster == nullptr || booster->IsActive() ||
        !(booster->Cooldown() < Ostrel::Shared::DateTime::UtcNow()))
        return false;
    booster->Activate();
    AddBoosterInternal(*booster);
    if (IArtifact* artifact = GetArtifact(index))
        GameServices::SaveArtifact(*artifact);
    GameServices::ActiveTownStatistics().ArtifactsActivated.Inc();
    return true;
}

// Collects fractions until they make one whole help: four calls with 0.3 reach 1.2, count one and
// keep 0.2.
void SimUnit::OnPlayerHelp(double increment)
{
    m_PlayerHelpAccumulator += increment;
    if (m_PlayerHelpAccumulator >= 1)
    {
        m_PlayerHelpAccumulator -= 1;
        GameServices::ActiveTownStatistics().WorkersHelpOut.Inc();
    }
}

// Makes the next GameUpdate look for expired boosters at once instead of waiting for the timer.
void SimUnit::OnActivate()
{
    m_BoosterUpdateTimer = -1;
}

void SimUnit::GameInit()
{
    SetLevel(m_SaveLoadData.Level, false);
}

// The sweep comes before the dirty check, so a booster found expired is gone from the level data
// in the same update. A requested level needs no extra recomputation, since SetLevel does one.
void SimUnit::GameUpdate(float deltaTime, float)
{
    if (m_BoosterUpdateTimer > 0)
        m_BoosterUpdateTimer -= deltaTime;
    else
        SweepExpiredManualBoosters();
    if (!m_Dirty)
        return;
    if (m_RequestedLevel >= 1)
        SetLevel(m_RequestedLevel, true);
    else
        RecomputeLevelData();
}

// Runs at timer intervals, so an expired manual booster can stay in effect until the next sweep.
void SimUnit::SweepExpiredManualBoosters()
{
    for (size_t i = 0; i < m_Boosters.size();)
    {
        Booster& booster = *m_Boosters[i];
        if (booster.IsManualBooster() && !booster.IsActive())
            RemoveBoosterInternal(booster); // the last entry moves here and is examined next
        else
            ++i;
    }
    m_BoosterUpdateTimer = BOOSTER_UPDATE_TIMER;
}
