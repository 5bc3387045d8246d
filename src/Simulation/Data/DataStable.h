#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Data/DataCaptain.h"
#include "Simulation/Data/DataObject.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// The saved state of a town's stable. Waggons are not saved: after a load the fleet starts again.
class DataStable : public DataObject
{
public:
    std::vector<DataCaptain> Captains;
    // Low-production ad boosts used on the local day of AdLowProductionLastUsed.
    int32_t AdLowProductionUseCount = 0;
    // Local date and time of the last such boost; the zero date-time when never used.
    Shared::DateTime AdLowProductionLastUsed;

    static void DescribeType(Shared::Json::TypeBuilder<DataStable>& t);
};

} // namespace Ostrel::Game
