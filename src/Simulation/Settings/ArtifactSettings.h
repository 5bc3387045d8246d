#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Shared/SettingsID.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"
#include "Simulation/Settings/Sprite.h"

#include <cstdint>
#include <vector>

// One artifact kind: the unit kind it is assigned to, the booster it activates and that booster's
// value, duration and cooldown per rank. The number of booster setups is the highest rank.
class ArtifactSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{
        "Artifact", "Settings/Settings_Artifact"};

    // The arguments of the booster an artifact of one rank creates.
    class BoosterSetup
    {
    public:
        double BoosterValue = 0.1;
        // Seconds.
        double Duration = 120.0;
        double Cooldown = 60.0;

        static void DescribeType(Ostrel::Shared::Json::TypeBuilder<BoosterSetup>& t);
    };

    // The picture of a rank; empty when rank is outside Images.
    Ostrel::Game::Sprite GetSprite(int32_t rank) const;

    int32_t Name = 0;
    AssignmentType Assignment = AssignmentType::Dock;
    Ostrel::Shared::SettingsID Booster;
    std::vector<BoosterSetup> BoosterSetups;
    std::vector<Ostrel::Game::Sprite> Images;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<ArtifactSettings>& t);
};
