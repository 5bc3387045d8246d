#include "Simulation/Data/DataTown.h"

namespace Ostrel::Game
{

void DataTown::InitStatistics(::Statistics* statistics)
{
    Statistics = statistics;
    Production.Statistics = statistics;
    Stable.Statistics = statistics;
    for (const std::unique_ptr<DataDock>& dock : Port.m_Docks)
        dock->Statistics = statistics;
}

void DataTown::PromoteAndClear()
{
    Production = DataProduction();
    Stable = DataStable();
    Port = DataPort();
    DeactivationTime = Shared::DateTime();
    InitStatistics(Statistics);
}

} // namespace Ostrel::Game
