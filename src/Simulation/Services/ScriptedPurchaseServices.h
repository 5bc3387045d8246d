#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/IPurchaseServices.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Ostrel::Game
{

// Purchase services whose answers are set in advance: a stand-in for the store and the screens
// (headless runs, tests). Requests are recorded. With AnswerLater the answers wait until
// AnswerPending, as a screen's answer waits for the player.
class ScriptedPurchaseServices final : public IPurchaseServices
{
public:
    struct ConfirmRequest
    {
        LargeNumber GemAmount;
        std::string ConfirmationText;
    };

    bool IsOnline() const override { return Online; }
    bool IsStoreAvailable() const override { return StoreAvailable; }
    bool GemConfirm() const override { return GemConfirmOption; }
    // Offers GemPack when it is above zero. Taking it credits its gems to the player's data
    // (GameServices::User) before answering.
    bool NotEnoughHardCurrency(const Currency& cost, Answer answer) override;
    void ConfirmGemSpend(const LargeNumber& gemAmount, std::string_view confirmationText,
                         Answer answer) override;

    // Runs the waiting answers in the order they were asked for; returns how many ran.
    size_t AnswerPending();

    bool Online = true;
    bool StoreAvailable = true;
    bool GemConfirmOption = true;
    // The gems of the one pack the shop offers; zero: the shop lists no gem pack.
    LargeNumber GemPack;
    // The player takes the offered pack and the purchase succeeds.
    bool BuyGemPack = true;
    // The player confirms spending gems.
    bool Confirm = true;
    bool AnswerLater = false;

    std::vector<Currency> ShopRequests;
    std::vector<ConfirmRequest> ConfirmRequests;

private:
    void Reply(std::function<void()> reply);

    std::vector<std::function<void()>> m_Pending;
};

} // namespace Ostrel::Game
