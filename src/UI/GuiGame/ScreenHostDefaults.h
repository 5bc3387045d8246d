#pragma once

#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Rewards/GuiRewardServices.h"
#include "UI/GuiGame/Ships/ShipScreenServices.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"

namespace Ostrel::Game
{

// The plain defaults: nothing above the screens answers (see each interface's defaults), the ship
// screens' player is kept in memory and there is no game for the HUD.
class ScreenHostDefaults : public IScreenHost
{
public:
    IGuiUnitScreenServices& Units() override { return m_Units; }
    IShipScreenServices& Ships() override { return m_Ships; }
    IGuiRewardServices& Rewards() override { return m_Rewards; }
    IHudGame* Hud() override { return nullptr; }

private:
    IGuiUnitScreenServices m_Units;
    MemoryShipScreenServices m_Ships;
    IGuiRewardServices m_Rewards;
};

} // namespace Ostrel::Game
