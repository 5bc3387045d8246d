#pragma once

#include "Utils/GamePart.h"

#include <memory>

class SimPort;

namespace Ostrel::Game
{

class ChestVisual;
class IPortHost;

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
    // Opens a tapped chest on the host's screens (see ChestOpening); false when nothing opened.
    static bool OpenChest(IPortHost& host, ChestVisual& chest, ::SimPort& port);
};

} // namespace Ostrel::Game
