#pragma once

#include "Port/BaseVisual.h"
#include "Port/Units/VisualWorker.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class PortSettings;
class ProductionSetup;
class SimPort;
class SimProduction;

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class IUnitCargoPile;
class IUnitStages;
class Port;

// The town's production (the farm) in the port scene, a component on the farm of the town's base
// picture. It shows the building stage of the production's stars, keeps one farm worker figure
// per simulated worker, feeds the cargo pile with the stored cargo, keeps a shadow cargo value
// that glides to the stored cargo in 0.3 s for the overlay's counter, offers anchors for the
// overlay and the tutorial, and answers which level the production would need to keep up with the
// docks. Main thread only.
class ProductionVisual final : public BaseVisual
{
public:
    // Seconds the shadow cargo takes to reach the stored cargo.
    static constexpr float SHADOW_CARGO_TIME = 0.3f;
    // The overlay's anchors lie this far above the workers' points.
    static constexpr float ANCHOR_HEIGHT = 90.0f;

    ProductionVisual() = default;
    ProductionVisual(const ProductionVisual& other) = default;

    ::SimProduction* SimUnit = nullptr;
    ::SimPort* SimPort = nullptr;
    ::Ostrel::Game::Port* Port = nullptr;
    LargeNumber ShadowCargo;
    int32_t UnitRecommendedLevel = -1;
    bool LowProductionWarning = false;

    // The farm's parts (set by the scene builder; copies follow their instance).
    VisualWorkers* m_VisualWorkers = nullptr;
    IUnitCargoPile* m_CargoVisuals = nullptr;
    IUnitStages* m_VisualStages = nullptr;
    // Where the cargo lies when there is no pile.
    Engine::Transform* m_CargoPos = nullptr;

    void Initialize(PortSettings& settings);
    // The range the farm's cargo pile scales against.
    void SetMinMaxPortCargo(const LargeNumber& minPortCargo, const LargeNumber& maxPortCargo,
                            int32_t maxStages);
    void InitCargo(const LargeNumber& min, const LargeNumber& max, int32_t maxStages)
    {
        SetMinMaxPortCargo(min, max, maxStages);
    }
    void GameInit();
    void GameDeinit();
    void OnActivate() {}
    void OnDeactivate();
    // The town was left: the farm's workers go back to the cache until the next update.
    void WorkersDeinit() { OnDeactivate(); }
    void GameUpdate(float deltaTime, float unscaledDeltaTime);
    double GetWorkerAnimSpeedup(const ISimWorker& worker) const;
    // The level the production needs to keep up with referenceProduction, and whether it is far
    // too weak (below half of it).
    std::pair<int32_t, bool> RecommendedLevel(const LargeNumber& referenceProduction);
    bool IsLowProductionWarning() const;

    Engine::Vector3 CargoVisualPos() const;
    Engine::Vector3 CargoPos() const { return CargoVisualPos(); }
    Engine::Vector3 SendButtonPos() const;
    Engine::Vector3 ProductionVisualPos() const;
    Engine::Transform* ProductionTransform() const;
    const LargeNumber& MaxCargo() const { return m_MaxCargo; }
    const std::string& WorkerTemplateName() const { return m_WorkerTemplateName; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void GlideShadowCargo(float deltaTime, const LargeNumber& stored);

    std::string m_WorkerTemplateName;
    LargeNumber m_MaxCargo;
    LargeNumber m_ReferenceCargo = LargeNumber(-1);
    LargeNumber m_ShadowCargoVal = LargeNumber(-1);
    float m_ShadowCargoTimer = -1.0f;
    std::shared_ptr<::ProductionSetup> m_ProductionSetup;
    VisualWorkers::SpeedupFunction m_CachedFunc_GetWorkerAnimSpeedup;
};

} // namespace Ostrel::Game
