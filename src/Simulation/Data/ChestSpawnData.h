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

// The saved state of one chest spawner of a town.
class ChestSpawnData
{
public:
    // The chest settings.
    Shared::SettingsID ChestID;
    // Chests spawned since LastReset, and chests waiting to be collected.
    int32_t Spawned = 0;
    int32_t Active = 0;
    Shared::DateTime NextSpawn;
    bool IsTutorial = false;
    Shared::DateTime LastReset;

    static void DescribeType(Shared::Json::TypeBuilder<ChestSpawnData>& t);
};

} // namespace Ostrel::Game
