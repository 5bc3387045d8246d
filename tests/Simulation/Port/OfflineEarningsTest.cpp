/*
 * Checks how a port turns the player's absence into money: leaving or pausing stamps
 * DeactivationTime, coming back measures the time since then, and a claim pays it out and resets
 * the state. The measured time passes through a minimum, a cap and a lower second rate before it
 * is multiplied by the income. Most tests use a town earning 10/s, so the expected sums can be
 * worked out by hand. The last test covers the income rate itself, with exclusive ships and the
 * super bonus.
 */
#include "Simulation/Port/OfflineEarnings.h"
#include "Simulation/Port/PortTestSupport.h"
#include "Simulation/Settings/SettingsContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::DataTown;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameServices;
using Ostrel::Game::GenericSettings;
using Ostrel::Shared::SettingsID;
using PortTest::SetOutput;
using PortTest::Town;
using testing::HasSubstr;

constexpr double HOUR = 3600.0;

// Offline earnings with an hour at the full rate, then half the rate, a minimum of 60 s and a cap
// of 4 hours; the offline reward is unlocked.
class OfflineEarningsTest : public PortTest::PortFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the settings changed below have to be in place before
        // they can be altered.
        PortFixture::SetUp();
        GenericSettings& generic = Generic();
        generic.OfflineTimeForMultiplier2 = HOUR;
        generic.OfflineMoneyPerSecMultiplier = 1.0;
        generic.OfflineMoneyPerSecMultiplier2 = 0.5;
        generic.OfflineMoneyMinSeconds = 60;
        // Both caps get the same value, so the results do not depend on which of them applies.
        generic.OfflineMoneyMaxSecondsNew = 4 * HOUR;
        generic.OfflineMoneyMaxSecondsOld = 4 * HOUR;
        generic.OfflineMoneyAdsMultiplier = 3;
        generic.OfflineMoneyPremiumMultiplier = 5;
        generic.OfflineMoneySuperBonus = 2.0;
        GameServices::Unlocks().SetOfflineRewardUnlocked(true);
    }

    // A town whose docks are all ACTIVE (each has a ship): income 10/s, limited by the production.
    Town& EarningTown(std::string_view settings = "Port.Test")
    {
        return AddTown(settings, 1,
                       [](DataTown& data)
                       {
                           for (auto& dock : data.Port.m_Docks)
                               dock->Status = DockStatus::ACTIVE;
                       });
    }

    // The town is left, the player stays away for seconds, and the town is shown again.
    void AwayFor(SimPort& port, double seconds)
    {
        // OnDeactivate stamps the departure and OnActivate measures from it, so the clock has to
        // move between the two calls.
        port.OnDeactivate();
        Advance(seconds);
        port.OnActivate();
    }
};

