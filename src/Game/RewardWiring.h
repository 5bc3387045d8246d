#pragma once

#include <cstdint>
#include <memory>

namespace Ostrel::Game
{

class IArtifactManager;
class IScreenHost;
class WorldMap;

// Joins the reward and unlock screens to the port world: the reward screen shows the world map's
// pending rewards and the contents of a tapped chest, the town unlock screen sells a locked town
// from its marker on the map, and the foundry's marker opens its lock or its opening gift. Main
// thread only.
class RewardWiring
{
public:
    static constexpr int32_t GIFT_ARTIFACTS = 3;

    // The reward screen behind the port world's seam (removed with the port world's other seams).
    static void Install();
    // The map's town unlock and foundry screens; the gift's artifacts are made by artifacts (which
    // may be null: no artifacts; it must outlive the map).
    static void InstallMap(WorldMap& map, IArtifactManager* artifacts, std::weak_ptr<IScreenHost> screens);
};

} // namespace Ostrel::Game
