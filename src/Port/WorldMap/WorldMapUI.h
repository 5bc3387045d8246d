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

// An overlay a feature puts under the world map (the map pick-ups, the race's marker): a component
// that the map's overlays find below the map at their game-init step and hand the game start, the
// map's activation and deactivation and, while the map is shown, its frame time. The defaults do
// nothing.
class IWorldMapOverlay
{
public:
    virtual ~IWorldMapOverlay() = default;
    virtual void OnWorldMapGameStart() {}
    virtual void OnWorldMapActivation() {}
    virtual void OnWorldMapDeactivation() {}
    virtual void OnWorldMapUpdate(float /*deltaTime*/) {}
};

} // namespace Ostrel::Game
