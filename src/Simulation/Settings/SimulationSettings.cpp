/*
 * Binds the simulation curves to named fields for the JSON type descriptions. SimulationSettings
 * holds one ProductionSetup2, which nests the lists of upgrade, star and stage rows, so each row
 * type has its own description. These functions only bind members; the row order the curves rely
 * on has to come from the data.
 */
#include "Simulation/Settings/SimulationSettings.h"

#include "Shared/Json/TypeBuilder.h"

using Ostrel::Shared::Json::TypeBuilder;

void UpgradeProgress::DescribeType(TypeBuilder<UpgradeProgress>& t)
{
    t.Name("UpgradeProgress")
        .Field("StartLevel", &UpgradeProgress::StartLevel)
        .Field("ValueMult", &UpgradeProgress::ValueMult)
        .Field("CostMult", &UpgradeProgress::CostMult);
}

void StarBonus::DescribeType(TypeBuilder<StarBonus>& t)
{
    // IsMinorStarUpgrade is worked out from StarsReward, where 1 is minor and 2 is big, so it has
    // no field.
    t.Name("StarBonus")
        .Field("LevelToAchieve", &StarBonus::LevelToAchieve)
        .Field("ValueMult", &StarBonus::ValueMult)
        .Field("CostMult", &StarBonus::CostMult)
        .Field("ExtraWorkers", &StarBonus::ExtraWorkers)
        .Field("StarsReward", &StarBonus::StarsReward)
        .Field("Timer", &StarBonus::Timer);
}

void StageSetup::DescribeType(TypeBuilder<StageSetup>& t)
{
    // ClearDebrisMultCost multiplies the stage's build price: 20 on a price of 100 gives 2000.
    t.Name("StageSetup")
        .Field("StartStage", &StageSetup::StartStage)
        .Field("ValueMult", &StageSetup::ValueMult)
        .Field("CostMult", &StageSetup::CostMult)
        .Field("BuildMultCost", &StageSetup::BuildMultCost)
        .Field("BuildTime", &StageSetup::BuildTime)
        .Field("ClearDebrisMultCost", &StageSetup::ClearDebrisMultCost)
        .Field("ClearDebrisTime", &StageSetup::ClearDebrisTime);
}

void ProductionSetup2::DescribeType(TypeBuilder<ProductionSetup2>& t)
{
    t.Name("ProductionSetup2")
        .Field("UpgradeProgress", &ProductionSetup2::UpgradeProgress)
        .Field("StarBonus", &ProductionSetup2::StarBonus)
        .Field("StageSetups", &ProductionSetup2::StageSetups);
}

void SimulationSettings::DescribeType(TypeBuilder<SimulationSettings>& t)
{
    t.Name("SimulationSettings").Base<Ostrel::Game::Settings>().Field("Setup", &SimulationSettings::Setup);
}
