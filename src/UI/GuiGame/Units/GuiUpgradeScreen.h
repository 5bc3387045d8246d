#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/Sprite.h"
#include "UI/GuiGame/GuiScreen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

class SimData;
class SimPort;
class SimUnit;

namespace Engine
{
class GameObject;
class Image;
class Slider;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiDefaultHeader;
class GuiSpriteRenderer;
class GuiUnlockButton;
class GuiUpgradeArtifactIcons;
class GuiUpgradeButton;
class GuiUpgradeStars;
class IGuiUnitPortScene;
class IGuiUnitVisual;

// The screen on which the player upgrades one unit of a town level by level: the level and the
// progress toward the next big star, three value rows (the current value and the next level's
// gain), the price, the captain card with the artifact slots, the unit's picture and the upgrade
// hand of the tutorial. A press buys one level (two while the button repeats fast), adds the
// upgrade prestige once the purchase has succeeded, waits for the unit to apply the level and then
// shows the effects and, at star levels, the star screens. The production, stable and dock screens
// derive from it and fill the rows.
class GuiUpgradeScreen : public GuiScreen
{
public:
    static constexpr float POST_UPGRADE_TIMER = 0.6f;
    static constexpr float FAME_BONUS_TIMEOUT = 0.45f;
    // The prestige source of an upgrade.
    static constexpr const char* PRESTIGE_SOURCE = "Upgrade";

    enum class SpriteOverrideType : int32_t
    {
        None = 0,
        SoftCurrency = 1,
        PrimaryCommodity = 2,
        SecondaryCommodity = 3,
        Custom = 4,
        CoalCurrency = 5,
    };
    struct SpriteOverride
    {
        SpriteOverrideType OverrideBig = SpriteOverrideType::None;
        Sprite CustomBig;
    };
    // One value row.
    struct Upgrade
    {
        Engine::GameObject* Group = nullptr;
        Shared::LocalizedText* Name = nullptr;
        Engine::Image* Image = nullptr;
        Shared::LocalizedText* Value = nullptr;
        Shared::LocalizedText* ValueUpgraded = nullptr;
    };
    // The upgrade under way.
    struct UpgradeData
    {
        bool UpgradeInProgress = false;
        int32_t OrigLevel = 0;
        std::shared_ptr<SimData> OrigData;
        bool NewStar = false;
        bool NewMiniStar = false;
        int32_t StarReward = 0;
        bool AdditionalTickDone = false;
        bool VisualsUpdated = false;
        bool MinistarAnimationStarted = false;
        // The purchase waits for the spend flow's answer (a confirmation screen).
        bool PurchasePending = false;
    };
    // The screen's scene parts (all required unless said).
    struct Parts
    {
        std::array<SpriteOverride, 3> SpriteOverrides;
        GuiDefaultHeader* DefaultHeader = nullptr;
        Shared::LocalizedText* Level = nullptr;
        Engine::Image* Image = nullptr;
        Engine::GameObject* ShipBackground = nullptr;
        Engine::Image* Background = nullptr;
        GuiSpriteRenderer* GuiSprite = nullptr;
        Engine::GameObject* UpgradeParticle = nullptr;
        Engine::Slider* ProgressBar = nullptr;
        Engine::GameObject* MaxedCaption = nullptr;
        std::array<Upgrade, 3> Rows;
        GuiUpgradeButton* UpgradeButton = nullptr;
        GuiUnlockButton* CaptainButton = nullptr;
        Engine::GameObject* CaptainBadge = nullptr;
        Engine::GameObject* NoCaptainBadge = nullptr;
        Engine::Image* CaptainBadgeImage = nullptr;
        Engine::Image* CaptainImage = nullptr;
        Shared::LocalizedText* CaptainCaption = nullptr;
        Shared::LocalizedText* NoCaptainCaption = nullptr;
        Shared::LocalizedText* NoCaptainCaptionLocked = nullptr;
        Shared::LocalizedText* NoCaptainCaptionLock = nullptr;
        Engine::GameObject* HandUpgrade = nullptr;
        Engine::GameObject* CaptainNotification = nullptr;
        GuiUpgradeArtifactIcons* Items = nullptr;
        GuiUpgradeStars* UpgradeStars = nullptr;
    };

