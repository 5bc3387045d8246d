#pragma once

#include "Simulation/Boosters/GeneralRewardHelper.h"

#include <memory>
#include <string>
#include <string_view>

class IAPSettings;

namespace Ostrel::Game
{

class IArtifactManager;
class User;

// The one way a bought product reaches the player, for the store's completions and for products
// paid with game currency alike. In this order, so that one save holds all of it: the product's
// rewards, the effect of its kind (ads removed, VIP extended, the artisan bundle's artifacts and
// coal, the day's artifact), the store transaction noted as granted (in the player's preferences), the
// purchase recorded, the save written; the caller then lets the store forget the purchase. A crash before the
// save leaves nothing granted (the store reports the purchase again), one after it leaves everything granted,
// and the transaction's note keeps a repeated report from granting it twice.
class ShopGrant
{
public:
    using CurrencyClaim = GeneralRewardHelper::CurrencyClaim;
    using RewardList = GeneralRewardHelper::RewardList;
    // What a seller outside the shop screen (an offer popup) grants in place of the product's own
    // rewards, as it showed them, and the source it grants them under.
    struct Contents
    {
        std::shared_ptr<const RewardList> Rewards;
        std::string Source;
    };
    // The preference key, followed by the transaction id, that notes a granted store transaction.
    static constexpr std::string_view GRANTED_KEY = "Store.Granted.";

    // No player: nothing is granted (the store keeps the purchase).
    void SetUser(User* user) { m_User = user; }
    User* GetUser() const { return m_User; }

    // Grants the product; true when it is granted now or was granted before under that
    // transaction (empty for game-currency purchases). False, logged with the product's id, when
    // there is no player, or for a product of a reward-granting kind that makes no reward.
    // With contents, their rewards are granted as they are (not sized anew) under their source,
    // instead of the product's own; the kind's effect and the record stay the product's.
    bool Grant(const IAPSettings& product, std::string_view transactionID, const CurrencyClaim& onClaim,
               const Contents* contents = nullptr) const;

    // Whether the product can be granted: a player, and a product of a kind that makes rewards
    // makes some (logged with the product's id when not).
    bool CanGrant(const IAPSettings& product) const;

    // The artifacts of the running game, or nullptr.
    static IArtifactManager* Artifacts();

private:
    void ApplyEffect(const IAPSettings& product) const;

    User* m_User = nullptr;
};

} // namespace Ostrel::Game
