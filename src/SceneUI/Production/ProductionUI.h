#pragma once

#include "Port/PortPanels.h"
#include "SceneUI/Production/LowProductionRules.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>

class SimProduction;

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace SceneUI
{
class AutomatedInfoUI;
class BoostedFarmStableUI;
class ButtonUI;
class CaptainUI;
class CargoInfoUI;
class SimpleButtonUI;
class UpgradeUI;
} // namespace SceneUI

namespace Ostrel::Game
{

class IGuiUnitVisual;
class ICaptain;

// The parts of the low-production help that come with the tutorial and the ad offer: the one-time
// hint beside the warning and the rewarded-ad offer of a production booster. Until they are
// installed these only keep their state, so the panel's rules run the same.
class LowProductionHelp
{
public:
    virtual ~LowProductionHelp() = default;
    virtual void ShowHint(bool show) { m_HintVisible = show; }
    virtual bool HintVisible() const { return m_HintVisible; }
    virtual void ActivateOffer(bool active) { m_OfferActive = active; }
    virtual bool OfferActive() const { return m_OfferActive; }

private:
    bool m_HintVisible = false;
    bool m_OfferActive = false;
};

// The world-space panel over the town's farm: the cargo waiting on the farm, the farm's captain and
// upgrade button, a "send the workers" button while they stand idle, a boost button while they work,
// the captain bubble, the badge of a running ad booster and the low-production warning with the
// level the farm should reach for the open docks. While the town is shown it refreshes every 0.1 s
// (writing only what changed) and checks the docks' need every 4 s after a first second. Main
// thread only.
class ProductionUI final : public PortPanel
{
public:
    // Opens the farm's upgrade screen; true when it opened. The default opens
    // GuiUpgradeScreenProduction on the main GUI.
    using UpgradeOpener = std::function<bool(::SimPort&, ::SimProduction&, IGuiUnitVisual*)>;

    ProductionUI();
    ProductionUI(const ProductionUI& other);
    ~ProductionUI() override;

    // The panel's parts (set by its builder; copies follow their instance).
    ::SceneUI::BoostedFarmStableUI* m_AdBoostIndicator = nullptr;
    ::SceneUI::CaptainUI* m_Captain = nullptr;
    ::SceneUI::UpgradeUI* m_Upgrade = nullptr;
    ::SceneUI::ButtonUI* m_GoWorkers = nullptr;
    ::SceneUI::CargoInfoUI* m_CargoInfo = nullptr;
    ::SceneUI::SimpleButtonUI* m_BoostButton = nullptr;
    ::SceneUI::AutomatedInfoUI* m_AutomatedInfo = nullptr;
    Engine::GameObject* m_LowProductionWarning = nullptr;
    Shared::LocalizedText* m_LowProductionText = nullptr;

    ::SimProduction* SimProduction() const;
    ::SceneUI::CargoInfoUI* CargoInfoUI() const { return m_CargoInfo; }
    Engine::Transform* SendButtonTransform() const;
    Engine::Transform* BoostButtonTransform() const;
    Engine::Transform* UpgradeButtonTransform() const override;

    int32_t RecommendedLevel() const { return m_RecommendedLevel; }
    bool LevelLow() const { return m_LevelLow; }
    bool IsActiveAdBooster() const { return m_IsActiveAdBooster; }
    bool WarningShown() const;
    LowProductionHelp& Help() { return *m_Help; }
    void SetHelp(std::unique_ptr<LowProductionHelp> help);

    void GameInit() override;
    void GameDeinit() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void GameUpdate(float deltaTime) override { UpdateCargo(deltaTime); }
    void UpdateCargo(float deltaTime);

    // One pass of the refresh and of the low-production check (the routines' bodies).
    void Refresh(bool firstPass);
    void CheckLowProduction();

    // The handlers of the panel's buttons.
    void OnUpgradeClicked();
    void GoWorkers();
    void OnBoost();
    void OnLowProductionAds();

    static void SetUpgradeOpener(UpgradeOpener opener);
    static void Reset() { SetUpgradeOpener({}); }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine RefreshRoutine();
    Engine::Routine CheckRoutine();
    Engine::Routine AutomatedInfoRoutine();
    IGuiUnitVisual* UnitVisual();
    void RefreshCaptain(bool firstPass);
    void RefreshBadge();

    int32_t m_RecommendedLevel = -1;
    bool m_LevelLow = false;
    bool m_IsActiveAdBooster = false;
    bool m_AutomatedInfoPending = false;
    Engine::RoutineHandle m_AutomatedInfoRoutine;
    std::unique_ptr<LowProductionHelp> m_Help = std::make_unique<LowProductionHelp>();
    std::unique_ptr<IGuiUnitVisual> m_VisualView;
    int32_t m_UpgradeHandle = 0;
    int32_t m_GoWorkersHandle = 0;
    int32_t m_BoostHandle = 0;
    int32_t m_LanguageHandle = 0;

    static inline UpgradeOpener s_UpgradeOpener;
};

} // namespace Ostrel::Game
