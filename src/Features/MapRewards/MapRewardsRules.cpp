/*
 * Turns the settings, the day's counters and random draws into a list of bubbles. RewardsNum
 * resets stale counters and limits the total, DiamondsNum picks how many of those are gems, and
 * Plan spreads them over anchors and time. CountClaim feeds the counters that limit the next run.
 */
#include "Features/MapRewards/MapRewardsRules.h"

#include "engine/Core/Random.h"

#include <algorithm>

namespace Ostrel::Game
{

void MapRewardsRules::StartDay(DataMapRewards& data, const Shared::DateTime& now)
{
    // Any difference in year or day resets the counters, including a clock set back to an earlier
    // day.
    if (now.Year() == data.Date.Year() && now.DayOfYear() == data.Date.DayOfYear())
        return;
    data.Date = now;
    data.ClaimedRewards = 0;
    data.ClaimedDiamonds = 0;
}

int32_t MapRewardsRules::RewardsNum(DataMapRewards& data, const Setup& setup, const Shared::DateTime& now)
{
    StartDay(data, now);
    const int32_t low = std::min(setup.RewardsPerSessionMin, setup.RewardsPerSessionMax);
    const int32_t high = std::max(setup.RewardsPerSessionMin, setup.RewardsPerSessionMax);
    const int32_t drawn = Engine::Random::Range(low, high + 1);
    // With 10 a day and 8 claimed, a draw of 4 gives 2. With 12 claimed the remainder is -2, which
    // the outer max turns into 0.
    return std::max(0, std::min(drawn, setup.RewardsPerDay - data.ClaimedRewards));
}

int32_t MapRewardsRules::DiamondsNum(int32_t max, const DataMapRewards& data, const Setup& setup)
{
    int32_t count = 0;
    for (int32_t i = 0; i < max; ++i)
        if (Engine::Random::Value() <= setup.DiamondProbability)
            ++count;
    return std::max(0, std::min(count, setup.DiamondsPerDay - data.ClaimedDiamonds));
}

std::vector<MapRewardsRules::Bubble> MapRewardsRules::Plan(int32_t anchorCount, int32_t rewards,
                                                           int32_t diamonds, const Setup& setup)
{
    std::vector<int32_t> anchors;
    for (int32_t i = anchorCount - 1; i >= 0; --i)
        anchors.push_back(i);
    std::vector<Bubble> bubbles;
    float delay = setup.SpawnDelay1st;
    while (rewards > 0 && !anchors.empty())
    {
        const size_t pick = size_t(Engine::Random::Range(0, int32_t(anchors.size())));
        bubbles.push_back({anchors[pick], diamonds > 0, delay});
        // The last free anchor fills the gap and the list shrinks by one, so a used spot cannot be
        // drawn again.
        anchors[pick] = anchors.back();
        anchors.pop_back();
        // May go below zero; the test above then simply yields coins. Three rewards with one gem
        // give gem, coins, coins.
        --diamonds;
        --rewards;
        delay += Engine::Random::Range(setup.SpawnDelayNextMin, setup.SpawnDelayNextMax);
    }
    return bubbles;
}

void MapRewardsRules::CountClaim(DataMapRewards& data, bool coins)
{
    ++data.ClaimedRewards;
    if (!coins)
        ++data.ClaimedDiamonds;
}

} // namespace Ostrel::Game
