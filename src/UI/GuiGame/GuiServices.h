#pragma once

#include "UI/InputBlockLayer.h"

#include <functional>
#include <memory>

namespace Engine
{
class Camera;
class GameObject;
} // namespace Engine

namespace Ostrel::Game
{

// The lifecycle registry of the HUD widgets that live under a screen manager (status bar, action
// bar, booster bar): the manager hands it its own object at game-init, and the registry finds the
// widgets below it and runs their passes. This default knows no widgets and does nothing.
class IGuiFrameworkRegistry
{
public:
    virtual ~IGuiFrameworkRegistry() = default;

    // Registers every lifecycle widget below root, inactive ones included, in hierarchy order.
    virtual void RegisterUnder(Engine::GameObject& /*root*/) {}
    virtual void GameInit() {}
    virtual void GameStart() {}
    virtual void GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void GameDeinit() {}
};

// What the screens reach of the game root and of the subsystems above them, each behind a narrow
// seam with a safe default. The main-scene root installs the real ones at start-up and removes them
// when it ends; tests install fakes the same way. Main thread only.
class GuiServices
{
public:
    using FadeQuery = std::function<bool()>;

    // The tutorial's screen side, as the back key needs it: whether a tutorial director exists (it
    // belongs to the main scene, so until then the back key does nothing) and whether its active
    // step shows a full-screen fade. Installing a query says a director exists; an empty one says
    // none does (the default).
    static bool TutorialDirectorExists();
    static bool HasActiveStepWithFade();
    static void SetTutorialFadeQuery(FadeQuery query);

    // Every seam back to its default (between tests, and when the root ends).
    static void Reset();
};

} // namespace Ostrel::Game
