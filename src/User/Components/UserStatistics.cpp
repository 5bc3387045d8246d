/*
 * Holds one heap-allocated set of counters per town id and two plain pointers into that map, one
 * to the "World" set and one to the active town's set. Sets missing from the map are created on
 * demand by Entry, which needs the "World" pointer as their parent. A load swaps the whole map,
 * after which both pointers and all parent links are made again.
 */
#include "User/Components/UserStatistics.h"

#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Save/UserComponentIO.h"

#include <utility>

namespace Ostrel::Game
{

using Shared::SettingsID;

// Both texts are keys in the saved map. Under a changed "World" key, Load would not find the saved
// totals and would start an empty set.
const SettingsID UserStatistics::WorldID{"World"};
const SettingsID UserStatistics::UnknownID{"Unknown"};

UserStatistics::UserStatistics()
{
    // "World" has to exist first because Entry hands m_Global to each new set as its parent.
    // Moving the unique_ptr into the map does not move the set, so the pointer taken before stays
    // valid.
    auto world = std::make_unique<::Statistics>();
    m_Global = world.get();
    m_Statistics.InsertOrAssign(WorldID.ToString(), std::move(world));
    Entry(UnknownID.ToString());
    if (const GameSettings* settings = GameSettings::Instance(); settings != nullptr && settings->Ports)
    {
        for (const PortSettings* port : settings->Ports->GetAllOf(false))
            Entry(port->ID.ToString());
    }
    Activate(UnknownID);
}

// Defaulted here rather than in the header because destroying the map's unique_ptrs needs the
// complete Statistics type.
UserStatistics::~UserStatistics() = default;
UserStatistics::UserStatistics(UserStatistics&&) noexcept = default;
UserStatistics& UserStatistics::operator=(UserStatistics&&) noexcept = default;

void UserStatistics::Load(const Shared::IStorage& storage)
{
    const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME);
    if (!json)
        return;
    // Parsed into a local map, so an error thrown here leaves the current counters untouched.
    Map loaded = Shared::Json::Mapper::ToObject<Map>(*json);
    // A document without the whole game's set (or with an empty entry) still gives a usable map.
    for (auto& [id, statistics] : loaded)
    {
        if (!statistics)
            statistics = std::make_unique<::Statistics>();
    }
    if (!loaded.ContainsKey(WorldID.ToString()))
        loaded.InsertOrAssign(WorldID.ToString(), std::make_unique<::Statistics>());
    // This destroys the old sets, so m_Global and m_ActiveTown dangle until they are set again
    // below.
    m_Statistics = std::move(loaded);
    m_Global = m_Statistics.Find(WorldID.ToString())->get();
    for (auto& [id, statistics] : m_Statistics)
        statistics->SetParent(m_Global);
    // The active id survives the load; if the document has no set for it, Get creates one.
    Activate(m_ActiveTownID);
}

void UserStatistics::Save(Shared::IStorage& storage)
{
    UserComponentIO::Write(storage, FILE_NAME, m_Statistics);
}

::Statistics& UserStatistics::Get(const SettingsID& townID)
{
    return Entry(Shared::SettingsIDExtensions::HasValue(townID) ? townID.ToString() : UnknownID.ToString());
}

void UserStatistics::Activate(const SettingsID& townID)
{
    // The id is normalised before the lookup so that m_ActiveTownID and m_ActiveTown name the same
    // set.
    m_ActiveTownID = Shared::SettingsIDExtensions::HasValue(townID) ? townID : UnknownID;
    m_ActiveTown = &Get(m_ActiveTownID);
}

void UserStatistics::Deactivate(const SettingsID&)
{
    Activate(UnknownID);
}

double UserStatistics::Statistics_Get(const Shared::HashString& key, bool global) const
{
    const ::Statistics* statistics = global ? m_Global : m_ActiveTown;
    return statistics != nullptr ? statistics->Get(key) : 0.0;
}

::Statistics& UserStatistics::Entry(const std::string& id)
{
    // Looking first matters: InsertOrAssign on an existing id would replace its set, losing the
    // counters and breaking pointers already handed out.
    if (std::unique_ptr<::Statistics>* found = m_Statistics.Find(id))
        return **found;
    return *m_Statistics.InsertOrAssign(id, std::make_unique<::Statistics>(m_Global));
}

} // namespace Ostrel::Game
