#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"

#include <cstdint>

namespace Ostrel::Game
{

// One reward as designers author it (the record of GeneralReward::Definition): in the generic
// settings, shop products, chests and, as a base, expedition rewards. The reward model
// (GeneralReward::Create) turns it into a reward; the first kind set wins there, in its own order
// (a positive Multiplier, a Booster id, port production, world production, a currency amount,
// blueprint parts, an artifact rank, fame).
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

    // Exactly one kind is set: Multiplier > 0; PortProduction > 0; WorldProduction > 0; a non-zero
    // Currency amount of a kind other than Invalid; ArtifactLevel >= 0; a Booster id; a BlueprintID
    // with BlueprintParts > 0; Fame > 0.
    bool IsValid() const;

    static void DescribeType(Shared::Json::TypeBuilder<GeneralRewardDefinition>& t);
};

} // namespace Ostrel::Game
