#pragma once

#include "Simulation/Data/DataDock.h"

#include <cstdint>
#include <memory>
#include <vector>

class Statistics;

namespace Ostrel::Game
{

// The saved docks of a town, by dock index. Each record is held by pointer because its dock keeps
// a reference to it for the dock's whole life.
class DataPort
{
public:
    // Appends empty dock records, linked to the town's statistics, until the list holds
    // maxDockCount; a longer list is left as it is.
    void InitDocks(int32_t maxDockCount, ::Statistics* statistics);

    std::vector<std::unique_ptr<DataDock>> m_Docks;
};

} // namespace Ostrel::Game
