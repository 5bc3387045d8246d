#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

class GuiGameMain;
class User;

// The piggy bank's part of the game: the widget in the action bar's piggy slot and its popup and
// breaking screen in the main GUI, over the player's piggy (read anew at every use, so a reloaded
// player is seen). The action bar shows the widget once the piggy is unlocked.
class PiggyBankPart
{
public:
    static void Install(GuiGameMain& main, const std::unique_ptr<User>& player);
    static void Uninstall(GuiGameMain& main);
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player);
};

} // namespace Ostrel::Game
