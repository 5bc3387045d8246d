#pragma once

#include "Port/BaseVisual.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "engine/Core/Vector3.h"

#include <cstdint>

class PortSettings;
class SimPort;
class SimProduction;

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class Port;

// The town's production (the farm) in the port scene, a component on the farm of the town's base
// picture. It names the unit for the screens and tells where its cargo lies; the farm's workers and
// cargo pile come with the unit visuals. Main thread only.
class ProductionVisual final : public BaseVisual
{
public:
    ProductionVisual() = default;
    ProductionVisual(const ProductionVisual& other) = default;

    ::SimProduction* SimUnit = nullptr;
    ::SimPort* SimPort = nullptr;
    ::Ostrel::Game::Port* Port = nullptr;
    // Where the cargo lies (set by the scene builder).
    Engine::Transform* m_CargoPos = nullptr;
    // The level the production should reach (1 once initialised) and whether it is far below it.
    int32_t UnitRecommendedLevel = -1;
    bool LowProductionWarning = false;

    void Initialize(const PortSettings& settings);
    // The range the farm's cargo pile scales against.
    void InitCargo(const LargeNumber& min, const LargeNumber& max, int32_t maxStages);
    void GameInit();
    void GameDeinit() {}
    // The town was left: the farm's workers stop.
    void WorkersDeinit() {}
    void OnActivate() {}
    void GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

    Engine::Vector3 CargoPos() const;
    const LargeNumber& MaxCargo() const { return m_MaxCargo; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    LargeNumber m_MinCargo;
    LargeNumber m_MaxCargo;
    int32_t m_MaxCargoStages = 0;
};

} // namespace Ostrel::Game
