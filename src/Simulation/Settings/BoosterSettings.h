#pragma once

#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Enums/BoosterType.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"

#include <cstdint>

// One kind of booster: its effect, strength, duration, cooldown, world time scale and the units
// of a town it applies to. Durations and cooldowns are seconds; a negative duration is permanent.
class BoosterSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Booster",
                                                                                 "Settings/Settings_Booster"};
    // A TimeScale of at least this marks a booster that speeds up the whole world.
    static constexpr float TIME_SCALE_MIN = 0.9999f;

    // Text ids of the shop name and of the effect description.
    int32_t ShopName = 0;
    int32_t EffectDescription = 0;
    BoosterType Type = BoosterType::LoadSpeed;
    // Strength as a fraction (0.5 = +50 %).
    double Value = 0.0;
    double DurationInSeconds = -1.0;
    // Time after expiry before a manual booster can be used again.
    double CooldownInSeconds = -1.0;
    // Text id of the display name; its text may hold "{0}" for the duration.
    int32_t Name = 0;
    float TimeScale = -1.0f;
    AssignmentType Placement = AssignmentType::All;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<BoosterSettings>& t);
};
