#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"

#include <functional>
#include <string>

namespace Ostrel::Plugin::RateMe
{

// The player's stored answer to the rate-the-app question, in the device preference store.
class RateMeStorage
{
public:
    static constexpr const char* NEVER_KEY = "PLUGIN_RATE_ME_NEVER_SELECTED";
    static constexpr const char* LATER_KEY = "PLUGIN_RATE_ME_LATER_SELECTED";

    // Whether Rate or Never was chosen once. A stored value that is not a boolean text counts as
    // absent.
    static bool NeverWasSelectedBefore();
    // Whether more than days have passed since the last Later (always, when there was none or
    // its stored value is not an integer). Computed in single precision.
    static bool DidLaterPeriodPass(float days);
    static bool CanBeShown(float days) { return !NeverWasSelectedBefore() && DidLaterPeriodPass(days); }
    static void OnRateOrNever();
    static void OnLater();
    static void Reset();
};

// The rate-the-app plug-in. It shows no dialog of its own: when it may ask at all, it takes the
// answer Rate, opens the store page in the next frame, records that the player must not be
// asked again and calls the rate callback. Main thread only.
class RateMe final : public Engine::Component
{
public:
    static constexpr const char* Rate = "RATE";
    static constexpr const char* Later = "LATER";
    static constexpr const char* Never = "NEVER";
    static constexpr const char* CallbackObjectName = "RateMe";
    static constexpr const char* CallbackMethodName = "CallbackMethod";
    static constexpr float DaysToShowAfterLaterWasSelectedDefault = 2.0f;

    // title, message and the three button texts are not used (there is no dialog). Nothing
    // happens for an empty link, or, unless force is set, when the player may not be asked.
    // While an answer is pending (a call earlier in this frame), a further call does nothing, so
    // the store page opens once.
    static void ShowRateMe(const std::string& title, const std::string& message,
                           const std::string& gamePageInStoreUrl, const std::string& rateButton,
                           const std::string& laterButton, const std::string& neverButton, bool force,
                           float daysToShowAfterLaterWasSelected, std::function<void()> onRate,
                           std::function<void()> onLater, std::function<void()> onNever);
    static void Reset() { RateMeStorage::Reset(); }

    // Where a native dialog sends its answer ("RATE", "LATER" or "NEVER").
    void CallbackMethod(const std::string& clickedButton) { CallbackMethodStatic(clickedButton); }
    static void CallbackMethodStatic(const std::string& clickedButton) { m_UserChoice = clickedButton; }

    // The callback component of the current scene, or nullptr.
    static RateMe* CallbackObject() { return m_CallbackObject.Get(); }

private:
    static RateMe& GetOrCreateCallbackObject();
    Engine::Routine AwaitAnswer(std::string url, std::function<void()> onRate, std::function<void()> onLater,
                                std::function<void()> onNever);

    bool m_AnswerPending = false;

    static inline Engine::WeakRef<RateMe> m_CallbackObject;
    static inline std::string m_UserChoice;
};

} // namespace Ostrel::Plugin::RateMe
