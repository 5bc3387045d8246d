#pragma once

#include "Features/Offers/OffersPart.h"

namespace Ostrel::Game
{

class Game;

// The offers' host in the running game: the root's mini-games (the offers stay quiet while one
// owns the screen) and the shop's sale, store and thanks.
class RootOffersHost final : public IOffersHost
{
public:
    explicit RootOffersHost(const Game& game) : m_Game(game) {}

    bool MiniGameRunning() const override;
    void Buy(const IAPSettings& product, std::shared_ptr<const RewardList> rewards, std::string source,
             std::function<void(bool)> finished, CurrencyClaim claim) override;
    bool StoreAvailable() const override;
    std::string LocalizedPrice(std::string_view productID) const override;
    void ShowPurchaseDone() override;

private:
    const Game& m_Game;
};

} // namespace Ostrel::Game
