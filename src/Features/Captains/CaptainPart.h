#pragma once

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
};

} // namespace Ostrel::Game
