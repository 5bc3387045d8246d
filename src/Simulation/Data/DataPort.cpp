/*
 * Grows a port's dock list and passes the statistics and save links down to its docks.
 */
#include "Simulation/Data/DataPort.h"

namespace Ostrel::Game
{

void DataPort::Init(::Statistics* statistics)
{
    DataObject::Init(statistics);
    for (const std::unique_ptr<DataDock>& dock : m_Docks)
    {
        if (dock)
            dock->Init(statistics);
    }
}

void DataPort::LinkSave(ISaveRequest* saveRequest)
{
    DataObject::LinkSave(saveRequest);
    for (const std::unique_ptr<DataDock>& dock : m_Docks)
    {
        if (dock)
            dock->LinkSave(saveRequest);
    }
}

void DataPort::InitDocks(int32_t maxDockCount)
{
    InitDocks(maxDockCount, Statistics);
}

void DataPort::InitDocks(int32_t maxDockCount, ::Statistics* statistics)
{
    // With 2 docks and maxDockCount 4, two are added; the existing ones are not relinked.
    while (int32_t(m_Docks.size()) < maxDockCount)
    {
        auto dock = std::make_unique<DataDock>();
        dock->Init(statistics);
        // SaveRequest may still be null here; a later LinkSave reaches the new dock.
        dock->LinkSave(SaveRequest);
        m_Docks.push_back(std::move(dock));
    }
}

} // namespace Ostrel::Game
