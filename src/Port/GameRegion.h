#pragma once

#include "Port/IGameRegion.h"
#include "UI/InputBlockLayer.h"
#include "User/GameFramework.h"
#include "engine/Core/Rect.h"

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

// The base of a town region: what is not specific to a port. It owns the region's lifecycle
// registry of scene objects (run in the region's init, start, per-frame update, activation and
// done), binds the shared camera and input while active, and keeps the mask of the layers that
// block the scene's scrolling and taps. The port world adds the game area's scrolling and the
// automatic scrolling to a point with the port scene. Main thread only.
class GameRegion : public IGameRegion
{
public:
    GameRegion() = default;
    GameRegion(const GameRegion&) = delete;
    GameRegion& operator=(const GameRegion&) = delete;

    const Shared::SettingsID& ID() const override { return m_ID; }
    const std::string& Name() const override { return m_Name; }

    // The region's area in world units.
    virtual Engine::Rect GameArea() const = 0;
    // Binds the camera and input, then the registry's activate pass.
    void Activate(GameCamera* camera, InputTouch* input) override;
    // The registry's deactivate pass, then the camera and input are let go.
    void Deactivate() override;
    virtual void GameInit();
    virtual void GameStart();
    // The registry's update pass with the engine's scaled and real frame times.
    void GameUpdate() override;
    virtual void GameDone();

    // Registers a scene object with the region's registry.
    void Register(GameFramework* object) { m_GameFrameworkManager.Register(object); }
    // Sets or clears the layer's bit in the mask that blocks the scene's scrolling and taps.
    void BlockScrolling(bool block, InputBlockLayer layer);
    // The layers blocking now (0: none).
    int32_t BlockedLayers() const { return m_BlockedLayers; }
    // Whether the scene's tap targets are enabled (off while a screen is open).
    bool SceneRaycastersEnabled() const { return m_SceneRaycastersEnabled; }
    void EnableSceneRaycasters(bool enable) { m_SceneRaycastersEnabled = enable; }

    GameFrameworkManager& FrameworkManager() { return m_GameFrameworkManager; }
    GameCamera* Camera() const { return m_Camera; }
    InputTouch* Input() const { return m_Input; }

protected:
    // Set once by the owner (a town: in Prepare).
    void SetID(Shared::SettingsID id);

    GameFrameworkManager m_GameFrameworkManager;

private:
    Shared::SettingsID m_ID;
    std::string m_Name;
    GameCamera* m_Camera = nullptr;
    InputTouch* m_Input = nullptr;
    int32_t m_BlockedLayers = 0;
    bool m_SceneRaycastersEnabled = true;
};

} // namespace Ostrel::Game
