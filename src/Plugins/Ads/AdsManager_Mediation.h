#pragma once

#include "engine/Platform/AdsService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// The adapter between the ads manager and the ads mediation service: it starts the service, asks
// it whether a rewarded video is ready, shows one, and turns the service's events into one answer
// for the caller who waits. The event handlers only set two flags (the ad opened or closed; the
// reward was granted or the show failed), from whatever thread the service raises them on;
// Update, once per frame on the main thread, hands the answer over:
//  - no result yet: nothing (the ad runs, or a reward may still come);
//  - a result while the ad is open: nothing (wait for the close);
//  - a result once closed, or without an open at all: the waiting caller gets it.
// An ad closed without a reward answers false once CLOSED_WITHOUT_REWARD_GRACE real seconds have
// passed without a reward (a reward may follow the close), so every caller gets exactly one answer;
// a caller whose wait a new show replaces gets false at once.
class AdsManager_Mediation
{
public:
    // Real seconds a reward may follow the close of its ad.
    static constexpr double CLOSED_WITHOUT_REWARD_GRACE = 1.0;

    // Copies the remote switches for interstitials and banners, starts the service with the app
    // key and the rewarded-video unit only, and subscribes to its events.
    static void Initialize();
    // The service's rewarded-video availability (false before Initialize).
    static bool IsRewardedVideoReady();
    // Clears both flags; answers false at once when no rewarded video is ready; else stores the
    // callback and asks the service to show its rewarded video.
    static void ShowRewardedVideo(std::function<void(bool)> onFinished);
    // The hand-over (main thread, once per frame while initialised).
    static void Update();
    static void OnApplicationPause(bool isPaused);

    // The app key the ads service issued: a deployment setting, from the environment variable
    // MARIGOLD_ADS_APP_KEY unless the game sets it before Initialize; empty by default.
    static void SetAppKey(std::string appKey);
    static std::string AppKey();

    static bool InterstitialsEnabled() { return m_InterstitialsEnabled; }
    static bool BannersEnabled() { return m_BannersEnabled; }
    static bool Initialized() { return m_Service != nullptr; }
    // Whether a caller waits for its answer.
    static bool IsWaiting() { return static_cast<bool>(m_OnAdFinished); }
    static std::optional<bool> Closed();
    static std::optional<bool> Result();

    // The event handlers (any thread): they only set the flags, except the impression, which is
    // reported to analytics, and the interstitial close, which asks for the next interstitial.
    static void OnRewardedVideoAdOpened();
    static void OnRewardedVideoAdClosed();
    static void OnRewardedVideoAdRewarded(std::string_view placement);
    static void OnRewardedVideoAdShowFailed(const Engine::AdError& error);
    static void OnInterstitialAdOpened();
    static void OnInterstitialAdClosed();
    static void OnInterstitialAdShowSucceeded();
    static void OnInterstitialAdShowFailed(const Engine::AdError& error);
    static void OnImpressionSucceeded(const Engine::AdImpressionData* data);

    // Not initialised, no waiting caller, no flags, no app key (between tests).
    static void Reset();

private:
    static inline std::function<void(bool)> m_OnAdFinished;
    static inline bool m_InterstitialsEnabled = false;
    static inline bool m_BannersEnabled = false;
    static inline std::shared_ptr<Engine::IAdsService> m_Service;
    // When the hand-over first saw the ad closed without a result (real seconds).
    static inline std::optional<double> m_ClosedWithoutResultSince;
};

} // namespace Ostrel::Game
