#pragma once

#include <cstdint>
#include <memory>

namespace Ostrel::Game
{

class IArtifactManager;
class IScreenHost;
class WorldMap;

// Joins the map's unlock screens to the port world: the town unlock screen sells a locked town
// from its marker on the map, and the foundry's marker opens its lock or its opening gift (the
// reward screen is the port world host's). Main thread only.
class RewardWiring
{
public:
    static constexpr int32_t GIFT_ARTIFACTS = 3;

    // The map's town unlock and foundry screens; the gift's artifacts are made by artifacts (which
    // may be null: no artifacts; it must outlive the map).
    static void InstallMap(WorldMap& map, IArtifactManager* artifacts, std::weak_ptr<IScreenHost> screens);
};

} // namespace Ostrel::Game
