#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"
#include "Simulation/Settings/Sprite.h"

#include <cstdint>

// The rank of a medal.
enum class MedalSet : int32_t
{
    Bronze = 0,
    Silver = 1,
    Gold = 2,
};

void DescribeType(Ostrel::Shared::Json::TypeBuilder<MedalSet>& t);

// One medal: earned when a counter of the whole game's statistics reaches TargetValue.
class MedalSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Medal",
                                                                                 "Settings/Settings_Medal"};

    int32_t Name = 0;
    int32_t Description = 0;
    Ostrel::Game::Sprite Image;
    MedalSet Set = MedalSet::Bronze;
    Ostrel::Game::Currency Reward = Ostrel::Game::Currency::Hard(LargeNumber(1));
    // Hidden until earned.
    bool Secret = false;
    // Earned once only; otherwise repeatable.
    bool OnlyOnce = false;
    bool ShowProgressbar = true;
    int64_t TargetValue = 1;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<MedalSettings>& t);
};
