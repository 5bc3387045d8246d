#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Shared/SettingsID.h"
#include "Shared/VersionInfo.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/AmbientLifeSetup.h"
#include "Simulation/Settings/BlueprintGeneratorConfig.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"
#include "Simulation/Settings/GuiAdSlotDefinition.h"
#include "Simulation/Settings/SettingsLazyResource.h"
#include "Simulation/Settings/Sprite.h"
#include "engine/Gui/Font.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// The single designer-authored record of global tunables, reached as GameSettings::Instance()->Generic
// and loaded from ASSET; a record of the code defaults below stands in when that asset is missing.
// Times are seconds unless a name says minutes; "prestige" is the player's fame points. All fields
// are read directly by the subsystems that use them.
class GenericSettings
{
public:
    static constexpr std::string_view ASSET = "Settings/Settings_Generic";

    // An inclusive range of text ids.
    struct RangeInt
    {
        RangeInt() = default;
        RangeInt(int32_t firstId, int32_t lastId) : FirstID(firstId), LastID(lastId) {}

        int32_t FirstID = 0;
        int32_t LastID = 0;

        static void DescribeType(Shared::Json::TypeBuilder<RangeInt>& t);
    };

    // One chest kind that spawns in the ports.
    class PortChestsData
    {
    public:
        Shared::SettingsID Chest;
        int32_t MaxChestsPerDay = 0;
        double FirstSpawnCooldownInSec = 250.0;
        double FirstSpawnCooldownRandomAdd = 250.0;
        double SpawnCooldownInSec = 250.0;
        double SpawnCooldownRandomAdd = 250.0;
        int32_t AdsChestRewardMultiplier = 2;
        int32_t PremiumChestRewardMultiplier = 2;
        Currency PremiumChestRewardCost;

        static void DescribeType(Shared::Json::TypeBuilder<PortChestsData>& t);
    };

    // One step of the piggy bank.
    class PiggyBank
    {
    public:
        // Stars that fill this step.
        int32_t RequiredStars = 0;
        std::vector<GeneralRewardDefinition> Rewards;

        static void DescribeType(Shared::Json::TypeBuilder<PiggyBank>& t);
    };

    // World-map pick-ups.
    class MapRewardsSetup
    {
    public:
        // Pick-ups per visit, drawn between both bounds inclusive.
        int32_t RewardsPerSessionMin = 2;
        int32_t RewardsPerSessionMax = 3;
        int32_t RewardsPerDay = 8;
        int32_t DiamondsPerDay = 1;
        float DiamondProbability = 0.1f;
        // Coin pick-up worth in seconds of world production.
        float CoinsAsWorldProductionMin = 1.0f;
        float CoinsAsWorldProductionMax = 2.0f;
        float SpawnDelay1st = 2.0f;
        float SpawnDelayNextMin = 15.0f;
        float SpawnDelayNextMax = 30.0f;

        static void DescribeType(Shared::Json::TypeBuilder<MapRewardsSetup>& t);
    };

    // Expedition limits.
    class ExpeditionsData
    {
    public:
        // Extra expedition rewards from a number of exclusive ships owned.
        struct Bonus
        {
            int32_t ExclusiveShips = 0;
            int32_t BonusRewards = 0;

            static void DescribeType(Shared::Json::TypeBuilder<Bonus>& t);
        };

        struct GridSize
        {
            int32_t x = 0;
            int32_t y = 0;

            static void DescribeType(Shared::Json::TypeBuilder<GridSize>& t);
        };

        // The BonusRewards of the row with the largest ExclusiveShips not above exclusiveShips (rows
        // are sorted when the record is enabled); 0 when no row qualifies.
        int32_t GetBonusRewardsCount(int32_t exclusiveShips) const;

        int32_t MaxOnMap = 3;
        int32_t MaxLockedOnMap = 1;
        int32_t MaxAvailablePerTown = 2;
        GridSize RewardsGridSize{4, 4};
        std::vector<Bonus> ExclusiveShipsBonuses = std::vector<Bonus>(5);

