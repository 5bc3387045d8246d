#pragma once

#include "SceneUI/Production/UnitPanel.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SimStable;

namespace SceneUI
{
class ButtonUI;
class CargoProgressUI;
} // namespace SceneUI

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
class StableUI final : public UnitPanel
{
public:
    // The world time scale the icon stream follows (default: the town's own).
    using TimeScaleSource = std::function<float()>;

    // The manual boosters below the badge of a running ad booster, on the stable's ground; the ad
    // offer and the hint bubble over the stable.
    static constexpr Engine::Vector2 MANUAL_BOOSTERS{-20.0f, -190.0f};
    static constexpr Engine::Vector2 AD_OFFER{-40.0f, 215.0f};

    StableUI();
    StableUI(const StableUI& other);

    // The stable's own parts (set by its builder; copies follow their instance).
    ::SceneUI::ButtonUI* m_SendButton = nullptr;
    ::SceneUI::CargoProgressUI* m_CargoProgress = nullptr;
    ::SceneUI::SimpleButtonUI* m_IndividualBoostButton = nullptr;

    ::SimStable* SimStable() const;
    Engine::Transform* SendButtonTransform() const;

    const std::vector<::SceneUI::CargoProgressUI*>& CargoIndicators() const { return m_CargoIndicators; }
    const std::vector<::SceneUI::SimpleButtonUI*>& BoostButtons() const { return m_BoostButtons; }
    // How many passes the regular cargo-icon stream has made since the panel was shown.
    int64_t IconPasses() const { return m_IconPasses; }

    void GameInit() override;
    void GameDeinit() override;
    void OnActivate() override;
    // The waggon widgets, then the floating texts of taps.
    void GameUpdate(float deltaTime) override;

    void Refresh(bool firstPass) override;
    void CheckLowProduction() override;
    // One pass of the cargo icons.
    void ShowCargoIcons();

    // The handlers of the panel's buttons; the upgrade opens GuiUpgradeScreenStable on the main
    // GUI.
    void OnUpgradeClicked();
    void OnSendButtonClicked();
    void OnBoost();
    void OnIndividualBoost(int32_t index);
    void OnLowProductionAds();

    static void SetTimeScaleSource(TimeScaleSource source);
    static void Reset() { SetTimeScaleSource({}); }

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    const ICaptain* UnitCaptain() const override;
    BaseVisual* UnitBaseVisual() const override;

private:
    Engine::Routine CargoIconRoutine();
    float IconInterval() const;
    void UpdateWaggonWidgets();
    void ShowBoostTexts();
    bool AnyWaggonWaiting() const;

    std::vector<::SceneUI::CargoProgressUI*> m_CargoIndicators;
    std::vector<::SceneUI::SimpleButtonUI*> m_BoostButtons;
    int64_t m_IconPasses = 0;
    int32_t m_SendHandle = 0;

    static inline TimeScaleSource s_TimeScale;
};

} // namespace Ostrel::Game
