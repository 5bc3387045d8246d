/*
 * Drives docks through their statuses, from HIDDEN over debris clearing and building to ACTIVE and
 * the star rebuild, and checks the saved record, events and balances on the way. Build makes the
 * docks over the saved records, InitAll loads the statuses from them, and Update or Run lets time
 * pass, which is when timers and delays take effect. Records can outlive the docks: clearing Docks
 * and building again acts as a restart from the save. With the scripted purchase service an answer
 * comes only when the test calls AnswerPending.
 */
#include "DockTestSupport.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Settings/ShipSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::EPurchaseResult;
using Ostrel::Game::GameServices;
using Ostrel::Game::ScriptedPurchaseServices;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::SettingsID;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Status = DockStatus;

namespace
{

// Adds prestige rewards and a ship to buy to the common dock fixture. Activate buys that ship for
// nothing, so a dock can start work without any balance.
class SimDockStatusTest : public UnitsTest::DockFixture
{
protected:
    void SetUp() override
    {
        DockFixture::SetUp();
        Ship.ID = SettingsID("Ship.Plain");
        // Has to precede the two assignments, which reach through PrestigeSetup and need the value
        // to exist. The 25 comes back as the player's prestige in the debris-clearing test.
        Generic().PrestigeSetup.emplace();
        Generic().PrestigeSetup->RemoveCliffPrestige.Prestige = 25;
        Generic().PrestigeSetup->BuildDockPrestige.Prestige = 40;
    }

    // Buys the (free) first ship of dock index.
    void Activate(size_t index) { Dock(index).BuyShip(Currency::Soft(LargeNumber::ZERO), 0, Ship, nullptr); }

