#pragma once

#include "Port/PortPanels.h"
#include "Port/UnitPanelBoosters.h"
#include "Simulation/Enums/DockStatus.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Vector2.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Engine
{
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{
class GuiButton;
}

namespace SceneUI
{

class AutomatedInfoUI;
class BuildButtonUI;
class BuildProgressUI;
class ButtonUI;
class CaptainUI;
class CargoInfoUI;
class CargoProgressUI;
class RebuildProgressUI;
class SimpleButtonUI;
class UpgradeUI;

// The world-space panel over one dock: it shows what the dock is doing and offers what the player
// can do with it now (clear the debris, build, tap to speed the building, pick the first ship, open
// the upgrade screen, send and boost the workers, finish a countdown at once). It follows its
// simulated dock by polling: a per-frame step and a slower refresh routine compare what is shown
// with the simulation and change only what differs. Status changes are shown in the same frame
// into WAIT_FOR_BUILD_START and ACTIVE, 0.1 s later otherwise. Main thread only.
class DockUI final : public Ostrel::Game::DockPanel
{
public:
    // The REVEALED text (with the level the previous dock must reach) and the ad button's text.
    static constexpr int32_t REVEALED_TEXT = 30000010;
    static constexpr int32_t ADS_TEXT = 30000004;
    // Where the manual boosters stand in the working dock's row, right of the captain.
    static constexpr Engine::Vector2 MANUAL_BOOSTERS_POSITION{245.0f, 120.0f};
    static constexpr const char* ArtifactTutorialPrefsName = "ArtifactAssignTutorialHand";

    DockUI() = default;
    DockUI(const DockUI& other);
    ~DockUI() override;

    // Parts (set by the template builder; copies follow their instance). The groups in status
    // order: REVEALED (2) ... REBUILDING_WAIT_FOR_ACTIVATION (10).
    std::array<Engine::CanvasGroup*, 9> m_Groups{};
    Ostrel::Shared::LocalizedText* m_RevealedGrpText = nullptr;
    CaptainUI* m_Captain = nullptr;
    UpgradeUI* m_Upgrade = nullptr;
    CargoInfoUI* m_DockCargoInfo = nullptr;
    ButtonUI* m_SendButton = nullptr;
    SimpleButtonUI* m_BoostButton = nullptr;
    CargoProgressUI* m_ShipCargoProgress = nullptr;
    AutomatedInfoUI* m_AutomatedInfo = nullptr;
    bool m_FixedUpgradeButton = false;
    Ostrel::Shared::LocalizedText* m_DockNumber = nullptr;
    BuildButtonUI* m_ClearDebrisButton = nullptr;
    BuildProgressUI* m_ClearDebrisProgress = nullptr;
    BuildButtonUI* m_BuildButton = nullptr;
    BuildProgressUI* m_BuildingProgress = nullptr;
    RebuildProgressUI* m_RebuildProgress = nullptr;
    Ostrel::Game::GuiButton* m_RebuildFastFinishButton = nullptr;
    Ostrel::Shared::LocalizedText* m_RebuildFastFinishPrice = nullptr;
    Ostrel::Game::GuiButton* m_RebuildFinishButton = nullptr;
    Ostrel::Game::GuiButton* m_AssignShip = nullptr;
    Engine::GraphicRaycaster* m_Raycaster = nullptr;

    void Initialize(::SimPort& simPort, Ostrel::Game::Port& port, ::SimDock& simDock, ::SimDock* prevSimDock,
                    Ostrel::Game::DockVisual& dockVisual) override;
    void Activate() override;
    void Deactivate() override;
    void GameUpdate(float deltaTime) override;
    Engine::BaseRaycaster* Raycaster() const override;

    bool IsVisible() const { return m_CanvasIsVisible; }
    // The manual boosters panel (none before the dock first worked, or without its feature).
    Ostrel::Game::IManualBoostersPanel* ManualBoosters() const { return m_ManualBoosters.get(); }
    DockStatus ShownStatus() const { return m_DockStatus; }
    bool StatusChangePending() const { return m_PendingChange; }
    Engine::RectTransform* BuildButtonTransform() const;
    Engine::RectTransform* BuildingButtonTransform() const;
    Engine::Transform* SendButtonTransform() const;
    Engine::Transform* BoostButtonTransform() const;
    Engine::Transform* UpgradeButtonTransform() const;

    // The button handlers (the buttons call them; tests and the scripted player may too).
    void OnDockUpgrade();
    void OnDockWorker();
    void OnBoost();
    void OnAssignShipManually();
    void OnDockClearDebris();
    void OnDockClearDebrisFinish();
    void OnDockClearDebrisAds();
    void OnDockBuild();
    void OnBuildingTap();
    void OnDockRebuildFinish();
    void OnDockRebuildFastFinish();
    void OnLanguageChanged();

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Wire();
    void Unwire();
    void ChangeDockStatusNow(DockStatus newStatus);
    Engine::Routine ChangeDockStatus(DockStatus newStatus);
    Engine::Routine UpdateUI();
    void RefreshPass(bool firstPass);
    void ActiveDockPass();
    void CargoDisplay();
    void AlignUpgradeButton();
    Engine::Routine Clearing();
    Engine::Routine Building();
    Engine::Routine Rebuilding();
    Engine::Routine ShowAssignedCaptainFlyover();
    void SetAdsText();
    void CancelHints();
    // The manual boosters panel (made on first use): activated for a working dock, shown while the
    // panel is on screen.
    void UpdateManualBoosters(bool activate, bool visible);

    Engine::Canvas* m_Canvas = nullptr;
    bool m_UserFrom085OrLater = true;
    DockStatus m_DockStatus = DockStatus::NOT_INITIALIZED;
    Engine::RoutineHandle m_DockStatusChange;
    bool m_PendingChange = false;
    Engine::RoutineHandle m_Refresh;
    Engine::RoutineHandle m_CaptainBubble;
    bool m_IsInitialized = false;
    bool m_Boosted = false;
    bool m_ShipCargoEnabled = false;
    std::array<int32_t, 12> m_Handles{};
    int32_t m_LanguageHandle = 0;
    // The liveness token of the purchase and ad answers.
    std::shared_ptr<int32_t> m_Alive = std::make_shared<int32_t>(0);
    std::unique_ptr<Ostrel::Game::IManualBoostersPanel> m_ManualBoosters;
    bool m_ManualBoostersMade = false;
};

} // namespace SceneUI
