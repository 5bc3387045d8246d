/*
 * Forwards a record's save request to GameServices without reading the record.
 */
#include "Simulation/Services/DataObject.h"

#include "Simulation/Services/GameServices.h"

namespace Ostrel::Game
{

void DataObject::ForceSave()
{
    GameServices::RequestSave();
}

} // namespace Ostrel::Game
