#pragma once

#include "UI/InputBlockLayer.h"
#include "engine/Core/Application.h"

namespace Ostrel::Game
{

class IGuiRewardServices;
class IGuiUnitScreenServices;
class IHudGame;
class IShipScreenServices;

// What the screens and the HUD reach of the layers above them and of the game root, behind one
// interface. The owner of a screen manager hands it in (GuiGame::SetHost): the game root its
// implementation over the running game, a test one with plain defaults or fakes. A manager given
// none answers with its own plain defaults. Main thread only.
class IScreenHost
{
public:
    virtual ~IScreenHost() = default;

    // The unit screens' calls up: the captain, star and ship screens, hints, preferences.
    virtual IGuiUnitScreenServices& Units() = 0;
    // The ship choice and repaint screens' player, shop, gift popup and rewarded ads.
    virtual IShipScreenServices& Ships() = 0;
    // The reward and unlock screens' player stars, welcome rewards, artifacts, prestige display.
    virtual IGuiRewardServices& Rewards() = 0;
    // The running game as the HUD reads it; nullptr without one (the HUD shows balances only).
    virtual IHudGame* Hud() = 0;
    // Leaves the game as the exit popup's OK asks. Default: the engine's quit.
    virtual void Quit() { Engine::Application::Quit(); }
    // Blocks or unblocks the town's scrolling and scene taps for a layer while screens show.
    // Default: nothing.
    virtual void BlockSceneInteractions(bool /*block*/, InputBlockLayer /*layer*/) {}
};

} // namespace Ostrel::Game
