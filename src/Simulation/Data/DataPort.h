#pragma once

#include "Simulation/Data/DataCaptain.h"
#include "Simulation/Data/DataDock.h"

#include <cstdint>
#include <memory>
#include <vector>

class Statistics;

namespace Ostrel::Game
{

// The saved docks of a town, by dock index, and the town's dock captains. Each dock record is
// held by pointer because its dock keeps a reference to it for the dock's whole life.
class DataPort : public DataObject
{
public:
    // Links the port and every dock to the town's statistics.
    void Init(::Statistics* statistics) override;
    // Links the port and every dock (with its ship) to where their save requests go.
    void LinkSave(ISaveRequest* saveRequest) override;
    // Appends empty dock records, linked to the port's statistics and save request, until the
    // list holds maxDockCount; a longer list is left as it is.
    void InitDocks(int32_t maxDockCount);
    // The same, with the new docks linked to the statistics given (and the port's save request).
    void InitDocks(int32_t maxDockCount, ::Statistics* statistics);

    const std::vector<std::unique_ptr<DataDock>>& Docks() const { return m_Docks; }

    // Written under the key "Docks".
    std::vector<std::unique_ptr<DataDock>> m_Docks;
    std::vector<DataCaptain> DockCaptains;

    static void DescribeType(Shared::Json::TypeBuilder<DataPort>& t);
};

} // namespace Ostrel::Game
