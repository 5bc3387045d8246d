#pragma once

#include "Port/WorldMap/WorldMap.h"
#include "User/Components/UserRewards.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Ostrel::Game
{

class IArtifactManager;
class IScreenHost;

// The rewards as the game root joins them to the port world: the reward screen that lists a
// pending collection, and the map's unlock screens (the town unlock screen sells a locked town from
// its marker on the map, and the foundry's marker opens its lock or its opening gift). Main thread
// only.
class RewardsPart
{
public:
    static constexpr int32_t GIFT_ARTIFACTS = 3;

    // The map's town unlock and foundry screens; the gift's artifacts are made by artifacts (which
    // may be null: no artifacts; it must outlive the map).
    // Installs the town unlock screen on the map and returns the foundry's lock and gift screens,
    // which the root completes with the merge screen and hands to the map.
    static WorldMap::FoundryScreens InstallMap(WorldMap& map, IArtifactManager* artifacts,
                                               std::weak_ptr<IScreenHost> screens);
    // Opens the main GUI's reward screen with the collection's rewards and description; onClaim
    // runs when the player takes them. False when it could not open.
    static bool OpenRewardScreen(const UserRewards::Collection& collection, std::function<void()> onClaim);
};

} // namespace Ostrel::Game
