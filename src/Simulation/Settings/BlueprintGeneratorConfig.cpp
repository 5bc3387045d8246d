/*
 * Describes the five category weights to the JSON type builder; the registered type name follows
 * the alias BlueprintGenerator::Config rather than the name of this class.
 */
#include "Simulation/Settings/BlueprintGeneratorConfig.h"

namespace Ostrel::Game
{

void BlueprintGeneratorConfig::DescribeType(Shared::Json::TypeBuilder<BlueprintGeneratorConfig>& t)
{
    using C = BlueprintGeneratorConfig;
    t.Name("Ostrel.Game.BlueprintGenerator+Config")
        .Field("Probability_Tiny", &C::Probability_Tiny)
        .Field("Probability_Small", &C::Probability_Small)
        .Field("Probability_Medium", &C::Probability_Medium)
        .Field("Probability_Big", &C::Probability_Big)
        .Field("Probability_Huge", &C::Probability_Huge);
}

} // namespace Ostrel::Game