        static void DescribeType(Shared::Json::TypeBuilder<ExpeditionsData>& t);
    };

    // Prestige granted for one kind of player action, with the text shown with the gain.
    class PlayerPrestigeEntry
    {
    public:
        int64_t Prestige = 0;
        int32_t TextID = 0;

        static void DescribeType(Shared::Json::TypeBuilder<PlayerPrestigeEntry>& t);
    };

    class PlayerPrestigeSetup
    {
    public:
        PlayerPrestigeEntry RemoveCliffPrestige;
        PlayerPrestigeEntry BuildDockPrestige;
        PlayerPrestigeEntry UpgradePrestige;
        PlayerPrestigeEntry StarPrestige;
        PlayerPrestigeEntry SendExpeditionPrestige;
        PlayerPrestigeEntry UnlockTownPrestige;

        static void DescribeType(Shared::Json::TypeBuilder<PlayerPrestigeSetup>& t);
    };

    // Artifact merging of one rank.
    class ItemMergeData
    {
    public:
        Currency MergeCostLow;
        Currency MergeCostHight;
        double MergeDuration = 0.0;

        static void DescribeType(Shared::Json::TypeBuilder<ItemMergeData>& t);
    };

    class ItemMerge
    {
    public:
        std::vector<ItemMergeData> MergeData;
        int32_t MaxSlots = 3;
        int32_t UnlockStars = 50;
        int32_t Name = 10030006;
        Currency UnlockReward = Currency::Coal(20000);

        static void DescribeType(Shared::Json::TypeBuilder<ItemMerge>& t);
    };

    // One weekly league.
    class LeagueSetup
    {
    public:
        // Saves created in this version or later get RewardsNew.
        static constexpr Shared::VersionInfo NEW_REWARDS_VERSION{0, 8, 5};

        // RewardsNew for a save created in NEW_REWARDS_VERSION or later, else Rewards. The version
        // of the save loaded now is read on every call.
        const std::vector<Currency>& GetRewards() const;

        // Generated opponents: how many slow and fast ones, their play time and its spread.
        int32_t BadPlayersCount = 5;
        float BadPlayTimeLimit = 1800.0f;
        float BadPlayTimeRange = 0.2f;
        int32_t GoodPlayersCount = 5;
        float GoodPlayTimeLimit = 2700.0f;
        float GoodPlayTimeRange = 0.2f;
        int32_t Name = 0;
        int32_t ShortName = 0;
        Sprite Image;
        Sprite SmallImage;
        // By finishing place.
        std::vector<Currency> Rewards;
        std::vector<Currency> RewardsNew;

        static void DescribeType(Shared::Json::TypeBuilder<LeagueSetup>& t);
    };

    class FameBoostCompensation
    {
    public:
        float FakePayingPlayerMultiplier = 1.0f;
        float FakeNonpayingPlayerMultiplier = 1.0f;

        static void DescribeType(Shared::Json::TypeBuilder<FameBoostCompensation>& t);
    };

    class LeaguesSetup
    {
    public:
        int32_t PrestigePerHour = 25;
        int32_t PlayersPerLeague = 20;
        // Promoted, respectively relegated, each week.
        int32_t TopPlayersCount = 5;
        int32_t BottomPlayersCount = 5;
        // Lowest league first.
        std::vector<LeagueSetup> LeaguesSetups;
        int32_t FakePayingPlayersCount = 1;
        FameBoostCompensation FameBoostCompensationPayingUser;
        FameBoostCompensation FameBoostCompensationNonpayingUser;
        // Text-id range of opponent names.
        int32_t FakePlayerNameFirst = 30020001;
        int32_t FakePlayerNameLast = 30020358;

        static void DescribeType(Shared::Json::TypeBuilder<LeaguesSetup>& t);
    };

