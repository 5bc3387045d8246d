#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"

#include <cstdint>

namespace Ostrel::Game
{

// One cargo kind a town trades: its name; its pictures are the kind's two sprites.
class CommoditySettings : public Settings
{
public:
    static constexpr Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Commodity",
                                                                         "Settings/Settings_Commodity"};

    int32_t CommodityName = 0;

    static void DescribeType(Shared::Json::TypeBuilder<CommoditySettings>& t);
};

} // namespace Ostrel::Game
