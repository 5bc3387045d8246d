#pragma once

#include "Features/Captains/HireCaptainHost.h"
#include "Utils/GamePart.h"

#include <cstdint>
#include <memory>

class SimPort;
class SimUnit;

namespace Ostrel::Game
{

class GuiGame;
class GuiGameMain;
class IGuiUnitVisual;

// The captains feature as the game root installs it: every town's simulation builds its captain
// manager from the captain settings, and the main GUI gets the captain screen and the captain card
// of the pick list.
class CaptainPart
{
public:
    // Before the towns are built.
    static void Install();
    // The towns build the plain manager again.
    static void Uninstall();
    // The row of the game's parts table: installed while the part lives (made when the root wakes,
    // before the towns are built), its screens in the main GUI from the set-up on, with the host.
    static std::unique_ptr<IGamePart> Make(std::unique_ptr<IHireCaptainHost> host);
    // Before the main GUI's game-init; the host stays alive until UninstallScreens.
    static void InstallScreens(GuiGameMain& main, IHireCaptainHost* host);
    static void UninstallScreens(GuiGameMain& main);
    // The captain screen of the unit over what is shown, on its captain list or on an artifact
    // slot; false when it did not open.
    static bool OpenHireCaptain(GuiGame& gui, SimPort& port, SimUnit& unit, IGuiUnitVisual* visual,
                                bool clickOnCaptain, int32_t slot);
};

} // namespace Ostrel::Game
