/*
 * Links a dock record to its statistics and marks its ship's name as used.
 */
#include "Simulation/Data/DataDock.h"

#include "Simulation/Settings/ShipBuilder.h"

namespace Ostrel::Game
{

void DataDock::Init(::Statistics* statistics)
{
    DataObject::Init(statistics);
    if (Ship.NameID > 0)
        ShipBuilder::MarkNameAsUsed(Ship.NameID);
}

} // namespace Ostrel::Game
