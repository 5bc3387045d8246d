/*
 * Describes the ad-slot item and its animal enum to the JSON type builder, pairing each serialized
 * name with a member or a value; no item is read or written here.
 */
#include "Simulation/Settings/GuiAdSlotDefinition.h"

namespace Ostrel::Game
{

void GuiAdSlotDefinition::DescribeType(Shared::Json::TypeBuilder<GuiAdSlotDefinition>& t)
{
    using D = GuiAdSlotDefinition;
    t.Name("Ostrel.Game.GuiAdSlot+Definition")
        .Field("UID", &D::UID)
        .Field("OneTimeReward", &D::OneTimeReward)
        .Field("OneTimeRewardGameTime", &D::OneTimeRewardGameTime)
        .Field("AnimalUnlock", &D::AnimalUnlock)
        .Field("DailyLimit", &D::DailyLimit)
        .Field("GlobalRealtimeCooldown", &D::GlobalRealtimeCooldown)
        .Field("ItemCooldown", &D::ItemCooldown)
        .Field("ShowDuration", &D::ShowDuration)
        .Field("Reward", &D::Reward);
}

// An enum cannot hold a static member, so its description is a free function beside the class's
// static one.
void DescribeType(Shared::Json::TypeBuilder<GuiAdSlotAnimalUnlock>& t)
{
    t.Name("Ostrel.Game.GuiAdSlot+AnimalUnlock")
        .Value("INVALID", GuiAdSlotAnimalUnlock::INVALID)
        .Value("DOLPHIN", GuiAdSlotAnimalUnlock::DOLPHIN)
        .Value("SEAGULL", GuiAdSlotAnimalUnlock::SEAGULL);
}

} // namespace Ostrel::Game
