#pragma once

#include "User/RewardService.h"

#include <string_view>

class SimPort;

namespace Ostrel::Game
{

class ChestVisual;
class IChest;
class IPortHost;

// What a tapped chest of the port shows and pays: the rewards of its kind made for its town, the
// port world host's reward screen that lists them, and the claim through the town's chest manager
// (coins and gems paid to the player with the source "Chest") that plays the model's end. Main
// thread only.
class ChestOpening
{
public:
    // The source of a chest's earnings.
    static constexpr std::string_view SOURCE = "Chest";

    // The rewards of the chest kind's definitions, made for the town, seconds of income as the
    // coins they are worth now; what a reward list cannot show is left out.
    static IRewardService::RewardList Rewards(const IChest& chest, ::SimPort& port);
    // Opens a tapped chest with those rewards: the host's reward screen lists them and its claim
    // claims the chest; closing the screen keeps the chest for another tap. Without a reward
    // screen the chest is claimed at once. False when nothing was opened.
    static bool Open(IPortHost& host, ChestVisual& chest, ::SimPort& port);
    static bool Open(IPortHost& host, ChestVisual& chest, ::SimPort& port,
                     IRewardService::RewardList rewards);
    // Claims a chest that the town still has and plays its model's end; false when it is gone.
    static bool Claim(ChestVisual& chest, ::SimPort& port);
};

} // namespace Ostrel::Game
