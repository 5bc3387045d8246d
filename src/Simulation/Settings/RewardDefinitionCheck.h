#pragma once

#include <cstddef>
#include <string_view>

namespace Ostrel::Game
{

class GameSettings;
class GeneralRewardDefinition;

// The reward definitions of every settings asset (chests, expeditions, shop products, the piggy
// bank, the low-production ad rewards and the ad-slot items), checked once the settings load: each
// definition that does not set exactly one kind is logged with its asset, its owner and its index.
// Nothing is removed: the reward model still makes the first kind such a definition sets.
class RewardDefinitionCheck
{
public:
    // The number of invalid definitions found (each logged).
    static size_t Run(const GameSettings& settings);
    // Logs one definition when it is invalid; true when it was.
    static bool Check(const GeneralRewardDefinition& definition, std::string_view asset,
                      std::string_view owner, size_t index);
};

} // namespace Ostrel::Game
