/*
 * Resets captain assignments in place; AssignmentIndex keeps its old value, since only State is
 * rewritten.
 */
#include "Simulation/Data/DataCaptain.h"

namespace Ostrel::Game
{

void DataCaptain::UnassignCaptains(std::vector<DataCaptain>& captains)
{
    for (DataCaptain& captain : captains)
    {
        if (captain.State == CaptainStatus::ASSIGNED)
            captain.State = CaptainStatus::HIRED;
    }
}

} // namespace Ostrel::Game
