/*
 * Tests the feature settings in two ways. The first tests build settings objects in memory and
 * check their rules: level lookup, weighted and default reward choice, artifact images, forbidden
 * countries and the texts of well-known ids. The fixture tests write JSON collections, let
 * GameSettings load them and read the entries back through its registries by id. In-memory
 * expeditions need an explicit RuntimeInit before their levels or probability sum are used, while
 * loaded ones have had it run for them.
 */
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/CaptainSettings.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/MedalSettings.h"
#include "Simulation/Settings/SettingsTestData.h"
#include "engine/Core/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameSettings;
using Ostrel::Shared::SettingsID;
using testing::ElementsAre;

// Weight and default flag are independent: the first serves the random choice, the second
// ChooseDefaultReward.
ExpeditionSettings::Reward WeightedReward(float probability, bool isDefault = false)
{
    ExpeditionSettings::Reward reward;
    reward.Probability = probability;
    reward.DefaultReward = isDefault;
    return reward;
}

// Builds an expedition ready for GetLevel. NormalRewards is ten times the ship count, which marks
// each level so that a test can tell whether its data stayed with it when the order changed.
ExpeditionSettings ExpeditionWithLevels(std::vector<int32_t> shipsInPort)
{
    ExpeditionSettings expedition;
    for (int32_t ships : shipsInPort)
    {
        ExpeditionSettings::Level level;
        level.ShipsInPort = ships;
        level.NormalRewards = ships * 10;
        expedition.Levels.push_back(level);
    }
    expedition.RuntimeInit();
    return expedition;
}

TEST(ExpeditionSettingsTest, RuntimeInitSortsAndNumbersTheLevels)
{
    // Given out of order on purpose: 5, 0, 2 becomes 0, 2, 5, and Index is the position after the
    // sort.
    const ExpeditionSettings expedition = ExpeditionWithLevels({5, 0, 2});
    std::vector<std::pair<int32_t, int32_t>> levels;
    for (const auto& level : expedition.Levels)
        levels.emplace_back(level.ShipsInPort, level.Index);
    EXPECT_THAT(levels, ElementsAre(std::pair(0, 0), std::pair(2, 1), std::pair(5, 2)));
    // The level's own data travels with it through the sort.
    EXPECT_EQ(expedition.Levels[2].NormalRewards, 50);
}

TEST(ExpeditionSettingsTest, GetLevelTakesTheLargestReachedLevel)
{
    const ExpeditionSettings expedition = ExpeditionWithLevels({5, 1, 2});
    // Four ships fall between the levels 2 and 5 and get level 2; seven stay at the top level.
    // Counts below the smallest level, even negative ones, get the first level instead of null.
    const struct
    {
        int32_t Ships;
        int32_t ExpectedShipsInPort;
    } cases[] = {{1, 1}, {2, 2}, {4, 2}, {5, 5}, {7, 5}, {0, 1}, {-3, 1}};
    for (const auto& c : cases)
    {
        const ExpeditionSettings::Level* level = expedition.GetLevel(c.Ships);
        ASSERT_NE(level, nullptr) << c.Ships;
        EXPECT_EQ(level->ShipsInPort, c.ExpectedShipsInPort) << c.Ships;
    }
    // Null comes back only when there are no levels to choose from, so a caller has to allow for
    // it.
    EXPECT_EQ(ExpeditionWithLevels({}).GetLevel(3), nullptr);
}

