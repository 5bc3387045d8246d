#pragma once

#include "Port/BaseVisual.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/DockSettings.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class SimDock;
class SimPort;

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class Port;

// One dock of the port scene, on a pooled instance of the dock template. It follows its simulated
// dock by polling: the dock site (a buoy off the shore) until the dock is built, then the quay with
// its ship. It answers the layout's question how tall it is (an unbuilt dock counts 350 x 1100), and
// stretches its piece of the shore over its height when it is placed. The build states, the dock
// art by stars, the ship model, the workers and the cargo pile come with the dock visuals; the quay
// and ship shown here stand in for them. Main thread only.
class DockVisual final : public BaseVisual
{
public:
    // The layout size of a dock that is not built yet, and the stand-in quay's size.
    static constexpr Engine::Vector2 UNBUILT_SIZE{350.0f, 1100.0f};
    static constexpr Engine::Vector2 QUAY_SIZE{700.0f, 800.0f};

    DockVisual() = default;
    DockVisual(const DockVisual& other) = default;

    // The template's parts (set by the scene builder; copies follow their instance).
    Engine::Transform* m_DockUIPos = nullptr;
    Engine::Transform* m_ShipPosition = nullptr;
    Engine::GameObject* m_SiteGroup = nullptr;
    Engine::GameObject* m_QuayGroup = nullptr;
    Engine::Transform* m_Shore = nullptr;
    // The shore piece's height at scale 1, world units.
    float m_ShoreHeight = 1.0f;

    DockSetting DockSetup;
    ::Ostrel::Game::Port* Port = nullptr;
    ::SimDock* SimUnit = nullptr;

    void Initialize(const DockSetting& dockSetup, const std::vector<std::string>& workerTemplateNames,
                    ::SimPort& simPort, ::Ostrel::Game::Port& port, ::SimDock& simDock);
    // The range the dock's cargo pile scales against.
    void SetMinMaxPortCargo(const LargeNumber& min, const LargeNumber& max, int32_t maxStages);
    void GameInit() {}
    void GameDeinit() {}
    void OnActivate();
    void OnDeactivate();
    void GameUpdate(float deltaTime, float unscaledDeltaTime);
    // The dock's layout size and the offset of its box from its position.
    std::pair<Engine::Vector2, Engine::Vector2> GetSize(const DockSetting& dockSetup) const;
    // After the port placed the dock: the shore piece covers the dock's box.
    void OnDockRepositioned();

    // Where the dock's panel goes.
    Engine::Vector3 DockUIPos() const;
    // The simulated dock is active or rebuilding.
    bool IsActive() const;
    bool ShowsQuay() const { return m_ShowsQuay; }
    const LargeNumber& MinPortCargo() const { return m_MinCargo; }
    const LargeNumber& MaxPortCargo() const { return m_MaxCargo; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowState(bool quay);

    std::vector<std::string> m_WorkerTemplateNames;
    LargeNumber m_MinCargo;
    LargeNumber m_MaxCargo;
    int32_t m_MaxCargoStages = 0;
    bool m_ShowsQuay = false;
};

} // namespace Ostrel::Game
