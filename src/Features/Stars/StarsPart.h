#pragma once

#include "Utils/GamePart.h"

#include <cstdint>
#include <memory>

class SimData;
class SimDock;
class SimPort;
class SimUnit;

namespace Ostrel::Game
{

class GuiGame;
class GuiGameMain;
class User;

// The star milestones' part of the game: the big star screen, the minor star's toast and the
// enhancement screen in the main GUI, paying into the player's data. The root installs it once
// the main GUI and the player exist (before the main GUI's game-init) and uninstalls it before the
// player goes; the unit screens' and the dock overlay's star seams open the screens through it.
class StarsPart
{
public:
    static void Install(GuiGameMain& main, User& user);
    static void Uninstall(GuiGameMain& main);
    // The row of the game's parts table: installed at the set-up over the loaded player.
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player);

    // The big star screen over what is shown, paid at once; false when it did not open.
    static bool OpenNewStar(GuiGame& gui, SimPort& port, SimUnit& unit, std::shared_ptr<SimData> origData,
                            int32_t newMaxLevel);
    // A dock's big star once its rebuild ended: compared with the level before.
    static bool OpenDockStar(GuiGame& gui, SimPort& port, SimDock& dock, int32_t previousLevel,
                             int32_t nextBigStarLevel);
    // The minor star's toast of the main GUI (port: the unit's town, for the farm's picture).
    static bool ShowMiniStar(SimUnit& unit, std::shared_ptr<SimData> origData, const SimPort* port);
    static bool OpenStartEnhance(GuiGame& gui, SimPort& port, SimUnit& unit,
                                 std::shared_ptr<SimData> origData, std::shared_ptr<SimData> newData,
                                 int32_t unitLevel, int32_t newMaxLevel, int32_t totalMaxLevel);
};

} // namespace Ostrel::Game
