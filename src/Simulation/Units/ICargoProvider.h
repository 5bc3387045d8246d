#pragma once

#include "Simulation/Numbers/LargeNumber.h"

// A cargo holder that feeds another unit: the production feeds the stable's waggons, a dock feeds
// its workers and its ship.
class ICargoProvider
{
public:
    virtual ~ICargoProvider() = default;

    virtual LargeNumber StoredCargo() const = 0;
    // Hands over min(StoredCargo, requestedCargo) and takes it out of the store. A negative request
    // puts that amount back into the store.
    virtual LargeNumber ProvideCargo(const LargeNumber& requestedCargo) = 0;
};
