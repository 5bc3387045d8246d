/*
 * Does the arithmetic for the picks left on the reward grid and steps through the line of
 * multipliers: BeginMultiply closes MayMultiply until EndMultiply opens it again, so one
 * multiplication runs at a time.
 */
#include "Features/Expeditions/ExpeditionPicks.h"

#include <algorithm>

namespace Ostrel::Game
{

void ExpeditionPicks::SetData(int32_t normal, int32_t exclusive, int32_t ads, int32_t picked)
{
    m_Remaining = std::max(0, normal + exclusive - picked);
    // Picks beyond the free ones use up the ad's: with 3 normal, 2 exclusive, 2 ads and 6 picked,
    // none remain now and 1 stays behind the ad.
    m_RemainingAds = std::max(0, std::min(normal + exclusive + ads - picked, ads));
}

bool ExpeditionPicks::Pick()
{
    m_Remaining = std::max(0, m_Remaining - 1);
    return m_Remaining == 0;
}

void ExpeditionPicks::AdWatched()
{
    m_Remaining = m_RemainingAds;
    m_RemainingAds = 0;
}

int32_t ExpeditionPicks::FlyoversCount(int32_t coinCards)
{
    return coinCards <= 0 ? 0 : std::max(3, 12 / coinCards);
}

bool ExpeditionEndSequence::MayMultiply(int32_t position) const
{
    return MultiplyByFinished && !Multipliers.empty() && Multipliers.front() == position;
}

void ExpeditionEndSequence::BeginMultiply(int32_t value)
{
    MultiplyBy = value;
    MultiplyByFinished = false;
    if (!Multipliers.empty())
        Multipliers.erase(Multipliers.begin());
    ++Finished;
    if (Counters == 0)
        EndMultiply();
}

void ExpeditionEndSequence::EndMultiply()
{
    MultiplyBy = 0;
    MultiplyByFinished = true;
}

LargeNumber ExpeditionEndSequence::CountUp(const LargeNumber& start, int32_t multiplier, float t)
{
    // Only the gain is scaled by t: a start of 100 at multiplier 3 and t 0.5 shows 200.
    const LargeNumber gain = start * LargeNumber(static_cast<double>(multiplier - 1));
    return start + gain * LargeNumber(static_cast<double>(std::clamp(t, 0.0f, 1.0f)));
}

} // namespace Ostrel::Game
