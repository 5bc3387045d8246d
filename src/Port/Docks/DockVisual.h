#pragma once

#include "Port/BaseVisual.h"
#include "Port/Docks/DockGuiView.h"
#include "Shared/SettingsID.h"
#include "Simulation/Enums/DockStatus.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Units/SimWorkerPhase.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ShipSettings;
class SimDock;
class SimPort;

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class AnimationProgress;
class CargoVisuals;
class DataShip;
class DockVisualActive;
class DockVisualBuilding;
class DockVisualClearingDebris;
class DockVisualHidden;
class DockVisualRebuilding;
class DockVisualRebuildingEnd;
class DockVisualRevealed;
class DockVisualState;
class DockVisualWaitingForBuild;
class DockVisualWaitingForDebrisClear;
class DockVisualWorkers;
class Port;
class ShipVisual;

// One dock of the port scene, on a pooled instance of the dock template. It follows its simulated
// dock by polling every frame: a change of status shows the look of that status (debris cliff,
// buoy, construction, the finished quay, rebuilding) and hides the others; the dock art matches the
// dock's stars (six stages); a finished build is celebrated with fireworks; the dock's ship model is
// spawned, refreshed after a repaint and replaced after a ship change; the workers run with the
// ship's loading; the cargo pile follows the stored cargo in 0.3 s. It answers the layout's
// question how tall it is: the ship's extent once built, 350 x 1100 before. The off-screen dock
// indicator reads its position and size; a dock that goes away leaves the indicator. The unit and
// ship screens see it through its GuiView. Main thread only.
class DockVisual final : public BaseVisual, public IScrollNotificationDock
{
public:
    // The layout size of a dock that is not built yet, and of a built one whose ship kind has no
    // model to measure.
    static constexpr Engine::Vector2 UNBUILT_SIZE{350.0f, 1100.0f};
    static constexpr Engine::Vector2 QUAY_SIZE{700.0f, 800.0f};
    // Seconds the cargo pile takes to reach a new stored value.
    static constexpr float CARGO_ANIMATION_SECONDS = 0.3f;
    static constexpr int32_t ART_STAGES = 6;

    DockVisual() = default;
    DockVisual(const DockVisual& other);

    // The template's parts (set by the template builder; copies follow their instance).
    Engine::Transform* m_ShipPosition = nullptr;
    CargoVisuals* m_CargoVisuals = nullptr;
    DockVisualHidden* m_HiddenGrp = nullptr;
    DockVisualRevealed* m_RevealedGrp = nullptr;
    DockVisualWaitingForDebrisClear* m_WaitingForClearDebrisGrp = nullptr;
    DockVisualClearingDebris* m_ClearDebrisGrp = nullptr;
    DockVisualWaitingForBuild* m_WaitingForBuildGrp = nullptr;
    DockVisualBuilding* m_BuildingGrp = nullptr;
    DockVisualActive* m_ActiveGrp = nullptr;
    DockVisualRebuilding* m_RebuildingGrp = nullptr;
    DockVisualRebuildingEnd* m_RebuildingEndGrp = nullptr;
    Engine::Transform* m_DockUIPos = nullptr;
    Engine::Transform* m_WaggonWaypoint = nullptr;
    Engine::Transform* m_AnimalDummy = nullptr;
    DockVisualWorkers* m_VisualWorkers = nullptr;
    Engine::Transform* m_ActiveArtPos = nullptr;
    // A piece of shore the dock stretches over its height when placed (optional), and its height
    // at scale 1.
    Engine::Transform* m_Shore = nullptr;
    float m_ShoreHeight = 1.0f;

    LargeNumber VisualCargo;
    LargeNumber VisualShipCargo;
    ShipVisual* ActiveShip = nullptr;
    DockSetting DockSetup;
    ::Ostrel::Game::Port* Port = nullptr;
    ::SimDock* SimUnit = nullptr;
    Engine::GameObject* ActiveArtObject = nullptr;

