#pragma once

#include "Shared/SettingsID.h"

#include <functional>

namespace Ostrel::Game
{

// Opens a prize chest outside the port's schedule (a race place, the shop's free chest): a reward
// chest of the chest kind is made in the first town and opened on the chest screen; beforeClaim
// runs once, before its rewards are granted. The chests feature implements it; the root hands it
// to the features that give chests. Main thread only.
class IRewardChests
{
public:
    virtual ~IRewardChests() = default;
    // False (and beforeClaim never runs) when the kind is unknown or no screen could open.
    virtual bool Open(const Shared::SettingsID& chest, std::function<void()> beforeClaim) = 0;
};

// The prize chests of the running game, for the features that give chests: the chests feature's
// part installs its own while it lives (none before and after). Main thread only.
class RewardChests
{
public:
    // chests must outlive its installation; null uninstalls.
    static void Install(IRewardChests* chests);
    static IRewardChests* Current();
    // Opens a prize chest through the installed one; false (beforeClaim never runs) without one.
    static bool Open(const Shared::SettingsID& chest, std::function<void()> beforeClaim);
};

} // namespace Ostrel::Game