    ShipSettings Ship;
};

// Only the first two docks differ between the ports: 7 and 8 in the initial port against 11 and 11
// elsewhere. From the third dock on both give 13, 13 and 15.
TEST_F(SimDockStatusTest, UnlockLevelsOfTheFirstPortAndOfOthers)
{
    const struct
    {
        bool InitialPort;
        std::vector<int32_t> Levels;
    } cases[] = {{true, {7, 8, 13, 13, 15}}, {false, {11, 11, 13, 13, 15}}};
    for (const auto& c : cases)
    {
        Docks.clear();
        Build(5, c.InitialPort);
        InitAll();
        std::vector<int32_t> levels;
        for (auto& dock : Docks)
            levels.push_back(dock->LevelToUnlockNextDock());
        EXPECT_EQ(levels, c.Levels) << c.InitialPort;
    }
}

// Each step of dock 1 depends on dock 0: it is revealed once dock 0 is ACTIVE and goes on once
// dock 0 reaches level 7, the unlock level of the initial port. The two steps need an update each.
TEST_F(SimDockStatusTest, NewSaveStartsDockZeroForFreeAndRevealsTheNextInTurn)
{
    Build(2, true);
    InitAll();
    EXPECT_EQ(Dock(0).Status(), Status::WAIT_FOR_BUILD_START);
    EXPECT_TRUE(Dock(0).DockBuildPrice().Amount().IsZero());
    EXPECT_TRUE(Dock(0).CanBuildDock());
    EXPECT_EQ(Dock(1).Status(), Status::HIDDEN);
    EXPECT_EQ(Record(0).Status, Status::WAIT_FOR_BUILD_START);
    EXPECT_EQ(Record(1).Status, Status::HIDDEN);
    EXPECT_EQ(Saves.Requests, 2);

    Update(0.1f);
    EXPECT_EQ(Dock(1).Status(), Status::HIDDEN);
    // The purchase takes dock 0 from WAIT_FOR_BUILD_START straight to ACTIVE, so no build taps are
    // needed here.
    Activate(0);
    ASSERT_EQ(Dock(0).Status(), Status::ACTIVE);
    Update(0.1f);
    EXPECT_EQ(Dock(1).Status(), Status::REVEALED);
    Update(0.1f);
    EXPECT_EQ(Dock(1).Status(), Status::REVEALED) << "dock 0 is below level 7";
    Dock(0).SetLevel(7, false);
    Update(0.1f);
    EXPECT_EQ(Dock(1).Status(), Status::WAIT_FOR_CLEAR_DEBRIS_START) << "stage 2 has debris";
}

// The limit is exclusive: a price of 0.1 is no debris, 0.2 is. An unlock cost of 1 with the
// modifier 0.1 lands exactly on the limit, and dock 1 then skips both debris statuses.
TEST_F(SimDockStatusTest, DebrisPriceOfExactlyATenthCountsAsNone)
{
    ProductionInitValue init = DefaultInit();
    init.UnlockCost = Currency::Soft(LargeNumber(1));
    static const StageSetup cheap[] = {StageSetup{1, 1.0, 1.0, 1.0, 0.0, 1.0, 20.0}};
    Setup = UnitsTest::MakeSetup(init, {}, cheap);
    // The docks are put together by hand so that both use the one-stage Setup from above. Each is
    // given its record by dereferencing a pointer, and the record stays in place while Records
    // grows because the vector holds only pointers.
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Records[0]->Status = Status::ACTIVE;
    // Level 20 is above all unlock levels listed in the first test, the highest being 15, so dock
    // 0 does not hold dock 1 back.
    Records[0]->Level = 20;
    Docks.push_back(
        std::make_unique<SimDock>(nullptr, Setup, TOWN_ID + 1, *Records[0], E_Currency::Soft, 10, 2, false));
    Docks.push_back(std::make_unique<SimDock>(Docks[0].get(), Setup, TOWN_ID + 2, *Records[1],
                                              E_Currency::Soft, 10, 2, false));
    InitAll();
    // The price is worked out when asked for, so a modifier set after InitAll counts at once, as
    // does the later change to 0.2.
    GameServices::SetGlobalSoftPriceModifier(0.1);
    EXPECT_EQ(Dock(1).DebrisClearPrice().Amount(), LargeNumber(0.1));
    EXPECT_FALSE(Dock(1).HasDebris());
    Update(0.1f); // revealed
    Update(0.1f);
    EXPECT_EQ(Dock(1).Status(), Status::WAIT_FOR_BUILD_START);
    GameServices::SetGlobalSoftPriceModifier(0.2);
    EXPECT_TRUE(Dock(1).HasDebris());
}

// 20 taps build the dock after FinishDockBuildDelay; a 21st tap inside the delay starts it again.
TEST_F(SimDockStatusTest, TwentyTapsBuildTheDockAndALaterTapRestartsTheDelay)
{
    Build(1);
    InitAll();
    bool started = false;
    Dock(0).StartDockBuild([&](bool ok) { started = ok; });
    ASSERT_TRUE(started);
    ASSERT_EQ(Dock(0).Status(), Status::BUILDING);
    for (int32_t tap = 1; tap < 20; ++tap)
        EXPECT_FALSE(Dock(0).DoDockBuildStep()) << tap;
    EXPECT_TRUE(Dock(0).DoDockBuildStep());
    EXPECT_EQ(Record(0).ElapsedDockBuildSteps, 20.0);
    Update(0.5f);
    EXPECT_EQ(Dock(0).Status(), Status::BUILDING);
    EXPECT_TRUE(Dock(0).DoDockBuildStep()) << "the 21st tap";
    Update(0.75f); // 1.25 s after the 20th tap, 0.75 s after the 21st
    EXPECT_EQ(Dock(0).Status(), Status::BUILDING);
    // Completes 1 s after the 21st tap, that is 1.5 s after the 20th. The steps 0.75 and 0.25 are
    // exact in binary, so their sum meets the limit without rounding.
    Update(0.25f);
    EXPECT_EQ(Dock(0).Status(), Status::WAITING_FOR_SHIP_ACTIVATION);
    EXPECT_THAT(EventLines(), ElementsAre("DockBuilt 4097"));
    EXPECT_FALSE(Dock(0).DoDockBuildStep());
}

// Three attempts: refused for lack of money, free by the flag, and paid. The free one leaves no
// entry in the user's changes; the paid one leaves 250 - 200 = 50.
TEST_F(SimDockStatusTest, BuildingCostsTheBuildPriceUnlessFree)
{
    Build(2);
    // Written between Build, which adds the record, and InitAll, which reads the status from it.
    Record(1).Status = Status::WAIT_FOR_BUILD_START;
    InitAll();
    const Currency price = Dock(1).DockBuildPrice();
    EXPECT_EQ(price, Currency::Soft(LargeNumber(200)));
    std::vector<bool> answers;
    Dock(1).StartDockBuild([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(Dock(1).Status(), Status::WAIT_FOR_BUILD_START) << "not affordable";
    GameServices::BlackBoard().SetDockBuildForFree(true);
    Dock(1).StartDockBuild([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(Dock(1).Status(), Status::BUILDING);
    // Starting a free build does not use up the flag, so it has to be switched off before the paid
    // case below; otherwise nothing would be charged there.
    EXPECT_TRUE(GameServices::BlackBoard().DockBuildForFree());
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(User->Changes().empty());

    Docks.clear();
    Records[1]->Status = Status::WAIT_FOR_BUILD_START;
    GameServices::BlackBoard().SetDockBuildForFree(false);
    Build(2);
    InitAll();
    User->SetBalance(E_Currency::Soft, LargeNumber(250));
    // The callback is optional: with a null one the build is still paid and started.
    Dock(1).StartDockBuild(nullptr);
    EXPECT_EQ(Dock(1).Status(), Status::BUILDING);
    ASSERT_EQ(User->Changes().size(), 1u);
    EXPECT_EQ(User->Changes()[0].Text, "Dock.DockBuild");
    EXPECT_EQ(User->Balance(E_Currency::Soft), LargeNumber(50));
}

// Follows one clearing of 20 s: paid start, halfway, timer out, then 1 s more before the status
// changes. The start event comes at once; the end event and the prestige are checked after that
// last second.
TEST_F(SimDockStatusTest, DebrisClearingRunsOnItsTimerThenWaitsForBuilding)
{
    Build(2);
    Record(1).Status = Status::WAIT_FOR_CLEAR_DEBRIS_START;
    InitAll();
    EXPECT_EQ(Dock(1).DebrisClearPrice(), Currency::Soft(LargeNumber(600)));
    EXPECT_FALSE(Dock(1).CanClearDebris());
    User->SetBalance(E_Currency::Soft, LargeNumber(600));
    bool paid = false;
    Dock(1).StartDebrisClear([&](bool ok) { paid = ok; });
    ASSERT_TRUE(paid);
    EXPECT_EQ(Dock(1).Status(), Status::CLEARING_DEBRIS);
    EXPECT_EQ(Record(1).DebrisClearTimeEnd, Clock.Now.AddSeconds(20));
    EXPECT_THAT(EventLines(), ElementsAre("BarrierRemoveStart 4098 20"));
    Run(10.0, 0.5f);
    EXPECT_NEAR(Dock(1).DebrisClearProgress01(), 0.5, 1e-9);
    // The gem price follows the time left, here 10 of 20 s, and not the full duration.
    EXPECT_EQ(Dock(1).FinishDebrisClearCost(), Generic().SecondsToHardCurrency(10.0));
    Run(10.0, 0.5f); // the timer has run out: the change waits FinishCliffDelay (1 s)
    EXPECT_EQ(Dock(1).Status(), Status::CLEARING_DEBRIS);
    EXPECT_TRUE(Dock(1).PendingStatusChange());
    Run(1.0, 0.5f);
    EXPECT_EQ(Dock(1).Status(), Status::WAIT_FOR_BUILD_START);
    EXPECT_THAT(EventLines(), ElementsAre("BarrierRemoveStart 4098 20", "BarrierRemoveEnd 4098"));
    EXPECT_EQ(User->PlayerPrestige(), 25) << "the debris-clearing prestige";
}

// The delay runs from the first update that sees the timer over, not from the saved end. Although
// the end lies 300 s back, the dock changes only 1.1 s after the load: 0.1 s for that update and 1
// s of delay.
TEST_F(SimDockStatusTest, SavedClearingPastItsEndFinishesAfterTheDelay)
{
    Build(2);
    Record(1).Status = Status::CLEARING_DEBRIS;
    Record(1).DebrisClearTimeEnd = Clock.Now.AddSeconds(-300);
    InitAll();
    EXPECT_EQ(Dock(1).Status(), Status::CLEARING_DEBRIS);
    EXPECT_EQ(Record(1).DebrisClearTimeEnd, Clock.Now.AddSeconds(-300)) << "a load keeps the saved end";
    EXPECT_TRUE(EventLines().empty());
    Update(0.1f);
    EXPECT_EQ(Dock(1).Status(), Status::CLEARING_DEBRIS);
    Update(0.5f);
    EXPECT_EQ(Dock(1).Status(), Status::CLEARING_DEBRIS);
    Update(0.5f); // 1 s after the first update
    EXPECT_EQ(Dock(1).Status(), Status::WAIT_FOR_BUILD_START);
}

// Three calls against the usage limit: the first turns 15 s into 10 s, the second is refused with
// the limit at 1, and the third goes through once the limit is 2, since the saved count is still
// 1.
TEST_F(SimDockStatusTest, AdSpeedUpEndsTheTimerAndIsLimited)
{
    Generic().AdsTimeReductionMaxUsage = 1;
    Build(2);
    Record(1).Status = Status::CLEARING_DEBRIS;
    Record(1).DebrisClearTimeEnd = Clock.Now.AddSeconds(15);
    InitAll();
    Dock(1).ReduceClearDebrisTime(5.0f);
    EXPECT_EQ(Record(1).DebrisClearTimeEnd, Clock.Now.AddSeconds(10));
    EXPECT_EQ(Record(1).DebrisClearSpeedupUsed, 1);
    Dock(1).ReduceClearDebrisTime(5.0f);
    EXPECT_EQ(Record(1).DebrisClearTimeEnd, Clock.Now.AddSeconds(10)) << "used up";

    Generic().AdsTimeReductionMaxUsage = 2;
    // 60 s is more than the 10 s left, so the end is cut off at the present time instead of
    // landing 50 s in the past.
    Dock(1).ReduceClearDebrisTime(60.0f);
    EXPECT_EQ(Dock(1).DebrisClearTimeEnd(), Clock.Now);
    Update(0.1f);
    EXPECT_TRUE(Dock(1).PendingStatusChange());
    Run(1.0, 0.5f);
    EXPECT_EQ(Dock(1).Status(), Status::WAIT_FOR_BUILD_START);
}

// The delay falls in a straight line from 4 s to 1 s, as 4 - 3 x progress. With 10 of 20 s left
// the progress is 0.5 and the delay 4 - 1.5 = 2.5 s.
TEST_F(SimDockStatusTest, FinishNowDelayShrinksWithTheProgress)
{
    // This first Build is needed for its records: the loop writes Record(1) before it builds its
    // own docks.
    Build(2);
    const struct
    {
        double RemainingSeconds, Progress, Delay;
    } cases[] = {{20.0, 0.0, 4.0}, {10.0, 0.5, 2.5}, {0.0, 1.0, 1.0}};
    for (const auto& c : cases)
    {
        Docks.clear();
        Record(1).Status = Status::CLEARING_DEBRIS;
        Record(1).DebrisClearTimeEnd = Clock.Now.AddSeconds(c.RemainingSeconds);
        Build(2);
        InitAll();
        double progress = -1;
        EXPECT_TRUE(Dock(1).FinishClearDebrisNow(progress));
        EXPECT_NEAR(progress, c.Progress, 1e-9);
        // The end is moved to the close of the delay, and no further second follows it: the checks
        // below find the change at c.Delay.
        EXPECT_EQ(Record(1).DebrisClearTimeEnd, Clock.Now.AddSeconds(c.Delay));
        Update(float(c.Delay) - 0.1f);
        EXPECT_EQ(Dock(1).Status(), Status::CLEARING_DEBRIS) << c.Progress;
        Update(0.1f);
        EXPECT_EQ(Dock(1).Status(), Status::WAIT_FOR_BUILD_START) << c.Progress;
        EXPECT_FALSE(Dock(1).FinishClearDebrisNow(progress));
        EXPECT_DOUBLE_EQ(progress, 1.0) << "reported also when refused";
    }
}

// The gems of a finish-now are taken only while the dock still clears its debris.
TEST_F(SimDockStatusTest, FinishNowForGemsChargesNothingOnceTheStatusIsLeft)
{
    // With AnswerLater the popup stays open until AnswerPending, which leaves room for the dock to
    // change status between question and payment.
    auto purchases = std::make_shared<ScriptedPurchaseServices>();
    purchases->AnswerLater = true;
    GameServices::SetPurchases(purchases);
    User->SetBalance(E_Currency::Hard, LargeNumber(100));
    Build(2);
    Record(1).Status = Status::CLEARING_DEBRIS;
    Record(1).DebrisClearTimeEnd = Clock.Now.AddSeconds(2);
    InitAll();
    m_Errors.Take();
    std::vector<bool> answers;
    Dock(1).FinishClearDebrisNowForGems([&](bool finished, double) { answers.push_back(finished); });
    ASSERT_EQ(purchases->ConfirmRequests.size(), 1u) << "the popup waits for the player";
    // 2 s of timer plus 1 s of closing delay make 3 s, so after 3.5 s the dock has left
    // CLEARING_DEBRIS.
    Run(3.5, 0.5f); // the timer ends while the popup is open
    ASSERT_EQ(Dock(1).Status(), Status::WAIT_FOR_BUILD_START);
    purchases->AnswerPending();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(100));
    EXPECT_THAT(m_Errors.Take(), testing::IsEmpty());

    // Confirmed while still clearing: charged and finished.
    Docks.clear();
    Record(1).Status = Status::CLEARING_DEBRIS;
    Record(1).DebrisClearTimeEnd = Clock.Now.AddSeconds(600);
    Build(2);
    InitAll();
    // Read before the finish, because the price depends on the time left and the finish moves the
    // end.
    const Currency price = Dock(1).FinishDebrisClearCost();
    Dock(1).FinishClearDebrisNowForGems([&](bool finished, double) { answers.push_back(finished); });
    purchases->AnswerPending();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(100) - price.Amount());
    EXPECT_TRUE(Dock(1).PendingStatusChange());
}

// What counts is the dock's status when the answer comes, not when the popup opens. Two requests
// are pending as the rebuild ends another way, and both get false without a charge.
TEST_F(SimDockStatusTest, FinishRebuildForGemsChargesNothingOnceRebuilt)
{
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 0, 2, 30.0}};
    auto purchases = std::make_shared<ScriptedPurchaseServices>();
    purchases->AnswerLater = true;
    GameServices::SetPurchases(purchases);
    User->SetBalance(E_Currency::Hard, LargeNumber(100));
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Record(0).Status = Status::REBUILDING;
    Record(0).Level = 2;
    Record(0).RebuildTimeEnd = Clock.Now.AddSeconds(30);
    Build(1, false, stars);
    InitAll();
    EXPECT_DOUBLE_EQ(Dock(0).RebuildDuration(), 30.0);
    std::vector<bool> answers;
    Dock(0).FinishRebuildNowForGems([&](bool finished) { answers.push_back(finished); });
    Dock(0).FinishRebuildNowForGems([&](bool finished) { answers.push_back(finished); });
    EXPECT_TRUE(Dock(0).FinishRebuildNow()) << "finished another way meanwhile";
    purchases->AnswerPending();
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(100));
}

