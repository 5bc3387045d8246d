#pragma once

#include "Shared/DateTime.h"
#include "Shared/Json/ICustomSerialization.h"
#include "Simulation/Data/DataObject.h"
#include "Simulation/Data/DataShip.h"
#include "Simulation/Enums/DockStatus.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>

namespace Ostrel::Game
{

// The saved state of one dock. The dock writes each field in the same step that changes its own
// copy. A dock whose status is below REVEALED is written as an empty object, so it starts as a new
// dock at every load.
class DataDock : public DataObject, public Shared::Json::ICustomSerialization
{
public:
    // NOT_INITIALIZED and HIDDEN docks are written as {}.
    bool SkipWholeContent() const override { return Status < ::DockStatus::REVEALED; }
    // Links the dock and its ship.
    void LinkSave(ISaveRequest* saveRequest) override
    {
        DataObject::LinkSave(saveRequest);
        Ship.SaveRequest = saveRequest;
    }

    DataShip Ship;
    // The dock's stored cargo.
    LargeNumber Cargo;
    ::DockStatus Status = ::DockStatus::NOT_INITIALIZED;
    // Build taps made so far.
    double ElapsedDockBuildSteps = 0.0;
    // Rewarded-ad speed-ups used on the debris timer.
    int32_t DebrisClearSpeedupUsed = 0;
    // UTC end times of the debris clearing and of the rebuild.
    Shared::DateTime DebrisClearTimeEnd;
    Shared::DateTime RebuildTimeEnd;

    static void DescribeType(Shared::Json::TypeBuilder<DataDock>& t);
};

} // namespace Ostrel::Game
