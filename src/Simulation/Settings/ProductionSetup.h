#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/SimulationSettings.h"

#include <cstdint>
#include <memory>
#include <span>

// The level-1 values of one unit kind of a town.
class ProductionInitValue
{
public:
    int32_t MaxLevel = 300;
    LargeNumber ValuePerSec = LargeNumber(10);
    Ostrel::Game::Currency Cost;
    Ostrel::Game::Currency UnlockCost;
    // Seconds.
    double LoadTime = 1.0;
    double TravelTime = 1.0;
    double UnloadTime = 1.0;
    int32_t Workers = 1;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<ProductionInitValue>& t);
};

// The initial values of one dock stage, computed at run time: the eight base values plus the
// stage's build and debris values (zero until the stage computation fills them).
class ProductionInitValueDocks : public ProductionInitValue
{
public:
    explicit ProductionInitValueDocks(const ProductionInitValue& orig) : ProductionInitValue(orig) {}

    Ostrel::Game::Currency BuildCost;
    double BuildTime = 0.0;
    Ostrel::Game::Currency ClearDebrisCost;
    double ClearDebrisTime = 0.0;
};

// What a unit is built from: its level-1 values and the curves of its simulation settings. The
// curve rows are views of the simulation settings' own rows (which live as long as the loaded
// settings), shared by every setup that names them. A new setup holds default initial values and
// no rows.
class ProductionSetup
{
public:
    int32_t MaxLevel() const { return InitValues->MaxLevel; }

    std::shared_ptr<ProductionInitValue> InitValues = std::make_shared<ProductionInitValue>();
    std::span<const ::UpgradeProgress> UpgradeProgress;
    std::span<const ::StarBonus> StarBonus;
    std::span<const ::StageSetup> StageSetups;
};
