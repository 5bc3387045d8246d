#pragma once

class SimPort;

namespace Ostrel::Game
{

class ChestVisual;
class IPortHost;

// The chests feature as the game root joins it to the port world: a tapped chest of a town opens
// through the root's port world host.
class ChestsPart
{
public:
    // Opens a tapped chest on the host's screens (see ChestOpening); false when nothing opened.
    static bool OpenChest(IPortHost& host, ChestVisual& chest, ::SimPort& port);
};

} // namespace Ostrel::Game
