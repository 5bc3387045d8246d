#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

// The captains feature as the game root installs it: every town's simulation builds its captain
// manager from the captain settings.
class CaptainPart
{
public:
    // Before the towns are built.
    static void Install();
    // The towns build the plain manager again.
    static void Uninstall();
    // The row of the game's parts table: installed while the part lives (made when the root wakes,
    // before the towns are built).
    static std::unique_ptr<IGamePart> Make();
};

} // namespace Ostrel::Game
