/*
 * Checks that an authored reward sets exactly one kind, and registers its fields with the JSON
 * type builder.
 */
#include "Simulation/Settings/GeneralRewardDefinition.h"

namespace Ostrel::Game
{

bool GeneralRewardDefinition::IsValid() const
{
    // One entry per kind, so a new kind needs its own entry here. A kind made of two fields counts
    // only when both are set: a BlueprintID with 0 parts stays false.
    const bool kinds[] = {
        Multiplier > 0,
        PortProduction > 0.0f,
        WorldProduction > 0.0f,
        !Currency.Amount().IsZero() && Currency.Type() != E_Currency::Invalid,
        ArtifactLevel >= 0,
        Shared::SettingsIDExtensions::HasValue(Booster),
        Shared::SettingsIDExtensions::HasValue(BlueprintID) && BlueprintParts > 0,
        Fame > 0,
    };
    // Counting rejects both an empty reward and an ambiguous one: Fame 5 alone gives 1, but
    // together with Multiplier 2 it gives 2.
    int32_t set = 0;
    for (const bool kind : kinds)
        set += kind ? 1 : 0;
    return set == 1;
}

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
