#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>

namespace Ostrel::Game
{

// Which of the rank-up screen's buttons show, and where its headers stand.
struct RankUpButtons
{
    bool OkNoBonus = false;
    bool Ads = false;
    bool Premium = false;
    bool Claim = false;
    // The headers at their no-ads places (no offers in between).
    bool HeadersNoAds = false;

    bool operator==(const RankUpButtons&) const = default;
};

// The rules of the prestige rank-up screen without drawing: the offers from rank 4 on, the button
// states after each answer, the multiplied rewards and the reward's count-up.
class RankUpRules
{
public:
    // Ranks up to this one offer no ad and no gems.
    static constexpr int32_t LAST_RANK_WITHOUT_OFFERS = 3;
    // The count-up waits, then runs this long.
    static constexpr float COUNT_UP_DELAY = 0.75f;
    static constexpr float COUNT_UP_TIME = 0.6f;
    // Seconds from the collect press to the credit and the close.
    static constexpr float COLLECT_DELAY = 0.4f;

    static bool HasOffers(int32_t rank) { return rank > LAST_RANK_WITHOUT_OFFERS; }
    // At opening: the plain OK, the ad and the gems from rank 4 on, else the claim button only.
    static RankUpButtons Opening(int32_t rank);
    // After the ad: claim (the multiplied reward) with the plain OK, or the plain OK only.
    static RankUpButtons AfterAd(bool rewarded);
    // After the gem purchase: claim with the plain OK, or the offers back.
    static RankUpButtons AfterPurchase(bool success);
    // While an answer is awaited: the plain OK only, headers where they were.
    static RankUpButtons Waiting(const RankUpButtons& before);

    // The reward's kind, the amount times multiplier.
    static Currency Multiplied(const Currency& reward, int32_t multiplier);
    // The count-up's shown value timer seconds after its wait.
    static LargeNumber CountUpValue(const LargeNumber& start, const LargeNumber& final, float timer);
};

} // namespace Ostrel::Game
