/*
 * Restarts the race's daily counters; Town, Reward, Cooldowns and both flags survive the reset.
 */
#include "Simulation/Data/DataRace.h"

#include "Utils/CachedDateTime.h"

namespace Ostrel::Game
{

void DataRace::Reset()
{
    Races = 0;
    Charges = -1;
    Date = CachedDateTime::Now();
    if (SaveRequest != nullptr)
        SaveRequest->RequestSave();
}

} // namespace Ostrel::Game
