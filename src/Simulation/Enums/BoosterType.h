#pragma once

#include <cstdint>

// What a booster does to the level data of a unit (see Booster::Apply).
enum class BoosterType : int32_t
{
    // Shorter load time, value per second raised to match.
    LoadSpeed = 0,
    // Shorter unload time, value per second raised to match.
    UnloadSpeed = 1,
    // Shorter travel time, value per second raised to match.
    TravelSpeed = 2,
    // All three times shorter, value per second raised three times.
    TotalTime = 3,
    // No effect on level data; the dock sums its ship's fame boosters.
    Fame = 4,
    // Value per second plus the raw value per second times the strength.
    Capacity = 5,
    // Next-level cost plus the raw next-level cost times the strength.
    UpgradeCost = 6,
    // Value per second times (1 + strength); a ship also sums these.
    MoneyIncome = 7,
    TotalProduction = 8,
    // The global kinds raise the value per second; their world speed-up comes from the settings'
    // time scale.
    Global_2x = 9,
    Global_25x = 10,
    Global_5x = 11,
    Global_10x = 12,
    // Shorter travel time only, no value compensation.
    TravelSpeed_NoProductionBoost = 13,
    Global_3x = 14,
};
