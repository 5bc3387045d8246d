/*
 * Turns a designer's definition into one concrete reward, sized from the economy the host reports
 * at that moment. Create walks a fixed chain of tests and returns at the first field that is set,
 * so a definition with several fields set still yields a single reward. Boosters and artifacts go
 * through two local helpers, which log an error and give nullptr when the object cannot be had.
 * Callers must be ready for nullptr, from such a failure or from a definition that sets nothing.
 */
#include "Simulation/Boosters/GeneralReward.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
std::unique_ptr<GeneralReward> BoosterReward(const Shared::SettingsID& id)
{
    const GameSettings* settings = GameSettings::Instance();
    // Absent game settings and an absent booster table end in the same null as an unknown id, so
    // one error line covers all three.
    const BoosterSettings* booster =
        settings != nullptr && settings->Boosters ? settings->Boosters->Get(id) : nullptr;
    if (booster == nullptr)
    {
        Shared::Log::ErrorAlways("GeneralReward: no booster settings '" + id.ToString() + "'");
        return nullptr;
    }
    return RewardBooster::Create(std::make_unique<::Booster>(*booster));
}

std::unique_ptr<GeneralReward> ArtifactReward(int32_t level, const IRewardHost& host)
{
    IArtifactManager* artifacts = host.Artifacts();
    IArtifact* artifact = artifacts != nullptr
                              ? artifacts->GenerateArtifact(nullptr, false, AssignmentType::All, level, -1)
                              : nullptr;
    if (artifact == nullptr)
    {
        Shared::Log::ErrorAlways("GeneralReward: no artifact of rank " + std::to_string(level) +
                                 " could be made");
        return nullptr;
    }
    return RewardArtifact::Create(artifact);
}
} // namespace

std::unique_ptr<GeneralReward> GeneralReward::Create(const GeneralRewardDefinition& definition, SimPort* port,
                                                     const IRewardHost& host)
{
    // A multiplier wins over every other field: Multiplier 2 with Fame 10 gives only the card.
    if (definition.Multiplier > 0)
        return RewardMultiplier::Create(definition.Multiplier);
    // A set id decides the kind even when its lookup fails; the later fields are not tried
    // instead.
    if (Shared::SettingsIDExtensions::HasValue(definition.Booster))
        return BoosterReward(definition.Booster);
    // The seconds travel with the amount so that a refresh can size the coins again: 600 seconds
    // at 50 a second make 30000 now, and 48000 once the income is 80.
    if (definition.PortProduction > 0.0f)
        return RewardCurrencyPort::Create(host.PortProductionPerSec(port) *
                                              LargeNumber(definition.PortProduction),
                                          E_Currency::Soft, definition.PortProduction);
    if (definition.WorldProduction > 0.0f)
        return RewardCurrencyWorld::Create(host.WorldProductionPerSec() *
                                               LargeNumber(definition.WorldProduction),
                                           E_Currency::Soft, definition.WorldProduction);
    if (LargeNumber::ZERO < definition.Currency.Amount())
        return RewardCurrency::Create(definition.Currency);
    if (definition.BlueprintParts > 0)
        return RewardBlueprint::Create(Shared::SettingsIDExtensions::HasValue(definition.BlueprintID)
                                           ? definition.BlueprintID
                                           : Shared::SettingsID(std::string(RewardBlueprint::DEFAULT_SHIP)),
                                       definition.BlueprintParts);
    // Level 0 is a real rank, so only a negative level lets the chain go on to Fame.
    if (definition.ArtifactLevel >= 0)
        return ArtifactReward(definition.ArtifactLevel, host);
    if (definition.Fame > 0)
        return RewardFame::Create(definition.Fame, host.PrestigeRank());
    return nullptr;
}

} // namespace Ostrel::Game
