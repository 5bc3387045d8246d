#pragma once

#include "Shared/DateTime.h"
#include "Shared/SettingsID.h"
#include "Simulation/Enums/AssignmentType.h"

#include <cstdint>

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// One owned artifact (a stack of Count of one type and rank), free or placed on a unit slot.
class DataArtifact
{
public:
    // The artifact settings.
    Shared::SettingsID SettingsId;
    int32_t Id = 0;
    // Where it is placed: town, unit slot and slot number.
    int32_t PortId = 0;
    int32_t AssignmentIndex = 0;
    int32_t Slot = 0;
    ::AssignmentType Assignment = ::AssignmentType::Production;
    int32_t Count = 0;
    int32_t Rank = 0;
    // The artifact's booster: end of its active time and of its cooldown.
    Shared::DateTime BoosterExpiration;
    Shared::DateTime BoosterCooldown;

    static void DescribeType(Shared::Json::TypeBuilder<DataArtifact>& t);
};

} // namespace Ostrel::Game
