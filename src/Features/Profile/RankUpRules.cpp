/*
 * Works out the rank-up screen's button states and reward amounts as pure functions: they keep no
 * state, and the caller applies what they return.
 */
#include "Features/Profile/RankUpRules.h"

#include <algorithm>

namespace Ostrel::Game
{

RankUpButtons RankUpRules::Opening(int32_t rank)
{
    if (HasOffers(rank))
        return {.OkNoBonus = true, .Ads = true, .Premium = true, .Claim = false, .HeadersNoAds = false};
    return {.OkNoBonus = false, .Ads = false, .Premium = false, .Claim = true, .HeadersNoAds = true};
}

RankUpButtons RankUpRules::AfterAd(bool rewarded)
{
    return {.OkNoBonus = true, .Ads = false, .Premium = false, .Claim = rewarded, .HeadersNoAds = true};
}

RankUpButtons RankUpRules::AfterPurchase(bool success)
{
    if (success)
        return AfterAd(true);
    return {.OkNoBonus = true, .Ads = true, .Premium = true, .Claim = false, .HeadersNoAds = true};
}

RankUpButtons RankUpRules::Waiting(const RankUpButtons& before)
{
    // Starting from a copy keeps OkNoBonus and HeadersNoAds as they were, so the headers do not
    // jump during the wait.
    RankUpButtons waiting = before;
    waiting.Ads = false;
    waiting.Premium = false;
    waiting.Claim = false;
    return waiting;
}

Currency RankUpRules::Multiplied(const Currency& reward, int32_t multiplier)
{
    return Currency(reward.Type(), reward.Amount() * LargeNumber(double(multiplier)));
}

LargeNumber RankUpRules::CountUpValue(const LargeNumber& start, const LargeNumber& final, float timer)
{
    if (timer > COUNT_UP_TIME)
        return final;
    // Halfway, at 0.3 of 0.6 seconds, counting from 100 to 300 gives 200. A negative timer is
    // clamped to 0 and gives start.
    const double part = std::clamp(double(timer) / double(COUNT_UP_TIME), 0.0, 1.0);
    return start + (final - start) * LargeNumber(part);
}

} // namespace Ostrel::Game
