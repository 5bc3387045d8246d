#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"

#include <cstdint>

namespace Ostrel::Game
{

// One reward as designers author it (the record of GeneralReward::Definition): in the generic
// settings, shop products, chests and, as a base, expedition rewards. The reward model of the meta
// features turns it into a reward; the first matching kind wins there (a positive Multiplier, then
// a Booster id, then the others).
class GeneralRewardDefinition
{
public:
    int32_t Multiplier = 0;
    // Seconds of the town's, respectively the whole world's, income.
    float PortProduction = 0.0f;
    float WorldProduction = 0.0f;
    Ostrel::Game::Currency Currency;
    // -1: no artifact.
    int32_t ArtifactLevel = -1;
    Shared::SettingsID Booster;
    Shared::SettingsID BlueprintID;
    int32_t BlueprintParts = 0;
    int32_t Fame = 0;

    static void DescribeType(Shared::Json::TypeBuilder<GeneralRewardDefinition>& t);
};

} // namespace Ostrel::Game
