#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

// The expeditions of every town as the game root makes them: one row of the game's parts table.
// Until the expeditions exist, a part that does nothing (no expedition runs).
class ExpeditionsPart
{
public:
    static std::unique_ptr<IGamePart> Make() { return std::make_unique<IGamePart>(); }
};

} // namespace Ostrel::Game
