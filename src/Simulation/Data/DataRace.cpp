#include "Simulation/Data/DataRace.h"

#include "Shared/CachedDateTime.h"
#include "Simulation/Services/GameServices.h"

namespace Ostrel::Game
{

void DataRace::Reset()
{
    Races = 0;
    Charges = -1;
    Date = CachedDateTime::Now();
    GameServices::RequestSave();
}

} // namespace Ostrel::Game
