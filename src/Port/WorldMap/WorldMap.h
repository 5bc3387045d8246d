#pragma once

#include "Port/IGameRegion.h"
#include "User/GameFramework.h"
#include "engine/Core/Component.h"

#include <string>

namespace Ostrel::Game
{

// The region of the world map, a component of the main scene. It runs the lifecycle objects found
// on its object and its active children through its own registry, in the root's init, start and
// done passes and in its per-frame update while it is the active region. The map's overlays,
// camera panning and the pending-rewards routine come with the world map's scene. Main thread
// only.
class WorldMap final : public Engine::Component, public IGameRegion
{
public:
    static const Shared::SettingsID& WorldMapID();
    static constexpr const char* NAME = "WorldMap";

    WorldMap();
    WorldMap(const WorldMap&) = delete;

    const Shared::SettingsID& ID() const override { return WorldMapID(); }
    const std::string& Name() const override { return m_Name; }
    void Activate(GameCamera* camera, InputTouch* input) override;
    void Deactivate() override;
    // The registry's update pass with the engine's scaled and real frame times.
    void GameUpdate() override;

    // Registers every lifecycle object on the map object and its active children, then the
    // registry's init pass.
    void GameInit();
    void GameStart();
    void GameDone();

    bool IsActive() const { return m_IsActive; }
    GameFrameworkManager& FrameworkManager() { return m_GameFrameworkManager; }

private:
    std::string m_Name = NAME;
    GameFrameworkManager m_GameFrameworkManager;
    bool m_IsActive = false;
};

} // namespace Ostrel::Game
