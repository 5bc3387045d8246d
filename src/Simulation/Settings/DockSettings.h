#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"

#include <cstdint>
#include <string>
#include <vector>

// The look of one dock position: its art templates, its offset in the port scene and the ship that
// belongs to it (whose category the dock unlocks when it is built).
class DockSetting
{
public:
    // The art template of a star stage (callers pass 0 to 5): the stem, stage + 1 in two digits, then
    // "_v" and the variant in two digits ("DockArt03_v12").
    std::string PrefabName(int32_t stage) const;

    Ostrel::Shared::SettingsID Ship;
    std::string ArtPrefabPath = "DockArt";
    int32_t ArtPrefabVariant = 1;
    float XOffset = 0.0f;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<DockSetting>& t);
};

// The visual layout of a port's row of docks: entry i belongs to dock i of every port that names
// this set (PortSettings::VisualDocks). None of it reaches the simulation.
class DockSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Dock",
                                                                                 "Settings/Settings_Dock"};

    std::vector<DockSetting> DockSettingArray;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<DockSettings>& t);
};