    class RaceParams
    {
    public:
        float RaceDuration = 30.0f;
        float BoostDuration = 2.0f;
        float BoostLow = 0.2f;
        float BoostHigh = 0.6f;
        float ShipAccelerationTime = 0.2f;
        float ShipDecelerationTime = 0.5f;
        float ContestPause = 1.0f;
        float Contest1stPause = 0.5f;
        float ContestBallRoundTimeMin = 2.8f;
        float ContestBallRoundTimeMax = 3.8f;
        float ContestAreaShrink = 0.5f;
        float ContestAreaShrinkDuration = 1.5f;
        float ZoneOffset = 0.0f;
        float ZoneOffsetTutorial = 0.2f;
        bool AlignBoostZones = true;
        float LowBoostWidth = 0.4f;
        float HighBoostWidth = 0.15f;
        float ContestWaitTimeMin = 0.3f;
        float ContestWaitTimeMax = 1.0f;
        float BoostProbabilityMin = 0.2f;
        float BoostProbabilityMax = 0.5f;
        float HighBoostProbabilityMin = 0.5f;
        float HighBoostProbabilityMax = 0.5f;

        static void DescribeType(Shared::Json::TypeBuilder<RaceParams>& t);
    };

    class RaceSetup
    {
    public:
        int32_t UnlockStars = 5;
        int32_t RacesPerCharge = 3;
        Currency ChargeCost = Currency::Hard(1);
        int32_t ChargesCount = 1;
        float ShipCooldown = 86400.0f;
        RaceParams Params;

        static void DescribeType(Shared::Json::TypeBuilder<RaceSetup>& t);
    };

    // A bitmap font and a text-mesh font, loaded on first use from their authored paths.
    class LazyFont : public SettingsLazyResource<Engine::Font>
    {
    public:
        static constexpr std::string_view TYPE_NAME = "Ostrel.Game.GenericSettings+LazyFont";
        using SettingsLazyResource::SettingsLazyResource;
    };
    class LazyMeshFont : public SettingsLazyResource<Engine::MeshFont>
    {
    public:
        static constexpr std::string_view TYPE_NAME = "Ostrel.Game.GenericSettings+LazyMeshFont";
        using SettingsLazyResource::SettingsLazyResource;
    };

    // Fonts per script.
    class FontsSetup
    {
    public:
        LazyFont Default;
        LazyFont Russian;
        LazyFont Korean;
        LazyFont Japanese;
        LazyFont Chinese;
        LazyMeshFont DefaultSDF;
        LazyMeshFont RussianSDF;
        LazyMeshFont KoreanSDF;
        LazyMeshFont JapaneseSDF;
        LazyMeshFont ChineseSDF;

        static void DescribeType(Shared::Json::TypeBuilder<FontsSetup>& t);
    };

    // The interstitial ad schedule.
    class InterstitialSetup
    {
    public:
        // The random interval of repeated interstitials.
        class AdSlot
        {
        public:
            int32_t MinMinutes = 0;
            int32_t MaxMinutes = 0;

            static void DescribeType(Shared::Json::TypeBuilder<AdSlot>& t);
        };

        // 0 or less disables that fixed slot.
        float FixedSlot1Minutes = 0.0f;
        float FixedSlot2Minutes = 0.0f;
        AdSlot RepeatableSlot;
        // Saves created before it see no interstitials.
        Shared::VersionInfo MinimalVersion;

        static void DescribeType(Shared::Json::TypeBuilder<InterstitialSetup>& t);
    };

    // Web links opened from the options and the update prompt.
    class WebLinks
    {
    public:
        std::string WebPage = "https://www.example.org/marigold";
        std::string PrivacyPolicy = "https://www.example.org/marigold/privacy";
        std::string TermsOfService = "https://www.example.org/marigold/terms";
        std::string Twitter;
        std::string Facebook;
        std::string Instagram;
        std::string Youtube;
        std::string GooglePlay = "https://www.example.org/marigold/android";
        std::string AppleStore = "https://www.example.org/marigold/ios";
        std::string AppGallery;

        static void DescribeType(Shared::Json::TypeBuilder<WebLinks>& t);
    };

