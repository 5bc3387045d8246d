/*
 * Pays out the plain currency reward and describes the saved members of each reward kind. A claim
 * arrives through RewardT, which casts the general context before the typed Claim runs. Each
 * description names its base, so a derived kind lists only the members it adds.
 */
#include "Simulation/Quests/Rewards.h"

#include "Shared/Json/TypeBuilder.h"

#include "Simulation/Data/IUserData.h"

namespace Ostrel::Game
{

// Has no failing path of its own, so it reports true once AddCurrency returns. It keeps no record
// of the claim: a second call adds Amount again.
bool CurrencyReward::Claim(IContext& context)
{
    context.UserData().AddCurrency(Amount, context.Source());
    return true;
}

void Reward::DescribeType(Shared::Json::TypeBuilder<Reward>& t)
{
    t.Name("Ostrel.Game.Reward").Field("hack", &Reward::hack);
}

void CurrencyReward::DescribeType(Shared::Json::TypeBuilder<CurrencyReward>& t)
{
    t.Name("Ostrel.Game.CurrencyReward").Base<Reward>().Field("Amount", &CurrencyReward::Amount);
}

void CurrencyPortReward::DescribeType(Shared::Json::TypeBuilder<CurrencyPortReward>& t)
{
    // Building on CurrencyReward brings in Amount, and through Reward also "hack".
    t.Name("Ostrel.Game.CurrencyPortReward")
        .Base<CurrencyReward>()
        .Field("Multiplier", &CurrencyPortReward::Multiplier);
}

void CurrencyWorldReward::DescribeType(Shared::Json::TypeBuilder<CurrencyWorldReward>& t)
{
    t.Name("Ostrel.Game.CurrencyWorldReward")
        .Base<CurrencyReward>()
        .Field("Multiplier", &CurrencyWorldReward::Multiplier);
}

void BlueprintReward::DescribeType(Shared::Json::TypeBuilder<BlueprintReward>& t)
{
    t.Name("Ostrel.Game.BlueprintReward")
        .Base<Reward>()
        .Field("Blueprint", &BlueprintReward::Blueprint)
        .Field("Parts", &BlueprintReward::Parts);
}

void ArtefactReward::DescribeType(Shared::Json::TypeBuilder<ArtefactReward>& t)
{
    // The type name and "ArtifactID" are spelled differently; both are strings of the saved
    // format, so changing either stops matching existing data.
    t.Name("Ostrel.Game.ArtefactReward")
        .Base<Reward>()
        .Field("ArtifactID", &ArtefactReward::ArtifactID)
        .Field("Count", &ArtefactReward::Count);
}

void MultiplierReward::DescribeType(Shared::Json::TypeBuilder<MultiplierReward>& t)
{
    t.Name("Ostrel.Game.MultiplierReward").Base<Reward>().Field("Value", &MultiplierReward::Value);
}

void BoosterReward::DescribeType(Shared::Json::TypeBuilder<BoosterReward>& t)
{
    t.Name("Ostrel.Game.BoosterReward")
        .Base<Reward>()
        .Field("BoosterID", &BoosterReward::BoosterID)
        .Field("Count", &BoosterReward::Count);
}

} // namespace Ostrel::Game
