#pragma once

namespace Ostrel::Game
{

class GuiGameMain;
class IExpeditionScreensHost;

// The expedition screens in the main GUI: the detail screen, the bonus popup, the sent notice and
// the reward grid, built once and bound to the host.
class ExpeditionScreensPart
{
public:
    static void Install(GuiGameMain& main, IExpeditionScreensHost* host);
    static void Uninstall(GuiGameMain& main);
};

} // namespace Ostrel::Game
