#pragma once

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

// What the map pick-ups ask of the game root that owns them: the world map's picture, under which
// their spots go (shown only while the map is the active region).
class IMapRewardsHost
{
public:
    virtual ~IMapRewardsHost() = default;
    // nullptr without a map.
    virtual Engine::Transform* MapRoot() const = 0;
};

} // namespace Ostrel::Game
