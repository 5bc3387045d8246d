/*
 * Leads the player from the rating question to the store and pays a one-time reward on the way.
 * The flow keeps no state of its own: each decision reads or sets the two flags on UserData, and
 * the returned ENext tells the screen what to open.
 */
#include "Plugins/RateMe/RateMe.h"

#include "Plugins/Analytics/Analytics.h"
#include "Simulation/Settings/GameSettings.h"
#include "User/Components/UserData.h"
#include "Utils/RateMe.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"

#include <utility>

namespace Ostrel::Game
{

// Falls back to a default-constructed WebLinks while the settings, their generic part or its links
// are absent.
std::string RateMe::StorePageUrl()
{
    const GameSettings* settings = GameSettings::Instance();
    if (settings != nullptr && settings->Generic != nullptr && settings->Generic->GameLinks)
        return settings->Generic->GameLinks->GooglePlay;
    return GenericSettings::WebLinks().GooglePlay;
}

void RateMe::ShowDialog(bool forceShow)
{
    using Shared::TextDatabase;
    Plugin::RateMe::RateMe::ShowRateMe(
        TextDatabase::Localize(TITLE_TEXT_ID), TextDatabase::Localize(MESSAGE_TEXT_ID), StorePageUrl(),
        TextDatabase::Localize(RATE_TEXT_ID), TextDatabase::Localize(LATER_TEXT_ID),
        TextDatabase::Localize(NEVER_TEXT_ID), forceShow, LATER_PERIOD_DAYS,
        [] { Analytics::RateMeResponse(ANSWER_RATE); }, [] { Analytics::RateMeResponse(ANSWER_NOT_NOW); },
        [] { Analytics::RateMeResponse(ANSWER_NOT_NOW); });
}

bool RateMeFlow::CanShow(const UserData& player)
{
    return !player.RateMeFinished();
}

RateMeFlow::ENext RateMeFlow::OnQuestionYes(UserData& player)
{
    // Only the popup is opened here; the finished flag stays unset, so a player who closes it
    // unclaimed can be asked again.
    if (!player.RateMeRewardClaimed())
        return ENext::YesPopup;
    return OnReview(player);
}

RateMeFlow::ENext RateMeFlow::OnReview(UserData& player)
{
    // Finished is set whatever the player then answers in the dialog.
    player.SetRateMeFinished(true);
    RateMe::ShowDialog(false);
    return ENext::Store;
}

CurrencyFlyovers RateMeFlow::FlyoversFor(const Currency& reward)
{
    CurrencyFlyovers flyovers;
    flyovers.Kind = reward.Type() == E_Currency::Hard ? CurrencyFlyovers::EKind::HardCurrency
                                                      : CurrencyFlyovers::EKind::MultiSoftCurrency;
    flyovers.Count = FLYOVER_COUNT;
    flyovers.Interval = FLYOVER_INTERVAL;
    flyovers.SpreadX = FLYOVER_SPREAD_X;
    flyovers.SpreadY = FLYOVER_SPREAD_Y;
    return flyovers;
}

Engine::Routine RateMeFlow::ClaimReward(UserData& player, Currency reward, float delay,
                                        std::function<void(const CurrencyFlyovers&)> sendFlyovers,
                                        std::function<void()> showThanks)
{
    if (!player.RateMeRewardClaimed())
    {
        if (sendFlyovers)
            sendFlyovers(FlyoversFor(reward));
        co_yield Shared::WaitFor::Seconds(delay);
        // Paid once: a claim that was started twice finds it paid.
        if (!player.RateMeRewardClaimed())
        {
            // No yield separates the check from the payment, so another claim on the main thread
            // cannot slip in between.
            player.SetRateMeRewardClaimed(true);
            player.AddCurrency(reward, REWARD_SOURCE);
        }
    }
    if (showThanks)
        showThanks();
}

} // namespace Ostrel::Game
