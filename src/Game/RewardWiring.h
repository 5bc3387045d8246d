#pragma once

namespace Ostrel::Game
{

class WorldMap;

// Joins the reward and unlock screens to the port world: the reward screen shows the world map's
// pending rewards and the contents of a tapped chest, and the town unlock screen sells a locked
// town from its marker on the map. Main thread only.
class RewardWiring
{
public:
    // The reward screen behind the port world's seam (removed with the port world's other seams).
    static void Install();
    // The map's town unlock screen.
    static void InstallMap(WorldMap& map);
};

} // namespace Ostrel::Game
