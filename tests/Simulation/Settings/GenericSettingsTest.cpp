/*
 * Checks the values GenericSettings derives from its fields and how the record is read from its
 * asset. The rules are tested on records filled by hand, the loading through
 * GenericSettingsManager::Construct(), which falls back to the defaults in the code when the asset
 * is absent or unreadable. The offline cap and the league rewards also depend on SettingsContext,
 * which they read at the time of the call, so a test can change the context and ask the same
 * object again.
 */
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Settings/SettingsTestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameSettings;
using Ostrel::Game::GenericSettings;
using Ostrel::Game::GenericSettingsManager;
using Ostrel::Game::SettingsContext;
using Ostrel::Shared::VersionInfo;
using testing::HasSubstr;

using GenericSettingsTest = SettingsTest::SettingsFixture;

TEST_F(GenericSettingsTest, SecondsToHardCurrencyWithTheCodeDefaults)
{
    const GenericSettings generic;
    // The shorter times fit 180 s per gem with halves rounded to the even number: 270 s is 1.5 and
    // gives 2, while 450 s is 2.5 and also gives 2. At 900 s that rate would give 5, but the
    // result is 6, so a later tier is already in use. Zero and negative times still cost 1 gem.
    const struct
    {
        double Seconds;
        int32_t Gems;
    } cases[] = {{0, 1},   {180, 1}, {269, 1}, {270, 2}, {450, 2},
                 {600, 3}, {630, 4}, {900, 6}, {-5, 1},  {540, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(generic.SecondsToHardCurrency(c.Seconds), Currency::Hard(c.Gems)) << c.Seconds << " s";
}

TEST_F(GenericSettingsTest, SecondsToHardCurrencyUsesEachTier)
{
    GenericSettings generic;
    generic.m_SecsPerHardCurrency_1 = 60;
    generic.m_SecsPerHardCurrency_1_TimeLimit = 300;
    generic.m_SecsPer1HardCurrency_2 = 100;
    // The limits are total times and not tier lengths: the second tier runs from 300 s to 1300 s
    // and so covers 1000 s.
    generic.m_SecsPerHardCurrency_2_TimeLimit = 1300;
    generic.m_SecsPer1HardCurrency_3 = 1000;
    // 300 s at 60 s per gem, then 1000 s at 100, then 2000 s at 1000: 5 + 10 + 2.
    EXPECT_EQ(generic.SecondsToHardCurrency(3300), Currency::Hard(17));
    // Inside the second tier: 5 + 2.5 = 7.5, which rounds to the even 8.
    EXPECT_EQ(generic.SecondsToHardCurrency(550), Currency::Hard(8));
}

TEST_F(GenericSettingsTest, OfflineCapFollowsTheSaveVersionAndTheBoost)
{
    GenericSettings generic;
    generic.OfflineMoneyMaxSecondsOld = 3600;
    generic.OfflineMoneyMaxSecondsNew = 7200;
    // Saves from this version on get the new cap; the version itself already counts as new.
    generic.OfflineMoneyMaxSecondsNewVersion = VersionInfo(1, 2, 0);
    auto& context = SettingsContext::Reset();

    context.Version = VersionInfo(1, 1, 9);
    EXPECT_EQ(generic.OfflineMoneyMaxSeconds(), 3600);
    context.Version = VersionInfo(1, 2, 0);
    EXPECT_EQ(generic.OfflineMoneyMaxSeconds(), 7200);
    context.Boosted = true;
    // The boost doubles the cap chosen by the version: 2 * 7200 = 14400.
    EXPECT_EQ(generic.OfflineMoneyMaxSeconds(), 14400);
}

TEST_F(GenericSettingsTest, BonusRewardsTakeTheLargestThresholdReached)
{
    GenericSettings generic;
    // The pairs are the ships needed and the bonus given, listed out of order on purpose.
    generic.Expeditions.ExclusiveShipsBonuses = {{5, 3}, {1, 1}, {3, 2}};
    // Enabling sorts the pairs by ship count, which makes them {1, 1}, {3, 2}, {5, 3}. Four ships
    // then reach the threshold of 3 but not that of 5 and earn a bonus of 2.
    generic.OnEnable();
    const struct
    {
        int32_t Ships;
        int32_t Bonus;
    } cases[] = {{0, 0}, {1, 1}, {3, 2}, {4, 2}, {10, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(generic.Expeditions.GetBonusRewardsCount(c.Ships), c.Bonus) << c.Ships;

    // With no thresholds there is nothing to reach, so even ten ships earn no bonus.
    generic.Expeditions.ExclusiveShipsBonuses.clear();
    EXPECT_EQ(generic.Expeditions.GetBonusRewardsCount(10), 0);
}

TEST_F(GenericSettingsTest, CurrencyPicturesAndNamesByKind)
{
    GenericSettings generic;
    generic.m_SoftCurrency = "Art/Icons/Coin";
    generic.m_HardCurrencyName = 42;
    generic.m_CoalCurrency = "Art/Icons/Coal";
    EXPECT_EQ(generic.CurrencyImage(E_Currency::Soft), "Art/Icons/Coin");
    EXPECT_EQ(generic.CurrencyImage(E_Currency::Coal), "Art/Icons/Coal");
    EXPECT_EQ(generic.CurrencyImage(E_Currency::Invalid), "");
    EXPECT_EQ(generic.CurrencyName(E_Currency::Hard), 42);
    // Names are numbers, so a kind without a name answers -1.
    EXPECT_EQ(generic.CurrencyName(E_Currency::Invalid), -1);
}

TEST_F(GenericSettingsTest, LeagueRewardsFollowTheSaveLoadedNow)
{
    GenericSettings::LeagueSetup league;
    league.Rewards = {Currency::Hard(1)};
    league.RewardsNew = {Currency::Hard(2)};
    auto& context = SettingsContext::Reset();

    context.Version = VersionInfo(0, 8, 4);
    EXPECT_EQ(league.GetRewards(), league.Rewards);
    // Another save loaded later in the same run is read on the next call.
    context.Version = VersionInfo(0, 8, 5);
    EXPECT_EQ(league.GetRewards(), league.RewardsNew);
    // Going back to an older save brings the old rewards back, which shows that the choice is made
    // anew on each call.
    context.Version = VersionInfo(0, 7, 9);
    EXPECT_EQ(league.GetRewards(), league.Rewards);
}

TEST_F(GenericSettingsTest, AMissingAssetGivesTheCodeDefaultsWithAnErrorLine)
{
    const auto generic = GenericSettingsManager::Construct();
    EXPECT_EQ(generic->TapsToBuildDock, 20);
    EXPECT_EQ(generic->OfflineMoneyPremiumCost, Currency::Hard(10));
    EXPECT_EQ(generic->Expeditions.ExclusiveShipsBonuses.size(), 5u);
    // Leagues is optional and has no default content, so code that reads it must test it first.
    EXPECT_FALSE(generic->Leagues.has_value());
    const auto errors = m_Errors.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Settings/Settings_Generic"));
}

TEST_F(GenericSettingsTest, AnUnreadableAssetGivesTheCodeDefaultsWithAnErrorLine)
{
    // The text breaks off inside an array. TapsToBuildDock was complete before the break, yet the
    // default 20 is expected: an unreadable asset is not applied in part.
    Write("Settings/Settings_Generic", "{\"TapsToBuildDock\": 5, \"InitialPort\": [");
    const auto generic = GenericSettingsManager::Construct();
    EXPECT_EQ(generic->TapsToBuildDock, 20);
    EXPECT_EQ(m_Errors.Take().size(), 1u);
}

TEST_F(GenericSettingsTest, TheAssetOverridesOnlyWhatItNames)
{
    // The asset uses both spellings of a currency: the kind as a name or as a number, and the
    // amount as a number or as mantissa and exponent text.
    Write("Settings/Settings_Generic", R"({
        "TapsToBuildDock": 12,
        "InitialPort": "Port.01_Meadowbay",
        "PortsInGame": ["Port.01_Meadowbay", "Port.02_Other"],
        "OfflineMoneyPremiumCost": {"m_Currency": "Hard", "m_Amount": 25},
        "OfflineMoneyMaxSecondsNewVersion": {"Major": 0, "Minor": 8, "Patch": 5},
        "Expeditions": {"ExclusiveShipsBonuses": [{"ExclusiveShips": 4, "BonusRewards": 2},
                                                  {"ExclusiveShips": 1, "BonusRewards": 1}]},
        "Fonts": {"Default": "Assets/Fonts/Resources/Fonts/Sans.ttf"},
        "Leagues": {"LeaguesSetups": [{"Rewards": [{"m_Currency": 1, "m_Amount": "mantissa: 5, exponent: 0"}]}]}
    })");
    const auto generic = GenericSettingsManager::Construct();

    EXPECT_TRUE(m_Errors.Take().empty());
    EXPECT_EQ(generic->TapsToBuildDock, 12);
    // The asset does not name this field, so the default stays.
    EXPECT_EQ(generic->FinishCliffDelay, 1.0);
    EXPECT_EQ(generic->InitialPort.ToString(), "Port.01_Meadowbay");
    ASSERT_EQ(generic->PortsInGame.size(), 2u);
    EXPECT_EQ(generic->OfflineMoneyPremiumCost, Currency::Hard(25));
    EXPECT_EQ(generic->OfflineMoneyMaxSecondsNewVersion, VersionInfo(0, 8, 5));
    // Sorted when enabled.
    EXPECT_EQ(generic->Expeditions.ExclusiveShipsBonuses[0].ExclusiveShips, 1);
    // Five ships reach the threshold of 4, which pays 2.
    EXPECT_EQ(generic->Expeditions.GetBonusRewardsCount(5), 2);
    // The resource path starts after the Resources folder and drops the file extension.
    EXPECT_EQ(generic->Fonts.Default.ResourcePath(), "Fonts/Sans");
    ASSERT_TRUE(generic->Leagues.has_value());
    EXPECT_EQ(generic->Leagues->LeaguesSetups.at(0).Rewards.at(0), Currency::Hard(5));
    // Defaults also hold inside a nested record: Leagues is in the asset, but PlayersPerLeague is
    // not named there.
    EXPECT_EQ(generic->Leagues->PlayersPerLeague, 20);
}

} // namespace
