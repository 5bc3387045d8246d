#include "Simulation/Units/GuardedPurchase.h"

#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IPurchaseServices.h"
#include "Simulation/Services/IUserData.h"

#include <memory>
#include <string>
#include <utility>

using Ostrel::Game::Currency;
using Ostrel::Game::EPurchaseResult;
using Ostrel::Game::GameServices;
using Ostrel::Game::IUserData;
using Ostrel::Game::TradeUtils;

namespace
{

// The player data as the spend flow sees it for one purchase: it has enough only while the thing
// bought is still wanted and the data is still the installed one (no save was loaded meanwhile), so
// the flow's last balance check before the removal refuses it otherwise.
class GuardedUserData final : public IUserData
{
public:
    GuardedUserData(std::shared_ptr<IUserData> user, std::function<bool()> stillWanted)
        : m_User(std::move(user)), m_StillWanted(std::move(stillWanted))
    {
    }

    bool HasEnough(const Currency& cost) const override
    {
        return m_StillWanted() && m_User == GameServices::User() && m_User->HasEnough(cost);
    }
    void AddCurrency(const Currency& amount, std::string_view source) override
    {
        m_User->AddCurrency(amount, source);
    }
    void RemoveCurrency(const Currency& cost, std::string_view target) override
    {
        m_User->RemoveCurrency(cost, target);
    }
    int64_t PlayerPrestige() const override { return m_User->PlayerPrestige(); }

private:
    std::shared_ptr<IUserData> m_User;
    std::function<bool()> m_StillWanted;
};

} // namespace

void GuardedPurchase::TryBuy(const Currency& currency, std::string_view confirmationText,
                             std::string_view item, std::function<bool()> stillWanted,
                             TradeUtils::OnFinished onFinished)
{
    const std::shared_ptr<IUserData>& user = GameServices::User();
    auto guarded = std::make_shared<GuardedUserData>(user, std::move(stillWanted));
    // The spend flow holds the player data weakly: the pending answer keeps the guard alive.
    onFinished = [guarded, onFinished = std::move(onFinished)](EPurchaseResult result)
    {
        if (onFinished)
            onFinished(result);
    };
    if (user->HasEnough(currency))
    {
        TradeUtils::OnHasEnoughCurrency(currency, confirmationText, item, std::move(onFinished), guarded);
        return;
    }
    // Missing gems: the shop may sell them first; the guarded removal follows its answer.
    Ostrel::Game::IPurchaseServices& purchases = GameServices::Purchases();
    auto finish = std::make_shared<TradeUtils::OnFinished>(std::move(onFinished));
    const auto fail = [finish]
    {
        if (*finish)
            std::exchange(*finish, nullptr)(EPurchaseResult::Failed_NotEnoughCurrency);
    };
    if (currency.Type() != Ostrel::Game::E_Currency::Hard || !purchases.IsOnline() ||
        !purchases.IsStoreAvailable())
    {
        fail();
        return;
    }
    const bool offered = purchases.NotEnoughHardCurrency(
        Currency::Hard(currency.Amount()),
        [=, text = std::string(confirmationText), item = std::string(item)](bool bought)
        {
            if (!bought || !*finish)
            {
                fail();
                return;
            }
            TradeUtils::OnHasEnoughCurrency(currency, text, item, std::exchange(*finish, nullptr), guarded);
        });
    if (!offered)
        fail();
}
