#pragma once

#include "Utils/GamePart.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class GuiGame;
class GuiGameMain;
class IMedal;
class User;

// What the player's page reaches of the game beyond it, handed in by the root: the medal ribbons
// and the medals screen of the medals' part, the name and options popups. Each has a safe default
// (no ribbons, nothing opens).
class IProfileHost
{
public:
    virtual ~IProfileHost() = default;

    // Fills a ribbon grid with count ribbons, each hidden until shown.
    virtual void BuildRibbons(Engine::Transform& /*grid*/, int32_t /*count*/) {}
    // Shows the medal on the ribbon (the grid's child), a tap opening the medals screen at it;
    // nullptr hides the ribbon.
    virtual void ShowRibbon(Engine::Transform& /*ribbon*/, const IMedal* /*medal*/) {}
    // The medals screen, scrolled to the medal when one is given.
    virtual bool OpenMedals(GuiGame& /*gui*/, const IMedal* /*scrollTo*/) { return false; }
    virtual bool OpenOptions(GuiGame& /*gui*/) { return false; }
    // The name popup; closed runs once it has closed.
    virtual bool OpenChangeName(GuiGame& /*gui*/, std::function<void()> /*closed*/) { return false; }
};

// The player's profile, page and rank-up in the main GUI: the profile takes the status bar's
// profile place, its buttons open the rank-up screen and the page. The root installs it once the
// main GUI and the player exist (before the main GUI's game-init) with its host, which must outlive
// the part, and uninstalls it before the player goes.
class ProfilePart
{
public:
    static void Install(GuiGameMain& main, User& user, IProfileHost& host);
    static void Uninstall(GuiGameMain& main);
    // The row of the game's parts table: installed at the set-up over the loaded player with the
    // host it keeps.
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player,
                                           std::unique_ptr<IProfileHost> host);
};

} // namespace Ostrel::Game
