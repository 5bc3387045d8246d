/*
 * Public apply calls activate a booster and pass a copy to a private overload, which either
 * lengthens an equal running entry or lists the copy, hands it to units and writes its record.
 * GameStart feeds saved records through the same overloads, GameUpdate sweeps out what has
 * expired, and GameDone empties the lists. Units refer to the listed objects, so each path that
 * drops an entry takes it off the units first. The time scale is a cached product over the global
 * list, recomputed when a global booster is added or expires and after loading.
 */
#include "Simulation/Port/BoosterManager.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/ITown.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"

#include <algorithm>
#include <utility>

using Ostrel::Game::DataBooster;
using Ostrel::Game::GameSettings;
using Ostrel::Shared::DateTime;

namespace
{

// The booster settings a saved id names, or nullptr.
const BoosterSettings* SettingsOf(const Ostrel::Shared::SettingsID& id)
{
    // Null also when the game settings or their booster list are not loaded. DropUnknownRecords
    // treats null as an unknown id, so the settings must be in place before GameStart, or the
    // saved records are all erased.
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Boosters ? settings->Boosters->Get(id) : nullptr;
}

// The owner id a booster's record carries: its town's, or the global one.
int32_t OwnerID(const Booster& booster)
{
    return booster.PortParent() != nullptr ? booster.PortParent()->ID() : DataBooster::GLOBAL_UNIT_ID;
}

bool OwnerMatches(const DataBooster& record, int32_t owner)
{
    // Negative ids all count as the one global owner, so an owner of -1 also matches a record
    // holding -7, whereas town 3 matches only a record holding 3.
    return owner < 0 ? record.UnitID < 0 : record.UnitID == owner;
}

// Calls use(unit) for each unit of the town the placement names.
template <class Use>
void ForEachPlacedUnit(SimPort& port, AssignmentType placement, Use use)
{
    if (placement == AssignmentType::Production || placement == AssignmentType::All)
        use(static_cast<SimUnit&>(port.Production()));
    if (placement == AssignmentType::Stable || placement == AssignmentType::All)
        use(static_cast<SimUnit&>(port.Stable()));
    if (placement == AssignmentType::Dock || placement == AssignmentType::All)
    {
        for (const std::unique_ptr<SimDock>& dock : port.Docks())
            use(static_cast<SimUnit&>(*dock));
    }
}

// Removes an entry by moving the last one into its place (the order is not kept).
template <class T>
void SwapRemove(std::vector<T>& list, size_t index)
{
    // With four entries, removing index 1 moves entry 3 into slot 1 and leaves three. The last
    // entry is just popped, which avoids moving it onto itself.
    if (index + 1 != list.size())
        list[index] = std::move(list.back());
    list.pop_back();
}

} // namespace

BoosterManager::BoosterManager(Ostrel::Game::DataWorld& data) : m_DataWorld(data)
{
    m_BoostersWithTimer.reserve(BOOSTER_LIST_CAPACITY);
    m_LocalBoostersWithTimer.reserve(BOOSTER_LIST_CAPACITY);
    m_Towns.reserve(TOWN_LIST_CAPACITY);
}

BoosterManager::~BoosterManager() = default;

void BoosterManager::AddTown(Ostrel::Game::ITown& town)
{
    m_Towns.push_back(&town);
}

std::unique_ptr<Booster> BoosterManager::CreateBooster(const BoosterSettings& booster)
{
    return std::make_unique<Booster>(booster);
}

std::unique_ptr<Booster> BoosterManager::CreateBooster(const BoosterSettings& booster, DateTime expiration)
{
    return std::make_unique<Booster>(booster, expiration);
}

std::unique_ptr<Booster> BoosterManager::CreateBooster(const BoosterSettings& booster,
                                                       Ostrel::Game::Sprite sprite, double overrideValue,
                                                       double duration, double cooldown)
{
    return std::make_unique<Booster>(booster, std::move(sprite), overrideValue, duration, cooldown);
}

void BoosterManager::ApplyGlobalBooster(Booster& booster)
{
    // Activation comes before the copy, so the listed copy is already running; the caller's object
    // is activated too but never enters the list.
    booster.Activate();
    ApplyGlobalBooster(std::make_unique<Booster>(booster), true);
}

void BoosterManager::ApplyGlobalBooster(const Ostrel::Game::RewardBooster& reward)
{
    if (Booster* booster = reward.Booster())
    {
        // With a count of 3 the first pass lists a copy and the next two find it running and add
        // their time. A count of zero or less applies nothing.
        for (int32_t i = 0; i < reward.Count(); ++i)
            ApplyGlobalBooster(*booster);
    }
}

