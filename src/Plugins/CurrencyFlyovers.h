#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// A request for flying currency icons toward the HUD's counters after a reward was paid: their
// kind, how many, how far apart in time, how widely spread around where they start, and their
// scale. The screens turn it into flyovers; the services only say what should fly.
struct CurrencyFlyovers
{
    enum class EKind : int32_t
    {
        None,
        MultiSoftCurrency,
        HardCurrency,
    };

    EKind Kind = EKind::None;
    int32_t Count = 0;
    float Interval = 0.04f;
    float SpreadX = 0.0f;
    float SpreadY = 0.0f;
    float Scale = 1.0f;

    friend bool operator==(const CurrencyFlyovers&, const CurrencyFlyovers&) = default;
};

} // namespace Ostrel::Game
