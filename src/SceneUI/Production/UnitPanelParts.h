#pragma once

#include "UI/GuiGame/Units/GuiUnitServices.h"

#include <cstdint>

class Booster;

namespace Engine
{
class GameObject;
}

namespace SceneUI
{
class AutomatedInfoUI;
class BoostedFarmStableUI;
class UpgradeUI;
} // namespace SceneUI

namespace Ostrel::Game
{

class BaseVisual;
class LowProductionHelp;

// A unit visual as the upgrade screen reads it, for visuals that do not describe themselves.
class BaseVisualView final : public IGuiUnitVisual
{
public:
    explicit BaseVisualView(const BaseVisual* visual) : m_Visual(visual) {}
    int32_t NameID() const override;
    Engine::GameObject* VisualUI() const override;
    bool BetterCaptainAvailable() const override;
    bool BetterArtifactsAvailable() const override;
    bool BetterArtifactAvailable(int32_t slot) const override;
    void ForceRefresh() override;

private:
    const BaseVisual* m_Visual;
};

// What the farm's and the stable's panels share of their refresh: the low-production warning with
// its hint and the ad offer, the badge of a running ad booster and the level highlight of the
// upgrade button. Every widget is written only when its value changed.
class UnitPanelParts
{
public:
    struct LowProduction
    {
        ::SceneUI::UpgradeUI* Upgrade = nullptr;
        Engine::GameObject* Warning = nullptr;
        ::SceneUI::AutomatedInfoUI* AutomatedInfo = nullptr;
        LowProductionHelp* Help = nullptr;
        bool AutomatedInfoPending = false;
        bool Automated = false;
        bool CanUseAds = false;
        int32_t Level = 0;
        int32_t RecommendedLevel = -1;
        bool LevelLow = false;
    };

    // Whether any screen of the main GUI is open.
    static bool AnyScreenOpen();
    // The warning and its hint (left alone while the ad offer shows), then the ad offer.
    static void RefreshLowProduction(const LowProduction& state);
    // The badge follows the running ad booster (none: hidden); true when one runs.
    static bool RefreshBadge(::SceneUI::BoostedFarmStableUI* badge, const Booster* booster);
    // The upgrade button's level text highlighted below the recommended level.
    static void RefreshHighlight(::SceneUI::UpgradeUI& upgrade, int32_t level, int32_t recommended,
                                 bool levelLow);
};

} // namespace Ostrel::Game
