#pragma once

#include "Features/Race/RaceHost.h"
#include "Gameplay/MetaServices.h"

#include <memory>

namespace Ostrel::Game
{

// The race's part of the game: the mini-games' host (the race with its screens, HUD and map pin,
// and the dormant battle) over the root's race host.
class RacePart
{
public:
    static std::unique_ptr<IMiniGames> Make(std::unique_ptr<IRaceHost> host);
};

} // namespace Ostrel::Game
