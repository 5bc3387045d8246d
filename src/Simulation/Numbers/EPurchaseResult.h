#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The outcome of a purchase.
enum class EPurchaseResult : int32_t
{
    // The currency was removed.
    Success = 0,
    // The balance was short and no gems were bought to cover it.
    Failed_NotEnoughCurrency = 1,
    // The player declined the gem confirmation.
    Failed_NotConfirmed = 2,
    // A purchase with real money failed (reported by the shop only).
    Failed_RealMoney = 3,
};

} // namespace Ostrel::Game
