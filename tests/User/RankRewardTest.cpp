/*
 * Checks that the prestige rank-up reward is sized on the single best town's income without
 * boosters. The fixture builds towns with known rates, and the test publishes them through the
 * static source in UserData, from which the reward is worked out. TearDown clears that source,
 * since its lambda refers to a vector local to the test.
 */
#include "Simulation/Port/PortTestSupport.h"
#include "User/Components/UserData.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::DataTown;
using Ostrel::Game::UserData;
using PortTest::SetOutput;
using PortTest::Town;

class RankRewardTest : public PortTest::PortFixture
{
protected:
    void TearDown() override
    {
        UserData::SetAvailableTowns({});
        PortFixture::TearDown();
    }

    // A town with one active dock whose boosterless income is perSecond.
    Town& TownEarning(int32_t index, double perSecond)
    {
        Town& town = AddTown("Port.Test", index,
                             [](DataTown& data) { data.Port.m_Docks[0]->Status = DockStatus::ACTIVE; });
        // The last figure is three times the boosterless one, so a total that read it would show
        // 27 and not 9.
        SetOutput(town.Port->Production(), perSecond, perSecond * 3);
        SetOutput(town.Port->Stable(), perSecond, perSecond * 3);
        SetOutput(*town.Port->Docks()[0], perSecond, perSecond * 3);
        return town;
    }
};

TEST_F(RankRewardTest, TheRewardPaysTheLargestTownProductionNotTheSum)
{
    EXPECT_EQ(UserData::GetPrestigeRankupReward(3), Currency::Soft(LargeNumber(0)));

    Town& small = TownEarning(1, 4);
    Town& large = TownEarning(2, 9);
    // The null entry must be passed over without changing the maximum.
    std::vector<const SimPort*> towns = {small.Port.get(), large.Port.get(), nullptr};
    UserData::SetAvailableTowns([&towns] { return towns; });
    Generic().PlayerPrestigeRankRewardMoneyPerSec = LargeNumber(100);

    EXPECT_EQ(UserData::GetTotalProductionPerSecNoBoosters(), LargeNumber(9));
    // 2700 is 9 x 100 x 3; the sum of both towns, 13, would give 3900.
    EXPECT_EQ(UserData::GetPrestigeRankupReward(3), Currency::Soft(LargeNumber(2700)));
}

} // namespace
