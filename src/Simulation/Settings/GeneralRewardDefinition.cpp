#include "Simulation/Settings/GeneralRewardDefinition.h"

namespace Ostrel::Game
{

void GeneralRewardDefinition::DescribeType(Shared::Json::TypeBuilder<GeneralRewardDefinition>& t)
{
    using D = GeneralRewardDefinition;
    t.Name("Ostrel.Game.GeneralReward+Definition")
        .Field("Multiplier", &D::Multiplier)
        .Field("PortProduction", &D::PortProduction)
        .Field("WorldProduction", &D::WorldProduction)
        .Field("Currency", &D::Currency)
        .Field("ArtifactLevel", &D::ArtifactLevel)
        .Field("Booster", &D::Booster)
        .Field("BlueprintID", &D::BlueprintID)
        .Field("BlueprintParts", &D::BlueprintParts)
        .Field("Fame", &D::Fame);
}

} // namespace Ostrel::Game
