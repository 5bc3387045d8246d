/*
 * Answers purchase requests from preset fields. Each request is logged first; its answer is then
 * wrapped in a closure and passed to Reply, which runs it at once or queues it for AnswerPending.
 */
#include "Simulation/Services/ScriptedPurchaseServices.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"

#include <utility>

namespace Ostrel::Game
{

bool ScriptedPurchaseServices::NotEnoughHardCurrency(const Currency& cost, Answer answer)
{
    ShopRequests.push_back(cost);
    // Without a pack the answer is never called; the false result is all the caller gets.
    if (GemPack <= LargeNumber::ZERO)
        return false;
    Reply(
        [this, answer = std::move(answer)]
        {
            // Credits before answering, so the callback already sees the new balance. Both fields
            // are read when the reply runs, so changes made while it waits count.
            if (BuyGemPack && GameServices::User() != nullptr)
                GameServices::User()->AddCurrency(Currency::Hard(GemPack), "GemPack");
            answer(BuyGemPack);
        });
    return true;
}

void ScriptedPurchaseServices::ConfirmGemSpend(const LargeNumber& gemAmount,
                                               std::string_view confirmationText, Answer answer)
{
    ConfirmRequests.push_back({gemAmount, std::string(confirmationText)});
    Reply([this, answer = std::move(answer)] { answer(Confirm); });
}

size_t ScriptedPurchaseServices::AnswerPending()
{
    // Emptying the queue first lets a reply ask again: a request queued meanwhile waits for the
    // next call and is not counted.
    std::vector<std::function<void()>> pending = std::move(m_Pending);
    m_Pending.clear();
    for (const auto& reply : pending)
        reply();
    return pending.size();
}

void ScriptedPurchaseServices::Reply(std::function<void()> reply)
{
    if (AnswerLater)
        m_Pending.push_back(std::move(reply));
    else
        reply();
}

} // namespace Ostrel::Game
