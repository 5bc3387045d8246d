#pragma once

#include <cstdint>

// Which unit kind of a town a booster, a captain or an artifact applies to.
enum class AssignmentType : int32_t
{
    // The town's production.
    Production = 0,
    // The stable.
    Stable = 1,
    // Every dock of the town.
    Dock = 2,
    // Production, stable and every dock.
    All = 3,
};
