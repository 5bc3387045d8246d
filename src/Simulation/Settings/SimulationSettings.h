#pragma once

#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"

#include <cstdint>
#include <vector>

// One segment of the upgrade curve.
class UpgradeProgress
{
public:
    // First level of the segment (not read for row 0, which starts at level 1).
    int32_t StartLevel = 1;
    // Output and price factors per level inside the segment, also of its first level.
    double ValueMult = 1.05;
    double CostMult = 1.05;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<UpgradeProgress>& t);
};

// One star milestone of the upgrade curve.
class StarBonus
{
public:
    // A row rewarding fewer than 2 stars is a minor star; any other a big star.
    bool IsMinorStarUpgrade() const { return StarsReward < 2; }

    int32_t LevelToAchieve = 1;
    // Extra output and price factors at that level.
    double ValueMult = 1.0;
    double CostMult = 1.0;
    // Workers added from that level on.
    int32_t ExtraWorkers = 0;
    int32_t StarsReward = 1;
    // Seconds; the dock rebuild duration at a big star's level.
    double Timer = 10.0;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<StarBonus>& t);
};

// One segment of dock stages (stage = dock index + 1).
class StageSetup
{
public:
    // First stage of the segment (not read for row 0, which starts at stage 1).
    int32_t StartStage = 1;
    // Output, upgrade price and build price factors per stage.
    double ValueMult = 10.0;
    double CostMult = 20.0;
    double BuildMultCost = 20.0;
    // Seconds.
    double BuildTime = 0.0;
    // The debris clearing price as a multiple of the stage's build price, and its time in seconds.
    double ClearDebrisMultCost = 20.0;
    double ClearDebrisTime = 20.0;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<StageSetup>& t);
};

// The curve part of a unit setup, shared read-only by every port and tier that names it. The rows
// must keep: at least one upgrade row; StartLevel, LevelToAchieve and StartStage strictly increasing
// (from row 1 on for the first and last); at least one stage row for docks.
class ProductionSetup2
{
public:
    std::vector<::UpgradeProgress> UpgradeProgress;
    std::vector<::StarBonus> StarBonus;
    std::vector<::StageSetup> StageSetups;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<ProductionSetup2>& t);
};

// A set of simulation curves, named by the port settings once per unit kind.
class SimulationSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{
        "Simulation", "Settings/Settings_Simulation"};

    ProductionSetup2 Setup;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<SimulationSettings>& t);
};
