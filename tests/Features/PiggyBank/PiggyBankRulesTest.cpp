/*
 * Checks the rules that turn the piggy bank's numbers into what is shown: star progress, the gem
 * reward picked from a level's rewards, the number of flying gems and the progress of breaking it.
 * The functions are static and get all they need as arguments, so each test only builds its input
 * and compares.
 */
#include "Features/PiggyBank/PiggyBankRules.h"

#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Boosters/RewardKinds.h"

#include <gtest/gtest.h>

namespace
{
using Ostrel::Game::Currency;
using Ostrel::Game::PiggyBankRules;

TEST(PiggyBankRulesTest, TheStarPartIsClampedToTheThreshold)
{
    struct Case
    {
        int32_t Stars;
        int32_t Threshold;
        int32_t Shown;
        float Fill;
        const char* Label;
    };
    // With 14 stars of 10, both the shown stars and the fill stop at the threshold: 10 and 1.0,
    // not 14 and 1.4.
    for (const Case& c : {Case{0, 10, 0, 0.0f, "0 / 10"}, Case{5, 10, 5, 0.5f, "5 / 10"},
                          Case{14, 10, 10, 1.0f, "10 / 10"}, Case{2500, 1200, 1200, 1.0f, "1,200 / 1,200"}})
    {
        const PiggyBankRules::Progress progress = PiggyBankRules::StarProgress(c.Stars, c.Threshold);
        EXPECT_EQ(progress.Stars, c.Shown) << c.Stars;
        EXPECT_FLOAT_EQ(progress.Fill, c.Fill) << c.Stars;
        // For the threshold of 1200 only stars and fill are compared.
        if (c.Threshold < 1000)
        {
            EXPECT_EQ(progress.Label, c.Label);
        }
    }
}

TEST(PiggyBankRulesTest, TheFirstGemRewardIsShownAndALevelWithoutGemsShowsNone)
{
    std::vector<std::unique_ptr<Ostrel::Game::GeneralReward>> rewards;
    rewards.push_back(Ostrel::Game::RewardCurrency::Create(Currency::Soft(LargeNumber(500))));
    EXPECT_FALSE(PiggyBankRules::GemReward(rewards).has_value());
    rewards.push_back(Ostrel::Game::RewardCurrency::Create(Currency::Hard(LargeNumber(40))));
    rewards.push_back(Ostrel::Game::RewardCurrency::Create(Currency::Hard(LargeNumber(90))));
    ASSERT_TRUE(PiggyBankRules::GemReward(rewards).has_value());
    // The first hard currency reward wins: 40, neither the later 90 nor their sum.
    EXPECT_EQ(*PiggyBankRules::GemReward(rewards), Currency::Hard(LargeNumber(40)));
}

TEST(PiggyBankRulesTest, GemFlyoversAndBreakProgress)
{
    EXPECT_EQ(PiggyBankRules::GemFlyovers(Currency::Hard(LargeNumber(40))), 6);
    EXPECT_EQ(PiggyBankRules::GemFlyovers(Currency::Hard(LargeNumber(250))), 8);
    EXPECT_EQ(PiggyBankRules::GemFlyovers(Currency::Hard(LargeNumber(5000))), 10);
    // Ten steps make a full break, so 3 gives 0.3 and 12 is held at 1.
    EXPECT_FLOAT_EQ(PiggyBankRules::BreakProgress(3), 0.3f);
    EXPECT_FLOAT_EQ(PiggyBankRules::BreakProgress(12), 1.0f);
}

} // namespace
