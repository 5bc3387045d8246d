/*
 * Simulates rewarded video ads with an on-screen countdown and reports the outcome to one
 * listener. A show request either posts a failure or opens the overlay, whose two callbacks later
 * deliver the end of the countdown and the close. Results of a show request go through the main
 * thread queue, so the caller has returned before its listener hears of them. Init has to come
 * first, because availability depends on its time stamp. Queued jobs and overlay callbacks hold a
 * weak reference to m_Alive and test it before they touch the service.
 */
#include "engine/Platform/LocalAds.h"

#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AdOverlay.h"
#include "engine/Platform/OptionWords.h"

#include <charconv>
#include <cstdlib>
#include <utility>

namespace Engine
{

LocalAds::LocalAds() : LocalAds(Options{}) {}

LocalAds::LocalAds(Options options) : m_Options(options) {}

LocalAds::~LocalAds()
{
    // The overlay's game object is destroyed here only on the main thread; m_Overlay is a weak
    // reference, so an overlay that is already gone gives null and is skipped.
    if (MainThreadQueue::IsMainThread())
    {
        if (AdOverlay* overlay = m_Overlay.Get())
            Object::Destroy(&overlay->GetGameObject());
    }
}

void LocalAds::Init(std::string_view /*appKey*/, std::span<const AdUnit> /*units*/)
{
    m_Initialized = true;
    m_InitTime = Time::RealtimeSinceStartup();
}

void LocalAds::SetListener(std::shared_ptr<IAdsListener> listener)
{
    // A null listener is accepted: the places that deliver events test for it and drop the event.
    m_Listener = std::move(listener);
}

bool LocalAds::IsRewardedVideoAvailable()
{
    // With Init at 10 s and LoadSeconds 3, this turns true at 13 s. It is false again while an
    // overlay exists, and calling Init again restarts the wait.
    return m_Initialized && m_Options.Available && m_Overlay.Get() == nullptr &&
           Time::RealtimeSinceStartup() - m_InitTime >= m_Options.LoadSeconds;
}

template <class Event>
void LocalAds::PostEvent(Event event)
{
    MainThreadQueue::Post(
        [this, alive = std::weak_ptr<const int32_t>(m_Alive), event = std::move(event)]
        {
            // This test must come before m_Listener is read, since that read goes through the
            // captured service pointer.
            if (alive.expired())
                return;
            // The listener is looked up when the job runs, so one set after the post still gets
            // the event. The local shared pointer keeps it alive even if it replaces itself during
            // the call.
            if (const std::shared_ptr<IAdsListener> listener = m_Listener)
                event(*listener);
        });
}

void LocalAds::ShowRewardedVideo(std::string_view placement)
{
    // Counts requests, including those that fail below.
    ++m_ShowCount;
    // Tested before availability, which is also false while an overlay exists and would report
    // ErrorNoAdsToShow instead.
    if (m_Overlay.Get() != nullptr)
    {
        PostEvent(
            [](IAdsListener& listener) {
                listener.OnRewardedVideoAdShowFailed({ErrorAlreadyShowing, "An ad is already showing"});
            });
        return;
    }
    if (!IsRewardedVideoAvailable())
    {
        PostEvent(
            [](IAdsListener& listener) {
                listener.OnRewardedVideoAdShowFailed({ErrorNoAdsToShow, "No ads to show"});
            });
        return;
    }
    if (m_Options.FailToShow)
    {
        PostEvent(
            [](IAdsListener& listener) {
                listener.OnRewardedVideoAdShowFailed({ErrorShowFailed, "Show failed"});
            });
        return;
    }

    // For Viewer::Player neither branch applies and AutoCloseSeconds keeps the overlay's own
    // default.
    AdOverlay::Settings settings;
    settings.CountdownSeconds = m_Options.CountdownSeconds;
    if (m_Options.Closer == Viewer::WatchToEnd)
        settings.AutoCloseSeconds = m_Options.CountdownSeconds;
    else if (m_Options.Closer == Viewer::CloseEarly)
        settings.AutoCloseSeconds = 0.0f;

    const RewardOrder order = m_Options.Order;
    const std::weak_ptr<const int32_t> alive = m_Alive;
    AdOverlay::Callbacks callbacks;
    // The placement is copied into a string because the caller's view may be gone when the
    // countdown ends.
    callbacks.OnCountdownFinished = [this, alive, order, placement = std::string(placement)]
    {
        if (alive.expired() || order != RewardOrder::BeforeClose)
            return;
        if (const std::shared_ptr<IAdsListener> listener = m_Listener)
        {
            listener->OnRewardedVideoAdEnded();
            listener->OnRewardedVideoAdRewarded(placement);
        }
    };
    callbacks.OnClosed = [this, alive, placement = std::string(placement)](bool watched)
    {
        if (!alive.expired())
            OnOverlayClosed(watched, placement);
    };
    m_Overlay = AdOverlay::Show(settings, std::move(callbacks));

    PostEvent(
        [](IAdsListener& listener)
        {
            listener.OnRewardedVideoAdOpened();
            listener.OnRewardedVideoAdStarted();
            // The impression lives on the stack, so the pointer handed to the listener is good
            // only during that call.
            const AdImpressionData impression{std::string(AdNetwork), std::string(AdUnitName), 0.0};
            listener.OnImpressionSucceeded(&impression);
        });
}

void LocalAds::OnOverlayClosed(bool watched, const std::string& placement)
{
    if (const std::shared_ptr<IAdsListener> listener = m_Listener)
        listener->OnRewardedVideoAdClosed();
    if (watched && m_Options.Order == RewardOrder::AfterClose)
    {
        // The closure takes its own copy of the placement, as the reference belongs to the
        // overlay's callback and the job runs later.
        PostEvent(
            [placement](IAdsListener& listener)
            {
                listener.OnRewardedVideoAdEnded();
                listener.OnRewardedVideoAdRewarded(placement);
            });
    }
}

LocalAds::Options LocalAds::ParseOptions(std::string_view text)
{
    Options options;
    // Words that set the same option overwrite each other, so the one handled last counts.
    ForEachOptionWord(text,
                      [&options](std::string_view word)
                      {
                          if (word == "unavailable")
                              options.Available = false;
                          else if (word == "fail")
                              options.FailToShow = true;
                          else if (word == "reward-after-close")
                              options.Order = RewardOrder::AfterClose;
                          else if (word == "watch")
                              options.Closer = Viewer::WatchToEnd;
                          else if (word == "skip")
                              options.Closer = Viewer::CloseEarly;
                          else if (word.starts_with("countdown="))
                          {
                              // The prefix is 10 characters long, so "countdown=2.5" leaves "2.5".
                              const std::string_view number = word.substr(10);
                              float seconds = 0.0f;
                              const auto [end, error] =
                                  std::from_chars(number.data(), number.data() + number.size(), seconds);
                              // The whole rest must be a number from 0 to 600. "5s" stops before
                              // the end, "700" is out of range and "nan" fails both comparisons;
                              // each leaves the countdown as it was.
                              if (error == std::errc() && end == number.data() + number.size() &&
                                  seconds >= 0.0f && seconds <= 600.0f)
                                  options.CountdownSeconds = seconds;
                          }
                      });
    return options;
}

LocalAds::Options LocalAds::OptionsFromEnvironment()
{
    // getenv gives null for an unset variable, and a string_view must not be built from a null
    // pointer.
    const char* value = std::getenv("MARIGOLD_ADS");
    return ParseOptions(value != nullptr ? value : "");
}

} // namespace Engine
