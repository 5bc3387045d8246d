#pragma once

#include "Port/AutoScroller.h"
#include "Port/IGameRegion.h"
#include "Port/InputTouch.h"
#include "Port/SpringScroller.h"
#include "UI/InputBlockLayer.h"
#include "Utils/GameFramework.h"
#include "engine/Core/Object.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class BaseRaycaster;
}

namespace Ostrel::Game
{

class GameCamera;

// The base of a town region: what is not specific to a port. It owns the region's lifecycle
// registry of scene objects (run in the region's init, start, per-frame update, activation and
// done), binds the shared camera and input while active, scrolls the game area vertically with a
// spring scroller fed by the input (a new one per activation, reopening where the player left),
// scrolls by itself to a point (AutoScroller), and switches the scene's tap targets off while a
// screen is open. Main thread only.
class GameRegion : public IGameRegion
{
public:
    static constexpr size_t SCENE_RAYCASTER_CAPACITY = 10;
    // The scroller's thresholds, in usable screen heights: a drag starts, a drag flings.
    static constexpr float TOUCH_START_SHARE = 0.002f;
    static constexpr float AUTO_SCROLL_SHARE = 0.0025f;
    // The rubber band beyond the game area: a quarter of the usable screen height in all.
    static constexpr float OVERSCROLL_SHARE = 0.25f;

    GameRegion();
    ~GameRegion() override;
    GameRegion(const GameRegion&) = delete;
    GameRegion& operator=(const GameRegion&) = delete;

    const Shared::SettingsID& ID() const override { return m_ID; }
    const std::string& Name() const override { return m_Name; }

    // The region's scrollable area in world units.
    virtual Engine::Rect GameArea() const = 0;
    // Binds the camera and input (either may be nullptr), fits the camera to the game area, makes a
    // new scroller (at the remembered position, else the top), then the registry's activate pass.
    void Activate(GameCamera* camera, InputTouch* input) override;
    // The registry's deactivate pass; the scroller's position is remembered; camera and input go.
    void Deactivate() override;
    virtual void GameInit();
    virtual void GameStart();
    // The registry's update pass with the engine's scaled and real frame times, then the scrolling
    // places the camera.
    void GameUpdate() override;
    virtual void GameDone();

    // Registers a scene object with the region's registry.
    void Register(GameFramework* object) { m_GameFrameworkManager.Register(object); }
    // The scene's tap targets switched off while a screen is open: the port's own list, which it
    // keeps up to date (the list must outlive its use here).
    void RegisterSceneRaycasters(std::vector<Engine::BaseRaycaster*>* list);
    // The automatic scroller is moving.
    bool IsAutoscrolling() const { return m_AutoScroller.IsAutoScrolling; }
    // Scrolls the camera by itself until pos is visible, then the spring scroller takes over.
    void ScrollToView(Engine::Vector3 pos, bool superFast, bool ignoreSafeArea);
    // Sets or clears the layer in the bound input's block mask and the scroller's freeze mask and
    // stops the scroller's motion.
    void BlockScrolling(bool block, InputBlockLayer layer);
    // The layers this region was asked to block and not yet released (0: none).
    int32_t BlockedLayers() const { return m_BlockedLayers; }
    // Switches every scene tap target on or off.
    void EnableSceneRaycasters(bool enable);
    bool SceneRaycastersEnabled() const { return m_SceneRaycastersEnabled; }
    // Refits the camera and the scroller to the game area (nothing while no camera is bound).
    void RecomputeGameArea();
    // The input's per-frame event while active: pixels to world units, to the scroller.
    void InputUpdate(InputTouch::InputState state, Engine::Vector2 moveDir);

    GameFrameworkManager& FrameworkManager() { return m_GameFrameworkManager; }
    GameCamera* Camera() const { return m_Camera.Get(); }
    InputTouch* Input() const { return m_Input.Get(); }
    SpringScroller* Scroller() const { return m_ScrollUtils.get(); }
    AutoScroller& AutoScroll() { return m_AutoScroller; }

protected:
    // Set once by the owner (a town: in Prepare).
    void SetID(Shared::SettingsID id);

    GameFrameworkManager m_GameFrameworkManager;

private:
    void Unsubscribe();

    Shared::SettingsID m_ID;
    std::string m_Name;
    std::vector<Engine::BaseRaycaster*> m_OwnRaycasters;
    std::vector<Engine::BaseRaycaster*>* m_SceneRaycasters = &m_OwnRaycasters;
    // The camera and input are scene objects that may go first when the scene is torn down.
    Engine::WeakRef<GameCamera> m_Camera;
    Engine::WeakRef<InputTouch> m_Input;
    int32_t m_InputSubscription = 0;
    std::unique_ptr<SpringScroller> m_ScrollUtils;
    Engine::Vector2 m_ScrollUtilsPosition;
    bool m_ScrollUtilsPositionSet = false;
    AutoScroller m_AutoScroller;
    int32_t m_BlockedLayers = 0;
    bool m_SceneRaycastersEnabled = true;
};

} // namespace Ostrel::Game
