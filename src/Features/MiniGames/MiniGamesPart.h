#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

// The race and the battle mini-games: a part of the game that may own the screen (the world map's
// panning, the medals and the HUD ask). Until they exist, no mini-game ever runs.
class IMiniGames : public IGamePart
{
public:
    virtual bool Running() const { return false; }
};

// The mini-games as the game root makes them: one row of the game's parts table.
class MiniGamesPart
{
public:
    static std::unique_ptr<IGamePart> Make() { return std::make_unique<IMiniGames>(); }
};

} // namespace Ostrel::Game
