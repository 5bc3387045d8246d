#pragma once

#include "Shared/DateTime.h"
#include "Shared/SettingsID.h"

#include <cstdint>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// One running global or town booster as the world save keeps it; the booster manager adds,
// updates and removes these in place and never asks for a save itself.
class DataBooster
{
public:
    // The owner of a global booster (any negative value means global).
    static constexpr int32_t GLOBAL_UNIT_ID = -1;

    // The booster settings.
    Shared::SettingsID BoosterId;
    // End of the active time, UTC.
    Shared::DateTime Expiration;
    // GLOBAL_UNIT_ID, or the id of the town's simulation for a town booster.
    int32_t UnitID = GLOBAL_UNIT_ID;

    static void DescribeType(Shared::Json::TypeBuilder<DataBooster>& t);
};

} // namespace Ostrel::Game
