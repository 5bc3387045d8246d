// The two-phase load of the saved artifacts.
#include "Features/Artifacts/ArtifactManager.h"

#include "Shared/Log.h"
#include "Simulation/Data/DataArtifact.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
// A record is dead once either its id is negative or its count is below one; the loaders skip such
// records and DeleteDeadRecords drops them.
bool IsDead(const DataArtifact& record)
{
    return record.Id < 0 || record.Count < 1;
}

std::string Describe(const DataArtifact& record)
{
    return "'" + record.SettingsId.ToString() + "' (id " + std::to_string(record.Id) + ", rank " +
           std::to_string(record.Rank) + ")";
}
} // namespace

// First phase: loads the artifacts that belong to no port (a PortId below 0). Those tied to a port
// wait for GameStart, since their units can only be found through the port.
void ArtifactManager::GameInit()
{
    // Emptied first, because LoadArtifact adds the free artifacts again through
    // SetAsAvailable_AndSave.
    m_AvailableArtifacts.clear();
    // By index: loading edits records (a fused one dies) but never adds or removes one.
    for (size_t i = 0; i < m_DataWorld.Artifacts.size(); ++i)
    {
        if (m_DataWorld.Artifacts[i].PortId < 0)
            LoadArtifact(nullptr, m_DataWorld.Artifacts[i]);
    }
    // Only after the loop: removal moves the last record into a freed place, which would upset the
    // walk by index above.
    DeleteDeadRecords();
}

void ArtifactManager::GameStart(SimPort& port)
{
    for (size_t i = 0; i < m_DataWorld.Artifacts.size(); ++i)
    {
        if (m_DataWorld.Artifacts[i].PortId == port.ID())
            LoadArtifact(&port, m_DataWorld.Artifacts[i]);
    }
    // Called with each port that starts. ArtifactMerge::GameStart empties its own lists before it
    // reads the records, so a repeated call does not double the merges.
    m_Merge->GameStart();
}

void ArtifactManager::DeleteDeadRecords()
{
    std::vector<DataArtifact>& records = m_DataWorld.Artifacts;
    for (size_t i = 0; i < records.size();)
    {
        if (!IsDead(records[i]))
        {
            ++i;
            continue;
        }
        // The last record takes the freed place and is looked at next.
        records[i] = records.back();
        // When the dead record is itself the last, it is copied onto itself and popped, and the
        // loop ends because i now equals the size. The order of the records is not kept.
        records.pop_back();
    }
}

void ArtifactManager::LoadArtifact(SimPort* port, const DataArtifact& record)
{
    // Checks the owner again for both phases: without a port only a PortId below 0 passes, with
    // one only that port's ID. The null test comes first, so port->ID() is never called on a null
    // port.
    if (IsDead(record) || (port == nullptr ? record.PortId >= 0 : record.PortId != port->ID()))
        return;
    const GameSettings* game = GameSettings::Instance();
    const ArtifactSettings* settings =
        game != nullptr && game->Artifacts ? game->Artifacts->Get(record.SettingsId) : nullptr;
    Artifact* artifact =
        settings != nullptr ? Make(*settings, record.Id, record.Rank, record.Count) : nullptr;
    if (artifact == nullptr)
    {
        // Settings removed, or a rank the type no longer has: the record stays for a later version.
        Shared::Log::ErrorAlways("ArtifactManager: the saved artifact " + Describe(record) +
                                 " has no settings of its type and rank; it is kept but not loaded");
        return;
    }
    artifact->Booster()->SetExpirationCooldownValues(record.BoosterExpiration, record.BoosterCooldown);
    artifact->Register();
    // An index below 0 marks an artifact that sits on no unit, so it goes to the free ones and
    // needs no port.
    if (record.AssignmentIndex < 0)
    {
        SetAsAvailable_AndSave(*artifact, true);
        return;
    }
    // A record without a port but with an index of 0 or more gets a null unit. The test below then
    // stops at the null unit, before *port is dereferenced.
    SimUnit* unit = port != nullptr ? UnitOf(*port, record) : nullptr;
    if (unit == nullptr || !Assign(artifact, *port, *unit, record.Slot, false))
        Shared::Log::WarningAlways("ArtifactManager: the saved artifact " + Describe(record) +
                                   " has no place on its unit; it is kept but not loaded");
}

SimUnit* ArtifactManager::UnitOf(SimPort& port, const DataArtifact& record) const
{
    switch (record.Assignment)
    {
    case AssignmentType::Production:
        return &port.Production();
    case AssignmentType::Stable:
        return &port.Stable();
    case AssignmentType::Dock:
        // Only docks use the index as a position. It is not negative here, as LoadArtifact has
        // already returned for those, so the cast holds. With 3 docks, 2 is the last that fits and
        // 3 gives nullptr.
        if (record.AssignmentIndex < static_cast<int32_t>(port.Docks().size()))
            return port.Docks()[static_cast<size_t>(record.AssignmentIndex)].get();
        return nullptr;
    case AssignmentType::All:
        break;
    }
    return nullptr;
}

} // namespace Ostrel::Game
