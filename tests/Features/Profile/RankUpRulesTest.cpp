// The rank-up screen's rules without drawing: which buttons show after each answer, the multiplied
// rewards and the reward's count-up.
#include "Features/Profile/RankUpRules.h"

#include <gtest/gtest.h>

namespace
{

using namespace Ostrel::Game;

// One row of the button table. Shown is what a rule returned, Expected is the whole set it must
// equal, and Name is printed when the two differ, since the table's index alone would not tell
// which answer failed.
struct ButtonsCase
{
    const char* Name;
    RankUpButtons Shown;
    RankUpButtons Expected;
};

TEST(RankUpRulesTest, TheButtonsFollowTheRankAndEachAnswer)
{
    const RankUpButtons offers{
        .OkNoBonus = true, .Ads = true, .Premium = true, .Claim = false, .HeadersNoAds = false};
    const RankUpButtons claimOnly{
        .OkNoBonus = false, .Ads = false, .Premium = false, .Claim = true, .HeadersNoAds = true};
    const RankUpButtons won{
        .OkNoBonus = true, .Ads = false, .Premium = false, .Claim = true, .HeadersNoAds = true};
    // The rules run while this table is built, so the loop below only compares finished results.
    // Ranks 3 and 4 sit on either side of the limit: up to 3 the player can only claim, from 4 the
    // offers show.
    const ButtonsCase cases[] = {
        {"rank 1", RankUpRules::Opening(1), claimOnly},
        {"rank 3", RankUpRules::Opening(3), claimOnly},
        {"rank 4", RankUpRules::Opening(4), offers},
        {"ad watched", RankUpRules::AfterAd(true), won},
        {"ad not finished: the plain reward only",
         RankUpRules::AfterAd(false),
         {.OkNoBonus = true, .Ads = false, .Premium = false, .Claim = false, .HeadersNoAds = true}},
        {"gems paid", RankUpRules::AfterPurchase(true), won},
        {"purchase failed: both offers back",
         RankUpRules::AfterPurchase(false),
         {.OkNoBonus = true, .Ads = true, .Premium = true, .Claim = false, .HeadersNoAds = true}},
        {"waiting for an answer",
         RankUpRules::Waiting(offers),
         {.OkNoBonus = true, .Ads = false, .Premium = false, .Claim = false, .HeadersNoAds = false}},
    };
    for (const ButtonsCase& c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Name;
}

TEST(RankUpRulesTest, TheRewardIsMultipliedAndCountsUpInSixTenths)
{
    const Currency reward = Currency::Soft(LargeNumber(1200.0));
    EXPECT_EQ(RankUpRules::Multiplied(reward, 3), Currency::Soft(LargeNumber(3600.0)));
    // The multiplier changes the amount but must keep the currency, so hard currency does not turn
    // into soft.
    EXPECT_EQ(RankUpRules::Multiplied(Currency::Hard(LargeNumber(5.0)), 2).Type(), E_Currency::Hard);
    const LargeNumber start(1200.0);
    const LargeNumber final(3600.0);
    EXPECT_EQ(RankUpRules::CountUpValue(start, final, 0.0f), start);
    // Half of the 0.6 s gives the middle value: 1200 + (3600 - 1200) / 2 = 2400. Just past the
    // end, at 0.61 s, the result is exactly the final amount, with no overshoot.
    EXPECT_EQ(RankUpRules::CountUpValue(start, final, 0.3f), LargeNumber(2400.0));
    EXPECT_EQ(RankUpRules::CountUpValue(start, final, 0.61f), final);
    EXPECT_EQ(RankUpRules::CountUpValue(LargeNumber(0.0), final, -1.0f), LargeNumber(0.0)) << "clamped";
}

} // namespace
