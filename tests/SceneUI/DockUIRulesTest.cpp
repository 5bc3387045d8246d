/*
 * Checks the rules behind a dock's panel as plain functions of their inputs: which group a status
 * shows, when the help hint may appear, how often the panel refreshes, which buttons work and what
 * a build costs. The paid finishes are tested on real docks with a scripted shop that holds its
 * answer back. A finish first asks for confirmation, and its payment and status change follow only
 * when the answer comes. In between, a test can let the countdown end or drop the panel's token,
 * and then no gems may be taken.
 */
#include "SceneUI/Dock/DockUIRules.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Units/DockTestSupport.h"
#include "Utils/TextDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SceneUITests
{
namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using SceneUI::DockUIRules;

struct GroupCase
{
    std::string name;
    DockStatus status;
    // -1 when the status shows no group.
    int32_t group;
    float delay;
};

class DockStatusGroupTest : public ::testing::TestWithParam<GroupCase>
{
};

TEST_P(DockStatusGroupTest, EachStatusShowsItsGroupWithItsDelay)
{
    EXPECT_EQ(DockUIRules::GroupOf(GetParam().status), GetParam().group);
    EXPECT_FLOAT_EQ(DockUIRules::StatusChangeDelay(GetParam().status), GetParam().delay);
}

// The change is shown at once for WAIT_FOR_BUILD_START and ACTIVE, and after a tenth of a second
// for the other statuses.
INSTANTIATE_TEST_SUITE_P(
    Statuses, DockStatusGroupTest,
    ::testing::Values(GroupCase{"NotInitialized", DockStatus::NOT_INITIALIZED, -1, 0.1f},
                      GroupCase{"Hidden", DockStatus::HIDDEN, -1, 0.1f},
                      GroupCase{"Revealed", DockStatus::REVEALED, 0, 0.1f},
                      GroupCase{"WaitForClearDebris", DockStatus::WAIT_FOR_CLEAR_DEBRIS_START, 1, 0.1f},
                      GroupCase{"ClearingDebris", DockStatus::CLEARING_DEBRIS, 2, 0.1f},
                      GroupCase{"WaitForBuild", DockStatus::WAIT_FOR_BUILD_START, 3, 0.0f},
                      GroupCase{"Building", DockStatus::BUILDING, 4, 0.1f},
                      GroupCase{"WaitingForShip", DockStatus::WAITING_FOR_SHIP_ACTIVATION, 5, 0.1f},
                      GroupCase{"Active", DockStatus::ACTIVE, 6, 0.0f},
                      GroupCase{"Rebuilding", DockStatus::REBUILDING, 7, 0.1f},
                      GroupCase{"RebuildingWait", DockStatus::REBUILDING_WAIT_FOR_ACTIVATION, 8, 0.1f}),
    [](const auto& info) { return info.param.name; });

// The wait is 20 seconds at levels 1 and 3, then 50 at level 4 and 60 at level 5.
TEST(DockUIRulesTest, WorkerHelpDelayByLevel)
{
    EXPECT_FLOAT_EQ(DockUIRules::DelaySinceLastManualHelp(1), 20.0f);
    EXPECT_FLOAT_EQ(DockUIRules::DelaySinceLastManualHelp(3), 20.0f);
    EXPECT_FLOAT_EQ(DockUIRules::DelaySinceLastManualHelp(4), 50.0f);
    EXPECT_FLOAT_EQ(DockUIRules::DelaySinceLastManualHelp(5), 60.0f);
}

// The input starts with its conditions met, and then one thing at a time is spoiled, so a refusal
// can be put down to that change.
TEST(DockUIRulesTest, HelpHintNeedsEveryCondition)
{
    DockUIRules::HelpHintInput input;
    input.OnScreen = true;
    input.ShipWaitingOrLoading = true;
    input.PhaseRatio01 = 0.05;
    input.CapacityBelowStoredCargo = true;
    input.ActiveDocks = 1;
    input.Level = 3;
    input.SecondsSinceLastHelp = 20.0;
    EXPECT_TRUE(DockUIRules::HelpHintConsidered(input));
    input.SecondsSinceLastHelp = 19.9;
    EXPECT_FALSE(DockUIRules::HelpHintConsidered(input)) << "level 3 waits 20 s";
    input.Level = 5;
    input.SecondsSinceLastHelp = 59.0;
    EXPECT_FALSE(DockUIRules::HelpHintConsidered(input)) << "level 5 waits 60 s";
    input.SecondsSinceLastHelp = 60.0;
    EXPECT_TRUE(DockUIRules::HelpHintConsidered(input));
    // Works on a copy, so the changes do not add up. The base is the input as it stands now: level
    // 5 with exactly 60 seconds waited, which passes.
    auto without = [&](auto change)
    {
        DockUIRules::HelpHintInput copy = input;
        change(copy);
        return DockUIRules::HelpHintConsidered(copy);
    };
    EXPECT_FALSE(without([](auto& c) { c.OnScreen = false; }));
    EXPECT_FALSE(without([](auto& c) { c.ShipWaitingOrLoading = false; }));
    EXPECT_FALSE(without([](auto& c) { c.PhaseRatio01 = 0.75; }));
    EXPECT_FALSE(without([](auto& c) { c.CapacityBelowStoredCargo = false; }));
    EXPECT_FALSE(without([](auto& c) { c.TutorialWithFade = true; }));
    // At level 1 a single active dock gets no hint however long the wait, here 100 seconds against
    // the 20 needed. The same input with a second dock passes below.
    EXPECT_FALSE(without(
        [](auto& c)
        {
            c.Level = 1;
            c.SecondsSinceLastHelp = 100.0;
        }));
    EXPECT_TRUE(without(
        [](auto& c)
        {
            c.Level = 1;
            c.ActiveDocks = 2;
            c.SecondsSinceLastHelp = 100.0;
        }));
    // The limit of 0.1 itself still starts the hint.
    EXPECT_TRUE(DockUIRules::HelpHintStarts(0.1));
    EXPECT_FALSE(DockUIRules::HelpHintStarts(0.11));
}

TEST(DockUIRulesTest, RefreshCadence)
{
    EXPECT_FLOAT_EQ(DockUIRules::FirstRefreshWait(0), 0.0f);
    EXPECT_FLOAT_EQ(DockUIRules::FirstRefreshWait(5), 0.02f);
    // A quick refresh waits 0.1 whatever the second argument is. Otherwise that argument spreads
    // the wait between 0.5 and 1: 0.5 + 0.999 / 2 = 0.9995.
    EXPECT_FLOAT_EQ(DockUIRules::NextRefreshWait(true, 0.9f), 0.1f);
    EXPECT_FLOAT_EQ(DockUIRules::NextRefreshWait(false, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(DockUIRules::NextRefreshWait(false, 0.999f), 0.9995f);
}

// Send needs a ready ship, while boost works for a ship that is ready or loading. Without the
// unlock both are off, even if the ship is ready and loading at once.
TEST(DockUIRulesTest, ButtonsOfAWorkingDock)
{
    using B = DockUIRules::ActiveButtons;
    auto check = [](bool ready, bool loading, bool unlocked, bool send, bool boost)
    {
        const B buttons = DockUIRules::ButtonsOf(ready, loading, unlocked);
        EXPECT_EQ(buttons.Send, send) << ready << loading << unlocked;
        EXPECT_EQ(buttons.Boost, boost) << ready << loading << unlocked;
    };
    check(true, false, true, true, true);
    check(false, true, true, false, true);
    check(false, false, true, false, false);
    check(true, true, false, false, false);
}

TEST(DockUIRulesTest, IndicatorRegistrationAndFreeBuild)
{
    const Currency price(E_Currency::Soft, LargeNumber(500));
    EXPECT_FALSE(DockUIRules::ForBuilding(0, false, price).Register) << "the first dock never registers";
    EXPECT_FALSE(DockUIRules::ForBuilding(0, true, price).Register);
    // With the flag set the dock registers without a price. Without it the entry carries the
    // price, as for dock 2 below.
    const auto affordable = DockUIRules::ForBuilding(1, true, price);
    EXPECT_TRUE(affordable.Register);
    EXPECT_FALSE(affordable.Price.has_value());
    const auto expensive = DockUIRules::ForBuilding(2, false, price);
    ASSERT_TRUE(expensive.Price.has_value());
    EXPECT_EQ(expensive.Price->Amount(), LargeNumber(500));
    // A free build is shown as a price of zero and not as the real 500.
    EXPECT_TRUE(DockUIRules::ShownBuildPrice(true, price).Amount().IsZero());
    EXPECT_EQ(DockUIRules::ShownBuildPrice(false, price).Amount(), LargeNumber(500));
    // The button goes once the first number reaches the second, so 2 of 2 already removes it.
    EXPECT_FALSE(DockUIRules::AdButtonRemoved(1, 2));
    EXPECT_TRUE(DockUIRules::AdButtonRemoved(2, 2));
    EXPECT_TRUE(DockUIRules::AdButtonRemoved(3, 2));
}

// A finish-now is paid first and acted on after; the dock's status is checked again right before
// the gems are taken.
class DockPaidFinishTest : public UnitsTest::DockFixture
{
protected:
    void SetUp() override
    {
        DockFixture::SetUp();
        Purchases = std::make_shared<Ostrel::Game::ScriptedPurchaseServices>();
        // The shop keeps each request open until AnswerPending, which gives the tests time to
        // change things while the popup waits.
        Purchases->AnswerLater = true;
        Ostrel::Game::GameServices::SetPurchases(Purchases);
        User->SetBalance(E_Currency::Hard, LargeNumber(100));
    }
    // Puts dock 1 into clearing, with the given seconds left on the test's clock. The docks are
    // dropped and built again so that they start from the changed record; a reference to a dock
    // taken before this call is no longer valid.
    void Clearing(double seconds)
    {
        Docks.clear();
        Record(1).Status = DockStatus::CLEARING_DEBRIS;
        Record(1).DebrisClearTimeEnd = Clock.Now.AddSeconds(seconds);
        Build(2);
        InitAll();
    }
    std::shared_ptr<Ostrel::Game::ScriptedPurchaseServices> Purchases;
    // Stands for the panel's life: once it is reset, an answer that arrives later must do nothing.
    std::shared_ptr<int32_t> Alive = std::make_shared<int32_t>(0);
};

TEST_F(DockPaidFinishTest, CountdownEndingWhileThePopupWaitsChargesNothing)
{
    Build(2);
    Clearing(2.0);
    int32_t finished = 0;
    DockUIRules::FinishClearingNow(Dock(1), Alive, [&](double) { ++finished; });
    ASSERT_EQ(Purchases->ConfirmRequests.size(), 1u);
    EXPECT_EQ(Purchases->ConfirmRequests[0].ConfirmationText,
              Ostrel::Shared::TextDatabase::Localize(DockUIRules::CLEAR_CONFIRMATION_TEXT));
    // 3.5 seconds in steps of 0.5 outlast the countdown of 2, so the dock has moved on to waiting
    // for its build before the player confirms.
    Run(3.5, 0.5f);
    ASSERT_EQ(Dock(1).Status(), DockStatus::WAIT_FOR_BUILD_START);
    Purchases->AnswerPending();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(100));
}

TEST_F(DockPaidFinishTest, ConfirmedWhileClearingPaysThenFinishes)
{
    Build(2);
    Clearing(600.0);
    // The price is read while the clearing still runs. No time passes before the answer, so the
    // same amount is charged.
    const Currency price = Dock(1).FinishDebrisClearCost();
    // -1 lies outside the progress values, so it would remain if the callback never ran.
    double progress = -1.0;
    DockUIRules::FinishClearingNow(Dock(1), Alive, [&](double p) { progress = p; });
    EXPECT_FALSE(Dock(1).PendingStatusChange()) << "nothing happens before the payment";
    Purchases->AnswerPending();
    EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(100) - price.Amount());
    EXPECT_GE(progress, 0.0);
    // The finish only requests the change of status; the dock applies it later.
    EXPECT_TRUE(Dock(1).PendingStatusChange());
}

TEST_F(DockPaidFinishTest, APanelGoneBeforeTheAnswerChargesNothing)
{
    Build(2);
    Clearing(600.0);
    int32_t finished = 0;
    DockUIRules::FinishClearingNow(Dock(1), Alive, [&](double) { ++finished; });
    // The panel goes while the popup is open. The dock is still clearing, so the missing token
    // alone has to stop the charge.
    Alive.reset();
    Purchases->AnswerPending();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(100));
}

// Dock 1 is neither clearing nor rebuilding here, so both calls end before a confirmation is
// requested.
TEST_F(DockPaidFinishTest, OutsideTheStatusNothingIsAsked)
{
    Build(2);
    InitAll();
    DockUIRules::FinishClearingNow(Dock(1), Alive, [](double) {});
    DockUIRules::FinishRebuildingNow(Dock(1), Alive, [] {});
    EXPECT_TRUE(Purchases->ConfirmRequests.empty());
}

} // namespace
} // namespace SceneUITests
