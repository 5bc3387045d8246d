#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/ProductionSetup.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The settings of one town (port): the level-1 values of its production, stable and docks, the
// simulation curves they use, the promotion rules, the town's currency, dock count, unlock price,
// welcome reward, texts, pictures and scene templates. The simulation builds every unit of a town
// from the per-tier setups computed and cached here; everything else is plain data.
class PortSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Port",
                                                                                 "Settings/Settings_Port"};

    // The most docks a town can have (the port scene publishes the visibility of 60 docks).
    static constexpr int32_t MAX_DOCK_COUNT = 60;
    // Promotion tiers above this are held at it: no town gets near it, and a damaged save's tier
    // must not make the caches or the multiplier loops grow without bound.
    static constexpr int32_t MAX_TIER = 1000;

    static const Ostrel::Shared::SettingsID MEADOWBAY;
    static const Ostrel::Shared::SettingsID KABANA;

    // Captain unlock levels and captain prices.
    class Unlocks
    {
    public:
        // Unit levels from which a captain can be assigned.
        int32_t DockLevelCaptainUnlocked = 10;
        int32_t FarmLevelCaptainUnlocked = 10;
        int32_t StableLevelCaptainUnlocked = 10;
        // Unit levels whose upgrade cost is the hire price of a captain.
        int32_t DockCaptainBuyPriceFromUpgrade = 1;
        int32_t StableCaptainBuyPriceFromUpgrade = 1;
        int32_t FarmCaptainBuyPriceFromUpgrade = 1;

        static void DescribeType(Ostrel::Shared::Json::TypeBuilder<Unlocks>& t);
    };

    // The setup of the production, the stable or every dock at a promotion tier (0 = never
    // promoted), from the cache, built on demand. Tier 0 shares this object's own initial values;
    // a higher tier owns a scaled copy. Negative tiers are taken as 0.
    std::shared_ptr<::ProductionSetup> ProductionSetup(int32_t tier);
    std::shared_ptr<::ProductionSetup> StableSetup(int32_t tier);
    std::shared_ptr<::ProductionSetup> DocksSetup(int32_t tier);

    // activeDocks >= clamp(DocksToEnablePromotion + currentTier * DocksAddToEnablePromotion, 0,
    // MaxDocksToEnablePromotion).
    bool PromotionEnabled(int32_t currentTier, int32_t activeDocks) const;
    // base^t * add^(sum over i < t of min(i, b)) with b = (Max - DocksTo) / max(1, DocksAdd); 1 for
    // tier <= 0.
    LargeNumber PromotionProductionMultiplier(int32_t tier) const;
    LargeNumber PromotionCostMultiplier(int32_t tier) const;
    int32_t DockCount() const { return m_DockCount; }
    // Empties the three caches (before a promotion builds the units of the new tier).
    void RefreshProductionSettings();
    // No expeditions and the town earns coal.
    bool IsCoalTown() const;

    std::shared_ptr<ProductionInitValue> ProductionInitValues = std::make_shared<ProductionInitValue>();
    Ostrel::Shared::SettingsID ProductionSimSetup;
    std::shared_ptr<ProductionInitValue> StableInitValues = std::make_shared<ProductionInitValue>();
    Ostrel::Shared::SettingsID StableSimSetup;
    std::shared_ptr<ProductionInitValue> DockInitValues = std::make_shared<ProductionInitValue>();
    Ostrel::Shared::SettingsID DockSimSetup;
    int32_t m_DockCount = 1;
    LargeNumber PromoteProductionMult = LargeNumber(1000000);
    LargeNumber PromoteCostMult = LargeNumber(1000000);
    int32_t DocksToEnablePromotion = 10;
    int32_t DocksAddToEnablePromotion = 5;
    int32_t MaxDocksToEnablePromotion = 30;
    LargeNumber PromoteProductionAddMult = LargeNumber(1000);
    LargeNumber PromoteCostAddMult = LargeNumber(1000);
    Ostrel::Game::E_Currency ProducedCurrency = Ostrel::Game::E_Currency::Soft;
    int32_t ShipLoadWorkerCycles = 3;
    int32_t UnlockStars = 0;
    Ostrel::Game::Currency UnlockCost;
    Unlocks UnlockSettings;
    // Granted once on the first visit after unlocking (zero = none).
    Ostrel::Game::Currency WelcomeReward;
    Ostrel::Game::Sprite WelcomeImage;
    int32_t Name = 0;
    int32_t Description = 0;
    std::string BasePrefabPath;
    std::string DockPrefabPath;
    std::string ProductionWorkerPrefab;
    std::string WaggonPrefab;
    std::vector<std::string> DockWorkerPrefabs;
    std::string AquaAnimalPrefab;
    Ostrel::Shared::SettingsID VisualDocks;
    int32_t MaxVisualCargoStages = 1000;
    int32_t ProductionName = 0;
    int32_t StableName = 0;
    Ostrel::Game::Sprite TownPreview;
    Ostrel::Game::Sprite ProductionSprite;
    Ostrel::Game::Sprite StableSprite;
    Ostrel::Game::Sprite ProductionPerSecSprite;
    Ostrel::Shared::SettingsID PrimaryCommodity;
    Ostrel::Shared::SettingsID SecondaryCommodity;
    std::vector<Ostrel::Shared::SettingsID> m_Expeditions;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<PortSettings>& t);

private:
    using SetupCache = std::vector<std::shared_ptr<::ProductionSetup>>;

    std::shared_ptr<::ProductionSetup> Lookup(int32_t tier, SetupCache& cache,
                                              const std::shared_ptr<ProductionInitValue>& initVal,
                                              const Ostrel::Shared::SettingsID& simulationSetupID);
    void CreateNewProductionSetup(int32_t tier, SetupCache& cache,
                                  const std::shared_ptr<ProductionInitValue>& initVal,
                                  const Ostrel::Shared::SettingsID& simulationSetupID);
    std::shared_ptr<::ProductionSetup>
    CreateNewProductionSetupEntry(int32_t tier, const std::shared_ptr<ProductionInitValue>& initVal,
                                  const Ostrel::Shared::SettingsID& simulationSetupID) const;
    LargeNumber PromotionMultiplier(int32_t tier, const LargeNumber& base, const LargeNumber& add) const;

    SetupCache m_ProductionSetup = Reserved();
    SetupCache m_StableSetup = Reserved();
    SetupCache m_DocksSetup = Reserved();

    static SetupCache Reserved();
};
