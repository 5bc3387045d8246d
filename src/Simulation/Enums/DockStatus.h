#pragma once

#include <cstdint>

// The life of a dock, in order (SimDock::DockStatus). The value is stored in the dock's saved
// record, so the numbers must not change.
enum class DockStatus : int32_t
{
    // Constructed; GameInit has not run.
    NOT_INITIALIZED = 0,
    // Not yet shown.
    HIDDEN = 1,
    // Shown; waits for the previous dock's level.
    REVEALED = 2,
    // Debris blocks the dock; clearing can be bought.
    WAIT_FOR_CLEAR_DEBRIS_START = 3,
    // The debris timer runs.
    CLEARING_DEBRIS = 4,
    // Building can be bought.
    WAIT_FOR_BUILD_START = 5,
    // Built by taps.
    BUILDING = 6,
    // Built; waits for its first ship.
    WAITING_FOR_SHIP_ACTIVATION = 7,
    // Working.
    ACTIVE = 8,
    // The rebuild timer after a big star runs.
    REBUILDING = 9,
    // Rebuilt; waits for the player.
    REBUILDING_WAIT_FOR_ACTIVATION = 10,
};

// The lowest and highest value a dock status can have.
inline constexpr int32_t DOCK_STATUS_FIRST = int32_t(DockStatus::NOT_INITIALIZED);
inline constexpr int32_t DOCK_STATUS_LAST = int32_t(DockStatus::REBUILDING_WAIT_FOR_ACTIVATION);
