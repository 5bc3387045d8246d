#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/ChestSettings.h"

#include <cstdint>
#include <functional>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

// A chest waiting in a town to be collected.
class IChest
{
public:
    virtual ~IChest() = default;

    virtual const ChestSettings& Settings() const = 0;
    // The chest's number among the town's chests.
    virtual int32_t ID() const { return 0; }
    // True until the chest has been opened and claimed.
    virtual bool IsValid() const { return true; }
};

// A town's chest spawning: chests appear on a schedule and are collected for their rewards. The
// meta features implement it; BasicChestManager stands in until then.
class IChestManager
{
public:
    // Pays one currency reward of a claimed chest.
    using CurrencyClaim = std::function<void(const Currency& reward)>;

    virtual ~IChestManager() = default;

    // Schedules or restores the spawns.
    virtual void GameStart() = 0;
    // Spawns chests on their schedule (simulated seconds).
    virtual void GameUpdate(float deltaTime) = 0;
    // Unlocks the chest kinds of that rarity so that they spawn at once.
    virtual void UnlockChest(ChestSettings::Rarity unlock, bool isTutorial) = 0;
    // Pays the chest's rewards (currency through the callback), removes it, schedules the next.
    virtual void ClaimChest(IChest& chest, CurrencyClaim currencyClaimCallback, SimPort& port) = 0;
    // A reward chest outside the schedule; nullptr when none can be made.
    virtual IChest* GenerateNewRewardChest(const ChestSettings& settings) = 0;
    // The chests ready to collect.
    virtual const std::vector<IChest*>& AvailableChests() const = 0;
};

} // namespace Ostrel::Game
