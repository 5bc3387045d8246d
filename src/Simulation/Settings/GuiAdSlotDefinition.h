#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

// The ambient animal an ad-slot item unlocks (GuiAdSlot::AnimalUnlock).
enum class GuiAdSlotAnimalUnlock : int32_t
{
    INVALID = 0,
    DOLPHIN = 1,
    SEAGULL = 2,
};

// One item of the special ad slot (the record of GuiAdSlot::Definition).
class GuiAdSlotDefinition
{
public:
    std::string UID;
    bool OneTimeReward = false;
    // Seconds of play before the one-time reward is offered.
    double OneTimeRewardGameTime = 0.0;
    GuiAdSlotAnimalUnlock AnimalUnlock = GuiAdSlotAnimalUnlock::INVALID;
    int32_t DailyLimit = 1;
    // Seconds.
    double GlobalRealtimeCooldown = 0.0;
    double ItemCooldown = 0.0;
    // Seconds the item stays on show; 0 or less: until it is used.
    float ShowDuration = 10.0f;
    GeneralRewardDefinition Reward;

    static void DescribeType(Shared::Json::TypeBuilder<GuiAdSlotDefinition>& t);
};

void DescribeType(Shared::Json::TypeBuilder<GuiAdSlotAnimalUnlock>& t);

} // namespace Ostrel::Game
