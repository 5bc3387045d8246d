#pragma once

#include "Features/Race/RaceHost.h"
#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

class User;

// The race and the battle mini-games: a part of the game that may own the screen (the world map's
// panning, the booster bar, the offers and the medal notices ask, and stay quiet meanwhile).
class IMiniGames : public IGamePart
{
public:
    virtual bool Running() const { return false; }
};

// The mini-games as the game root makes them, one row of the game's parts table: the race (with
// its screens, HUD and map pin) and the dormant battle, over the player and the root's race host.
class RacePart
{
public:
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player,
                                           std::unique_ptr<IRaceHost> host);
};

} // namespace Ostrel::Game
