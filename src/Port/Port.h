#pragma once

#include "Port/Docks/DockGuiView.h"
#include "Port/Town.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PortSettings;
class SimPort;

namespace Engine
{
class BaseRaycaster;
}

namespace Ostrel::Game
{

class AquaAnimalSpawner;
class CommoditySettings;
class BirdSpawner;
class ChestVisualSpawner;
class DockPanel;
class DockVisual;
class PortPanel;
class ProductionVisual;
class StableVisual;

// The port scene of one town: the town's base picture (the land with the town, the farm and the
// stable) with a column of docks stacked downward below it, the production, stable and dock
// visuals, their world-space panels, the chest, bird and sea-animal spawners and the promotion
// panel. Every town's port lies at the same world place (its base at x = PORT_X_POS, y = 0); only
// the active town's is shown. The town drives it: it is built by PortBuilder, keeps its game area
// (the scrollable rectangle) in step with the open docks, gives every open dock and the next one to
// build a panel, runs its parts once per frame in a fixed order, publishes the docks on screen for
// the simulation, and offers or pays the money the town earned while it was not shown. Main thread
// only.
class Port final : public Engine::Component
{
public:
    // Every port's base lies at this x; each dock's own x offset is shifted by DOCK_X_OFFSET.
    static constexpr float PORT_X_POS = -1000.0f;
    static constexpr float DOCK_X_OFFSET = 30.0f;
    // The strip of water below the last counted dock that belongs to the game area.
    static constexpr float DOCK_END_SIZE_Y = 600.0f;
    static constexpr size_t DOCK_UI_CAPACITY = 60;
    static constexpr size_t SCENE_RAYCASTER_CAPACITY = 60;
    // The coin burst of a direct offline-money claim: 3 sprites, plus up to 7 more by the time away.
    static constexpr int32_t OFFLINE_COINS_BASE = 3;
    static constexpr int32_t OFFLINE_COINS_EXTRA = 7;
    static constexpr float OFFLINE_CLAIM_WAIT = 0.1f;
    static constexpr float OFFLINE_COINS_WAIT = 0.2f;
    static constexpr Engine::Vector2 OFFLINE_COINS_SCATTER{50.0f, 20.0f};
    static constexpr float OFFLINE_COINS_DELAY = 0.03f;
    // One minute of the largest flow sets the cargo piles' range.
    static constexpr double CARGO_RANGE_SECONDS = 60.0;

    Port();
    // A copy of a port scene template, before it is built: only the template's settings are taken.
    Port(const Port& other);
    ~Port() override;

    // The town's scrollable area, world units.
    Engine::Rect GameArea;
    const CommoditySettings* PrimaryCommodity = nullptr;
    const CommoditySettings* SecondaryCommodity = nullptr;
    std::vector<DockVisual*> DockVisuals;
    Town* ParentTown = nullptr;
    Engine::Vector2 BaseObjectOffset;
    Engine::Vector3 BaseObjectSize;
    // The resource name of the dock panel template.
    std::string m_DockUITemplateName;

    // Binds the visuals and panels found on the port to the town's economy and computes the cargo
    // ranges; called by PortBuilder once the base and the docks are placed.
    Town::TutorialContext Initialize(PortSettings& settings, ::SimPort& simPort,
                                     Engine::Vector2 baseObjectOffset, Engine::Vector2 baseObjectSize,
                                     std::vector<DockVisual*> docks);
    // One minute of the largest of the fully upgraded town's flows (production, stable, all docks).
    std::pair<LargeNumber, LargeNumber> ComputeMinMaxCargoPort(const PortSettings& settings) const;
    // One minute of the last dock at its full level.
    std::pair<LargeNumber, LargeNumber> ComputeMinMaxCargoDock(const PortSettings& settings,
                                                               int32_t townTier) const;

    // Restacks the docks and re-applies the open dock count (also when it did not change).
    void ResizeDocks();
    // The open docks changed: the stable, the game area and (while shown) the dock panels follow.
    void ActiveDocksCountChanged(int32_t activeDocks);
    void RecomputeGameArea(int32_t activeDocks);
    // 600 units below the last open dock; the production's position without one.
    Engine::Vector3 LastDockPos() const;

    void GameInit();
    void GameDeinit();
    void OnActivate();
    void OnDeactivate();
    // One frame; deltaTime is the town's scaled frame time.
    void GameUpdate(float deltaTime);
    // The app came back while this town is shown: the offline money is offered again.
    void GameUnpaused();

    int32_t ActiveDocksNum() const { return m_ActiveDocksNum; }
    bool IsActivated() const { return m_IsActivated; }
    Engine::Vector3 ProductionPos() const;
    bool LowProductionWarning() const;
    bool AnyGlobalBoosterActive() const;
    const std::vector<DockPanel*>& DockUI() const { return m_DockUI; }
    // The port's docks as the dock upgrade screen steps through them.
    IGuiUnitPortScene& GuiScene() { return m_GuiScene; }
    std::vector<Engine::BaseRaycaster*>& SceneRaycasters() { return m_SceneRaycasters; }
    ::SimPort* SimPort() const { return m_SimPort; }
    PortSettings* Settings() const { return m_PortSettings; }
    ProductionVisual* Production() const { return m_ProductionVisual; }
    StableVisual* Stable() const { return m_StableVisual; }
    bool OfflineMoneyAfterGameStart() const { return m_OfflineMoneyAfterGameStart; }
    const LargeNumber& MaxCargo() const { return m_MaxCargo; }
    const LargeNumber& MaxDockCargo() const { return m_MaxDockCargo; }
    // The bundle for the tutorial, with the live dock panel list once the town was shown.
    const Town::TutorialContext& TutorialData() const { return m_TutorialData; }

private:
    void InitDockUI();
    void DeinitDockUI();
    void AddMissingDockUI();
    void UpdateBlackboard(bool onActivate);
    Engine::Routine GameStartRoutine();
    Engine::Routine OfflineMoneyClaim();
    void Subscribe();
    void Unsubscribe();
    int32_t CountActiveDocks() const;

    int32_t m_ActiveDocksNum = 0;
    bool m_IsActivated = false;
    ProductionVisual* m_ProductionVisual = nullptr;
    StableVisual* m_StableVisual = nullptr;
    ::SimPort* m_SimPort = nullptr;
    ChestVisualSpawner* m_ChestVisualSpawner = nullptr;
    PortPanel* m_ChestSpawnerUI = nullptr;
    BirdSpawner* m_BirdSpawner = nullptr;
    AquaAnimalSpawner* m_AquaAnimalSpawner = nullptr;
    PortSettings* m_PortSettings = nullptr;
    LargeNumber m_MinCargo;
    LargeNumber m_MaxCargo;
    LargeNumber m_MinDockCargo;
    LargeNumber m_MaxDockCargo;
    PortPanel* m_PromoteUI = nullptr;
    PortPanel* m_ProductionUI = nullptr;
    PortPanel* m_StableUI = nullptr;
    std::vector<DockPanel*> m_DockUI;
    Town::TutorialContext m_TutorialData;
    float m_GameAreaXOffset = 0.0f;
    Engine::BaseRaycaster* m_ProductionRaycaster = nullptr;
    Engine::BaseRaycaster* m_StableRaycaster = nullptr;
    std::vector<Engine::BaseRaycaster*> m_SceneRaycasters;
    bool m_OfflineMoneyAfterGameStart = true;
    int32_t m_DockCountSubscription = 0;
    // The liveness token of the dock-count subscription.
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
    // Made over this port (a copy makes its own).
    PortGuiScene m_GuiScene{*this};
};

} // namespace Ostrel::Game
