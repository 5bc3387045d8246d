#pragma once

#include "Simulation/Numbers/LargeNumber.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Ostrel::Game
{

// The level a unit needs to keep up with the production it serves: from its level, two levels a
// step (never past maxLevel) until its value per second is 10 % over the reference; and whether it
// makes less than half the reference now. valueAt(level) is the unit's value per second at a
// level; canStep false (a unit without its production setup) leaves the level as it is.
template <class ValueAt>
std::pair<int32_t, bool> RecommendLevel(int32_t level, int32_t maxLevel, LargeNumber value,
                                        const LargeNumber& referenceProduction, bool canStep,
                                        ValueAt&& valueAt)
{
    if (referenceProduction <= value)
        return {level, false};
    const bool warning = value * LargeNumber(2) < referenceProduction;
    const LargeNumber enough = referenceProduction * LargeNumber(1.1);
    while (canStep && level < maxLevel && value < enough)
    {
        level = std::min(level + 2, maxLevel);
        value = valueAt(level);
    }
    return {level, warning};
}

} // namespace Ostrel::Game
