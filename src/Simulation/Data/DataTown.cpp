/*
 * Passes a town's links to its production, stable and port records, and resets those records on
 * promotion while keeping their captains.
 */
#include "Simulation/Data/DataTown.h"

#include <utility>

namespace Ostrel::Game
{

void DataTown::Init(::Statistics* statistics)
{
    DataObject::Init(statistics);
    Production.Init(statistics);
    Stable.Init(statistics);
    Port.Init(statistics);
}

void DataTown::LinkSave(ISaveRequest* saveRequest)
{
    DataObject::LinkSave(saveRequest);
    Production.LinkSave(saveRequest);
    Stable.LinkSave(saveRequest);
    Port.LinkSave(saveRequest);
}

void DataTown::PromoteAndClear()
{
    // Captains are moved out before the old records are overwritten; the rest of each record
    // starts from its defaults.
    DataProduction production;
    production.Captains = std::move(Production.Captains);
    DataStable stable;
    stable.Captains = std::move(Stable.Captains);
    DataPort port;
    port.DockCaptains = std::move(Port.DockCaptains);
    DataCaptain::UnassignCaptains(production.Captains);
    DataCaptain::UnassignCaptains(stable.Captains);
    DataCaptain::UnassignCaptains(port.DockCaptains);
    Production = std::move(production);
    Stable = std::move(stable);
    Port = std::move(port);
    ChestSpawnInfo.clear();
    DeactivationTime = Shared::DateTime();
    // The new records arrive with null links, so both kinds must be set again after the
    // assignments.
    Production.Init(Statistics);
    Stable.Init(Statistics);
    Port.Init(Statistics);
    LinkSave(SaveRequest);
}

void DataTown::SetCanBeUnlocked(bool value)
{
    // False leaves Level as it is.
    if (value)
        Level = 0;
}

} // namespace Ostrel::Game