// Missing gems: the shop sells a pack first, and the guard still holds when the gems are taken.
TEST_F(SimDockStatusTest, FinishRebuildThroughTheGemShopIsGuardedToo)
{
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 0, 2, 30.0}};
    auto purchases = std::make_shared<ScriptedPurchaseServices>();
    purchases->AnswerLater = true;
    // The pack decides the expected balances: starting from zero the player holds 10 gems after
    // the shop and 10 - 1 = 9 after a paid finish. In the refused case the bought gems stay with
    // the player.
    purchases->GemPack = LargeNumber(10);
    GameServices::SetPurchases(purchases);
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Record(0).Level = 2;
    const struct
    {
        bool FinishedMeanwhile;
        double Gems;
    } cases[] = {{true, 10.0}, {false, 10.0 - 1.0}};
    for (const auto& c : cases)
    {
        Docks.clear();
        User->SetBalance(E_Currency::Hard, LargeNumber::ZERO);
        Record(0).Status = Status::REBUILDING;
        Record(0).RebuildTimeEnd = Clock.Now.AddSeconds(30);
        Build(1, false, stars);
        InitAll();
        ASSERT_EQ(Dock(0).FinishRebuildCost(), Currency::Hard(LargeNumber(1)));
        std::vector<bool> answers;
        Dock(0).FinishRebuildNowForGems([&](bool finished) { answers.push_back(finished); });
        // Two answers are needed because the confirmation is asked for only after the shop has
        // delivered, and each call here answers one request. The dock can thus finish between
        // them.
        ASSERT_EQ(purchases->AnswerPending(), 1u) << "the shop";
        if (c.FinishedMeanwhile)
            Dock(0).FinishRebuildNow();
        ASSERT_EQ(purchases->AnswerPending(), 1u) << "the confirmation";
        EXPECT_THAT(answers, ElementsAre(!c.FinishedMeanwhile));
        EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(c.Gems));
        EXPECT_EQ(Dock(0).Status(), Status::REBUILDING_WAIT_FOR_ACTIVATION);
    }
}

