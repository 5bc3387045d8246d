#pragma once

namespace Ostrel::Game
{

// What the main-scene root calls of the in-world overlays. The overlay layer installs the real
// ones; these defaults do nothing.

// The floating world texts (cargo, coins, boosts): their pools at game-init, their motion once per
// frame (scaled by the softened time scale), all of them destroyed at game-done.
class IFlyoverManagerUI
{
public:
    virtual ~IFlyoverManagerUI() = default;
    virtual void GameInit() {}
    virtual void GameStart() {}
    virtual void GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void GameDone() {}
};

// The font pair of the current language, applied at game start and on every language change.
class IFontManager
{
public:
    virtual ~IFontManager() = default;
    virtual void Initialize() {}
};

} // namespace Ostrel::Game
