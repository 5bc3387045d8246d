#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"
#include "Simulation/Settings/Sprite.h"

#include <cstdint>
#include <vector>

// One captain kind: the unit kind it serves, the artifact slots it opens, the unit level it needs
// and the looks (name ranges and pictures) a captain of this kind can take.
class CaptainSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Captain",
                                                                                 "Settings/Settings_Captain"};

    // One look: the inclusive text-id range of the names of captains with it, and their picture.
    class UIInfo
    {
    public:
        int32_t NameIdStart = 0;
        int32_t NameIdEnd = 0;
        Ostrel::Game::Sprite Image;

        static void DescribeType(Ostrel::Shared::Json::TypeBuilder<UIInfo>& t);
    };

    std::vector<UIInfo> Variants;
    int32_t Description = 0;
    int32_t NumberOfSlots = 1;
    int32_t PremiumItemLevel = 4;
    AssignmentType Assigment = AssignmentType::Dock;
    // The unit level needed (grown per dock by the generic settings' captain unlock step).
    int32_t UnlockLevel = 1;
    Ostrel::Game::Currency BuyPriceExclusive;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<CaptainSettings>& t);
};