// The fifth number of a star separates the big ones, 2 and 3 here, from the minor one, 1. Only a
// big star sends the dock into REBUILDING, and only from ACTIVE.
TEST_F(SimDockStatusTest, BigStarRebuildsAnActiveDockOnly)
{
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 0, 2, 30.0}, StarBonus{3, 1.0, 1.0, 0, 3, 45.0},
                                      StarBonus{4, 1.0, 1.0, 0, 1, 10.0}};
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Record(0).Status = Status::ACTIVE;
    Build(1, false, stars);
    InitAll();
    Dock(0).SetLevel(2, true);
    EXPECT_EQ(Dock(0).Status(), Status::REBUILDING);
    EXPECT_DOUBLE_EQ(Dock(0).RebuildDuration(), 30.0);
    EXPECT_EQ(Record(0).RebuildTimeEnd, Clock.Now.AddSeconds(30));
    EXPECT_THAT(EventLines(), ElementsAre("EnhancementStart 4097 2 30"));
    EXPECT_EQ(Dock(0).ActiveShip().CurrentPhase(), SimWorkerPhase::Idle);

    // A big star while rebuilding changes nothing; no upgrades are sold meanwhile.
    User->SetBalance(E_Currency::Soft, LargeNumber(1000));
    EXPECT_FALSE(Dock(0).CanUpgrade());
    // The level still rises to 3, as the end event shows, but the running timer keeps its 30 s
    // instead of taking the 45 s of the new star.
    Dock(0).SetLevel(3, true);
    EXPECT_EQ(Dock(0).Status(), Status::REBUILDING);
    EXPECT_EQ(Record(0).RebuildTimeEnd, Clock.Now.AddSeconds(30));
    EXPECT_EQ(EventLines().size(), 1u);

    Run(30.0, 1.0f);
    EXPECT_EQ(Dock(0).Status(), Status::REBUILDING_WAIT_FOR_ACTIVATION);
    EXPECT_FALSE(Dock(0).CanUpgrade());
    EXPECT_THAT(EventLines(), Contains("EnhancementEnd 4097 3"));
    // The end of the timer alone does not put the dock back to work; it takes this call, and the
    // status is checked after one more update.
    EXPECT_TRUE(Dock(0).FinishDockRebuild());
    Update(0.1f);
    EXPECT_EQ(Dock(0).Status(), Status::ACTIVE);
    EXPECT_FALSE(Dock(0).DockActivatedFirstTime()) << "no first-activation pulse after a rebuild";
    EXPECT_TRUE(Dock(0).CanUpgrade());
    Dock(0).SetLevel(4, true); // a minor star
    EXPECT_EQ(Dock(0).Status(), Status::ACTIVE);
}

