#pragma once

#include "Shared/SettingsID.h"

#include <functional>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

class GameCamera;
class Town;
} // namespace Ostrel::Game

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

// What the race asks of the game root that owns it: the game camera it puts its own camera on,
// the game's towns in their order, and the chest screen a podium place opens.
class IRaceHost
{
public:
    virtual ~IRaceHost() = default;
    virtual GameCamera* Camera() const = 0;
    virtual const std::vector<Town*>& Towns() const = 0;
    // Where the race's pin goes on the world map; nullptr without a map.
    virtual Engine::Transform* MapRoot() const = 0;
    // Shows the chest of those settings won in the race town (whose income sizes its production
    // coins; nullptr for none); onClaimed runs once it has been claimed. By default the chest's
    // drawn rewards in the generic reward list. False when nothing could be shown.
    virtual bool OpenChest(const Shared::SettingsID& chest, ::SimPort* port, std::function<void()> onClaimed);
};

} // namespace Ostrel::Game
