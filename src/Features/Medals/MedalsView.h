#pragma once

#include "Simulation/Numbers/Currency.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "User/Components/MedalsHost.h"

#include <cstdint>
#include <span>
#include <string>

namespace Ostrel::Game
{

// The medal screens' rules as plain functions.
class MedalsView
{
public:
    // How far the medals list may scroll.
    static constexpr float MAX_SCROLL = 3839.0f;

    // The description a card shows: text 25000580 for a secret medal with no copy, else the
    // medal's own.
    static std::string Description(const IMedal& medal);
    // "{0}x" with the copies owned, shown only from minCopies on ("" below).
    static std::string CountText(const IMedal& medal, int32_t minCopies);
    // A card shows the reward unless the medal is one-time, owned and has nothing unclaimed.
    static bool ShowsReward(const IMedal& medal);
    // The amount a card shows: the unclaimed copies' reward while there are any, else one copy's.
    static Currency ShownReward(const IMedal& medal);

    // The flyovers of a claim: coins and coal as bursts of 8, gems one per gem (1 to 12), any
    // other kind 8 gems.
    struct Flyovers
    {
        GuiFlyovers::EType Type = GuiFlyovers::EType::HardCurrency;
        int32_t Count = 0;
    };
    static Flyovers ClaimFlyovers(const Currency& reward);

    // The list's scroll offset to a card: the heights and the spacing of the cards before it, at
    // most MAX_SCROLL.
    static float ScrollOffset(std::span<const float> cardHeights, int32_t card, float spacing);
};

} // namespace Ostrel::Game
