/*
 * Checks how a dock buys and repaints its ship: payment, boosters, activation and the records left
 * behind. The fixture writes booster and ship settings, prepares record 0 and scripts the purchase
 * screens; a test may change that record, then calls Build and InitAll before using the dock.
 * BuyShip and RepaintShip both pay first and touch the ship only on success, then report through
 * the callback. New boosters show on the ship at once but reach the level data with the next
 * update.
 */
#include "DockTestSupport.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/ScriptedPurchaseServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Utils/TextDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::EPurchaseResult;
using Ostrel::Game::GameServices;
using Ostrel::Game::GameSettings;
using Ostrel::Game::ScriptedPurchaseServices;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::TextDatabase;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Status = DockStatus;

namespace
{

// The values are chosen to be told apart in the results: 0.1 turns 150 fame into a bonus of 15,
// 0.25 is the money boost, and a speed of 1 doubles the travel speed, halving the 4 s trip.
constexpr const char* BOOSTERS = R"(
    {"$Type": "BoosterSettings", "m_Name": "Booster.Fame", "Type": "Fame", "Value": 0.1},
    {"$Type": "BoosterSettings", "m_Name": "Booster.Income", "Type": "MoneyIncome", "Value": 0.25},
    {"$Type": "BoosterSettings", "m_Name": "Booster.Speed", "Type": "TravelSpeed_NoProductionBoost", "Value": 1})";

// Ship.Fancy also lists Booster.Missing, which no setting defines, so it ends up with Fame and
// Income only. Its speed booster is a field of its own and is not counted among Boosters().
// Ship.Plain has none, which makes it the ship to change to when boosters must vanish.
constexpr const char* SHIPS = R"(
    {"$Type": "ShipSettings", "m_Name": "Ship.Fancy", "ShipCategory": "Tiny",
     "ShipBoosters": ["Booster.Fame", "", "Booster.Missing", "Booster.Income"], "ShipSpeedBooster": "Booster.Speed"},
    {"$Type": "ShipSettings", "m_Name": "Ship.Plain", "ShipCategory": "Tiny"},
    {"$Type": "ShipSettings", "m_Name": "Ship.Gem", "ShipCategory": "Small",
     "BuyCost": {"m_Currency": "Hard", "m_Amount": 50}})";

class SimDockShipsTest : public UnitsTest::DockFixture
{
protected:
    void SetUp() override
    {
        DockFixture::SetUp();
        // The first id of the range is the buy question, with {0} for the ship's name; the other
        // ids all give the repaint question.
        TextDatabase::RegisterRuntimeTextRange(20705020, 20705025,
                                               [](int32_t id, std::string& text)
                                               {
                                                   text = id == 20705020 ? "Buy {0}?" : "Repaint?";
                                                   return true;
                                               });
        // The name that fills {0}, giving "Buy Little Gull?" when a test passes this id to
        // BuyShip.
        TextDatabase::RegisterRuntimeTextRange(10020001, 10020001,
                                               [](int32_t, std::string& text)
                                               {
                                                   text = "Little Gull";
                                                   return true;
                                               });
        WriteCollection("Settings/Settings_Booster", BOOSTERS);
        WriteCollection("Settings/Settings_Ship", SHIPS);
        Generic().PrestigeSetup.emplace();
        // Distinct amount that the first activation pays out, so the player's prestige shows
        // whether it was granted.
        Generic().PrestigeSetup->BuildDockPrestige.Prestige = 40;
        Purchases = std::make_shared<ScriptedPurchaseServices>();
        GameServices::SetPurchases(Purchases);
        // Build creates only the records that do not exist yet. Adding record 0 here lets a test
        // set its status and ship before the dock is built over it.
        Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
        Record(0).Status = Status::WAITING_FOR_SHIP_ACTIVATION;
        // The record keeps a plain pointer to the fixture's member. The docks are cleared in
        // TearDown, before that member is destroyed.
        Record(0).Statistics = &Stats;
    }

