/*
 * Takes a purchase from the balance check to the removal and reports one result to the caller.
 * TryBuy goes straight to the confirmation if the player can pay, and otherwise may offer to buy
 * gems first; both ways lead through ConfirmAndRemove to Remove, the only place that spends. A
 * screen may answer after the call has returned, so the purchase lives in a shared Pending held by
 * the answer callbacks, and player data and balance are examined again when the answer comes.
 */
#include "Simulation/TradeUtils.h"

#include "Shared/Log.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IPurchaseServices.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{

// A purchase waiting for a screen's answer: what to remove, from whom, and whom to tell. Finish
// runs the caller's callback once at most.
struct Pending
{
    Currency Price;
    // An owned copy, because the caller's string_view may no longer be valid when a screen
    // answers.
    std::string Item;
    // Shared ownership keeps this player data alive while a screen is open, even if other data is
    // installed.
    std::shared_ptr<IUserData> User;
    // The purchase started with the installed player data (not data a caller passed in).
    bool UserWasInstalled = false;
    TradeUtils::OnFinished OnFinished;
    // Asked right before the removal; empty means always wanted.
    TradeUtils::StillWanted StillWanted;

    void Finish(EPurchaseResult result)
    {
        // The callback is taken out before it runs, so a Finish reached from inside it finds
        // nothing left to call.
        if (OnFinished)
            std::exchange(OnFinished, nullptr)(result);
    }
};

// Only the first call of the answer counts.
IPurchaseServices::Answer Once(std::function<void(bool)> answer)
{
    // A std::function can be copied, so the answer sits behind a shared_ptr: once one copy has
    // used it, it is spent for all of them.
    return [answer = std::make_shared<std::function<void(bool)>>(std::move(answer))](bool yes)
    {
        if (*answer)
            std::exchange(*answer, nullptr)(yes);
    };
}

// When a screen answers: the player data the purchase started with, unless it was the installed data
// and has been replaced meanwhile (a save loaded while the screen was open).
std::shared_ptr<IUserData> UserAfterAnswer(const Pending& pending)
{
    // Data the caller passed in that was not the installed data stays valid for the purchase,
    // whatever is installed now.
    if (!pending.UserWasInstalled || pending.User == GameServices::User())
        return pending.User;
    Shared::Log::ErrorAlways("TradeUtils: the player data changed while a purchase waited; nothing is spent");
    return nullptr;
}

// Repeats the balance check right before spending, since time may have passed behind a screen.
// Nothing is removed unless both tests pass, and the currency is gone before the callback hears of
// success.
void Remove(Pending& pending, IUserData& user)
{
    if (pending.StillWanted && !pending.StillWanted())
    {
        pending.Finish(EPurchaseResult::Failed_NotConfirmed);
        return;
    }
    if (!user.HasEnough(pending.Price))
    {
        pending.Finish(EPurchaseResult::Failed_NotEnoughCurrency);
        return;
    }
    user.RemoveCurrency(pending.Price, pending.Item);
    pending.Finish(EPurchaseResult::Success);
}

void ConfirmAndRemove(const std::shared_ptr<Pending>& pending, std::string_view confirmationText,
                      IUserData& user)
{
    IPurchaseServices& purchases = GameServices::Purchases();
    // Only a hard currency price above zero is worth a question, and the GemConfirm setting is
    // read only for such a price. Everything else is removed at once, before this function
    // returns.
    const bool ask = pending->Price.Type() == E_Currency::Hard &&
                     pending->Price.Amount() > LargeNumber::ZERO && purchases.GemConfirm();
    if (!ask)
    {
        Remove(*pending, user);
        return;
    }
    // The callback captures pending but not user: the reference may be stale by the time of the
    // answer, so the player data is fetched through UserAfterAnswer.
    purchases.ConfirmGemSpend(pending->Price.Amount(), confirmationText,
                              Once(
                                  [pending](bool confirmed)
                                  {
                                      if (!confirmed)
                                      {
                                          pending->Finish(EPurchaseResult::Failed_NotConfirmed);
                                          return;
                                      }
                                      std::shared_ptr<IUserData> answeredUser = UserAfterAnswer(*pending);
                                      // Replaced player data is reported as a lack of currency;
                                      // the actual reason appears only in the log.
                                      if (answeredUser == nullptr)
                                          pending->Finish(EPurchaseResult::Failed_NotEnoughCurrency);
                                      else
                                          Remove(*pending, *answeredUser);
                                  }));
}

