#include "Simulation/Boosters/GeneralReward.h"

#include "Shared/Exceptions.h"
#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"

#include <utility>

namespace Ostrel::Game
{

std::unique_ptr<GeneralReward> GeneralReward::Create(const GeneralRewardDefinition* definition, SimPort*)
{
    if (definition == nullptr)
        throw Shared::NullReferenceException("Object reference not set to an instance of an object.");
    if (definition->Multiplier > 0)
        return std::make_unique<RewardMultiplier>(definition->Multiplier);
    if (!Shared::SettingsIDExtensions::HasValue(definition->Booster))
        return nullptr;
    const GameSettings* settings = GameSettings::Instance();
    const BoosterSettings* booster =
        settings != nullptr && settings->Boosters ? settings->Boosters->Get(definition->Booster) : nullptr;
    if (booster == nullptr)
    {
        Shared::Log::ErrorAlways("GeneralReward: no booster settings '" + definition->Booster.ToString() +
                                 "'");
        return nullptr;
    }
    // A new booster, not activated, as BoosterManager::CreateBooster makes it.
    return std::make_unique<RewardBooster>(std::make_unique<::Booster>(*booster), 1);
}

RewardBooster::RewardBooster(std::unique_ptr<::Booster> booster, int32_t count)
    : m_Booster(std::move(booster)), m_Count(count)
{
}

RewardBooster::~RewardBooster() = default;

} // namespace Ostrel::Game
