#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Data/DataObject.h"
#include "Simulation/Data/DataPort.h"
#include "Simulation/Data/DataProduction.h"
#include "Simulation/Data/DataStable.h"

#include <cstdint>

class Statistics;

namespace Ostrel::Game
{

// The persisted record of one town, changed in place by the town's simulation: its units' records,
// the moment it stopped earning online and its promotion tier. Its Statistics (from DataObject) is
// the town's statistics, which every unit record of the town shares.
class DataTown : public DataObject
{
public:
    // Links this record and every unit record to the town's statistics.
    void InitStatistics(::Statistics* statistics);
    // For a promotion: fresh production, stable and dock records (no docks yet; the town adds them
    // for its new dock count), no deactivation time, all linked to the town's statistics. The
    // tier is not changed here.
    void PromoteAndClear();

    DataProduction Production;
    DataStable Stable;
    DataPort Port;
    // When the town stopped earning online, UTC; 0 ticks means not set.
    Shared::DateTime DeactivationTime;
    int32_t TownTier = 0;
};

} // namespace Ostrel::Game
