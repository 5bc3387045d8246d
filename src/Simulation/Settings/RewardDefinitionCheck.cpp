/*
 * Looks through the loaded settings for reward definitions that fail their validity test. Run adds
 * up the counts from three registries and from the generic settings; both paths hand definitions
 * to Check, which logs and reports a bad one. The pass only reads, and a null registry or generic
 * object adds nothing to the total.
 */
#include "Simulation/Settings/RewardDefinitionCheck.h"

#include "Shared/Log.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/IAPSettings.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
// The member pointer picks the reward list, so one template serves chests, expeditions and shop
// products even if their list types differ.
template <typename Kind, typename Definitions>
size_t CheckRegistry(const Shared::SettingsManager<Kind>* registry, Definitions Kind::*rewards)
{
    size_t invalid = 0;
    if (registry == nullptr)
        return invalid;
    for (const Kind* settings : registry->GetAllOf(false))
    {
        const Definitions& list = settings->*rewards;
        // Check returns true for an invalid definition, so a bad one adds 1 and a good one 0.
        for (size_t i = 0; i < list.size(); ++i)
            invalid += RewardDefinitionCheck::Check(list[i], Kind::SETTINGS_CATEGORY.Asset,
                                                    settings->ID.ToString(), i)
                           ? 1
                           : 0;
    }
    return invalid;
}

size_t CheckGeneric(const GenericSettings& generic)
{
    size_t invalid = 0;
    const std::string_view asset = GenericSettings::ASSET;
    for (size_t level = 0; level < generic.PiggyBankSettings.size(); ++level)
    {
        // The level goes into the owner text and i restarts per level: a bad first reward of the
        // third entry is logged as reward 0 of 'PiggyBankSettings[2]'.
        const auto& rewards = generic.PiggyBankSettings[level].Rewards;
        for (size_t i = 0; i < rewards.size(); ++i)
            invalid += RewardDefinitionCheck::Check(rewards[i], asset,
                                                    "PiggyBankSettings[" + std::to_string(level) + "]", i)
                           ? 1
                           : 0;
    }
    // The two ad rewards may be unset, so each is tested before it is dereferenced; neither is a
    // list, hence index 0.
    if (generic.AdsLowProductionRewardFarm)
        invalid += RewardDefinitionCheck::Check(*generic.AdsLowProductionRewardFarm, asset,
                                                "AdsLowProductionRewardFarm", 0)
                       ? 1
                       : 0;
    if (generic.AdsLowProductionRewardStable)
        invalid += RewardDefinitionCheck::Check(*generic.AdsLowProductionRewardStable, asset,
                                                "AdsLowProductionRewardStable", 0)
                       ? 1
                       : 0;
    // An item that unlocks an animal pays no reward of its own.
    for (size_t i = 0; i < generic.AdSpecialSetup.size(); ++i)
    {
        const GuiAdSlotDefinition& item = generic.AdSpecialSetup[i];
        // Skipped items still count in i, so the logged index is the position in AdSpecialSetup:
        // if item 0 unlocks an animal and item 1 is bad, the line says reward 1.
        if (item.AnimalUnlock == GuiAdSlotAnimalUnlock::INVALID)
            invalid += RewardDefinitionCheck::Check(item.Reward, asset, "AdSpecialSetup", i) ? 1 : 0;
    }
    return invalid;
}
} // namespace

bool RewardDefinitionCheck::Check(const GeneralRewardDefinition& definition, std::string_view asset,
                                  std::string_view owner, size_t index)
{
    if (definition.IsValid())
        return false;
    Shared::Log::ErrorAlways("Settings: reward " + std::to_string(index) + " of '" + std::string(owner) +
                             "' in '" + std::string(asset) + "' does not set exactly one kind");
    return true;
}

size_t RewardDefinitionCheck::Run(const GameSettings& settings)
{
    size_t invalid = CheckRegistry(settings.Chests.get(), &ChestSettings::Rewards);
    invalid += CheckRegistry(settings.Expeditions.get(), &ExpeditionSettings::Rewards);
    invalid += CheckRegistry(settings.IAP.get(), &IAPSettings::Rewards);
    if (settings.Generic)
        invalid += CheckGeneric(*settings.Generic);
    return invalid;
}

} // namespace Ostrel::Game
