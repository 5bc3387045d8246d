/*
 * Checks the production setups a port builds per promotion tier and the rules that decide when a
 * promotion is possible and what it multiplies. A setup joins the initial values of the port with
 * the curves of a simulation settings object, which is looked up by id in the global GameSettings,
 * so those must be loaded before a setup is asked for. Setups are cached per tier, and the tests
 * compare pointers to tell a cached or shared object from a new one.
 */
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/SettingsTestData.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameSettings;
using Ostrel::Shared::SettingsID;
using testing::HasSubstr;

// LargeNumber takes a mantissa and an exponent that counts thousands, so the power is split by
// three: 10^8 becomes 100 with exponent 2, and 10^15 becomes 1 with exponent 5.
LargeNumber PowerOfTen(int32_t exponent)
{
    return LargeNumber(std::pow(10.0, exponent % 3), exponent / 3);
}

// The port is made by hand and belongs to no registry, so a test can change its fields freely.
// Only its simulation curves come from the loaded settings.
class PortSettingsTest : public SettingsTest::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The curves must be written before the first Instance() call, which is the one that reads
        // them.
        WriteCollection("Settings/Settings_Simulation",
                        R"({"$Type": "SimulationSettings", "m_Name": "Simulation.Docks",
            "Setup": {"UpgradeProgress": [{"ValueMult": 1.1}], "StarBonus": [{"LevelToAchieve": 10}],
                      "StageSetups": [{}, {"StartStage": 5}]}})");
        ASSERT_NE(GameSettings::Instance(), nullptr);
        // Drops the lines logged for the collections that were not written, so that a test counts
        // only the errors it causes itself.
        m_Errors.Take();
        m_Port.m_Name = "Port.Test";
        m_Port.OnEnable();
        m_Port.DockSimSetup = SettingsID("Simulation.Docks");
        // The three amounts and the two currencies differ, so a field scaled from the wrong source
        // would show.
        m_Port.DockInitValues->ValuePerSec = LargeNumber(5);
        m_Port.DockInitValues->Cost = Currency::Coal(7);
        m_Port.DockInitValues->UnlockCost = Currency::Soft(3);
    }

    PortSettings m_Port;
};

TEST_F(PortSettingsTest, TierZeroSharesTheInitialValuesAndHigherTiersOwnScaledCopies)
{
    const auto tier0 = m_Port.DocksSetup(0);
    const auto tier1 = m_Port.DocksSetup(1);

    // This compares pointers: tier 0 hands out the port's own object, so a later change to it
    // shows through the setup as well.
    EXPECT_EQ(tier0->InitValues, m_Port.DockInitValues);
    ASSERT_NE(tier1->InitValues, m_Port.DockInitValues);
    EXPECT_EQ(tier1->InitValues->ValuePerSec, LargeNumber(5) * PowerOfTen(6));
    EXPECT_EQ(tier1->InitValues->Cost, Currency::Coal(7) * PowerOfTen(6));
    EXPECT_EQ(tier1->InitValues->UnlockCost, Currency::Soft(3) * PowerOfTen(6));
    // A promotion scales the production, the cost and the unlock cost; levels, times and workers
    // are copied as they are.
    EXPECT_EQ(tier1->InitValues->MaxLevel, 300);
    EXPECT_EQ(tier1->InitValues->LoadTime, 1.0);
    EXPECT_EQ(tier1->InitValues->Workers, 1);
    // Every tier shares the simulation settings' rows.
    const auto* simulation = GameSettings::Instance()->Simulation->Get(SettingsID("Simulation.Docks"));
    // Equal data pointers prove that the rows were not copied for the tier.
    EXPECT_EQ(tier1->UpgradeProgress.data(), simulation->Setup.UpgradeProgress.data());
    EXPECT_EQ(tier0->StageSetups.size(), 2u);
    EXPECT_EQ(tier0->StarBonus.data(), simulation->Setup.StarBonus.data());
    EXPECT_EQ(tier0->MaxLevel(), 300);
}

