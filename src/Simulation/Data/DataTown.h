#pragma once

#include "Shared/DateTime.h"
#include "Shared/Json/ICustomSerialization.h"
#include "Simulation/Data/ChestSpawnData.h"
#include "Simulation/Data/DataObject.h"
#include "Simulation/Data/DataPort.h"
#include "Simulation/Data/DataProduction.h"
#include "Simulation/Data/DataStable.h"

#include <cstdint>
#include <vector>

class Statistics;

namespace Ostrel::Game
{

// The persisted record of one town, changed in place by the town's simulation: its units' records,
// its chest spawners, the moment it stopped earning online, its promotion tier and whether its
// welcome reward was taken. Its Statistics (from DataObject) is the town's statistics, which every
// unit record of the town shares.
//
// Level: -1 locked, 0 can be unlocked, 1 and above available. A town at level 0 or below is written
// as an empty object and reads back locked (-1): whether it can be unlocked is not kept in a save.
class DataTown : public DataObject, public Shared::Json::ICustomSerialization
{
public:
    DataTown() { Level = -1; }

    // Links this record and every unit record to the town's statistics.
    void Init(::Statistics* statistics) override;
    // Links this record and every unit record to where their save requests go.
    void LinkSave(ISaveRequest* saveRequest) override;
    // For a promotion: fresh production, stable and dock records (no docks yet; the town adds them
    // for its new dock count) that keep the captains, every assigned one back to hired; no chest
    // spawners and no deactivation time; all linked to the town's statistics and save request. Level, tier
    // and the welcome reward flag are not changed here.
    void PromoteAndClear();

    bool IsLocked() const { return Level <= 0; }
    bool IsAvailable() const { return Level > 0; }
    bool CanBeUnlocked() const { return Level == 0; }
    // True sets the level to 0; false does nothing.
    void SetCanBeUnlocked(bool value);

    // Locked and unlockable towns are written as {}.
    bool SkipWholeContent() const override { return Level <= 0; }

    DataProduction Production;
    DataStable Stable;
    DataPort Port;
    std::vector<ChestSpawnData> ChestSpawnInfo;
    // When the town stopped earning online, UTC; 0 ticks means not set.
    Shared::DateTime DeactivationTime;
    int32_t TownTier = 0;
    // The town's welcome reward was granted.
    bool UnlockRewardClaimed = false;

    static void DescribeType(Shared::Json::TypeBuilder<DataTown>& t);
};

} // namespace Ostrel::Game
