#pragma once

namespace Ostrel::Game
{

// What the world map drives of its overlays (the towns' unlock panels, the expeditions, the
// foundry, the race and the map rewards), which the overlay layer above builds: its lifecycle with
// the map's, and the map's activation. The default does nothing.
class IWorldMapUI
{
public:
    virtual ~IWorldMapUI() = default;
    // Collects the map's overlays and registers each town's expeditions.
    virtual void GameInit() {}
    virtual void GameStart() {}
    virtual void GameDone() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void GameUpdate(float /*deltaTime*/, float /*deltaTimeUnscaled*/) {}
};

} // namespace Ostrel::Game
