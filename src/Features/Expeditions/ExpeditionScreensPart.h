#pragma once

#include <functional>

namespace Ostrel::Game
{

class GuiGameMain;
class I_Expedition;
class IExpeditionScreensHost;

// The expedition screens in the main GUI: the detail screen, the bonus popup, the sent notice and
// the reward grid, built once and bound to the host.
class ExpeditionScreensPart
{
public:
    static void Install(GuiGameMain& main, IExpeditionScreensHost* host);
    static void Uninstall(GuiGameMain& main);
    // The detail screen of the expedition (hiding the previous screen); closed runs once when it
    // closes. False when it did not open.
    static bool OpenExpedition(GuiGameMain& main, I_Expedition& expedition, std::function<void()> closed);
    // The notice that the expedition was sent. False when it did not open.
    static bool OpenSent(GuiGameMain& main, I_Expedition& expedition);
};

} // namespace Ostrel::Game
