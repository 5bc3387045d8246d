#pragma once

#include "Plugins/CurrencyFlyovers.h"
#include "Simulation/Numbers/Currency.h"

#include "engine/Core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

class UserData;

// The native rate step: hands the localised texts, the store page and the answers to the
// rate-the-app component, which opens the store page (in the next frame) and remembers the answer.
// The answers go to analytics: rate "Y", later and never "N". A "later" asks again after 2 days.
// Main thread.
class RateMe
{
public:
    static constexpr int32_t TITLE_TEXT_ID = 90010001;
    static constexpr int32_t MESSAGE_TEXT_ID = 90010002;
    static constexpr int32_t RATE_TEXT_ID = 90010011;
    static constexpr int32_t LATER_TEXT_ID = 90010012;
    static constexpr int32_t NEVER_TEXT_ID = 90010013;
    static constexpr float LATER_PERIOD_DAYS = 2.0f;
    static constexpr std::string_view ANSWER_RATE = "Y";
    static constexpr std::string_view ANSWER_NOT_NOW = "N";

    // Every caller of the game passes false: the component then does nothing once answered.
    static void ShowDialog(bool forceShow);
    // The game's page in the store (the generic settings' links).
    static std::string StorePageUrl();
};

// The decisions of the three rate-me popups, for the screens that show them: the question (yes,
// no, close), the "no" popup (feedback, review, close) and the "yes" popup (claim, review, close).
// The two player flags are sticky: RateMeFinished (set by every path that leads to the store)
// ends the question for good; RateMeRewardClaimed (the one-time reward was paid) makes yes lead
// straight to the store. Nothing here asks for a save: the flags and the reward reach the file
// with the next regular save. Main thread.
class RateMeFlow
{
public:
    // The one-time reward's flying icons: 10, 0.04 s apart, spread (80, 40), on the GUI layer.
    static constexpr int32_t FLYOVER_COUNT = 10;
    static constexpr float FLYOVER_INTERVAL = 0.04f;
    static constexpr float FLYOVER_SPREAD_X = 80.0f;
    static constexpr float FLYOVER_SPREAD_Y = 40.0f;
    // Seconds from the claim to the payment and the thanks panel.
    static constexpr float GROUP_SWITCH_DELAY = 0.5f;
    static constexpr std::string_view REWARD_SOURCE = "RateMe";

    // Where a button leads.
    enum class ENext : int32_t
    {
        // The popup just closes.
        Close,
        // The "yes" popup with the reward.
        YesPopup,
        // The "no" popup.
        NoPopup,
        // The feedback screen.
        FeedbackScreen,
        // The store, through the native rate step (already run).
        Store,
    };

    // The question may open (GuiRateMePopup.Show): not while the flow is finished.
    static bool CanShow(const UserData& player);
    // Question, yes: the reward popup while the reward is unclaimed; else finished and the store.
    static ENext OnQuestionYes(UserData& player);
    // Question, no: the "no" popup; close: nothing changes (the question comes again).
    static ENext OnQuestionNo() { return ENext::NoPopup; }
    static ENext OnClose() { return ENext::Close; }
    // "No" popup, feedback: the feedback screen.
    static ENext OnFeedback() { return ENext::FeedbackScreen; }
    // Review (the "no" popup, or the thanks panel of the "yes" popup): finished, the store.
    static ENext OnReview(UserData& player);

    // The flyovers of the reward: gem icons for gems, coin icons otherwise.
    static CurrencyFlyovers FlyoversFor(const Currency& reward);
    // The claim of the "yes" popup: the flyovers at once, then after delay seconds the reward is
    // paid (source "RateMe") and marked claimed, then showThanks. A reward already claimed is not
    // paid again (a second press, or a claim started twice). The popup owns the routine: closing
    // it stops the claim before the payment.
    static Engine::Routine ClaimReward(UserData& player, Currency reward, float delay,
                                       std::function<void(const CurrencyFlyovers&)> sendFlyovers,
                                       std::function<void()> showThanks);
};

} // namespace Ostrel::Game