TEST(ExpeditionSettingsTest, WeightedChoiceWalksFromTheLastReward)
{
    ExpeditionSettings expedition;
    expedition.Rewards = {WeightedReward(0.1f), WeightedReward(0.1f), WeightedReward(0.2f)};
    // Computes the sum of the weights, 0.1 + 0.1 + 0.2 = 0.4, which has to be redone when Rewards
    // changes.
    expedition.RuntimeInit();
    EXPECT_FLOAT_EQ(expedition.RewardsProbabilitySum(), 0.4f);
    // The walk starts at index 2, which takes draws up to 0.2; index 1 takes the next 0.1 and
    // index 0 the rest. So 0.15 gives 2, and 0.25 leaves 0.05 after the first step and gives 1. A
    // draw of 0.5, beyond the sum, still ends at 0.
    const struct
    {
        float Draw;
        int32_t Expected;
    } cases[] = {{0.0f, 2}, {0.15f, 2}, {0.25f, 1}, {0.4f, 0}, {0.5f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(expedition.ChooseRewardFor(c.Draw), c.Expected) << c.Draw;
}

TEST(ExpeditionSettingsTest, RandomChoiceStaysAmongTheRewards)
{
    ExpeditionSettings expedition;
    // With no rewards the answer is still 0, so an index of 0 does not prove that a reward exists.
    EXPECT_EQ(expedition.ChooseRandomReward(), 0);
    // The weightless rewards at both ends show that neither the start nor the end of the walk is
    // picked by default.
    expedition.Rewards = {WeightedReward(0.0f), WeightedReward(1.0f), WeightedReward(0.0f)};
    expedition.RuntimeInit();
    // The fixed seed makes the 50 draws the same on each run.
    Engine::Random::InitState(7);
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(expedition.ChooseRandomReward(), 1);
}

TEST(ExpeditionSettingsTest, DefaultRewardIsOneOfTheFlagged)
{
    ExpeditionSettings expedition;
    expedition.Rewards = {WeightedReward(0.1f), WeightedReward(0.1f), WeightedReward(0.1f)};
    // With no reward flagged, the choice falls back to index 0. RuntimeInit is not called in this
    // test, as this choice does not depend on it.
    EXPECT_EQ(expedition.ChooseDefaultReward(), 0);
    expedition.Rewards[1].DefaultReward = true;
    expedition.Rewards[2].DefaultReward = true;
    Engine::Random::InitState(3);
    std::set<int32_t> chosen;
    // Collects many picks, because a single one could not show that both flagged rewards are
    // reachable. The set must hold 1 and 2, and never the unflagged 0.
    for (int32_t i = 0; i < 64; ++i)
        chosen.insert(expedition.ChooseDefaultReward());
    EXPECT_EQ(chosen, (std::set<int32_t>{1, 2}));
}

TEST(ArtifactSettingsTest, GetSpriteOnlyForRanksWithAnImage)
{
    ArtifactSettings artifact;
    artifact.Images = {"Art/Artifacts/Compass_1", "Art/Artifacts/Compass_2"};
    // The rank is a zero-based index into Images, so rank 0 gives the picture whose name ends in
    // 1. Ranks outside the list, negative ones included, give an empty path.
    EXPECT_EQ(artifact.GetSprite(0), "Art/Artifacts/Compass_1");
    EXPECT_EQ(artifact.GetSprite(1), "Art/Artifacts/Compass_2");
    EXPECT_EQ(artifact.GetSprite(2), "");
    EXPECT_EQ(artifact.GetSprite(-1), "");
}

TEST(IAPSettingsTest, CountriesAreComparedAsWholeCodes)
{
    IAPSettings product;
    // Mixes the separators comma, semicolon, bar and space, and both letter cases, as the list has
    // to be understood in each of these forms.
    product.ForbiddenCountries = "RU, BY;cn|AT DE";
    // "R" is part of "RU" and "RUS" extends it, so a plain substring search would fail here. The
    // empty string and bare separators must not match either, although ", " puts two separators
    // side by side.
    const struct
    {
        const char* Country;
        bool Hidden;
    } cases[] = {{"RU", true},  {"BY", true}, {"CN", true},   {"at", true}, {"DE", true},
                 {"R", false},  {"U", false}, {"RUS", false}, {"A", false}, {"", false},
                 {"US", false}, {",", false}, {" ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(product.IsForbiddenIn(c.Country), c.Hidden) << '"' << c.Country << '"';
    product.ForbiddenCountries.clear();
    EXPECT_FALSE(product.IsForbiddenIn("RU"));
}

TEST(WellKnownIdsTest, HaveTheirTexts)
{
    // Settings are looked up by these texts, so a changed text would no longer find the entry
    // whose m_Name carries it.
    EXPECT_EQ(IAPSettings::VIP_PASS.ToString(), "IAP.VIP");
    EXPECT_EQ(IAPSettings::REMOVE_ADS.ToString(), "IAP.RemoveAds");
    EXPECT_EQ(IAPSettings::OFFLINE_SUPERBOOST.ToString(), "IAP.OfflineSuperBoost");
    EXPECT_EQ(IAPSettings::LIMITED_OFFER_O1.ToString(), "IAP.LimitedOffer_01");
    EXPECT_EQ(IAPSettings::LIMITED_OFFER_O4.ToString(), "IAP.LimitedOffer_04");
    // This offer does not follow the numbered pattern of the others, so its text cannot be derived
    // from the constant's name.
    EXPECT_EQ(IAPSettings::LIMITED_OFFER_O5.ToString(), "IAP.ArtisanSuperBundle");
    EXPECT_EQ(IAPSettings::FREE_CHEST.ToString(), "IAP.FreeChest");
    EXPECT_EQ(ChestSettings::FREE_CHEST.ToString(), "Chest.Free");
    // The array is indexed from zero: index 0 holds the chest of the first place.
    EXPECT_EQ(ChestSettings::RACE_CHEST[0].ToString(), "Chest.Race_1st");
    EXPECT_EQ(ChestSettings::RACE_CHEST[1].ToString(), "Chest.Race_2nd");
    EXPECT_EQ(ChestSettings::RACE_CHEST[2].ToString(), "Chest.Race_3rd");
}

// The kinds read from their collection assets, with the code defaults where nothing is authored.
class FeatureSettingsLoadTest : public SettingsTest::SettingsFixture
{
};

TEST_F(FeatureSettingsLoadTest, UnauthoredFieldsKeepTheCodeDefaults)
{
    // The collections are written before GameSettings::Instance() is called, so that the
    // registries find them when they load.
    WriteCollection("Settings/Settings_Medal", R"({"$Type": "MedalSettings", "m_Name": "Medal.Plain"})");
    // One collection holds two kinds. "$Type" picks the class of each entry, which the dynamic
    // casts below confirm.
    WriteCollection("Settings/Settings_IAP",
                    R"({"$Type": "IAPSettings_ArtisanBundle", "m_Name": "IAP.Bundle"},
                                             {"$Type": "IAPSettings_VIP", "m_Name": "IAP.VIP"})");
    WriteCollection("Settings/Settings_Chest", R"({"$Type": "ChestSettings", "m_Name": "Chest.Plain"})");
    WriteCollection("Settings/Settings_Captain",
                    R"({"$Type": "CaptainSettings", "m_Name": "Captain.Plain"})");
    // The single empty object in BoosterSetups shows that entries of a list get their defaults
    // too, not just the top-level fields.
    WriteCollection("Settings/Settings_Artifact",
                    R"({"$Type": "ArtifactSettings", "m_Name": "Artifact.Plain", "BoosterSetups": [{}]})");
    GameSettings& settings = *GameSettings::Instance();

    const MedalSettings* medal = settings.Medals->Get(SettingsID("Medal.Plain"));
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->Reward, Currency::Hard(LargeNumber(1)));
    EXPECT_TRUE(medal->ShowProgressbar);
    EXPECT_EQ(medal->TargetValue, 1);
    EXPECT_EQ(medal->Set, MedalSet::Bronze);

    const auto* bundle =
        dynamic_cast<const IAPSettings_ArtisanBundle*>(settings.IAP->Get(SettingsID("IAP.Bundle")));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Reward4Coal, Currency::Coal(LargeNumber(2.0, 9)));
    EXPECT_EQ(bundle->PurchaseValue, 1);
    EXPECT_FLOAT_EQ(bundle->NameScale, 1.0f);
    const auto* vip = dynamic_cast<const IAPSettings_VIP*>(settings.IAP->Get(IAPSettings::VIP_PASS));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->FreeRaceRecharges, 3);

    const ChestSettings* chest = settings.Chests->Get(SettingsID("Chest.Plain"));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ChestRarity, ChestSettings::Rarity::BASIC);
    EXPECT_EQ(chest->RewardCount, 1);

    const CaptainSettings* captain = settings.Captains->Get(SettingsID("Captain.Plain"));
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->NumberOfSlots, 1);
    EXPECT_EQ(captain->PremiumItemLevel, 4);
    EXPECT_EQ(captain->Assigment, AssignmentType::Dock);
    EXPECT_EQ(captain->UnlockLevel, 1);

    const ArtifactSettings* artifact = settings.Artifacts->Get(SettingsID("Artifact.Plain"));
    ASSERT_NE(artifact, nullptr);
    ASSERT_EQ(artifact->BoosterSetups.size(), 1u);
    EXPECT_DOUBLE_EQ(artifact->BoosterSetups[0].BoosterValue, 0.1);
    EXPECT_DOUBLE_EQ(artifact->BoosterSetups[0].Duration, 120.0);
    EXPECT_DOUBLE_EQ(artifact->BoosterSetups[0].Cooldown, 60.0);
    EXPECT_EQ(artifact->Assignment, AssignmentType::Dock);
}

