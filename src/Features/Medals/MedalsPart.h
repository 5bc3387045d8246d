#pragma once

#include "Utils/GamePart.h"

#include <cstdint>
#include <memory>

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiGame;
class GuiGameMain;
class IMedalsHost;
class IMedal;
class User;

// The medals' part of the game: the medals screen, the acquired banner and the details popup in the
// main GUI, bound to the player's medals. The root installs it once the main GUI and the player
// exist (before the main GUI's game-init) and uninstalls it before the player goes; the medals'
// host announces a medal through ShowAcquired.
class MedalsPart
{
public:
    static void Install(GuiGameMain& main, User& user);
    static void Uninstall(GuiGameMain& main);
    // The row of the game's parts table: installed at the set-up over the loaded player, the record
    // driven through the root's passes with the host, uninstalled when the part goes.
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player,
                                           std::unique_ptr<IMedalsHost> host);
    // Opens the acquired banner for the medal over what is shown, without hiding it; false when the
    // main GUI has no banner.
    static bool ShowAcquired(const IMedal& medal);

    // The ribbons of the player's page: count ribbons built into a grid, one shown with a medal
    // (a tap opens the medals screen at it) or hidden (nullptr).
    static void BuildRibbons(Engine::Transform& grid, int32_t count);
    static void ShowRibbon(Engine::Transform& ribbon, const IMedal* medal);
    // The medals screen over what is shown, scrolled to the medal when one is given.
    static bool OpenMedals(GuiGame& gui, const IMedal* scrollTo);
};

} // namespace Ostrel::Game
