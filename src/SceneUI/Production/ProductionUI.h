#pragma once

#include "SceneUI/Production/LowProductionRules.h"
#include "SceneUI/Production/UnitPanel.h"

#include <cstdint>
#include <functional>

class SimProduction;

namespace SceneUI
{
class ButtonUI;
class CargoInfoUI;
} // namespace SceneUI

namespace Ostrel::Game
{

// The world-space panel over the town's farm: the cargo waiting on the farm as the farm shows it,
// the farm's captain and upgrade button, a "send the workers" button at the workers' idle place
// while they stand idle, a boost button while they work, the captain bubble, the badge of a
// running ad booster and the low-production warning with the level the farm should reach for the
// open docks. While the town is shown it refreshes every 0.1 s (writing only what changed) and
// checks the docks' need every 4 s after a first second. Main thread only.
class ProductionUI final : public UnitPanel
{
public:
    // The manual boosters below the warning; the ad offer and the hint bubble over the farm's
    // left side, where the badge of a running ad booster stands (the offer waits while one runs).
    static constexpr Engine::Vector2 MANUAL_BOOSTERS{-110.0f, -150.0f};
    static constexpr Engine::Vector2 AD_OFFER{-150.0f, 245.0f};

    ProductionUI() : UnitPanel(Kind::Production) {}
    ProductionUI(const ProductionUI& other);

    // The farm's own parts (set by its builder; copies follow their instance).
    ::SceneUI::ButtonUI* m_GoWorkers = nullptr;
    ::SceneUI::CargoInfoUI* m_CargoInfo = nullptr;

    ::SimProduction* SimProduction() const;
    ::SceneUI::CargoInfoUI* CargoInfoUI() const { return m_CargoInfo; }
    Engine::Transform* SendButtonTransform() const;

    void GameInit() override;
    void GameDeinit() override;
    void OnActivate() override;
    void GameUpdate(float deltaTime) override
    {
        UpdateCargo(deltaTime);
        UpdateBoosters(deltaTime);
    }
    // The counter follows the cargo the farm shows (the visual's shadow cargo, which glides to the
    // stored cargo), or the stored cargo itself where the farm has no visual.
    void UpdateCargo(float deltaTime);

    void Refresh(bool firstPass) override;
    void CheckLowProduction() override;

    // The handlers of the panel's buttons; the upgrade opens GuiUpgradeScreenProduction on the
    // main GUI.
    void OnUpgradeClicked();
    void GoWorkers();
    void OnBoost();
    void OnLowProductionAds();

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    const ICaptain* UnitCaptain() const override;
    BaseVisual* UnitBaseVisual() const override;

private:
    int32_t m_GoWorkersHandle = 0;
};

} // namespace Ostrel::Game
