#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/TradeUtils.h"

#include <functional>
#include <string_view>

// A purchase through the spend flow for something that can stop being wanted while the flow waits
// for the player (the gem shop, the gem confirmation): stillWanted is asked again right before the
// price is removed, and when it answers false nothing is removed and the result is
// Failed_NotEnoughCurrency. Otherwise it behaves as TradeUtils::TryBuy. Main thread only.
class GuardedPurchase
{
public:
    static void TryBuy(const Ostrel::Game::Currency& currency, std::string_view confirmationText,
                       std::string_view item, std::function<bool()> stillWanted,
                       Ostrel::Game::TradeUtils::OnFinished onFinished);
};
