#pragma once

#include <vector>

namespace Ostrel::Game
{

class Town;

// What the main-scene root calls of the tutorial. The tutorial layer installs the real ones; these
// defaults do nothing (no step is ever active).

// The tutorial's steps over the saved progress (made over the world records and the unlock flags).
class ITutorialDirector
{
public:
    virtual ~ITutorialDirector() = default;
    // Builds the step list for the first town and restores the saved step; nothing without towns.
    virtual void Initialize(const std::vector<Town*>& /*towns*/) {}
    // Once per frame: the current step, and the next when it is finished.
    virtual void GameUpdate() {}
};

// The tutorial's screen side: which button a step lets the player press, its hands and fades.
class IGuiTutorialDirector
{
public:
    virtual ~IGuiTutorialDirector() = default;
    // Remembers the first configured town for every screen step.
    virtual void TownsInitialized(const std::vector<Town*>& /*towns*/) {}
    virtual void GameInit() {}
    virtual void GameStart() {}
    virtual void GameUpdate(float /*deltaTime*/) {}
    virtual void GameDone() {}
    // A step with a full-screen fade is showing (the back key is ignored meanwhile).
    virtual bool HasActiveStepWithFade() const { return false; }
};

} // namespace Ostrel::Game
