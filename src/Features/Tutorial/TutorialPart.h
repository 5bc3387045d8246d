#pragma once

#include "Utils/GamePart.h"

#include <memory>
#include <vector>

namespace Ostrel::Game
{

class GameUnlocks;
class Town;

// The tutorial as the game root makes it: two rows of the game's parts table.
class TutorialPart
{
public:
    // The tutorial's steps over the unlock flags. Until the steps exist, every town control the
    // steps would unlock is unlocked once the towns are built (before their init reads the flags).
    static std::unique_ptr<IGamePart> MakeDirector(GameUnlocks& unlocks);
    // The tutorial's screen side over the towns in map order: the first town's first objective.
    static std::unique_ptr<IGamePart> MakeGuiDirector(const std::vector<Town*>& towns);
};

} // namespace Ostrel::Game
