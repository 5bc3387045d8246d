#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Units/SimUnit.h"

// What a town reads of its units' level data to price its income.
namespace UnitOutput
{

// The unit's raw, respectively boosted, current output per second; zero before its level data.
inline LargeNumber RawValuePerSec(const SimUnit& unit)
{
    const auto& data = unit.SimData().RawCurrentLevelData;
    return data ? data->ValuePerSec : LargeNumber();
}

inline LargeNumber ValuePerSec(const SimUnit& unit)
{
    const auto& data = unit.SimData().CurrentLevelData;
    return data ? data->ValuePerSec : LargeNumber();
}

// a when a < b, else b.
inline LargeNumber Smaller(const LargeNumber& a, const LargeNumber& b)
{
    return a < b ? a : b;
}

} // namespace UnitOutput
