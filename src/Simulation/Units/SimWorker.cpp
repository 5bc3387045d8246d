/*
 * Computes a worker's phase progress: 2 seconds plus 1 extra of 4 gives 0.75.
 */
#include "Simulation/Units/SimWorker.h"

#include <algorithm>

double SimWorker::PhaseRatio01() const
{
    if (PhaseTimeMax <= 0.0)
        return 1.0;
    const double time = PhaseTimeExtra > 0.0 ? PhaseTime + PhaseTimeExtra : PhaseTime;
    return std::clamp(time / PhaseTimeMax, 0.0, 1.0);
}
