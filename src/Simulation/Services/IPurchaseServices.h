#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <functional>
#include <string_view>

namespace Ostrel::Game
{

// What the spend flow (TradeUtils::TryBuy) asks of the device, the store and the screens: the
// connectivity and store state, the player's gem confirmation option, the not-enough-gems shop
// and the gem confirmation popup. The screen layer installs its implementation in GameServices;
// ScriptedPurchaseServices stands in until then and lets tests choose every answer. Answers arrive
// on the main thread, at once or after screens have closed.
class IPurchaseServices
{
public:
    // Answer of a screen: true for yes (gems bought, spending confirmed).
    using Answer = std::function<void(bool)>;

    virtual ~IPurchaseServices() = default;

    // The latest connectivity test passed.
    virtual bool IsOnline() const = 0;
    // The store connection is available.
    virtual bool IsStoreAvailable() const = 0;
    // The player's option to confirm before spending gems (on by default).
    virtual bool GemConfirm() const = 0;
    // Opens the shop on its not-enough-gems popup for the gems of cost the player lacks. Returns
    // false, and never calls answer, when the shop has no gem pack to offer. Otherwise answer gets
    // true after a gem pack was bought (its gems already credited), false when the player
    // declined, no pack was large enough or the purchase failed.
    virtual bool NotEnoughHardCurrency(const Currency& cost, Answer answer) = 0;
    // Opens the gem confirmation popup showing confirmationText (its default text when empty) and
    // the gem amount; answer gets whether the player confirmed.
    virtual void ConfirmGemSpend(const LargeNumber& gemAmount, std::string_view confirmationText,
                                 Answer answer) = 0;
};

} // namespace Ostrel::Game
