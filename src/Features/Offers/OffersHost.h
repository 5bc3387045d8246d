#pragma once

#include "Simulation/Boosters/GeneralRewardHelper.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class IAPSettings;

namespace Ostrel::Game
{

// What the offers ask of the game above them: whether a mini-game owns the screen (the offers
// stay quiet meanwhile) and the shop's one way of selling a product, its store and its thanks.
class IOffersHost
{
public:
    using RewardList = GeneralRewardHelper::RewardList;
    using CurrencyClaim = GeneralRewardHelper::CurrencyClaim;

    virtual ~IOffersHost() = default;

    virtual bool MiniGameRunning() const = 0;
    // Sells the product (real money through the store, a game-currency price through the spend
    // flow with its confirmation) and grants it through the shop's grant step with these rewards
    // in place of the product's, under that source; finished(true) once granted, finished(false)
    // when the purchase failed or was declined (nothing granted).
    virtual void Buy(const IAPSettings& product, std::shared_ptr<const RewardList> rewards,
                     std::string source, std::function<void(bool)> finished, CurrencyClaim claim) = 0;
    virtual bool StoreAvailable() const = 0;
    // The store's short price text; empty when the store does not know the product.
    virtual std::string LocalizedPrice(std::string_view productID) const = 0;
    // The purchase-done popup, over the screen below.
    virtual void ShowPurchaseDone() = 0;
};

} // namespace Ostrel::Game
