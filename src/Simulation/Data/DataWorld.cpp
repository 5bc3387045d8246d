/*
 * Keeps every town record tied to two borrowed pointers, the statistics source and the receiver of
 * save requests. Init stores both and relinks the towns already in the map; Add gives a later town
 * the same links before it enters the map. Construct and Unlock request a save once their change
 * is made.
 */
#include "Simulation/Data/DataWorld.h"

#include "Simulation/Data/ITownStatistics.h"

#include <utility>

namespace Ostrel::Game
{

void DataWorld::Init(ITownStatistics* statistics, ISaveRequest* saveRequest)
{
    Statistics = statistics;
    SaveRequest = saveRequest;
    Race.SaveRequest = saveRequest;
    for (auto& [id, town] : Towns)
    {
        if (!town)
            continue;
        town->Init(statistics != nullptr ? statistics->TownStatistics(id) : nullptr);
        town->LinkSave(saveRequest);
    }
}

void DataWorld::Construct(const Shared::SettingsID& townID, int32_t level)
{
    if (Find(townID) != nullptr)
        return;
    Add(townID, level);
    ForceSave();
}

bool DataWorld::Unlock(const Shared::SettingsID& townID)
{
    DataTown* town = Find(townID);
    // Starting at -1 makes the level test below give false for a town that had no record.
    if (town == nullptr)
        town = &Add(townID, -1);
    const bool unlocked = town->Level == 0;
    town->Level = 1;
    ForceSave();
    return unlocked;
}

DataTown* DataWorld::Find(const Shared::SettingsID& townID) const
{
    // A missing id and an entry holding a null pointer both come back as null.
    const std::unique_ptr<DataTown>* town = Towns.Find(townID);
    return town != nullptr ? town->get() : nullptr;
}

void DataWorld::ForceSave()
{
    if (SaveRequest != nullptr)
        SaveRequest->RequestSave();
}

DataTown& DataWorld::Add(const Shared::SettingsID& townID, int32_t level)
{
    auto town = std::make_unique<DataTown>();
    town->Level = level;
    town->Init(Statistics != nullptr ? Statistics->TownStatistics(townID) : nullptr);
    town->LinkSave(SaveRequest);
    return *Towns.InsertOrAssign(townID, std::move(town));
}

} // namespace Ostrel::Game
