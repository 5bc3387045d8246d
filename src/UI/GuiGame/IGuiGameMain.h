#pragma once

namespace Ostrel::Game
{

// What the main-scene root calls of the main scene's screen manager and HUD (GuiGameMain): its
// lifecycle, its per-frame update (the top screen, the back key, the HUD bars) and the region
// switches. The screen layer installs the real one; this default does nothing.
class IGuiGameMain
{
public:
    virtual ~IGuiGameMain() = default;

    virtual void GameInit() {}
    virtual void GameStart() {}
    virtual void GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void GameDone() {}
    // Around a region switch: before the old region goes, after the new one came.
    virtual void OnDeactivate() {}
    virtual void OnActivate() {}
};

} // namespace Ostrel::Game
