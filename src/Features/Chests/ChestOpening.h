#pragma once

#include "User/RewardService.h"
#include "engine/Core/Object.h"

#include <functional>

class SimPort;

namespace Ostrel::Game
{

class ChestVisual;
class IChest;
class IPortHost;

// What a tapped chest of the port shows and pays: its rewards, the reward screen that lists them,
// and the claim through the town's chest manager (which grants them) that plays the model's end.
// Main thread only.
class ChestOpening
{
public:
    // The rewards of the chest kind's definitions, made for the town, seconds of income as the
    // coins they are worth now; what a reward list cannot show is left out.
    static IRewardService::RewardList Rewards(const IChest& chest, ::SimPort& port);
    // Opens a tapped chest: one with contents of its own (the chests feature's manager) lists them
    // on the main GUI's reward screen, any other lists those rewards on the host's reward screen;
    // the screen's claim claims the chest, closing the screen keeps the chest for another tap.
    // Without a reward screen the chest is claimed at once. False when nothing was opened.
    static bool Open(IPortHost& host, ChestVisual& chest, ::SimPort& port);
    // The given rewards on the host's reward screen.
    static bool Open(IPortHost& host, ChestVisual& chest, ::SimPort& port,
                     IRewardService::RewardList rewards);
    // Claims a chest that the town still has and plays its model's end; false when it is gone.
    static bool Claim(ChestVisual& chest, ::SimPort& port);

private:
    // The screen's claim: claims the chest while its model is still there.
    static std::function<void()> ClaimLater(Engine::WeakRef<ChestVisual> visual);
};

} // namespace Ostrel::Game
