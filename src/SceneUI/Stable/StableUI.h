#pragma once

#include "Port/PortPanels.h"
#include "SceneUI/Production/ProductionUI.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SimStable;

namespace SceneUI
{
class CargoProgressUI;
}

namespace Ostrel::Game
{

// The world-space panel over the town's stable: the stable's captain and upgrade button, a "send
// the waggons" button while a waggon waits at the loading point and nobody drives the stable, a
// general boost button, one cargo bar and one boost button following each waggon, the captain
// bubble, the badge of a running ad booster, the low-production warning, and the floating cargo
// icons of loading and unloading waggons and of cargo moved by taps. While the town is shown it
// refreshes every 0.1 s, checks the docks' need every 4.5 s after a first second, and sends cargo
// icons every 0.15 s of real time, faster at a higher world time scale. The per-waggon widgets are
// made once, when the simulation first reports their waggon, and kept until GameDeinit. Main thread
// only.
class StableUI final : public PortPanel
{
public:
    // Opens the stable's upgrade screen; true when it opened. The default opens
    // GuiUpgradeScreenStable on the main GUI.
    using UpgradeOpener = std::function<bool(::SimPort&, ::SimStable&, IGuiUnitVisual*)>;
    // The world time scale the icon stream follows (default: the town's own).
    using TimeScaleSource = std::function<float()>;

    StableUI();
    StableUI(const StableUI& other);
    ~StableUI() override;

    // The panel's parts (set by its builder; copies follow their instance).
    ::SceneUI::BoostedFarmStableUI* m_AdBoostIndicator = nullptr;
    ::SceneUI::CaptainUI* m_Captain = nullptr;
    ::SceneUI::UpgradeUI* m_Upgrade = nullptr;
    ::SceneUI::ButtonUI* m_SendButton = nullptr;
    ::SceneUI::CargoProgressUI* m_CargoProgress = nullptr;
    ::SceneUI::SimpleButtonUI* m_BoostButton = nullptr;
    ::SceneUI::SimpleButtonUI* m_IndividualBoostButton = nullptr;
    ::SceneUI::AutomatedInfoUI* m_AutomatedInfo = nullptr;
    Engine::GameObject* m_LowProductionWarning = nullptr;
    Shared::LocalizedText* m_LowProductionText = nullptr;

    ::SimStable* SimStable() const;
    Engine::Transform* SendButtonTransform() const;
    Engine::Transform* BoostButtonTransform() const;
    Engine::Transform* UpgradeButtonTransform() const override;

    const std::vector<::SceneUI::CargoProgressUI*>& CargoIndicators() const { return m_CargoIndicators; }
    const std::vector<::SceneUI::SimpleButtonUI*>& BoostButtons() const { return m_BoostButtons; }
    int32_t RecommendedLevel() const { return m_RecommendedLevel; }
    bool LevelLow() const { return m_LevelLow; }
    bool IsActiveAdBooster() const { return m_IsActiveAdBooster; }
    bool WarningShown() const;
    // How many passes the regular cargo-icon stream has made since the panel was shown.
    int64_t IconPasses() const { return m_IconPasses; }
    LowProductionHelp& Help() { return *m_Help; }
    void SetHelp(std::unique_ptr<LowProductionHelp> help);

    void GameInit() override;
    void GameDeinit() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // The waggon widgets, then the floating texts of taps.
    void GameUpdate(float deltaTime) override;

    // One pass of the refresh, of the low-production check and of the cargo icons.
    void Refresh(bool firstPass);
    void CheckLowProduction();
    void ShowCargoIcons();

    // The handlers of the panel's buttons.
    void OnUpgradeClicked();
    void OnSendButtonClicked();
    void OnBoost();
    void OnIndividualBoost(int32_t index);
    void OnLowProductionAds();

    static void SetUpgradeOpener(UpgradeOpener opener);
    static void SetTimeScaleSource(TimeScaleSource source);
    static void Reset()
    {
        SetUpgradeOpener({});
        SetTimeScaleSource({});
    }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine RefreshRoutine();
    Engine::Routine CheckRoutine();
    Engine::Routine CargoIconRoutine();
    Engine::Routine AutomatedInfoRoutine();
    IGuiUnitVisual* UnitVisual();
    float IconInterval() const;
    void RefreshCaptain(bool firstPass);
    void UpdateWaggonWidgets();
    void ShowBoostTexts();
    bool AnyWaggonWaiting() const;

    std::vector<::SceneUI::CargoProgressUI*> m_CargoIndicators;
    std::vector<::SceneUI::SimpleButtonUI*> m_BoostButtons;
    int32_t m_RecommendedLevel = -1;
    bool m_LevelLow = false;
    bool m_IsActiveAdBooster = false;
    bool m_AutomatedInfoPending = false;
    int64_t m_IconPasses = 0;
    Engine::RoutineHandle m_AutomatedInfoRoutine;
    std::unique_ptr<LowProductionHelp> m_Help = std::make_unique<LowProductionHelp>();
    std::unique_ptr<IGuiUnitVisual> m_VisualView;
    int32_t m_UpgradeHandle = 0;
    int32_t m_SendHandle = 0;
    int32_t m_BoostHandle = 0;
    int32_t m_LanguageHandle = 0;

    static inline UpgradeOpener s_UpgradeOpener;
    static inline TimeScaleSource s_TimeScale;
};

} // namespace Ostrel::Game
