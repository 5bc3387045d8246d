#include "Simulation/Data/DataPort.h"

namespace Ostrel::Game
{

void DataPort::InitDocks(int32_t maxDockCount, ::Statistics* statistics)
{
    while (int32_t(m_Docks.size()) < maxDockCount)
    {
        auto dock = std::make_unique<DataDock>();
        dock->Statistics = statistics;
        m_Docks.push_back(std::move(dock));
    }
}

} // namespace Ostrel::Game