std::shared_ptr<Pending> MakePending(const Currency& currency, std::string_view item,
                                     TradeUtils::OnFinished onFinished,
                                     const std::shared_ptr<IUserData>& user,
                                     TradeUtils::StillWanted stillWanted)
{
    // The values are matched to the fields by position, so their order must follow the struct. The
    // comparison with the installed data has to happen now, as a later one could not tell whether
    // it was replaced.
    return std::make_shared<Pending>(Pending{currency, std::string(item), user, user == GameServices::User(),
                                             std::move(onFinished), std::move(stillWanted)});
}

} // namespace

void TradeUtils::TryBuy(const Currency& currency, std::string_view confirmationText, std::string_view item,
                        OnFinished onFinished, StillWanted stillWanted)
{
    const std::shared_ptr<IUserData> user = GameServices::User();
    if (user->HasEnough(currency))
    {
        OnHasEnoughCurrency(currency, confirmationText, item, std::move(onFinished), user,
                            std::move(stillWanted));
        return;
    }
    auto pending = MakePending(currency, item, std::move(onFinished), user, std::move(stillWanted));
    IPurchaseServices& purchases = GameServices::Purchases();
    // Only missing hard currency can be topped up, and only online with the store available;
    // otherwise the callback gets the failure before TryBuy returns.
    if (currency.Type() != E_Currency::Hard || !purchases.IsOnline() || !purchases.IsStoreAvailable())
    {
        pending->Finish(EPurchaseResult::Failed_NotEnoughCurrency);
        return;
    }
    const bool offered = purchases.NotEnoughHardCurrency(
        Currency::Hard(currency.Amount()),
        Once(
            [pending, text = std::string(confirmationText)](bool bought)
            {
                // The player data is looked up only after a purchase, so a declined offer fails
                // without logging an error.
                std::shared_ptr<IUserData> answeredUser = bought ? UserAfterAnswer(*pending) : nullptr;
                // The gems bought may still fall short (the balance moved meanwhile): no question
                // about a spend that cannot happen.
                if (answeredUser == nullptr || !answeredUser->HasEnough(pending->Price))
                    pending->Finish(EPurchaseResult::Failed_NotEnoughCurrency);
                else
                    ConfirmAndRemove(pending, text, *answeredUser);
            }));
    // No screen was shown, so the result is given here. If an answer has already finished the
    // purchase, this call does nothing.
    if (!offered)
        pending->Finish(EPurchaseResult::Failed_NotEnoughCurrency);
}

// Does not test the balance itself, whatever the name suggests: Remove does so before spending,
// after any question to the player.
void TradeUtils::OnHasEnoughCurrency(const Currency& currency, std::string_view confirmationText,
                                     std::string_view item, OnFinished onFinished,
                                     const std::shared_ptr<IUserData>& userData, StillWanted stillWanted)
{
    if (userData == nullptr)
    {
        Shared::Log::ErrorAlways("TradeUtils: no player data to spend from");
        // No Pending exists yet at this point, so the callback is called directly and may be
        // empty.
        if (onFinished)
            onFinished(EPurchaseResult::Failed_NotEnoughCurrency);
        return;
    }
    ConfirmAndRemove(MakePending(currency, item, std::move(onFinished), userData, std::move(stillWanted)),
                     confirmationText, *userData);
}

} // namespace Ostrel::Game
