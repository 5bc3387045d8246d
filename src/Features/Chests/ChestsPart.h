#pragma once

#include "Utils/GamePart.h"

#include <memory>
#include <vector>

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiGameMain;
class PortPanel;
class Town;

// The chests feature as the game root joins it: while the part lives every town's simulation builds
// its chest manager, the main GUI has the chest screen, and the prize chests of the race and the
// shop open on it (RewardChests); the ports get their chest buttons through the root's port host.
class ChestsPart
{
public:
    // Before the towns are built; Uninstall lets the towns build the plain manager again.
    static void Install();
    static void Uninstall();
    // The row of the game's parts table over the root's towns (in map order; the list must
    // outlive the part): installed while the part lives, the screen added at the set-up.
    static std::unique_ptr<IGamePart> Make(const std::vector<Town*>& towns);
    // The chest screen in the main GUI (the one there, else a new one).
    static void AddScreen(GuiGameMain& main);
    // The chest buttons' panel under a port's chest spawner.
    static PortPanel* BuildChestButtons(Engine::Transform& spawner);
};

} // namespace Ostrel::Game