TEST_F(FeatureSettingsLoadTest, AuthoredFieldsAreRead)
{
    // The levels stand in descending order and the second reward has no Probability, which lets
    // the checks below see both the sort and the default weight.
    WriteCollection("Settings/Settings_Expedition",
                    R"({"$Type": "ExpeditionSettings", "m_Name": "Expedition.Wreck",
        "Name": 501, "Duration": 600.5, "PushNotificationCategory": "Expedition_Wreck",
        "Levels": [{"ShipsInPort": 4, "NormalRewards": 3}, {"ShipsInPort": 1, "NormalRewards": 1}],
        "Rewards": [{"Probability": 0.25, "Fame": 5}, {"DefaultReward": true, "Currency": {"m_Currency": "Hard", "m_Amount": 3}}]})");
    WriteCollection("Settings/Settings_Chest", R"({"$Type": "ChestSettings", "m_Name": "Chest.Free",
        "ChestRarity": "FREE", "RewardCount": 2, "ChestVisual": "Assets/Art/Resources/Chests/Wooden.prefab",
        "Rewards": [{"Booster": "Booster.Speed"}, {"ArtifactLevel": 2}]})");
    WriteCollection("Settings/Settings_IAP", R"({"$Type": "IAPSettings", "m_Name": "IAP.Gems_01",
        "Category": "Gem", "ForbiddenCountries": "XX", "DescriptionColor": {"r": 0.5, "g": 0.25, "b": 1, "a": 1}})");
    // The type is written with its namespace here and without it in the other collections; both
    // forms are accepted.
    WriteCollection(
        "Settings/Settings_Commodity",
        R"({"$Type": "Ostrel.Game.CommoditySettings", "m_Name": "Commodity.Corn", "CommodityName": 77})");
    GameSettings& settings = *GameSettings::Instance();
    // Only messages about unreadable data fail the test; other errors collected while loading are
    // let through.
    for (const std::string& error : m_Errors.Take())
        EXPECT_THAT(error, testing::Not(testing::HasSubstr("cannot be read")));

    const ExpeditionSettings* expedition = settings.Expeditions->Get(SettingsID("Expedition.Wreck"));
    ASSERT_NE(expedition, nullptr);
    EXPECT_EQ(expedition->Name, 501);
    EXPECT_FLOAT_EQ(expedition->Duration, 600.5f);
    EXPECT_EQ(expedition->PushNotificationCategory, MobileNotifications::ECategory::Expedition_Wreck);
    // RuntimeInit ran once the registries were loaded.
    ASSERT_EQ(expedition->Levels.size(), 2u);
    // The file lists 4 ships before 1. After the sort the level for 1 ship comes first, and the
    // one for 4 has Index 1.
    EXPECT_EQ(expedition->Levels[0].ShipsInPort, 1);
    EXPECT_EQ(expedition->Levels[1].Index, 1);
    // The authored 0.25 plus the default weight 0.1 of the second reward.
    EXPECT_FLOAT_EQ(expedition->RewardsProbabilitySum(), 0.35f);
    EXPECT_EQ(expedition->Rewards[0].Fame, 5);
    // A reward that names no artifact level reads as -1, which keeps it distinct from level 0.
    EXPECT_EQ(expedition->Rewards[0].ArtifactLevel, -1);
    EXPECT_TRUE(expedition->Rewards[1].DefaultReward);
    EXPECT_FLOAT_EQ(expedition->Rewards[1].Probability, 0.1f);
    EXPECT_EQ(expedition->Rewards[1].Currency, Currency::Hard(LargeNumber(3)));

    const ChestSettings* chest = settings.Chests->Get(ChestSettings::FREE_CHEST);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ChestRarity, ChestSettings::Rarity::FREE);
    // The resource path is what follows "Resources/" in the authored asset path, without the
    // extension.
    EXPECT_EQ(chest->ChestVisual.ResourcePath(), "Chests/Wooden");
    ASSERT_EQ(chest->Rewards.size(), 2u);
    EXPECT_EQ(chest->Rewards[0].Booster, SettingsID("Booster.Speed"));
    EXPECT_EQ(chest->Rewards[1].ArtifactLevel, 2);

    const IAPSettings* gems = settings.IAP->Get(SettingsID("IAP.Gems_01"));
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->Category, IAPSettings::ECategory::Gem);
    EXPECT_TRUE(gems->IsForbiddenIn("XX"));
    // The channels are values a float holds exactly, so the colour can be compared with plain
    // equality.
    EXPECT_EQ(gems->DescriptionColor, (Engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));

    const auto* corn = settings.Commodities->Get(SettingsID("Commodity.Corn"));
    ASSERT_NE(corn, nullptr);
    EXPECT_EQ(corn->CommodityName, 77);
}

} // namespace
