#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/ChestSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

class GeneralReward;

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
    // The contents, in the order shown and granted; null for a chest that carries none (its kind's
    // definitions are shown then).
    virtual const std::vector<std::unique_ptr<GeneralReward>>* Rewards() const { return nullptr; }
    // Recomputes the production coins from the town's income now; a multiplier above 1 scales the
    // amounts and counts and stays in the rewards.
    virtual void RefreshRewards(::SimPort& /*port*/, float /*multiplier*/) {}
};

// A town's chest spawning: chests appear on a schedule and are collected for their rewards. The
// chests feature implements it; BasicChestManager stands in for a town built without it.
class IChestManager
{
public:
    // Told each currency reward of a claimed chest once the manager has paid it, with its index in
    // the chest's rewards (the flyovers start from that reward's panel).
    using CurrencyClaim = std::function<void(int32_t index, const Currency& reward)>;

    virtual ~IChestManager() = default;

    // Schedules or restores the spawns.
    virtual void GameStart() = 0;
    // Spawns chests on their schedule (simulated seconds).
    virtual void GameUpdate(float deltaTime) = 0;
    // Unlocks the chest kinds of that rarity so that they spawn at once.
    virtual void UnlockChest(ChestSettings::Rarity unlock, bool isTutorial) = 0;
    // Grants the chest's rewards (telling the callback each currency paid), removes it, schedules
    // the next.
    virtual void ClaimChest(IChest& chest, CurrencyClaim currencyClaimCallback, SimPort& port) = 0;
    // A reward chest outside the schedule; nullptr when none can be made.
    virtual IChest* GenerateNewRewardChest(const ChestSettings& settings) = 0;
    // The chests ready to collect.
    virtual const std::vector<IChest*>& AvailableChests() const = 0;
};

} // namespace Ostrel::Game
