#pragma once

#include "Shared/SettingsID.h"

class Statistics;

namespace Ostrel::Game
{

// The statistics of each town as the world records link to them. The player data's statistics
// component implements it.
class ITownStatistics
{
public:
    virtual ~ITownStatistics() = default;

    // The counters of the town id: an id without a value gives the counters of no known town; a
    // new town id gets its counters on first use. Never null; the object keeps them.
    virtual ::Statistics* TownStatistics(const Shared::SettingsID& townID) = 0;
};

} // namespace Ostrel::Game
