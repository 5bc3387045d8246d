#pragma once

#include "Simulation/Data/DataBooster.h"

#include <vector>

namespace Ostrel::Game
{

// The part of the persisted world record the economy reads and writes: the running global and
// town boosters, saved with the world document.
class DataWorld
{
public:
    std::vector<DataBooster> Boosters;
};

} // namespace Ostrel::Game