void BoosterManager::ApplyGlobalBooster(std::unique_ptr<Booster> booster, bool saveData)
{
    booster->SetPortParent(nullptr);
    for (const std::unique_ptr<Booster>& running : m_BoostersWithTimer)
    {
        if (running->IsEqual(*booster))
        {
            // The new copy only lends its time and is destroyed on return. saveData is not
            // consulted on this path, so the record gets the longer expiry during loading too.
            running->AddOtherBoosterTime(booster.get());
            SaveBooster(running.get());
            return;
        }
    }
    // The reference stays valid when the vector grows, since the list holds pointers and the
    // booster itself does not move.
    Booster& kept = *m_BoostersWithTimer.emplace_back(std::move(booster));
    for (Ostrel::Game::ITown* town : m_Towns)
    {
        if (SimPort* port = town->SimPort())
            AssignPortBooster(*port, kept);
    }
    if (saveData)
        SaveBooster(&kept);
    RecomputeTimeScale();
}

void BoosterManager::ApplyPortBooster(SimPort& port, Booster& booster)
{
    booster.SetPortParent(&port);
    booster.Activate();
    ApplyPortBooster(port, std::make_unique<Booster>(booster), true);
}

void BoosterManager::ApplyPortBooster(SimPort& port, std::unique_ptr<Booster> booster, bool saveData)
{
    booster->SetPortParent(&port);
    for (const std::unique_ptr<Booster>& running : m_LocalBoostersWithTimer)
    {
        // The town is compared as well, so two towns can each run a booster of the same type with
        // separate expiries.
        if (running->PortParent() == &port && running->IsEqual(*booster))
        {
            running->AddOtherBoosterTime(booster.get());
            if (saveData)
                SaveBooster(running.get());
            return;
        }
    }
    Booster& kept = *m_LocalBoostersWithTimer.emplace_back(std::move(booster));
    AssignPortBooster(port, kept);
    if (saveData)
        SaveBooster(&kept);
}

void BoosterManager::AssignPortBooster(SimPort& port, Booster& booster)
{
    ForEachPlacedUnit(port, booster.ExpirableBoosterPlacement(),
                      [&](SimUnit& unit) { unit.AddBooster(booster, -1, true); });
}

void BoosterManager::RemovePortBooster(SimPort& port, Booster& booster)
{
    ForEachPlacedUnit(port, booster.ExpirableBoosterPlacement(),
                      [&](SimUnit& unit) { unit.RemoveBooster(booster); });
}

void BoosterManager::RemoveGlobalBooster(Booster& booster)
{
    for (Ostrel::Game::ITown* town : m_Towns)
    {
        if (SimPort* port = town->SimPort())
            RemovePortBooster(*port, booster);
    }
}

void BoosterManager::PortPreparePromote(SimPort& port)
{
    // Expired entries not yet swept are included, so the units about to be replaced hold no listed
    // booster. The lists stay as they are, and PortFinishPromote works from them.
    for (const std::unique_ptr<Booster>& booster : m_BoostersWithTimer)
        RemovePortBooster(port, *booster);
    for (const std::unique_ptr<Booster>& booster : m_LocalBoostersWithTimer)
    {
        if (booster->PortParent() == &port)
            RemovePortBooster(port, *booster);
    }
}

void BoosterManager::PortFinishPromote(SimPort& port)
{
    for (const std::unique_ptr<Booster>& booster : m_BoostersWithTimer)
    {
        // A booster that ran out during the promotion is not given to the new units; it waits in
        // the list for the next GameUpdate.
        if (booster->IsActive())
            AssignPortBooster(port, *booster);
    }
    for (const std::unique_ptr<Booster>& booster : m_LocalBoostersWithTimer)
    {
        if (booster->PortParent() == &port && booster->IsActive())
            AssignPortBooster(port, *booster);
    }
}

template <class TakeOff>
bool BoosterManager::SweepExpired(BoosterList& list, TakeOff takeOff)
{
    bool expired = false;
    for (size_t i = 0; i < list.size();)
    {
        if (list[i]->IsActive())
        {
            ++i;
            continue;
        }
        // Units point at the booster, so it must leave them before SwapRemove destroys it.
        takeOff(*list[i]);
        SwapRemove(list, i); // the last entry moves here and is examined next
        expired = true;
    }
    return expired;
}

