/*
 * Holds one process-wide pointer to the chest opener, without owning it, and forwards Open to it,
 * answering false while none is installed.
 */
#include "Features/Rewards/RewardsChests.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{
IRewardChests* s_Chests = nullptr;
}

void RewardChests::Install(IRewardChests* chests)
{
    s_Chests = chests;
}

IRewardChests* RewardChests::Current()
{
    return s_Chests;
}

bool RewardChests::Open(const Shared::SettingsID& chest, std::function<void()> beforeClaim)
{
    return s_Chests != nullptr && s_Chests->Open(chest, std::move(beforeClaim));
}

} // namespace Ostrel::Game