TEST_F(PortSettingsTest, SetupsAreCachedPerTierUntilRefreshed)
{
    // Asking for tier 3 first makes the cache grow past tiers that have not been built yet.
    const auto tier3 = m_Port.DocksSetup(3);
    const auto tier0 = m_Port.DocksSetup(0);
    EXPECT_EQ(m_Port.DocksSetup(3), tier3);
    // Tier 1 was left empty by the tier-3 request; building it keeps the others.
    const auto tier1 = m_Port.DocksSetup(1);
    EXPECT_NE(tier1, nullptr);
    EXPECT_EQ(m_Port.DocksSetup(3), tier3);
    EXPECT_EQ(m_Port.DocksSetup(0), tier0);

    // A change inside the same initial values object goes unnoticed: the next call still returns
    // the cached tier 1. Whoever edits the values in place must call RefreshProductionSettings()
    // to see the effect.
    m_Port.DockInitValues->ValuePerSec = LargeNumber(8);
    EXPECT_EQ(m_Port.DocksSetup(1), tier1);
    m_Port.RefreshProductionSettings();
    EXPECT_EQ(m_Port.DocksSetup(1)->InitValues->ValuePerSec, LargeNumber(8) * PowerOfTen(6));

    // New initial values (the asset read again) rebuild the cache without a refresh.
    const auto before = m_Port.DocksSetup(2);
    // Here the object itself is replaced and not edited, which the cache does notice.
    m_Port.DockInitValues = std::make_shared<ProductionInitValue>();
    EXPECT_NE(m_Port.DocksSetup(2), before);
    EXPECT_EQ(m_Port.DocksSetup(0)->InitValues, m_Port.DockInitValues);
}

TEST_F(PortSettingsTest, TheThreeUnitKindsUseTheirOwnValues)
{
    // All three kinds use the same curves, so only the initial values can tell the setups apart.
    m_Port.ProductionSimSetup = SettingsID("Simulation.Docks");
    m_Port.StableSimSetup = SettingsID("Simulation.Docks");
    EXPECT_EQ(m_Port.ProductionSetup(0)->InitValues, m_Port.ProductionInitValues);
    EXPECT_EQ(m_Port.StableSetup(0)->InitValues, m_Port.StableInitValues);
    EXPECT_EQ(m_Port.DocksSetup(0)->InitValues, m_Port.DockInitValues);
    EXPECT_TRUE(m_Errors.Take().empty());
}

TEST_F(PortSettingsTest, AMissingSimulationSetupGivesASetupWithoutCurvesAndAnErrorLine)
{
    m_Port.StableSimSetup = SettingsID("Simulation.Missing");
    // The caller still gets a setup it can read; its rows are empty, and one error line names the
    // id that was not found.
    const auto setup = m_Port.StableSetup(0);
    EXPECT_TRUE(setup->UpgradeProgress.empty());
    EXPECT_TRUE(setup->StageSetups.empty());
    const auto errors = m_Errors.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Simulation.Missing"));
}

TEST_F(PortSettingsTest, TiersOutOfRangeAreHeldInRange)
{
    EXPECT_EQ(m_Port.DocksSetup(-2)->InitValues, m_Port.DockInitValues);
    // Both ends are clamped: -2 acts as tier 0 and MAX_TIER + 5 as MAX_TIER. Each clamped request
    // logs one line, and the valid request for MAX_TIER logs none, which makes two.
    EXPECT_EQ(m_Port.DocksSetup(PortSettings::MAX_TIER + 5), m_Port.DocksSetup(PortSettings::MAX_TIER));
    EXPECT_EQ(m_Errors.Take().size(), 2u);
}

