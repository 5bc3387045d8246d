#pragma once

#include "Shared/DateTime.h"
#include "Shared/OrderedMap.h"
#include "Shared/SettingsID.h"
#include "Simulation/Data/AdSlotItem.h"
#include "Simulation/Data/DataArtifact.h"
#include "Simulation/Data/DataBooster.h"
#include "Simulation/Data/DataExpeditions.h"
#include "Simulation/Data/DataMapRewards.h"
#include "Simulation/Data/DataRace.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/ISaveRequest.h"
#include "Simulation/Data/TutorialSetup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ostrel::Game
{

class ITownStatistics;

// The root of the persisted world: every town's record, the running boosters, the artifacts, the
// tutorial, expeditions, race, map pick-ups and ad offers. The simulation, the port scene, the
// tutorial and the meta features hold references into it and change the records in place; a town
// record keeps its address for its whole life (the map holds each by pointer).
class DataWorld
{
public:
    using TownMap = Shared::OrderedMap<Shared::SettingsID, std::unique_ptr<DataTown>>;

    // Links every town to its counters in statistics, and every record of the world to where its
    // save requests go (both kept for later towns; either may be null).
    void Init(ITownStatistics* statistics, ISaveRequest* saveRequest);
    // A new town record at that level, linked to its statistics, with a save requested; nothing
    // when the id already has one.
    void Construct(const Shared::SettingsID& townID, int32_t level);
    // Makes the town available (level 1) and asks for a save; a missing record is created first.
    // True when the town could be unlocked (it was at level 0): only then is it newly unlocked.
    bool Unlock(const Shared::SettingsID& townID);
    // The town's record, or null.
    DataTown* Find(const Shared::SettingsID& townID) const;
    // Asks the save root linked in for a save of the player data; never saves inside the call.
    void ForceSave();

    // The region shown last: a town id, an empty id for the world map, absent for a new player.
    Shared::SettingsID LastActiveRegion;
    TownMap Towns;
    bool FoundryRewardClaimed = false;
    std::vector<DataBooster> Boosters;
    std::vector<DataArtifact> Artifacts;
    std::vector<DataArtifact> ArtifactsMerge;
    // The last artifact instance id given out.
    int32_t ArtifactInstanceId = 0;
    Ostrel::Game::TutorialSetup TutorialSetup;
    DataExpeditions Expeditions;
    DataRace Race;
    DataMapRewards MapRewards;
    std::vector<AdSlotItem> AdSlotItems;
    Shared::DateTime AdSlotBlockedUntil;
    int32_t BirdSpawnCount = 0;
    bool BirdUnlocked = false;
    bool SeaAnimalUnlocked = false;

    // The statistics component the towns link to (not saved, not owned).
    ITownStatistics* Statistics = nullptr;
    // Where the world's records send their save requests (not saved, not owned).
    ISaveRequest* SaveRequest = nullptr;

    static void DescribeType(Shared::Json::TypeBuilder<DataWorld>& t);

private:
    DataTown& Add(const Shared::SettingsID& townID, int32_t level);
};

} // namespace Ostrel::Game
