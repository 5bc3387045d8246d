/*
 * Checks the rules for the map's reward bubbles on a small record of the day's claims, and the
 * state machine of a single bubble, without starting a game. RewardsNum resets the record on a new
 * day and draws how many bubbles come, DiamondsNum draws the gems among them, Plan gives each
 * bubble a spot and a delay, and CountClaim books a claim. The draws are random, so the tests
 * check ranges or set the probability to 0 or 1.
 */
#include "Features/MapRewards/MapRewardsRules.h"
#include "Features/MapRewards/MapRewardsBubble.h"
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace FeaturesTests
{
namespace
{

using Ostrel::Game::DataMapRewards;
using Ostrel::Game::MapRewardsBubble;
using Ostrel::Game::MapRewardsRules;
using Ostrel::Shared::DateTime;

const DateTime TODAY(2026, 12, 29, 14, 0, 0);

struct CountCase
{
    std::string name;
    int32_t claimedToday;
    int32_t most;
};

TEST(MapRewardsRulesTest, TheDaysClaimsLimitTheBubbles)
{
    // The limits fit min(3, 8 - claimed), not below 0: 7 claimed leave 1, none leave 3, and 12
    // leave 0 rather than -4.
    const std::vector<CountCase> cases = {{"eight claimed", 8, 0},
                                          {"seven claimed", 7, 1},
                                          {"none claimed", 0, 3},
                                          {"more than the day's", 12, 0}};
    const MapRewardsRules::Setup setup;
    for (const CountCase& c : cases)
        for (uint64_t seed = 1; seed <= 20; ++seed)
        {
            // Seeding before each draw makes a failure repeatable, and 20 seeds keep one lucky
            // draw from passing the range.
            Engine::Random::InitState(seed);
            DataMapRewards data{TODAY, 0, c.claimedToday};
            const int32_t n = MapRewardsRules::RewardsNum(data, setup, TODAY);
            EXPECT_GE(n, c.most == 3 ? 2 : 0) << c.name;
            EXPECT_LE(n, c.most) << c.name;
        }
}

TEST(MapRewardsRulesTest, ANewDayResetsTheCountersBeforeTheDraw)
{
    const MapRewardsRules::Setup setup;
    // This is about 14 hours before TODAY but on the previous date, so the date decides and not
    // the time passed. With the 8 claims kept the draw would give 0, so 2 or more shows that the
    // reset came first.
    DataMapRewards data{DateTime(2026, 12, 28, 23, 59, 0), 1, 8};
    EXPECT_GE(MapRewardsRules::RewardsNum(data, setup, TODAY), 2);
    EXPECT_EQ(data.ClaimedRewards, 0);
    EXPECT_EQ(data.ClaimedDiamonds, 0);
    EXPECT_EQ(data.Date, TODAY);
    // The same day a year later is another day.
    DataMapRewards lastYear{DateTime(2025, 12, 29, 14, 0, 0), 1, 8};
    MapRewardsRules::StartDay(lastYear, TODAY);
    EXPECT_EQ(lastYear.ClaimedRewards, 0);
}

TEST(MapRewardsRulesTest, AGemTakenTodayMeansNoGem)
{
    MapRewardsRules::Setup setup;
    setup.DiamondProbability = 1.0f; // every draw succeeds
    const DataMapRewards gemTaken{TODAY, 1, 3};
    EXPECT_EQ(MapRewardsRules::DiamondsNum(3, gemTaken, setup), 0);
    const DataMapRewards fresh{TODAY, 0, 0};
    // Even when every draw succeeds, three bubbles hold one gem.
    EXPECT_EQ(MapRewardsRules::DiamondsNum(3, fresh, setup), 1);
    setup.DiamondProbability = 0.0f;
    EXPECT_EQ(MapRewardsRules::DiamondsNum(3, fresh, setup), 0);
}

TEST(MapRewardsRulesTest, EachBubbleOnItsOwnSpotGemsFirstAndLater)
{
    const MapRewardsRules::Setup setup;
    const auto two = MapRewardsRules::Plan(2, 3, 1, setup);
    ASSERT_EQ(two.size(), 2u); // 2 anchors, 3 wanted
    EXPECT_NE(two[0].Anchor, two[1].Anchor);
    EXPECT_TRUE(two[0].Diamond);
    EXPECT_FALSE(two[1].Diamond);
    EXPECT_FLOAT_EQ(two[0].Delay, setup.SpawnDelay1st);
    // Delays count from a common start, so the second is the first one's plus a gap within the
    // range.
    EXPECT_GE(two[1].Delay - two[0].Delay, setup.SpawnDelayNextMin);
    EXPECT_LE(two[1].Delay - two[0].Delay, setup.SpawnDelayNextMax);
    EXPECT_TRUE(MapRewardsRules::Plan(5, 0, 0, setup).empty());
    EXPECT_TRUE(MapRewardsRules::Plan(0, 3, 0, setup).empty());
    std::set<int32_t> spots;
    for (const auto& bubble : MapRewardsRules::Plan(6, 6, 0, setup))
        spots.insert(bubble.Anchor);
    EXPECT_EQ(spots.size(), 6u);
}

TEST(MapRewardsRulesTest, OnlyClaimsCountAndAZeroCoinClaimStillCounts)
{
    DataMapRewards data{TODAY, 0, 0};
    MapRewardsRules::CountClaim(data, true); // coins, even when worth 0 with no town open
    EXPECT_EQ(data.ClaimedRewards, 1);
    EXPECT_EQ(data.ClaimedDiamonds, 0);
    // A gem claim raises both counters, so it uses up the day's claims as well.
    MapRewardsRules::CountClaim(data, false);
    EXPECT_EQ(data.ClaimedRewards, 2);
    EXPECT_EQ(data.ClaimedDiamonds, 1);
}

TEST(MapRewardsBubbleTest, PopsUpAfterItsDelayOfMapTimeAndClaimsOnce)
{
    MapRewardsBubble bubble;
    bubble.Spawn(2.0f);
    // The steps add up to 1.5 + 0.5 = 2, which is exact in float. The flag tells whether the clip
    // still plays, and it does not hold up this first wait.
    bubble.Step(1.5f, true);
    EXPECT_EQ(bubble.Current(), MapRewardsBubble::State::Hidden);
    EXPECT_FALSE(bubble.Tap());
    bubble.Step(0.5f, true);
    EXPECT_EQ(bubble.Current(), MapRewardsBubble::State::Spawning);
    EXPECT_FALSE(bubble.Tap()); // a tap while it pops up is ignored
    bubble.Step(0.1f, true);
    EXPECT_EQ(bubble.Current(), MapRewardsBubble::State::Spawning);
    bubble.Step(0.1f, false);
    EXPECT_EQ(bubble.Current(), MapRewardsBubble::State::Spawned);
    EXPECT_TRUE(bubble.Tap());
    EXPECT_FALSE(bubble.Tap()); // a double tap claims once
    EXPECT_STREQ(bubble.Clip(), MapRewardsBubble::CLAIM_ANIM);
    bubble.Step(10.0f, true); // the clip still plays: the wait has not begun
    EXPECT_EQ(bubble.Current(), MapRewardsBubble::State::Claiming);
    // The wait counts only once the clip is over: 4.5 is not enough, 4.5 + 0.5 = 5 is.
    bubble.Step(4.5f, false);
    EXPECT_EQ(bubble.Current(), MapRewardsBubble::State::Claiming);
    bubble.Step(0.5f, false);
    EXPECT_EQ(bubble.Current(), MapRewardsBubble::State::Claimed);
    EXPECT_FALSE(bubble.Tap());
}

} // namespace
} // namespace FeaturesTests
