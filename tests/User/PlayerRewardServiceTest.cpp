// The reward model over a player and towns: production coins sized on the towns' incomes,
// boosters run by the booster manager, blueprint parts kept in the player's storage, prestige
// shown on the HUD, and what is not granted without those parts.
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Port/PortTestSupport.h"
#include "Simulation/Settings/ShipSettings.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStorage.h"
#include "User/RewardService.h"
#include "User/User.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using namespace Ostrel::Game;
using PortTest::SetOutput;
using PortTest::Town;

class PlayerRewardServiceTest : public PortTest::PortFixture
{
protected:
    // The source of towns is static in UserData and would outlive the test; the world test
    // installs a lambda that refers to a local vector, so it is replaced before the fixture goes
    // down.
    void TearDown() override
    {
        UserData::SetAvailableTowns({});
        PortFixture::TearDown();
    }

    // Boosters and artifacts come from the fixture and the callback captures it, so a service must
    // not outlive the test. A null player leaves the service with no storage for blueprint parts.
    // The class name is qualified because User is a fixture member here.
    PlayerRewardService Service(const Ostrel::Game::User* player = nullptr)
    {
        PlayerRewardService::Parts parts;
        parts.Player = player;
        parts.Artifacts = &Artifacts;
        parts.Boosters = &Boosters;
        parts.OnPrestigeChanged = [this](int64_t prestige, int32_t textId)
        { Shown.emplace_back(prestige, textId); };
        return PlayerRewardService(std::move(parts));
    }
    static GeneralRewardDefinition PortCoins(float seconds)
    {
        GeneralRewardDefinition definition;
        definition.PortProduction = seconds;
        return definition;
    }

    std::vector<std::pair<int64_t, int32_t>> Shown;
};

// Each amount is the rate times 60 seconds: 5 x 60 = 300 for the working town, 2 x 60 = 120 for
// the first dock of the idle one, and 0 without a town.
TEST_F(PlayerRewardServiceTest, PortCoinsAreSizedOnTheTownOrItsFirstDockOrNothing)
{
    Town& working =
        AddTown("Port.Test", 1, [](DataTown& data) { data.Port.m_Docks[0]->Status = DockStatus::ACTIVE; });
    SetOutput(working.Port->Production(), 5, 5);
    SetOutput(working.Port->Stable(), 5, 5);
    SetOutput(*working.Port->Docks()[0], 5, 5);
    // No dock works yet: the town shows no income, so its first dock's rate stands in.
    Town& idle = AddTown("Port.Test", 2);
    SetOutput(*idle.Port->Docks()[0], 2, 2);
    PlayerRewardService service = Service();
    const struct
    {
        const char* name;
        SimPort* port;
        double coins;
    } cases[] = {
        {"a working town", working.Port.get(), 300},
        {"a town whose docks are idle", idle.Port.get(), 120},
        {"no town", nullptr, 0},
    };
    for (const auto& test : cases)
    {
        const auto reward = service.Create(PortCoins(60.0f), test.port);
        // Even without a town the service must return a port reward worth zero, not null, so the
        // cast has to succeed in all three cases.
        const auto* coins = dynamic_cast<const RewardCurrencyPort*>(reward.get());
        ASSERT_NE(coins, nullptr) << test.name;
        EXPECT_EQ(coins->Currency(), Currency::Soft(LargeNumber(test.coins))) << test.name;
    }
}

TEST_F(PlayerRewardServiceTest, WorldCoinsAreSizedOnTheBestTown)
{
    Town& small =
        AddTown("Port.Test", 1, [](DataTown& data) { data.Port.m_Docks[0]->Status = DockStatus::ACTIVE; });
    Town& large =
        AddTown("Port.Test", 2, [](DataTown& data) { data.Port.m_Docks[0]->Status = DockStatus::ACTIVE; });
    for (auto [town, rate] : {std::pair{&small, 4.0}, std::pair{&large, 9.0}})
    {
        SetOutput(town->Port->Production(), rate, rate);
        SetOutput(town->Port->Stable(), rate, rate);
        SetOutput(*town->Port->Docks()[0], rate, rate);
    }
    std::vector<const SimPort*> towns = {small.Port.get(), large.Port.get()};
    UserData::SetAvailableTowns([&towns] { return towns; });
    GeneralRewardDefinition definition;
    definition.WorldProduction = 10.0f;
    // The small town is the one passed in, yet the best town sets the amount: 9 x 10 = 90, where
    // the given town would pay 40 and the sum of both 130.
    const auto reward = Service().Create(definition, small.Port.get());
    ASSERT_NE(dynamic_cast<const RewardCurrencyWorld*>(reward.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const RewardCurrency&>(*reward).Currency(), Currency::Soft(LargeNumber(90)));
}

TEST_F(PlayerRewardServiceTest, ABoosterOfCountThreeRunsThreeDurationsGlobally)
{
    AddTown();
    PlayerRewardService service = Service();
    auto reward = service.Create(BoosterReward("Booster.Time2"), nullptr);
    ASSERT_NE(reward, nullptr);
    dynamic_cast<RewardBooster&>(*reward).SetCount(3);
    service.Claim(*reward, "Test", {}, nullptr);
    // A count of three lengthens one booster rather than adding three entries: 3 x 1800 = 5400
    // seconds from the fixture's Now.
    ASSERT_EQ(Boosters.ActiveGlobalBoosters().size(), 1u);
    EXPECT_DOUBLE_EQ((Boosters.ActiveGlobalBoosters()[0]->Expiration() - Now).TotalSeconds(), 3 * 1800.0);
}

TEST_F(PlayerRewardServiceTest, PartsGoToThePlayersStorageAndFameToTheHud)
{
    GameSettings::Instance()->Ships->Get(Ostrel::Shared::SettingsID("Ship.Gold"))->BlueprintCount = 5;
    const Ostrel::Game::User player(PlayerComponents::Set());
    PlayerRewardService service = Service(&player);
    RewardBlueprint parts(Ostrel::Shared::SettingsID("Ship.Gold"), 2);
    service.Claim(parts, "Test", {}, nullptr);
    EXPECT_EQ(player.Get<UserStorage>()->BlueprintCount(Ostrel::Shared::SettingsID("Ship.Gold")), 2);
    // The service's rank goes into the reward as well, so the checks compare with Value() and not
    // with the 10 given here.
    RewardFame fame(10, service.PrestigeRank());
    service.Claim(fame, "Test", {}, nullptr);
    // Prestige lands on the fixture's User, while the parts above went to the local player's
    // storage: the service reaches the two by different routes.
    EXPECT_EQ(User->PlayerPrestige(), fame.Value());
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0], std::make_pair(int64_t(fame.Value()), -1));
}

TEST_F(PlayerRewardServiceTest, WithoutAPlayerBlueprintsAreNotGrantedAndSaySo)
{
    RewardBlueprint parts(Ostrel::Shared::SettingsID("Ship.Gold"), 2);
    // No player is passed, so there is no storage to take the parts; the claim must still return
    // and leave exactly one error.
    Service().Claim(parts, "Test", {}, nullptr);
    EXPECT_EQ(m_Errors.Take().size(), 1u);
}

} // namespace
