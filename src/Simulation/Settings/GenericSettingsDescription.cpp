// The JSON layout of the generic settings record and of its nested records: every field under its
// own name, in declaration order.
#include "Simulation/Settings/GenericSettings.h"

namespace Ostrel::Game
{

using Shared::Json::TypeBuilder;
using G = GenericSettings;

// Each key is a string literal standing next to a member pointer, and the language ties the two
// together in no way. Renaming a C++ member therefore breaks the build at its pointer but leaves
// the JSON key as it was, while editing the string changes the JSON format without any compile
// error. Change the two halves of a pair separately and on purpose.
void G::RangeInt::DescribeType(TypeBuilder<RangeInt>& t)
{
    // The name follows the .NET reflection style: dots between namespaces and a plus sign before a
    // nested type, so Ostrel::Game::GenericSettings::RangeInt becomes
    // Ostrel.Game.GenericSettings+RangeInt. ValueType() sets this record apart from those
    // described without it; only RangeInt, Bonus and GridSize make that call. FirstID and LastID
    // are registered as two independent numbers, so their order is not checked here.
    t.Name("Ostrel.Game.GenericSettings+RangeInt")
        .ValueType()
        .Field("FirstID", &RangeInt::FirstID)
        .Field("LastID", &RangeInt::LastID);
}

// TypeBuilder<PortChestsData> needs no G:: prefix because names in the parameter list are looked
// up in the scope of the class whose method is being defined. The same rule lets the bodies write
// &PortChestsData::Chest without further qualification.
void G::PortChestsData::DescribeType(TypeBuilder<PortChestsData>& t)
{
    // Each of the two cooldowns is a pair of keys, a base value and a RandomAdd value:
    // FirstSpawnCooldownInSec with FirstSpawnCooldownRandomAdd, and SpawnCooldownInSec with
    // SpawnCooldownRandomAdd. Only the base keys carry the InSec suffix, so the unit of the
    // RandomAdd values cannot be read from their keys.
    t.Name("Ostrel.Game.GenericSettings+PortChestsData")
        .Field("Chest", &PortChestsData::Chest)
        .Field("MaxChestsPerDay", &PortChestsData::MaxChestsPerDay)
        .Field("FirstSpawnCooldownInSec", &PortChestsData::FirstSpawnCooldownInSec)
        .Field("FirstSpawnCooldownRandomAdd", &PortChestsData::FirstSpawnCooldownRandomAdd)
        .Field("SpawnCooldownInSec", &PortChestsData::SpawnCooldownInSec)
        .Field("SpawnCooldownRandomAdd", &PortChestsData::SpawnCooldownRandomAdd)
        .Field("AdsChestRewardMultiplier", &PortChestsData::AdsChestRewardMultiplier)
        .Field("PremiumChestRewardMultiplier", &PortChestsData::PremiumChestRewardMultiplier)
        .Field("PremiumChestRewardCost", &PortChestsData::PremiumChestRewardCost);
}

// The type is called PiggyBank, but the top-level record holds a member under the key
// PiggyBankSettings. The type name and the key are separate strings, and changing one does not
// touch the other.
void G::PiggyBank::DescribeType(TypeBuilder<PiggyBank>& t)
{
    t.Name("Ostrel.Game.GenericSettings+PiggyBank")
        .Field("RequiredStars", &PiggyBank::RequiredStars)
        .Field("Rewards", &PiggyBank::Rewards);
}

// Three settings here are split into Min and Max keys: RewardsPerSession, CoinsAsWorldProduction
// and SpawnDelayNext. Each half is registered on its own, so a minimum larger than its maximum
// passes through this description without complaint.
void G::MapRewardsSetup::DescribeType(TypeBuilder<MapRewardsSetup>& t)
{
    // SpawnDelay1st is a single value, while the delays after it use the SpawnDelayNextMin and
    // SpawnDelayNextMax pair. The first delay therefore has no range of its own in the JSON.
    t.Name("Ostrel.Game.GenericSettings+MapRewardsSetup")
        .Field("RewardsPerSessionMin", &MapRewardsSetup::RewardsPerSessionMin)
        .Field("RewardsPerSessionMax", &MapRewardsSetup::RewardsPerSessionMax)
        .Field("RewardsPerDay", &MapRewardsSetup::RewardsPerDay)
        .Field("DiamondsPerDay", &MapRewardsSetup::DiamondsPerDay)
        .Field("DiamondProbability", &MapRewardsSetup::DiamondProbability)
        .Field("CoinsAsWorldProductionMin", &MapRewardsSetup::CoinsAsWorldProductionMin)
        .Field("CoinsAsWorldProductionMax", &MapRewardsSetup::CoinsAsWorldProductionMax)
        .Field("SpawnDelay1st", &MapRewardsSetup::SpawnDelay1st)
        .Field("SpawnDelayNextMin", &MapRewardsSetup::SpawnDelayNextMin)
        .Field("SpawnDelayNextMax", &MapRewardsSetup::SpawnDelayNextMax);
}

// Bonus sits two levels deep, inside ExpeditionsData inside GenericSettings, so its method is
// defined with the full chain of scopes. Within the signature and the body the short name Bonus is
// enough.
void G::ExpeditionsData::Bonus::DescribeType(TypeBuilder<Bonus>& t)
{
    // Every level of nesting adds one plus sign to the name, which gives
    // GenericSettings+ExpeditionsData+Bonus here. Moving the struct to another enclosing class
    // would leave this literal unchanged, so the string has to be edited by hand if the two are
    // meant to agree.
    t.Name("Ostrel.Game.GenericSettings+ExpeditionsData+Bonus")
        .ValueType()
        .Field("ExclusiveShips", &Bonus::ExclusiveShips)
        .Field("BonusRewards", &Bonus::BonusRewards);
}

// Like Bonus, this is a value type declared within ExpeditionsData, and it has its own description
// separate from that of the enclosing record.
void G::ExpeditionsData::GridSize::DescribeType(TypeBuilder<GridSize>& t)
{
    // The keys x and y are lower case, unlike nearly all other keys in these records. JSON names
    // that differ only in case are different strings, so X and Y would be different keys.
    t.Name("Ostrel.Game.GenericSettings+ExpeditionsData+GridSize")
        .ValueType()
        .Field("x", &GridSize::x)
        .Field("y", &GridSize::y);
}

// Describing the enclosing type does not describe its nested types: Bonus and GridSize each
// register their own fields, and this method lists only the members that belong to ExpeditionsData
// itself.
void G::ExpeditionsData::DescribeType(TypeBuilder<ExpeditionsData>& t)
{
    // RewardsGridSize and ExclusiveShipsBonuses are added with the same Field call as the plain
    // limits above them. The call is given only a key and a member pointer, so the type of the
    // value comes from the pointer and is not spelled out here.
    t.Name("Ostrel.Game.GenericSettings+ExpeditionsData")
        .Field("MaxOnMap", &ExpeditionsData::MaxOnMap)
        .Field("MaxLockedOnMap", &ExpeditionsData::MaxLockedOnMap)
        .Field("MaxAvailablePerTown", &ExpeditionsData::MaxAvailablePerTown)
        .Field("RewardsGridSize", &ExpeditionsData::RewardsGridSize)
        .Field("ExclusiveShipsBonuses", &ExpeditionsData::ExclusiveShipsBonuses);
}

// This record and PlayerPrestigeSetup have similar names but separate layouts. Prestige is a key
// of its own here, whereas in the other record the word is a suffix on each key.
void G::PlayerPrestigeEntry::DescribeType(TypeBuilder<PlayerPrestigeEntry>& t)
{
    t.Name("Ostrel.Game.GenericSettings+PlayerPrestigeEntry")
        .Field("Prestige", &PlayerPrestigeEntry::Prestige)
        .Field("TextID", &PlayerPrestigeEntry::TextID);
}

// The record is flat, with one prestige value per kind of player action. A new action needs a new
// member and a new Field line, since there is no list that data alone could extend.
void G::PlayerPrestigeSetup::DescribeType(TypeBuilder<PlayerPrestigeSetup>& t)
{
    t.Name("Ostrel.Game.GenericSettings+PlayerPrestigeSetup")
        .Field("RemoveCliffPrestige", &PlayerPrestigeSetup::RemoveCliffPrestige)
        .Field("BuildDockPrestige", &PlayerPrestigeSetup::BuildDockPrestige)
        .Field("UpgradePrestige", &PlayerPrestigeSetup::UpgradePrestige)
        .Field("StarPrestige", &PlayerPrestigeSetup::StarPrestige)
        .Field("SendExpeditionPrestige", &PlayerPrestigeSetup::SendExpeditionPrestige)
        .Field("UnlockTownPrestige", &PlayerPrestigeSetup::UnlockTownPrestige);
}

// ItemMergeData and ItemMerge differ by one word, and each has its own type name. Nothing in the
// language compares the name literal with the template argument, so a name copied from one to the
// other would still compile.
void G::ItemMergeData::DescribeType(TypeBuilder<ItemMergeData>& t)
{
    // The key is spelled MergeCostHight, the same as the member. The spelling in the string is the
    // one that counts for JSON, so data must use MergeCostHight, and a key written MergeCostHigh
    // would be a different name.
    t.Name("Ostrel.Game.GenericSettings+ItemMergeData")
        .Field("MergeCostLow", &ItemMergeData::MergeCostLow)
        .Field("MergeCostHight", &ItemMergeData::MergeCostHight)
        .Field("MergeDuration", &ItemMergeData::MergeDuration);
}

// MergeData is a single key beside the slot count, the unlock condition and the reward, so the
// cost and duration settings stay in a sub-record and are not flattened into this one.
void G::ItemMerge::DescribeType(TypeBuilder<ItemMerge>& t)
{
    t.Name("Ostrel.Game.GenericSettings+ItemMerge")
        .Field("MergeData", &ItemMerge::MergeData)
        .Field("MaxSlots", &ItemMerge::MaxSlots)
        .Field("UnlockStars", &ItemMerge::UnlockStars)
        .Field("Name", &ItemMerge::Name)
        .Field("UnlockReward", &ItemMerge::UnlockReward);
}

// The player settings come in two parallel groups of three, Bad and Good, each with a
// PlayersCount, a PlayTimeLimit and a PlayTimeRange. Keep the groups matched when adding a setting
// that applies to both.
void G::LeagueSetup::DescribeType(TypeBuilder<LeagueSetup>& t)
{
    // Rewards and RewardsNew are two distinct keys, and neither replaces the other in this layout.
    // Code that reads the record has to choose between them, because both are carried side by
    // side.
    t.Name("Ostrel.Game.GenericSettings+LeagueSetup")
        .Field("BadPlayersCount", &LeagueSetup::BadPlayersCount)
        .Field("BadPlayTimeLimit", &LeagueSetup::BadPlayTimeLimit)
        .Field("BadPlayTimeRange", &LeagueSetup::BadPlayTimeRange)
        .Field("GoodPlayersCount", &LeagueSetup::GoodPlayersCount)
        .Field("GoodPlayTimeLimit", &LeagueSetup::GoodPlayTimeLimit)
        .Field("GoodPlayTimeRange", &LeagueSetup::GoodPlayTimeRange)
        .Field("Name", &LeagueSetup::Name)
        .Field("ShortName", &LeagueSetup::ShortName)
        .Field("Image", &LeagueSetup::Image)
        .Field("SmallImage", &LeagueSetup::SmallImage)
        .Field("Rewards", &LeagueSetup::Rewards)
        .Field("RewardsNew", &LeagueSetup::RewardsNew);
}

// Two multipliers are kept apart, one for fake paying players and one for fake non-paying players.
// They are separate keys, so changing one leaves the other as it was.
void G::FameBoostCompensation::DescribeType(TypeBuilder<FameBoostCompensation>& t)
{
    t.Name("Ostrel.Game.GenericSettings+FameBoostCompensation")
        .Field("FakePayingPlayerMultiplier", &FameBoostCompensation::FakePayingPlayerMultiplier)
        .Field("FakeNonpayingPlayerMultiplier", &FameBoostCompensation::FakeNonpayingPlayerMultiplier);
}

// LeaguesSetup differs from LeagueSetup by a single letter, and it also has a member named
// LeaguesSetups. Check the letter s in the type name, the template argument and the member
// pointers when editing any of the three.
void G::LeaguesSetup::DescribeType(TypeBuilder<LeaguesSetup>& t)
{
    // The two FameBoostCompensation keys differ only in their ending, PayingUser or NonpayingUser.
    // FakePlayerNameFirst and FakePlayerNameLast are likewise registered as two keys, not as one
    // combined name.
    t.Name("Ostrel.Game.GenericSettings+LeaguesSetup")
        .Field("PrestigePerHour", &LeaguesSetup::PrestigePerHour)
        .Field("PlayersPerLeague", &LeaguesSetup::PlayersPerLeague)
        .Field("TopPlayersCount", &LeaguesSetup::TopPlayersCount)
        .Field("BottomPlayersCount", &LeaguesSetup::BottomPlayersCount)
        .Field("LeaguesSetups", &LeaguesSetup::LeaguesSetups)
        .Field("FakePayingPlayersCount", &LeaguesSetup::FakePayingPlayersCount)
        .Field("FameBoostCompensationPayingUser", &LeaguesSetup::FameBoostCompensationPayingUser)
        .Field("FameBoostCompensationNonpayingUser", &LeaguesSetup::FameBoostCompensationNonpayingUser)
        .Field("FakePlayerNameFirst", &LeaguesSetup::FakePlayerNameFirst)
        .Field("FakePlayerNameLast", &LeaguesSetup::FakePlayerNameLast);
}

// This is the longest of the nested records. Four settings are Min and Max pairs:
// ContestBallRoundTime, ContestWaitTime, BoostProbability and HighBoostProbability.
void G::RaceParams::DescribeType(TypeBuilder<RaceParams>& t)
{
    // Word order varies between related keys: BoostLow and BoostHigh put the level last, while
    // LowBoostWidth and HighBoostWidth put it first. Keys therefore have to be copied exactly and
    // cannot be built from a pattern. ZoneOffsetTutorial is likewise a separate value next to
    // ZoneOffset, not an amount derived from it here.
    t.Name("Ostrel.Game.GenericSettings+RaceParams")
        .Field("RaceDuration", &RaceParams::RaceDuration)
        .Field("BoostDuration", &RaceParams::BoostDuration)
        .Field("BoostLow", &RaceParams::BoostLow)
        .Field("BoostHigh", &RaceParams::BoostHigh)
        .Field("ShipAccelerationTime", &RaceParams::ShipAccelerationTime)
        .Field("ShipDecelerationTime", &RaceParams::ShipDecelerationTime)
        .Field("ContestPause", &RaceParams::ContestPause)
        .Field("Contest1stPause", &RaceParams::Contest1stPause)
        .Field("ContestBallRoundTimeMin", &RaceParams::ContestBallRoundTimeMin)
        .Field("ContestBallRoundTimeMax", &RaceParams::ContestBallRoundTimeMax)
        .Field("ContestAreaShrink", &RaceParams::ContestAreaShrink)
        .Field("ContestAreaShrinkDuration", &RaceParams::ContestAreaShrinkDuration)
        .Field("ZoneOffset", &RaceParams::ZoneOffset)
        .Field("ZoneOffsetTutorial", &RaceParams::ZoneOffsetTutorial)
        .Field("AlignBoostZones", &RaceParams::AlignBoostZones)
        .Field("LowBoostWidth", &RaceParams::LowBoostWidth)
        .Field("HighBoostWidth", &RaceParams::HighBoostWidth)
        .Field("ContestWaitTimeMin", &RaceParams::ContestWaitTimeMin)
        .Field("ContestWaitTimeMax", &RaceParams::ContestWaitTimeMax)
        .Field("BoostProbabilityMin", &RaceParams::BoostProbabilityMin)
        .Field("BoostProbabilityMax", &RaceParams::BoostProbabilityMax)
        .Field("HighBoostProbabilityMin", &RaceParams::HighBoostProbabilityMin)
        .Field("HighBoostProbabilityMax", &RaceParams::HighBoostProbabilityMax);
}

// Access and charge settings stay at this level, while Params is one nested value under its own
// key. Adding a tuning value to RaceParams therefore needs no change in this method.
void G::RaceSetup::DescribeType(TypeBuilder<RaceSetup>& t)
{
    t.Name("Ostrel.Game.GenericSettings+RaceSetup")
        .Field("UnlockStars", &RaceSetup::UnlockStars)
        .Field("RacesPerCharge", &RaceSetup::RacesPerCharge)
        .Field("ChargeCost", &RaceSetup::ChargeCost)
        .Field("ChargesCount", &RaceSetup::ChargesCount)
        .Field("ShipCooldown", &RaceSetup::ShipCooldown)
        .Field("Params", &RaceSetup::Params);
}

// Five font choices appear twice, first plain and then with the SDF suffix, in the same order:
// Default, Russian, Korean, Japanese, Chinese. A new language needs two members and two Field
// lines to keep the sets parallel.
void G::FontsSetup::DescribeType(TypeBuilder<FontsSetup>& t)
{
    t.Name("Ostrel.Game.GenericSettings+FontsSetup")
        .Field("Default", &FontsSetup::Default)
        .Field("Russian", &FontsSetup::Russian)
        .Field("Korean", &FontsSetup::Korean)
        .Field("Japanese", &FontsSetup::Japanese)
        .Field("Chinese", &FontsSetup::Chinese)
        .Field("DefaultSDF", &FontsSetup::DefaultSDF)
        .Field("RussianSDF", &FontsSetup::RussianSDF)
        .Field("KoreanSDF", &FontsSetup::KoreanSDF)
        .Field("JapaneseSDF", &FontsSetup::JapaneseSDF)
        .Field("ChineseSDF", &FontsSetup::ChineseSDF);
}

// AdSlot has its own Min and Max bounds, in minutes according to the keys.
void G::InterstitialSetup::AdSlot::DescribeType(TypeBuilder<AdSlot>& t)
{
    t.Name("Ostrel.Game.GenericSettings+InterstitialSetup+AdSlot")
        .Field("MinMinutes", &AdSlot::MinMinutes)
        .Field("MaxMinutes", &AdSlot::MaxMinutes);
}

// The two fixed slots are separate numbered keys, FixedSlot1Minutes and FixedSlot2Minutes, so a
// third one would mean a change to the layout and not just to the data.
void G::InterstitialSetup::DescribeType(TypeBuilder<InterstitialSetup>& t)
{
    t.Name("Ostrel.Game.GenericSettings+InterstitialSetup")
        .Field("FixedSlot1Minutes", &InterstitialSetup::FixedSlot1Minutes)
        .Field("FixedSlot2Minutes", &InterstitialSetup::FixedSlot2Minutes)
        .Field("RepeatableSlot", &InterstitialSetup::RepeatableSlot)
        .Field("MinimalVersion", &InterstitialSetup::MinimalVersion);
}

// Every link has a fixed key, so the set of destinations is part of the layout, and only their
// values can vary through data.
void G::WebLinks::DescribeType(TypeBuilder<WebLinks>& t)
{
    t.Name("Ostrel.Game.GenericSettings+WebLinks")
        .Field("WebPage", &WebLinks::WebPage)
        .Field("PrivacyPolicy", &WebLinks::PrivacyPolicy)
        .Field("TermsOfService", &WebLinks::TermsOfService)
        .Field("Twitter", &WebLinks::Twitter)
        .Field("Facebook", &WebLinks::Facebook)
        .Field("Instagram", &WebLinks::Instagram)
        .Field("Youtube", &WebLinks::Youtube)
        .Field("GooglePlay", &WebLinks::GooglePlay)
        .Field("AppleStore", &WebLinks::AppleStore)
        .Field("AppGallery", &WebLinks::AppGallery);
}

// As a member function, this method can take pointers to the class's members whatever their access
// level, which also covers those with the m_ prefix. G is the file's alias for GenericSettings, so
// &G::Race and &GenericSettings::Race are the same pointer.
void G::DescribeType(TypeBuilder<GenericSettings>& t)
{
    // The m_ prefix is part of the JSON key, and so are irregular spellings such as
    // ExclisiveShipNames and the lower-case interstitials. In the first group, tier 1 is
    // m_SecsPerHardCurrency_1 while tiers 2 and 3 are spelled SecsPer1HardCurrency. Both that
    // group and the CoalMissing group have three rates but only two time limits, so tier 3 has no
    // TimeLimit key. OfflineMoneyMaxSecondsNew, its Old counterpart and the NewVersion key are all
    // registered together, which leaves the choice between them to the reader of the record.
    t.Name("Ostrel.Game.GenericSettings")
        .Field("m_SecsPerHardCurrency_1", &G::m_SecsPerHardCurrency_1)
        .Field("m_SecsPerHardCurrency_1_TimeLimit", &G::m_SecsPerHardCurrency_1_TimeLimit)
        .Field("m_SecsPer1HardCurrency_2", &G::m_SecsPer1HardCurrency_2)
        .Field("m_SecsPerHardCurrency_2_TimeLimit", &G::m_SecsPerHardCurrency_2_TimeLimit)
        .Field("m_SecsPer1HardCurrency_3", &G::m_SecsPer1HardCurrency_3)
        .Field("SecsPer1HardCurrency_CoalMissing_1", &G::SecsPer1HardCurrency_CoalMissing_1)
        .Field("SecsPerCoalMissing_1_TimeLimit", &G::SecsPerCoalMissing_1_TimeLimit)
        .Field("SecsPer1HardCurrency_CoalMissing_2", &G::SecsPer1HardCurrency_CoalMissing_2)
        .Field("SecsPerCoalMissing_2_TimeLimit", &G::SecsPerCoalMissing_2_TimeLimit)
        .Field("SecsPer1HardCurrency_CoalMissing_3", &G::SecsPer1HardCurrency_CoalMissing_3)
        .Field("MaxCoalMissingSeconds", &G::MaxCoalMissingSeconds)
        .Field("AdsTimeReductionInSeconds", &G::AdsTimeReductionInSeconds)
        .Field("AdsTimeReductionMaxUsage", &G::AdsTimeReductionMaxUsage)
        .Field("OfflineMoneyAdsMultiplier", &G::OfflineMoneyAdsMultiplier)
        .Field("AdsLowProductionDailyLimit", &G::AdsLowProductionDailyLimit)
        .Field("AdsLowProductionShowCooldown", &G::AdsLowProductionShowCooldown)
        .Field("AdsLowProductionShowDuration", &G::AdsLowProductionShowDuration)
        .Field("AdsLowProductionRewardFarm", &G::AdsLowProductionRewardFarm)
        .Field("AdsLowProductionRewardStable", &G::AdsLowProductionRewardStable)
        .Field("AdSpecialUnlockFame", &G::AdSpecialUnlockFame)
        .Field("AdSpecialShowCooldown", &G::AdSpecialShowCooldown)
        .Field("AdSpecialSetup", &G::AdSpecialSetup)
        .Field("OfflineMoneyPerSecMultiplier", &G::OfflineMoneyPerSecMultiplier)
        .Field("OfflineMoneyPerSecMultiplier2", &G::OfflineMoneyPerSecMultiplier2)
        .Field("OfflineTimeForMultiplier2", &G::OfflineTimeForMultiplier2)
        .Field("OfflineMoneyMinSeconds", &G::OfflineMoneyMinSeconds)
        .Field("OfflineMoneyMaxSecondsNew", &G::OfflineMoneyMaxSecondsNew)
        .Field("OfflineMoneyMaxSecondsOld", &G::OfflineMoneyMaxSecondsOld)
        .Field("OfflineMoneyMaxSecondsNewVersion", &G::OfflineMoneyMaxSecondsNewVersion)
        .Field("OfflineMoneyMinAdsSeconds", &G::OfflineMoneyMinAdsSeconds)
        .Field("OfflineMoneyPremiumCost", &G::OfflineMoneyPremiumCost)
        .Field("OfflineMoneyPremiumMultiplier", &G::OfflineMoneyPremiumMultiplier)
        .Field("OfflineMoneySuperBonus", &G::OfflineMoneySuperBonus)
        .Field("OfflineTimeSuperBonus", &G::OfflineTimeSuperBonus)
        .Field("InitialSoftCurrency", &G::InitialSoftCurrency)
        .Field("InitialHardCurrency", &G::InitialHardCurrency)
        .Field("InitialCoalCurrency", &G::InitialCoalCurrency)
        .Field("m_SoftCurrency", &G::m_SoftCurrency)
        .Field("m_SoftCurrencyName", &G::m_SoftCurrencyName)
        .Field("m_HardCurrency", &G::m_HardCurrency)
        .Field("m_HardCurrencyName", &G::m_HardCurrencyName)
        .Field("m_CoalCurrency", &G::m_CoalCurrency)
        .Field("m_CoalCurrencyName", &G::m_CoalCurrencyName)
        .Field("PortChests", &G::PortChests)
        .Field("DogsSetup", &G::DogsSetup)
        .Field("BirdSetup", &G::BirdSetup)
        .Field("AquaAnimalSetup", &G::AquaAnimalSetup)
        .Field("MapRewards", &G::MapRewards)
        .Field("RateMeReward", &G::RateMeReward)
        .Field("ExclusiveShipGift", &G::ExclusiveShipGift)
        .Field("ExclusiveShipGiftName", &G::ExclusiveShipGiftName)
        .Field("PiggyBankSettings", &G::PiggyBankSettings)
        .Field("FinishCliffDelay", &G::FinishCliffDelay)
        .Field("FastFinishCliffMaxDelay", &G::FastFinishCliffMaxDelay)
        .Field("FastFinishCliffMinDelay", &G::FastFinishCliffMinDelay)
        .Field("FinishDockBuildDelay", &G::FinishDockBuildDelay)
        .Field("TapsToBuildDock", &G::TapsToBuildDock)
        .Field("ProductionBoostPerClick", &G::ProductionBoostPerClick)
        .Field("DockBoostPerClick", &G::DockBoostPerClick)
        .Field("WaggonBoostPerClick", &G::WaggonBoostPerClick)
        .Field("WaggonMoveBoost", &G::WaggonMoveBoost)
        .Field("WaggonMoveBoostDuration", &G::WaggonMoveBoostDuration)
        .Field("WaggonTravelTimeToLoad", &G::WaggonTravelTimeToLoad)
        .Field("WaggonTravelTimeToEnd", &G::WaggonTravelTimeToEnd)
        .Field("TimeToDispatchNewWaggon", &G::TimeToDispatchNewWaggon)
        .Field("RepairShipDuration", &G::RepairShipDuration)
        .Field("StatusBarCashChangeDelay", &G::StatusBarCashChangeDelay)
        .Field("ItemMergeSetup", &G::ItemMergeSetup)
        .Field("PlayerPrestigeStartInterval", &G::PlayerPrestigeStartInterval)
        .Field("PlayerPrestigeRankLimit1", &G::PlayerPrestigeRankLimit1)
        .Field("PlayerPrestigeRankPlusModifier1", &G::PlayerPrestigeRankPlusModifier1)
        .Field("PlayerPrestigeRankLimit2", &G::PlayerPrestigeRankLimit2)
        .Field("PlayerPrestigeRankPlusModifier2", &G::PlayerPrestigeRankPlusModifier2)
        .Field("PlayerPrestigeRankRewardMoneyPerSec", &G::PlayerPrestigeRankRewardMoneyPerSec)
        .Field("PlayerPrestigeRankRewardAdsMultiplier", &G::PlayerPrestigeRankRewardAdsMultiplier)
        .Field("PlayerPrestigeRankRewardPremiumCost", &G::PlayerPrestigeRankRewardPremiumCost)
        .Field("PlayerPrestigeRankRewardPremiumMultiplier", &G::PlayerPrestigeRankRewardPremiumMultiplier)
        .Field("PrestigeRewardMaxRank", &G::PrestigeRewardMaxRank)
        .Field("PrestigeRewardMaxRankMultiplier", &G::PrestigeRewardMaxRankMultiplier)
        .Field("PrestigeSetup", &G::PrestigeSetup)
        .Field("FameBronzeChestUnlocked", &G::FameBronzeChestUnlocked)
        .Field("FameToUnlockMap", &G::FameToUnlockMap)
        .Field("FameToUnlockShipCategories", &G::FameToUnlockShipCategories)
        .Field("DockLevelToUnlock2ndDockTutorial", &G::DockLevelToUnlock2ndDockTutorial)
        .Field("DockLevelToUnlock3rdDockTutorial", &G::DockLevelToUnlock3rdDockTutorial)
        .Field("DockLevelToUnlockNext", &G::DockLevelToUnlockNext)
        .Field("DockLevelToUnlockIncStep", &G::DockLevelToUnlockIncStep)
        .Field("DockLevelToUnlockIncrement", &G::DockLevelToUnlockIncrement)
        .Field("DockCaptainUnlockStep", &G::DockCaptainUnlockStep)
        .Field("DockCaptainUnlockIncrement", &G::DockCaptainUnlockIncrement)
        .Field("PortsInGame", &G::PortsInGame)
        .Field("InitialPort", &G::InitialPort)
        .Field("BasicShipNames", &G::BasicShipNames)
        .Field("ExclisiveShipNames", &G::ExclisiveShipNames)
        .Field("BuyNewShipDiscount", &G::BuyNewShipDiscount)
        .Field("MinNicknameLength", &G::MinNicknameLength)
        .Field("MaxNicknameLength", &G::MaxNicknameLength)
        .Field("Race", &G::Race)
        .Field("Expeditions", &G::Expeditions)
        .Field("IconRewardMultiplier", &G::IconRewardMultiplier)
        .Field("IconRewardFame", &G::IconRewardFame)
        .Field("IconRemovedAds", &G::IconRemovedAds)
        .Field("GameLinks", &G::GameLinks)
        .Field("Leagues", &G::Leagues)
        .Field("ShipBlueprintProbabilities", &G::ShipBlueprintProbabilities)
        .Field("Fonts", &G::Fonts)
        .Field("interstitials", &G::interstitials);
}

} // namespace Ostrel::Game
