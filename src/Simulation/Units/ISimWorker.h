#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Units/SimWorkerPhase.h"

// The read-only view of a worker or a ship that the visuals follow.
class ISimWorker
{
public:
    virtual ~ISimWorker() = default;

    virtual SimWorkerPhase CurrentPhase() const = 0;
    // Progress through the current phase, 0..1.
    virtual double PhaseRatio01() const = 0;
    // The cargo of the current trip as the visuals show it.
    virtual LargeNumber LastCargo() const = 0;
};
