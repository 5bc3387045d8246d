#pragma once

#include "Simulation/Numbers/LargeNumber.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Ostrel::Game
{

// The one rule of the level a unit (the farm, the stable) needs to keep up with the docks it serves.
struct RecommendedLevel
{
    // Below this share of the reference the unit is low (a warning), not just below.
    static constexpr double LOW_SHARE = 0.5;
    // The recommended level must give this many times the reference.
    static constexpr double ENOUGH_SHARE = 1.1;
    // The recommendation climbs in steps of this many levels.
    static constexpr int32_t LEVEL_STEP = 2;

    // (level, low) for a unit at level making value per second against the reference: its own level
    // and not low when it makes the reference already; else low when it makes less than half of it,
    // and the level climbs from its own in steps of two (never past maxLevel) while that level's
    // value per second, valueAt(level), is below 1.1 x the reference. canStep false (a unit without
    // its level setup) keeps its own level.
    template <class ValueAt>
    static std::pair<int32_t, bool> Recommend(int32_t level, int32_t maxLevel, LargeNumber value,
                                              const LargeNumber& reference, bool canStep, ValueAt&& valueAt)
    {
        if (reference <= value)
            return {level, false};
        const bool low = value * LargeNumber(1.0 / LOW_SHARE) < reference;
        const LargeNumber enough = reference * LargeNumber(ENOUGH_SHARE);
        while (canStep && level < maxLevel && value < enough)
        {
            level = std::min(level + LEVEL_STEP, maxLevel);
            value = valueAt(level);
        }
        return {level, low};
    }
};

} // namespace Ostrel::Game