// A rebuilding dock sells no levels, one or two at a time, so a reload cannot end the rebuild early.
TEST_F(SimDockStatusTest, NoDoubleUpgradeWhileTheDockRebuilds)
{
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 0, 2, 30.0},
                                      StarBonus{40, 1.0, 1.0, 0, 2, 30.0}};
    for (const Status status : {Status::REBUILDING, Status::REBUILDING_WAIT_FOR_ACTIVATION})
    {
        SCOPED_TRACE(int32_t(status));
        // The docks go before the records because they refer to them.
        Docks.clear();
        Records.clear();
        Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
        Record(0).Status = status;
        Record(0).Level = 2;
        const DateTime end = Clock.Now.AddSeconds(30);
        Record(0).RebuildTimeEnd = end;
        Build(1, false, stars);
        InitAll();
        User->SetBalance(E_Currency::Soft, LargeNumber(1e12));

        EXPECT_FALSE(Dock(0).DoubleUpgrade());
        Update(0.1f);
        EXPECT_EQ(Dock(0).Level(), 2);
        EXPECT_EQ(Record(0).Level, 2);
        EXPECT_EQ(User->Balance(E_Currency::Soft), LargeNumber(1e12)) << "nothing is paid";
        EXPECT_EQ(Dock(0).Status(), status);
        EXPECT_EQ(Record(0).RebuildTimeEnd, end);
    }
}

