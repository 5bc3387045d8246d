#pragma once

#include "Port/BaseVisual.h"
#include "Port/Units/WaggonVisual.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PortSettings;
class ProductionSetup;
class SimPort;
class SimStable;

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class DockVisual;
class IUnitStages;

// The town's stable in the port scene and the director of its waggons, a component on the stable
// of the town's base picture. It shows the building stage of the stable's stars, keeps one record
// per simulated waggon with the point the waggon heads for in its current phase (fixed for the
// phase's whole length), feeds the waggon figures with those points and a clip speed per waggon,
// publishes the anchors and timings the stable's overlay reads, and answers which level the stable
// would need to keep up with a reference production. Main thread only.
class StableVisual final : public BaseVisual
{
public:
    using WaggonVisibleInfo = ::Ostrel::Game::WaggonVisibleInfo;

    StableVisual() = default;
    StableVisual(const StableVisual& other) = default;

    ::SimStable* SimUnit = nullptr;
    ::SimPort* SimPort = nullptr;
    int32_t UnitRecommendedLevel = -1;
    bool LowProductionWarning = false;
    // The stable's parts (set by the scene builder; copies follow their instance).
    WaggonVisuals* m_WaggonVisuals = nullptr;
    Engine::Transform* LoadPos = nullptr;
    Engine::Transform* IdlePos = nullptr;
    Engine::Transform* TurnLeftPos = nullptr;
    Engine::Transform* SendButtonPos = nullptr;
    IUnitStages* m_VisualStages = nullptr;
    // The docks that are active or rebuilding, kept up to date by the port.
    int32_t m_ActiveDockCount = 0;

    void Initialize(PortSettings& settings);
    void SetDocks(const std::vector<DockVisual*>& docks, int32_t activeDocks);
    void ActiveDocksCountChanged(int32_t activeDocks) { m_ActiveDockCount = activeDocks; }
    void GameInit();
    void GameDeinit();
    void OnActivate() {}
    void OnDeactivate() {}
    void GameUpdate(float deltaTime, float unscaledDeltaTime);
    double GetWaggonAnimSpeedup(const SimStable::ISimWaggon& waggon) const;
    // The level the stable needs to keep up with referenceProduction, and whether it is far too
    // weak (below half of it).
    std::pair<int32_t, bool> RecommendedLevel(const LargeNumber& referenceProduction);
    bool IsLowProductionWarning() const;

    const std::vector<WaggonVisibleInfo>& WaggonInfo() const { return m_WaggonInfo; }
    Engine::Transform* GUISendButtonPivot() const { return SendButtonPos; }
    Engine::Vector3 LoadPosition() const;
    // Where a waggon leaving the scene heads for: past the last active dock along the dock line,
    // or the idle point without one.
    Engine::Vector3 ExitTarget() const;
    const std::vector<DockVisual*>* Docks() const { return m_Docks; }
    WaggonVisuals* Waggons() const { return m_WaggonVisuals; }
    const std::string& WaggonTemplateName() const { return m_WaggonTemplateName; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SyncAdditionalWaggonInfo();
    void SetNewWaggonInfoPhase(WaggonVisibleInfo& info, const SimStable::ISimWaggon& waggon) const;
    Engine::Vector3 PointOf(const Engine::Transform* point) const;
    Engine::Vector3 Waypoint(int32_t dock) const;

    const std::vector<DockVisual*>* m_Docks = nullptr;
    std::vector<WaggonVisibleInfo> m_WaggonInfo;
    std::shared_ptr<::ProductionSetup> m_ProductionSetup;
    std::string m_WaggonTemplateName;
    WaggonVisuals::SpeedupFunction m_CachedFunc_GetWaggonAnimSpeedup;
};

} // namespace Ostrel::Game