    static const ShipSettings& ShipKind(const char* id)
    {
        const ShipSettings* ship = GameSettings::Instance()->Ships->Get(SettingsID(id));
        EXPECT_NE(ship, nullptr) << id;
        return *ship;
    }
    // Ids in the order the ship holds them, so a comparison also checks that the order of the
    // settings list is kept.
    static std::vector<std::string> BoosterIds(const SimShip& ship)
    {
        std::vector<std::string> ids;
        for (const auto& booster : ship.Boosters())
            ids.push_back(booster->SettingsID().ToString());
        return ids;
    }

    ::Statistics Stats;
    std::shared_ptr<ScriptedPurchaseServices> Purchases;
};

// The first ship: the dock-activated event, then ACTIVE, then the boosters, then the callback.
TEST_F(SimDockShipsTest, FirstShipActivatesTheDockBeforeTheCallback)
{
    Build(1);
    InitAll();
    std::vector<std::string> seen;
    int64_t prestige = 0;
    // The price is zero, so the callback runs before BuyShip returns and may capture locals by
    // reference.
    Dock(0).BuyShip(Currency::Soft(LargeNumber::ZERO), 10020001, ShipKind("Ship.Fancy"),
                    [&](EPurchaseResult result)
                    {
                        EXPECT_EQ(result, EPurchaseResult::Success);
                        // Copied inside the callback because the order is what matters: looked at
                        // afterwards, an event sent too late would pass as well. If the callback
                        // never ran, the list would stay empty and the check below would fail.
                        seen = EventLines();
                        prestige = User->PlayerPrestige();
                        EXPECT_EQ(Dock(0).Status(), Status::ACTIVE);
                        EXPECT_EQ(BoosterIds(Dock(0).ActiveShip()),
                                  (std::vector<std::string>{"Booster.Fame", "Booster.Income"}));
                        EXPECT_NE(Dock(0).ActiveShip().SpeedBooster(), nullptr);
                    });
    // 4097 is the town id 4096 + index 0 + 1.
    EXPECT_THAT(seen, ElementsAre("DockActivated 4097"));
    EXPECT_EQ(prestige, 40) << "the dock-build prestige";
    EXPECT_EQ(Stats.Ships.Value(), 1);
    EXPECT_FLOAT_EQ(Dock(0).FameBoost(), 0.1f);
    EXPECT_EQ(Dock(0).ComputeBonusFame(150), 15);
    EXPECT_EQ(Dock(0).ComputeBonusFame(0), 0);
    // A negative amount is scaled too: -20 * 0.1 = -2.
    EXPECT_EQ(Dock(0).ComputeBonusFame(-20), -2);
    EXPECT_DOUBLE_EQ(Dock(0).ActiveShip().ShipMoneyBoost(), 0.25);
    // The unknown booster is skipped with an error naming it; the purchase and the other boosters
    // go through.
    EXPECT_THAT(m_Errors.Take(), Contains(HasSubstr("Booster.Missing")));
    // The ship's boosters reach the level data at the next update.
    Update(0.0f);
    // 4 s / (1 + 1) = 2 s with the speed booster, while the raw level data below keeps the
    // unboosted 4 s. An update of zero seconds is enough to recompute it.
    EXPECT_DOUBLE_EQ(Dock(0).SimData().CurrentLevelData->TravelTime, 2.0);
    EXPECT_DOUBLE_EQ(Dock(0).SimData().RawCurrentLevelData->TravelTime, 4.0);
}

