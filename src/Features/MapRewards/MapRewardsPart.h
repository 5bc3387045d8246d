#pragma once

#include "Features/MapRewards/MapRewardsHost.h"
#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

class User;

// The map pick-ups as the game root makes them, one row of the game's parts table: once the towns
// are built the manager goes under the world map's picture, bound to the player's world record and
// the generic settings; the map's overlays drive it from then on. The done pass takes it away.
class MapRewardsPart
{
public:
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player,
                                           std::unique_ptr<IMapRewardsHost> host);
};

} // namespace Ostrel::Game
