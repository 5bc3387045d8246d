#pragma once

#include "Port/PortPanels.h"
#include "Port/UnitPanelBoosters.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>

class Booster;
class SimUnit;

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
class CaptainUI;
class SimpleButtonUI;
class UpgradeUI;
} // namespace SceneUI

namespace Ostrel::Game
{

class BaseVisual;
class ICaptain;
class IGuiUnitVisual;

// What the farm's and the stable's panels share: the captain slot with its bubble, the upgrade
// button with its level, level-up mark, notification and highlight, the boost button, the badge of
// a running ad booster, the low-production warning with its text, hint and ad offer, and the two
// routines (the refresh every 0.1 s from the first pass at once, the low-production check after a
// first second). Each panel adds its own buttons and says what its unit is. Main thread only.
class UnitPanel : public PortPanel
{
public:
    explicit UnitPanel(Kind kind);
    UnitPanel(const UnitPanel& other);
    ~UnitPanel() override;

    // The shared parts (set by the panel's builder; copies follow their instance).
    ::SceneUI::BoostedFarmStableUI* m_AdBoostIndicator = nullptr;
    ::SceneUI::CaptainUI* m_Captain = nullptr;
    ::SceneUI::UpgradeUI* m_Upgrade = nullptr;
    ::SceneUI::SimpleButtonUI* m_BoostButton = nullptr;
    ::SceneUI::AutomatedInfoUI* m_AutomatedInfo = nullptr;
    Engine::GameObject* m_LowProductionWarning = nullptr;
    Shared::LocalizedText* m_LowProductionText = nullptr;

    Engine::Transform* BoostButtonTransform() const;
    Engine::Transform* UpgradeButtonTransform() const override;

    int32_t RecommendedLevel() const { return m_RecommendedLevel; }
    bool LevelLow() const { return m_LevelLow; }
    bool IsActiveAdBooster() const { return m_IsActiveAdBooster; }
    bool WarningShown() const;
    LowProductionHelp& Help() { return *m_Help; }
    void SetHelp(std::unique_ptr<LowProductionHelp> help);
    // The manual boosters panel (none without its feature).
    IManualBoostersPanel* ManualBoosters() const { return m_ManualBoosters.get(); }

    // Every routine stops; a pending captain bubble is forgotten; the panel's upgrade hand goes.
    void OnDeactivate() override;

    // One pass of the refresh and of the low-production check (the routines' bodies).
    virtual void Refresh(bool firstPass) = 0;
    virtual void CheckLowProduction() = 0;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

    // The unit's captain (none without) and its visual.
    virtual const ICaptain* UnitCaptain() const = 0;
    virtual BaseVisual* UnitBaseVisual() const = 0;

    // The shared part of GameInit: the captain slot, the upgrade button (named after the unit,
    // shown when upgradeUnlocked), the handlers of the upgrade and boost buttons, the badge's text
    // from the unit's ad booster and the language handler of the warning text.
    void InitParts(bool upgradeUnlocked, std::function<void()> onUpgrade, std::function<void()> onBoost,
                   const Booster* adBooster);
    // The shared part of GameDeinit: the handlers removed, the upgrade button's colour restored.
    void DeinitParts();
    // Starts both routines (the refresh's first pass runs at once).
    void StartRoutines(float checkInterval);

    // Refresh step 1: the captain slot follows the unit; a newly assigned captain shows its bubble
    // once no screen is open.
    void RefreshCaptain(bool firstPass);
    // The later refresh steps: level, level-up mark and notification of the upgrade button, the
    // low-production warning with its hint and ad offer, the ad-boost badge and the highlight.
    struct UnitState
    {
        int32_t Level = 0;
        int32_t MaxLevel = 0;
        bool CanUpgrade = false;
        bool Automated = false;
        bool CanUseAds = false;
        bool UpgradeUnlocked = false;
        const Booster* AdBoost = nullptr;
    };
    void RefreshUnit(const UnitState& unit);
    // Stores the recommended level and whether the unit is far too weak, and words the warning.
    void SetRecommendation(int32_t level, bool low);
    // Until the next check the unit has no recommended level.
    void ForgetRecommendation() { m_RecommendedLevel = -1; }
    // The unit's visual as the upgrade screen reads it.
    IGuiUnitVisual* UnitVisual();

    // Where the panel's manual boosters, its ad offer and its hint bubble stand.
    struct BoosterPlaces
    {
        Engine::Vector2 Boosters;
        Engine::Vector2 Offer;
        Engine::Vector2 Hint;
        bool Stable = false;
    };
    // Once per instance, through the port world's host: the manual boosters panel and the drawn
    // low-production help (the ad offer of adBooster).
    void InitBoosters(const BoosterPlaces& places, const Booster* adBooster);
    // The manual boosters follow the unit and are shown (the overlay's activation).
    void ActivateBoosters(::SimUnit* unit);
    void UpdateBoosters(float deltaTime);

private:
    Engine::Routine RefreshRoutine();
    Engine::Routine CheckRoutine(float interval);
    Engine::Routine AutomatedInfoRoutine();
    // The upgrade hand (the farm's or the stable's, index 0) under the upgrade button while the
    // unit can upgrade, its upgrade is open and no faded tutorial step runs; else it goes.
    void RefreshUpgradeHint(const UnitState& unit);
    void CancelUpgradeHint();

    int32_t m_RecommendedLevel = -1;
    bool m_LevelLow = false;
    // The level the warning text was written for (-1: none yet); the text is formatted again only
    // when it changes, not at every check.
    int32_t m_WarningTextLevel = -1;
    bool m_IsActiveAdBooster = false;
    bool m_AutomatedInfoPending = false;
    Engine::RoutineHandle m_AutomatedInfoRoutine;
    std::unique_ptr<LowProductionHelp> m_Help = std::make_unique<LowProductionHelp>();
    std::unique_ptr<IManualBoostersPanel> m_ManualBoosters;
    bool m_BoostersMade = false;
    std::unique_ptr<IGuiUnitVisual> m_VisualView;
    int32_t m_UpgradeHandle = 0;
    int32_t m_BoostHandle = 0;
    int32_t m_LanguageHandle = 0;
};

} // namespace Ostrel::Game