void BoosterManager::GameUpdate()
{
    const bool globalExpired =
        SweepExpired(m_BoostersWithTimer, [this](Booster& b) { RemoveGlobalBooster(b); });
    // PortParent is not null here, because ApplyPortBooster sets it before an entry joins this
    // list.
    SweepExpired(m_LocalBoostersWithTimer, [](Booster& b) { RemovePortBooster(*b.PortParent(), b); });
    if (globalExpired)
    {
        RecomputeTimeScale();
        SaveBooster(nullptr);
    }
}

void BoosterManager::SaveBooster(const Booster* booster)
{
    std::vector<DataBooster>& records = m_DataWorld.Boosters;
    if (booster == nullptr)
    {
        const DateTime now = DateTime::UtcNow();
        for (size_t i = 0; i < records.size();)
        {
            // A record expiring exactly now is pruned, matching the strict test in GameStart.
            // After a removal i stays put, because the former last record now sits there
            // unchecked.
            if (records[i].Expiration > now)
            {
                ++i;
                continue;
            }
            SwapRemove(records, i);
        }
        return;
    }
    const int32_t owner = OwnerID(*booster);
    for (DataBooster& record : records)
    {
        const BoosterSettings* settings = SettingsOf(record.BoosterId);
        // A record stores only an id, so its settings are looked up for the comparison; a record
        // with unknown settings is never matched.
        if (settings != nullptr && booster->IsEqual(*settings) && OwnerMatches(record, owner))
        {
            record.Expiration = booster->Expiration();
            return;
        }
    }
    records.push_back(DataBooster{booster->SettingsID(), booster->Expiration(), owner});
}

void BoosterManager::GameStart()
{
    ClearBoosters();
    // Done before the walk below, as erasing records would shift the indexes.
    DropUnknownRecords();
    const DateTime now = DateTime::UtcNow();
    // Loading may update records in place but never adds one, so the walk is stable.
    for (size_t i = 0; i < m_DataWorld.Boosters.size(); ++i)
    {
        if (m_DataWorld.Boosters[i].Expiration > now)
            LoadBooster(m_DataWorld.Boosters[i]);
    }
    RecomputeTimeScale();
}

void BoosterManager::LoadBooster(const DataBooster& boosterData)
{
    const BoosterSettings* settings = SettingsOf(boosterData.BoosterId);
    if (settings == nullptr)
        return;
    // Not activated, since the saved expiry already says when it ends. The apply calls below get
    // false because the record exists.
    std::unique_ptr<Booster> booster = CreateBooster(*settings, boosterData.Expiration);
    if (boosterData.UnitID < 0)
    {
        ApplyGlobalBooster(std::move(booster), false);
        return;
    }
    // If no town has this id the booster is discarded, while its record stays in the world data.
    for (Ostrel::Game::ITown* town : m_Towns)
    {
        SimPort* port = town->SimPort();
        if (port != nullptr && port->ID() == boosterData.UnitID)
        {
            ApplyPortBooster(*port, std::move(booster), false);
            return;
        }
    }
}

void BoosterManager::DropUnknownRecords()
{
    std::erase_if(m_DataWorld.Boosters,
                  [](const DataBooster& record)
                  {
                      if (SettingsOf(record.BoosterId) != nullptr)
                          return false;
                      Ostrel::Shared::Log::ErrorAlways("BoosterManager: saved booster '" +
                                                       record.BoosterId.ToString() +
                                                       "' names no booster settings; record dropped");
                      return true;
                  });
}

void BoosterManager::RecomputeTimeScale()
{
    float scale = 1.0f;
    for (const std::unique_ptr<Booster>& booster : m_BoostersWithTimer)
    {
        const float boosterScale = booster->ExpirableBoosterTimeScale();
        // Scales at or below the threshold are left out, so 2, 0.5 and 1.5 give 3, not 1.5.
        if (double(boosterScale) > TIME_SCALE_THRESHOLD)
            scale *= boosterScale;
    }
    m_TimeScale = scale > float(TIME_SCALE_THRESHOLD) ? scale : 1.0f;
}

void BoosterManager::ClearBoosters()
{
    for (const std::unique_ptr<Booster>& booster : m_BoostersWithTimer)
        RemoveGlobalBooster(*booster);
    for (const std::unique_ptr<Booster>& booster : m_LocalBoostersWithTimer)
        RemovePortBooster(*booster->PortParent(), *booster);
    m_BoostersWithTimer.clear();
    m_LocalBoostersWithTimer.clear();
}

void BoosterManager::GameDone()
{
    // ClearBoosters must come first: it walks m_Towns to take global boosters off, and with the
    // towns gone the units would keep pointers to destroyed boosters.
    ClearBoosters();
    m_Towns.clear();
}
