#pragma once

#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"

namespace Ostrel::Game
{

// The plain defaults: nothing above the screens answers (see each interface's defaults).
class ScreenHostDefaults : public IScreenHost
{
public:
    IGuiUnitScreenServices& Units() override { return m_Units; }

private:
    IGuiUnitScreenServices m_Units;
};

} // namespace Ostrel::Game
