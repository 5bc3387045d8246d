#pragma once

#include "Shared/Json/TypeBuilder.h"

namespace Ostrel::Game
{

// The ship-category weights of the blueprint generator (BlueprintGenerator::Config), authored in the
// generic settings.
class BlueprintGeneratorConfig
{
public:
    float Probability_Tiny = 1.0f;
    float Probability_Small = 1.0f;
    float Probability_Medium = 1.0f;
    float Probability_Big = 1.0f;
    float Probability_Huge = 1.0f;

    static void DescribeType(Shared::Json::TypeBuilder<BlueprintGeneratorConfig>& t);
};

} // namespace Ostrel::Game
