#pragma once

#include <cstdint>

// The phases of everything that walks or sails a work cycle: the production's workers, the dock
// workers and the ships. Each kind uses the subset that fits it.
enum class SimWorkerPhase : int32_t
{
    // Waiting at its idle place (a ship: stopped).
    Idle = 0,
    // At the pick-up point, waiting to load (a ship: at its dock, waiting for cargo and a start).
    WaitingForLoading = 1,
    Loading = 2,
    // On the way to where the cargo goes (a ship: sailing out).
    TravelingToTarget = 3,
    Unloading = 4,
    // On the way back to the pick-up point (a ship: sailing home).
    TravelingBack = 5,
    // The production's workers leaving and reaching their idle place.
    TravelingFromIdle = 6,
    TravelingToIdle = 7,
    // Ships only.
    BattleWithPirates = 8,
    Repair = 9,
};
