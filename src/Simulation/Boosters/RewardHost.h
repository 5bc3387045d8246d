#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>
#include <string_view>

class Booster;
class SimPort;

namespace Ostrel::Game
{

class IArtifactManager;

// What the reward model reaches of the economy and of the player while it makes, sizes and grants
// rewards: the incomes that production coins stand for, the prestige rank that scales fame, the
// artifact inventory, and the grants themselves. The player data implements it over the running
// game (PlayerRewardService); these plain defaults know no town, no artifacts, no boosters and no
// ship storage, and pay currency and prestige to the installed player balances
// (GameServices::User). Main thread only.
class IRewardHost
{
public:
    virtual ~IRewardHost() = default;

    // The town's boosterless income per second, or dock 0's when the town shows none; zero for a
    // null town. Default: zero.
    virtual LargeNumber PortProductionPerSec(const SimPort* port) const;
    // The best available town's boosterless income per second. Default: zero.
    virtual LargeNumber WorldProductionPerSec() const;
    // The player's prestige rank. Default: 1.
    virtual int32_t PrestigeRank() const;
    // The game's artifact inventory; nullptr when there is none (the default).
    virtual IArtifactManager* Artifacts() const;

    // Credits the balance of the currency's kind.
    virtual void AddCurrency(const Currency& currency, std::string_view source);
    // Activates the booster globally, or prolongs the running global booster of its type and
    // placement; false when no booster manager runs (the default).
    virtual bool ApplyGlobalBooster(Booster& booster);
    // Adds blueprint parts of the ship to the player's storage; false without one (the default).
    virtual bool AddBlueprint(const Shared::SettingsID& ship, int32_t count);
    // Adds prestige and shows the player's new total.
    virtual void AddPrestige(int64_t value, std::string_view source);
};

} // namespace Ostrel::Game
