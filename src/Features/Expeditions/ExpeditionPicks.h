#pragma once

#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// The reward grid's accounting: the picks the player may make now and those a rewarded ad would
// unlock, and how the end sequence shares the multiplications out.
class ExpeditionPicks
{
public:
    // From the expedition's allowances and the picks already made (the default card among them).
    void SetData(int32_t normal, int32_t exclusive, int32_t ads, int32_t picked);
    // One pick made; true when none remain now (the claim, and the ad when it has picks, show).
    bool Pick();
    // After a watched ad: its picks become the picks remaining, and no ad is offered again.
    void AdWatched();

    int32_t Remaining() const { return m_Remaining; }
    int32_t RemainingAds() const { return m_RemainingAds; }
    bool AdOffered() const { return m_Remaining == 0 && m_RemainingAds > 0; }

    // Flying coins per picked soft-currency card: none without such cards, else 12 shared out but
    // at least 3 each.
    static int32_t FlyoversCount(int32_t coinCards);

private:
    int32_t m_Remaining = 0;
    int32_t m_RemainingAds = 0;
};

// The state the cards share during the end sequence: the unpicked cards turn over first, then the
// picked multiplier cards multiply one after another, in the order picked, the amounts of the other
// picked cards counting up by each, and every picked card counts itself finished.
struct ExpeditionEndSequence
{
    bool TurnOverFinished = false;
    // Positions of the picked multiplier cards, in the order they multiply.
    std::vector<int32_t> Multipliers;
    // The multiplier now applied; 0 when none.
    int32_t MultiplyBy = 0;
    bool MultiplyByFinished = true;
    int32_t FlyoversCount = 0;
    // Picked cards whose sequence is over.
    int32_t Finished = 0;
    // Picked cards whose amounts count up; without any a multiplication ends as it begins.
    int32_t Counters = 0;

    // The multiplier card at position may start: it is the next in line and the last one is over.
    bool MayMultiply(int32_t position) const;
    // The multiplier card at position starts multiplying by value.
    void BeginMultiply(int32_t value);
    // The amounts have counted up by the running multiplier.
    void EndMultiply();

    // The amount shown at t (0 to 1) of a count-up from start by multiplier.
    static LargeNumber CountUp(const LargeNumber& start, int32_t multiplier, float t);
};

} // namespace Ostrel::Game
