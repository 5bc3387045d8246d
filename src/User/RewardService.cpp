#include "User/RewardService.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
std::shared_ptr<IRewardService>& Slot()
{
    static std::shared_ptr<IRewardService> service;
    return service;
}

bool HasCurrency(const GeneralRewardDefinition& definition)
{
    return definition.Currency.Type() != E_Currency::Invalid && !definition.Currency.Amount().IsZero();
}
} // namespace

std::unique_ptr<GeneralReward> BasicRewardService::Create(const GeneralRewardDefinition& definition,
                                                          SimPort* port)
{
    if (std::unique_ptr<GeneralReward> reward = GeneralReward::Create(&definition, port))
        return reward;
    if (HasCurrency(definition) || definition.Fame > 0 || definition.BlueprintParts > 0 ||
        definition.ArtifactLevel >= 0 || definition.PortProduction > 0.0f ||
        definition.WorldProduction > 0.0f)
        return std::make_unique<DefinedReward>(definition);
    return nullptr;
}

void BasicRewardService::Claim(const RewardList& rewards, std::string_view source, SimPort*)
{
    IUserData& user = *GameServices::User();
    for (const std::unique_ptr<GeneralReward>& reward : rewards)
    {
        // A currency amount made by a screen (a league place's gems).
        if (const auto* currency = dynamic_cast<const RewardCurrency*>(reward.get()))
        {
            user.AddCurrency(currency->Currency(), source);
            continue;
        }
        const auto* defined = dynamic_cast<const DefinedReward*>(reward.get());
        if (defined == nullptr)
        {
            Shared::Log::WarningAlways("Reward of " + std::string(source) +
                                       " not granted: boosters and multipliers need the reward model");
            continue;
        }
        // The first matching kind decides, as in the reward model: production amounts, then
        // currency, blueprints, artifacts, fame.
        const GeneralRewardDefinition& definition = defined->Definition();
        const bool production = definition.PortProduction > 0.0f || definition.WorldProduction > 0.0f;
        if (!production && HasCurrency(definition))
            user.AddCurrency(definition.Currency, source);
        else if (!production && definition.BlueprintParts <= 0 && definition.ArtifactLevel < 0 &&
                 definition.Fame > 0)
            user.AddPrestige(definition.Fame, source);
        else
            Shared::Log::WarningAlways("Reward of " + std::string(source) +
                                       " not granted: it needs the reward model");
    }
}

IRewardService& RewardService::Current()
{
    std::shared_ptr<IRewardService>& service = Slot();
    if (!service)
        service = std::make_shared<BasicRewardService>();
    return *service;
}

void RewardService::Set(std::shared_ptr<IRewardService> service)
{
    Slot() = std::move(service);
}

IRewardService::RewardList RewardService::CreateAll(const std::vector<GeneralRewardDefinition>& definitions,
                                                    SimPort* port)
{
    IRewardService::RewardList rewards;
    for (const GeneralRewardDefinition& definition : definitions)
    {
        if (std::unique_ptr<GeneralReward> reward = Current().Create(definition, port))
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

} // namespace Ostrel::Game
