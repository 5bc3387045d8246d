#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/EPurchaseResult.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

class IUserData;

// The one way the game spends the player's currency. TryBuy checks the balance, offers the gem
// shop when gems are missing, asks for confirmation before spending gems when the player's option
// says so, removes the price naming what was bought, and reports the outcome through a callback,
// at once or after the screens have answered. The callback runs at most once per TryBuy (a screen
// answering twice is ignored) and always runs, also when the shop has nothing to offer. The
// balance is checked again right before the removal, so a balance that fell short meanwhile (or
// player data replaced meanwhile) gives Failed_NotEnoughCurrency and removes nothing. A caller
// buying something that can stop being wanted while the screens wait (a finish-now for a timer
// that may run out) passes stillWanted: it is asked right before the removal, and false gives
// Failed_NotConfirmed and removes nothing. Callers act on Success themselves; the flow changes
// nothing but the balance. Main thread only.
class TradeUtils
{
public:
    using OnFinished = std::function<void(EPurchaseResult result)>;
    using StillWanted = std::function<bool()>;

    // currency is the price, confirmationText the gem popup's text ("" for its default), item the
    // spend target ("Upgrade:DOCK.3"); onFinished and stillWanted may be empty.
    static void TryBuy(const Currency& currency, std::string_view confirmationText, std::string_view item,
                       OnFinished onFinished, StillWanted stillWanted = {});
    // The second step, once the balance suffices: the gem confirmation, then the removal.
    static void OnHasEnoughCurrency(const Currency& currency, std::string_view confirmationText,
                                    std::string_view item, OnFinished onFinished,
                                    const std::shared_ptr<IUserData>& userData, StillWanted stillWanted = {});
};

} // namespace Ostrel::Game
