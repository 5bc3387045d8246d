#pragma once

#include "Features/Rewards/RewardsChests.h"

#include <vector>

namespace Ostrel::Game
{

class Town;

// The prize chests of the race and the shop: made by the first town's chest manager and opened on
// the chest screen, whose claim runs the caller's callback once and then grants the chest through
// the manager (with the kind's id as source).
class ChestPrizes final : public IRewardChests
{
public:
    // The towns in map order (the root's list; it must outlive this).
    explicit ChestPrizes(const std::vector<Town*>& towns) : m_Towns(towns) {}

    bool Open(const Shared::SettingsID& chest, std::function<void()> beforeClaim) override;

private:
    const std::vector<Town*>& m_Towns;
};

} // namespace Ostrel::Game
