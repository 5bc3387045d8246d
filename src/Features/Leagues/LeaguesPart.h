#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

class GuiGameMain;
class ILeaderboardHost;
class User;

// The league's part of the game: its widget in the status bar's league slot and its three screens
// in the main GUI, bound to the player's league. The root installs it once the main GUI and the
// player exist (before the main GUI's game-init, which finds the screens) and uninstalls it before
// the player goes; a main GUI that survived a scene load keeps its widget and screens, which are
// bound to the new player.
class LeaguesPart
{
public:
    static void Install(GuiGameMain& main, User& user);
    static void Uninstall(GuiGameMain& main);
    // The row of the game's parts table: installed at the set-up over the loaded player, the record
    // driven through the root's passes with the host, uninstalled when the part goes.
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player,
                                           std::unique_ptr<ILeaderboardHost> host);
};

} // namespace Ostrel::Game