    void Initialize(const DockSetting& dockSetup, const std::vector<std::string>& workerTemplateNames,
                    ::SimPort& simPort, ::Ostrel::Game::Port& port, ::SimDock& simDock);
    // Binds the dock to its setting and simulated dock alone (a scene without a port).
    void Bind(const DockSetting& dockSetup, ::SimDock& simDock);
    // The range the dock's cargo pile scales against.
    void SetMinMaxPortCargo(const LargeNumber& min, const LargeNumber& max, int32_t maxStages);
    void GameInit();
    void GameDeinit();
    void OnActivate();
    void OnDeactivate();
    void GameUpdate(float deltaTime, float unscaledDeltaTime);
    // The dock's layout size and the offset of its box from its position.
    std::pair<Engine::Vector2, Engine::Vector2> GetSize(const DockSetting& dockSetup) const;
    // The off-screen dock indicator's view: the dock's position and its layout size.
    Engine::Vector3 WorldPosition() const override;
    Engine::Vector2 Size() const override { return GetSize(DockSetup).first; }
    // The dock as the unit and ship screens see it.
    DockGuiView& GuiView() { return m_GuiView; }
    // After the port placed the dock: the shore piece covers the dock's box, the workers follow.
    void OnDockRepositioned();

    // The player's new paint job for the current ship (same kind: the model is refreshed).
    void RepaintShip(const ShipBuilder::ShipVariant& ship);
    int32_t RepaintCount() const;
    // The player's new ship for this dock (the model is replaced, the docks restacked).
    void ChangeShip(const ShipBuilder::ShipVariant& newShip);
    // The player finished the debris clearing at once.
    void OnFasterCliffRemoval(double progress01);

    Engine::Vector3 DockUIPos() const;
    Engine::Vector3 CargoPos() const;
    Engine::Transform* WaggonWaypoint() const { return m_WaggonWaypoint; }
    Engine::Transform* AnimalDummy() const { return m_AnimalDummy; }
    // The simulated dock is active or rebuilding.
    bool IsActive() const;
    // The ship model's kind, else the dock's default ship kind.
    ::ShipSettings* ShipSettings() const;
    const LargeNumber& MinPortCargo() const { return m_MinCargo; }
    const LargeNumber& MaxPortCargo() const { return m_MaxCargo; }

    // What the dock shows now, for tests and the headless twin.
    DockStatus ShownStatus() const { return m_Status; }
    SimWorkerPhase ShownShipPhase() const { return m_ShipPhase; }
    int32_t CurrentStars() const { return m_CurrentStars; }
    AnimationProgress* BuildProgress() const { return m_DockBuildProgress; }
    float VisualCargoTimer() const { return m_VisualCargoTimer; }
    // The groups in status order (hidden ... rebuilding end); nullptr where the template has none.
    std::vector<DockVisualState*> Groups() const;
    // The art stage of a star count and its template name.
    static int32_t ArtStage(int32_t stars);
    static std::string ArtName(const DockSetting& setting, int32_t stars);
    // Shows exactly the group of the status (none for NOT_INITIALIZED and
    // WAITING_FOR_SHIP_ACTIVATION) and hides the others.
    void ActivateVisualState(DockStatus status);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void OnLevelDataChanged();
    void LoadDockArt(int32_t stars);
    void ReturnDockArt();
    void OnDockStatusChanged(DockStatus newStatus, bool isInit);
    void InitVisualState();
    void UnlockShipCategory() const;
    void UpdateCargo(float deltaTime);
    void UpdateDockVisualStatus();
    void ForceSyncCargoInfo();
    void CreateShip(DataShip& shipData);
    void ReturnShip();
    void AnnouncePrestige(bool dockBuild) const;
    // Drops the dock's registration with the off-screen dock indicator.
    void LeaveScrollNotification() const;

    std::vector<std::string> m_WorkerTemplateNames;
    Shared::SettingsID m_ShipToUnlock;
    ::SimPort* m_SimPort = nullptr;
    int32_t m_CurrentStars = -1;
    AnimationProgress* m_DockBuildProgress = nullptr;
    SimWorkerPhase m_ShipPhase = SimWorkerPhase::TravelingFromIdle;
    DockStatus m_Status = DockStatus::NOT_INITIALIZED;
    // The measured layout size, kept until the ship changes.
    mutable Engine::Vector2 m_Size;
    mutable Engine::Vector2 m_Offset;
    mutable bool m_SizeValid = false;
    LargeNumber m_ReferenceCargo = LargeNumber(-1);
    LargeNumber m_VisualCargoVal = LargeNumber(-1);
    float m_VisualCargoTimer = -1.0f;
    LargeNumber m_MinCargo;
    LargeNumber m_MaxCargo;
    int32_t m_LevelSubscription = 0;
    bool m_WasActive = false;
    // Made over this visual (a copy makes its own).
    DockGuiView m_GuiView{*this};
};

} // namespace Ostrel::Game