    // The enable step as the record loads: sorts Expeditions.ExclusiveShipsBonuses by ExclusiveShips.
    void OnEnable();

    // The offline cap of the loaded save: OfflineMoneyMaxSecondsOld for a save created before
    // OfflineMoneyMaxSecondsNewVersion, else OfflineMoneyMaxSecondsNew; times OfflineTimeSuperBonus
    // while the shop's offline boost is owned.
    double OfflineMoneyMaxSeconds() const;
    // The gem price of skipping a wait of that many seconds: three tiers of seconds per gem, at
    // least 1 gem, rounded to the nearest whole gem (halves to even).
    Currency SecondsToHardCurrency(double seconds) const;
    // The picture, respectively the name text id, of a currency kind; none ("", -1) for other kinds.
    Sprite CurrencyImage(E_Currency type) const;
    int32_t CurrencyName(E_Currency type) const;

    // Gem price of skipped time.
    double m_SecsPerHardCurrency_1 = 180.0;
    double m_SecsPerHardCurrency_1_TimeLimit = 600.0;
    double m_SecsPer1HardCurrency_2 = 120.0;
    double m_SecsPerHardCurrency_2_TimeLimit = 600.0;
    double m_SecsPer1HardCurrency_3 = 120.0;
    // Gem price of missing coal, in seconds of coal production, by the same three tiers.
    double SecsPer1HardCurrency_CoalMissing_1 = 180.0;
    double SecsPerCoalMissing_1_TimeLimit = 600.0;
    double SecsPer1HardCurrency_CoalMissing_2 = 120.0;
    double SecsPerCoalMissing_2_TimeLimit = 600.0;
    double SecsPer1HardCurrency_CoalMissing_3 = 120.0;
    // Beyond it missing coal is not for sale.
    double MaxCoalMissingSeconds = 1000000000.0;
    // Ads.
    float AdsTimeReductionInSeconds = 0.0f;
    int32_t AdsTimeReductionMaxUsage = 1;
    int32_t OfflineMoneyAdsMultiplier = 3;
    int32_t AdsLowProductionDailyLimit = 1;
    float AdsLowProductionShowCooldown = 600.0f;
    float AdsLowProductionShowDuration = 180.0f;
    std::optional<GeneralRewardDefinition> AdsLowProductionRewardFarm;
    std::optional<GeneralRewardDefinition> AdsLowProductionRewardStable;
    double AdSpecialUnlockFame = 150.0;
    double AdSpecialShowCooldown = 10.0;
    std::vector<GuiAdSlotDefinition> AdSpecialSetup;
    // Offline earnings.
    double OfflineMoneyPerSecMultiplier = 0.001;
    double OfflineMoneyPerSecMultiplier2 = 0.001;
    double OfflineTimeForMultiplier2 = 60.0;
    double OfflineMoneyMinSeconds = 1.0;
    double OfflineMoneyMaxSecondsNew = 21600.0;
    double OfflineMoneyMaxSecondsOld = 21600.0;
    Shared::VersionInfo OfflineMoneyMaxSecondsNewVersion;
    double OfflineMoneyMinAdsSeconds = 1800.0;
    Currency OfflineMoneyPremiumCost = Currency::Hard(10);
    int32_t OfflineMoneyPremiumMultiplier = 3;
    double OfflineMoneySuperBonus = 2.0;
    double OfflineTimeSuperBonus = 2.0;
    // A new player's balances.
    double InitialSoftCurrency = 0.0;
    double InitialHardCurrency = 0.0;
    double InitialCoalCurrency = 20000.0;
    // Currency pictures and name text ids.
    Sprite m_SoftCurrency;
    int32_t m_SoftCurrencyName = 0;
    Sprite m_HardCurrency;
    int32_t m_HardCurrencyName = 0;
    Sprite m_CoalCurrency;
    int32_t m_CoalCurrencyName = 0;
    std::vector<PortChestsData> PortChests;
    // Ambient life.
    DogSetup DogsSetup;
    BirdSpawnerSetup BirdSetup;
    AquaAnimalSpawnerSetup AquaAnimalSetup;
    MapRewardsSetup MapRewards;
    Currency RateMeReward;
    Shared::SettingsID ExclusiveShipGift;
    int32_t ExclusiveShipGiftName = 0;
    // Levels past the end use the last row.
    std::vector<PiggyBank> PiggyBankSettings;
    // Dock building.
    double FinishCliffDelay = 1.0;
    double FastFinishCliffMaxDelay = 4.0;
    double FastFinishCliffMinDelay = 1.0;
    double FinishDockBuildDelay = 1.0;
    int32_t TapsToBuildDock = 20;
    // Tap boosts, waggons and repairs.
    double ProductionBoostPerClick = 0.1;
    double DockBoostPerClick = 0.1;
    double WaggonBoostPerClick = 0.1;
    double WaggonMoveBoost = 0.1;
    double WaggonMoveBoostDuration = 1.0;
    double WaggonTravelTimeToLoad = 3.0;
    double WaggonTravelTimeToEnd = 5.0;
    double TimeToDispatchNewWaggon = 15.0;
    double RepairShipDuration = 15.0;
    float StatusBarCashChangeDelay = 0.5f;
    std::optional<ItemMerge> ItemMergeSetup;
    // The player's prestige rank.
    int64_t PlayerPrestigeStartInterval = 100;
    int32_t PlayerPrestigeRankLimit1 = 1;
    int64_t PlayerPrestigeRankPlusModifier1 = 1;
    int32_t PlayerPrestigeRankLimit2 = 1;
    int64_t PlayerPrestigeRankPlusModifier2 = 1;
    LargeNumber PlayerPrestigeRankRewardMoneyPerSec = LargeNumber(100);
    int32_t PlayerPrestigeRankRewardAdsMultiplier = 3;
    Currency PlayerPrestigeRankRewardPremiumCost = Currency::Hard(10);
    int32_t PlayerPrestigeRankRewardPremiumMultiplier = 3;
    int32_t PrestigeRewardMaxRank = 150;
    float PrestigeRewardMaxRankMultiplier = 3.0f;
    std::optional<PlayerPrestigeSetup> PrestigeSetup;
    // Fame unlocks.
    int32_t FameBronzeChestUnlocked = 115;
    int64_t FameToUnlockMap = 150;
    int64_t FameToUnlockShipCategories = 200;
    // Dock unlock levels.
    int32_t DockLevelToUnlock2ndDockTutorial = 7;
    int32_t DockLevelToUnlock3rdDockTutorial = 8;
    int32_t DockLevelToUnlockNext = 10;
    int32_t DockLevelToUnlockIncStep = 2;
    int32_t DockLevelToUnlockIncrement = 2;
    int32_t DockCaptainUnlockStep = 5;
    int32_t DockCaptainUnlockIncrement = 1;
    // The towns of the game in map order; a town's 1-based position is its town index.
    std::vector<Shared::SettingsID> PortsInGame;
    Shared::SettingsID InitialPort;
    // Ship names.
    RangeInt BasicShipNames{10010001, 10010099};
    RangeInt ExclisiveShipNames{10010400, 10010430};
    // 0.01 or less: no sale.
    float BuyNewShipDiscount = 0.0f;
    int32_t MinNicknameLength = 3;
    int32_t MaxNicknameLength = 20;
    RaceSetup Race;
    ExpeditionsData Expeditions;
    Sprite IconRewardMultiplier;
    Sprite IconRewardFame;
    Sprite IconRemovedAds;
    std::optional<WebLinks> GameLinks;
    std::optional<LeaguesSetup> Leagues;
    std::optional<BlueprintGeneratorConfig> ShipBlueprintProbabilities;
    FontsSetup Fonts;
    InterstitialSetup interstitials;

    static void DescribeType(Shared::Json::TypeBuilder<GenericSettings>& t);
};

} // namespace Ostrel::Game
