#pragma once

#include "Simulation/Numbers/Currency.h"

// The build and debris values of one dock stage (SimUtils::ComputeExtraDockData); empty when
// made.
class ExtraDataDocks
{
public:
    Ostrel::Game::Currency BuildCost;
    Ostrel::Game::Currency ClearDebrisCost;
    // Seconds.
    double ClearDebrisTime = 0;
};
