#pragma once

#include <vector>

namespace Ostrel::Game
{

class Town;
class User;

// What the main-scene root calls of the meta features beside the artifact manager (which the towns
// reach as their IArtifactManager). The meta-features layer installs the real ones; these defaults
// do nothing (no expedition runs, no mini-game owns the screen).

// The expeditions of every town.
class IExpeditionManager
{
public:
    virtual ~IExpeditionManager() = default;
    // One expedition region per town.
    virtual void GameInit(const std::vector<Town*>& /*towns*/) {}
    // Loads the saved expeditions.
    virtual void GameStart() {}
    virtual void GameUpdate(float /*deltaTime*/) {}
    virtual void GameDone() {}
};

// The race and the battle mini-games.
class IMiniGames
{
public:
    virtual ~IMiniGames() = default;
    virtual void GameInit(User& /*user*/) {}
    virtual void GameStart() {}
    // Only while a mini-game runs.
    virtual void GameUpdate(float /*deltaTime*/) {}
    virtual void GameDone() {}
    // A mini-game owns the screen (the world map's panning is off then).
    virtual bool Running() const { return false; }
};

} // namespace Ostrel::Game
