// The economy reaching the real player data through its seams: the spend flow through the
// installed player data, the ship catalogue through the installed storage.
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/TradeUtils.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStorage.h"
#include "UserTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::SettingsID;

using EconomySeamsTest = UserTest::PlayerFixture;

TEST_F(EconomySeamsTest, TheSpendFlowSpendsThePlayersBalance)
{
    UserData player;
    // The save root owns the component; the economy holds it without owning it.
    GameServices::SetUser(std::shared_ptr<IUserData>(std::shared_ptr<void>(), &player));
    const Currency before = player.SoftCurrency();
    // Stays empty until the callback runs, so a flow that gives no answer fails the Success check
    // instead of passing on a default value.
    std::optional<EPurchaseResult> result;
    TradeUtils::TryBuy(Currency::Soft(LargeNumber(20)), "", "Upgrade:DOCK.3",
                       [&](EPurchaseResult answer) { result = answer; });
    EXPECT_EQ(result, EPurchaseResult::Success);
    EXPECT_EQ(player.SoftCurrency(), Currency::Soft(before.Amount() - LargeNumber(20)));
    // Stops the test here if the event is absent, because the next line indexes the list.
    ASSERT_EQ(Analytics->EventsNamed("SpendCurrency").size(), 1u);
    EXPECT_EQ(Analytics->EventsNamed("SpendCurrency")[0].Text1, "Upgrade:DOCK.3");

    result.reset();
    // The price is the whole starting balance, of which 20 is already spent, so the player is 20
    // short: a start of 100 would leave 80 against a price of 100.
    TradeUtils::TryBuy(Currency::Soft(before.Amount()), "", "Upgrade:DOCK.4",
                       [&](EPurchaseResult answer) { result = answer; });
    EXPECT_NE(result, EPurchaseResult::Success);
    EXPECT_EQ(player.SoftCurrency(), Currency::Soft(before.Amount() - LargeNumber(20)));
}

TEST_F(EconomySeamsTest, AnExclusiveShipLeavingItsDockGoesIntoThePlayersStorage)
{
    UserStorage storage;
    // Installed as a raw pointer to a local, so the test uninstalls it at the end, before the
    // storage is destroyed.
    ShipBuilder::InstallStorage(&storage);
    const SettingsID exclusive("Ship.001_Exc_001");
    ShipBuilder::ReturnShip(7, exclusive, SettingsID("ColorVariant.Hull_Gold"), SettingsID(), 80100123);
    // A ship that is not exclusive takes the same call but must not be stored; the size of 1 below
    // holds only if the two are told apart.
    ShipBuilder::ReturnShip(8, SettingsID("Ship.101_Tiny_Sloop"), SettingsID(), SettingsID(), 80100124);
    ASSERT_EQ(storage.OwnedShips().size(), 1u);
    EXPECT_EQ(storage.OwnedShips()[0].IIID, ItemInstanceID(exclusive, 7));
    EXPECT_EQ(ShipBuilder::UnusedShipsCount(GameSettings::Instance()->Ships->Get(exclusive)->ShipCategory),
              1);
    ShipBuilder::InstallStorage(nullptr);
}

} // namespace