TEST_F(SimDockShipsTest, ChangingTheShipReplacesItsBoosters)
{
    // A dock saved as ACTIVE with a ship takes the loading path: its boosters come from the saved
    // id, with no purchase.
    Record(0).Status = Status::ACTIVE;
    Record(0).Ship.ID = SettingsID("Ship.Fancy");
    Build(1);
    InitAll();
    EXPECT_EQ(BoosterIds(Dock(0).ActiveShip()), (std::vector<std::string>{"Booster.Fame", "Booster.Income"}))
        << "restored from the record at load";
    EXPECT_FLOAT_EQ(Dock(0).FameBoost(), 0.1f);
    // Drops what loading may have sent, so that the empty list below speaks for the ship change
    // alone.
    Analytics->Clear();
    // A start value this free purchase does not give, so a callback that never came would be
    // noticed.
    EPurchaseResult answer = EPurchaseResult::Failed_RealMoney;
    Dock(0).BuyShip(Currency::Soft(LargeNumber::ZERO), 0, ShipKind("Ship.Plain"),
                    [&](EPurchaseResult result) { answer = result; });
    EXPECT_EQ(answer, EPurchaseResult::Success);
    EXPECT_EQ(Dock(0).Status(), Status::ACTIVE);
    EXPECT_TRUE(EventLines().empty()) << "no second activation";
    EXPECT_TRUE(Dock(0).ActiveShip().Boosters().empty());
    EXPECT_EQ(Dock(0).ActiveShip().SpeedBooster(), nullptr);
    EXPECT_FLOAT_EQ(Dock(0).FameBoost(), 0.0f);
    EXPECT_EQ(Dock(0).ComputeBonusFame(150), 0);
    Update(0.0f);
    // Back to the plain 4 s: the old speed booster must leave the level data too, not just the
    // ship.
    EXPECT_DOUBLE_EQ(Dock(0).SimData().CurrentLevelData->TravelTime, 4.0);
}

TEST_F(SimDockShipsTest, AFailedPurchaseChangesNothing)
{
    Build(1);
    InitAll();
    // 50 coins for a price of 100: refused before anything about the dock changes.
    User->SetBalance(E_Currency::Soft, LargeNumber(50));
    EPurchaseResult answer = EPurchaseResult::Success;
    Dock(0).BuyShip(Currency::Soft(LargeNumber(100)), 0, ShipKind("Ship.Fancy"),
                    [&](EPurchaseResult result) { answer = result; });
    EXPECT_EQ(answer, EPurchaseResult::Failed_NotEnoughCurrency);
    EXPECT_EQ(Dock(0).Status(), Status::WAITING_FOR_SHIP_ACTIVATION);
    EXPECT_TRUE(Dock(0).ActiveShip().Boosters().empty());
    EXPECT_TRUE(EventLines().empty());

    // 80 gems cover the price of 50, so the purchase gets as far as the confirmation, which is
    // then declined.
    User->SetBalance(E_Currency::Hard, LargeNumber(80));
    Purchases->Confirm = false;
    Dock(0).BuyShip(Currency::Hard(LargeNumber(50)), 10020001, ShipKind("Ship.Gem"),
                    [&](EPurchaseResult result) { answer = result; });
    EXPECT_EQ(answer, EPurchaseResult::Failed_NotConfirmed);
    ASSERT_EQ(Purchases->ConfirmRequests.size(), 1u);
    EXPECT_EQ(Purchases->ConfirmRequests[0].ConfirmationText, "Buy Little Gull?");
    EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(80));
    EXPECT_EQ(Dock(0).Status(), Status::WAITING_FOR_SHIP_ACTIVATION);
}

TEST_F(SimDockShipsTest, ThePurchaseNamesTheShipAsSpendTarget)
{
    Build(1);
    InitAll();
    User->SetBalance(E_Currency::Soft, LargeNumber(500));
    // Without a callback the purchase still runs; the change recorded for the player carries the
    // settings id of the ship, not its display name.
    Dock(0).BuyShip(Currency::Soft(LargeNumber(100)), 0, ShipKind("Ship.Plain"), nullptr);
    ASSERT_EQ(User->Changes().size(), 1u);
    EXPECT_EQ(User->Changes()[0].Text, "Ship.Plain");
    EXPECT_TRUE(Purchases->ConfirmRequests.empty()) << "no confirmation for coins";
}