// A dock still waiting for its first ship keeps its status when it passes a big star, so the ship
// can still be bought and no rebuild timer gets in the way.
TEST_F(SimDockStatusTest, BigStarBeforeTheFirstShipStartsNoRebuild)
{
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 0, 2, 30.0}};
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Record(0).Status = Status::WAITING_FOR_SHIP_ACTIVATION;
    Build(1, false, stars);
    InitAll();
    Dock(0).SetLevel(2, true);
    EXPECT_EQ(Dock(0).Status(), Status::WAITING_FOR_SHIP_ACTIVATION);
}

// Unlike debris clearing, a rebuild has no closing delay: an update of zero length is enough to
// end it. The load itself changes no status and sends no event.
TEST_F(SimDockStatusTest, SavedRebuildPastItsEndWaitsForThePlayerAfterTheFirstUpdate)
{
    static const StarBonus stars[] = {StarBonus{2, 1.0, 1.0, 0, 2, 30.0}};
    Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
    Record(0).Status = Status::REBUILDING;
    Record(0).Level = 2;
    Record(0).RebuildTimeEnd = Clock.Now.AddSeconds(-1);
    Build(1, false, stars);
    InitAll();
    EXPECT_EQ(Dock(0).Status(), Status::REBUILDING);
    EXPECT_TRUE(EventLines().empty());
    Update(0.0f);
    EXPECT_EQ(Dock(0).Status(), Status::REBUILDING_WAIT_FOR_ACTIVATION);
}

