/*
 * Answers the offers feature by passing its sale and store questions to the shop's part and its
 * mini-game question to the root.
 */
#include "Game/RootOffersHost.h"

#include "Features/Shop/ShopPart.h"
#include "Game/MetaHosts.h"

namespace Ostrel::Game
{

bool RootOffersHost::MiniGameRunning() const
{
    return Ostrel::Game::MiniGameRunning(m_Game);
}

void RootOffersHost::Buy(const IAPSettings& product, std::shared_ptr<const RewardList> rewards,
                         std::string source, std::function<void(bool)> finished, CurrencyClaim claim)
{
    // The arguments are taken by value and moved on, so none of them may be used after this call.
    ShopPart::Sell(product, std::move(rewards), std::move(source), std::move(finished), std::move(claim));
}

bool RootOffersHost::StoreAvailable() const
{
    return ShopPart::StoreAvailable();
}

std::string RootOffersHost::LocalizedPrice(std::string_view productID) const
{
    return ShopPart::LocalizedPrice(productID);
}

void RootOffersHost::ShowPurchaseDone()
{
    ShopPart::ShowPurchaseDone();
}

} // namespace Ostrel::Game