// A repaint is refused for a dock without a ship, and never activates one.
TEST_F(SimDockShipsTest, RepaintNeedsAShip)
{
    Build(1);
    InitAll();
    // Starts as Success so that a refusal without an answer would be seen.
    EPurchaseResult answer = EPurchaseResult::Success;
    Dock(0).RepaintShip(Currency::Soft(LargeNumber::ZERO), ShipKind("Ship.Fancy"),
                        [&](EPurchaseResult result) { answer = result; });
    // Even a free repaint is refused here, so the zero price does not get around the missing ship.
    EXPECT_EQ(answer, EPurchaseResult::Failed_NotConfirmed);
    EXPECT_EQ(Dock(0).Status(), Status::WAITING_FOR_SHIP_ACTIVATION);
    EXPECT_TRUE(Dock(0).ActiveShip().Boosters().empty());
    EXPECT_TRUE(User->Changes().empty());
}

TEST_F(SimDockShipsTest, RepaintPaysAndRefreshesTheBoosters)
{
    Record(0).Status = Status::ACTIVE;
    Record(0).Ship.ID = SettingsID("Ship.Plain");
    Build(1);
    InitAll();
    User->SetBalance(E_Currency::Hard, LargeNumber(30));
    EPurchaseResult answer = EPurchaseResult::Failed_RealMoney;
    Dock(0).RepaintShip(Currency::Hard(LargeNumber(10)), ShipKind("Ship.Fancy"),
                        [&](EPurchaseResult result) { answer = result; });
    EXPECT_EQ(answer, EPurchaseResult::Success);
    ASSERT_EQ(Purchases->ConfirmRequests.size(), 1u);
    EXPECT_EQ(Purchases->ConfirmRequests[0].ConfirmationText, "Repaint?");
    ASSERT_EQ(User->Changes().size(), 1u);
    // The prefix tells a repaint apart from buying the same ship, whose entry is the bare id.
    EXPECT_EQ(User->Changes()[0].Text, "REPAINT Ship.Fancy");
    EXPECT_EQ(User->Balance(E_Currency::Hard), LargeNumber(20));
    // The repaint swaps the whole set: none from Ship.Plain before, Fame and Income from
    // Ship.Fancy now.
    EXPECT_EQ(Dock(0).ActiveShip().Boosters().size(), 2u);

    // A free repaint after an ad still goes through the spend flow.
    Dock(0).RepaintShip(Currency::Soft(LargeNumber::ZERO), ShipKind("Ship.Plain"), nullptr);
    // Repainting back to Ship.Plain removes both boosters again, so nothing is left over from the
    // earlier look.
    EXPECT_TRUE(Dock(0).ActiveShip().Boosters().empty());
}

TEST_F(SimDockShipsTest, ASavedShipThatNoLongerExistsLoadsWithoutBoosters)
{
    Record(0).Status = Status::ACTIVE;
    // An id with no entry in the ship settings, as a save may hold once a ship was taken out of
    // them.
    Record(0).Ship.ID = SettingsID("Ship.Gone");
    Build(1);
    InitAll();
    // The dock keeps its status and goes on working; the lost ship costs only its boosters and
    // leaves an error naming the id.
    EXPECT_EQ(Dock(0).Status(), Status::ACTIVE);
    EXPECT_TRUE(Dock(0).ActiveShip().Boosters().empty());
    EXPECT_THAT(m_Errors.Take(), Contains(HasSubstr("Ship.Gone")));
}

TEST_F(SimDockShipsTest, ADockDestroyedBeforeTheAnswerIgnoresIt)
{
    // Holds the confirmation back, so the purchase is still open when the dock goes away.
    Purchases->AnswerLater = true;
    User->SetBalance(E_Currency::Hard, LargeNumber(80));
    Build(1);
    InitAll();
    bool called = false;
    Dock(0).BuyShip(Currency::Hard(LargeNumber(50)), 0, ShipKind("Ship.Gem"),
                    [&](EPurchaseResult) { called = true; });
    // Destroys the dock while the purchase screens still hold its answer.
    Docks.clear();
    // The late answer must notice that the dock is gone: applying it would reach into a destroyed
    // object, and the caller's callback is dropped along with it.
    Purchases->AnswerPending();
    EXPECT_FALSE(called);
}

} // namespace
