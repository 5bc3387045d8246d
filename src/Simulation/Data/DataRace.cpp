#include "Simulation/Data/DataRace.h"

#include "Simulation/Data/DataObject.h"
#include "Utils/CachedDateTime.h"

namespace Ostrel::Game
{

void DataRace::Reset()
{
    Races = 0;
    Charges = -1;
    Date = CachedDateTime::Now();
    SaveRequestFlag::Raise();
}

} // namespace Ostrel::Game