// A restart brings back only the saved pile: the first shipload comes with a live activation.
TEST_F(SimDockStatusTest, OnlyALiveFirstActivationFillsThePile)
{
    Build(3);
    Record(1).Status = Status::ACTIVE;
    Record(2).Status = Status::WAITING_FOR_SHIP_ACTIVATION;
    InitAll();
    EXPECT_TRUE(Dock(1).StoredCargo().IsZero()) << "loaded ACTIVE";
    // Going live puts 80, one full shipload, on the pile and into the record at once, before any
    // update.
    Activate(2);
    EXPECT_EQ(Dock(2).StoredCargo(), LargeNumber(80));
    EXPECT_EQ(Record(2).Cargo, LargeNumber(80));
    Record(0).Status = Status::WAITING_FOR_SHIP_ACTIVATION;
    Docks.clear();
    Build(1);
    InitAll();
    Activate(0);
    EXPECT_TRUE(Dock(0).StoredCargo().IsZero()) << "dock 0 gets no first shipload";
    Update(0.1f);
    EXPECT_TRUE(Dock(0).DockActivatedFirstTime());
    Update(0.1f);
    EXPECT_FALSE(Dock(0).DockActivatedFirstTime()) << "for one update only";
}

// A number that is no DockStatus is replaced on load, in the dock and in its record, and logged.
// The saved ship decides the new status: ACTIVE with one, HIDDEN without.
TEST_F(SimDockStatusTest, SavedStatusOutsideTheRangeIsReplaced)
{
    Build(3);
    Record(1).Status = DockStatus(42);
    Record(2).Status = DockStatus(-3);
    Record(2).Ship.ID = SettingsID("Ship.Plain");
    InitAll();
    EXPECT_EQ(Dock(1).Status(), Status::HIDDEN);
    EXPECT_EQ(Record(1).Status, Status::HIDDEN);
    EXPECT_EQ(Dock(2).Status(), Status::ACTIVE) << "a dock with a ship goes on working";
    EXPECT_EQ(Record(2).Status, Status::ACTIVE);
    // Taken once into a local since Take empties the list; a second Take would leave nothing for
    // the other check.
    const std::vector<std::string> errors = m_Errors.Take();
    EXPECT_THAT(errors, Contains(HasSubstr("saved status 42")));
    EXPECT_THAT(errors, Contains(HasSubstr("saved status -3")));
    Update(0.1f);
    EXPECT_EQ(Dock(1).Status(), Status::HIDDEN) << "dock 0 is not working yet";
}

} // namespace