TEST_F(OfflineEarningsTest, EffectiveSecondsPayTheSecondRateBeyondTheThreshold)
{
    // For 5400 s the first 3600 count in full and the other 1800 at half, which makes 4500. The
    // 3600 s case sits on the threshold and is still paid in full.
    const struct
    {
        double Offline;
        double Effective;
    } cases[] = {
        {5400, 3600 + 1800 * 0.5}, {3600, 3600}, {1800, 1800}, {0, 0}, {4 * HOUR, 3600 + 3 * HOUR * 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(OfflineEarnings::EffectiveSeconds(c.Offline, Generic()), c.Effective) << c.Offline;
}

TEST_F(OfflineEarningsTest, AnAbsenceBeyondTheCapIsPaidForTheCap)
{
    Town& town = EarningTown();
    AwayFor(*town.Port, 7 * HOUR);

    EXPECT_DOUBLE_EQ(town.Port->OfflineTime(), 14400.0);
    // The uncapped time keeps the whole 7 hours, although only 4 of them are paid.
    EXPECT_DOUBLE_EQ(town.Port->OfflineTimeUncapped(), 25200.0);
    // 10/s for 3600 + 10800 x 0.5 effective seconds.
    EXPECT_EQ(town.Port->WaitingOfflineMoney(), LargeNumber(90000));
    // Starting at -1 shows that the method really writes the 0 expected below.
    double offlineTime = -1;
    EXPECT_TRUE(town.Port->OfflineRewardReady(offlineTime));
    EXPECT_EQ(offlineTime, 0.0);
}

TEST_F(OfflineEarningsTest, AShortAbsenceEarnsNothingAndClearsTheDeactivationTime)
{
    Town& town = EarningTown();
    AwayFor(*town.Port, 30);

    // 30 s is under the 60 s minimum, so no time is credited, while the uncapped value still
    // reports the real absence.
    EXPECT_EQ(town.Port->OfflineTime(), 0.0);
    EXPECT_EQ(town.Port->OfflineTimeUncapped(), 30.0);
    // Clearing the stamp makes the next absence count from its own start and not from this one.
    EXPECT_EQ(town.Data.DeactivationTime, SimPort::ZERO_DATETIME);
    EXPECT_TRUE(town.Port->WaitingOfflineMoney().IsZero());
}

TEST_F(OfflineEarningsTest, UnclaimedTimeIsMeasuredFromTheFirstDeparture)
{
    Town& town = EarningTown();
    AwayFor(*town.Port, 2 * HOUR);
    ASSERT_EQ(town.Port->OfflineTime(), 2 * HOUR);

    // A pause while money waits keeps the earlier departure.
    town.Port->GamePaused();
    Advance(HOUR);
    town.Port->GameUnpaused();

    // 2 h away plus the 1 h pause make 3 h, still under the cap. Neither a new stamp nor the pause
    // offset may replace the first departure while money waits.
    EXPECT_EQ(town.Port->OfflineTime(), 3 * HOUR);
}

TEST_F(OfflineEarningsTest, APauseCountsOnlyBeyondItsOffset)
{
    Town& town = EarningTown();
    town.Port->OnActivate();
    ASSERT_EQ(town.Data.DeactivationTime, SimPort::ZERO_DATETIME);

    town.Port->GamePaused();
    // A pause stamps a moment in the future, so time up to the offset never counts as absence.
    EXPECT_EQ(town.Data.DeactivationTime, Now.AddSeconds(SimPort::PAUSE_OFFSET_SECONDS));
    Advance(100); // 40 s beyond the offset: below the minimum
    town.Port->GameUnpaused();
    EXPECT_EQ(town.Port->OfflineTime(), 0.0);
    EXPECT_EQ(town.Data.DeactivationTime, SimPort::ZERO_DATETIME);

    town.Port->GamePaused();
    Advance(SimPort::PAUSE_OFFSET_SECONDS + 600);
    town.Port->GameUnpaused();
    // The offset is taken off the pause, leaving 600 s, which is above the minimum and credited in
    // full.
    EXPECT_EQ(town.Port->OfflineTime(), 600.0);
}

TEST_F(OfflineEarningsTest, AClaimPaysTheChosenMultipleAndClearsTheOfflineState)
{
    // With both flags set the ads multiple wins, 3 and not 5; with neither set the plain amount is
    // paid.
    const struct
    {
        bool Ads;
        bool Premium;
        int32_t Multiple;
        std::string Source;
    } cases[] = {
        {true, true, 3, "offlineMoneyAds"},
        {false, true, 5, "offlineMoneyPremium"},
        {true, false, 3, "offlineMoneyAds"},
        {false, false, 1, "offlineMoney"},
    };
    for (const auto& c : cases)
    {
        // Each pass adds a new town, so its statistics start at zero and can be compared with a
        // single payment.
        Town& town = EarningTown();
        // The user is shared by all passes, so the balance is reset before each one.
        User->SetBalance(E_Currency::Soft, LargeNumber(0));
        AwayFor(*town.Port, 1000);
        const int32_t saves = Saves.Requests;

        town.Port->ClaimOfflineMoney(c.Ads, c.Premium);

        // 1000 s lie below the second-rate threshold and count in full: 10 x 1000 = 10000, or
        // 50000 with the premium multiple.
        const LargeNumber paid = LargeNumber(10 * 1000 * c.Multiple);
        EXPECT_EQ(User->Balance(E_Currency::Soft), paid) << c.Source;
        ASSERT_FALSE(User->Changes().empty());
        EXPECT_EQ(User->Changes().back().Text, c.Source);
        EXPECT_EQ(town.Stats.OfflineMoney.Value(), paid);
        EXPECT_EQ(town.World.OfflineMoney.Value(), paid);
        EXPECT_EQ(town.Port->OfflineTime(), 0.0);
        EXPECT_EQ(town.Port->OfflineTimeUncapped(), 0.0);
        EXPECT_EQ(town.Data.DeactivationTime, SimPort::ZERO_DATETIME);
        EXPECT_GT(Saves.Requests, saves);
    }
}

TEST_F(OfflineEarningsTest, ACoalTownPaysCoalWithoutCountingOfflineMoney)
{
    Town& town = EarningTown("Port.Coal");
    AwayFor(*town.Port, 1000);
    town.Port->ClaimOfflineMoney(false, false);

    // The money goes to the currency of the town. The offline money statistic stays at zero here,
    // but the claim still uses up the waiting time.
    EXPECT_EQ(User->Balance(E_Currency::Coal), LargeNumber(10000));
    EXPECT_TRUE(User->Balance(E_Currency::Soft).IsZero());
    EXPECT_TRUE(town.Stats.OfflineMoney.Value().IsZero());
    EXPECT_EQ(town.Port->OfflineTime(), 0.0);
}

TEST_F(OfflineEarningsTest, ATownOfAnotherCurrencyKeepsItsOfflineTime)
{
    Town& town = EarningTown("Port.Gems");
    AwayFor(*town.Port, 1000);
    const Ostrel::Shared::DateTime departure = town.Data.DeactivationTime;
    // Empties the error list, so that the count below covers the claim alone.
    m_Errors.Take();

    town.Port->ClaimOfflineMoney(false, false);

    EXPECT_TRUE(User->Changes().empty());
    // Nothing was paid, so both the credited time and the departure must survive the refused
    // claim.
    EXPECT_EQ(town.Port->OfflineTime(), 1000.0);
    EXPECT_EQ(town.Data.DeactivationTime, departure);
    const auto errors = m_Errors.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("offline time is kept"));
}

TEST_F(OfflineEarningsTest, AClaimWithNothingWaitingChangesNothing)
{
    Town& town = AddTown(); // no dock has a ship: no offline income
    AwayFor(*town.Port, 1000);
    town.Port->ClaimOfflineMoney(true, false);

    EXPECT_TRUE(User->Changes().empty());
    // The claim leaves early when no money waits and does not clear the 1000 s or the stamp.
    EXPECT_EQ(town.Port->OfflineTime(), 1000.0);
    EXPECT_NE(town.Data.DeactivationTime, SimPort::ZERO_DATETIME);
}

TEST_F(OfflineEarningsTest, ALockedOfflineRewardIsReadyWithZeroAndEarnsNothing)
{
    // SetUp unlocks the reward, so it is locked again before the absence begins.
    GameServices::Unlocks().SetOfflineRewardUnlocked(false);
    Town& town = EarningTown();
    AwayFor(*town.Port, 2 * HOUR);

    double offlineTime = -1;
    // Ready with 0 means there is nothing to wait for; the 2 hours are dropped and the stamp is
    // cleared.
    EXPECT_TRUE(town.Port->OfflineRewardReady(offlineTime));
    EXPECT_EQ(offlineTime, 0.0);
    EXPECT_EQ(town.Port->OfflineTime(), 0.0);
    EXPECT_EQ(town.Data.DeactivationTime, SimPort::ZERO_DATETIME);
}

TEST_F(OfflineEarningsTest, ReadinessWaitsForTheMinimumAbsence)
{
    Town& town = EarningTown();
    double offlineTime = -1;
    // Without a departure there is no absence to measure, so the answer is false.
    EXPECT_FALSE(town.Port->OfflineRewardReady(offlineTime));
    town.Port->OnDeactivate();
    Advance(30);
    EXPECT_FALSE(town.Port->OfflineRewardReady(offlineTime));
    EXPECT_EQ(offlineTime, 30.0);
    Advance(60);
    // While the town is left, the time is read live from the stamp: 30 s was too short, 30 + 60 =
    // 90 s passes the minimum.
    EXPECT_TRUE(town.Port->OfflineRewardReady(offlineTime));
    EXPECT_EQ(offlineTime, 90.0);
}

TEST_F(OfflineEarningsTest, ExclusiveShipsAddTheirAverageMoneyBoostAndRebuildingDocksCount)
{
    WriteCollection("Settings/Settings_Port", PortTest::PortJson("Port.Four", 4, "Soft"));
    // The reset makes the new port collection load. It also discards the values SetUp put into the
    // generic settings, so the bonus is set again on the next line.
    Ostrel::Game::GameSettings::Reset();
    Generic().OfflineMoneySuperBonus = 2.0;
    Town& town = AddTown("Port.Four", 1,
                         [](DataTown& data)
                         {
                             // Gold and Ruby are the two exclusive ships; the empty entry leaves
                             // the fourth dock's ship id untouched.
                             const char* ships[] = {"Ship.Gold", "Ship.Ruby", "Ship.Plain", ""};
                             for (size_t i = 0; i < 4; ++i)
                             {
                                 data.Port.m_Docks[i]->Status = DockStatus::ACTIVE;
                                 if (*ships[i] != '\0')
                                     data.Port.m_Docks[i]->Ship.ID = SettingsID(ships[i]);
                             }
                             // Overrides the ACTIVE set in the loop, so the factor below also
                             // shows that a rebuilding dock is counted.
                             data.Port.m_Docks[3]->Status = DockStatus::REBUILDING;
                         });
    SimPort& port = *town.Port;
    ASSERT_EQ(port.GetNumberOfExclusiveShips(), 2);
    // The production's 10/s limits (the four docks raw 40/s); the stable is not the limit.
    SetOutput(port.Stable(), 100, 100);

    LargeNumber exclusive;
    LargeNumber noSuperbonus;
    LargeNumber perSecond = port.GetTotalProductionPerSecNoBoosters(exclusive, noSuperbonus);
    // The boosts of the two exclusive ships, 0.6 together, are spread over all four docks: 0.6 / 4
    // = 0.15. With three docks it would be 0.2.
    EXPECT_DOUBLE_EQ(OfflineEarnings::ExclusiveShipFactor(4, 2, 0.2 + 0.4), 0.15);
    EXPECT_EQ(exclusive, LargeNumber(10) * LargeNumber(0.15));
    // 10 + 1.5 = 11.5 per second; without the boosted context both totals are equal.
    EXPECT_EQ(perSecond, LargeNumber(10) + exclusive);
    EXPECT_EQ(noSuperbonus, perSecond);

    Ostrel::Game::SettingsContext::Reset().Boosted = true;
    perSecond = port.GetTotalProductionPerSecNoBoosters(exclusive, noSuperbonus);
    // The super bonus doubles the returned total to 23, while noSuperbonus keeps the amount before
    // it.
    EXPECT_EQ(perSecond, noSuperbonus * LargeNumber(2));
}

} // namespace
