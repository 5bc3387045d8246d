#pragma once

#include "Features/Rewards/RewardsChests.h"
#include "Utils/GamePart.h"

#include <memory>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

class ChestVisual;
class IPortHost;
class Town;

// The chests feature as the game root joins it: every town's simulation builds its chest manager
// (while the part lives), and a tapped chest of a town opens through the root's port world host.
class ChestsPart
{
public:
    // Before the towns are built; Uninstall lets the towns build the plain manager again.
    static void Install();
    static void Uninstall();
    // The row of the game's parts table: installed while the part lives.
    static std::unique_ptr<IGamePart> Make();
    // The prize chests for the race and the shop over the root's towns (in map order; the list
    // must outlive them): the root hands them to the features that give chests.
    static std::unique_ptr<IRewardChests> MakePrizes(const std::vector<Town*>& towns);
    // Opens a tapped chest on the host's screens (see ChestOpening); false when nothing opened.
    static bool OpenChest(IPortHost& host, ChestVisual& chest, ::SimPort& port);
};

} // namespace Ostrel::Game
