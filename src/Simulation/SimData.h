#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>
#include <memory>

// The computed values of one level of one economic unit (production, stable or dock). The
// formulas fill new records; boosters change copies of them. Every number starts at zero except
// CargoToMoneyRatio, which starts at 1.
class SimData
{
public:
    // Money paid per unit of cargo a ship delivers.
    static constexpr double DEFAULT_CARGO_TO_MONEY_RATIO = 1.0;

    // True when StarReward < 2 (also for -1, no star at this level).
    bool IsMinorStarUpgrade() const { return StarReward < 2; }

    // Throughput per second at this level.
    LargeNumber ValuePerSec;
    // Price of going to the next level, before the global price modifier.
    Ostrel::Game::Currency NextLevelCost;
    // Cargo one worker (or waggon) moves per cycle, and the whole unit per full cycle.
    LargeNumber PerWorkerCapacity;
    LargeNumber TotalCapacity;
    // Seconds to load, of travel per work cycle, and to unload.
    double LoadTime = 0;
    double TravelTime = 0;
    double UnloadTime = 0;
    int32_t Workers = 0;
    double CargoToMoneyRatio = DEFAULT_CARGO_TO_MONEY_RATIO;
    // Big stars reached at this level.
    int32_t ActiveStars = 0;
    // At exactly a big star's level, that star's timer in seconds; else 0.
    double StarTimer = 0;
    // Stars rewarded at exactly this level; -1 when the level is no star level.
    int32_t StarReward = 0;
};

// The four level records a unit holds: the formulas' values for the current and the next level,
// and copies of them with every applied booster applied. All four are empty until the unit first
// computes its level data; every recomputation puts four new records in place, so a caller that
// kept an earlier record keeps that record unchanged.
class SimUnitData
{
public:
    std::shared_ptr<SimData> RawCurrentLevelData;
    std::shared_ptr<SimData> RawNextLevelData;
    std::shared_ptr<SimData> CurrentLevelData;
    std::shared_ptr<SimData> NextLevelData;
};
