#pragma once

#include "Port/BaseVisual.h"

#include <cstdint>
#include <vector>

class PortSettings;
class SimPort;
class SimStable;

namespace Ostrel::Game
{

class DockVisual;

// The town's stable in the port scene, a component on the stable of the town's base picture. It
// keeps the docks its waggons serve; the waggons come with the unit visuals. Main thread only.
class StableVisual final : public BaseVisual
{
public:
    StableVisual() = default;
    StableVisual(const StableVisual& other) = default;

    ::SimStable* SimUnit = nullptr;
    ::SimPort* SimPort = nullptr;
    // The docks that are active or rebuilding, kept up to date by the port.
    int32_t m_ActiveDockCount = 0;
    int32_t UnitRecommendedLevel = -1;
    bool LowProductionWarning = false;

    void Initialize(const PortSettings& settings);
    void SetDocks(const std::vector<DockVisual*>& docks, int32_t activeDockCount);
    void GameInit();
    void GameDeinit() {}
    void OnActivate() {}
    void OnDeactivate() {}
    void GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

    const std::vector<DockVisual*>* Docks() const { return m_Docks; }

private:
    const std::vector<DockVisual*>* m_Docks = nullptr;
};

} // namespace Ostrel::Game