    ~GuiUpgradeScreen() override = default;

    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // After the screen opened: the unit to show (portScene only for a dock; visual may be absent).
    void SetData(SimPort& port, IGuiUnitPortScene* portScene, SimUnit& unit, IGuiUnitVisual* visual);

    int32_t CaptainUnlockLevel() const;
    bool CaptainUnlocked() const;
    // The unit's model to draw in the picture frame; nullptr when there is none or it cannot be
    // fitted.
    Engine::GameObject* FittableModel() const;
    void ShowStandardImage();
    void ShowGuiSprite();
    // The picture of a sprite override (currencies, the town's commodities, a custom one).
    void OverrideSprite(SpriteOverrideType type, Engine::Image* image, const Sprite& custom) const;
    // Every row's icon override (the goods' icons are the bound town's).
    void OverrideRowSprites();
    // The raw pair when the boosted current value is below the raw one, else the boosted pair: a
    // value is never shown below the unit's unboosted value.
    static std::pair<LargeNumber, LargeNumber> FakeBestValue(const LargeNumber& currentProposed,
                                                             const LargeNumber& nextProposed,
                                                             const LargeNumber& currentRaw,
                                                             const LargeNumber& nextRaw);

    SimPort* Port() const { return m_SimPort; }
    SimUnit* Unit() const { return m_SimUnit; }
    IGuiUnitVisual* Visual() const { return m_VisualObject; }
    const UpgradeData& CurrentUpgrade() const { return m_UpgradeData; }
    float PostUpgradeTimer() const { return m_PostUpgradeTimer; }
    int64_t BonusFame() const { return m_BonusFame; }
    bool DataReady() const { return m_DataReady; }

    // The click listener of the upgrade buttons.
    void OnUpgrade();
    // The captain button's listener.
    void OnCaptain(bool isUnlocked);

    void OnInitialize() override;
    void OnPreopen() override;
    void OnActivated() override;
    void OnClosed() override;
    void OnUpdate(float deltaTime) override;

protected:
    GuiUpgradeScreen() = default;

    // The base: the upgrade hand is shown.
    virtual bool AnyTutorialActive() const;
    virtual void FillUpgradeValues(int32_t index, Upgrade& row) = 0;
    // After an artifact slot icon was pressed.
    virtual void OnItemPressed() {}
    virtual void OnDataSet(bool afterUpgrade);

    void UpdateUpgradeProgress();
    void UpdateProgressbar();
    void UpdateBackground();
    void UpgradeTutorial(bool setOff);
    void StartUpgrade();
    void FinishUpgrade();
    void PostUpgradeEffects(bool forceUpdate);
    void UpdateBonusFameFlyovers(bool forced);

    // A row's current value text and its "+" gain text: next minus current as the two values are
    // shown, so that the shown value plus the shown gain is what the next level shows (a capacity
    // of 6.6 rising to 7.1 shows "6" and "+1", not the cut "+0" of 0.5).
    static void FillRow(Upgrade& row, int32_t captionId, const std::string& value, const LargeNumber& current,
                        const LargeNumber& next);

    IGuiUnitPortScene* PortScene() const { return m_PortVisual; }

    Parts m_Parts;

private:
    // The purchase succeeded with levels bought: the prestige and the fame bonus.
    void GrantUpgradePrestige(int32_t levels);
    // The spend flow's answer, once known: false while it still waits. A refused purchase ends the
    // upgrade.
    bool ResolvePurchase();
    void EndUpgrade();

    IGuiUnitPortScene* m_PortVisual = nullptr;
    SimPort* m_SimPort = nullptr;
    SimUnit* m_SimUnit = nullptr;
    IGuiUnitVisual* m_VisualObject = nullptr;
    bool m_DataReady = false;
    UpgradeData m_UpgradeData;
    float m_PostUpgradeTimer = -1.0f;
    int64_t m_BonusFame = 0;
    float m_BonusFameTimeStamp = -1.0f;
    bool m_PrestigeGranted = false;
};

} // namespace Ostrel::Game
