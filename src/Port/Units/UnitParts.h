#pragma once

#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>

namespace Ostrel::Game
{

// The parts of a unit's building that come with the dock visuals: the building stage shown for
// the unit's stars, and the cargo pile that grows with the stored cargo. The farm and the stable
// reach them through these, so any component that draws them can serve.
class IUnitStages
{
public:
    virtual ~IUnitStages() = default;
    // Shows the stage of that many stars.
    virtual void Show(int32_t stars) = 0;
};

class IUnitCargoPile
{
public:
    virtual ~IUnitCargoPile() = default;
    // The range the pile scales against and how many stages it may show.
    virtual void Init(const LargeNumber& minCargo, const LargeNumber& maxCargo, int32_t maxStages) = 0;
    // The cargo to show (forced: at once, without the pile's own glide).
    virtual void SetCargo(const LargeNumber& cargo, bool force) = 0;
};

} // namespace Ostrel::Game