TEST_F(PortSettingsTest, PromotionMultipliersWithTheDefaults)
{
    // Each promotion multiplies by 10^6 and by a growth of 10^3 per step already taken, up to
    // four. The exponents rise by 6, 9, 12, 15 and 18, and then by 18 again because the limit is
    // reached at tier 5.
    const struct
    {
        int32_t Tier;
        int32_t PowerOfTen;
    } cases[] = {{-1, 0}, {0, 0}, {1, 6}, {2, 15}, {3, 27}, {4, 42}, {5, 60}, {6, 78}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(m_Port.PromotionProductionMultiplier(c.Tier), PowerOfTen(c.PowerOfTen)) << c.Tier;
        EXPECT_EQ(m_Port.PromotionCostMultiplier(c.Tier), PowerOfTen(c.PowerOfTen)) << c.Tier;
    }
}

TEST_F(PortSettingsTest, PromotionMultiplierGrowthLimit)
{
    // With both factors at 10 the exponent can be counted by hand: three promotions give 3, and
    // the growth adds the rest.
    m_Port.PromoteProductionMult = LargeNumber(10);
    m_Port.PromoteProductionAddMult = LargeNumber(10);
    const struct
    {
        // The growth limit b is (MaxDocks - DocksTo) / DocksAdd. For the first case that is (30 -
        // 10) / 5 = 4, so three promotions add 0 + 1 + 2 without reaching it.
        int32_t DocksTo, DocksAdd, MaxDocks;
        int32_t Tier3PowerOfTen;
    } cases[] = {
        {10, 5, 30, 6},  // b = 4: 10^3 * 10^(0 + 1 + 2)
        {10, 1, 11, 5},  // b = 1: 10^3 * 10^(0 + 1 + 1)
        {10, 0, 11, 5},  // the divisor is at least 1
        {10, -3, 11, 5}, //
        {10, 5, 5, 3},   // b < 0: the factor never grows
    };
    for (const auto& c : cases)
    {
        m_Port.DocksToEnablePromotion = c.DocksTo;
        m_Port.DocksAddToEnablePromotion = c.DocksAdd;
        m_Port.MaxDocksToEnablePromotion = c.MaxDocks;
        EXPECT_EQ(m_Port.PromotionProductionMultiplier(3), PowerOfTen(c.Tier3PowerOfTen))
            << c.DocksTo << " " << c.DocksAdd << " " << c.MaxDocks;
    }
}

TEST_F(PortSettingsTest, PromotionNeedsActiveDocksByTier)
{
    // The need is 10 docks plus 5 per tier, held at 30. Tier 3 asks for 25, while tier 9 would ask
    // for 55 and asks for 30.
    const struct
    {
        int32_t Tier, Docks;
        bool Enabled;
    } cases[] = {{0, 9, false}, {0, 10, true}, {1, 14, false}, {1, 15, true}, {3, 24, false},
                 {3, 25, true}, {4, 30, true}, {9, 30, true},  {9, 29, false}};
    for (const auto& c : cases)
        EXPECT_EQ(m_Port.PromotionEnabled(c.Tier, c.Docks), c.Enabled) << c.Tier << " / " << c.Docks;
}

TEST_F(PortSettingsTest, ACoalTownEarnsCoalAndSendsNoExpeditions)
{
    EXPECT_FALSE(m_Port.IsCoalTown());
    m_Port.ProducedCurrency = E_Currency::Coal;
    EXPECT_TRUE(m_Port.IsCoalTown());
    // Earning coal is not enough: a single expedition makes it an ordinary town again.
    m_Port.m_Expeditions.push_back(SettingsID("Expedition.Reef"));
    EXPECT_FALSE(m_Port.IsCoalTown());
}

TEST_F(PortSettingsTest, TheFixedTownIds)
{
    EXPECT_EQ(PortSettings::MEADOWBAY.ToString(), "Port.01_Meadowbay");
    EXPECT_EQ(PortSettings::KABANA.ToString(), "Port.03_Kabana");
}

} // namespace
